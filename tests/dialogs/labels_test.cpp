// "Face Index Labels": the offsets under a caption naming the preferred unit, OK
// storing what the controls show and returning Replot, a colour component or offset
// out of range keeping the dialog open, Cancel storing nothing, and "Font..." writing
// the label font at once, so that it survives Cancel.
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/fonts.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/base/fontdlg.h"
#include "dialogs/view/labels.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

using D = Clabels;

// Fixture for the tests of the dialog's whole run. Its SetUp fixes each setting the tests compare
// afterwards, so a value that differs from the one here was stored by the dialog.
class LabelsDialog : public ::testing::Test {
protected:
  // Also called directly by tests that loop over cases, because a pass that ends in OK leaves its
  // stored values in the shared blocks and the next pass must not start from them.
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    // Inches with a factor of 1, so an offset reads the same in its field as in the block; the
    // unit test sets its own pair after calling SetUp.
    sb.metric = 0;
    sb.unitfac = 1;
    cb.labels = 1;
    cb.labback = 0;
    cb.laboffx = cb.laboffy = 0;
    cb.labelpen = 1;
    cb.collabfront = rgbpack(10, 20, 30);
    cb.collabback = 0;
    cb.labfontname = "Monaco";
    // A negative size on purpose: the dialog's font label has to show it as 12 pt.
    cb.labfontsize = -12;
    SetFaceLister(twofaces);
  }
  // The face lister outlives a single test, so it is put back here and later tests do not get the
  // two faces of this one.
  void TearDown() override { SetFaceLister(nullptr); }

  // Runs the dialog to its end and returns RunDialog's answer: the Replot box after OK, false
  // after Cancel. The act must close the dialog itself, and further modals are listed in the order
  // they open.
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> more = {})
  {
    D dlg;
    ModalScript script;
    script.expect("Face Index Labels", "", wxID_NONE, live(std::move(act)));
    // These follow the labels dialog in the script because they open from within its act, while it
    // is still showing.
    for (auto& m : more) script.expect(m.title, m.text, m.answer, m.act);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(LabelsDialog, OkStoresTheControlsAndReturnsReplot)
{
  for (bool replot : {true, false}) {
    SCOPED_TRACE(replot);
    SetUp();
    // The same edits are made in both passes, so only the Replot box can account for the different
    // answers.
    EXPECT_EQ(run([replot](wxDialog* d) {
      EXPECT_EQ(radio(d, D::kIdShow)->GetSelection(), 1);
      EXPECT_EQ(fieldtext(d, D::kFrontIds.green), "20");
      EXPECT_EQ(label(d, D::kIdFontLabel), "DejaVu Sans Mono - 12 pt");
      tick(d, D::kIdReplot, replot);
      tick(d, D::kIdBackFaces, true);
      tick(d, D::kIdParen, true);
      radio(d, D::kIdShow)->SetSelection(2);
      radio(d, D::kIdSigns)->SetSelection(1);
      radio(d, D::kIdBackground)->SetSelection(1);
      // The upper limit itself is accepted; 500.5 is refused in the range test below.
      type(d, D::kIdRight, "500");
      type(d, D::kIdUp, "-2.5");
      type(d, D::kIdPen, "-7");
      // Green is left alone and keeps the 0 that SetUp packed, which is why the stored background
      // is 255, 0, 1.
      type(d, D::kBackIds.red, "255");
      type(d, D::kBackIds.blue, "1");
      click(d, wxID_OK);
    }), replot);
    EXPECT_EQ(cb.labels, 2);
    EXPECT_EQ(cb.labback, 1);
    EXPECT_EQ(cb.labparen, 1);
    EXPECT_EQ(cb.labsigns, 1);
    EXPECT_EQ(cb.labelopaque, 1);
    EXPECT_EQ(cb.laboffx, 500.0);
    EXPECT_EQ(cb.laboffy, -2.5);
    EXPECT_EQ(cb.labelpen, -7);
    EXPECT_EQ(cb.collabback, rgbpack(255, 0, 1));
    // The front colour was not typed into, so it must come through being split into fields and
    // packed again.
    EXPECT_EQ(cb.collabfront, rgbpack(10, 20, 30));
  }
}

TEST_F(LabelsDialog, OffsetsAreShownUnderTheirUnit)
{
  struct Case {
    int metric;
    double unitfac;
    const char* caption;
    // What the field shows for a stored 0.5 inch: 0.5 times 2.54 gives 1.27 in centimetres.
    const char* right;
  } cases[] = {{0, 1.0, "Offset (in.)  ", "0.5"}, {1, 2.54, "Offset (cm)  ", "1.27"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    SetUp();
    sb.metric = c.metric;
    sb.unitfac = c.unitfac;
    cb.laboffx = 0.5;
    EXPECT_FALSE(run([&c](wxDialog* d) {
      // The caption belongs to the window that holds the offset fields, so it is reached as the
      // parent of one of them.
      wxWindow* box = d->FindWindow(D::kIdRight)->GetParent();
      EXPECT_EQ(box->GetLabel(), c.caption);
      EXPECT_EQ(fieldtext(d, D::kIdRight), c.right);
      click(d, wxID_CANCEL);
    }));
  }
}

// A component outside 0..255 would run into the next one when packed.
TEST_F(LabelsDialog, OutOfRangeFieldsKeepTheDialogOpen)
{
  struct Case {
    int id;
    const char* text;
    const char* title;
    const char* message;
  } cases[] = {
      {D::kFrontIds.red, "300", "Error", "Front, Red: Value of 300 is higher than limit of 255"},
      {D::kBackIds.green, "-1", "Error", "Back, Green: Value of -1 is lower than limit of 0"},
      {D::kIdRight, "500.5", "Error", "Right: Value of 500.5 is higher than limit of 500"},
      {D::kIdUp, "-501", "Error", "Up: Value of -501 is lower than limit of -500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    EXPECT_FALSE(run([&c](wxDialog* d) {
      type(d, c.id, c.text);
      click(d, wxID_OK);
      // A refused OK leaves the dialog modal, so the act still needs the Cancel below to end the
      // run.
      EXPECT_TRUE(d->IsModal());
      click(d, wxID_CANCEL);
    }, {{c.title, c.message, wxID_OK}}));
    // One bad field must keep all of them from being stored, so the untouched settings are checked
    // in every case too.
    EXPECT_EQ(cb.collabfront, rgbpack(10, 20, 30));
    EXPECT_EQ(cb.collabback, 0);
    EXPECT_EQ(cb.laboffx, 0.0);
    EXPECT_EQ(cb.laboffy, 0.0);
  }
}

