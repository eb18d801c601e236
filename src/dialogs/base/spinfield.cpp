#include "dialogs/base/spinfield.h"

#include <gtk/gtk.h>
#include <wx/spinctrl.h>

#include "dialogs/base/questions.h"
#include "dialogs/base/validators.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

// The toolkit's spin field puts a number typed outside its range at the nearer end
// when the field loses the focus (or is read), without a word: 60 typed into a field
// of 1 to 32 becomes 32. This one keeps the text as typed, a number outside the range
// as well as a text that is no number, for the validator to read. The arrows still
// stay within the range, starting from the last number the field took.
class KeptSpin : public wxSpinCtrl {
public:
  KeptSpin(wxWindow* parent, int id, int min, int max, int value)
      : wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, min, max, value)
  {}

  // The toolkit reads the text: a text outside the range is shown on as it is (the
  // toolkit's own text override, which a change of the value ends) and the value stays.
  GTKInputResult GTKInput(double* value) const override
  {
    const wxString text = GetTextValue();
    int n = 0;
    if (parseint(utf8(text), n) && n >= GetMin() && n <= GetMax()) return wxSpinCtrl::GTKInput(value);
    const_cast<KeptSpin*>(this)->GTKSetTextOverride(text);
    *value = gtk_spin_button_get_value(GTK_SPIN_BUTTON(m_widget));
    return GTKInput_Converted;
  }
};

// Binds the spin field to its variable: shows the variable, takes the number typed
// (outside the range too, for the dialog to refuse) and refuses a text that is no
// whole number as the number fields do ("Frames per second: 'abc' is invalid").
class SpinValidator : public FieldValidator {
public:
  explicit SpinValidator(int* value) : value(value) {}
  SpinValidator(const SpinValidator& v) : FieldValidator() { Copy(v); }
  bool Copy(const SpinValidator& v)
  {
    wxValidator::Copy(v);
    fieldlabel = v.fieldlabel;
    value = v.value;
    return true;
  }
  wxObject* Clone() const override { return new SpinValidator(*this); }

  bool Validate(wxWindow* parent) override
  {
    auto* spin = dynamic_cast<wxSpinCtrl*>(GetWindow());
    if (!spin || !spin->IsEnabled()) return true;
    int n = 0;
    const wxString text = spin->GetTextValue();
    if (parseint(utf8(text), n)) return true;
    spin->SetFocus();
    BoxParentScope over(parent);
    ShowRefusal(Refusal(invalidmsg(utf8(MessageLabel()), utf8(text))));
    return false;
  }
  bool TransferToWindow() override
  {
    auto* spin = dynamic_cast<wxSpinCtrl*>(GetWindow());
    if (!spin) return false;
    spin->SetValue(*value);
    return true;
  }
  bool TransferFromWindow() override
  {
    auto* spin = dynamic_cast<wxSpinCtrl*>(GetWindow());
    if (!spin) return false;
    if (!spin->IsEnabled()) return true;
    return parseint(utf8(spin->GetTextValue()), *value);
  }

private:
  int* value;  // bound variable, not owned
};

}  // namespace

wxSpinCtrl* CreateSpinField(wxWindow* parent, int id, int* value, int min, int max)
{
  auto* spin = new KeptSpin(parent, id, min, max, *value);
  spin->SetValidator(SpinValidator(value));
  return spin;
}

}  // namespace vx
