#include "app/zmatcmd.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/weakref.h>

#include "app/datasets.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "dialogs/base/besidemodal.h"
#include "dialogs/zmatrix/zmatrix.h"

namespace vx {

namespace {

// Pixels between the dialog and a listing window beside it.
constexpr int kBesideGap = 8;
// The least width and height worth opening a listing window in beside the dialog.
constexpr int kLeastSide = 100;

// r moved and, where it must, shrunk so that the whole of it lies in area.
wxRect fitted(wxRect r, const wxRect& area)
{
  r.width = std::min(r.width, area.width);
  r.height = std::min(r.height, area.height);
  r.x = std::clamp(r.x, area.x, area.x + area.width - r.width);
  r.y = std::clamp(r.y, area.y, area.y + area.height - r.height);
  return r;
}

// The client area (the screen less panels and docks) of the display r lies on, else
// of the display win is on, else of the first display.
wxRect clientarea(const wxRect& r, const wxWindow* win)
{
  int which = wxDisplay::GetFromPoint(r.GetPosition());
  if (which == wxNOT_FOUND && win) which = wxDisplay::GetFromWindow(win);
  return wxDisplay(which == wxNOT_FOUND ? 0u : static_cast<unsigned>(which)).GetClientArea();
}

// Where the listing window that the record or the window itself puts at r goes: beside
// the dialog (parent) where it is open, else only within the display.
wxRect placelisting(const wxRect& r, const wxWindow* parent)
{
  const wxRect area = clientarea(r, parent);
  return parent ? ListingPlace(r, parent->GetScreenRect(), area) : fitted(r, area);
}

// A window manager frames a window when it maps it, and the frame may come out larger
// than the toolkit reckoned when the window was placed: the window then reaches past
// the display's client area (its last row cut off) or over the dialog. The frame is
// known once the window grows with its client area as it was given (a size the user
// gives changes the client area); the window is then placed again where it was meant
// to go, with its real frame.
void placeagainwhenframed(TextFrame* win, wxWindow* parent)
{
  const wxRect asked = win->GetRect();
  const wxSize client = win->GetClientSize();
  win->Bind(wxEVT_SIZE, [win, parent = wxWeakRef<wxWindow>(parent), asked, client](wxSizeEvent& event) {
    event.Skip();
    if (win->GetClientSize() != client || win->GetSize() == asked.GetSize()) return;
    const wxRect want = placelisting(asked, parent.get());
    win->CallAfter([win, want] {
      if (win->GetRect() != want) win->SetSize(want);
    });
  });
}

}  // namespace

wxRect ListingPlace(const wxRect& r, const wxRect& dialog, const wxRect& area)
{
  const wxRect whole = fitted(r, area);
  if (!whole.Intersects(dialog)) return whole;
  // The room right of, left of, below and above the dialog.
  const int right = dialog.x + dialog.width + kBesideGap, below = dialog.y + dialog.height + kBesideGap;
  const wxRect rooms[] = {
      {right, area.y, area.x + area.width - right, area.height},
      {area.x, area.y, dialog.x - kBesideGap - area.x, area.height},
      {area.x, below, area.width, area.y + area.height - below},
      {area.x, area.y, area.width, dialog.y - kBesideGap - area.y},
  };
  // Else the room that keeps its width (every column of a listing), the tallest; else
  // the largest.
  wxRect best, widest;
  for (const wxRect& room : rooms) {
    if (room.width < kLeastSide || room.height < kLeastSide) continue;
    const wxRect there = fitted(whole, room);
    if (there.GetSize() == whole.GetSize()) return there;
    if (there.width == whole.width && there.height > widest.height) widest = there;
    if (static_cast<long>(there.width) * there.height > static_cast<long>(best.width) * best.height) best = there;
  }
  if (!widest.IsEmpty()) return widest;
  return best.IsEmpty() ? whole : best;
}

wxString ZmatListingTitle(const wxString& path)
{
  return "Z-matrix and Cartesian Coordinates (File: " + FileNameOf(path) + ")";
}

void ZmatrixCommand(wxWindow* parent)
{
  Czmatrix dlg;
  dlg.RunDialog(parent, ShowZmatListing);
}

void ShowZmatListing(wxWindow* parent, const wxString& path)
{
  const auto place = [parent](const wxRect& r) { return placelisting(r, parent); };
  const bool opening = !shell.zmatwinopen || !shell.zmatwin;
  if (!opening) {
    if (!shell.zmatwin->LoadFile(path)) return;
  } else {
    shell.zmatwin =
        new TextFrame(shell.zmatwinrect, &shell.zmatwinopen, path, parent, wxID_ANY, ZmatListingTitle(path), place);
    // The listing is read and scrolled while the dialog that showed it stays open.
    KeepUsableBesideModal(shell.zmatwin);
  }
  // Every column of the listing shows: a window narrower than its longest line
  // widens to it, as far as the display has room.
  wxRect r = shell.zmatwin->GetRect();
  const int need = shell.zmatwin->LinesWidth();
  if (r.width < need) {
    r.width = need;
    shell.zmatwin->SetSize(place(r));
  }
  if (opening) placeagainwhenframed(shell.zmatwin, parent);
}

}  // namespace vx
