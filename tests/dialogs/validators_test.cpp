// The numeric validators on real text fields: what they show, what they refuse with
// which message, and what reaches the bound variable.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/validators.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/validialog.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kField = 100;

// A dialog (never shown) holding one text field.
struct FieldDialog {
  Validialog dlg;
  wxTextCtrl* field;
  FieldDialog()
  {
    dlg.Create(nullptr, "Test", "STR_TEST");
    field = new wxTextCtrl(&dlg, kField, "IDC_EDIT1");
  }
  ~FieldDialog() { dlg.Destroy(); }
  wxValidator* validator() { return field->GetValidator(); }
  // What the toolkit does for a field when OK is pressed.
  bool ok() { return validator()->Validate(&dlg) && validator()->TransferFromWindow(); }
};

}  // namespace

TEST(Validators, IntegerFieldRefusesWhatIsNotAWholeNumber)
{
  for (const char* text : {"3.0", "+5", " 7", "-", "1-2", "", "2147483648"}) {
    FieldDialog d;
    int value = 99;
    d.dlg.AttachIntValidator(kField, &value);
    d.field->ChangeValue(text);
    ModalScript script;
    script.expect("Error", std::string("'") + text + "' is invalid", wxID_OK);
    EXPECT_FALSE(d.ok()) << text;
    EXPECT_EQ(value, 99) << text;
  }
}

TEST(Validators, IntegerLimitsPassAndTheNextValuesAreRefused)
{
  struct Row { const char* text; const char* message; int stored; };
  const Row rows[] = {
      {"-12", nullptr, -12},  // no limits
      {"0", nullptr, 0},
      {"255", nullptr, 255},
      {"256", "Value of 256 is higher than limit of 255", 7},
      {"-1", "Value of -1 is lower than limit of 0", 7},
  };
  for (const Row& r : rows) {
    FieldDialog d;
    int value = 7;
    bool limits = std::string(r.text) != "-12";
    if (limits)
      d.dlg.AttachIntValidator(kField, &value, 0, 255);
    else
      d.dlg.AttachIntValidator(kField, &value);
    d.field->ChangeValue(r.text);
    ModalScript script;
    if (r.message) script.expect("Error", r.message, wxID_OK);
    EXPECT_EQ(d.ok(), r.message == nullptr) << r.text;
    EXPECT_EQ(value, r.stored) << r.text;
  }
}

TEST(Validators, DoubleFieldShowsSixDigitsAndKeepsAnUntouchedValue)
{
  FieldDialog d;
  int events = 0;
  d.field->Bind(wxEVT_TEXT, [&](wxCommandEvent&) { events++; });
  double value = 1.23456789;
  d.dlg.AttachDoubleValidator(kField, &value);
  ASSERT_TRUE(d.dlg.TransferDataToWindow());
  EXPECT_EQ(d.field->GetValue(), "1.23457");
  EXPECT_EQ(events, 0);  // filling a field is no edit
  ModalScript script;
  EXPECT_TRUE(d.ok());
  EXPECT_EQ(value, 1.23456789);  // the field still shows what was written: not read back
  d.field->ChangeValue("1.23456");
  d.field->ChangeValue("1.23457");  // typed over with the same text: still untouched
  EXPECT_TRUE(d.ok());
  EXPECT_EQ(value, 1.23456789);

  value = 1234567;
  d.dlg.TransferDataToWindow();
  EXPECT_EQ(d.field->GetValue(), "1.23457e+06");
  d.field->ChangeValue(" 7 ");
  EXPECT_TRUE(d.ok());
  EXPECT_EQ(value, 7);
  d.field->ChangeValue("-3e20");  // a field without limits takes any number
  EXPECT_TRUE(d.ok());
  EXPECT_EQ(value, -3e20);
}

// A real field holding more than one number refuses it whole: no leading part of it
// reaches the variable.
TEST(Validators, RealFieldRefusesTextThatIsNotWhollyANumber)
{
  for (const char* text : {"12abc", "5,64", "1.5 2", "3 deg"}) {
    FieldDialog d;
    double value = 99;
    d.dlg.AttachDoubleValidator(kField, &value);
    d.field->ChangeValue(text);
    ModalScript script;
    script.expect("Error", std::string("'") + text + "' is invalid", wxID_OK);
    EXPECT_FALSE(d.ok()) << text;
    EXPECT_EQ(value, 99) << text;
  }
}

