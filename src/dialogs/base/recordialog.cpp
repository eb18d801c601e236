#include "dialogs/base/recordialog.h"

#include <functional>

#include <wx/textctrl.h>
#include <wx/validate.h>

#include "dialogs/base/questions.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

void eachbound(wxWindow* parent, const std::function<void(wxWindow*, wxValidator*)>& f)
{
  for (wxWindow* w : parent->GetChildren()) {
    if (w->IsTopLevel()) continue;
    if (wxValidator* v = w->GetValidator()) f(w, v);
    eachbound(w, f);
  }
}

}  // namespace

bool Recordialog::readfields()
{
  bool ok = true;
  // First validate every changed field, so nothing is taken over from a refused set.
  eachbound(this, [&](wxWindow* w, wxValidator* v) {
    if (!ok) return;
    auto* t = dynamic_cast<wxTextCtrl*>(w);
    if (t && shown.count(w->GetId()) && t->GetValue() == shown[w->GetId()]) return;
    if (!v->Validate(this)) ok = false;
  });
  if (!ok) return false;
  eachbound(this, [&](wxWindow* w, wxValidator* v) {
    auto* t = dynamic_cast<wxTextCtrl*>(w);
    if (t && shown.count(w->GetId()) && t->GetValue() == shown[w->GetId()]) return;
    v->TransferFromWindow();
  });
  return ReadOtherFields();
}

void Recordialog::showfields()
{
  TransferDataToWindow();
  ShowOtherFields();
  shown.clear();
  eachbound(this, [&](wxWindow* w, wxValidator*) {
    if (auto* t = dynamic_cast<wxTextCtrl*>(w)) shown[w->GetId()] = t->GetValue();
  });
  UpdateTitle();
  Refresh();
}

bool Recordialog::asksave() { return ShowSaveChanges(this, savequestion); }

int Recordialog::TypedInt(int id, int fallback) const
{
  int v = 0;
  return parseint(utf8(FieldText(id)), v) ? v : fallback;
}

wxString Recordialog::FieldText(int id) const
{
  auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id));
  return t ? t->GetValue() : wxString();
}

}  // namespace vx
