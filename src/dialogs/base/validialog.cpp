#include "dialogs/base/validialog.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cursor.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/filesys.h>
#include <wx/html/helpctrl.h>
#include <wx/html/htmlfilt.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/radiobox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/base/besidemodal.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/palcols.h"
#include "dialogs/base/validators.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/validialog_data.h"
#include "dialogs/base/wxutil.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Validialog, wxDialog)
  EVT_BUTTON(kIdHelp, Validialog::OnHelp)
  EVT_BUTTON(kIdOk,   Validialog::OnOk)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

wxHtmlHelpController* helpctrl = nullptr;
std::function<void(const wxString&)> helpdisplay;

constexpr int kCaptionBorder = 4;  // pixels around the caption and the list of a titled list
constexpr int kFieldPadding = 28;  // pixels a GTK text field needs beside its text

// The help pages are HTML by their name. The toolkit asks the system's MIME
// database, where ".htm" may also stand for XHTML (application/xhtml+xml); such a page
// would be shown as its source text. The pages are UTF-8 (ASCII in practice); other
// bytes are read as Latin-1.
class HelpPageFilter : public wxHtmlFilter {
public:
  bool CanRead(const wxFSFile& file) const override
  {
    wxString name = file.GetLocation().BeforeFirst('#').Lower();
    return name.EndsWith(".htm") || name.EndsWith(".html");
  }
  wxString ReadFile(const wxFSFile& file) const override
  {
    wxInputStream* in = file.GetStream();
    if (!in) return {};
    std::string bytes;
    char buf[4096];
    while (in->Read(buf, sizeof buf).LastRead() > 0) bytes.append(buf, in->LastRead());
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty()) text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text;
  }
};

// A pattern choice's binding: the choice opens on the entry patternchoice gives, so
// a stored pattern outside the entries still selects one and OK never reads -1.
class PatternValidator : public wxGenericValidator {
public:
  explicit PatternValidator(int* value) : wxGenericValidator(value), pattern(value) {}
  PatternValidator(const PatternValidator& v) : wxGenericValidator(v), pattern(v.pattern) {}
  wxObject* Clone() const override { return new PatternValidator(*this); }
  bool TransferToWindow() override
  {
    static_cast<wxChoice*>(GetWindow())->SetSelection(patternchoice(*pattern));
    return true;
  }

private:
  int* pattern;
};

wxFont dialogfont(wxWindow* win)
{
  return sb.dlgfont ? *sb.dlgfont : win->GetFont();
}

// A button of the standard row: the dialog metrics' size, or more when the label
// needs it in the toolkit's font.
void addbutton(wxWindow* parent, wxSizer* row, int id, const char* label)
{
  AddToRow(row, CreateSizedButton(parent, id, label), kControlBorder, wxALIGN_CENTER_VERTICAL, wxLEFT);
}

// The first window below w, in the order they were made, that the keyboard can focus:
// the one the toolkit gives the focus to when the dialog opens.
wxWindow* firstfocus(wxWindow* w)
{
  for (wxWindow* c : w->GetChildren()) {
    if (c->IsTopLevel()) continue;
    if (c->CanAcceptFocusFromKeyboard()) return c;
    if (wxWindow* inner = firstfocus(c)) return inner;
  }
  return nullptr;
}

// A label and the field after it on one line (the field made first).
wxSizer* labelled(wxWindow* parent, int labelid, const wxString& label, wxWindow* field)
{
  return CreateLabelled(parent, labelid, label)->Field(field);
}

// The label and the field of a label-and-number grid row.
void addnumbercells(wxWindow* parent, wxSizer* grid, const NumberCells& c)
{
  AddToRow(grid, new wxStaticText(parent, c.labelid, c.label), c.border);
  AddToRow(grid, CreateField(parent, c.id, c.chars, wxString(), c.name), c.border);
}

// The controls of a colour row, left to right: label, the three component fields, the
// swatch (an empty static text the dialog paints) and "Select...".
std::vector<wxWindow*> colourcontrols(wxWindow* parent, const ColourRowIds& ids, const wxString& label,
                                      const wxString& select = "Select...")
{
  std::vector<wxWindow*> row{new wxStaticText(parent, ids.label, label)};
  for (int id : {ids.red, ids.green, ids.blue})
    row.push_back(CreateField(parent, id, 3));
  wxSize swatch(sb.swatchsize[0] > 0 ? sb.swatchsize[0] : 30, sb.swatchsize[1] > 0 ? sb.swatchsize[1] : 20);
  row.push_back(new wxStaticText(parent, ids.swatch, wxString(), wxDefaultPosition, swatch));
  row.push_back(new wxButton(parent, ids.select, select));
  return row;
}

