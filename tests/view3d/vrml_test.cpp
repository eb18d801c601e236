// The VRML file of the 3D view, read back by Coin (tools' vrmlprobe): faces wound
// counter-clockwise from outside, edges as rods with corner spheres or as lines, the
// header and camera, the title's quoting, the materials, the warnings and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/timedate.h"
#include "devsupport/crystal.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "view3d/export3d.h"
#include "view3d/vrmlnodes.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// What Coin found in a VRML file.
struct Probe {
  bool ok = false;
  std::map<std::string, int> counts;        // facesets, cylinders, spheres, linesets
  std::vector<double> bbox;                 // min x, y, z, max x, y, z
  std::vector<std::string> ccw;             // "ccw" or "cw" per face set
  std::vector<std::pair<std::string, std::string>> infos;  // name, string
};

Probe probe(const std::string& path)
{
  Probe p;
  const dev::Run run = dev::runcommand(std::string(VORIX_TOOLS_DIR) + "/vrmlprobe '" + path + "' 2>&1");
  p.ok = run.ok;
  std::istringstream in(run.out);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    std::string key;
    l >> key;
    if (key == "info") {
      std::string name, rest;
      l >> name;
      std::getline(l, rest);
      p.infos.emplace_back(name, rest.empty() ? rest : rest.substr(1));
    } else if (key == "bbox") {
      p.bbox = dev::numbers(line.substr(5));
    } else if (key == "face") {
      int i;
      std::string wind;
      l >> i >> wind;
      p.ccw.push_back(wind);
    } else {
      int n = -1;
      if (l >> n) p.counts[key] = n;
    }
  }
  return p;
}

class VrmlTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    // A cube of half edge 1 about the origin, seen straight on a face.
    cb.nxtl = cb.ixtl = 1;
    cb.xtlpgsym(1) = "m3m";
    dev::entercrystal(1, 32, {5, 5, 5, 90, 90, 90}, {{1, 0, 0, 1.0}});
    cb.clinoinit = 0;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.ncorn, 8);
    for (int c = 1; c <= 8; c++)
      for (int k = 1; k <= 3; k++) ASSERT_NEAR(std::fabs(cb.cornxyz(k, c)), 1.0, 1e-9);
    settings();
    dir = test::tempDir("vrml");
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    path = dir + "/out.wrl";
    sb.version = "VORIX V7.4.0 ";
    sb.verdate = "(02/01/2016)";
    test::fixclock(test::clockat(2026, 12, 3, 9, 5, 7));
  }

  void load(const char* sample)
  {
    ASSERT_TRUE(test::loadsample(sample)) << sample;
    settings();
  }

  static void settings()
  {
    cb.showsym = 0;
    cb.showaxes = 0;
    sb.persp = 0;
    sb.perspdist = 10;
    sb.origin[0] = sb.origin[1] = 0;
  }

  std::string dir, path;
};

TEST_F(VrmlTest, CubeFacesRunCounterClockwiseFromOutside)
{
  cb.glfaces = 1;
  cb.gledges = 0;
  ASSERT_EQ(writevrml(path), 1);
  const Probe p = probe(path);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.counts.at("facesets"), 6);
  ASSERT_EQ(p.ccw.size(), 6u);
  for (size_t i = 0; i < p.ccw.size(); i++) EXPECT_EQ(p.ccw[i], "ccw") << "face set " << i;
  EXPECT_EQ(p.counts.at("linesets"), 0);
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(VrmlTest, EdgesAsRodsWithCornerSpheresOrAsLines)
{
  cb.glfaces = 0;
  cb.gledges = 1;
  cb.glradius = 0.02;
  cb.backedges = 0;  // every edge of a file counts as visible
  struct Case {
    int rods;
    int cylinders, spheres, lines;
    double reach;  // half size of the bounding box
  } cases[] = {{1, 12, 8, 0, 1.02}, {0, 0, 0, 12, 1.0}};
  for (const Case& c : cases) {
    cb.glcyl = c.rods;
    ASSERT_EQ(writevrml(path), 1);
    const Probe p = probe(path);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.counts.at("cylinders"), c.cylinders) << "rods " << c.rods;
    EXPECT_EQ(p.counts.at("spheres"), c.spheres) << "rods " << c.rods;
    EXPECT_EQ(p.counts.at("linesets"), c.lines) << "rods " << c.rods;
    EXPECT_EQ(p.counts.at("facesets"), 0);
    ASSERT_EQ(p.bbox.size(), 6u);
    for (int k = 0; k < 3; k++) {
      EXPECT_NEAR(p.bbox[static_cast<size_t>(k)], -c.reach, 1e-4) << "rods " << c.rods << " min " << k;
      EXPECT_NEAR(p.bbox[static_cast<size_t>(k) + 3], c.reach, 1e-4) << "rods " << c.rods << " max " << k;
    }
  }
}

