// The section listing SECTOUT.VXO: the block of the current section against golden
// copies, the header shared with RESULTS.VXO, and the file written through the atomic
// file (no corners, a folder that cannot take it, a failed write).
//
// The golden copies were checked by hand: the section of the box |x| <= 1, -0.5 <= y
// <= 1.5, -0.25 <= z <= 1.75 (faces +x, -x, +y, -y, +z, -z in that order) at x = 0.25
// crosses the box's four x edges, listed in the order the box enters them, at the
// corners (1.5, 1.75) on (010) (001), (-0.5, 1.75) on (0-10) (001), (1.5, -0.25) on
// (010) (00-1) and (-0.5, -0.25) on (0-10) (00-1); the pairs with a common face are
// 1-2 (001), 1-3 (010), 2-4 (0-10) and 3-4 (00-1), the diagonals have none. Every
// corner line holds the number in five columns, y and z in ten with four decimals,
// three blanks and then each face as "%4d %4d %4d" and four blanks (the Cartesian
// copy "%7.3f" of the normal's components instead); edges "%5d   %5d%5d", four blanks
// and the common face. The header: version "VORIX V7.4.0 " and a blank give two
// blanks before "(02/01/2016)"; 1 February 2016, 09:05:03 prints as " 2/ 1/16" and
// " 9: 5: 3".
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/sectout.h"
#include "core/state_block.h"
#include "core/timedate.h"
#include "devsupport/textfile.h"
#include "draw/boxes.h"
#include "draw/section.h"
#include "output/sectfile.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

const std::string kGolden = std::string(VORIX_TEST_DATA) + "/sectout/";

std::tm clock1() { return clockat(2016, 2, 1, 9, 5, 3); }

class SectOut : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    dir = tempDir("sectout");
    sb.version = "VORIX V7.4.0 ";
    sb.verdate = "(02/01/2016)";
    sb.dataname = "cube.vxm";
    cb.xtltitle(1) = "Cube";
    sb.iabort = 0;
    cb.izone = 1;
  }

  // The box of the golden copies cut at x = 0.25, its faces named by their indices
  // and, for the Cartesian mode, by their normals.
  void boxsection()
  {
    cb.nface = cb.ncorn = cb.nedge = 0;
    addbox(1, {0, 0.5, 0.75}, 1);
    const int hkl[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int f = 1; f <= 6; f++)
      for (int k = 1; k <= 3; k++) {
        cb.facehkl(f, k) = hkl[f - 1][k - 1];
        cb.facecart(f, k) = hkl[f - 1][k - 1];
      }
    cb.sechgt = 0.25;
    sectpoly();
    ASSERT_EQ(cb.nseccorn, 4);
  }

  std::string dir;
};

}  // namespace

struct GoldenCase {
  const char* file;
  double height;  // of the box's section
  int cartmode;
  int zone;
};

TEST_F(SectOut, ListingsMatchTheirGoldenCopies)
{
  const GoldenCase cases[] = {
      {"cube.txt", 0.25, 0, 1},
      {"cartesian.txt", 0.25, 1, 1},
      {"miss.txt", 2.0, 0, 1},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.file);
    boxsection();
    cb.sechgt = c.height;
    sectpoly();
    cb.cartmode = c.cartmode;
    cb.izone = c.zone;
    EXPECT_EQ(sectheader(clock1()) + sectout(), dev::slurp(kGolden + c.file));
  }
}

// A corner without edges: the apex of an octahedron (1, 0, 0), where four faces meet,
// in zone 3.
TEST_F(SectOut, CornersWithoutEdgesSayNoEdges)
{
  const int hkl[4][3] = {{1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {1, -1, -1}};
  for (int f = 1; f <= 4; f++)
    for (int k = 1; k <= 3; k++) cb.facehkl(f, k) = hkl[f - 1][k - 1];
  cb.nseccorn = 1;
  cb.secy(1, 1) = cb.secz(1, 1) = 0;
  cb.secnface(1, 1) = 4;
  for (int s = 1; s <= 4; s++) cb.secface(s, 1, 1) = s;
  cb.nsecedge = 0;
  cb.izone = 3;
  EXPECT_EQ(sectheader(clock1()) + sectout(), dev::slurp(kGolden + "no-edges.txt"));
}

// Counters beyond the tables (a damaged section) list what the tables hold.
TEST_F(SectOut, CountsBeyondTheTablesAreClamped)
{
  boxsection();
  cb.secnface(1, 1) = 40;
  cb.secedgenf(1) = 9;
  cb.secface(1, 2, 1) = 0;  // no such face
  cb.nseccorn = 500;
  cb.nsecedge = 900;
  const std::string text = sectout();
  EXPECT_NE(text.find("\n   98    0.0000    0.0000   \n"), std::string::npos);
  EXPECT_EQ(text.find("\n   99    0.0000"), std::string::npos);
  EXPECT_NE(text.find("\n  200   "), std::string::npos);
  EXPECT_EQ(text.find("\n  201   "), std::string::npos);
}

TEST_F(SectOut, ResultsAndSectionShareTheHeader)
{
  const std::string head = reportheader(clock1());
  EXPECT_EQ(head, " VORIX V7.4.0  (02/01/2016)  Date:  2/ 1/16  Time: 09:05:03\n\n File:  cube.vxm\n");
  EXPECT_EQ(sectheader(clock1()), head + " Title: Cube\n");
  fixclock(clock1());
  EXPECT_EQ(reportheader(reportclock()), head);
}

TEST_F(SectOut, FileHoldsHeaderAndBlock)
{
  boxsection();
  const std::string path = dir + "/SECTOUT.VXO";
  ASSERT_TRUE(dev::spill(path, "old listing\n"));
  EXPECT_EQ(writesectfile(path, clock1()), SectFile::Written);
  EXPECT_EQ(dev::slurp(path), dev::slurp(kGolden + "cube.txt"));
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(SectOut, NoCornersWritesNothing)
{
  boxsection();
  cb.sechgt = 3;
  sectpoly();
  const std::string path = dir + "/SECTOUT.VXO";
  ASSERT_TRUE(dev::spill(path, "old listing\n"));
  EXPECT_EQ(writesectfile(path, clock1()), SectFile::NoCorners);
  EXPECT_EQ(dev::slurp(path), "old listing\n");
}

TEST_F(SectOut, FailuresLeaveTheOldFile)
{
  boxsection();
  // A folder that does not exist.
  EXPECT_EQ(writesectfile(dir + "/missing/SECTOUT.VXO", clock1()), SectFile::OpenFailed);
  EXPECT_FALSE(fs::exists(dir + "/missing"));

  // A write that fails half way.
  const std::string path = dir + "/SECTOUT.VXO";
  ASSERT_TRUE(dev::spill(path, "old listing\n"));
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldsig = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const SectFile r = writesectfile(path, clock1());
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldsig);
  EXPECT_EQ(r, SectFile::OpenFailed);
  EXPECT_EQ(dev::slurp(path), "old listing\n");

  // A folder that cannot be written (root writes anyway).
  if (geteuid() != 0) {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const SectFile ro = writesectfile(path, clock1());
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(ro, SectFile::OpenFailed);
  }
  EXPECT_EQ(dev::slurp(path), "old listing\n");
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

}  // namespace vx::test
