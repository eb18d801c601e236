/*
 * Lets the user pick a typeface, size and styles for a font record. RunDialog turns the record
 * into a FontChoice, the controls and OnChange keep that choice current while the preview paints
 * from it, and only OK turns it back into the record. ChooseLabelFont wraps this for the label
 * font, whose face and size live in cb. The face list, the names in faces and choice.faceentry
 * share one index, so their order must stay the same.
 */
#include "dialogs/base/fontdlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "core/fonts.h"
#include "core/ui.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/questions.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

// A label's position is the number kept in choice.sizeentry, so reordering these also changes what
// a stored entry means.
const char* const kSizeLabels[] = {"8", "9", "10", "12", "16", "24", "36", "48", "other"};

const wxSize kFaceList(260, 200);        // pixels
const wxSize kPreview(260, 110);         // pixels: room for the largest listed size

FaceLister facelister = nullptr;

wxArrayString fixedfaces()
{
  MyFontEnumerator e;
  // The second argument limits the list to fixed-width faces.
  e.EnumerateFacenames(wxFONTENCODING_SYSTEM, true);
  return e.names;
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cmacfntdlg, Validialog)
  EVT_CHOICE(Cmacfntdlg::kIdSize,        Cmacfntdlg::OnChange)
  EVT_LISTBOX(Cmacfntdlg::kIdFaces,      Cmacfntdlg::OnChange)
  EVT_TEXT(Cmacfntdlg::kIdOther,         Cmacfntdlg::OnChange)
  EVT_UPDATE_UI(Cmacfntdlg::kIdOther,    Cmacfntdlg::OnUpdateUI)
wxEND_EVENT_TABLE()
// clang-format on

bool MyFontEnumerator::OnFacename(const wxString& name)
{
  names.Add(name);
  // Returning false would end the enumeration after this name.
  return true;
}

void SetFaceLister(FaceLister lister) { facelister = lister; }

bool ChooseFont(const wxString& title, FontRec& rec, wxWindow* parent)
{
  rec.size = fontpoints(rec.size);
  return runone<Cmacfntdlg>(title, rec, parent) != 0;
}

void ChooseLabelFont(const wxString& title, wxWindow* parent, int labelid)
{
  FontRec rec{};
  rec.face = cb.labfontname.c_str();
  rec.size = cb.labfontsize;
  rec.par[0] = 40;
  rec.par[1] = 0;
  ChooseFont(title, rec, parent);
  // After a cancel the record still holds the face and size loaded above, so this writes the
  // current font back. Only face and size are passed on; the bold and italic settings end with the
  // local record.
  setlabelfont(rec.face.c_str(), rec.size);
  if (wxWindow* text = parent->FindWindow(labelid)) text->SetLabel(wxs(labelfontlabel().c_str()));
  // The new label may differ in width, so the parent is laid out again. The parent must not be
  // null here, though the label itself may be absent.
  parent->Layout();
  parent->Refresh();
}

wxStaticText* CreateLabelFontText(wxWindow* parent, int id)
{
  // A long placeholder is measured first and its size kept as the minimum; the real label then
  // replaces it, and a longer face name chosen later still finds room.
  auto* text = new wxStaticText(parent, id, "Times Roman extraordinary - 48 ptxxxxxx");
  text->SetMinSize(text->GetBestSize());
  text->SetLabel(wxs(labelfontlabel().c_str()));
  return text;
}

bool Cmacfntdlg::RunDialog(const wxString& title, FontRec& rec, wxWindow* parent)
{
  wxArrayString names = facelister ? facelister() : fixedfaces();
  // Leaves before any window exists, with the record's face and styles as they were.
  if (names.empty()) {
    ui::message(kRefusalTitle, "Can't find any fonts");
    return false;
  }
  // Filled in the order of names, which also fills the list box, so a list selection can index
  // faces directly.
  for (const wxString& n : names) faces.push_back(utf8(n));
  // Set before CreateControls, because the Other field and the two boxes are given pointers into
  // choice.
  choice = fontchoicein(rec, faces);

  if (!Create(parent, title, wxString())) return false;
  CreateControls(names);
  facelist->SetSelection(choice.faceentry);
  sizechoice->SetSelection(choice.sizeentry);
  if (ShowModalWithDefault() != kIdOk) return false;
  ReadChoice();
  fontchoiceout(choice, faces, rec);
  return true;
}