TEST_F(VrmlTest, HeaderCameraAndMaterials)
{
  cb.glfaces = 1;
  cb.gledges = 1;
  cb.glcyl = 0;
  cb.xtltitle(1) = "Halite";
  sb.bgcolor = 0xFFFFFF;
  struct Case {
    double opacity;
    const char* transparency;
  } cases[] = {{1.0, "\n transparency 0.000000 }"}, {0.4, "\n transparency 0.600000 }"}};
  for (const Case& c : cases) {
    cb.glopacity = c.opacity;
    ASSERT_EQ(writevrml(path), 1);
    const std::string text = dev::slurp(path);
    EXPECT_EQ(text.rfind("#VRML V1.0 ascii\n"
                         "#VORIX V7.4.0  (02/01/2016)  Date: 12/ 3/26  Time: 09:05:07\n"
                         "DEF Viewer Info { string \"Halite\" }\n"
                         "DEF BackgroundColor Info { string \"",
                         0),
              0u)
        << text.substr(0, 300);
    // Perspective is off; the camera still stands at the eye distance, its angle
    // spanning the corners (sqrt 3 from the centre).
    char camera[160];
    std::snprintf(camera, sizeof camera,
                  "PerspectiveCamera { position 0.000000 0.000000 10.000000 focalDistance 10.000000 "
                  "heightAngle %f }\n",
                  2 * std::atan(1.2 * std::sqrt(3.0) / 10));
    EXPECT_NE(text.find(std::string("DEF Viewer Info { string \"Examiner\" }\nSeparator {\n") + camera),
              std::string::npos)
        << text.substr(0, 400);
    EXPECT_NE(text.find(c.transparency), std::string::npos) << "opacity " << c.opacity;
    EXPECT_EQ(text.substr(text.size() - 2), "}\n");
    const Probe p = probe(path);
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.infos.size(), 3u);
    EXPECT_EQ(p.infos.front(), std::make_pair(std::string("Viewer"), std::string("Halite")));
    EXPECT_EQ(p.infos.back(), std::make_pair(std::string("Viewer"), std::string("Examiner")));
    EXPECT_EQ(p.counts.at("facesets"), 6);
    EXPECT_EQ(p.counts.at("linesets"), 12);
  }
}

// Materials in the file, in order: the diffuse colour of each Material node that has one.
std::vector<std::string> diffuse(const std::string& text)
{
  std::vector<std::string> out;
  const std::string key = "Material { diffuseColor ";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
    out.push_back(text.substr(at + key.size(), 26));
  return out;
}

