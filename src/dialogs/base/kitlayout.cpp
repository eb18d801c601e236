#include "dialogs/base/kitlayout.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

#include "dialogs/base/wxutil.h"

namespace vx {

void AddToRow(wxSizer* row, wxWindow* w, int border, int align) { row->Add(w, 0, wxALL | align, border); }

void AddToRow(wxSizer* row, wxSizer* group, int border, int align) { row->Add(group, 0, wxALL | align, border); }

void AddStretchedToRow(wxSizer* row, wxWindow* w, int border)
{
  row->Add(w, 1, wxALL | wxALIGN_CENTER_VERTICAL, border);
}

wxBoxSizer* AddRow(wxSizer* body, int border)
{
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  body->Add(row, 0, border > 0 ? wxALL : 0, border);
  return row;
}

wxButton* CreateSizedButton(wxWindow* parent, int id, const wxString& label, int width)
{
  auto* b = new wxButton(parent, id, label);
  const wxSize want = ButtonSize(), best = b->GetBestSize();
  const int minwidth = width > 0 ? parent->FromDIP(width) : width == 0 ? want.x : -1;
  b->SetMinSize(wxSize(std::max(minwidth, best.x), std::max(want.y, best.y)));
  return b;
}

void SetMinWidth(wxWindow* w, int width) { w->SetMinSize(wxSize(std::max(w->FromDIP(width), w->GetBestSize().x), -1)); }

}  // namespace vx
