// The kit's spin field (CreateSpinField): it opens on its variable within its range,
// and OK takes the number it shows; Cancel leaves the variable. A number typed outside
// the range stays as typed when the field is left and OK takes it (for the dialog to
// refuse), a text that is no number is refused, and the arrows stay within the range.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <gtk/gtk.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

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
  // The dialog run, act doing what the user does before answer is clicked; the boxes
  // expected meanwhile after it.
  int run(std::function<void(wxSpinCtrl*)> act, int answer, std::vector<ExpectedModal> boxes = {})
  {
    Create(nullptr, "Spin", "STR_SPIN");
    auto* body = new wxBoxSizer(wxVERTICAL);
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(this, wxID_ANY, "Count:"));
    line->Add(CreateSpinField(this, kSpin, &value, 1, 32));
    body->Add(line);
    LayoutDialog(body);
    ModalScript script;
    script.expect("Spin", "", wxID_NONE, live([&](wxDialog* d) {
                    auto* spin = control<wxSpinCtrl>(d, kSpin);
                    ASSERT_NE(spin, nullptr);
                    act(spin);
                    click(d, answer);
                  }));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer);
    return ShowModalWithDefault();
  }
};

// Types text into the spin field's entry as keys do, then leaves the field as a click
// elsewhere does: the toolkit reads the text into the field then.
void typeandleave(wxSpinCtrl* spin, const char* text)
{
  gtk_entry_set_text(GTK_ENTRY(spin->GetHandle()), text);
  gtk_spin_button_update(GTK_SPIN_BUTTON(spin->GetHandle()));
}

// One step of the arrows, up or down.
void arrow(wxSpinCtrl* spin, bool up)
{
  gtk_spin_button_spin(GTK_SPIN_BUTTON(spin->GetHandle()), up ? GTK_SPIN_STEP_FORWARD : GTK_SPIN_STEP_BACKWARD, 1);
}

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

// What is typed stays in the field as typed when the field is left, and OK takes the
// number (60 beyond the range, 0 below it) or refuses an empty field with the number
// fields' message; the arrows step within the range, from the last
// number the field took.
TEST(SpinField, KeepsWhatIsTypedAndTheArrowsStayWithinTheRange)
{
  struct Case {
    int stored;
    const char* typed;    // nullptr for none
    int arrows;           // steps up (+) or down (-) after typing
    const char* shown;    // the field after typing and the arrows
    const char* refusal;  // the box OK shows, or none (OK takes the value)
    int taken;
  } cases[] = {
      {15, "60", 0, "60", nullptr, 60},
      {15, "0", 0, "0", nullptr, 0},
      {15, "20", 0, "20", nullptr, 20},
      {15, "", 0, "", "Count: '' is invalid", 15},  // the field takes digits alone
      {32, nullptr, 1, "32", nullptr, 32},
      {1, nullptr, -2, "1", nullptr, 1},
      {31, nullptr, 3, "32", nullptr, 32},
      {15, "60", 1, "16", nullptr, 16},  // the arrows start from the last number taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stored << " '" << (c.typed ? c.typed : "") << "' " << c.arrows);
    SpinDialog dlg;
    dlg.value = c.stored;
    std::vector<ExpectedModal> boxes;
    if (c.refusal) boxes.push_back({"Error", c.refusal, wxID_OK});
    EXPECT_EQ(dlg.run(
                  [&](wxSpinCtrl* spin) {
                    if (c.typed) typeandleave(spin, c.typed);
                    for (int k = 0; k < std::abs(c.arrows); k++) arrow(spin, c.arrows > 0);
                    EXPECT_EQ(spin->GetTextValue(), c.shown);
                    if (c.refusal) {
                      auto* d = static_cast<wxDialog*>(wxGetTopLevelParent(spin));
                      click(d, wxID_OK);
                      EXPECT_TRUE(d->IsModal()) << "the dialog stays open";
                      typeandleave(spin, "20");
                    }
                  },
                  wxID_OK, boxes),
              wxID_OK);
    EXPECT_EQ(dlg.value, c.refusal ? 20 : c.taken);
    dlg.Destroy();
  }
}

}  // namespace vx::test
