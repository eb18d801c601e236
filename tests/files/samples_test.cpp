// The sample crystals of data/samples: each opens and calculates without a message,
// every form shows, the crystal is a closed convex polyhedron, the set covers the
// seven crystal systems, each opens with the view settings it is meant to show, and
// the committed files are what the generator writes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr double kTol = 1e-7;

const std::string kSamples = std::string(VORIX_SOURCE_DIR) + "/data/samples";

std::vector<std::string> sampleFiles(const std::string& dir)
{
  std::vector<std::string> v;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".vxm") v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}

using dev::slurp;

// Crystal system of a point-group class code (1 triclinic .. 7 cubic).
int systemOf(int cls)
{
  int c = cls > 100 ? cls - 100 : cls;
  if (c <= 2) return 1;
  if (c <= 5) return 2;
  if (c <= 8) return 3;
  if (c <= 13) return 4;  // trigonal
  if (c <= 20) return 5;  // tetragonal
  if (c <= 27) return 6;  // hexagonal
  return 7;
}

// The model as the program starts, before a file is opened.
void startmodel()
{
  clearmodel();
  cb.formfirst(1) = 1;
  cb.formlast(1) = 0;
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 1.0;
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
  // The clinographic view of the start-up (the samples ask for it): -18.4 degrees
  // about z, then 9.5 about y.
  unitmat(sb.viewmat);
  double turn = -18.4;
  sb.rotaxis[0] = 0.0, sb.rotaxis[1] = 0.0, sb.rotaxis[2] = 1.0;
  rotview(turn);
  turn = 9.5;
  sb.rotaxis[0] = 0.0, sb.rotaxis[1] = 1.0, sb.rotaxis[2] = 0.0;
  rotview(turn);
  std::memcpy(cb.clinomat, sb.viewmat, sizeof cb.clinomat);
}

class Samples : public test::ModelTest {};

TEST_F(Samples, EachOpensAndCalculatesWithoutAMessage)
{
  std::vector<std::string> files = sampleFiles(kSamples);
  ASSERT_FALSE(files.empty()) << "no samples in " << kSamples;
  std::set<int> systems;
  int single = 0;
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    startmodel();
    ui.clear();
    ASSERT_TRUE(test::readsample(name));
    std::string title = cb.xtltitle(1).c_str();
    EXPECT_GT(title.size(), 10u) << "a sample needs a proper title";
    EXPECT_EQ(std::count(title.begin(), title.end(), '{'), std::count(title.begin(), title.end(), '}'))
        << "title cut short: " << title;
    bool plain = cb.ntwin == 0 && cb.nxtl == 1 && !cb.cartmode;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    EXPECT_EQ(ui.count("message"), 0) << (ui.count("message") ? ui.of("message")[0].text : "");
    EXPECT_EQ(ui.count("question"), 0);
    if (!plain) continue;  // twins and epitaxy: opening without a message is all asked here
    single++;
    systems.insert(systemOf(cb.xtlclass(1)));

    // Every form shows.
    for (int f = cb.formfirst(1); f <= cb.formlast(1); f++)
      EXPECT_EQ(cb.formon(f), 1) << "form " << f << " (" << cb.formhkl(f, 1) << " " << cb.formhkl(f, 2) << " "
                                 << cb.formhkl(f, 3) << ") does not show";

    // A closed convex polyhedron: corners on their faces and inside every other,
    // V - E + F = 2 with F the faces that carry an edge.
    int v = cb.cornlast(1) - cb.cornfirst(1) + 1;
    int e = cb.edgelast(1) - cb.edgefirst(1) + 1;
    std::set<int> showing;
    for (int i = cb.edgefirst(1); i <= cb.edgelast(1); i++) {
      showing.insert(cb.edgecf(3, i));
      showing.insert(cb.edgecf(4, i));
    }
    EXPECT_EQ(v - e + int(showing.size()), 2) << "V " << v << " E " << e << " F " << showing.size();
    EXPECT_EQ(cb.imagedges, 0) << "closed without bounding faces";
    for (int c = cb.cornfirst(1); c <= cb.cornlast(1); c++) {
      std::set<int> on;
      for (int s = 1; s <= cb.cornnf(c); s++) on.insert(cb.cornface(s, c));
      EXPECT_GE(on.size(), 3u) << "corner " << c;
      for (int f = cb.facefirst(1); f <= cb.facelast(1); f++) {
        double s = cb.facenorm(1, f) * cb.cornxyz(1, c) + cb.facenorm(2, f) * cb.cornxyz(2, c) +
                   cb.facenorm(3, f) * cb.cornxyz(3, c) - cb.facedist(f);
        if (on.count(f))
          EXPECT_NEAR(s, 0.0, kTol) << "corner " << c << " face " << f;
        else
          EXPECT_LT(s, kTol) << "corner " << c << " outside face " << f;
      }
    }
  }
  EXPECT_GE(single, 12);
  EXPECT_EQ(systems, (std::set<int>{1, 2, 3, 4, 5, 6, 7})) << "all seven crystal systems";
}

TEST_F(Samples, AGuestWithoutZoneTimesGrowsThroughTheWholeRun)
{
  // The sample keeps no growth-zone record: its guest grows from 0 to 1 like the host,
  // so linear zones shrink the guest with the host instead of showing it whole.
  startmodel();
  for (int n = 1; n <= 20; n++) cb.epitstart(n) = cb.epitend(n) = 0.0;
  ASSERT_TRUE(test::readsample("rutile-on-hematite.vxm"));
  ASSERT_GT(cb.nxtl, 1);
  for (int n = 2; n <= cb.nxtl; n++) {
    EXPECT_EQ(cb.epitstart(n), 0.0) << n;
    EXPECT_EQ(cb.epitend(n), 1.0) << n;
  }
}

