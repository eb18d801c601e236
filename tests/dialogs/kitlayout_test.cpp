// The kit's layout helpers: the sized button, the least width, a line of controls, a
// label before its fields, the label-and-number grid row and the indices row, each
// binding its fields in the call that builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/state_block.h"
#include "dialogs/base/kitlayout.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/validialog.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

// The dialog metrics' button size for the length of a test.
class ButtonMetrics {
public:
  ButtonMetrics(int width, int height) : kept{sb.btnsize[0], sb.btnsize[1]}
  {
    sb.btnsize[0] = width;
    sb.btnsize[1] = height;
  }
  ~ButtonMetrics()
  {
    sb.btnsize[0] = kept[0];
    sb.btnsize[1] = kept[1];
  }

private:
  int kept[2];
};

}  // namespace

// The width asked for or the label's own, whichever is more; never lower than the
// standard buttons' height.
TEST(KitLayout, SizedButtonIsAtLeastTheStandardSize)
{
  const ButtonMetrics metrics(150, 60);
  Validialog dlg;
  dlg.Create(nullptr, "Buttons", "STR_BUTTONS");
  const wxString shortlabel = "Go", longlabel = "A label much longer than one hundred and fifty pixels";
  const int shortbest = wxButton(&dlg, wxID_ANY, shortlabel).GetBestSize().x;
  const int longbest = wxButton(&dlg, wxID_ANY, longlabel).GetBestSize().x;
  ASSERT_LT(shortbest, 150);
  ASSERT_GT(longbest, 220);
  const struct {
    wxString label;
    int width, expect;
  } cases[] = {
      {shortlabel, 0, 150},         // the standard width
      {shortlabel, -1, shortbest},  // the label's width alone
      {shortlabel, 220, 220},       // wider than the standard
      {shortlabel, 90, shortbest > 90 ? shortbest : 90},
      {longlabel, 0, longbest},  // the label widens it
      {longlabel, 220, longbest},
  };
  for (const auto& c : cases) {
    wxButton* b = CreateSizedButton(&dlg, wxID_ANY, c.label, c.width);
    EXPECT_EQ(b->GetMinSize(), wxSize(c.expect, 60)) << c.label << " " << c.width;
  }
  dlg.Destroy();
}

// Without metrics the toolkit's own size stands.
TEST(KitLayout, SizedButtonWithoutMetricsTakesTheToolkitsSize)
{
  const ButtonMetrics metrics(0, 0);
  Validialog dlg;
  dlg.Create(nullptr, "Buttons", "STR_BUTTONS");
  const wxSize best = wxButton(&dlg, wxID_ANY, "Go").GetBestSize();
  EXPECT_EQ(CreateSizedButton(&dlg, wxID_ANY, "Go")->GetMinSize(), best);
  dlg.Destroy();
}

// The width asked for or the contents' own, whichever is more; the height stays the
// window's own.
TEST(KitLayout, MinWidthIsTheWidthAskedForOrTheContentsWidth)
{
  Validialog dlg;
  dlg.Create(nullptr, "Widths", "STR_WIDTHS");
  const wxString label = "A label of some length";
  const int best = wxStaticText(&dlg, wxID_ANY, label).GetBestSize().x;
  ASSERT_GT(best, 40);
  const struct {
    int width, expect;
  } cases[] = {{best + 50, best + 50}, {40, best}, {0, best}};
  for (const auto& c : cases) {
    auto* text = new wxStaticText(&dlg, wxID_ANY, label);
    SetMinWidth(text, c.width);
    EXPECT_EQ(text->GetMinSize(), wxSize(c.expect, -1)) << c.width;
  }
  dlg.Destroy();
}

