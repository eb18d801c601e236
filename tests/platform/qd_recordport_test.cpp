// The recording port: one line per call, lines from the pen to the new point.
#include "platform/qd_recordport.h"

#include <gtest/gtest.h>

#include "platform/qd_raster.h"

namespace vx::qd {
namespace {

TEST(RecordingPort, LogsEveryCallAsOneLine)
{
  RecordingPort port;
  Raster src;
  ASSERT_TRUE(src.create(4, 3, 32));
  const Point tri[] = {{0, 0}, {8, 0}, {0, 4}};
  port.setorigin(0, 10);
  port.cliprect({0, 0, 100, 50});
  port.pensize(2, 2);
  port.penmode(PenMode::adMin);
  port.penpat({{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}});
  port.rgbforecolor({65535, 0, 0});
  port.rgbbackcolor({0, 0, 65535});
  port.moveto(10, 10);
  port.lineto(20, 10);
  port.lineto(20, 30);
  port.frameoval({1, 2, 3, 4});
  port.paintrect({5, 6, 7, 8});
  port.eraserect({0, 0, 9, 9});
  port.paintpoly(tri, 3);
  port.fillpoly(tri, 3, patblack);
  port.textfont("Monaco");
  port.textsize(10);
  port.textface(facebold);
  port.moveto(3, 40);
  port.drawstring("(100)");
  port.drawstring("x");
  port.copybits(src, {0, 0, 4, 3}, {10, 10, 14, 13});
  const std::vector<std::string> expected = {
      "origin 0 10",
      "clip 0 0 100 50",
      "pensize 2 2",
      "penmode adMin",
      "penpat 55aa55aa55aa55aa",
      "forecolor 65535 0 0",
      "backcolor 0 0 65535",
      "move 10 10",
      "line 10 10 20 10",
      "line 20 10 20 30",
      "frameoval 1 2 3 4",
      "paintrect 5 6 7 8",
      "eraserect 0 0 9 9",
      "paintpoly 3: 0 0 8 0 0 4",
      "fillpoly ffffffffffffffff 3: 0 0 8 0 0 4",
      "textfont Monaco",
      "textsize 10",
      "textface 1",
      "move 3 40",
      "drawstring 3 40 (100)",
      "drawstring 33 40 x",  // 5 characters of 6 pixels at size 10
      "copybits 4 3: 0 0 4 3 -> 10 10 14 13",
  };
  EXPECT_EQ(port.lines, expected);
  EXPECT_EQ(port.getforecolor(), (RGBColor{65535, 0, 0}));
  EXPECT_EQ(port.getpen(), (Point{39, 40}));
}

}  // namespace
}  // namespace vx::qd
