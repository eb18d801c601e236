// The shared conversions between the program's values and the toolkit's.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "core/state_block.h"
#include "dialogs/base/wxutil.h"

namespace vx::test {

TEST(WxColour, PackedBytesBecomeRedGreenBlue)
{
  // Red is the lowest byte, green counts 256 and blue 65536; the packed value has no alpha, so the
  // result is opaque.
  wxColour c = MakeWxColour(10 + 256 * 20 + 65536 * 30);
  EXPECT_EQ(c.Red(), 10);
  EXPECT_EQ(c.Green(), 20);
  EXPECT_EQ(c.Blue(), 30);
  EXPECT_EQ(c.Alpha(), 255);
}

TEST(WxColour, SixteenBitComponentsGoAsHighBytesAndComeBackTimes257)
{
  // The low byte is cut, not rounded: 0x12ff gives 0x12, which comes back as 0x12 * 257 = 0x1212.
  // Only values with two equal bytes, such as 0xffff, survive the round trip.
  wxColour c = MakeWxColour(qd::RGBColor{0x12ff, 0x5600, 0xffff});
  EXPECT_EQ(c.Red(), 0x12);
  EXPECT_EQ(c.Green(), 0x56);
  EXPECT_EQ(c.Blue(), 0xff);
  EXPECT_EQ(RGBColorOf(c), (qd::RGBColor{0x1212, 0x5656, 0xffff}));
}

TEST(WxText, Utf8BothWays)
{
  // Fourteen bytes but ten characters: two letters take two bytes each and the dash three.
  const std::string s = "Quarz \xc3\xa9\xc3\xa8 \xe2\x80\x93";
  EXPECT_EQ(utf8(wxs(s)), s);
  EXPECT_EQ(wxs(s).length(), 10u);
  EXPECT_EQ(wxs(static_cast<const char*>(nullptr)), wxString());
}

TEST(WindowRect, SavedAsPlaceAndSize)
{
  auto* f = new wxFrame(nullptr, wxID_ANY, "Rect", wxPoint(40, 50), wxSize(300, 200));
  int r[5] = {0, 0, 0, 0, 77};
  SaveWindowRect(f, r);
  EXPECT_EQ(r[0], f->GetPosition().x);
  EXPECT_EQ(r[1], f->GetPosition().y);
  EXPECT_EQ(r[2], 300);
  EXPECT_EQ(r[3], 200);
  EXPECT_EQ(r[4], 77);  // nothing past the rectangle
  // Top-level windows in wxWidgets are released with Destroy, not delete.
  f->Destroy();
}

TEST(ButtonSize, FromTheMetricsOrTheToolkitsDefault)
{
  // The metrics are shared by the whole program, so they are put back at the end.
  int kept[2] = {sb.btnsize[0], sb.btnsize[1]};
  sb.btnsize[0] = 60;
  sb.btnsize[1] = 20;
  EXPECT_EQ(ButtonSize(), wxSize(60, 20));
  // A size of 0 or less becomes -1, the toolkit's default, for width and height separately.
  sb.btnsize[0] = 0;
  EXPECT_EQ(ButtonSize(), wxSize(-1, 20));
  sb.btnsize[1] = -5;
  EXPECT_EQ(ButtonSize(), wxSize(-1, -1));
  sb.btnsize[0] = kept[0];
  sb.btnsize[1] = kept[1];
}

}  // namespace vx::test
