// The dialog base class: help-page names, the toolkit's OK handling through the
// validators (also inside static boxes), default button, Help, and the shared helpers.
#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

#include "core/formsbar.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "core/viewsettings.h"
#include "dialogs/base/barfield_data.h"
#include "dialogs/base/palcols.h"
#include "dialogs/base/validialog.h"
#include "dialogs/base/validialog_data.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

constexpr int kBoxed = 200;  // field inside a static box

// A dialog as the program's dialogs build it: OK, Cancel, Help, one field in a static box.
class BoxDialog : public Validialog {
public:
  int value = 5;
  int run(bool withok)
  {
    Create(nullptr, "Boxed", "STR_BOXED");
    auto* box = new wxStaticBox(this, wxID_ANY, "Static0", wxPoint(10, 10), wxSize(200, 60));
    new wxTextCtrl(box, kBoxed, "IDC_EDIT1", wxPoint(10, 20), wxSize(80, 24));
    if (withok) new wxButton(this, kIdOk, "OK", wxPoint(220, 10));
    new wxButton(this, kIdCancel, "Cancel", wxPoint(220, 40));
    new wxButton(this, kIdHelp, "Help", wxPoint(220, 70));
    AttachIntValidator(kBoxed, &value, 0, 255);
    return ShowModalWithDefault();
  }
};

}  // namespace

TEST(Validialog, FieldInsideAStaticBoxIsValidatedOnOk)
{
  BoxDialog dlg;
  ModalScript script;
  script.expect("Boxed", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, kBoxed), "5");  // shown through the validator
    type(d, kBoxed, "300");
    click(d, wxID_OK);                     // refused: the dialog stays open
    EXPECT_TRUE(d->IsModal());
    type(d, kBoxed, "17");
    click(d, wxID_OK);
  }));
  script.expect("Error", "Value of 300 is higher than limit of 255", wxID_OK);
  EXPECT_EQ(dlg.run(true), wxID_OK);
  EXPECT_EQ(dlg.value, 17);
}

TEST(Validialog, CancelAndEscapeTransferNothing)
{
  for (bool esc : {false, true}) {
    BoxDialog dlg;
    ModalScript script;
    script.expect("Boxed", "", wxID_NONE, live([esc](wxDialog* d) {
      type(d, kBoxed, "99");
      if (esc)
        escape(d);
      else
        click(d, wxID_CANCEL);
    }));
    EXPECT_EQ(dlg.run(true), wxID_CANCEL);
    EXPECT_EQ(dlg.value, 5);
  }
}

TEST(Validialog, OkIsTheDefaultButtonWhenThereIsOne)
{
  for (bool withok : {true, false}) {
    BoxDialog dlg;
    ModalScript script;
    script.expect("Boxed", "", wxID_NONE, live([withok](wxDialog* d) {
      wxWindow* def = d->GetDefaultItem();
      if (withok) {
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->GetId(), wxID_OK);
      } else {
        EXPECT_TRUE(def == nullptr || def->GetId() != wxID_OK);
      }
      click(d, wxID_CANCEL);
    }));
    dlg.run(withok);
  }
}

TEST(Validialog, HelpShowsThePageFromTheStartDirectoryAndLeavesTheDialogOpen)
{
  std::string dir = tempDir("helpstart");
  sb.startdir.set(dir.c_str());
  wxSetWorkingDirectory("/");
  std::vector<std::string> shown;
  std::string cwd;
  SetHelpDisplay([&](const wxString& page) {
    shown.push_back(page.utf8_string());
    cwd = wxGetCwd().utf8_string();
  });
  BoxDialog dlg;
  ModalScript script;
  script.expect("Boxed", "", wxID_NONE, live([](wxDialog* d) {
    click(d, kIdHelp);
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  }));
  dlg.run(true);
  SetHelpDisplay({});
  EXPECT_EQ(shown, std::vector<std::string>{"hidd_boxed.htm"});
  EXPECT_EQ(cwd, dir);
}

namespace {

// Counts the toolkit's assertions while it is alive, in place of the harness's
// handler that fails the test.
class AssertCount {
public:
  AssertCount() { old = wxSetAssertHandler(&AssertCount::count); fired = 0; }
  ~AssertCount() { wxSetAssertHandler(old); }
  static inline int fired = 0;

private:
  static void count(const wxString&, int, const wxString&, const wxString&, const wxString&) { fired++; }
  wxAssertHandler_t old;
};

}  // namespace