// The control a validator is attached to. A dialog that has no control of that id,
// or one of another kind, is a programming error: it asserts, and nothing is bound.
template <class T>
T* attached(wxWindow* dlg, int id)
{
  wxWindow* w = dlg->FindWindow(id);
  wxCHECK_MSG(w, nullptr, wxString::Format("no control with id %d to attach a validator to", id));
  auto* c = dynamic_cast<T*>(w);
  wxCHECK_MSG(c, nullptr, wxString::Format("control %d is not of the kind its validator needs", id));
  return c;
}

// The fields below win, depth first, each into its variable; those that do not read
// are added to unread.
void takefields(wxWindow* win, std::vector<std::pair<int, wxString>>& unread)
{
  for (wxWindow* w : win->GetChildren()) {
    if (w->IsTopLevel()) continue;
    wxValidator* v = w->GetValidator();
    if (v && !v->TransferFromWindow()) {
      auto* field = dynamic_cast<wxTextCtrl*>(w);
      unread.emplace_back(w->GetId(), field ? field->GetValue() : wxString());
    }
    takefields(w, unread);
  }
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
  helppage = wxs(helppagename(utf8(titlekey)));
  SetCursor(sb.cursors[2] ? *sb.cursors[2] : *wxSTANDARD_CURSOR);
  return true;
}

int Validialog::ShowModalWithDefault()
{
  if (auto* ok = dynamic_cast<wxButton*>(FindWindow(kIdOk))) {
    ok->SetDefault();
    // The focus goes to the first control that takes it; in a dialog that only shows
    // values that is Help (the button row is made last, Help first in it), and Return
    // presses the button that has the focus. OK takes it there, so Return presses OK.
    if (wxWindow* first = firstfocus(this); first && (first->GetId() == kIdHelp || first->GetId() == kIdCancel))
      ok->SetFocus();
  }
  ApplyEnableRules();
  return ShowModal();
}

void Validialog::LayoutDialog(wxSizer* body, const ButtonRow& buttons)
{
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  if (buttons.help) addbutton(this, row, kIdHelp, "Help");
  row->AddStretchSpacer(1);
  if (buttons.cancel) addbutton(this, row, kIdCancel, buttons.cancel);
  if (buttons.ok) addbutton(this, row, kIdOk, buttons.ok);
  auto* main = new wxBoxSizer(wxVERTICAL);
  titlespace = main->Add(TitleWidth(this, GetTitle()), 0);
  main->Add(body, 1, wxEXPAND | wxALL, 2 * kControlBorder);
  main->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2 * kControlBorder);
  SetSizerAndFit(main);
}

void Validialog::SetTitle(const wxString& title)
{
  wxDialog::SetTitle(title);
  if (!titlespace || !GetSizer()) return;
  const int need = TitleWidth(this, title);
  titlespace->AssignSpacer(need, 0);
  if (GetClientSize().x < need) GetSizer()->SetSizeHints(this);
}

void Validialog::AttachIntValidator(int id, int* value, int min, int max)
{
  if (auto* w = attached<wxWindow>(this, id)) w->SetValidator(wxIntValidator(value, true, min, max));
}

void Validialog::AttachIntValidator(int id, int* value)
{
  if (auto* w = attached<wxWindow>(this, id)) w->SetValidator(wxIntValidator(value, false, 0, 0));
}

void Validialog::AttachDoubleValidator(int id, double* value, double min, double max)
{
  if (auto* w = attached<wxWindow>(this, id)) w->SetValidator(wxDblValidator(value, true, min, max));
}

void Validialog::AttachDoubleValidator(int id, double* value)
{
  if (auto* w = attached<wxWindow>(this, id)) w->SetValidator(wxDblValidator(value, false, 0.0, 0.0));
}

void Validialog::AttachCartValidator(int id, double* value)
{
  if (auto* w = attached<wxWindow>(this, id)) w->SetValidator(wxCartValidator(value));
}

void Validialog::SetFieldLabel(int id, const wxString& label)
{
  auto* w = attached<wxWindow>(this, id);
  auto* v = w ? dynamic_cast<FieldValidator*>(w->GetValidator()) : nullptr;
  wxCHECK_RET(v, wxString::Format("control %d has no number validator to name", id));
  v->SetFieldLabel(label);
}