TEST_F(VrmlTest, FaceColoursComeFromTheLastFillThatTakesTheFace)
{
  cb.glfaces = 1;
  cb.gledges = 0;
  cb.glfacecol = 1;
  cb.fillcolmode = 2;
  cb.matface[0] = 1;
  cb.xtlcolor(1) = 0xFF0000;  // blue
  cb.glopacity = 0.5;
  // A form fill in green for the cube, then a face fill in red for (1 0 0).
  cb.nfill = 2;
  cb.filltype(1) = 1;
  cb.fillform(1) = cb.faceform(1);
  cb.fillcolor(1) = 0x00FF00;
  cb.filltype(2) = 0;
  for (int k = 1; k <= 3; k++) cb.fillhkl(k, 2) = k == 1 ? 1 : 0;
  cb.fillcolor(2) = 0x0000FF;  // packed R + 256 G + 65536 B: red
  int f100 = 0;
  for (int f = 1; f <= cb.nface; f++)
    if (cb.facehkl(f, 1) == 1 && cb.facehkl(f, 2) == 0 && cb.facehkl(f, 3) == 0) f100 = f;
  ASSERT_GT(f100, 0);
  ASSERT_EQ(writevrml(path), 1);
  const std::string text = dev::slurp(path);
  // Each face: its crystal's colour, then every fill that takes it; the face set follows.
  const std::string red = "1.000000 0.000000 0.000000", green = "0.000000 1.000000 0.000000";
  int reds = 0, greens = 0;
  size_t at = 0;
  for (int i = 0; i < 6; i++) {
    const size_t set = text.find("IndexedFaceSet", at);
    ASSERT_NE(set, std::string::npos);
    const std::vector<std::string> mats = diffuse(text.substr(at, set - at));
    ASSERT_FALSE(mats.empty());
    reds += mats.back() == red;
    greens += mats.back() == green;
    at = set + 1;
  }
  EXPECT_EQ(reds, 1);
  EXPECT_EQ(greens, 5);
  // The crystal's colour is translucent, the fills' colours opaque: six of the one,
  // seven of the other (both fills take (1 0 0)).
  const auto count = [&](const std::string& what) {
    int n = 0;
    for (size_t k = text.find(what); k != std::string::npos; k = text.find(what, k + 1)) n++;
    return n;
  };
  EXPECT_EQ(count("transparency 0.500000"), 6);
  EXPECT_EQ(count("transparency 0.000000"), 7);
  const Probe p = probe(path);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.counts.at("facesets"), 6);
}

TEST_F(VrmlTest, TitleWithQuotesAndBackslashesIsEscapedAndTheFileStillReads)
{
  struct Case {
    const char* title;
    const char* written;
    const char* coin;  // what Coin, which knows only the quote's escape, reads
  } cases[] = {
      {"Salt \"rock\" C:\\x", "Salt \\\"rock\\\" C:\\\\x", "Salt \"rock\" C:\\\\x"},
      {"ends in \\", "ends in \\\\ ", "ends in \\\\ "},
      {"\"", "\\\"", "\""},
  };
  cb.glfaces = 1;
  for (const Case& c : cases) {
    cb.xtltitle(1) = c.title;
    ASSERT_EQ(writevrml(path), 1);
    EXPECT_NE(dev::slurp(path).find(std::string("DEF Viewer Info { string \"") + c.written + "\" }\n"), std::string::npos)
        << c.title;
    const Probe p = probe(path);
    ASSERT_TRUE(p.ok) << c.title;
    ASSERT_EQ(p.infos.size(), 3u) << c.title;
    EXPECT_EQ(p.infos.front().second, c.coin);
    EXPECT_EQ(p.infos.back().second, "Examiner");
    EXPECT_EQ(p.counts.at("facesets"), 6) << "the file was lost after the title " << c.title;
  }
}

// Rutile needles on a hematite plate lie to one side of the host's centre: the camera
// looks at the middle of all the bodies, as Coin finds their bounding box.
TEST_F(VrmlTest, TheCameraLooksAtTheMiddleOfAHostWithGuests)
{
  load("rutile-on-hematite.vxm");
  ASSERT_GT(cb.nxtl, 1);
  cb.glfaces = 1;
  ASSERT_EQ(writevrml(path), 1);
  const std::string text = dev::slurp(path);
  const std::size_t at = text.find("PerspectiveCamera { position ");
  ASSERT_NE(at, std::string::npos);
  const std::vector<double> eye = dev::numbers(text.substr(at + 29, 60));
  ASSERT_GE(eye.size(), 3u);
  const Probe p = probe(path);
  ASSERT_TRUE(p.ok);
  ASSERT_EQ(p.bbox.size(), 6u);
  for (int k = 0; k < 2; k++) {
    SCOPED_TRACE(k == 0 ? "across" : "up");
    const double size = p.bbox[k + 3] - p.bbox[k];
    ASSERT_GT(size, 0);
    EXPECT_NEAR(eye[k], 0.5 * (p.bbox[k] + p.bbox[k + 3]), 0.01 * size);
  }
  // Standing in front of the bodies at the eye distance.
  EXPECT_NEAR(eye[2] - 0.5 * (p.bbox[2] + p.bbox[5]), sb.perspdist, 0.01 * sb.perspdist);
}

