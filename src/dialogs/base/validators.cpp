#include "dialogs/base/validators.h"

#include <type_traits>

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "dialogs/base/validators_data.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

bool parse(const std::string& s, int& v) { return parseint(s, v); }
bool parse(const std::string& s, float& v) { return parsefloat(s, v); }
bool parse(const std::string& s, double& v) { return parsedouble(s, v); }

std::string shown(int v) { return fmtint(v); }
std::string shown(double v) { return fmtreal(v); }

std::string rangemsg(int v, int min, int max) { return intrangemsg(v, min, max); }
// Floats compare as floats and print widened to double.
std::string rangemsg(float v, float min, float max)
{
  if (v < min) return realrangemsg(v, min, max);
  if (v > max) return realrangemsg(v, min, max);
  return {};
}
std::string rangemsg(double v, double min, double max) { return realrangemsg(v, min, max); }

template <class T>
const char* caption()
{
  return std::is_same_v<T, int> ? kIntCaption : kNumCaption;
}

}  // namespace

template <class T>
bool NumValidator<T>::Copy(const NumValidator& v)
{
  wxValidator::Copy(v);
  value = v.value;
  parsed = v.parsed;
  written = v.written;
  checkRange = v.checkRange;
  min = v.min;
  max = v.max;
  return true;
}

template <class T>
bool NumValidator<T>::ParseValue(wxString& text)
{
  text.clear();
  auto* field = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (!field || !field->IsEnabled()) return false;
  text = field->GetValue();
  return parse(utf8(text), parsed);
}

template <class T>
bool NumValidator<T>::Validate(wxWindow* parent)
{
  auto* field = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (field && !field->IsEnabled()) return true;
  wxString text;
  if (!ParseValue(text)) {
    if (GetWindow()) GetWindow()->SetFocus();
    wxMessageBox(wxGetTranslation(wxs(invalidmsg(utf8(text)))), wxGetTranslation(caption<T>()),
                 wxOK | wxICON_EXCLAMATION, parent);
    return false;
  }
  if (checkRange) {
    std::string msg = rangemsg(parsed, min, max);
    if (!msg.empty()) {
      wxMessageBox(wxs(msg), caption<T>(), wxOK | wxCENTRE);
      return false;
    }
  }
  return true;
}

template <class T>
bool NumValidator<T>::TransferToWindow()
{
  auto* field = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (!field) return false;
  written = wxs(shown(*value));
  field->ChangeValue(written);
  return true;
}

template <class T>
bool NumValidator<T>::TransferFromWindow()
{
  auto* field = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (field && !field->IsEnabled()) return true;
  wxString text;
  if (!ParseValue(text)) return false;
  if (text == written) return true;
  *value = parsed;
  // The variable now stands for this text: typing back the text first written must
  // change it again.
  written = text;
  return true;
}

template class NumValidator<int>;
template class NumValidator<float>;
template class NumValidator<double>;

}  // namespace vx
