// The crystal picture: face-label texts, the hexagonal axes with their labels and
// dashes, and the settings a drawing borrows for a while.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "draw/boxes.h"
#include "draw/device.h"
#include "draw/hidden.h"
#include "draw/picture.h"
#include "core/project.h"
#include "files/startup.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"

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

}  // namespace
}  // namespace vx