// The samples as they open with the start-up defaults: their VRML files hold the
// crystal alone, as with the symmetry elements switched off (no axes, no mirror discs).
TEST_F(VrmlTest, SamplesWithTheDefaultsShowNoSymmetryElements)
{
  for (const auto& e : fs::directory_iterator(std::string(VORIX_SOURCE_DIR) + "/data/samples")) {
    if (e.path().extension() != ".vxm") continue;
    SCOPED_TRACE(e.path().filename().string());
    clearmodel();
    initdefaults();
    ASSERT_TRUE(test::loaddata(e.path().string()));
    // The scenes, from the camera on (the header names the current crystal).
    auto scene = [&] {
      const std::string text = dev::slurp(path);
      return text.substr(std::min(text.size(), text.find("Separator {\n")));
    };
    ASSERT_EQ(writevrml(path), 1);
    const std::string shown = scene();
    cb.showsym = 0;
    ASSERT_EQ(writevrml(path), 1);
    EXPECT_EQ(shown, scene()) << "symmetry elements in the file";
  }
}

TEST_F(VrmlTest, ZeroCrystalScaleWithSymmetryElementsUsesTheDefault)
{
  cb.showsym = 1;
  cb.xtlscale3d = 0;
  cb.glfaces = 1;
  ASSERT_EQ(writevrml(path), 1);
  const std::string text = dev::slurp(path);
  char angle[64];
  std::snprintf(angle, sizeof angle, "heightAngle %f }", 2 * std::atan(1.2 * std::sqrt(3.0) / 0.6 / 10));
  EXPECT_NE(text.find(angle), std::string::npos) << text.substr(0, 400);
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
}

TEST_F(VrmlTest, UnwritablePathSaysFileOpenFailedAndChangesNothing)
{
  cb.glfaces = 1;
  const double maxcornr = cb.maxcornr = 7.5;
  const std::string bad = dir + "/no/such/folder/out.wrl";
  EXPECT_EQ(writevrml(bad), 0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "File open failed");
  EXPECT_FALSE(fs::exists(bad));
  EXPECT_EQ(cb.maxcornr, maxcornr);
  EXPECT_EQ(ui.busyDepth(), 0);
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(VrmlTest, FailedWriteSaysFileWriteFailedAndLeavesNoFile)
{
  // A folder where the file should go: the text is made, but cannot take its place.
  cb.glfaces = 1;
  const std::string target = dir + "/taken.wrl";
  fs::create_directory(target);
  EXPECT_EQ(writevrml(target), 0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "File write failed");
  EXPECT_TRUE(fs::is_directory(target));
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.path() != target;
  EXPECT_EQ(files, 0) << "a temporary file was left behind";
  EXPECT_EQ(ui.busyDepth(), 0);
  EXPECT_TRUE(vrmlbuf().empty());
}

TEST_F(VrmlTest, FacesThatDoNotCloseAreLeftOutWithOneWarning)
{
  cb.glfaces = 1;
  cb.gledges = 0;
  // One face loses one of its edges: its outline no longer closes.
  const int f = cb.edgecf(3, 1);
  cb.edgecf(3, 1) = cb.edgecf(4, 1);
  cb.edgecf(4, 1) = 0;
  ASSERT_GT(f, 0);
  ASSERT_EQ(writevrml(path), 1);
  const Probe p = probe(path);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.counts.at("facesets"), 5);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "1 face could not be closed and was left out");
}