void Validialog::AttachChoiceValidator(int id, int* value)
{
  if (auto* c = attached<wxChoice>(this, id)) {
    c->SetValidator(wxGenericValidator(value));
    c->SetSelection(*value);
  }
}

void Validialog::AttachRadioBoxValidator(int id, int* value)
{
  if (auto* r = attached<wxRadioBox>(this, id)) {
    r->SetValidator(wxGenericValidator(value));
    r->SetSelection(*value);
  }
}

void Validialog::AttachCheckBoxValidator(int id, bool* value)
{
  if (auto* c = attached<wxCheckBox>(this, id)) {
    c->SetValidator(wxGenericValidator(value));
    c->SetValue(*value);
  }
}

void Validialog::AttachTextValidator(int id, wxString* value, int maxlength)
{
  if (auto* t = attached<wxTextCtrl>(this, id)) {
    if (maxlength > 0) t->SetMaxLength(static_cast<unsigned long>(maxlength));
    t->SetValidator(wxGenericValidator(value));
    t->ChangeValue(*value);
  }
}

wxSizer* Validialog::CreateNumField(wxWindow* parent, int labelid, int id, const wxString& label, int* value,
                                    int min, int max, int chars)
{
  wxSizer* row = labelled(parent, labelid, label, CreateField(parent, id, chars));
  AttachIntValidator(id, value, min, max);
  return row;
}

wxSizer* Validialog::CreateNumField(wxWindow* parent, int labelid, int id, const wxString& label, int* value, int chars)
{
  wxSizer* row = labelled(parent, labelid, label, CreateField(parent, id, chars));
  AttachIntValidator(id, value);
  return row;
}

wxSizer* Validialog::CreateNumField(wxWindow* parent, int labelid, int id, const wxString& label, double* value,
                                    double min, double max, int chars)
{
  wxSizer* row = labelled(parent, labelid, label, CreateField(parent, id, chars));
  AttachDoubleValidator(id, value, min, max);
  return row;
}

wxSizer* Validialog::CreateNumField(wxWindow* parent, int labelid, int id, const wxString& label, double* value,
                                    int chars)
{
  wxSizer* row = labelled(parent, labelid, label, CreateField(parent, id, chars));
  AttachDoubleValidator(id, value);
  return row;
}

void Validialog::AddNumberRow(wxWindow* parent, wxSizer* grid, const NumberCells& cells, int* value, int min, int max)
{
  addnumbercells(parent, grid, cells);
  AttachIntValidator(cells.id, value, min, max);
}

void Validialog::AddNumberRow(wxWindow* parent, wxSizer* grid, const NumberCells& cells, int* value)
{
  addnumbercells(parent, grid, cells);
  AttachIntValidator(cells.id, value);
}

void Validialog::AddNumberRow(wxWindow* parent, wxSizer* grid, const NumberCells& cells, double* value, double min,
                              double max)
{
  addnumbercells(parent, grid, cells);
  AttachDoubleValidator(cells.id, value, min, max);
}

void Validialog::AddNumberRow(wxWindow* parent, wxSizer* grid, const NumberCells& cells, double* value)
{
  addnumbercells(parent, grid, cells);
  AttachDoubleValidator(cells.id, value);
}

void Validialog::AddIndexRow(wxWindow* parent, wxSizer* row, int labelid, const wxString& label, const int (&ids)[3],
                             const IndexVars& vars, int gap)
{
  AddToRow(row, new wxStaticText(parent, labelid, label), gap, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  for (int k = 0; k < 3; k++)
    AddToRow(row, CreateIndexField(parent, ids[k], vars, k), gap, wxALIGN_CENTER_VERTICAL, wxRIGHT);
}

wxTextCtrl* Validialog::CreateIndexField(wxWindow* parent, int id, const IndexVars& vars, int k, const wxString& name)
{
  wxTextCtrl* field = CreateField(parent, id, vars.chars, wxString(), name);
  if (vars.cart)
    AttachCartValidator(id, &vars.cart[k]);
  else
    AttachIntValidator(id, &vars.hkl[k]);
  return field;
}

wxCheckBox* Validialog::CreateCheckBox(wxWindow* parent, int id, const wxString& label, bool* value)
{
  auto* box = new wxCheckBox(parent, id, label);
  AttachCheckBoxValidator(id, value);
  return box;
}

wxChoice* Validialog::CreateChoice(wxWindow* parent, int id, const wxArrayString& entries, int* value)
{
  auto* choice = new wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, entries);
  AttachChoiceValidator(id, value);
  return choice;
}

