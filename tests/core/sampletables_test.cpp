// The computed tables of every sample crystal, faces, corners and edges in table order,
// against the records written once by vxdump (tests/data/tables, see its README). The
// sample is read and calculated as vxdump does it and formatted by the same function.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/stderrseam.h"
#include "devsupport/tables.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/crossings.h"
#include "support/fixture.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

const std::string kSamples = std::string(VORIX_SOURCE_DIR) + "/data/samples";
const std::string kTables = std::string(VORIX_TEST_DATA) + "/tables";

// Base names of the files of dir ending in ext, sorted.
std::vector<std::string> names(const std::string& dir, const std::string& ext)
{
  std::vector<std::string> v;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ext) v.push_back(e.path().stem().string());
  std::sort(v.begin(), v.end());
  return v;
}

// vxdump --answer no FILE: the built-in settings, the file read and calculated, every
// question answered No or Cancel. The status record and the tables, or only the status
// when reading or calculating failed (1, 2 as the tool's exit status).
std::string dumpsample(const std::string& path)
{
  dev::StderrSeam seam(false);
  ui::install(&seam);
  clearmodel();
  initdefaults();
  int status = 1;
  readcryst(0, path.c_str(), status);
  std::string out;
  if (status != 0) {
    out = "status 1\n";
  } else {
    sb.iabort = 0;
    calcxtl();
    out = sb.iabort != 0 ? "status 2\n" : "status 0\n" + dev::dumptables();
  }
  ui::install(nullptr);
  return out;
}

class SampleTables : public test::ModelTest {};

// Each sample has its record file and each record file its sample.
TEST_F(SampleTables, EverySampleHasItsTables)
{
  std::vector<std::string> samples = names(kSamples, ".vxm");
  EXPECT_FALSE(samples.empty()) << kSamples;
  EXPECT_EQ(samples, names(kTables, ".txt"));
}

TEST_F(SampleTables, EachSampleGivesItsRecordedTables)
{
  std::vector<std::string> samples = names(kSamples, ".vxm");
  ASSERT_FALSE(samples.empty()) << kSamples;
  for (const std::string& name : samples) {
    SCOPED_TRACE(name);
    std::string want = dev::slurp(kTables + "/" + name + ".txt");
    ASSERT_FALSE(want.empty()) << "no tables recorded for " << name;
    std::string got = dumpsample(kSamples + "/" + name + ".vxm");
    if (got == want) continue;
    std::vector<std::string> a = dev::lines(want), b = dev::lines(got);
    size_t n = std::min(a.size(), b.size()), i = 0;
    while (i < n && a[i] == b[i]) i++;
    if (i < n)
      ADD_FAILURE() << name << ".txt line " << i + 1 << " differs:\n  recorded: " << a[i] << "\n  now:      " << b[i];
    else if (a.size() != b.size())
      ADD_FAILURE() << name << ": " << a.size() << " lines recorded, " << b.size() << " now; first extra line "
                    << i + 1 << ": " << (a.size() > b.size() ? a[i] : b[i]);
    else
      ADD_FAILURE() << name << ": the texts differ only in their line ends";
  }
}

// The face planes of a recorded table ("face N crystal X form F hkl H K L normal NX NY NZ
// dist D"), in face order.
test::FacePlanes recordedplanes(const std::string& text)
{
  test::FacePlanes planes;
  for (const std::string& line : dev::lines(text)) {
    std::istringstream in(line);
    std::string word, skip;
    int n = 0;
    if (!(in >> word) || word != "face" || !(in >> n)) continue;
    test::Plane p{};
    while (in >> word && word != "normal") {}
    in >> p.n[0] >> p.n[1] >> p.n[2] >> skip >> p.d;
    EXPECT_EQ(skip, "dist") << line;
    EXPECT_EQ(n, static_cast<int>(planes.size()) + 1) << line;
    planes.push_back(p);
  }
  return planes;
}

// The table of the needles on the hematite plate was written from the program's own
// output, after the intercrystal edges were cut where they run through a third
// crystal. Beside it, its intercrystal corners and edges checked against the planes of
// its faces as recorded: every corner and edge on the faces it names, on the surface
// of the whole crystal, and every crossing of two crystals' faces there one edge from
// end to end (the crossings computed in the test from the planes alone).
TEST_F(SampleTables, TheIntercrystalEdgesOfTheNeedlesOnHematiteAreTheCrossingsOfTheirFaces)
{
  const std::string want = dev::slurp(kTables + "/rutile-on-hematite.txt");
  ASSERT_EQ(dumpsample(kSamples + "/rutile-on-hematite.vxm"), want);
  const test::FacePlanes planes = recordedplanes(want);
  ASSERT_EQ(static_cast<int>(planes.size()), cb.nface);
  ASSERT_EQ(cb.nxtl, 4);
  ASSERT_GT(cb.nedge, cb.nxedge);
  EXPECT_EQ(test::expectedCrossings(planes).size(), static_cast<std::size_t>(cb.nedge - cb.nxedge));
  for (const std::string& fault : test::crossingFaults(planes)) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace vx
