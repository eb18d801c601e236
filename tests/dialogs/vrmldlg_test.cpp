// "VRML File" on screen: it opens on the 3D settings, OK starts the VRML writer once
// after storing them, a colour component outside 0..255 or an opacity outside 0..1
// keeps it open, the swatch follows the typed colour, and the colour picker fills the
// fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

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
#include "dialogs/output/vrmldlg.h"
#include "dialogs/base/palcols.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "output/writers.h"
#include "view3d/glstate.h"

namespace vx::test {

namespace {

constexpr ColourRowIds kRgb = Cvrml::kColourIds;

// Lets the dialog paint what is pending; the swatch's colour as last painted.
int swatch(wxDialog* d)
{
  drawn(d);
  // The cast is not checked at run time, so d must be the VRML dialog itself and not the colour
  // picker opened from it.
  return static_cast<Cvrml*>(d)->SwatchColour(kRgb);
}

// Runs the real dialog modally under a script and replaces only the VRML writer. The starting
// values differ from those the tests type, so a value that was not stored is noticed.
class VrmlDialog : public ::testing::Test {
protected:
  int calls = 0;
  // The -1 stays until the writer runs, and no test expects it as a colour.
  int color = -1;  // xtlcolor(1) as the writer found it

  void SetUp() override
  {
    // Comes before the settings so that they stand whatever clearing the model resets.
    clearmodel();
    calls = 0;
    color = -1;
    r3.gltransp = 1;
    cb.xtlcolor(1) = rgbpack(10, 20, 30);
    cb.glfacecol = 1;
    cb.glopacity = 0.5;
    cb.glradius = 0.02;
    cb.glcyl = 1;
    cb.gledges = 1;
    cb.glfaces = 0;
    // Captures this fixture, so TearDown has to restore the writers before the fixture goes away.
    writers().vrml = [this] {
      calls++;
      color = cb.xtlcolor(1);
    };
  }
  void TearDown() override
  {
    restorewriters();
    r3.gltransp = 0;
  }

