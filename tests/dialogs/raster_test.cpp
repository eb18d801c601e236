// "PNG Raster Files" on screen: the title and label, the hidden choices, OK starting
// the writer once, the OpenGL width limit, Cancel, a unit change and a refused frame.
#include <gtest/gtest.h>

#include <vector>

#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/output/outunits.h"
#include "dialogs/output/raster.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "output/writers.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

constexpr int kUnits = kIdFrameUnits, kPixelSize = Craster::kIdPixelSize, kAcross = Craster::kIdAcross,
              kDown = Craster::kIdDown, kRes = Craster::kIdRes;
constexpr int kScreenRes = Craster::kIdScreenRes, kCompress = Craster::kIdCompress;

// Arguments of one raster writer call as the replaced writer received them, so a test can check
// both the count and the values.
struct Call {
  double w, h;
  int bits;
};

class RasterDialog : public ::testing::Test {
protected:
  std::vector<Call> calls;

  void SetUp() override
  {
    clearmodel();
    lengthunits(1);
    // Resolutions and sizes are held per inch here: 4 x 3 at 300 gives a frame of 1200 x 900 dots.
    sb.scrres = 72;
    sb.rastres = 300;
    sb.rastsize[0] = 4;
    sb.rastsize[1] = 3;
    sb.rastbits = 16;
    sb.units = 2;
    sb.glmaxwh[0] = sb.glmaxwh[1] = 2048;
    sb.drawmode = kDraw2D;
    // Recording replaces the real writer, so no PNG is made. The lambda holds this fixture, so
    // TearDown has to put the writers back before the fixture goes.
    writers().raster = [this](double w, double h, int bits) { calls.push_back({w, h, bits}); };
  }
  void TearDown() override { restorewriters(); }

  // Runs the dialog with act working on it while it is open, then expects the boxes in the order
  // given. Returns RunDialog's result: 1 after a write, 0 otherwise.
  int run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Craster dlg;
    ModalScript script;
    script.expect("PNG Raster (Bitmap) File", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(RasterDialog, OkWritesOnceAndAHiddenSixteenBitChoiceIsKept)
{
  EXPECT_EQ(run([](wxDialog* d) {
    // 72 dots per inch / 2.54 = 28.3, shown as 28.
    EXPECT_EQ(d->FindWindow(kScreenRes)->GetLabel(), "Current screen resolution (dots per cm.): 28");
    EXPECT_FALSE(d->FindWindow(kCompress)->IsShown());
    auto* sizes = control<wxRadioBox>(d, kPixelSize);
    // Index 2 is the 16-bit choice: hidden, yet still selected because rastbits is 16.
    EXPECT_FALSE(sizes->IsItemShown(2));
    EXPECT_TRUE(sizes->IsItemShown(3));
    EXPECT_EQ(sizes->GetSelection(), 2);
    click(d, wxID_OK);
  }), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_DOUBLE_EQ(calls[0].w, 1200);
  EXPECT_DOUBLE_EQ(calls[0].h, 900);
  EXPECT_EQ(calls[0].bits, 16);
  EXPECT_EQ(sb.rastbits, 16);
}

TEST_F(RasterDialog, OpenGLWidthLimitClosesWithoutWriting)
{
  sb.drawmode = kDrawGL;
  EXPECT_EQ(run([](wxDialog* d) {
    // Dots must be chosen first, so that 2049 is read as pixels, one past glmaxwh.
    pick(d, kUnits, 0);
    type(d, kAcross, "2049");
    click(d, wxID_OK);
  }, {{"Error", "Width of 2049 pixels is greater than the Mac OpenGL limit of 2048 pixels - please choose a smaller "
                "frame size", wxID_OK}}), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(sb.units, 1);  // stored before the limit is checked
}

TEST_F(RasterDialog, UnitChangeCancelAndRefusal)
{
  EXPECT_EQ(run([](wxDialog* d) {
    type(d, kRes, "100");
    pick(d, kUnits, 2);
    // 4 inches x 2.54 = 10.16 cm, and 100 dots per inch / 2.54 = 39.3701 per cm.
    EXPECT_EQ(fieldtext(d, kAcross), "10.16");
    EXPECT_EQ(fieldtext(d, kRes), "39.3701");
    pick(d, kUnits, 0);
    // Back in dots, the frame uses the typed resolution: 4 x 100 = 400 and 3 x 100 = 300.
    EXPECT_EQ(fieldtext(d, kAcross), "400");
    EXPECT_EQ(fieldtext(d, kDown), "300");
    type(d, kDown, "0");
    click(d, wxID_OK);
    // Unlike the OpenGL limit, this refusal leaves the dialog open, so Cancel is needed to end it.
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  }, {{"Error", "The frame must be at least 1 dot across and down", wxID_OK}}), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_DOUBLE_EQ(sb.rastres, 100);  // taken by the unit change
  // Cancel drops the picked unit, though the resolution was already stored.
  EXPECT_EQ(sb.units, 2);
  EXPECT_EQ(sb.rastbits, 16);
}

}  // namespace vx::test
