// "Shading": what OK stores and returns, Cancel storing nothing, the fields' ranges,
// the colour picker and the swatch, and More Colors reloading the main colour.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "dialogs/crystal/shading.h"
#include "dialogs/view/xtlcols.h"
#include "dialogs/base/palcols.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kOn = Cshading::kIdOn, kReplot = Cshading::kIdReplot, kX = Cshading::kIdLightX, kY = Cshading::kIdLightY,
              kZ = Cshading::kIdLightZ, kShade = Cshading::kIdShade, kAngle = Cshading::kIdAngle;
constexpr int kEdges = Cshading::kIdEdges, kRed = Cshading::kColourIds.red, kGreen = Cshading::kColourIds.green,
              kBlue = Cshading::kColourIds.blue, kSwatch = Cshading::kColourIds.swatch,
              kSelect = Cshading::kColourIds.select;
constexpr int kIndividual = Cshading::kIdIndividual, kMore = Cshading::kIdMoreColors, kZones = Cshading::kIdZones;

// Each test runs the real dialog modally against the global crystal block cb: SetUp fills the
// block, run opens the dialog and plays the user's part, and the test then compares cb with what
// was typed. Because that state is shared, tests that loop over cases call SetUp again for each
// one.
class ShadingDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    cb.shadeon = 0;
    cb.noedges = 0;
    cb.darkangle = 110.0;
    cb.darkshade = 0.25;
    // Already a unit vector, since 0.36 + 0.64 = 1.
    cb.lightdir[0] = 0.6;
    cb.lightdir[1] = 0.0;
    cb.lightdir[2] = 0.8;
    cb.shadezones = 16;
    cb.xtlcolors = 0;
    cb.xtlcolor(1) = rgbpack(10, 20, 30);
  }

  // Plays act inside the open dialog and returns what RunDialog gives. The boxes are the further
  // windows the act brings up, listed in the order they open. Act must itself end with a click
  // that closes the dialog, as no answer is scripted for it.
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cshading dlg;
    ModalScript script;
    // The script has to be filled before RunDialog, which does not return until the dialog has
    // closed.
    script.expect("Shading", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer, b.act);
    return dlg.RunDialog(nullptr);
  }
};

// The colour of the screen at the centre of control id, as the display shows it
// (read by ImageMagick, as the gallery takes its pictures).
wxColour screencolour(wxDialog* d, int id)
{
  // The pixel comes from the screen and not from the control's own data, so the dialog has to be
  // drawn first.
  drawn(d);
  wxWindow* w = d->FindWindow(id);
  // The screen position is the top left corner, so half the size is added: a 40 by 20 control at
  // (100, 50) is read at (120, 60).
  return screenColour(w->GetScreenPosition() + wxPoint(w->GetSize().x / 2, w->GetSize().y / 2));
}

}  // namespace

TEST_F(ShadingDialog, OpensWithTheSettings)
{
  cb.shadezones = 32;
  // The block holds the opposite of the check box: noedges 1 shows as an unticked box.
  cb.noedges = 1;
  EXPECT_FALSE(run([](wxDialog* d) {
    EXPECT_FALSE(ticked(d, kOn));
    EXPECT_TRUE(ticked(d, kReplot));
    EXPECT_FALSE(ticked(d, kEdges));
    EXPECT_FALSE(ticked(d, kIndividual));
    EXPECT_EQ(fieldtext(d, kX), "0.6");
    EXPECT_EQ(fieldtext(d, kY), "0");
    EXPECT_EQ(fieldtext(d, kZ), "0.8");
    EXPECT_EQ(d->FindWindow(kX)->GetName(), "IDC_EDITV1");
    EXPECT_EQ(d->FindWindow(kY)->GetName(), "IDC_EDITV2");
    EXPECT_EQ(d->FindWindow(kZ)->GetName(), "IDC_EDITV3");
    EXPECT_EQ(fieldtext(d, kShade), "0.25");
    EXPECT_EQ(fieldtext(d, kAngle), "110");
    EXPECT_EQ(fieldtext(d, kRed), "10");
    EXPECT_EQ(fieldtext(d, kGreen), "20");
    EXPECT_EQ(fieldtext(d, kBlue), "30");
    // Button 1 stands for 32 zones, the value set above in place of SetUp's 16.
    EXPECT_EQ(control<wxRadioBox>(d, kZones)->GetSelection(), 1);
    EXPECT_EQ(d->FindWindow(kSelect)->GetLabel(), "Select Color");
    EXPECT_TRUE(d->FindWindow(kMore)->IsEnabled());
    click(d, wxID_CANCEL);
  }));
}