wxRadioBox* Validialog::CreateRadioGroup(wxWindow* parent, int id, const wxString& title,
                                         const wxArrayString& choices, int columns, int* value)
{
  auto* box = new wxRadioBox(parent, id, title, wxDefaultPosition, wxDefaultSize, choices, columns,
                             wxRA_SPECIFY_COLS);
  AttachRadioBoxValidator(id, value);
  return box;
}

wxRadioBox* Validialog::CreateUntitledRadioGroup(wxWindow* parent, int id, const wxArrayString& choices, int columns,
                                                 int* value)
{
  return CreateRadioGroup(parent, id, wxString(), choices, columns, value);
}

wxSizer* Validialog::CreateColourRow(wxWindow* parent, const ColourRowIds& ids, Rgb& colour, ColourPick pick)
{
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  const wxString label = "Color (RGB):";
  for (wxWindow* w : colourcontrols(parent, ids, label))
    AddToRow(row, w, kControlBorder, wxALIGN_CENTER_VERTICAL, w->GetId() == ids.select ? 0 : wxRIGHT);
  bindcolour(ids, label, colour, std::move(pick));
  return row;
}

void Validialog::AddColourGridRow(wxWindow* parent, wxFlexGridSizer* grid, const ColourRowIds& ids,
                                  const wxString& label, Rgb& colour, ColourPick pick, const wxString& select)
{
  // The label first, left in its column (its id may be wxID_ANY), the others centred.
  const std::vector<wxWindow*> row = colourcontrols(parent, ids, label, select);
  for (size_t k = 0; k < row.size(); k++)
    AddToRow(grid, row[k], kTightBorder, k == 0 ? wxALIGN_CENTER_VERTICAL : wxALIGN_CENTER);
  bindcolour(ids, label, colour, std::move(pick));
}

wxFlexGridSizer* Validialog::CreateColourGrid(wxWindow* parent, const wxString& red, const wxString& green,
                                              const wxString& blue)
{
  constexpr int kHeadId = 6001, kBlankId = 9157;
  auto* grid = new wxFlexGridSizer(6, 0, 0);
  for (const wxString& head : {wxString(" "), red, green, blue, wxString(" "), wxString(" ")}) {
    const int id = head == " " ? kBlankId : kHeadId;
    AddToRow(grid, new wxStaticText(parent, id, head), 1, wxALIGN_CENTER_HORIZONTAL);
  }
  return grid;
}

wxChoice* Validialog::CreatePatternChoice(wxWindow* parent, int id, int* pattern)
{
  wxArrayString entries;
  for (int n = 0; n < kPatternEntries; n++) entries.Add(patternentry(n));
  auto* choice = new wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, entries);
  choice->SetValidator(PatternValidator(pattern));
  choice->SetSelection(patternchoice(*pattern));
  return choice;
}

wxFlexGridSizer* Validialog::CreatePatternPenGrid(wxWindow* parent, int blankid, int labelid)
{
  auto* grid = new wxFlexGridSizer(3, 0, 0);
  AddToRow(grid, new wxStaticText(parent, blankid, " "));
  AddToRow(grid, new wxStaticText(parent, labelid, "B/w pattern"), kControlBorder, wxALIGN_CENTER);
  AddToRow(grid, new wxStaticText(parent, labelid, "Pen no."), kControlBorder, wxALIGN_CENTER);
  return grid;
}

void Validialog::AddPatternPenRow(wxWindow* parent, wxFlexGridSizer* grid, int labelid, const wxString& label,
                                  int choiceid, int penid, int* pattern, int* pen)
{
  constexpr int kChoiceWidth = 72;
  AddToRow(grid, new wxStaticText(parent, labelid, label));
  wxChoice* choice = CreatePatternChoice(parent, choiceid, pattern);
  SetMinWidth(choice, kChoiceWidth);
  AddToRow(grid, choice, kControlBorder, wxALIGN_CENTER);
  AddToRow(grid, CreateField(parent, penid, 6), kControlBorder, wxALIGN_CENTER);
  AttachIntValidator(penid, pen);
}

