// "Line Attributes": the captions and fields in the preferred unit, OK storing inches
// and returning Replot, a dash ratio outside 0..1 keeping the dialog open, and Cancel
// storing nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/view/crysedges.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

using D = Ccrysedges;

// Opens the real dialog in its modal loop and plays the user from a lambda. SetUp puts known
// inches into the global sb and cb, run shows the dialog and hands back its result as a bool, and
// the tests then read the blocks to see what was stored. The lambda has to close the dialog
// itself, by OK or Cancel, as run returns only after the modal loop ends.
wxRadioBox* backedges(wxDialog* d) { return control<wxRadioBox>(d, D::kIdBackEdges); }
wxString caption(wxDialog* d, int id) { return control<wxStaticText>(d, id)->GetLabel(); }

class CrysedgesDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Clearing and defaults come first, so the values below are what the dialog opens with,
    // whatever initdefaults sets.
    clearmodel();
    initdefaults();
    sb.metric = 1;
    sb.unitfac = 2.54;
    sb.dashlength = 0.2;
    sb.dashratio = 0.5;
    cb.linewscr = 0.01;
    cb.linewout = 0;
    cb.backedges = 1;
  }

  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> more = {})
  {
    D dlg;
    ModalScript script;
    script.expect("Line Attributes", "", wxID_NONE, live(std::move(act)));
    // Boxes opened by act are queued after the dialog itself, in the order they will appear.
    for (auto& m : more) script.expect(m.title, m.text, m.answer, m.act);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(CrysedgesDialog, OpensInCentimetres)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    EXPECT_EQ(caption(d, D::kIdDashCaption), "Dash length (cm):");
    EXPECT_EQ(caption(d, D::kIdWidthCaption), "Widths (cm):");
    // 0.2 in. * 2.54 = 0.508 cm, and the screen width below is 0.01 * 2.54 = 0.0254.
    EXPECT_EQ(fieldtext(d, D::kIdDashLength), "0.508");
    EXPECT_EQ(fieldtext(d, D::kIdDashRatio), "0.5");
    EXPECT_EQ(fieldtext(d, D::kIdScreenWidth), "0.0254");
    EXPECT_EQ(fieldtext(d, D::kIdOutputWidth), "0");
    EXPECT_EQ(backedges(d)->GetSelection(), 1);
    EXPECT_EQ(backedges(d)->GetString(2), "Solid");
    click(d, wxID_CANCEL);
  }));
}

TEST_F(CrysedgesDialog, OkStoresInchesAndReturnsReplot)
{
  for (bool replot : {true, false}) {
    SCOPED_TRACE(replot);
    // The first pass stores new values, so the model is set up again before the second.
    SetUp();
    EXPECT_EQ(run([replot](wxDialog* d) {
                control<wxCheckBox>(d, D::kIdReplot)->SetValue(replot);
                backedges(d)->SetSelection(2);
                type(d, D::kIdDashLength, "2.54");
                type(d, D::kIdDashRatio, "1");
                // A negative width is accepted and converted like any other: -5.08 / 2.54 = -2 in.
                type(d, D::kIdScreenWidth, "-5.08");
                type(d, D::kIdOutputWidth, "0.127");
                click(d, wxID_OK);
              }),
              replot);
    EXPECT_NEAR(sb.dashlength, 1.0, 1e-12);
    EXPECT_EQ(sb.dashratio, 1.0);
    EXPECT_NEAR(cb.linewscr, -2.0, 1e-12);
    EXPECT_NEAR(cb.linewout, 0.05, 1e-12);
    EXPECT_EQ(cb.backedges, 2);
  }
}

TEST_F(CrysedgesDialog, RatioOutsideZeroToOneKeepsTheDialogOpen)
{
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {{"1.01", "Dash ratio: Value of 1.01 is higher than limit of 1"},
               {"-0.1", "Dash ratio: Value of -0.1 is lower than limit of 0"},
               {"half", "Dash ratio: 'half' is invalid"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    EXPECT_FALSE(run(
        [&c](wxDialog* d) {
          // A valid length goes with the bad ratio: if OK stored field by field, dashlength would
          // become 1 / 2.54, about 0.394, instead of staying 0.2.
          type(d, D::kIdDashLength, "1");
          type(d, D::kIdDashRatio, c.text);
          click(d, wxID_OK);
          // The refused OK must leave the modal loop running, with the dialog still there for the
          // Cancel below.
          EXPECT_TRUE(d->IsModal());
          click(d, wxID_CANCEL);
        },
        {{"Error", c.message, wxID_OK}}));
    EXPECT_EQ(sb.dashlength, 0.2);
    EXPECT_EQ(sb.dashratio, 0.5);
  }
}

TEST_F(CrysedgesDialog, CancelStoresNothing)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    backedges(d)->SetSelection(0);
    type(d, D::kIdDashLength, "9");
    type(d, D::kIdScreenWidth, "9");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cb.backedges, 1);
  EXPECT_EQ(sb.dashlength, 0.2);
  EXPECT_EQ(cb.linewscr, 0.01);
}

}  // namespace vx::test
