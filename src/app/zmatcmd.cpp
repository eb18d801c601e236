#include "app/zmatcmd.h"

#include <algorithm>

#include <wx/display.h>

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
  const auto place = [parent](const wxRect& r) {
    const wxRect area = clientarea(r, parent);
    return parent ? ListingPlace(r, parent->GetScreenRect(), area) : fitted(r, area);
  };
  if (shell.zmatwinopen && shell.zmatwin) {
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
  if (r.width >= need) return;
  r.width = need;
  shell.zmatwin->SetSize(place(r));
}

}  // namespace vx
