// A radio box that refills the dialog's fields (BindRefill): each choice takes the
// fields as typed, without refusing one, hands the converter the selection, and shows
// the converted variables; the dialog stays open and shows no box.
#include <gtest/gtest.h>

#include <vector>

#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "dialogs/base/refill.h"
#include "dialogs/base/validialog.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kRadio = 300, kCount = 301, kSize = 302;

// A count (0..10) and a size field, both scaled by the chosen factor 1, 10 or 100.
class ScaleDialog : public Validialog {
public:
  int count = 4;
  double size = 2.5;
  int factor = 1;
  std::vector<int> selections;  // as the converter received them

  int run()
  {
    Create(nullptr, "Scale", "STR_SCALE");
    auto* body = new wxBoxSizer(wxVERTICAL);
    const wxString factors[3] = {"1", "10", "100"};
    body->Add(new wxRadioBox(this, kRadio, "Factor", wxDefaultPosition, wxDefaultSize, 3, factors));
    body->Add(CreateField(this, kCount, 4));
    body->Add(CreateField(this, kSize, 6));
    AttachIntValidator(kCount, &count, 0, 10);
    AttachDoubleValidator(kSize, &size);
    BindRefill(*this, kRadio, [this](int selection) {
      selections.push_back(selection);
      const int to = selection == 0 ? 1 : selection == 1 ? 10 : 100;
      count = count * to / factor;
      size = size * to / factor;
      factor = to;
    });
    LayoutDialog(body);
    return ShowModalWithDefault();
  }
};

}  // namespace

TEST(Refill, ChoicesTakeTheTypedFieldsConvertAndShowThemAgain)
{
  ScaleDialog dlg;
  ModalScript script;  // any message box fails the test
  script.expect("Scale", "", wxID_NONE, live([](wxDialog* d) {
                  type(d, kCount, "3");
                  pick(d, kRadio, 1);
                  EXPECT_EQ(fieldtext(d, kCount), "30");  // the typed 3, converted: past the field's 10, not refused
                  EXPECT_EQ(fieldtext(d, kSize), "25");
                  // A field that does not read keeps its variable; the fields after it are still taken.
                  type(d, kCount, "x");
                  type(d, kSize, "7");
                  pick(d, kRadio, 0);
                  EXPECT_EQ(fieldtext(d, kCount), "3");
                  EXPECT_EQ(fieldtext(d, kSize), "0.7");
                  pick(d, kRadio, 2);
                  EXPECT_EQ(fieldtext(d, kCount), "300");
                  EXPECT_EQ(fieldtext(d, kSize), "70");
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_CANCEL);
                }));
  EXPECT_EQ(dlg.run(), wxID_CANCEL);
  EXPECT_EQ(dlg.selections, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(dlg.count, 300);  // what the refills converted stays; Cancel takes no field
  EXPECT_DOUBLE_EQ(dlg.size, 70);
  dlg.Destroy();
}

}  // namespace vx::test
