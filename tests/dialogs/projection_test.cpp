// "Perspective" and "Stereopair Angle" on screen: what OK stores and returns, Cancel
// storing nothing, both ends of each range accepted and values beyond them refused with
// the dialog staying open.
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <wx/checkbox.h>

#include "core/constants.h"
#include "core/state_block.h"
#include "dialogs/view/perspec.h"
#include "dialogs/view/stpairs.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

// Both dialogs edit the shared block sb. Each test scripts the user's actions, runs the dialog to
// its end, and then checks its return value and the fields of sb apart, since for "Perspective" a
// false result does not mean that nothing was stored.
class ProjectionDialogs : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    // The tests' own values are set after clearmodel and initdefaults, so neither call can
    // overwrite them.
    sb.persp = 1;
    sb.perspdist = 40;
    sb.stangle = 3;
  }

  // D appears in no parameter and cannot be deduced, so callers name the dialog class, as in
  // run<Cperspec>(...). The script is set up before RunDialog because that call blocks while the
  // dialog is open.
  template <class D>
  bool run(const char* title, std::function<void(wxDialog*)> act)
  {
    ModalScript script;
    script.expect(title, "", wxID_NONE, live(std::move(act)));
    D dlg;
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(ProjectionDialogs, PerspectiveOkStoresAndCancelDoesNot)
{
  EXPECT_FALSE(run<Cperspec>("Perspective", [](wxDialog* d) {
    EXPECT_TRUE(ticked(d, Cperspec::kIdReplot));
    EXPECT_TRUE(ticked(d, Cperspec::kIdPersp));
    EXPECT_EQ(fieldtext(d, Cperspec::kIdDistance), "40");
    tick(d, Cperspec::kIdPersp, false);
    type(d, Cperspec::kIdDistance, "12");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(sb.persp, 1);
  EXPECT_EQ(sb.perspdist, 40);
  // Off, at the lower end; the distance is kept while perspective is off.
  EXPECT_TRUE(run<Cperspec>("Perspective", [](wxDialog* d) {
    tick(d, Cperspec::kIdPersp, false);
    type(d, Cperspec::kIdDistance, "0");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.persp, 0);
  EXPECT_EQ(sb.perspdist, 0);
  // OK is pressed here and 1 and 1000 are stored, yet the result is false: with the replot box
  // unticked the dialog reports that no replot is wanted. The OK above left that box ticked and
  // returned true.
  EXPECT_FALSE(run<Cperspec>("Perspective", [](wxDialog* d) {
    EXPECT_FALSE(ticked(d, Cperspec::kIdPersp));
    tick(d, Cperspec::kIdReplot, false);
    tick(d, Cperspec::kIdPersp, true);
    type(d, Cperspec::kIdDistance, "1000");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.persp, 1);
  EXPECT_EQ(sb.perspdist, 1000);
}

TEST_F(ProjectionDialogs, StereoAngleOkStoresAndCancelDoesNot)
{
  EXPECT_FALSE(run<Cstpairs>("Stereopair Angle", [](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, Cstpairs::kIdAngle), "3");
    type(d, Cstpairs::kIdAngle, "9");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(sb.stangle, 3);
  // The loop runs the dialog once for each limit, and neither run needs a fresh SetUp because each
  // types its own angle over the stored one.
  for (const char* end : {"-90", "90"}) {
    EXPECT_TRUE(run<Cstpairs>("Stereopair Angle", [end](wxDialog* d) {
      type(d, Cstpairs::kIdAngle, end);
      click(d, wxID_OK);
    }));
    EXPECT_EQ(sb.stangle, std::atof(end));
  }
}

TEST_F(ProjectionDialogs, ValuesBeyondTheirRangeAreRefused)
{
  // The title also selects the dialog class further down. Fractions such as 1000.5 and -90.5 show
  // that a value just past a limit is refused, not rounded or clamped to it.
  struct Case {
    const char* title;
    int field;
    const char* text;
    const char* message;
  } cases[] = {
      {"Perspective", Cperspec::kIdDistance, "-1", "Perspective distance(cdu): Value of -1 is lower than limit of 0"},
      {"Perspective", Cperspec::kIdDistance, "1000.5",
       "Perspective distance(cdu): Value of 1000.5 is higher than limit of 1000"},
      {"Stereopair Angle", Cstpairs::kIdAngle, "-90.5",
       "Rotation angle (deg.): Value of -90.5 is lower than limit of -90"},
      {"Stereopair Angle", Cstpairs::kIdAngle, "91", "Rotation angle (deg.): Value of 91 is higher than limit of 90"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // run() is not used here because it queues the dialog alone, while a refused value also brings
    // up an "Error" box that the script must answer.
    ModalScript script;
    script.expect(c.title, "", wxID_NONE, live([&c](wxDialog* d) {
                    type(d, c.field, c.text);
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  }));
    script.expect("Error", c.message, wxID_OK);
    // Wrapping the title in std::string compares the text; == on two const char pointers would
    // compare addresses.
    if (std::string(c.title) == "Perspective") {
      Cperspec dlg;
      EXPECT_FALSE(dlg.RunDialog(nullptr));
    } else {
      Cstpairs dlg;
      EXPECT_FALSE(dlg.RunDialog(nullptr));
    }
    // SetUp is not repeated between cases, so 40 and 3 must survive all the refusals before this
    // one too.
    EXPECT_EQ(sb.perspdist, 40);
    EXPECT_EQ(sb.stangle, 3);
  }
}

}  // namespace vx::test