void Validialog::bindcolour(const ColourRowIds& ids, const wxString& label, Rgb& colour, ColourPick pick)
{
  AttachIntValidator(ids.red, &colour.red, 0, 255);
  AttachIntValidator(ids.green, &colour.green, 0, 255);
  AttachIntValidator(ids.blue, &colour.blue, 0, 255);
  // The messages name the row and the component: "Color (RGB), Green".
  wxString row = label;
  row.Trim(true).Trim(false);
  if (row.EndsWith(":")) row.RemoveLast();
  const wxString prefix = row.empty() ? wxString() : row + ", ";
  SetFieldLabel(ids.red, prefix + "Red");
  SetFieldLabel(ids.green, prefix + "Green");
  SetFieldLabel(ids.blue, prefix + "Blue");
  if (colourrows.empty()) Bind(wxEVT_PAINT, &Validialog::paintswatches, this);
  colourrows.push_back({ids, &colour, std::move(pick)});
  for (int id : {ids.red, ids.green, ids.blue}) Bind(wxEVT_TEXT, &Validialog::oncolourtext, this, id);
  Bind(wxEVT_BUTTON, &Validialog::oncolourselect, this, ids.select);
}

// A component typed: that row's swatch alone is repainted, without erasing.
void Validialog::oncolourtext(wxCommandEvent& event)
{
  const int id = event.GetId();
  for (const ColourRow& row : colourrows)
    if (id == row.ids.red || id == row.ids.green || id == row.ids.blue) {
      if (wxWindow* swatch = FindWindow(row.ids.swatch))
        RefreshRect(wxRect(ScreenToClient(swatch->GetScreenPosition()), swatch->GetSize()), false);
      return;
    }
}

void Validialog::oncolourselect(wxCommandEvent& event)
{
  const int id = event.GetId();
  for (ColourRow& row : colourrows) {
    if (id != row.ids.select) continue;
    Rgb c = typedcolour(row);
    if (!PickColour(c, row.pick.what.c_str())) return;
    *row.colour = c;
    TransferColour(row.ids, true);
    Refresh();
    if (row.pick.after) row.pick.after();
    return;
  }
  event.Skip();
}

// Every swatch follows its fields at every paint; the variables are left as they are.
void Validialog::paintswatches(wxPaintEvent&)
{
  wxPaintDC dc(this);
  for (ColourRow& row : colourrows) {
    const Rgb c = typedcolour(row);
    PaintColourSwatch(dc, this, c.red, c.green, c.blue, row.ids.swatch);
    row.painted = rgbclamp(c.red, c.green, c.blue);
  }
}

Rgb Validialog::typedcolour(const ColourRow& row) const
{
  return {TypedInt(row.ids.red, row.colour->red), TypedInt(row.ids.green, row.colour->green),
          TypedInt(row.ids.blue, row.colour->blue)};
}

int Validialog::SwatchColour(const ColourRowIds& ids) const
{
  for (const ColourRow& row : colourrows)
    if (row.ids.swatch == ids.swatch) return row.painted;
  return -1;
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
  inner->Add(list, 1, wxALL | wxEXPAND, kCaptionBorder);
  outer->Add(inner, 1, wxALL | wxEXPAND, kCaptionBorder);
  return outer;
}

void Validialog::SetChildLabel(int id, const char* text)
{
  if (wxWindow* w = FindWindow(id)) w->SetLabel(wxs(text));
}

std::vector<std::pair<int, wxString>> Validialog::TakeFieldValues()
{
  std::vector<std::pair<int, wxString>> unread;
  takefields(this, unread);
  return unread;
}

void Validialog::ApplyEnableRules() { UpdateWindowUI(wxUPDATE_UI_RECURSE); }

bool Validialog::TakeFields() { return Validate() && TransferDataFromWindow(); }

void Validialog::OnHelp(wxCommandEvent&) { ShowHelpTopic(helppage, this); }

void Validialog::OnOk(wxCommandEvent&)
{
  // The rules decide which fields count: a field they disable is not validated.
  ApplyEnableRules();
  if (!TakeFields()) return;
  if (const Refusal why = OkRefusal()) {
    ShowRefusal(why);
    return;
  }
  EndDialog(kIdOk);
}

namespace {

// The dialog a help page was placed beside is closing: the page moves off the dialogs
// still open when it covers one of them (beside the last opened, the one on top).
void onhelpownershow(wxShowEvent& event)
{
  event.Skip();
  auto* owner = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (event.IsShown() || !owner || !helpctrl) return;
  owner->Unbind(wxEVT_SHOW, &onhelpownershow);
  wxTopLevelWindow* frame = helpctrl->GetFrame();
  if (!frame || !frame->IsShown()) return;
  const std::vector<wxWindow*> open = OpenDialogs(owner);
  const wxRect page = frame->GetScreenRect();
  if (std::any_of(open.begin(), open.end(),
                  [&](wxWindow* d) { return d != frame && d->GetScreenRect().Intersects(page); }))
    PlaceBeside(frame, open.back());
}

}  // namespace