TEST_F(Samples, EachOpensWithTheViewSettingsItIsMeantToShow)
{
  // The individuals of a twin hide each other's edges only with hidden lines removed;
  // no sample is about the symmetry elements, which would cover the crystal in 3D.
  const struct Row {
    const char* file;
    int hidelines;
    int showsym;
  } rows[] = {
      {"albite.vxm", 0, 0},         {"apatite.vxm", 0, 0},
      {"beryl.vxm", 0, 0},          {"calcite.vxm", 0, 0},
      {"fluorite-twin.vxm", 1, 0},  {"fluorite.vxm", 0, 0},
      {"garnet.vxm", 0, 0},         {"gypsum.vxm", 0, 0},
      {"halite.vxm", 0, 0},         {"orthoclase-carlsbad.vxm", 1, 0},
      {"orthoclase.vxm", 0, 0},     {"pyrite.vxm", 0, 0},
      {"quartz-japan-twin.vxm", 1, 0}, {"quartz.vxm", 0, 0},
      {"rutile-on-hematite.vxm", 0, 0}, {"rutile.vxm", 0, 0},
      {"spinel-twin.vxm", 1, 0},    {"staurolite-cross.vxm", 1, 0},
      {"topaz.vxm", 0, 0},          {"zircon.vxm", 0, 0},
  };
  std::vector<std::string> listed;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    listed.push_back(r.file);
    // A twin turns hidden-line removal on whatever was set before; the other samples
    // leave the user's setting alone, on or off.
    for (int before : {0, 1}) {
      startmodel();
      sb.hidelines = before;
      cb.showsym = 1 - r.showsym;  // the file sets the symmetry elements either way
      ASSERT_TRUE(test::readsample(r.file));
      EXPECT_EQ(sb.hidelines, r.hidelines ? 1 : before) << before;
      EXPECT_EQ(cb.showsym, r.showsym);
    }
  }
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, sampleFiles(kSamples)) << "every sample has its row";

  // The start-up defaults show the crystal alone as well.
  clearmodel();
  initdefaults();
  EXPECT_EQ(cb.showsym, 0);
}

// Unit vector along c of individual x: across two of its prism faces {100}.
std::array<double, 3> caxis(int x)
{
  std::vector<std::array<double, 3>> prism;
  for (int f = cb.facefirst(x); f <= cb.facelast(x); f++)
    if (cb.facehkl(f, 3) == 0 && std::abs(cb.facehkl(f, 1)) + std::abs(cb.facehkl(f, 2)) == 1 &&
        std::abs(cb.facehkl(f, 1) + cb.facehkl(f, 2)) == 1)
      prism.push_back({cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)});
  std::array<double, 3> c{};
  for (std::size_t i = 1; i < prism.size(); i++) {
    const auto& a = prism[0];
    const auto& b = prism[i];
    c = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    if (std::hypot(c[0], c[1], c[2]) > 0.5) break;  // not the parallel face
  }
  const double n = std::hypot(c[0], c[1], c[2]);
  for (double& v : c) v /= n;
  return c;
}

TEST_F(Samples, TheJapanTwinOpensWithBothCAxesAcrossThePicture)
{
  // The c axes of the two individuals meet at 84 degrees 33 minutes (Japan law, twin
  // plane (11-22)); seen as the sample opens, both lie nearly in the picture plane
  // (model y, z; x points at the viewer), so the picture shows that angle.
  startmodel();
  ASSERT_TRUE(test::loadsample("quartz-japan-twin.vxm"));
  ASSERT_EQ(cb.nxtl, 2);
  const auto c1 = caxis(1), c2 = caxis(2);
  const double deg = 180 / 3.14159265358979;
  const double between = std::acos(std::abs(c1[0] * c2[0] + c1[1] * c2[1] + c1[2] * c2[2])) * deg;
  EXPECT_NEAR(between, 84.55, 0.1);
  for (const auto& c : {c1, c2}) EXPECT_LT(std::asin(std::abs(c[0])) * deg, 15.0) << "out of the picture plane";
  // Their directions on the picture.
  const double seen = std::acos(std::abs(c1[1] * c2[1] + c1[2] * c2[2]) / std::hypot(c1[1], c1[2]) /
                                std::hypot(c2[1], c2[2])) * deg;
  EXPECT_NEAR(seen, between, 5.0);
}

TEST_F(Samples, TheGeneratorsWriteTheCommittedFilesByteForByte)
{
  // mksamples writes the single crystals, mksamples_twins the twins and intergrowths;
  // together they make every file of data/samples.
  std::vector<std::string> committed = sampleFiles(kSamples);
  std::vector<std::string> all;
  for (const char* tool : {"mksamples", "mksamples_twins"}) {
    SCOPED_TRACE(tool);
    std::string out = test::tempDir(tool);
    std::string cmd = std::string("'") + VORIX_TOOLS_DIR + "/" + tool + "' '" + out + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::vector<std::string> made = sampleFiles(out);
    ASSERT_GE(made.size(), 6u);
    for (const std::string& name : made) {
      SCOPED_TRACE(name);
      ASSERT_NE(std::find(committed.begin(), committed.end(), name), committed.end()) << "not in data/samples";
      std::string a = slurp(out + "/" + name), b = slurp(kSamples + "/" + name);
      EXPECT_FALSE(a.empty());
      EXPECT_TRUE(a == b) << "data/samples/" << name << " differs from the generator's output";
      all.push_back(name);
    }
  }
  std::sort(all.begin(), all.end());
  std::sort(committed.begin(), committed.end());
  EXPECT_EQ(all, committed) << "a sample without a generator";
}

}  // namespace
}  // namespace vx