TEST_F(ShadingDialog, OkStoresTheFieldsAndReturnsReplot)
{
  for (bool replot : {true, false}) {
    // Without a fresh model the second pass could succeed on values the first one stored.
    SetUp();
    EXPECT_EQ(run([replot](wxDialog* d) {
      tick(d, kOn, true);
      tick(d, kReplot, replot);
      tick(d, kEdges, false);
      tick(d, kIndividual, true);
      type(d, kX, "3");
      type(d, kY, "-1");
      type(d, kZ, "1");
      type(d, kShade, "0.4");
      type(d, kAngle, "180");
      type(d, kRed, "200");
      control<wxRadioBox>(d, kZones)->SetSelection(1);
      click(d, wxID_OK);
    }), replot);
    EXPECT_EQ(cb.shadeon, 1);
    EXPECT_EQ(cb.noedges, 1);
    EXPECT_EQ(cb.xtlcolors, 1);
    EXPECT_EQ(cb.shadezones, 32);
    EXPECT_EQ(cb.darkshade, 0.4);
    // 180 is within the field's range but is stored as 179.99.
    EXPECT_EQ(cb.darkangle, 179.99);
    // Only red was typed, so green and blue keep the 20 and 30 they opened with.
    EXPECT_EQ(cb.xtlcolor(1), rgbpack(200, 20, 30));
    // The typed (3, -1, 1) divided by its length, the square root of 11 or about 3.3166. The
    // figures are rounded to six decimals, hence the tolerance below, while lightdir0 must match
    // lightdir exactly.
    const double unit[3] = {0.904534, -0.301511, 0.301511};
    for (int k = 0; k < 3; k++) {
      EXPECT_NEAR(cb.lightdir[k], unit[k], 1e-6);
      EXPECT_EQ(cb.lightdir0[k], cb.lightdir[k]);
    }
  }
}

