#include "app/rightbar.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/leftbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/formsbar.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

// Fixed positions (pixels) inside the bar; rows below the radio box count from S, the
// line under it, whose place depends on the toolkit's radio box height.
constexpr int kRow = 20;
// The forms list stands 6 pixels in from the bar's left edge and 8 from its right.
constexpr int kListMargins = 14;

wxString num(const char* fmt, double v)
{
  char text[32];
  std::snprintf(text, sizeof text, fmt, v);
  return text;
}

// The longest texts the number fields show, one digit standing for any: the rescale
// step of at most 1000 % ("%4.0f"), a stereo angle of -90 .. 90 degrees (the widest
// range a place stores it in) as the bar writes it ("%7.2f") or as Preferences leaves
// it ("%g", six digits), and a perspective distance below 100000 ("%7.2f").
constexpr const char* kLongestRescale[] = {"0000"};
constexpr const char* kLongestStereo[] = {" -00.00", "-00.0000"};
constexpr const char* kLongestPersp[] = {"00000.00"};

// The width a text field needs to show each of the texts whole: the widest text and
// the room the toolkit takes beside it.
template <std::size_t N>
int fieldwidth(const wxTextCtrl* field, const char* const (&texts)[N])
{
  int width = 0;
  for (const char* t : texts) width = std::max(width, field->GetSizeFromText(t).x);
  return width;
}

}  // namespace

DBRPanel::DBRPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                   const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
  caption = new wxStaticText(this, id::RightCaption, formsbarheading(), wxPoint(10, 24));
  formsList =
      new wxListBox(this, id::RightForms, wxPoint(6, 44), wxSize(126, 140), 0, nullptr, wxLB_SINGLE | wxLB_HSCROLL);
  if (sb.dlgfont) {
    caption->SetFont(*sb.dlgfont);
    formsList->SetFont(*sb.dlgfont);
  }
  // The list is as wide as the longer mode's lines need at its font (the Cartesian
  // mode's: a normal and the central distance), the bar as wide as the list; the other
  // controls keep their places about the bar's middle.
  const int line =
      std::max(formsList->GetTextExtent(kLongestCartesianLine).x, formsList->GetTextExtent(kCartesianHeading).x);
  width = std::max(kWidth, line + 2 * kLineInset + kListMargins);
  const int dx = (width - kWidth) / 2, wider = width - kWidth;
  auto at = [dx](int x, int y) { return wxPoint(x + dx, y); };
  caption->SetSize(wxSize(width - 12, -1));
  formsList->SetSize(wxSize(width - kListMargins, 140));
  new wxStaticText(this, wxID_ANY, "Forms", at(45, 4), wxSize(130 - 45, kRow));
  deleteButton = new wxButton(this, id::RightDelete, "Delete", at(8, 190), wxSize(59, kRow));
  addButton = new wxButton(this, id::RightAdd, "Add", at(76, 190), wxSize(54, kRow));
  const wxString modes[3] = {"Identify Faces", "Resize Forms", "Rotate"};
  cursorRadio = new wxRadioBox(this, id::RightCursor, "Cursor Mode", wxPoint(4, 216), wxSize(128 + wider, -1), 3, modes,
                               1, wxRA_SPECIFY_COLS);
  const int S = cursorRadio->GetRect().GetBottom() + 1 + 6;
  // The check boxes take the size their labels need (a GTK check box squeezed into
  // less cannot lay out its label).
  sym3dBox = new wxCheckBox(this, id::RightSym3D, "Symmetry (3D)", at(4, S));
  clinoBox = new wxCheckBox(this, id::RightClino, "Clino View", at(4, S + 22));
  setCenterButton = new wxButton(this, id::RightSetCenter, "Set Center", at(25, S + 48), wxSize(90, kRow));
  new wxStaticBox(this, id::RightOrientBox, "Orientation", wxPoint(4, S + 76), wxSize(132 + wider, 80));
  resetFileButton = new wxButton(this, id::RightOriginal, "Original", at(25, S + 94), wxSize(90, kRow));
  resetInitialButton = new wxButton(this, id::RightInitial, "Initial", at(25, S + 126), wxSize(90, kRow));
  new wxStaticText(this, wxID_ANY, "Rescale (%)", at(30, S + 164), wxSize(80, 18));
  // The two buttons keep to 32 pixels square (the toolkit's own would take 44), so that
  // the step's field beside them has the room for four digits.
  new wxBitmapButton(this, id::RightEnlarge, PatternBitmap(18), at(6, S + 182), wxSize(32, 32));
  new wxBitmapButton(this, id::RightShrink, PatternBitmap(17), at(42, S + 182), wxSize(32, 32));
  rescaleField = new wxTextCtrl(this, id::RightRescale, num("%4.0f", cb.rescinc), at(78, S + 182), wxSize(46, 22));
  rescaleField->SetSize(wxSize(fieldwidth(rescaleField, kLongestRescale), 22));
  resetScaleButton = new wxButton(this, id::RightResetScale, "Reset Scale", at(25, S + 223), wxSize(90, kRow));
  stereoBox = new wxStaticBox(this, id::RightStereoBox, "Stereo Angle", wxPoint(4, S + 250), wxSize(132 + wider, 44));
  stereoField = new wxTextCtrl(this, id::RightStereo, "", at(12, S + 272), wxSize(62, 18));
  stereoField->SetSize(wxSize(fieldwidth(stereoField, kLongestStereo), 18));
  stereoUnit = new wxStaticText(this, id::RightUnit, "deg", wxPoint(stereoField->GetRect().GetRight() + 5, S + 272));
  perspBox =
      new wxStaticBox(this, id::RightPerspBox, "Perspective Distance", wxPoint(4, S + 300), wxSize(132 + wider, 44));
  perspField = new wxTextCtrl(this, id::RightPersp, "", at(12, S + 320), wxSize(62, 18));
  perspField->SetSize(wxSize(fieldwidth(perspField, kLongestPersp), 18));
  perspUnit = new wxStaticText(this, id::RightUnit, "A", wxPoint(perspField->GetRect().GetRight() + 5, S + 320));
  helpButton = new wxButton(this, id::RightHelp, "Help", at(25, S + 349), wxSize(90, kRow));

  // A group title wider than its box (the box is as wide as the bar) takes a smaller
  // font, so that it is read whole.
  for (wxStaticBox* box : {stereoBox, perspBox}) {
    wxFont font = box->GetFont();
    for (int k = 0; k < 4 && box->GetTextExtent(box->GetLabel()).x + 12 > box->GetSize().x; k++) {
      font = font.Scaled(0.9f);
      box->SetFont(font);
    }
  }
  ShowCursorMode();
  ShowViewValues();
  ShowViewGroups();
  ShowSymmetry3D();
  ShowClino();
  if (sb.cursors[kCurNormal]) SetCursor(*sb.cursors[kCurNormal]);
  SetInitialSize(wxSize(width, S + 349 + kRow + 8));
  FormsListText(this);
}