TEST_F(LabelsDialog, FontSurvivesCancelTheRestDoesNot)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    radio(d, D::kIdShow)->SetSelection(0);
    type(d, D::kFrontIds.red, "99");
    click(d, D::kIdFont);
    // The label follows the font dialog's OK at once, before the labels dialog itself is closed.
    EXPECT_EQ(label(d, D::kIdFontLabel), "Beta Mono - 16 pt");
    click(d, wxID_CANCEL);
  }, {{"labels", "", wxID_NONE, live([](wxDialog* f) {
         pick(f, Cmacfntdlg::kIdFaces, 1);
         pick(f, Cmacfntdlg::kIdSize, 4);  // 16 points
         click(f, wxID_OK);
       })}}));
  EXPECT_STREQ(cb.labfontname.c_str(), "Beta Mono");
  EXPECT_EQ(cb.labfontsize, 16);
  // The choice of 0 and the red of 99 were made before the font was picked, so storing the font
  // must not carry them along.
  EXPECT_EQ(cb.labels, 1);
  EXPECT_EQ(cb.collabfront, rgbpack(10, 20, 30));
}

// The font dialog cancelled: the label font is written back as it was, its size shown
// without the sign.
TEST_F(LabelsDialog, FontDialogCancelledKeepsTheFont)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    click(d, D::kIdFont);
    EXPECT_EQ(label(d, D::kIdFontLabel), "DejaVu Sans Mono - 12 pt");
    click(d, wxID_CANCEL);
  }, {{"labels", "", wxID_CANCEL}}));
  EXPECT_STREQ(cb.labfontname.c_str(), "Monaco");
  // Compared in points rather than as the raw number, since SetUp's size carries a minus sign.
  EXPECT_EQ(fontpoints(cb.labfontsize), 12);
}

}  // namespace vx::test
