#include "dialogs/base/validators.h"

#include <utility>
#include <vector>

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/questions.h"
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

// A label without the blanks around it and the colon at its end.
wxString bare(wxString label)
{
  label.Trim(true).Trim(false);
  if (label.EndsWith(":")) label.RemoveLast().Trim(true);
  return label;
}

// The bare label of a static text item; empty for any other item.
wxString textof(wxSizerItem* item)
{
  auto* text = item && item->IsWindow() ? dynamic_cast<wxStaticText*>(item->GetWindow()) : nullptr;
  return text ? bare(text->GetLabelText()) : wxString();
}

// One step of the way from a sizer down to a field: the sizer and the place of the
// item that holds the field or the sizer of the next step.
using Step = std::pair<wxSizer*, std::size_t>;

bool pathto(wxSizer* sizer, const wxWindow* field, std::vector<Step>& path)
{
  std::size_t i = 0;
  for (wxSizerItem* item : sizer->GetChildren()) {
    path.emplace_back(sizer, i++);
    if (item->IsWindow() && item->GetWindow() == field) return true;
    if (item->IsSizer() && pathto(item->GetSizer(), field, path)) return true;
    path.pop_back();
  }
  return false;
}

// A grid cell's label: the row's label to its left and the head of its column.
wxString gridlabel(wxGridSizer* grid, std::size_t at)
{
  const int cols = grid->GetEffectiveColsCount();
  if (cols < 1) return {};
  const std::size_t row = at / cols, col = at % cols;
  wxString rowlabel, head;
  for (std::size_t c = col; c-- > 0 && rowlabel.empty();) rowlabel = textof(grid->GetItem(row * cols + c));
  if (row > 0) head = textof(grid->GetItem(col));
  if (rowlabel.empty() || head.empty()) return rowlabel + head;
  return rowlabel + ", " + head;
}

bool isfield(wxSizerItem* item) { return item->IsWindow() && dynamic_cast<wxTextCtrl*>(item->GetWindow()); }

// The label a step gives: in a grid the cell's; elsewhere the static text right
// before the item (on the field's own line the fields before it are passed over: one
// label names the run of fields after it), else the title of the box the sizer draws.
wxString steplabel(const Step& step, bool ownline)
{
  auto [sizer, at] = step;
  if (auto* grid = dynamic_cast<wxGridSizer*>(sizer)) return gridlabel(grid, at);
  for (std::size_t j = at; j-- > 0;) {
    wxSizerItem* item = sizer->GetItem(j);
    if (wxString label = textof(item); !label.empty()) return label;
    if (!ownline || !isfield(item)) break;
  }
  if (auto* box = dynamic_cast<wxStaticBoxSizer*>(sizer)) return bare(box->GetStaticBox()->GetLabelText());
  return {};
}

}  // namespace

wxString FieldLabel(const wxWindow* field)
{
  if (!field) return {};
  // The sizer that lays the field out belongs to its parent or to a window above it.
  for (wxWindow* w = field->GetParent(); w; w = w->IsTopLevel() ? nullptr : w->GetParent()) {
    std::vector<Step> path;
    if (!w->GetSizer() || !pathto(w->GetSizer(), field, path)) continue;
    for (std::size_t k = path.size(); k-- > 0;)
      if (wxString label = steplabel(path[k], k + 1 == path.size()); !label.empty()) return label;
    return {};
  }
  return {};
}

wxString FieldValidator::MessageLabel() const { return fieldlabel.empty() ? FieldLabel(GetWindow()) : fieldlabel; }

template <class T>
bool NumValidator<T>::Copy(const NumValidator& v)
{
  wxValidator::Copy(v);
  fieldlabel = v.fieldlabel;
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
  const std::string label = utf8(MessageLabel());
  if (!ParseValue(text)) {
    if (GetWindow()) GetWindow()->SetFocus();
    BoxParentScope over(parent);
    ShowRefusal(Refusal(invalidmsg(label, utf8(text))));
    return false;
  }
  if (checkRange) {
    if (const std::string msg = rangemsg(parsed, min, max); !msg.empty()) {
      ShowRefusal(Refusal(namedmsg(label, msg)));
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

bool wxCartValidator::TransferToWindow()
{
  auto* field = dynamic_cast<wxTextCtrl*>(GetWindow());
  if (!field) return false;
  written = wxs(fmtcart(*value));
  field->ChangeValue(written);
  return true;
}

template class NumValidator<int>;
template class NumValidator<float>;
template class NumValidator<double>;

}  // namespace vx