void DBRPanel::ShowCursorMode()
{
  cursorRadio->SetSelection(sb.cursormode == kCursorModeResize ? 1 : sb.cursormode == kCursorModeRotate ? 2 : 0);
}

void DBRPanel::ShowViewGroups()
{
  const bool stereo = sb.drawmode != kDraw2D && sb.drawmode != kDrawGL;
  for (wxWindow* w : {static_cast<wxWindow*>(stereoBox), static_cast<wxWindow*>(stereoField),
                      static_cast<wxWindow*>(stereoUnit)})
    w->Show(stereo);
  const bool persp = sb.persp != 0;
  for (wxWindow* w : {static_cast<wxWindow*>(perspBox), static_cast<wxWindow*>(perspField),
                      static_cast<wxWindow*>(perspUnit)})
    w->Show(persp);
}

void DBRPanel::ShowClino() { clinoBox->SetValue(sb.clino != 0); }

void DBRPanel::ShowSymmetry3D() { sym3dBox->SetValue(cb.showsym != 0); }

namespace {

// Writes text into a field without a text event; true when it changed.
bool showtext(wxTextCtrl* field, const wxString& text)
{
  if (field->GetValue() == text) return false;
  field->ChangeValue(text);
  return true;
}

}  // namespace

unsigned DBRPanel::ShowViewValues(AngleForm angle)
{
  const wxString stereo = angle == AngleForm::Short ? num("%g", sb.stangle) : wxs(barnumber(sb.stangle));
  unsigned changed = 0;
  if (showtext(stereoField, stereo)) changed |= kStereoShown;
  if (showtext(perspField, wxs(barnumber(sb.perspdist)))) changed |= kPerspShown;
  return changed;
}

wxString DBRPanel::StereoText() const { return stereoField->GetValue(); }

wxString DBRPanel::PerspectiveText() const { return perspField->GetValue(); }

wxString DBRPanel::RescaleText() const { return rescaleField->GetValue(); }

int DBRPanel::FormsSelection() const { return formsList->GetSelection(); }

// The lines keep the list's font in both modes: the list is as wide as a line of the
// Cartesian mode (a normal and the central distance) needs.
void FormsListText(DBRPanel* bar)
{
  if (!bar || !bar->formsList || sb.calcstate == 0) return;
  bar->caption->SetLabel(formsbarheading());
  wxListBox* list = bar->formsList;
  list->Clear();
  for (const std::string& line : formsbarlines()) list->Append(wxString::FromUTF8(line));
  shell.formsel = formsbarselection(shell.formsel);
  if (list->GetCount() > 0) list->SetSelection(shell.formsel);
  bar->ShowSymmetry3D();
  bar->ShowClino();
}

}  // namespace vx