TEST_F(VrmlTest, EveryFaceOfTheFluoriteTwinClosesInItsIndividualsColour)
{
  load("fluorite-twin.vxm");
  ASSERT_EQ(cb.nxtl, 2);
  cb.glfaces = 1;
  cb.gledges = 1;
  cb.glcyl = 0;
  cb.glfacecol = 0;
  cb.xtlcolors = 1;
  cb.matface[0] = 1;
  cb.xtlcolor(1) = 0xFF0000;
  cb.xtlcolor(2) = 0x00FF00;
  ASSERT_EQ(writevrml(path), 1);
  EXPECT_EQ(ui.count("message"), 0) << (ui.count("message") ? ui.of("message")[0].text : "");
  int withedges = 0;
  for (int f = 1; f <= cb.nface; f++) withedges += cb.facecen(f, 4) >= 2;
  const Probe p = probe(path);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.counts.at("facesets"), withedges);
  EXPECT_GE(withedges, 12);
  for (size_t i = 0; i < p.ccw.size(); i++) EXPECT_EQ(p.ccw[i], "ccw") << "face set " << i;
  int blue = 0, green = 0;
  for (const std::string& m : diffuse(dev::slurp(path))) {
    blue += m == "0.000000 0.000000 1.000000";
    green += m == "0.000000 1.000000 0.000000";
  }
  EXPECT_EQ(blue + green, withedges);
  EXPECT_GT(blue, 0);
  EXPECT_GT(green, 0);
}

TEST_F(VrmlTest, CrystalAxesAsRodsOrLinesFourOnHexagonalAxes)
{
  struct Case {
    const char* sample;  // null: the cube
    int rods;
    int axes;
  } cases[] = {{nullptr, 1, 3}, {nullptr, 0, 3}, {"beryl.vxm", 0, 4}, {"beryl.vxm", 1, 4}};
  for (const Case& c : cases) {
    if (c.sample) load(c.sample);
    cb.glfaces = 0;
    cb.gledges = 0;
    cb.showaxes = 1;
    cb.glcyl = c.rods;
    // The side-by-side pair of the window leaves the axes out; a file keeps them.
    sb.drawmode = kDrawGLStereo;
    ASSERT_EQ(writevrml(path), 1);
    const Probe p = probe(path);
    ASSERT_TRUE(p.ok);
    const char* what = c.sample ? c.sample : "cube";
    EXPECT_EQ(p.counts.at("cylinders"), c.rods ? c.axes : 0) << what;
    EXPECT_EQ(p.counts.at("spheres"), c.rods ? 2 * c.axes : 0) << what;
    EXPECT_EQ(p.counts.at("linesets"), c.rods ? 0 : c.axes) << what;
  }
}

TEST_F(VrmlTest, EverySampleGivesAFileCoinReadsWithEveryFaceClosed)
{
  for (const auto& e : fs::directory_iterator(std::string(VORIX_SOURCE_DIR) + "/data/samples")) {
    if (e.path().extension() != ".vxm") continue;
    const std::string name = e.path().filename().string();
    ui.clear();
    load(name.c_str());
    cb.glfaces = 1;
    cb.gledges = 1;
    cb.glcyl = 1;
    ASSERT_EQ(writevrml(path), 1) << name;
    EXPECT_EQ(ui.count("message"), 0) << name << ": " << (ui.count("message") ? ui.of("message")[0].text : "");
    int withedges = 0;
    for (int f = 1; f <= cb.nface; f++) withedges += cb.facecen(f, 4) >= 2;
    const Probe p = probe(path);
    ASSERT_TRUE(p.ok) << name;
    EXPECT_EQ(p.counts.at("facesets"), withedges) << name;
    EXPECT_GT(p.counts.at("cylinders"), 0) << name;
    if (cb.nxtl == 1) {
      int cw = 0;
      for (const std::string& w : p.ccw) cw += w != "ccw";
      EXPECT_EQ(cw, 0) << name << ": faces wound clockwise";
    }
  }
}

}  // namespace
}  // namespace vx