// Fields read while the dialog stays open (Get Angle, the colour swatches): a text
// typed back to the one first written must reach the variable again.
TEST(Validators, TextTypedBackAfterAReadIsTakenAgain)
{
  FieldDialog d;
  int index = 0;
  d.dlg.AttachIntValidator(kField, &index);
  ASSERT_TRUE(d.dlg.TransferDataToWindow());
  ModalScript script;
  d.field->ChangeValue("1");
  EXPECT_TRUE(d.ok());
  EXPECT_EQ(index, 1);
  d.field->ChangeValue("0");
  EXPECT_TRUE(d.ok());
  EXPECT_EQ(index, 0);

  FieldDialog r;
  double value = 1.23456789;
  r.dlg.AttachDoubleValidator(kField, &value);
  ASSERT_TRUE(r.dlg.TransferDataToWindow());
  r.field->ChangeValue("2");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(value, 2.0);
  r.field->ChangeValue("1.23457");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(value, 1.23457);
  EXPECT_TRUE(r.ok());  // read again unchanged: stays
  EXPECT_EQ(value, 1.23457);
}

TEST(Validators, DoubleFieldRefusesNonFiniteNumbers)
{
  for (const char* text : {"nan", "inf", "-inf", "1e999", "NAN", "", "x1"}) {
    FieldDialog d;
    double value = 2.5;
    d.dlg.AttachDoubleValidator(kField, &value, -1e10, 1e10);
    d.field->ChangeValue(text);
    ModalScript script;
    script.expect("Error", std::string("'") + text + "' is invalid", wxID_OK);
    EXPECT_FALSE(d.ok()) << text;
    EXPECT_EQ(value, 2.5) << text;
  }
}

TEST(Validators, RealLimitsAreCheckedInTheirOwnType)
{
  FieldDialog d;
  float f = 1;
  d.field->SetValidator(wxFltValidator(&f, true, 0.5f, 2.5f));
  d.field->ChangeValue("2.6");
  {
    ModalScript script;
    script.expect("Error", "Value of 2.6 is higher than limit of 2.5", wxID_OK);
    EXPECT_FALSE(d.ok());
  }
  EXPECT_EQ(f, 1.0f);
  d.field->ChangeValue("2.5");
  ModalScript script;
  EXPECT_TRUE(d.ok());
  EXPECT_EQ(f, 2.5f);
}

TEST(Validators, DisabledFieldPassesAndKeepsItsVariable)
{
  FieldDialog d;
  double value = 3;
  d.dlg.AttachDoubleValidator(kField, &value, 0, 10);
  d.field->ChangeValue("nan");
  d.field->Disable();
  ModalScript script;  // no box expected
  EXPECT_TRUE(d.ok());
  EXPECT_EQ(value, 3);
}

TEST(Validators, ControlThatIsNoTextFieldIsReportedWithAnEmptyText)
{
  Validialog dlg;
  dlg.Create(nullptr, "Test", "STR_TEST");
  auto* box = new wxCheckBox(&dlg, kField, "Static0");
  int value = 4;
  dlg.AttachIntValidator(kField, &value);
  EXPECT_FALSE(box->GetValidator()->TransferToWindow());
  {
    ModalScript script;
    script.expect("Error", "'' is invalid", wxID_OK);
    EXPECT_FALSE(box->GetValidator()->Validate(&dlg));
  }
  EXPECT_FALSE(box->GetValidator()->TransferFromWindow());
  EXPECT_EQ(value, 4);
  dlg.Destroy();
}

