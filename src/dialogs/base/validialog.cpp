#include "dialogs/base/validialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cursor.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/html/helpctrl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

#include "core/state_block.h"
#include "dialogs/base/dlgtext.h"
#include "dialogs/base/validators.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Validialog, wxDialog)
  EVT_BUTTON(kIdHelp, Validialog::OnHelp)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

wxHtmlHelpController* helpctrl = nullptr;
std::function<void(const wxString&)> helpdisplay;

constexpr int kHiddenRadioId = 7346;
constexpr int kCaptionBorder = 4;  // pixels around the caption and the list of a titled list

wxFont dialogfont(wxWindow* win)
{
  return sb.dlgfont ? *sb.dlgfont : win->GetFont();
}

}  // namespace

bool Validialog::Create(wxWindow* parent, const wxString& title, const wxString& titlekey)
{
  if (!wxDialog::Create(parent, wxID_ANY, title, wxPoint(30, 30), wxDefaultSize,
                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog"))
    return false;
  // Without this the toolkit validates only direct children, not the fields inside
  // static boxes and panels.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);
  helppage = wxString::FromUTF8(helppagename(titlekey.utf8_string()).c_str());
  SetCursor(sb.cursors[2] ? *sb.cursors[2] : *wxSTANDARD_CURSOR);
  return true;
}

int Validialog::ShowModalWithDefault()
{
  if (auto* ok = dynamic_cast<wxButton*>(FindWindow(kIdOk))) ok->SetDefault();
  return ShowModal();
}

void Validialog::AttachIntValidator(int id, int* value, bool checkRange, int min, int max)
{
  if (wxWindow* w = FindWindow(id)) w->SetValidator(wxIntValidator(value, checkRange, min, max));
}

void Validialog::AttachFloatValidator(int id, float* value, bool checkRange, float min, float max)
{
  if (wxWindow* w = FindWindow(id)) w->SetValidator(wxFltValidator(value, checkRange, min, max));
}

void Validialog::AttachDoubleValidator(int id, double* value, bool checkRange, double min, double max)
{
  if (wxWindow* w = FindWindow(id)) w->SetValidator(wxDblValidator(value, checkRange, min, max));
}

void Validialog::AttachTextValidator(int id, wxString* value)
{
  if (wxWindow* w = FindWindow(id)) w->SetValidator(wxTextValidator(wxFILTER_NONE, value));
}

void Validialog::AttachChoiceValidator(int id, int* value)
{
  auto* c = dynamic_cast<wxChoice*>(FindWindow(id));
  if (!c) return;
  c->SetValidator(wxGenericValidator(value));
  c->SetSelection(*value);
}

void Validialog::AttachRadioBoxValidator(int id, int* value)
{
  auto* r = dynamic_cast<wxRadioBox*>(FindWindow(id));
  if (!r) return;
  r->SetValidator(wxGenericValidator(value));
  r->SetSelection(*value);
}

void Validialog::AttachCheckBoxValidator(int id, bool* value)
{
  auto* c = dynamic_cast<wxCheckBox*>(FindWindow(id));
  if (!c) return;
  c->SetValidator(wxGenericValidator(value));
  c->SetValue(*value);
}

void Validialog::AttachSpinValidator(int id, int* value)
{
  auto* s = dynamic_cast<wxSpinCtrl*>(FindWindow(id));
  if (!s) return;
  s->SetValidator(wxGenericValidator(value));
  s->SetValue(*value);
}

void Validialog::AttachGenericValidator(int id, int* value)
{
  if (wxWindow* w = FindWindow(id)) w->SetValidator(wxGenericValidator(value));
}

wxSizer* Validialog::CreateTitledListBox(wxWindow* parent, int capid, int listid, const wxString& cap,
                                         int listheight)
{
  caption = cap;
  capwidth = DialogTextWidth(parent, "x " + cap + "    x");
  auto* outer = new wxBoxSizer(wxHORIZONTAL);
  auto* inner = new wxBoxSizer(wxVERTICAL);
  auto* text = new wxStaticText(parent, capid, cap, wxDefaultPosition, wxSize(capwidth, -1));
  text->SetFont(dialogfont(parent));
  inner->Add(text, 0, wxALL, kCaptionBorder);
  wxString entries[1] = {wxString()};
  auto* list = new wxListBox(parent, listid, wxDefaultPosition, wxSize(capwidth, listheight), 1, entries,
                             wxLB_SINGLE | wxLB_NEEDED_SB, wxDefaultValidator, "listBox");
  list->SetFont(dialogfont(parent));
  inner->Add(list, 0, wxALL, kCaptionBorder);
  outer->Add(inner, 0, wxALL | wxALIGN_CENTER_VERTICAL, kCaptionBorder);
  return outer;
}

wxStaticText* Validialog::CreateCaption(wxWindow* parent, int id, const wxString& cap)
{
  caption = "  " + cap;
  capwidth = DialogTextWidth(parent, "x " + cap + "    x");
  auto* text = new wxStaticText(parent, id, caption, wxDefaultPosition, wxSize(capwidth, -1));
  text->SetFont(dialogfont(parent));
  return text;
}

void Validialog::SetChildLabel(int id, const char* text)
{
  if (wxWindow* w = FindWindow(id)) w->SetLabel(text ? wxString::FromUTF8(text) : wxString());
}

void Validialog::OnHelp(wxCommandEvent&) { ShowHelpTopic(helppage); }

void ShowHelpTopic(const wxString& page)
{
  {
    wxLogNull quiet;  // a start-up directory that has gone leaves the current one: no log box
    wxSetWorkingDirectory(wxString::FromUTF8(sb.startdir.c_str()));
  }
  if (helpdisplay)
    helpdisplay(page);
  else if (helpctrl)
    helpctrl->Display(page);
}

void SetHelpController(wxHtmlHelpController* ctrl) { helpctrl = ctrl; }

void SetHelpDisplay(std::function<void(const wxString&)> show) { helpdisplay = std::move(show); }

int DialogTextWidth(wxWindow* win, const wxString& text)
{
  wxClientDC dc(win);
  dc.SetFont(dialogfont(win));
  return dc.GetTextExtent(text).GetWidth();
}

void PaintColourSwatch(wxDC& dc, wxWindow* win, int r, int g, int b, int id)
{
  wxWindow* ctl = win->FindWindow(id);
  if (!ctl) return;
  auto byte = [](int v) { return static_cast<unsigned char>(v & 0xff); };
  wxBrush brush(wxColour(byte(r), byte(g), byte(b), wxALPHA_OPAQUE), wxBRUSHSTYLE_SOLID);
  dc.SetBrush(brush);
  dc.DrawRectangle(ctl->GetRect());
  dc.SetBrush(wxNullBrush);
}

void SetListSelection(wxListBox* list, int index)
{
  int n = static_cast<int>(list->GetCount());
  if (n < 1) return;
  list->SetSelection(std::max(0, std::min(index, n - 1)));
}

void AddHiddenRadioBox(wxWindow* parent, wxSizer* sizer)
{
  wxString choices[1] = {wxString()};
  auto* box = new wxRadioBox(parent, kHiddenRadioId, wxString(), wxDefaultPosition, wxSize(1, 1), 1, choices, 1,
                             wxRA_SPECIFY_ROWS, wxDefaultValidator, "radioBox");
  sizer->Add(box, 0, wxALL | wxALIGN_CENTER, 2);
}

}  // namespace vx