  // Opens the dialog, lets act work its controls, and returns what RunDialog gives: true when act
  // ended with OK, false when it ended with Cancel. The boxes are the further windows that act
  // causes to open, in the order they appear.
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cvrml dlg;
    ModalScript script;
    // The script must be complete before RunDialog, which does not return until the dialog is
    // closed. No answer is given here (wxID_NONE) because act clicks OK or Cancel itself.
    script.expect("VRML File", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer, b.act);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

// Checks the controls against SetUp first, then changes some and leaves others, so that after OK
// both the changed settings and the untouched ones can be compared.
TEST_F(VrmlDialog, OpensOnTheSettingsAndOkWritesOnce)
{
  EXPECT_TRUE(run([](wxDialog* d) {
    EXPECT_TRUE(checkbox(d, Cvrml::kIdEdges)->GetValue());
    EXPECT_FALSE(checkbox(d, Cvrml::kIdFaces)->GetValue());
    EXPECT_TRUE(checkbox(d, Cvrml::kIdFills)->GetValue());
    EXPECT_TRUE(checkbox(d, Cvrml::kIdTransp)->GetValue());
    auto* edgetype = control<wxRadioBox>(d, Cvrml::kIdEdgeType);
    // A failed ASSERT leaves only this lambda, not the whole test; the checks after run are still
    // made.
    ASSERT_NE(edgetype, nullptr);
    EXPECT_EQ(edgetype->GetSelection(), 1);
    EXPECT_EQ(fieldtext(d, Cvrml::kIdRadius), "0.02");
    EXPECT_EQ(fieldtext(d, Cvrml::kIdOpacity), "0.5");
    EXPECT_EQ(d->FindWindow(Cvrml::kIdOpacity)->GetName(), "IDC_EDITOPACITY");
    EXPECT_EQ(fieldtext(d, kRgb.red), "10");
    EXPECT_EQ(fieldtext(d, kRgb.green), "20");
    EXPECT_EQ(fieldtext(d, kRgb.blue), "30");
    EXPECT_EQ(d->FindWindow(kRgb.label)->GetLabel(), "Face color (RGB):");
    EXPECT_EQ(d->FindWindow(kRgb.select)->GetLabel(), "Select Color...");
    EXPECT_EQ(d->FindWindow(Cvrml::kIdRadiusLabel)->GetLabel(), "radius:");

    // SetSelection and SetValue send no events in wxWidgets, so these changes reach the settings
    // only if the dialog reads its controls on OK.
    edgetype->SetSelection(0);
    checkbox(d, Cvrml::kIdFaces)->SetValue(true);
    checkbox(d, Cvrml::kIdTransp)->SetValue(false);
    type(d, Cvrml::kIdOpacity, "0.75");
    type(d, Cvrml::kIdRadius, "0.1");
    type(d, kRgb.blue, "255");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(color, rgbpack(10, 20, 255)) << "the colour is stored before the writer runs";
  EXPECT_EQ(cb.glcyl, 0);
  EXPECT_EQ(cb.glfaces, 1);
  // The edges and the face colour tick were not touched, so they must come back as the 1 they were
  // opened with.
  EXPECT_EQ(cb.gledges, 1);
  EXPECT_EQ(cb.glfacecol, 1);
  EXPECT_EQ(r3.gltransp, 0);
  EXPECT_EQ(cb.glopacity, 0.75);
  // An exact comparison is right here: the text "0.1" and the literal 0.1 round to the same
  // double, while a detour through float would not match.
  EXPECT_EQ(cb.glradius, 0.1);
}

TEST_F(VrmlDialog, ComponentOutOfRangeKeepsTheDialogOpen)
{
  // The dialog's messages begin with the name of the field, which the texts of vrml_refusal do not
  // carry.
  struct Case {
    int id;
    const char* text;
    const char* message;
  } cases[] = {
      {kRgb.red, "300", "Color (RGB), Red: Value of 300 is higher than limit of 255"},
      {kRgb.blue, "-1", "Color (RGB), Blue: Value of -1 is lower than limit of 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Brings back the settings and sets calls to 0 for each case, as the cases share one fixture
    // object.
    SetUp();
    const auto before = cbsnapshot();
    EXPECT_FALSE(run(
        [&c](wxDialog* d) {
          type(d, c.id, c.text);
          click(d, wxID_OK);
          // By now the error box has been answered and the click on OK has returned, so a dialog
          // that is still modal was really kept open. Cancel is then needed to end run, which is
          // why it returns false.
          EXPECT_TRUE(d->IsModal());
          click(d, wxID_CANCEL);
        },
        {{"Error", c.message, wxID_OK}}));
    EXPECT_EQ(cbsnapshot(), before);
    EXPECT_EQ(calls, 0);
  }
}

TEST_F(VrmlDialog, OpacityOutsideZeroToOneKeepsTheDialogOpen)
{
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"2", "Transparent faces - opacity: Value of 2 is higher than limit of 1"},
      {"-0.5", "Transparent faces - opacity: Value of -0.5 is lower than limit of 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    const auto before = cbsnapshot();
    EXPECT_FALSE(run(
        [&c](wxDialog* d) {
          type(d, Cvrml::kIdOpacity, c.text);
          click(d, wxID_OK);
          EXPECT_TRUE(d->IsModal());
          click(d, wxID_CANCEL);
        },
        {{"Error", c.message, wxID_OK}}));
    EXPECT_EQ(cbsnapshot(), before);
    EXPECT_EQ(calls, 0);
  }
  // The ends of the range are opacities like any other.
  for (const char* text : {"0", "1"}) {
    SCOPED_TRACE(text);
    SetUp();
    // No boxes are passed: 0 and 1 have to go through without an error message, and run returns
    // true because OK closes the dialog.
    EXPECT_TRUE(run([text](wxDialog* d) {
      type(d, Cvrml::kIdOpacity, text);
      click(d, wxID_OK);
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cb.glopacity, std::atof(text));
  }
}

TEST_F(VrmlDialog, CancelStoresAndWritesNothing)
{
  const auto before = cbsnapshot();
  EXPECT_FALSE(run([](wxDialog* d) {
    checkbox(d, Cvrml::kIdEdges)->SetValue(false);
    type(d, kRgb.green, "99");
    type(d, Cvrml::kIdOpacity, "1");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cbsnapshot(), before);
  // The transparency flag lives in r3 and not in cb, so it is checked on its own; 1 is the value
  // from SetUp.
  EXPECT_EQ(r3.gltransp, 1);
  EXPECT_EQ(calls, 0);
}

// Typing changes only what the dialog paints. The sequence goes from (10, 20, 30) to (128, 20,
// 30), stays there while green reads "x", and becomes (128, 64, 30); after Cancel the stored
// colour is still the first one.
TEST_F(VrmlDialog, SwatchFollowsTheTypedColour)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    EXPECT_EQ(swatch(d), rgbpack(10, 20, 30));
    type(d, kRgb.red, "128");
    EXPECT_EQ(swatch(d), rgbpack(128, 20, 30));
    // Text that is no number leaves the last colour.
    type(d, kRgb.green, "x");
    EXPECT_EQ(swatch(d), rgbpack(128, 20, 30));
    type(d, kRgb.green, "64");
    EXPECT_EQ(swatch(d), rgbpack(128, 64, 30));
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(10, 20, 30));
}

TEST_F(VrmlDialog, SelectColorFillsTheFieldsFromThePicker)
{
  // The test relies on entry 6 being yellow, so the default palette is set rather than whatever
  // was there before.
  defpalette();
  EXPECT_TRUE(run([](wxDialog* d) {
    // Green 40 is only typed, not stored. The picker showing 10 40 30 proves that it starts from
    // the fields and not from crystal 1, which still has 20.
    type(d, kRgb.green, "40");
    type(d, Cvrml::kIdRadius, "0.3");
    // Returns only when the picker has closed, so the scripted "Select Color" part runs inside
    // this click and the fields can be read right after it.
    click(d, kRgb.select);
    EXPECT_EQ(fieldtext(d, kRgb.red), "255");
    EXPECT_EQ(fieldtext(d, kRgb.green), "255");
    EXPECT_EQ(fieldtext(d, kRgb.blue), "0");
    // The radius typed earlier must survive the picker: only the three colour fields are refilled.
    EXPECT_EQ(fieldtext(d, Cvrml::kIdRadius), "0.3");
    EXPECT_EQ(swatch(d), rgbpack(255, 255, 0));
    click(d, wxID_OK);
  }, {{"Select Color", "", wxID_NONE, live([](wxDialog* d) {
         // The picker opens on the colour typed so far; palette entry 6 is yellow.
         EXPECT_EQ(d->FindWindow(Cpalcols::kIdRadio)->GetLabel(), " 10  40  30");
         // The radio buttons have consecutive ids. The one at kIdRadio itself shows the current
         // colour, so entry n is found at kIdRadio + n.
         pick(d, Cpalcols::kIdRadio + 6);  // palette entry 6, yellow
         click(d, wxID_OK);
       })}}));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(255, 255, 0));
  EXPECT_EQ(cb.glradius, 0.3);
}

}  // namespace vx::test
