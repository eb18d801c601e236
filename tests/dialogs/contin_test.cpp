// "Continuous Rotation" on screen: it opens on the start-up defaults, OK stores what
// was typed and picked, Cancel stores nothing, and a field that is no number (or no
// whole number for the delay) keeps it open.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/radiobox.h>
#include <wx/stattext.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/view/contin.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kAxis = Ccontin::kIdAxis, kInc = Ccontin::kIdIncrement, kDelay = Ccontin::kIdDelay;

class ContinDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
  }

  bool run(std::function<void(wxDialog*)> act)
  {
    ModalScript script;
    script.expect("Continuous Rotation", "", wxID_NONE, live(std::move(act)));
    Ccontin dlg;
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(ContinDialog, OpensOnTheDefaultsOkStoresCancelDoesNot)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    EXPECT_EQ(control<wxRadioBox>(d, kAxis)->GetSelection(), 2);
    EXPECT_EQ(fieldtext(d, kInc), "1");
    EXPECT_EQ(fieldtext(d, kDelay), "0");
    pick(d, kAxis, 0);
    type(d, kInc, "-4.5");
    type(d, kDelay, "3");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cb.contaxis, 2);
  EXPECT_EQ(sb.continc, 1);
  EXPECT_EQ(cb.contdelay, 0);

  EXPECT_TRUE(run([](wxDialog* d) {
    pick(d, kAxis, 1);
    type(d, kInc, "-4.5");
    type(d, kDelay, "3");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(cb.contaxis, 1);
  EXPECT_EQ(sb.continc, -4.5);
  EXPECT_EQ(cb.contdelay, 3);
}

// The note under the fields says what stops the rotation: a click on the drawing or
// Shift+Q (the graphics window's tests stop it both ways).
TEST_F(ContinDialog, SaysWhatStopsTheRotation)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    std::vector<std::string> notes;
    for (wxWindow* w : d->GetChildren())
      if (auto* t = dynamic_cast<wxStaticText*>(w); t && t->GetLabel().StartsWith("OK "))
        notes.push_back(t->GetLabel().utf8_string());
    EXPECT_EQ(notes, std::vector<std::string>{"OK will start rotation - click the drawing or press Shift+Q to stop"});
    click(d, wxID_CANCEL);
  }));
}

TEST_F(ContinDialog, AFieldThatDoesNotReadKeepsItOpen)
{
  struct Case {
    int id;
    const char* text;
    const char* caption;
    const char* message;
  } cases[] = {{kInc, "fast", "Error", "Increment (degrees): 'fast' is invalid"},
               {kDelay, "1.5", "Error", "Delay (sec): '1.5' is invalid"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ModalScript script;
    script.expect("Continuous Rotation", "", wxID_NONE, live([&c](wxDialog* d) {
                    type(d, kInc, "7");
                    type(d, c.id, c.text);
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  }));
    script.expect(c.caption, c.message, wxID_OK);
    Ccontin dlg;
    EXPECT_FALSE(dlg.RunDialog(nullptr));
    EXPECT_EQ(sb.continc, 1);
  }
}

}  // namespace vx::test