// (0.1, 0.1, 0.1) has a length of about 0.173. It is not scaled up to a unit vector but replaced
// by (1, 0, 0), and OK still succeeds.
TEST_F(ShadingDialog, ShortVectorBecomesLightFromTheFront)
{
  EXPECT_TRUE(run([](wxDialog* d) {
    for (int id : {kX, kY, kZ}) type(d, id, "0.1");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(cb.lightdir[0], 1.0);
  EXPECT_EQ(cb.lightdir[1], 0.0);
  EXPECT_EQ(cb.lightdir[2], 0.0);
  EXPECT_EQ(cb.lightdir0[0], 1.0);
}

TEST_F(ShadingDialog, CancelStoresNothingEvenWithReplotTicked)
{
  auto before = cbsnapshot();
  EXPECT_FALSE(run([](wxDialog* d) {
    tick(d, kOn, true);
    // The box is ticked from the start, so the false result comes from Cancel alone.
    EXPECT_TRUE(ticked(d, kReplot));
    type(d, kX, "5");
    type(d, kAngle, "20");
    type(d, kGreen, "99");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cbsnapshot(), before);
}

TEST_F(ShadingDialog, OutOfRangeKeepsTheDialogOpenAndStoresNothing)
{
  struct Case {
    int id;
    const char* text;
    const char* caption;
    const char* message;
  } cases[] = {
      {kAngle, "180.5", "Error", "Darkness angle (deg.): Value of 180.5 is higher than limit of 180"},
      {kAngle, "-3", "Error", "Darkness angle (deg.): Value of -3 is lower than limit of 0"},
      {kShade, "1.01", "Error", "Darkest shade (0-1): Value of 1.01 is higher than limit of 1"},
      {kBlue, "256", "Error", "Color (RGB), Blue: Value of 256 is higher than limit of 255"},
      {kX, "abc", "Error", "Illumination vector: 'abc' is invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SetUp();
    auto before = cbsnapshot();
    EXPECT_FALSE(run([&c](wxDialog* d) {
      type(d, c.id, c.text);
      click(d, wxID_OK);
      // The message box has been answered by now and the dialog must still be running; the Cancel
      // that follows is what ends it.
      EXPECT_TRUE(d->IsModal());
      click(d, wxID_CANCEL);
    }, {{c.caption, c.message, wxID_OK}}));
    EXPECT_EQ(cbsnapshot(), before);
  }
}

TEST_F(ShadingDialog, SelectColorFillsTheFieldsFromThePalette)
{
  // The picker offers the palette's entries, so the palette is set to its defaults before entry 6
  // can be relied on to be yellow.
  defpalette();
  EXPECT_TRUE(run([](wxDialog* d) {
    // Typed but not yet stored: the picker's first label must show this 40 and not the 20 in the
    // block.
    type(d, kGreen, "40");
    type(d, kAngle, "33");
    // The picker opens and closes within this click, so the fields can be read straight after it.
    click(d, kSelect);
    EXPECT_EQ(fieldtext(d, kRed), "255");
    EXPECT_EQ(fieldtext(d, kGreen), "255");
    EXPECT_EQ(fieldtext(d, kBlue), "0");
    EXPECT_EQ(fieldtext(d, kAngle), "33");
    click(d, wxID_OK);
  }, {{"Select Color", "", wxID_NONE, live([](wxDialog* d) {
         // The picker opens on the colour typed so far; palette entry 6 is yellow.
         EXPECT_EQ(d->FindWindow(Cpalcols::kIdRadio)->GetLabel(), " 10  40  30");
         pick(d, Cpalcols::kIdRadio + 6);  // palette entry 6, yellow
         click(d, wxID_OK);
       })}}));
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(255, 255, 0));
  EXPECT_EQ(cb.darkangle, 33.0);
}

TEST_F(ShadingDialog, SwatchShowsTheColourAsItIsTyped)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    wxColour first = screencolour(d, kSwatch);
    EXPECT_EQ(first, wxColour(10, 20, 30)) << first.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
    type(d, kRed, "250");
    type(d, kGreen, "128");
    type(d, kBlue, "0");
    wxColour shown = screencolour(d, kSwatch);
    EXPECT_EQ(shown, wxColour(250, 128, 0)) << shown.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
    click(d, wxID_CANCEL);
  }));
  // The swatch followed the typing, yet the stored colour is unchanged after Cancel.
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(10, 20, 30));
}

// "More Colors": a pick in the crystal colours dialog is stored at once and survives
// its Cancel; the main colour row then shows crystal 1's colour, the other fields
// keep what was typed.
TEST_F(ShadingDialog, MoreColorsReloadsTheMainColourFromCrystalOne)
{
  defpalette();
  EXPECT_FALSE(run([](wxDialog* d) {
    type(d, kAngle, "33");
    // This red is never stored. The picker opened through the crystal colours dialog still starts
    // from 10, 20, 30, and the reload then overwrites the field with 255.
    type(d, kRed, "99");
    click(d, kMore);
    EXPECT_EQ(fieldtext(d, kAngle), "33");
    EXPECT_EQ(fieldtext(d, kRed), "255");
    EXPECT_EQ(fieldtext(d, kGreen), "255");
    EXPECT_EQ(fieldtext(d, kBlue), "0");
    click(d, wxID_CANCEL);
  }, {{"Crystal Colors", "", wxID_NONE, live([](wxDialog* c) {
         // This opens the colour picker on top of the crystal colours dialog, which is why the
         // picker is the second box in the list.
         click(c, Cxtlcols::kColourIds.select);
         click(c, wxID_CANCEL);
       })},
      {"Select Color", "", wxID_NONE, live([](wxDialog* p) {
         EXPECT_EQ(sb.pickcolor, rgbpack(10, 20, 30));
         pick(p, Cpalcols::kIdRadio + 6);  // palette entry 6, yellow
         click(p, wxID_OK);
       })}}));
  // Both the crystal colours dialog and this one were cancelled, and the picked yellow is still in
  // the block.
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(255, 255, 0));
}

}  // namespace vx::test
