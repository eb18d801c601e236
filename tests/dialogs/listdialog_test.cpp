// The list half of the dialog kit: the list filled with the selection kept on the
// current line, Add, Revise, a double-click and Delete reaching the dialog's record
// opener with the line, and a field that does not read refusing every list action.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "dialogs/base/listdialog.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kField = 300, kCaption = 301, kList = 302, kRevise = 303, kDelete = 304, kAdd = 305;

// A table of names with one number field beside it; the openers log what they got.
class NameList : public Listdialog {
public:
  std::vector<std::string> names{"alpha", "beta", "gamma"};
  std::vector<std::string> calls;  // "add", "revise 1", "delete 2"
  double factor = 2;
  bool editable = true;

  int run()
  {
    Create(nullptr, "Names", "STR_INPUT1_FILLS");
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(CreateNumField(this, wxID_ANY, kField, "Factor:", &factor, 8));
    body->Add(CreateTitledListBox(this, kCaption, kList, "Names", 100), 1, wxEXPAND);
    for (int id : {kRevise, kDelete, kAdd}) body->Add(new wxButton(this, id, "Button"));
    LayoutDialog(body);
    BindList({kList, kRevise, kDelete, kAdd});
    return ShowModalWithDefault();
  }

private:
  std::vector<std::string> ListLines() override { return names; }
  bool Editable() const override { return editable; }
  bool AddRecord() override
  {
    calls.push_back("add");
    names.push_back("new");
    cb.curitem = static_cast<int>(names.size()) - 1;
    return true;
  }
  bool ReviseRecord(int line) override
  {
    calls.push_back("revise " + std::to_string(line));
    return false;
  }
  bool DeleteRecord(int line) override
  {
    calls.push_back("delete " + std::to_string(line));
    names.erase(names.begin() + line);
    return true;
  }
};

void select(wxDialog* d, int line)
{
  listof(d)->SetSelection(line);
}

}  // namespace

// Each action on line 1 of three, with the field readable: the opener gets the line,
// curitem follows it, and the list is filled again only after a change.
TEST(Listdialog, ActionsReachTheOpenerWithTheSelectedLine)
{
  struct Case {
    const char* what;
    std::function<void(wxDialog*)> act;
    std::vector<std::string> calls;
    std::vector<std::string> after;  // the list's lines afterwards
    int selected;                    // the list's selection afterwards
  } cases[] = {
      {"add", [](wxDialog* d) { click(d, kAdd); }, {"add"}, {"alpha", "beta", "gamma", "new"}, 3},
      {"revise", [](wxDialog* d) { click(d, kRevise); }, {"revise 1"}, {"alpha", "beta", "gamma"}, 1},
      {"double-click", [](wxDialog* d) { doubleclick(d); }, {"revise 1"}, {"alpha", "beta", "gamma"}, 1},
      {"delete", [](wxDialog* d) { click(d, kDelete); }, {"delete 1"}, {"alpha", "gamma"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cb.curitem = 0;
    NameList dlg;
    ModalScript script;
    script.expect("Names", "", wxID_NONE, live([&c](wxDialog* d) {
      EXPECT_EQ(listof(d)->GetSelection(), 0);
      select(d, 1);
      type(d, kField, "3.5");
      c.act(d);
      ASSERT_EQ(listof(d)->GetCount(), c.after.size());
      for (size_t k = 0; k < c.after.size(); k++) EXPECT_EQ(listof(d)->GetString(k), c.after[k]);
      EXPECT_EQ(listof(d)->GetSelection(), c.selected);
      EXPECT_EQ(fieldtext(d, kField), "3.5");
      click(d, wxID_CANCEL);
    }));
    dlg.run();
    EXPECT_EQ(dlg.calls, c.calls);
    EXPECT_EQ(dlg.factor, 3.5);  // taken before the action
    EXPECT_EQ(cb.curitem, c.selected);
  }
}

// A field that does not read refuses Add, Revise, the double-click and Delete with
// its own message: the opener is not called and the dialog stays as it was.
TEST(Listdialog, AFieldThatDoesNotReadRefusesEveryListAction)
{
  const std::function<void(wxDialog*)> actions[] = {
      [](wxDialog* d) { click(d, kAdd); },
      [](wxDialog* d) { click(d, kRevise); },
      [](wxDialog* d) { doubleclick(d); },
      [](wxDialog* d) { click(d, kDelete); },
  };
  for (const auto& act : actions) {
    cb.curitem = 2;
    NameList dlg;
    ModalScript script;
    script.expect("Names", "", wxID_NONE, live([&act](wxDialog* d) {
      EXPECT_EQ(listof(d)->GetSelection(), 2);
      type(d, kField, "lots");
      act(d);
      EXPECT_TRUE(d->IsModal());
      EXPECT_EQ(listof(d)->GetCount(), 3u);
      EXPECT_EQ(fieldtext(d, kField), "lots");
      click(d, wxID_CANCEL);
    }));
    script.expect("Error", "Factor: 'lots' is invalid", wxID_OK);
    dlg.run();
    EXPECT_TRUE(dlg.calls.empty());
    EXPECT_EQ(dlg.factor, 2);
  }
}

// The selection is kept within the list: a current line past its end (the last line
// deleted) selects the first line, an empty list selects nothing and keeps curitem 0;
// Revise and Delete without a selection do nothing.
TEST(Listdialog, SelectionStaysInsideTheList)
{
  cb.curitem = 7;
  NameList dlg;
  ModalScript script;
  script.expect("Names", "", wxID_NONE, live([&dlg](wxDialog* d) {
    EXPECT_EQ(listof(d)->GetSelection(), 0);
    select(d, 2);
    click(d, kDelete);
    EXPECT_EQ(listof(d)->GetSelection(), 0);
    click(d, kDelete);
    click(d, kDelete);
    EXPECT_EQ(listof(d)->GetCount(), 0u);
    EXPECT_EQ(cb.curitem, 0);
    click(d, kRevise);
    click(d, kDelete);
    EXPECT_EQ(dlg.calls, (std::vector<std::string>{"delete 2", "delete 0", "delete 0"}));
    click(d, wxID_CANCEL);
  }));
  dlg.run();
}

// A dialog that cannot edit (the Cartesian mode of one that takes Miller indices)
// greys Add and Revise; they and the double-click open nothing, Delete still works.
TEST(Listdialog, NotEditableGreysAddAndReviseAndOpensNothing)
{
  cb.curitem = 0;
  NameList dlg;
  dlg.editable = false;
  ModalScript script;
  script.expect("Names", "", wxID_NONE, live([&dlg](wxDialog* d) {
    EXPECT_FALSE(d->FindWindow(kAdd)->IsEnabled());
    EXPECT_FALSE(d->FindWindow(kRevise)->IsEnabled());
    EXPECT_TRUE(d->FindWindow(kDelete)->IsEnabled());
    click(d, kAdd);
    click(d, kRevise);
    doubleclick(d);
    click(d, kDelete);
    EXPECT_EQ(dlg.calls, (std::vector<std::string>{"delete 0"}));
    click(d, wxID_CANCEL);
  }));
  dlg.run();
}

}  // namespace vx::test
