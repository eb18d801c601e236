// "Scale Grid": OK storing what the controls show and returning Replot, the interval
// and colour limits keeping the dialog open, and Cancel storing nothing.
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/view/scgrid.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

using D = Cscgrid;

constexpr const char* kNumber = "Error";
constexpr const char* kInteger = "Error";

// Fixture that starts each test from a cleared model with known grid settings and drives the modal
// dialog through a script.
class ScgridDialog : public ::testing::Test {
protected:
  // Gives every setting a value that differs from what the tests enter, so a store, or the lack of
  // one, shows. Tests that loop over cases also call it by hand, because an earlier pass may have
  // changed the settings.
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    cb.gridon = 0;
    sb.colgrid = rgbpack(1, 2, 3);
    sb.gridpat = 15;
    cb.gridpen = 1;
    sb.gridint = 1;
  }

  // Queues act as the step for the dialog itself, then the message boxes of more in the order they
  // must appear. All of it has to be queued before RunDialog, which returns only once the dialog
  // has closed. The result is what RunDialog returns: the Replot box after OK, false after Cancel.
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> more = {})
  {
    D dlg;
    ModalScript script;
    script.expect("Scale Grid", "", wxID_NONE, live(std::move(act)));
    for (auto& m : more) script.expect(m.title, m.text, m.answer, m.act);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(ScgridDialog, OkStoresTheControlsAndReturnsReplot)
{
  for (bool replot : {true, false}) {
    SCOPED_TRACE(replot);
    SetUp();
    EXPECT_EQ(run([replot](wxDialog* d) {
      // The stored colour is rgbpack(1, 2, 3), so the blue field must open with 3.
      EXPECT_EQ(fieldtext(d, D::kColourIds.blue), "3");
      EXPECT_EQ(control<wxChoice>(d, D::kIdPattern)->GetSelection(), 15);
      tick(d, D::kIdReplot, replot);
      tick(d, D::kIdShow, true);
      type(d, D::kColourIds.red, "12");
      type(d, D::kColourIds.green, "34");
      type(d, D::kColourIds.blue, "56");
      pick(d, D::kIdPattern, 3);
      type(d, D::kIdPen, "-9");
      type(d, D::kIdInterval, "1000");
      click(d, wxID_OK);
    }), replot);
    EXPECT_EQ(cb.gridon, 1);
    // Red is the lowest byte: 12 + 256 * 34 + 65536 * 56 = 3678732.
    EXPECT_EQ(sb.colgrid, 3678732);
    EXPECT_EQ(sb.gridpat, 3);
    EXPECT_EQ(cb.gridpen, -9);
    EXPECT_EQ(sb.gridint, 1000.0);
  }
}

TEST_F(ScgridDialog, OutOfRangeFieldsKeepTheDialogOpen)
{
  struct Case {
    int id;
    const char* text;
    const char* title;
    const char* message;
  } cases[] = {
      {D::kIdInterval, "1000.5", kNumber, "Grid interval (cdu): Value of 1000.5 is higher than limit of 1000"},
      {D::kIdInterval, "-1", kNumber, "Grid interval (cdu): Value of -1 is lower than limit of 0"},
      {D::kColourIds.green, "300", kInteger, "Color (RGB), Green: Value of 300 is higher than limit of 255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    EXPECT_FALSE(run([&c](wxDialog* d) {
      tick(d, D::kIdShow, true);
      type(d, c.id, c.text);
      click(d, wxID_OK);
      // The refused OK must leave the dialog running; Cancel then ends it, which is why run gives
      // false.
      EXPECT_TRUE(d->IsModal());
      click(d, wxID_CANCEL);
    }, {{c.title, c.message, wxID_OK}}));
    // Show was ticked and valid, yet it is not stored either: one refused field holds back the
    // whole dialog.
    EXPECT_EQ(cb.gridon, 0);
    EXPECT_EQ(sb.gridint, 1.0);
    EXPECT_EQ(sb.colgrid, rgbpack(1, 2, 3));
  }
}

TEST_F(ScgridDialog, CancelStoresNothing)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    tick(d, D::kIdShow, true);
    type(d, D::kIdInterval, "0");
    pick(d, D::kIdPattern, 0);
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cb.gridon, 0);
  EXPECT_EQ(sb.gridint, 1.0);
  EXPECT_EQ(sb.gridpat, 15);
}

}  // namespace vx::test