TEST(Validialog, AttachingToAMissingIdAssertsAndBindsNothing)
{
  Validialog dlg;
  dlg.Create(nullptr, "Missing", "STR_MISSING");
  new wxButton(&dlg, kIdOk, "OK");
  auto* field = new wxTextCtrl(&dlg, 4710, "IDC_EDIT1");
  double value = 1.5;
  int ivalue = 3;
  bool flag = false;
  {
    AssertCount asserts;
    dlg.AttachDoubleValidator(4711, &value, 0, 1);  // no such control
    EXPECT_EQ(AssertCount::fired, 1);
    dlg.AttachIntValidator(4712, &ivalue);
    EXPECT_EQ(AssertCount::fired, 2);
    dlg.AttachCheckBoxValidator(4713, &flag);
    EXPECT_EQ(AssertCount::fired, 3);
    dlg.AttachCheckBoxValidator(4710, &flag);  // a control, but no check box
    EXPECT_EQ(AssertCount::fired, 4);
    dlg.AttachIntValidator(4710, &ivalue);  // the field is there: no assertion
    EXPECT_EQ(AssertCount::fired, 4);
  }
  EXPECT_NE(field->GetValidator(), nullptr);
  ModalScript script;
  script.expect("Missing", "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_OK); }));
  EXPECT_EQ(dlg.ShowModalWithDefault(), wxID_OK);
  EXPECT_EQ(value, 1.5);
  EXPECT_FALSE(flag);
  dlg.Destroy();
}

TEST(Validialog, CheckBoxIsSetWhenAttachedAndDisabledFieldsDoNotBlockOk)
{
  Validialog dlg;
  dlg.Create(nullptr, "Attach", "STR_ATTACH");
  auto* check = new wxCheckBox(&dlg, 300, "Static0");
  auto* field = new wxTextCtrl(&dlg, 301, "IDC_EDIT1");
  new wxButton(&dlg, kIdOk, "OK");
  bool flag = true;
  dlg.AttachCheckBoxValidator(300, &flag);
  EXPECT_TRUE(check->GetValue());  // before the dialog is shown
  double value = 8;
  dlg.AttachDoubleValidator(301, &value, 0, 10);
  field->Disable();
  ModalScript script;
  script.expect("Attach", "", wxID_NONE, live([](wxDialog* d) {
                  control<wxTextCtrl>(d, 301)->ChangeValue("nan");
                  control<wxCheckBox>(d, 300)->SetValue(false);
                  click(d, wxID_OK);
                }));
  EXPECT_EQ(dlg.ShowModalWithDefault(), wxID_OK);
  EXPECT_FALSE(flag);
  EXPECT_EQ(value, 8);
  dlg.Destroy();
}

TEST(Validialog, SwatchClampsEachComponent)
{
  Validialog dlg;
  dlg.Create(nullptr, "Swatch", "STR_SWATCH");
  new wxStaticText(&dlg, 400, "", wxPoint(10, 10), wxSize(40, 20));
  wxBitmap bmp(80, 60, 24);
  {
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    PaintColourSwatch(dc, &dlg, -1, 128, 255 + 256, 400);
    PaintColourSwatch(dc, &dlg, 255, 0, 0, 999);  // no such control: nothing
  }
  wxImage img = bmp.ConvertToImage();
  EXPECT_EQ(img.GetRed(30, 20), 0);
  EXPECT_EQ(img.GetGreen(30, 20), 128);
  EXPECT_EQ(img.GetBlue(30, 20), 255);
  EXPECT_EQ(img.GetRed(10, 10), 0);    // outline in the current pen
  EXPECT_EQ(img.GetRed(5, 5), 255);    // outside stays white
  EXPECT_EQ(img.GetRed(60, 50), 255);
  dlg.Destroy();
}

namespace {

constexpr ColourRowIds kBoxRow = {600, 601, 602, 603, 604, 605};
constexpr ColourRowIds kGridRow = {610, 611, 612, 613, 614, 615};

// Two colour rows as the dialogs build them: one in a static box, one in a grid whose
// Select has a step after the pick.
class ColourDialog : public Validialog {
public:
  Rgb box{10, 20, 30};
  Rgb grid{40, 50, 60};
  int picks = 0;     // times the grid row's step ran
  Rgb seen;          // the grid's colour when it last ran
  wxString seenred;  // and its red field
  int run()
  {
    Create(nullptr, "Colours", "STR_COLOURS");
    auto* body = new wxBoxSizer(wxVERTICAL);
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, "Boxed");
    frame->Add(CreateColourRow(frame->GetStaticBox(), kBoxRow, box, {"box"}));
    body->Add(frame);
    auto* table = new wxFlexGridSizer(6, 0, 0);
    auto step = [this] {
      picks++;
      seen = grid;
      seenred = FieldText(kGridRow.red);
    };
    AddColourGridRow(this, table, kGridRow, "Grid", grid, {"grid", step});
    body->Add(table);
    LayoutDialog(body);
    return ShowModalWithDefault();
  }
};

std::vector<int> components(const Rgb& c) { return {c.red, c.green, c.blue}; }

// The swatches' colours once the toolkit has delivered the pending paints.
std::pair<int, int> swatches(wxDialog* d)
{
  drawn(d);
  auto* dlg = static_cast<Validialog*>(d);
  return {dlg->SwatchColour(kBoxRow), dlg->SwatchColour(kGridRow)};
}

}  // namespace

