#include "dialogs/base/fontdlg.h"

#include <cstdlib>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "dialogs/base/validators.h"
#include "dialogs/base/validialog.h"

namespace vx {

namespace {

constexpr int kIdSize = 18461;
constexpr int kIdFaces = 18463;
constexpr int kIdOther = 18467;
constexpr int kIdBold = 18483;
constexpr int kIdItalic = 18499;

// Sizes of the size choice, in its order; the last entry, "other", takes the Other field.
constexpr int kSizes[] = {8, 9, 10, 12, 16, 24, 36, 48};
constexpr int kNumSizes = 8;
const char* const kSizeLabels[] = {"8", "9", "10", "12", "16", "24", "36", "48", "other"};

// The other size accepted, points.
constexpr int kMinOther = 6;
constexpr int kMaxOther = 92;

// Weight and italic values of the font records.
constexpr int kNormal = 40, kBold = 70, kBoldAbove = 50;

// The face the preview draws with. The platform has no font numbers: the face name
// stands in for the number of the face last applied.
wxString fontnum;

FaceLister facelister = nullptr;

wxArrayString fixedfaces()
{
  MyFontEnumerator e;
  e.EnumerateFacenames(wxFONTENCODING_SYSTEM, true);
  return e.names;
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cmacfntdlg, wxDialog)
  EVT_PAINT(                 Cmacfntdlg::OnPaint)
  EVT_CHOICE(kIdSize,        Cmacfntdlg::OnChange)
  EVT_LISTBOX(kIdFaces,      Cmacfntdlg::OnChange)
  EVT_TEXT(kIdOther,         Cmacfntdlg::OnChange)
wxEND_EVENT_TABLE()
// clang-format on

bool MyFontEnumerator::OnFacename(const wxString& name)
{
  names.Add(name);
  return true;
}

void SetFaceLister(FaceLister lister) { facelister = lister; }

bool ChooseFont(const wxString& title, FontRec& rec, wxWindow* parent)
{
  rec.size = std::abs(rec.size);
  Cmacfntdlg dlg(title, parent);
  return dlg.RunDialog(&rec.face, &rec.size, &rec.par[0], &rec.par[1]);
}

Cmacfntdlg::Cmacfntdlg(const wxString& title, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, title, wxPoint(20, 20), wxSize(480, 300), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
               "dialog")
{
}

bool Cmacfntdlg::RunDialog(Str<256>* buf, int* psize, int* weight, int* italicv)
{
  // 1. Copy in.
  facebuf = buf;
  face = wxString::FromUTF8(buf->c_str());
  size = *psize;
  weightval = *weight;
  italicval = *italicv;
  bold = weightval > kBoldAbove;
  italic = italicval > 0;
  dlgwidth = 480, dlgheight = 300, rowheight = 20, listwidth = 260, listheight = 200;
  othersize = 11;

  // 2, 3. The faces to offer.
  facenames = facelister ? facelister() : fixedfaces();
  nfaces = static_cast<int>(facenames.size());
  if (nfaces == 0) {
    wxMessageBox("Can't find any fonts", "Error", wxOK | wxCENTRE);
    return false;
  }

  // 4. Controls; the last entry named like the incoming face, else the first.
  CreateControls();
  facelist->Set(facenames);
  int sel = 0;
  for (int i = 0; i < nfaces; i++)
    if (facenames[i] == face) sel = i;
  facelist->SetSelection(sel);

  // 5. The size entry, or "other" holding the size.
  int entry = kNumSizes;
  for (int i = 0; i < kNumSizes; i++)
    if (kSizes[i] == size) entry = i;
  if (entry == kNumSizes) othersize = size;
  sizechoice->SetSelection(entry);
  EnableOther();

  // 6, 7. Preview face, then the dialog itself.
  fontnum = facenames[sel];
  if (ShowModal() != wxID_OK) return false;
  ApplyChoice();
  facebuf->set(face.utf8_str());
  *psize = size;
  *weight = weightval;
  *italicv = italicval;
  return true;
}

void Cmacfntdlg::CreateControls()
{
  const int row = rowheight;
  new wxButton(this, wxID_OK, "OK", wxPoint(dlgwidth - 70, 10), wxSize(60, row));
  new wxButton(this, wxID_CANCEL, "Cancel", wxPoint(dlgwidth - 70, row + 20), wxSize(60, row));
  new wxStaticText(this, wxID_ANY, "Available Typefaces", wxPoint(10, 10), wxSize(listwidth, row),
                   wxALIGN_CENTRE_HORIZONTAL);
  facelist = new wxListBox(this, kIdFaces, wxPoint(10, row + 16), wxSize(listwidth, listheight));
  if (sb.dlgfont) facelist->SetFont(*sb.dlgfont);
  new wxStaticText(this, wxID_ANY, "Size", wxPoint(listwidth + 20, 10), wxSize(60, row), wxALIGN_CENTRE_HORIZONTAL);
  wxArrayString labels;
  for (const char* l : kSizeLabels) labels.Add(l);
  sizechoice = new wxChoice(this, kIdSize, wxPoint(listwidth + 20, row + 16), wxSize(60, row), labels);
  new wxStaticText(this, wxID_ANY, "Other:", wxPoint(listwidth + 20, 2 * row + 24), wxSize(40, row));
  otherfield = new wxTextCtrl(this, kIdOther, wxString(), wxPoint(listwidth + 70, 2 * row + 24), wxSize(40, row + 2));
  otherfield->SetValidator(wxIntValidator(&othersize, true, kMinOther, kMaxOther));
  boldbox = new wxCheckBox(this, kIdBold, "Bold", wxPoint(listwidth + 20, static_cast<int>(3.5 * row) + 24));
  boldbox->SetValidator(wxGenericValidator(&bold));
  italicbox = new wxCheckBox(this, kIdItalic, "Italic", wxPoint(listwidth + 20, static_cast<int>(4.5 * row) + 24));
  italicbox->SetValidator(wxGenericValidator(&italic));
}

void Cmacfntdlg::ApplyChoice()
{
  // Each control on its own: an unreadable Other field must not hold back the boxes.
  for (wxWindow* w : {static_cast<wxWindow*>(otherfield), static_cast<wxWindow*>(boldbox),
                      static_cast<wxWindow*>(italicbox)})
    w->GetValidator()->TransferFromWindow();
  int sel = facelist->GetSelection();
  if (sel != wxNOT_FOUND) {
    face = facelist->GetString(sel);
    fontnum = face;
  }
  int entry = sizechoice->GetSelection();
  if (entry >= 0 && entry < kNumSizes)
    size = kSizes[entry];
  else if (entry == kNumSizes)
    size = othersize;
  weightval = bold ? kBold : kNormal;
  italicval = italic ? 1 : 0;
}

// The Other field counts only with "other" chosen; disabled, it is neither read nor
// checked on OK, so a listed size is never held back by what the field holds.
void Cmacfntdlg::EnableOther() { otherfield->Enable(sizechoice->GetSelection() == kNumSizes); }

void Cmacfntdlg::OnChange(wxCommandEvent& event)
{
  if (event.GetId() == kIdSize) EnableOther();
  ApplyChoice();
  RefreshRect(wxRect(wxPoint(listwidth + 6, listheight - 80), wxPoint(dlgwidth, dlgheight)), true);
}

void Cmacfntdlg::OnPaint(wxPaintEvent&)
{
  wxPaintDC dc(this);
  if (size <= 0) return;
  dc.SetFont(wxFont(wxFontInfo(size).FaceName(fontnum)));
  // The positions are baselines, as the preview was laid out.
  auto baseline = [&](const wxString& text, int x, int y) {
    wxCoord w, h, descent;
    dc.GetTextExtent(text, &w, &h, &descent);
    dc.DrawText(text, x, y - (h - descent));
  };
  baseline("Sample characters:", listwidth + 20, listheight - 40);
  baseline("abc(1234567890)", listwidth + 20, listheight - 10);
}

}  // namespace vx
