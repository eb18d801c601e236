#include "dialogs/base/kitlayout.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/base/wxutil.h"

namespace vx {

void AddToRow(wxSizer* row, wxWindow* w, int border, int align, int sides) { row->Add(w, 0, sides | align, border); }

void AddToRow(wxSizer* row, wxSizer* group, int border, int align, int sides)
{
  row->Add(group, 0, sides | align, border);
}

void AddStretchedToRow(wxSizer* row, wxWindow* w, int border, int sides)
{
  row->Add(w, 1, sides | wxALIGN_CENTER_VERTICAL, border);
}

wxBoxSizer* AddRow(wxSizer* body, int border)
{
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  body->Add(row, 0, border > 0 ? wxALL : 0, border);
  return row;
}

LabelledFields::LabelledFields(wxWindow* parent, int labelid, const wxString& label, int gap)
    : wxBoxSizer(wxHORIZONTAL), gap(gap)
{
  wxBoxSizer::Add(new wxStaticText(parent, labelid, label), 0, wxALIGN_CENTER_VERTICAL);
}

LabelledFields* LabelledFields::Field(wxWindow* field, int proportion)
{
  wxBoxSizer::Add(field, proportion, wxLEFT | wxALIGN_CENTER_VERTICAL, gap);
  return this;
}

LabelledFields* CreateLabelled(wxWindow* parent, int labelid, const wxString& label, int gap)
{
  return new LabelledFields(parent, labelid, label, gap);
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