// Each message names its field by the label the layout shows it under, as the
// dialogs build their fields: a label before it on its line (also for the second of
// the fields after it), the caption above a row of fields, a grid's row label and
// column head, the title of the box it stands in; a label the dialog gives overrides
// them, and a field without any (a unit after it, a label further up in the dialog
// that heads another field) keeps the bare message.
TEST(Validators, MessagesNameTheFieldByItsLabelInTheLayout)
{
  Validialog dlg;
  dlg.Create(nullptr, "Test", "STR_TEST");
  enum { kLine = 200, kTriple, kCell, kBoxed, kGiven, kBare, kSecond };
  auto* body = new wxBoxSizer(wxVERTICAL);
  int values[6] = {};
  body->Add(dlg.CreateNumField(&dlg, wxID_ANY, kLine, "Central distance:", &values[0], 0, 10, 4));
  auto* vector = new wxBoxSizer(wxHORIZONTAL);
  vector->Add(new wxStaticText(&dlg, wxID_ANY, "Illumination vector:"));
  vector->Add(CreateField(&dlg, kSecond + 100, 3));
  vector->Add(CreateField(&dlg, kSecond, 3));
  body->Add(vector);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(&dlg, wxID_ANY, "Indices of face (hkl)"));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(CreateField(&dlg, kTriple + 100, 3));
  row->Add(CreateField(&dlg, kTriple, 3));
  column->Add(row);
  body->Add(column);
  auto* grid = new wxFlexGridSizer(3, 0, 0);
  for (const char* head : {" ", "Current factors", "Universal"}) grid->Add(new wxStaticText(&dlg, wxID_ANY, head));
  grid->Add(new wxStaticText(&dlg, wxID_ANY, "Printer:"));
  grid->Add(CreateField(&dlg, kCell, 6));
  grid->Add(new wxStaticText(&dlg, wxID_ANY, "2.54"));
  body->Add(grid);
  auto* box = new wxStaticBoxSizer(wxVERTICAL, &dlg, "Maxima for indices");
  box->Add(CreateField(box->GetStaticBox(), kBoxed, 3));
  body->Add(box);
  body->Add(new wxStaticText(&dlg, wxID_ANY, "0.1"));
  body->Add(CreateField(&dlg, kGiven, 3));
  auto* alone = new wxBoxSizer(wxHORIZONTAL);
  alone->Add(CreateField(&dlg, kBare, 3));
  alone->Add(new wxStaticText(&dlg, wxID_ANY, "Deg."));  // after the field: not its label
  body->Add(alone);
  dlg.LayoutDialog(body);
  for (int id : {kTriple, kCell, kBoxed, kGiven, kBare, kSecond}) dlg.AttachIntValidator(id, &values[1], 0, 10);
  dlg.SetFieldLabel(kGiven, "Nominal white value 0.1");

  const struct {
    int id;
    const char* label;
    const char* message;  // for the text "x"
  } rows[] = {
      {kLine, "Central distance", "Central distance: 'x' is invalid"},
      {kSecond, "Illumination vector", "Illumination vector: 'x' is invalid"},
      {kTriple, "Indices of face (hkl)", "Indices of face (hkl): 'x' is invalid"},
      {kCell, "Printer, Current factors", "Printer, Current factors: 'x' is invalid"},
      {kBoxed, "Maxima for indices", "Maxima for indices: 'x' is invalid"},
      {kGiven, "0.1", "Nominal white value 0.1: 'x' is invalid"},
      {kBare, "", "'x' is invalid"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.label);
    wxWindow* field = dlg.FindWindow(r.id);
    EXPECT_EQ(FieldLabel(field).utf8_string(), r.label);
    static_cast<wxTextCtrl*>(field)->ChangeValue("x");
    ModalScript script;
    script.expect(kRefusalTitle, r.message, wxID_OK);
    EXPECT_FALSE(field->GetValidator()->Validate(&dlg));
  }
  // The range message names the field the same way.
  static_cast<wxTextCtrl*>(dlg.FindWindow(kCell))->ChangeValue("11");
  {
    ModalScript script;
    script.expect(kRefusalTitle, "Printer, Current factors: Value of 11 is higher than limit of 10", wxID_OK);
    EXPECT_FALSE(dlg.FindWindow(kCell)->GetValidator()->Validate(&dlg));
  }
  dlg.Destroy();
}

}  // namespace vx::test
