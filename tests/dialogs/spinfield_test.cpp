// The kit's spin field (CreateSpinField): it opens on its variable within its range,
// and OK takes the number it shows; Cancel leaves the variable.
#include <gtest/gtest.h>

#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include "dialogs/base/spinfield.h"
#include "dialogs/base/validialog.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kSpin = 310;

class SpinDialog : public Validialog {
public:
  int value = 0;
  int run(std::function<void(wxSpinCtrl*)> act, int answer)
  {
    Create(nullptr, "Spin", "STR_SPIN");
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(CreateSpinField(this, kSpin, &value, 1, 32));
    LayoutDialog(body);
    ModalScript script;
    script.expect("Spin", "", wxID_NONE, live([&](wxDialog* d) {
                    auto* spin = control<wxSpinCtrl>(d, kSpin);
                    ASSERT_NE(spin, nullptr);
                    act(spin);
                    click(d, answer);
                  }));
    return ShowModalWithDefault();
  }
};

}  // namespace

TEST(SpinField, OpensOnItsVariableWithinItsRangeAndOkTakesIt)
{
  struct Case {
    int stored;
    int shown;  // when the dialog opens
    int set;    // then set by the user, 0 for nothing
    int answer;
    int taken;  // the variable afterwards
  } cases[] = {
      {15, 15, 0, wxID_OK, 15},      {15, 15, 20, wxID_OK, 20},
      {15, 15, 20, wxID_CANCEL, 15}, {40, 32, 0, wxID_OK, 32},  // a stored value beyond the range opens at its end
      {0, 1, 0, wxID_OK, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stored << " " << c.set << " " << c.answer);
    SpinDialog dlg;
    dlg.value = c.stored;
    EXPECT_EQ(dlg.run(
                  [&](wxSpinCtrl* spin) {
                    EXPECT_EQ(spin->GetMin(), 1);
                    EXPECT_EQ(spin->GetMax(), 32);
                    EXPECT_EQ(spin->GetValue(), c.shown);
                    if (c.set) spin->SetValue(c.set);
                  },
                  c.answer),
              c.answer);
    EXPECT_EQ(dlg.value, c.taken);
    dlg.Destroy();
  }
}

}  // namespace vx::test
