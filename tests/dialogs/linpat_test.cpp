// "Line Patterns and Pen Numbers": the choices and pen fields open on the settings
// (a pattern from a file outside 0..15 on the nearest entry), OK stores what they show
// and returns Replot, a pen that is no whole number keeps the dialog open, and Cancel
// stores nothing.
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "dialogs/view/linpat.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

// The row is an index into kIdPattern, and pen() below uses the same index into kIdPen, so one
// kLinPat constant such as kLinPatFront names both the choice and the pen field of a row.
wxChoice* choice(wxDialog* d, int row) { return control<wxChoice>(d, Clinpat::kIdPattern[row]); }
int pen(int row) { return Clinpat::kIdPen[row]; }

class LinpatDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
  }

  // The dialog itself is queued first and any further boxes after it, in the order they are
  // expected to appear; act works on the dialog while it is open and has to end it with a click on
  // OK or Cancel. The result is what RunDialog answers.
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> more = {})
  {
    Clinpat dlg;
    ModalScript script;
    script.expect("Line Patterns and Pen Numbers", "", wxID_NONE, live(std::move(act)));
    for (auto& m : more) script.expect(m.title, m.text, m.answer, m.act);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(LinpatDialog, OkStoresWhatTheRowsShowAndReturnsReplot)
{
  for (bool replot : {true, false}) {
    SCOPED_TRACE(replot);
    // The second pass must start from the defaults again, not from the patterns and pens the first
    // pass stored with OK.
    SetUp();
    cb.patfront = 4;
    cb.penstri = 9;
    cb.patnet = 20;     // from a file: no entry of its own
    cb.patlower = -1;
    // The answer on OK is the state of the Replot box, so the pass with replot false expects false
    // although everything is stored; false alone does not tell Cancel from OK.
    EXPECT_EQ(run([replot](wxDialog* d) {
                EXPECT_TRUE(control<wxCheckBox>(d, Clinpat::kIdReplot)->GetValue());
                ASSERT_EQ(choice(d, kLinPatBack)->GetCount(), 16u);
                EXPECT_EQ(choice(d, kLinPatFront)->GetSelection(), 4);
                // The 16 entries have indices 0 to 15, so the 20 set above opens on 15 and the -1
                // on 0.
                EXPECT_EQ(choice(d, kLinPatNet)->GetSelection(), 15);
                EXPECT_EQ(choice(d, kLinPatLower)->GetSelection(), 0);
                EXPECT_EQ(fieldtext(d, pen(kLinPatStri)), "9");
                control<wxCheckBox>(d, Clinpat::kIdReplot)->SetValue(replot);
                choice(d, kLinPatBack)->SetSelection(0);
                choice(d, kLinPatImag)->SetSelection(15);
                type(d, pen(kLinPatAxes), "-3");
                type(d, pen(kLinPatUpper), "100000");
                type(d, pen(kLinPatImag), "0");
                click(d, wxID_OK);
              }),
              replot);
    EXPECT_EQ(cb.patback, 0);
    EXPECT_EQ(cb.patimag, 15);
    EXPECT_EQ(cb.patfront, 4);
    // This row was never touched in the dialog, yet its 20 has become 15, because OK stores the
    // entry shown and not the value the dialog was opened with.
    EXPECT_EQ(cb.patnet, 15);
    EXPECT_EQ(cb.patlower, 0);
    EXPECT_EQ(cb.penaxes, -3);
    EXPECT_EQ(cb.penupper, 100000);
    EXPECT_EQ(cb.penimag, 0);
    EXPECT_EQ(cb.penstri, 9);
  }
}

TEST_F(LinpatDialog, PenThatIsNoWholeNumberKeepsTheDialogOpen)
{
  // One text is a number with a fraction, the other begins with a valid whole number: reading only
  // the leading digits would wrongly take them as 1 and 12.
  for (const char* text : {"1.5", "12a"}) {
    SCOPED_TRACE(text);
    cb.penfront = 7;
    const std::string message = std::string("Edges - front, Pen no.: '") + text + "' is invalid";
    EXPECT_FALSE(run(
        [text](wxDialog* d) {
          type(d, pen(kLinPatFront), text);
          click(d, wxID_OK);
          EXPECT_TRUE(d->IsModal());
          // The refused OK leaves the dialog running, so act has to cancel it for RunDialog to
          // return.
          click(d, wxID_CANCEL);
        },
        {{"Error", message.c_str(), wxID_OK}}));
    EXPECT_EQ(cb.penfront, 7);
  }
}

TEST_F(LinpatDialog, CancelStoresNothing)
{
  cb.pataxes = 3;
  cb.penaxes = 2;
  EXPECT_FALSE(run([](wxDialog* d) {
    choice(d, kLinPatAxes)->SetSelection(12);
    type(d, pen(kLinPatAxes), "44");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cb.pataxes, 3);
  EXPECT_EQ(cb.penaxes, 2);
}

}  // namespace vx::test