void ShowHelpTopic(const wxString& page, wxWindow* beside)
{
  {
    wxLogNull quiet;  // a start-up directory that has gone leaves the current one: no log box
    wxSetWorkingDirectory(wxs(sb.startdir.c_str()));
  }
  if (helpdisplay)
    helpdisplay(page);
  else if (helpctrl) {
    wxASSERT_MSG(ishelppage(utf8(page)), "help page " + page + " is not in the list of helppages()");
    helpctrl->Display(page);
    if (beside && helpctrl->GetFrame()) {
      PlaceBeside(helpctrl->GetFrame(), beside);
      beside->Unbind(wxEVT_SHOW, &onhelpownershow);
      beside->Bind(wxEVT_SHOW, &onhelpownershow);
    }
  }
}

void SetHelpController(wxHtmlHelpController* ctrl)
{
  static bool filtered = false;
  if (!filtered) wxHtmlWindow::AddFilter(new HelpPageFilter);  // the toolkit owns it
  filtered = true;
  helpctrl = ctrl;
}

void SetHelpDisplay(std::function<void(const wxString&)> show) { helpdisplay = std::move(show); }

int DialogTextWidth(wxWindow* win, const wxString& text)
{
  wxClientDC dc(win);
  dc.SetFont(dialogfont(win));
  return dc.GetTextExtent(text).GetWidth();
}

int TitleWidth(wxWindow* win, const wxString& title)
{
  // A close box and its padding on each side of the title (metacity, mutter, xfwm4).
  constexpr int kTitleBarButtons = 2 * 48;
  if (title.empty()) return 0;
  wxClientDC dc(win);
  dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
  return dc.GetTextExtent(title).GetWidth() + kTitleBarButtons;
}

int FieldWidth(wxWindow* win, int chars)
{
  return DialogTextWidth(win, wxString('0', static_cast<size_t>(std::max(chars, 0)))) + kFieldPadding;
}

int FieldWidthFor(const wxWindow* field, const wxString& text) { return field->GetTextExtent(text).x + kFieldPadding; }

wxTextCtrl* CreateField(wxWindow* parent, int id, int chars, const wxString& text, const wxString& name)
{
  return new wxTextCtrl(parent, id, text, wxDefaultPosition, wxSize(FieldWidth(parent, chars), -1), 0,
                        wxDefaultValidator, name);
}

void Validialog::TransferColour(const ColourRowIds& ids, bool toWindow)
{
  for (int id : {ids.red, ids.green, ids.blue}) {
    wxWindow* field = FindWindow(id);
    wxValidator* v = field ? field->GetValidator() : nullptr;
    if (!v) continue;
    if (toWindow)
      v->TransferToWindow();
    else
      v->TransferFromWindow();
  }
}

bool Validialog::PickColour(Rgb& colour, const char* what)
{
  sb.pickcolor = rgbclamp(colour.red, colour.green, colour.blue);
  if (!runone<Cpalcols>(what, this)) return false;
  colour = rgbof(sb.pickcolor);
  return true;
}

int Validialog::TypedInt(int id, int fallback) const
{
  int v = 0;
  return parseint(utf8(FieldText(id)), v) ? v : fallback;
}

wxString Validialog::FieldText(int id) const
{
  auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id));
  return t ? t->GetValue() : wxString();
}

void PaintColourSwatch(wxDC& dc, wxWindow* win, int r, int g, int b, int id)
{
  wxWindow* ctl = win->FindWindow(id);
  if (!ctl) return;
  dc.SetBrush(wxBrush(MakeWxColour(rgbclamp(r, g, b)), wxBRUSHSTYLE_SOLID));
  // A swatch inside a static box is placed by the toolkit in the box.
  wxRect at = ctl->GetParent() == win ? ctl->GetRect()
                                      : wxRect(win->ScreenToClient(ctl->GetScreenPosition()), ctl->GetSize());
  dc.DrawRectangle(at);
  dc.SetBrush(wxNullBrush);
}

void SetListSelection(wxListBox* list, int index)
{
  int n = static_cast<int>(list->GetCount());
  if (n < 1) return;
  list->SetSelection(std::max(0, std::min(index, n - 1)));
}

}  // namespace vx
