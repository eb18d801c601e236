// The crystal picture: face-label texts, the hexagonal axes with their labels and
// dashes, and the settings a drawing borrows for a while.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/state_block.h"
#include "draw/boxes.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/hidden.h"
#include "draw/picture.h"
#include "files/startup.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx {
namespace {

class Picture : public test::ModelTest {
protected:
  qd::RecordingPort port;

  void SetUp() override
  {
    test::ModelTest::SetUp();
    initdefaults();
    test::screen();
    dashlen();
    test::addbox(1, {0, 0, 0}, 0.5);
    // Face centres (with their edge end-point counts) for the labels.
    for (int f = 1; f <= cb.nface; f++) {
      for (int k = 1; k <= 3; k++) cb.facecen(f, k) = 0.5 * cb.facenorm(k, f);
      cb.facecen(f, 4) = 8;
    }
    setcurport(&port);
  }
  void TearDown() override
  {
    segdrawn = nullptr;
    setcurport(nullptr);
    test::ModelTest::TearDown();
  }
  // The texts drawn, in order.
  std::vector<std::string> texts() const
  {
    std::vector<std::string> out;
    for (const std::string& l : port.lines)
      if (l.rfind("drawstring ", 0) == 0) {
        // "drawstring h v TEXT": the text follows the second number.
        std::size_t p = l.find(' ', l.find(' ', 11) + 1);
        out.push_back(l.substr(p + 1));
      }
    return out;
  }
};

TEST_F(Picture, FaceLabelsWithSignsAboveAndParentheses)
{
  cb.labels = 1;
  for (int f = 2; f <= cb.nface; f++) cb.facecen(f, 4) = 0;  // label the +x face alone
  struct Row {
    int h, k, l, paren;
    std::vector<std::string> want;
  } rows[] = {
      {1, -1, 10, 0, {"1,1,10", "  _   "}},
      {1, -1, 2, 0, {"112", " _ "}},
      {1, 0, 0, 1, {"(100)", "     "}},
  };
  for (const Row& r : rows) {
    port.lines.clear();
    cb.facehkl(1, 1) = r.h;
    cb.facehkl(1, 2) = r.k;
    cb.facehkl(1, 3) = r.l;
    cb.labparen = r.paren;
    cb.labsigns = 0;
    drawxtl();
    std::vector<std::string> t = texts();
    ASSERT_EQ(t.size(), 2u) << "the one front face: first line and the line of bars";
    EXPECT_EQ(t, r.want);
  }
}

TEST_F(Picture, HexagonalAxesGetAFourthDashedAxisA3)
{
  // Hexagonal axes of crystal 1: a1 and a2 at 120 degrees in the picture plane, c
  // tilted towards the viewer.
  const double a1[3] = {0, 1, 0}, a2[3] = {0, -0.5, 0.8660254}, c[3] = {0.6, 0, 0};
  for (int k = 1; k <= 3; k++) {
    cb.axismat(1, k, 1) = a1[k - 1];
    cb.axismat(2, k, 1) = a2[k - 1];
    cb.axismat(3, k, 1) = c[k - 1];
  }
  cb.xtlsys(1) = 6;
  cb.hostclass = 27;
  cb.showaxes = 1;
  cb.axlabels = 1;
  cb.axdashed = 1;
  cb.axislen = 2;
  cb.axscale = 1;
  cb.axlabscale = 1;
  drawxtl();
  std::vector<std::string> t = texts();
  std::sort(t.begin(), t.end());
  EXPECT_EQ(t, (std::vector<std::string>{"a1", "a2", "a3", "c"}));
  // Dashed a1, a2 and a3 give many short lines; the box's 4 front edges and c are whole.
  int lines = 0;
  for (const std::string& l : port.lines) lines += l.rfind("line ", 0) == 0;
  EXPECT_GT(lines, 5 + 3 * 10);
  // Tetragonal and cubic labels.
  for (auto [sys, third] : {std::pair{5, "c"}, std::pair{7, "a3"}}) {
    port.lines.clear();
    cb.xtlsys(1) = sys;
    cb.hostclass = sys == 7 ? 32 : 18;
    drawxtl();
    t = texts();
    std::sort(t.begin(), t.end());
    EXPECT_EQ(t, (std::vector<std::string>{"a1", "a2", third}));
  }
}

TEST_F(Picture, BorrowedSettingsComeBackAlsoAfterAnAbort)
{
  cb.backedges = 1;
  cb.showaxes = 1;
  cb.axdashed = 1;
  for (int k = 1; k <= 3; k++) cb.axismat(k, k, 1) = 1;
  sb.dashratio = 0.37;
  const double scr = sb.scrdash, dev = sb.devdash, plt = cb.dashplt;
  auto same = [&] {
    EXPECT_EQ(cb.backedges, 1);
    EXPECT_EQ(sb.dashratio, 0.37);
    EXPECT_EQ(sb.scrdash, scr);
    EXPECT_EQ(sb.devdash, dev);
    EXPECT_EQ(cb.dashplt, plt);
  };
  drawxtl();
  same();
  // Two crystals with hidden lines, the pass aborted at its first piece.
  test::addbox(2, {-3, 0.5, 0.5}, 0.5);
  sb.hidelines = 1;
  segdrawn = [](const double*, const double*) { sb.iabort = 1; };
  drawxtl();
  EXPECT_EQ(sb.iabort, 1);
  same();
}

TEST_F(Picture, FilledFacesWithoutEdgesDrawNothingElse)
{
  cb.shadeon = 1;
  cb.noedges = 1;
  cb.showaxes = 1;
  cb.labels = 1;
  drawxtl();
  int polys = 0, lines = 0;
  for (const std::string& l : port.lines) {
    polys += l.rfind("paintpoly", 0) == 0 || l.rfind("fillpoly", 0) == 0;
    lines += l.rfind("line ", 0) == 0;
  }
  EXPECT_EQ(polys, 1);  // the +x face
  EXPECT_EQ(lines, 0);
  EXPECT_TRUE(texts().empty());
}

// Two individuals whose +x faces lie in one plane and overlap, the second's plane a
// rounding in front of the first's, level with it or a rounding behind: one label,
// the first's. The second's face does not hide it: were it to, a rounding in front
// would leave the plane with no label at all, the second's giving way to the first's.
TEST_F(Picture, FacesOfOnePlaneInTwoIndividualsGetOneLabel)
{
  test::addbox(2, {0, 0.25, 0}, 0.5);
  for (int f = 1; f <= cb.nface; f++) cb.facecen(f, 4) = 0;
  // The +x faces alone, 1 and 7, centred on their boxes.
  for (int f : {1, 7}) {
    cb.facecen(f, 1) = 0.5;
    cb.facecen(f, 2) = f == 7 ? 0.25 : 0.0;
    cb.facecen(f, 3) = 0;
    cb.facecen(f, 4) = 8;
  }
  cb.labels = 2;
  cb.labback = 0;
  cb.formletter(1) = "a";
  cb.formletter(2) = "b";
  for (double rounding : {1e-9, 0.0, -1e-9}) {
    cb.facedist(7) = 0.5 + rounding;
    port.lines.clear();
    facelabels(0);
    EXPECT_EQ(texts(), std::vector<std::string>{"a"}) << rounding;
  }
}

// The planes of the prism faces {1 0 0} of a twin that look at the viewer, each with
// the faces of the individuals that lie in it (normals within 1e-6).
std::vector<std::vector<int>> frontprismplanes()
{
  std::vector<std::vector<int>> planes;
  for (int f = 1; f <= cb.nface; f++) {
    if (cb.faceform(f) != 1 || cb.facenorm(1, f) <= 0 || cb.facecen(f, 4) < 2) continue;
    auto same = [f](const std::vector<int>& p) {
      for (int k = 1; k <= 3; k++)
        if (std::abs(cb.facenorm(k, f) - cb.facenorm(k, p[0])) > 1e-6) return false;
      return true;
    };
    auto it = std::find_if(planes.begin(), planes.end(), same);
    if (it == planes.end())
      planes.push_back({f});
    else
      it->push_back(f);
  }
  return planes;
}

std::string indices(int f)
{
  return std::to_string(cb.facehkl(f, 1)) + std::to_string(cb.facehkl(f, 2)) + std::to_string(cb.facehkl(f, 3));
}

// The prism faces of a Dauphine twin lie in the same planes in both individuals: each
// such face gets one label, the first individual's, where both labels were drawn one
// over the other (or, where each covered the other's centre by a rounding, none).
class TwinLabels : public test::ModelTest {};

TEST_F(TwinLabels, AFaceBothIndividualsShareIsLabelledOnce)
{
  ASSERT_TRUE(test::opendauphine());
  test::screen();
  qd::RecordingPort port;
  setcurport(&port);
  sb.devcode = kDevScreen;
  sb.persp = 0;
  cb.labback = 0;
  cb.labparen = 0;
  cb.labsigns = 1;
  for (int form = 2; form <= cb.nform; form++) cb.formon(form) = 0;  // the prism's labels alone
  const std::vector<std::vector<int>> planes = frontprismplanes();
  ASSERT_EQ(planes.size(), 3u);
  for (const std::vector<int>& p : planes) {
    ASSERT_EQ(p.size(), 2u) << "face " << p[0];
    ASSERT_EQ(cb.facextl(p[0]), 1);
    ASSERT_EQ(cb.facextl(p[1]), 2);
  }
  // Miller indices: the first individual's, once in each plane.
  cb.labels = 1;
  facelabels(0);
  std::vector<std::string> drawn;
  for (const std::string& l : port.lines)
    if (l.rfind("drawstring ", 0) == 0) drawn.push_back(l.substr(l.find(' ', l.find(' ', 11) + 1) + 1));
  std::vector<std::string> want;
  for (const std::vector<int>& p : planes) want.push_back(indices(p[0]));
  std::sort(drawn.begin(), drawn.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(drawn, want);
  // Letters: one "m" in each plane.
  cb.labels = 2;
  cb.formletter(1) = "m";
  port.lines.clear();
  facelabels(0);
  int letters = 0;
  for (const std::string& l : port.lines) letters += l.rfind("drawstring ", 0) == 0 && l.ends_with(" m");
  EXPECT_EQ(letters, 3);
  setcurport(nullptr);
}

// Whether the point p lies in individual xtl, on or inside each of its planes but the
// plane of face skip.
bool in(int xtl, int skip, const std::array<double, 3>& p)
{
  for (int g = cb.facefirst(xtl); g <= cb.facelast(xtl); g++)
    if (g != skip &&
        cb.facenorm(1, g) * p[0] + cb.facenorm(2, g) * p[1] + cb.facenorm(3, g) * p[2] > cb.facedist(g) + 1e-9)
      return false;
  return true;
}

// Whether the ray p + t (1, 0, 0), t > 0, towards the viewer runs inside individual y.
bool hidden(int y, const std::array<double, 3>& p)
{
  double t0 = 0.0, t1 = HUGE_VAL;
  for (int g = cb.facefirst(y); g <= cb.facelast(y); g++) {
    const double s = cb.facenorm(1, g);
    const double r = cb.facedist(g) - (cb.facenorm(1, g) * p[0] + cb.facenorm(2, g) * p[1] + cb.facenorm(3, g) * p[2]);
    if (std::abs(s) < 1e-12) {
      if (r < 1e-9) return false;
    } else if (s > 0) {
      t1 = std::min(t1, r / s);
    } else {
      t0 = std::max(t0, r / s);
    }
  }
  return t1 - t0 > 1e-6;
}

// Whether the point p of front face f shows, seen along -x: the ray from it towards
// the viewer crosses the inside of no other individual.
bool shows(int f, const std::array<double, 3>& p)
{
  for (int y = 1; y <= cb.nxtl; y++)
    if (y != cb.facextl(f) && hidden(y, p)) return false;
  return true;
}

// The test screen drawing into port, with the index labels of the front faces, one
// line each, without perspective and without the labels of back faces.
void labelsinto(qd::RecordingPort& port)
{
  test::screen();
  setcurport(&port);
  sb.persp = 0;
  cb.labback = 0;
  cb.labparen = 0;
  cb.labsigns = 1;
  cb.labels = 1;
}

// The share of the points of front face f that show. The points: a grid of 200 x 200
// across the plane, those in the face.
double shownshare(int f)
{
  const int x = cb.facextl(f);
  const std::array<double, 3> n{cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)};
  // Two directions in the plane.
  std::array<double, 3> u =
      std::abs(n[0]) < 0.9 ? std::array<double, 3>{0, n[2], -n[1]} : std::array<double, 3>{n[2], 0, -n[0]};
  const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  for (double& c : u) c /= lu;
  const std::array<double, 3> v{n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
  const double r = 4.0 * std::sqrt(cb.maxrad * cb.maxrad + 1.0);
  int on = 0, shown = 0;
  for (int i = 0; i < 200; i++)
    for (int j = 0; j < 200; j++) {
      const double a = -r + 2 * r * (i + 0.5) / 200, b = -r + 2 * r * (j + 0.5) / 200;
      std::array<double, 3> p;
      for (int k = 0; k < 3; k++) p[k] = cb.facedist(f) * n[k] + a * u[k] + b * v[k];
      if (!in(x, f, p)) continue;
      on++;
      shown += shows(f, p);
    }
  return on > 0 ? static_cast<double>(shown) / on : 0.0;
}

// Every front face of a single crystal or of a twin's individuals that shows some part
// of itself is labelled once with its indices; a face that shows nothing is not. The
// individuals of the fluorite twin hide the middle of most of each other's faces and
// show their rims.
TEST_F(TwinLabels, EveryFaceThatShowsAPartIsLabelled)
{
  for (const char* file : {"fluorite.vxm", "fluorite-twin.vxm", "quartz-japan-twin.vxm"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(test::opensample(file));
    qd::RecordingPort port;
    labelsinto(port);
    facelabels(0);
    setcurport(nullptr);
    std::map<std::string, int> drawn;
    for (const std::string& l : port.lines)
      if (l.rfind("drawstring ", 0) == 0) drawn[l.substr(l.find(' ', l.find(' ', 11) + 1) + 1)]++;
    // Each text at least as often as faces with it show a twentieth of themselves, at
    // most as often as faces with it show anything.
    std::map<std::string, std::pair<int, int>> want;
    int faces = 0;
    for (int f = 1; f <= cb.nface; f++) {
      const int form = cb.faceform(f);
      if (cb.facecen(f, 4) < 2 || form < 1 || !cb.formon(form) || cb.facenorm(1, f) <= 1e-6 || sharedlabelface(f))
        continue;
      const double share = shownshare(f);
      std::pair<int, int>& w = want[indices(f)];
      w.first += share > 0.05;
      w.second += share > 0.0;
      faces += share > 0.05;
    }
    EXPECT_GE(faces, 3);
    for (const auto& [text, range] : want) {
      EXPECT_GE(drawn[text], range.first) << text;
      EXPECT_LE(drawn[text], range.second) << text;
    }
    for (const auto& [text, count] : drawn) EXPECT_TRUE(want.count(text)) << text;
  }
}

// The labels of a twin's faces that show only parts of themselves lie apart: two faces
// whose visible parts meet where the individuals cross each get a place of their own,
// not one on top of the other at the crossing. A label is a line of text: two overlap
// when their starts lie within a text height of each other and within the longer
// text's width.
TEST_F(TwinLabels, LabelsOfFacesThatShowPartsDoNotLieOnTopOfEachOther)
{
  for (const char* file : {"staurolite-cross.vxm", "fluorite-twin.vxm", "quartz-japan-twin.vxm",
                           "orthoclase-carlsbad.vxm", "spinel-twin.vxm"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(test::opensample(file));
    qd::RecordingPort port;
    labelsinto(port);
    facelabels(0);
    setcurport(nullptr);
    struct Label {
      int h, v;
      std::string text;
    };
    std::vector<Label> labels;
    for (const std::string& l : port.lines) {
      if (l.rfind("drawstring ", 0) != 0) continue;
      Label label;
      char text[64] = "";
      ASSERT_EQ(std::sscanf(l.c_str(), "drawstring %d %d %63s", &label.h, &label.v, text), 3) << l;
      label.text = text;
      labels.push_back(label);
    }
    EXPECT_GE(labels.size(), 3u);
    const int height = 9, charwidth = 6;  // the label font's, in screen pixels
    for (std::size_t i = 0; i < labels.size(); i++)
      for (std::size_t j = i + 1; j < labels.size(); j++) {
        const Label &a = labels[i], &b = labels[j];
        const int width = charwidth * static_cast<int>(std::max(a.text.size(), b.text.size()));
        EXPECT_FALSE(std::abs(a.h - b.h) < width && std::abs(a.v - b.v) < height)
            << a.text << " at " << a.h << "," << a.v << " and " << b.text << " at " << b.h << "," << b.v;
      }
  }
}

// Every label of a twin's or an intergrowth's picture stands in what shows of a face
// with its indices: its place and the points round it at nearly half the label's
// height (less the rounding of its place to whole pixels) lie on that face where it
// shows. The fluorite twin's second individual shows its (1 0 0) nearly edge-on, a
// sliver on the drawing that holds no label; the rutile needles on hematite have
// faces too narrow for theirs.
TEST_F(TwinLabels, EveryLabelStandsInWhatShowsOfItsFace)
{
  for (const char* file : {"fluorite-twin.vxm", "spinel-twin.vxm", "quartz-japan-twin.vxm", "staurolite-cross.vxm",
                           "orthoclase-carlsbad.vxm", "rutile-on-hematite.vxm"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(test::opensample(file));
    qd::RecordingPort port;
    labelsinto(port);
    sb.hidelines = 1;
    cb.laboffx = cb.laboffy = 0;
    drawscreen();
    setcurport(nullptr);
    const int half = cb.curlabhalf;
    ASSERT_GE(half, 3);
    const double r = (half - 1.5) / sb.scrscale;
    int labels = 0;
    for (const std::string& l : port.lines) {
      if (l.rfind("drawstring ", 0) != 0) continue;
      int h = 0, v = 0;
      char text[64] = "";
      ASSERT_EQ(std::sscanf(l.c_str(), "drawstring %d %d %63s", &h, &v, text), 3) << l;
      labels++;
      // The label's place on the drawing: its text is centred on it, its base line
      // two thirds of half its height below it.
      const double y = (h + port.stringwidth(text) / 2 - sb.xcen) / (sb.scrscale * cb.aspect) - sb.origin[0];
      const double z = (sb.ycen - (v - 2 * half / 3)) / sb.scrscale - sb.origin[1];
      bool stands = false;
      for (int f = 1; f <= cb.nface && !stands; f++) {
        const double nx = cb.facenorm(1, f);
        if (indices(f) != text || nx <= 1e-9) continue;
        stands = true;
        for (int i = 0; i <= 8 && stands; i++) {
          const double a = i * std::acos(-1.0) / 4;
          const double py = i == 0 ? y : y + r * std::cos(a), pz = i == 0 ? z : z + r * std::sin(a);
          const std::array<double, 3> p{(cb.facedist(f) - cb.facenorm(2, f) * py - cb.facenorm(3, f) * pz) / nx, py,
                                        pz};
          stands = in(cb.facextl(f), f, p) && shows(f, p);
        }
      }
      EXPECT_TRUE(stands) << text << " at " << h << "," << v;
    }
    EXPECT_GE(labels, 3);
  }
}

}  // namespace
}  // namespace vx