// Each swatch shows its row as typed so far (a component that does not read shows its
// variable, one out of range its nearest byte), without the variables changing before OK.
TEST(Validialog, ColourRowSwatchesFollowTheirOwnFields)
{
  ColourDialog dlg;
  ModalScript script;
  script.expect("Colours", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_EQ(swatches(d), std::pair(rgbpack(10, 20, 30), rgbpack(40, 50, 60)));
    type(d, kGridRow.green, "300");
    EXPECT_EQ(swatches(d), std::pair(rgbpack(10, 20, 30), rgbpack(40, 255, 60)));
    type(d, kBoxRow.red, "x");
    type(d, kBoxRow.blue, "255");
    EXPECT_EQ(swatches(d), std::pair(rgbpack(10, 20, 255), rgbpack(40, 255, 60)));
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(dlg.run(), wxID_CANCEL);
  EXPECT_EQ(dlg.box.red, 10);
  EXPECT_EQ(dlg.box.blue, 30);
  EXPECT_EQ(dlg.grid.green, 50);
  EXPECT_EQ(dlg.SwatchColour({0, 0, 0, 0, 999, 0}), -1);  // no such row
  dlg.Destroy();
}

// The picker opens on the row as typed, a component out of range at its nearest byte;
// its Cancel leaves the fields as typed.
TEST(Validialog, PickerStartsFromTheClampedRowAndItsCancelKeepsTheTyping)
{
  ColourDialog dlg;
  ModalScript script;
  script.expect("Colours", "", wxID_NONE, live([](wxDialog* d) {
    type(d, kGridRow.red, "-7");
    type(d, kGridRow.green, "300");
    click(d, kGridRow.select);
    EXPECT_EQ(fieldtext(d, kGridRow.red), "-7");
    EXPECT_EQ(fieldtext(d, kGridRow.green), "300");
    EXPECT_EQ(fieldtext(d, kGridRow.blue), "60");
    click(d, wxID_CANCEL);
  }));
  script.expect("Select Color", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_EQ(d->FindWindow(Cpalcols::kIdRadio)->GetLabel(), "  0 255  60");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(dlg.run(), wxID_CANCEL);
  EXPECT_EQ(dlg.picks, 0);
  EXPECT_EQ(sb.pickcolor, rgbpack(0, 255, 60));
  dlg.Destroy();
}

// The kit answers a row's Select. The picker opens on the row as typed (a field that
// does not read at its variable, one out of range at its nearest byte). A confirmed
// pick fills the fields and the variables, the swatch shows it, and the row's step
// runs after; a cancelled pick changes nothing and runs nothing more. The other row
// is left alone.
TEST(Validialog, ColourRowAnswersItsOwnSelect)
{
  defpalette();  // palette entry 6 is yellow
  struct Case {
    bool pickok;
    int grid[3];      // the grid's variables afterwards
    const char* red;  // its red field afterwards
    int swatch;
  } cases[] = {
      {true, {255, 255, 0}, "255", rgbpack(255, 255, 0)},
      {false, {40, 50, 60}, "7", rgbpack(7, 50, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pick " << c.pickok);
    ColourDialog dlg;
    ModalScript script;
    script.expect("Colours", "", wxID_NONE, live([&c](wxDialog* d) {
                    type(d, kGridRow.red, "7");
                    type(d, kGridRow.green, "x");
                    type(d, kGridRow.blue, "300");
                    click(d, kGridRow.select);
                    EXPECT_EQ(fieldtext(d, kGridRow.red), c.red);
                    EXPECT_EQ(fieldtext(d, kGridRow.green), c.pickok ? "255" : "x");
                    EXPECT_EQ(swatches(d), std::pair(rgbpack(10, 20, 30), c.swatch));
                    click(d, wxID_CANCEL);
                  }));
    script.expect("Select Color", "", wxID_NONE, live([&c](wxDialog* p) {
                    EXPECT_EQ(sb.pickcolor, rgbpack(7, 50, 255));
                    if (c.pickok) pick(p, Cpalcols::kIdRadio + 6);
                    click(p, c.pickok ? wxID_OK : wxID_CANCEL);
                  }));
    EXPECT_EQ(dlg.run(), wxID_CANCEL);
    EXPECT_EQ(components(dlg.grid), std::vector<int>(c.grid, c.grid + 3));
    EXPECT_EQ(dlg.picks, c.pickok ? 1 : 0);
    if (c.pickok) {
      EXPECT_EQ(components(dlg.seen), std::vector<int>(c.grid, c.grid + 3));
      EXPECT_EQ(dlg.seenred, "255");
    }
    EXPECT_EQ(components(dlg.box), std::vector<int>({10, 20, 30}));
    dlg.Destroy();
  }
}

// After a pick the user types a component back to what it held before the pick (or
// when the dialog opened): OK takes what the field shows.
TEST(Validialog, TypingBackAfterAPickIsWhatOkTakes)
{
  defpalette();  // palette entry 6 is yellow
  ColourDialog dlg;
  ModalScript script;
  script.expect("Colours", "", wxID_NONE, live([](wxDialog* d) {
                  type(d, kGridRow.red, "7");
                  click(d, kGridRow.select);
                  EXPECT_EQ(fieldtext(d, kGridRow.red), "255");
                  type(d, kGridRow.red, "7");    // as typed before the pick
                  type(d, kGridRow.blue, "60");  // as first shown
                  click(d, wxID_OK);
                }));
  script.expect("Select Color", "", wxID_NONE, live([](wxDialog* p) {
                  pick(p, Cpalcols::kIdRadio + 6);
                  click(p, wxID_OK);
                }));
  EXPECT_EQ(dlg.run(), wxID_OK);
  EXPECT_EQ(components(dlg.grid), std::vector<int>({7, 255, 60}));
  dlg.Destroy();
}

// The labels of a colour grid start at one left edge, whatever their ids and lengths.
TEST(Validialog, ColourGridLabelsStartAtOneEdge)
{
  Validialog dlg;
  dlg.Create(nullptr, "Grid", "STR_GRID");
  Rgb rgb[2];
  wxFlexGridSizer* grid = Validialog::CreateColourGrid(&dlg);
  const ColourRowIds rows[2] = {{wxID_ANY, 620, 621, 622, 623, 624}, {wxID_ANY, 630, 631, 632, 633, 634}};
  dlg.AddColourGridRow(&dlg, grid, rows[0], "Short", rgb[0], {"short"});
  dlg.AddColourGridRow(&dlg, grid, rows[1], "A much longer label", rgb[1], {"long"});
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(grid);
  dlg.LayoutDialog(body);
  std::vector<int> lefts;
  for (wxWindow* w : dlg.GetChildren())
    if (auto* t = dynamic_cast<wxStaticText*>(w); t && (t->GetLabel() == "Short" || t->GetLabel() == "A much longer label"))
      lefts.push_back(t->GetPosition().x);
  ASSERT_EQ(lefts.size(), 2u);
  EXPECT_EQ(lefts[0], lefts[1]);
  // The heads stand over their columns: "R" over the red fields.
  wxWindow* r = nullptr;
  for (wxWindow* w : dlg.GetChildren())
    if (w->GetId() == 6001 && w->GetLabel() == "R") r = w;
  ASSERT_NE(r, nullptr);
  const wxRect red = dlg.FindWindow(620)->GetRect();
  EXPECT_GE(r->GetRect().x, red.x);
  EXPECT_LE(r->GetRect().GetRight(), red.GetRight());
  dlg.Destroy();
}

// Every field is FieldWidth wide for its digits, with the same room beside the text
// whatever their number; CreateField keeps the text and the window name it is given.
TEST(Validialog, FieldsTakeTheirWidthFromTheirDigits)
{
  Validialog dlg;
  dlg.Create(nullptr, "Fields", "STR_FIELDS");
  const int room = FieldWidth(&dlg, 1) - DialogTextWidth(&dlg, "0");
  EXPECT_GT(room, 0);
  for (int chars : {1, 4, 9, 24}) {
    EXPECT_EQ(FieldWidth(&dlg, chars) - DialogTextWidth(&dlg, wxString('0', static_cast<size_t>(chars))), room)
        << chars;
    EXPECT_EQ(CreateField(&dlg, 700 + chars, chars)->GetSize().x, FieldWidth(&dlg, chars)) << chars;
  }
  double real = 0;
  int whole = 0;
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(dlg.CreateNumField(&dlg, wxID_ANY, 750, "Real:", &real, 5));
  body->Add(dlg.CreateNumField(&dlg, wxID_ANY, 751, "Whole:", &whole, 0, 9, 2));
  dlg.SetSizer(body);
  EXPECT_EQ(dlg.FindWindow(750)->GetSize().x, FieldWidth(&dlg, 5));
  EXPECT_EQ(dlg.FindWindow(751)->GetSize().x, FieldWidth(&dlg, 2));
  wxTextCtrl* named = CreateField(&dlg, 760, 3, "IDC_X", "IDC_EDITX");
  EXPECT_EQ(named->GetValue(), "IDC_X");
  EXPECT_EQ(named->GetName(), "IDC_EDITX");
  EXPECT_EQ(CreateField(&dlg, 761, 3)->GetName(), "text");
  dlg.Destroy();
}

TEST(Validialog, ListSelectionIsClampedToTheList)
{
  Validialog dlg;
  dlg.Create(nullptr, "List", "STR_LIST");
  wxSizer* sizer = dlg.CreateTitledListBox(&dlg, 500, 501, "Forms", 80);
  ASSERT_NE(sizer, nullptr);
  auto* list = control<wxListBox>(&dlg, 501);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 1u);  // one empty entry until the caller fills it
  EXPECT_EQ(dlg.CaptionWidth(), DialogTextWidth(&dlg, "x Forms    x"));
  EXPECT_GT(dlg.CaptionWidth(), DialogTextWidth(&dlg, "Forms"));
  list->Set(wxArrayString(3, std::vector<wxString>{"a", "b", "c"}.data()));
  SetListSelection(list, 10);
  EXPECT_EQ(list->GetSelection(), 2);
  SetListSelection(list, -5);
  EXPECT_EQ(list->GetSelection(), 0);
  list->Clear();
  SetListSelection(list, 1);  // empty list: nothing happens
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
  delete sizer;
  dlg.Destroy();
}

namespace {

constexpr int kCount = 210, kRule = 211, kLimited = 212;

// OK's order: the enable rule (the box greys the limited field), the fields, then the
// dialog's own check, which refuses a count of 0 with a text, 1 after telling the user itself.
class CheckedDialog : public Validialog {
public:
  int count = 5, limited = 5;
  bool rule = false;
  std::vector<int> asked;  // the counts the check saw

  int run()
  {
    Create(nullptr, "Checked", "STR_BOXED");
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(CreateNumField(this, wxID_ANY, kCount, "Count:", &count, -10, 10, 4));
    body->Add(new wxCheckBox(this, kRule, "Limit"));
    body->Add(CreateNumField(this, wxID_ANY, kLimited, "Limited:", &limited, 0, 10, 4));
    AttachCheckBoxValidator(kRule, &rule);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& e) {
          auto* box = control<wxCheckBox>(this, kRule);
          e.Enable(!box->GetValue());
        },
        kLimited);
    LayoutDialog(body);
    return ShowModalWithDefault();
  }

private:
  Refusal OkRefusal() override
  {
    asked.push_back(count);
    if (count == 0) return Refusal("The count must not be 0");
    if (count == 1) return Refusal(std::vector<std::string>{"The count must not be 1", "Nor 0"}, "Message");
    return Refusal("");  // an empty text refuses nothing
  }
};

}  // namespace

// A refusal keeps the dialog open, its text in one box titled kRefusalTitle, or each
// text in its own box under the title the refusal carries; the check
// runs after the enable rules (a field greyed only now does not block it) and after
// every field was taken; a field that does not read is refused before it is asked.
TEST(Validialog, OkAsksTheDialogsCheckAfterTheRulesAndTheFields)
{
  CheckedDialog dlg;
  ModalScript script;
  script.expect("Checked", "", wxID_NONE, live([&dlg](wxDialog* d) {
    type(d, kLimited, "99");
    control<wxCheckBox>(d, kRule)->SetValue(true);  // no update event yet
    type(d, kCount, "x");
    click(d, wxID_OK);  // the count's own message; the check is not asked
    EXPECT_TRUE(d->IsModal());
    EXPECT_TRUE(dlg.asked.empty());
    type(d, kCount, "0");
    click(d, wxID_OK);  // refused with the check's text
    EXPECT_TRUE(d->IsModal());
    type(d, kCount, "1");
    click(d, wxID_OK);  // refused with two texts under the refusal's own title
    EXPECT_TRUE(d->IsModal());
    type(d, kCount, "7");
    click(d, wxID_OK);
  }));
  script.expect("Error", "Count: 'x' is invalid", wxID_OK);
  script.expect(kRefusalTitle, "The count must not be 0", wxID_OK);
  script.expect("Message", "The count must not be 1", wxID_OK);
  script.expect("Message", "Nor 0", wxID_OK);
  EXPECT_EQ(dlg.run(), wxID_OK);
  EXPECT_EQ(dlg.asked, (std::vector<int>{0, 1, 7}));
  EXPECT_EQ(dlg.count, 7);
  EXPECT_EQ(dlg.limited, 5);  // greyed by the rule: neither validated nor taken
  EXPECT_TRUE(dlg.rule);
}

// Every refusal takes one road and has one look, whatever refused it and whatever its
// title: the warning sign. A text that is no number is refused over the dialog.
TEST(Validialog, EveryRefusalShowsTheWarningSign)
{
  wxDialog* checked = nullptr;
  const auto sign = [&checked](bool overdialog) {
    return [&checked, overdialog](wxDialog* box) {
      auto* message = dynamic_cast<wxMessageDialogBase*>(box);
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->GetMessageDialogStyle() & wxICON_MASK, wxICON_WARNING);
      if (overdialog) {
        ASSERT_NE(checked, nullptr);
        EXPECT_EQ(box->GetParent(), checked);
      }
    };
  };
  CheckedDialog dlg;
  ModalScript script;
  script.expect("Checked", "", wxID_NONE, live([&checked](wxDialog* d) {
                  checked = d;
                  for (const char* count : {"x", "20", "0", "1", "7"}) {
                    type(d, kCount, count);
                    click(d, wxID_OK);
                  }
                }));
  script.expect("Error", "Count: 'x' is invalid", wxID_OK, sign(true));
  script.expect("Error", "Count: Value of 20 is higher than limit of 10", wxID_OK, sign(false));
  script.expect(kRefusalTitle, "The count must not be 0", wxID_OK, sign(false));
  script.expect("Message", "The count must not be 1", wxID_OK, sign(false));
  script.expect("Message", "Nor 0", wxID_OK, sign(false));
  EXPECT_EQ(dlg.run(), wxID_OK);
  EXPECT_EQ(dlg.count, 7);
}

// The refusals that come without a dialog look the same: a bar's field (its text no
// number, its number out of range) and a bar's setting, under the one title.
TEST(Validialog, BarRefusalsShowTheOneTitleAndTheWarningSign)
{
  const auto warning = [](wxDialog* box) {
    auto* message = dynamic_cast<wxMessageDialogBase*>(box);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetMessageDialogStyle() & wxICON_MASK, wxICON_WARNING);
  };
  ModalScript script;
  script.expect(kRefusalTitle, "Rescale (%): 'abc' is invalid", wxID_OK, warning);
  script.expect(kRefusalTitle, "The rescale step must be above 0 and at most 1000 %", wxID_OK, warning);
  script.expect(kRefusalTitle, "Stereo rotation angle out of bounds: from -10 to 10 degrees", wxID_OK, warning);
  double value = 5;
  EXPECT_FALSE(readbarfield("Rescale (%)", "abc", kRescaleField, value));
  EXPECT_FALSE(readbarfield("Rescale (%)", "0", kRescaleField, value));
  ShowRefusal(Refusal(barstereoangle(45), kRefusalTitle));
  EXPECT_EQ(value, 5);
  EXPECT_EQ(script.shown(), 3);
}

}  // namespace vx::test