void Cmacfntdlg::CreateControls(const wxArrayString& names)
{
  auto* facecol = new wxBoxSizer(wxVERTICAL);
  AddToRow(facecol, new wxStaticText(this, wxID_ANY, "Available Typefaces"), kControlBorder, wxALIGN_CENTER_HORIZONTAL,
           wxBOTTOM);
  facelist = new wxListBox(this, kIdFaces, wxDefaultPosition, kFaceList, names);
  if (sb.dlgfont) facelist->SetFont(*sb.dlgfont);
  facecol->Add(facelist, 1, wxEXPAND);

  auto* sizecol = new wxBoxSizer(wxVERTICAL);
  sizecol->Add(new wxStaticText(this, wxID_ANY, "Size"), 0, wxBOTTOM, kControlBorder);
  wxArrayString labels;
  for (const char* l : kSizeLabels) labels.Add(l);
  sizechoice = new wxChoice(this, kIdSize, wxDefaultPosition, wxDefaultSize, labels);
  sizecol->Add(sizechoice, 0, wxBOTTOM, kControlBorder);
  sizecol->Add(
      CreateNumField(this, kIdOtherText, kIdOther, "Other:", &choice.othersize, kMinOtherSize, kMaxOtherSize, 3), 0,
      wxBOTTOM, kControlBorder);
  sizecol->Add(CreateCheckBox(this, kIdBold, "Bold", &choice.bold), 0, wxBOTTOM, kControlBorder);
  sizecol->Add(CreateCheckBox(this, kIdItalic, "Italic", &choice.italic), 0, wxBOTTOM, kControlBorder);
  preview = new wxWindow(this, wxID_ANY, wxDefaultPosition, kPreview);
  // Paint events do not travel up to the parent window, so the dialog's event table would not see
  // the preview's; the handler is bound to the preview itself.
  preview->Bind(wxEVT_PAINT, &Cmacfntdlg::OnPaintPreview, this);
  sizecol->Add(preview, 0, wxTOP, kControlBorder);

  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(facecol, 0, wxEXPAND | wxRIGHT, 3 * kControlBorder);
  body->Add(sizecol, 0);
  LayoutDialog(body, {"OK", "Cancel", false});
}

void Cmacfntdlg::ReadChoice()
{
  // The Other field on its own: unreadable text there must not hold back the boxes,
  // which the toolkit has transferred on OK.
  if (wxValidator* v = FindWindow(kIdOther)->GetValidator()) v->TransferFromWindow();
  int sel = facelist->GetSelection();
  // With nothing selected the earlier entry stays, so the choice does not take on wxNOT_FOUND.
  if (sel != wxNOT_FOUND) choice.faceentry = sel;
  int entry = sizechoice->GetSelection();
  if (entry != wxNOT_FOUND) choice.sizeentry = entry;
}

// The Other field counts only with "other" chosen; disabled, it is neither read nor
// checked on OK, so a listed size is never held back by what the field holds.
void Cmacfntdlg::OnUpdateUI(wxUpdateUIEvent& event)
{
  if (event.GetId() == kIdOther) event.Enable(sizechoice->GetSelection() == kOtherEntry);
}

void Cmacfntdlg::OnChange(wxCommandEvent&)
{
  // The order matters: the Other field is enabled or disabled to suit the new size entry, then the
  // controls are read into choice, and only then is the preview asked to repaint, since it draws
  // from choice and not from the controls.
  ApplyEnableRules();
  ReadChoice();
  preview->Refresh();
}

void Cmacfntdlg::OnPaintPreview(wxPaintEvent&)
{
  // Created before the early return below, because a paint handler has to make a wxPaintDC even
  // when it draws nothing.
  wxPaintDC dc(preview);
  int size = choicesize(choice);
  // An unusable size or a face entry outside the list leaves the preview blank.
  if (size <= 0 || choice.faceentry < 0 || choice.faceentry >= static_cast<int>(faces.size())) return;
  // Only face and size are applied, so ticking Bold or Italic does not alter the sample.
  dc.SetFont(wxFont(wxFontInfo(size).FaceName(wxs(faces[static_cast<std::size_t>(choice.faceentry)]))));
  dc.DrawText("Sample characters:", 0, 0);
  dc.DrawText("abc(1234567890)", 0, dc.GetCharHeight());
}

}  // namespace vx
