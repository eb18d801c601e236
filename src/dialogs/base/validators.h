// Validators binding a numeric text field of a dialog to an int, float or double.
// They write the variable into the field when the dialog is shown (without a
// text-changed event), read it back on OK, and refuse a text that is not a number
// or lies outside the inclusive limits, with a refusal (ShowRefusal): a text that is
// no number over the dialog, with the warning sign.
//
// A field whose text is still the one the validator wrote (or last read) leaves its
// variable alone: the field shows a value rounded ("%g"), and reading that back would
// change a value the user never touched.
//
// A disabled field validates as true and transfers nothing: the toolkit validates
// disabled fields too, and a dialog that disables a field it cannot fill must still
// be confirmable.
//
// The messages name the field ("Red: 'abc' is invalid"): by the label the dialog gave
// the validator, else by the label the layout shows beside it (FieldLabel).
#pragma once

#include <wx/string.h>
#include <wx/validate.h>

namespace vx {

// The label a field has in its dialog's layout, as a message names it, asking the
// sizers around it in turn from the innermost: on its own line the static text before
// it and the fields it heads ("Illumination vector: x y z"); in a grid the row's
// label before it and the head of its column ("Screen, Current factors"); a caption
// right above the line that holds it; the title of the box it stands in. Without the
// colon at its end; empty when the layout has none.
wxString FieldLabel(const wxWindow* field);

// The label part every validator of the kit has.
class FieldValidator : public wxValidator {
public:
  // The label the messages name the field by; empty: the layout's (FieldLabel).
  void SetFieldLabel(const wxString& label) { fieldlabel = label; }
  // The label the messages use now.
  wxString MessageLabel() const;

protected:
  wxString fieldlabel;
};

template <class T>
class NumValidator : public FieldValidator {
public:
  NumValidator(T* value, bool checkRange, T min, T max)
      : value(value), checkRange(checkRange), min(min), max(max) {}
  NumValidator(const NumValidator& v) : FieldValidator() { Copy(v); }

  bool Copy(const NumValidator& v);
  bool Validate(wxWindow* parent) override;
  bool TransferToWindow() override;
  bool TransferFromWindow() override;
  // Reads the field into the parsed value; false when the field is no enabled text
  // field (text then stays empty) or its text is not a valid number.
  bool ParseValue(wxString& text);

protected:
  T* value;          // bound variable, not owned
  T parsed{};        // number last read from the field
  wxString written;  // text last written into the field
  bool checkRange;
  T min, max;        // inclusive limits
};

extern template class NumValidator<int>;
extern template class NumValidator<float>;
extern template class NumValidator<double>;

class wxIntValidator : public NumValidator<int> {
public:
  using NumValidator::NumValidator;
  wxObject* Clone() const override { return new wxIntValidator(*this); }
};

class wxFltValidator : public NumValidator<float> {
public:
  using NumValidator::NumValidator;
  wxObject* Clone() const override { return new wxFltValidator(*this); }
};

class wxDblValidator : public NumValidator<double> {
public:
  using NumValidator::NumValidator;
  wxObject* Clone() const override { return new wxDblValidator(*this); }
};

// A component of a Cartesian vector, unchecked: its field shows the value as the
// Cartesian lists do (fmtcart), without the rounding of the turn or normalisation
// that computed it and without a negative zero. Untouched, the field still leaves
// the exact value alone.
class wxCartValidator : public wxDblValidator {
public:
  explicit wxCartValidator(double* value) : wxDblValidator(value, false, 0.0, 0.0) {}
  wxObject* Clone() const override { return new wxCartValidator(*this); }
  bool TransferToWindow() override;
};

}  // namespace vx