TEST(KitLayout, RowsAndTheirControlsTakeTheirBorders)
{
  Validialog dlg;
  dlg.Create(nullptr, "Rows", "STR_ROWS");
  auto* body = new wxBoxSizer(wxVERTICAL);
  wxBoxSizer* flush = AddRow(body);
  wxBoxSizer* spaced = AddRow(body, kLooseBorder);
  EXPECT_EQ(body->GetItem(flush)->GetBorder(), 0);
  EXPECT_EQ(body->GetItem(spaced)->GetFlag() & wxALL, wxALL);
  EXPECT_EQ(body->GetItem(spaced)->GetBorder(), kLooseBorder);
  EXPECT_EQ(spaced->GetOrientation(), wxHORIZONTAL);
  auto* line = new wxStaticText(&dlg, wxID_ANY, "line");
  auto* cell = new wxStaticText(&dlg, wxID_ANY, "cell");
  auto* before = new wxStaticText(&dlg, wxID_ANY, "before a gap");
  AddToRow(spaced, line);
  AddToRow(spaced, cell, kTightBorder, wxALIGN_CENTER);
  AddToRow(spaced, before, kColumnGap, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  EXPECT_EQ(spaced->GetItem(line)->GetFlag(), wxALL | wxALIGN_CENTER_VERTICAL);
  EXPECT_EQ(spaced->GetItem(line)->GetBorder(), kControlBorder);
  EXPECT_EQ(spaced->GetItem(cell)->GetFlag(), wxALL | wxALIGN_CENTER);
  EXPECT_EQ(spaced->GetItem(cell)->GetBorder(), kTightBorder);
  // The border on the sides asked for only.
  EXPECT_EQ(spaced->GetItem(before)->GetFlag(), wxRIGHT | wxALIGN_CENTER_VERTICAL);
  EXPECT_EQ(spaced->GetItem(before)->GetBorder(), kColumnGap);
  dlg.SetSizer(body);
  dlg.Destroy();
}

namespace {

constexpr int kPensLabel = 340, kFirstPen = 341, kSecondPen = 342, kName = 343;

// Where w stands among its parent's windows.
int windowplace(wxWindow* w)
{
  const wxWindowList& all = w->GetParent()->GetChildren();
  return static_cast<int>(std::distance(all.begin(), std::find(all.begin(), all.end(), w)));
}

}  // namespace

// A label before its fields: first on the line and among the windows, each field the
// gap after what stands before it, all centred across the line; a field's message
// names it by the label, and a field of proportion 1 takes the room its line leaves.
TEST(KitLayout, LabelledFieldsStandAfterTheirLabel)
{
  Validialog dlg;
  dlg.Create(nullptr, "Labelled", "STR_LABELLED");
  int first = 1, second = 2;
  wxString name = "pen";
  auto* body = new wxBoxSizer(wxVERTICAL);
  AddToRow(AddRow(body), CreateLabelled(&dlg, kPensLabel, "Pens:", kLooseBorder)
                             ->Field(CreateField(&dlg, kFirstPen, 3))
                             ->Field(CreateField(&dlg, kSecondPen, 6)));
  body->Add(CreateLabelled(&dlg, wxID_ANY, "Name:")->Field(CreateField(&dlg, kName, 4), 1), 0, wxEXPAND);
  auto* wide = new wxStaticText(&dlg, wxID_ANY, "A line much wider than the name and its field together");
  body->Add(wide);
  dlg.AttachIntValidator(kFirstPen, &first);
  dlg.AttachIntValidator(kSecondPen, &second, 0, 255);
  dlg.AttachTextValidator(kName, &name);
  dlg.LayoutDialog(body);
  dlg.TransferDataToWindow();

  wxWindow* label = dlg.FindWindow(kPensLabel);
  wxWindow* pens[2] = {dlg.FindWindow(kFirstPen), dlg.FindWindow(kSecondPen)};
  ASSERT_TRUE(label && pens[0] && pens[1]);
  const wxRect l = label->GetRect(), a = pens[0]->GetRect(), b = pens[1]->GetRect();
  EXPECT_EQ(a.x, l.GetRight() + 1 + kLooseBorder);
  EXPECT_EQ(b.x, a.GetRight() + 1 + kLooseBorder);
  EXPECT_LE(std::abs((l.y + l.height / 2) - (a.y + a.height / 2)), 1);
  EXPECT_EQ(a.y, b.y);
  EXPECT_LT(windowplace(label), windowplace(pens[0]));
  EXPECT_LT(windowplace(pens[0]), windowplace(pens[1]));
  // The name's field reaches the right end of the widest line.
  EXPECT_EQ(dlg.FindWindow(kName)->GetRect().GetRight(), wide->GetRect().GetRight());
  EXPECT_GT(dlg.FindWindow(kName)->GetSize().x, FieldWidth(&dlg, 4));

  type(&dlg, kSecondPen, "300");
  {
    ModalScript script;
    script.expect(kRefusalTitle, "Pens: Value of 300 is higher than limit of 255", wxID_OK);
    EXPECT_FALSE(dlg.TakeFields());
  }
  dlg.Destroy();
}

namespace {

constexpr int kWhole = 300, kAny = 301, kReal = 302, kFree = 303, kWholeLabel = 310;
constexpr int kIndices[3] = {320, 321, 322}, kNormal[3] = {330, 331, 332};

// A grid of the four kinds of number rows and the two kinds of indices rows.
class RowsDialog : public Validialog {
public:
  int whole = 5, any = -40;
  double real = 0.5, free = 1e6;
  int hkl[3] = {1, -1, 0};
  double cart[3] = {0.25, 0, 1};
  wxFlexGridSizer* grid = nullptr;

  void build()
  {
    Create(nullptr, "Rows", "STR_ROWS");
    auto* body = new wxBoxSizer(wxVERTICAL);
    grid = new wxFlexGridSizer(2, 0, 0);
    AddNumberRow(this, grid, {kWholeLabel, "Whole:", kWhole, 3, "IDC_WHOLE", kTightBorder}, &whole, 0, 255);
    AddNumberRow(this, grid, {wxID_ANY, "Any:", kAny, 4}, &any);
    AddNumberRow(this, grid, {wxID_ANY, "Real:", kReal, 5}, &real, 0.0, 1.0);
    AddNumberRow(this, grid, {wxID_ANY, "Free:", kFree, 8}, &free);
    body->Add(grid);
    auto* indices = new wxBoxSizer(wxHORIZONTAL);
    AddIndexRow(this, indices, wxID_ANY, "Indices:", kIndices, {hkl, 4}, kControlBorder);
    body->Add(indices);
    auto* normal = new wxBoxSizer(wxHORIZONTAL);
    AddIndexRow(this, normal, wxID_ANY, "Normal:", kNormal, cart);
    body->Add(normal);
    LayoutDialog(body);
    TransferDataToWindow();
  }
};

}  // namespace

// Each row's label and field stand side by side, the field shows its variable at once
// and OK's taking reads it back.
TEST(KitLayout, NumberAndIndexRowsShowAndTakeTheirVariables)
{
  RowsDialog dlg;
  dlg.build();
  ASSERT_EQ(dlg.grid->GetItemCount(), 8u);
  auto* label = as<wxStaticText>(dlg.grid->GetItem(size_t{0})->GetWindow(), "the first item of the grid");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetLabel(), "Whole:");
  EXPECT_EQ(label->GetId(), kWholeLabel);
  EXPECT_EQ(dlg.grid->GetItem(size_t{1})->GetWindow(), dlg.FindWindow(kWhole));
  EXPECT_EQ(dlg.grid->GetItem(size_t{1})->GetBorder(), kTightBorder);
  EXPECT_EQ(dlg.FindWindow(kWhole)->GetName(), "IDC_WHOLE");
  EXPECT_EQ(dlg.FindWindow(kWhole)->GetSize().x, FieldWidth(&dlg, 3));
  EXPECT_EQ(dlg.FindWindow(kIndices[0])->GetSize().x, FieldWidth(&dlg, 4));
  EXPECT_EQ(dlg.FindWindow(kNormal[0])->GetSize().x, FieldWidth(&dlg, 9));
  EXPECT_EQ(fieldtext(&dlg, kWhole), "5");
  EXPECT_EQ(fieldtext(&dlg, kAny), "-40");
  EXPECT_EQ(fieldtext(&dlg, kIndices[1]), "-1");
  EXPECT_NE(fieldtext(&dlg, kNormal[0]), "");

  const struct {
    int id;
    const char* text;
  } typed[] = {{kWhole, "200"},    {kAny, "-7000"},     {kReal, "0.75"},    {kFree, "-3.5"},
               {kIndices[0], "2"}, {kIndices[2], "-3"}, {kNormal[1], "0.5"}};
  for (const auto& t : typed) type(&dlg, t.id, t.text);
  EXPECT_TRUE(dlg.TakeFields());
  EXPECT_EQ(dlg.whole, 200);
  EXPECT_EQ(dlg.any, -7000);
  EXPECT_DOUBLE_EQ(dlg.real, 0.75);
  EXPECT_DOUBLE_EQ(dlg.free, -3.5);
  EXPECT_EQ(dlg.hkl[0], 2);
  EXPECT_EQ(dlg.hkl[1], -1);
  EXPECT_EQ(dlg.hkl[2], -3);
  EXPECT_DOUBLE_EQ(dlg.cart[1], 0.5);
  dlg.Destroy();
}

// A row with limits refuses a number outside them, naming the field by its label; an
// index refuses a fraction, a Cartesian component takes one.
TEST(KitLayout, RowsRefuseWhatTheirValidatorRefuses)
{
  const struct {
    int id;
    const char* text;
    const char* caption;  // of the field's message; null when the field reads
    const char* message;  // checked when not empty
  } cases[] = {{kWhole, "300", kRefusalTitle, "Whole: Value of 300 is higher than limit of 255"},  // named by its label
               {kReal, "1.5", kRefusalTitle, ""},
               {kAny, "99999", nullptr, ""},
               {kIndices[0], "1.5", kRefusalTitle, ""},
               {kNormal[0], "1.5", nullptr, ""}};
  for (const auto& c : cases) {
    RowsDialog dlg;
    dlg.build();
    type(&dlg, c.id, c.text);
    {
      ModalScript script;
      if (c.caption) script.expect(c.caption, c.message, wxID_OK);
      EXPECT_EQ(dlg.TakeFields(), c.caption == nullptr) << c.id << " " << c.text;
    }
    dlg.Destroy();
  }
}

}  // namespace vx::test
