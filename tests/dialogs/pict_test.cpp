// "PICT File/Clipboard" on screen: the title, OK starting one writer with the pixel
// frame of the fields, Cancel storing nothing but a resolution already taken by a
// unit change, the fields converted on a unit change, and a refused frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/output/outunits.h"
#include "dialogs/output/pict.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "output/writers.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// The id of the unit box does not belong to Cpict; the PostScript dialog's test finds its own unit
// box by the same id.
constexpr int kUnits = kIdFrameUnits, kType = Cpict::kIdType, kColor = Cpict::kIdColor, kAcross = Cpict::kIdAcross,
              kDown = Cpict::kIdDown, kRes = Cpict::kIdRes;

// Recorded while the writer is being called, so scrres is the value it would have drawn with.
struct Call {
  std::string kind;
  int clipboard;
  double w, h;
  int bits;
  double scrres;  // as the writer found it
};

class PictDialog : public ::testing::Test {
protected:
  std::vector<Call> calls;

  void SetUp() override
  {
    clearmodel();
    lengthunits();
    sb.pictres = 300;
    sb.pictsize[0] = 4;
    sb.pictsize[1] = 3;
    // Stored unit codes count from 1, so 2 is inches, whereas pick takes the position in the box
    // from 0: pick 0 is Dots and pick 2 is cm.
    sb.units = 2;
    sb.picttype = 1;
    sb.pictdepth = 1;
    sb.drawmode = kDraw2D;
    writers().bitmappict = [this](int c, float w, float h, int bits) { calls.push_back({"bitmap", c, w, h, bits, sb.scrres}); };
    writers().vectorpict = [this](int c, double w, double h) { calls.push_back({"vector", c, w, h, 0, sb.scrres}); };
  }
  void TearDown() override { restorewriters(); }

  // The script has to be complete before RunDialog, which returns once act has closed the dialog
  // with OK (1) or Cancel (0); an act that ends without closing it would leave the test waiting.
  // From each further box the title, text and answer are passed on, but not its act.
  int run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cpict dlg;
    ModalScript script;
    script.expect("PICT File/Clipboard", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(PictDialog, OkWritesOnceWithThePixelFrame)
{
  EXPECT_EQ(run([](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, kAcross), "4");
    EXPECT_EQ(fieldtext(d, kRes), "300");
    type(d, kRes, "600");
    click(d, wxID_OK);
  }), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "bitmap");
  // 4 and 3 inches at the 600 just typed, not at the stored 300.
  EXPECT_DOUBLE_EQ(calls[0].w, 2400);
  EXPECT_DOUBLE_EQ(calls[0].h, 1800);
  EXPECT_EQ(calls[0].bits, 32);
  EXPECT_DOUBLE_EQ(sb.pictres, 600);
  EXPECT_DOUBLE_EQ(calls[0].scrres, 600);  // the picture drawn at the PICT's resolution

  calls.clear();
  // This run opens with what the first OK stored, and changes the type and colour alone. Colour
  // position 0 is black and white, stored as pictmono 1.
  EXPECT_EQ(run([](wxDialog* d) {
    pick(d, kType, 0);
    pick(d, kColor, 0);
    click(d, wxID_OK);
  }), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "vector");
  EXPECT_EQ(sb.pictmono, 1);
}

TEST_F(PictDialog, UnitChangeConvertsAndKeepsTheResolutionEvenOnCancel)
{
  EXPECT_EQ(run([](wxDialog* d) {
    // Typed while the unit is inches, so it means 254 per inch: 254 / 2.54 = 100 per cm, and 4 x
    // 254 = 1016 dots. Had the unit change used the stored 300 instead, the fields would show
    // about 118.11 and 1200.
    type(d, kRes, "254");
    pick(d, kUnits, 2);
    EXPECT_EQ(fieldtext(d, kAcross), "10.16");
    EXPECT_EQ(fieldtext(d, kDown), "7.62");
    EXPECT_EQ(fieldtext(d, kRes), "100");
    pick(d, kUnits, 0);
    EXPECT_EQ(fieldtext(d, kAcross), "1016");
    // With dots as the unit the field has nothing to convert and shows 1; the resolution itself is
    // kept in sb.pictres.
    EXPECT_EQ(fieldtext(d, kRes), "1");
    click(d, wxID_CANCEL);
  }), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_DOUBLE_EQ(sb.pictres, 254);  // taken by the unit change
  EXPECT_EQ(sb.units, 2);
  EXPECT_DOUBLE_EQ(sb.pictsize[0], 4);
}

TEST_F(PictDialog, RefusedFrameKeepsTheDialogOpen)
{
  EXPECT_EQ(run([](wxDialog* d) {
    type(d, kAcross, "-4");
    click(d, wxID_OK);
    EXPECT_TRUE(d->IsModal());
    type(d, kAcross, "4");
    // At 0.5 dot per inch the 4 x 3 frame still measures 2 x 1.5 dots, so the size passes and the
    // second box must be about the resolution. The size is first put back to 4, or the frame would
    // be refused again.
    type(d, kRes, "0.5");
    click(d, wxID_OK);
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  }, {{"Error", "The frame must be at least 1 dot across and down", wxID_OK},
      {"Error", "The resolution must be at least 1 dot per inch", wxID_OK}}), 0);
  EXPECT_TRUE(calls.empty());
}

}  // namespace vx::test
