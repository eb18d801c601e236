#include "dialogs/base/besidemodal.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <array>
#include <vector>

#include <gtk/gtk.h>

namespace vx {

void KeepUsableBesideModal(wxTopLevelWindow* win)
{
  GtkWidget* window = win ? win->GetHandle() : nullptr;
  if (!window || UsableBesideModal(win)) return;
  GtkWindowGroup* group = gtk_window_group_new();
  gtk_window_group_add_window(group, GTK_WINDOW(window));  // the window keeps the group
  g_object_unref(group);
}

bool UsableBesideModal(wxTopLevelWindow* win)
{
  GtkWidget* window = win ? win->GetHandle() : nullptr;
  return window && gtk_window_has_group(GTK_WINDOW(window));
}

namespace {

// Between a window and the one it is placed beside, and the least room a help page
// still reads in.
constexpr int kGap = 8, kMinWidth = 320, kMinHeight = 240;

// The places for a window of `size` beside d within area, best first: the sides with
// room for the whole window (right, left, below, above), then the others, the most room
// first, with the window made narrower or lower to fit, down to the least usable size.
std::vector<wxRect> placesbeside(const wxRect& d, const wxRect& area, const wxSize& size)
{
  // Room on each side: right, left, below, above; across (true) or up and down.
  struct Side {
    int room;
    bool across;
    int index;
  };
  std::array<Side, 4> sides = {{{area.GetRight() - d.GetRight() - kGap, true, 0},
                                {d.GetLeft() - area.GetLeft() - kGap, true, 1},
                                {area.GetBottom() - d.GetBottom() - kGap, false, 2},
                                {d.GetTop() - area.GetTop() - kGap, false, 3}}};
  auto fits = [&](const Side& s) { return s.room >= (s.across ? size.x : size.y); };
  auto share = [](const Side& s) { return s.room / double(s.across ? kMinWidth : kMinHeight); };
  std::stable_sort(sides.begin(), sides.end(), [&](const Side& a, const Side& b) {
    if (fits(a) != fits(b)) return fits(a);
    return !fits(a) && share(a) > share(b);
  });
  std::vector<wxRect> places;
  for (const Side& s : sides) {
    wxSize sz = size;
    if (!fits(s)) {
      if (s.room < (s.across ? kMinWidth : kMinHeight)) continue;
      (s.across ? sz.x : sz.y) = s.room;
    }
    wxPoint at;
    switch (s.index) {
      case 0: at = {d.GetRight() + 1 + kGap, d.GetTop()}; break;
      case 1: at = {d.GetLeft() - kGap - sz.x, d.GetTop()}; break;
      case 2: at = {d.GetLeft(), d.GetBottom() + 1 + kGap}; break;
      default: at = {d.GetLeft(), d.GetTop() - kGap - sz.y}; break;
    }
    // Along the side it keeps to the screen.
    at.x = std::clamp(at.x, area.GetLeft(), std::max(area.GetLeft(), area.GetRight() + 1 - sz.x));
    at.y = std::clamp(at.y, area.GetTop(), std::max(area.GetTop(), area.GetBottom() + 1 - sz.y));
    places.emplace_back(at, sz);
  }
  return places;
}

// The screen rectangles of the buttons inside w.
void buttonsof(const wxWindow* w, std::vector<wxRect>& out)
{
  for (const wxWindow* c : w->GetChildren()) {
    if (!c->IsShown()) continue;
    if (dynamic_cast<const wxButton*>(c)) out.push_back(c->GetScreenRect());
    buttonsof(c, out);
  }
}

bool coversany(const wxRect& r, const std::vector<wxRect>& rects)
{
  return std::any_of(rects.begin(), rects.end(), [&](const wxRect& x) { return r.Intersects(x); });
}

}  // namespace

std::vector<wxWindow*> OpenDialogs(const wxWindow* except)
{
  std::vector<wxWindow*> open;
  for (wxWindow* w : wxTopLevelWindows)
    if (w != except && dynamic_cast<wxDialog*>(w) && w->IsShown() && !w->IsBeingDeleted()) open.push_back(w);
  return open;
}

void PlaceBeside(wxTopLevelWindow* win, const wxWindow* of)
{
  if (!win || !of) return;
  const int shown = wxDisplay::GetFromWindow(of);
  const wxRect area = wxDisplay(shown == wxNOT_FOUND ? 0u : static_cast<unsigned>(shown)).GetClientArea();
  // What stays clear: `of` and every other dialog open (the dialogs it stands over
  // above all), and, where that leaves no room, their buttons.
  std::vector<wxRect> dialogs = {of->GetScreenRect()}, buttons;
  buttonsof(of, buttons);
  wxRect all = dialogs[0];
  for (wxWindow* d : OpenDialogs(win)) {
    if (d == of) continue;
    const wxRect r = d->GetScreenRect();
    if (!r.Intersects(area)) continue;
    dialogs.push_back(r);
    all.Union(r);
    buttonsof(d, buttons);
  }
  // Beside `of`, else beside the whole stack of dialogs, else beside any one of them.
  std::vector<wxRect> places = placesbeside(dialogs[0], area, win->GetSize());
  for (const wxRect& r : placesbeside(all, area, win->GetSize())) places.push_back(r);
  for (std::size_t k = 1; k < dialogs.size(); k++)
    for (const wxRect& r : placesbeside(dialogs[k], area, win->GetSize())) places.push_back(r);
  if (places.empty()) return;  // no side has room for a usable window: it stays
  auto pick = std::find_if(places.begin(), places.end(), [&](const wxRect& r) { return !coversany(r, dialogs); });
  if (pick == places.end())
    pick = std::find_if(places.begin(), places.end(), [&](const wxRect& r) { return !coversany(r, buttons); });
  if (pick == places.end()) pick = places.begin();
  if (pick->GetSize() != win->GetSize()) win->SetSize(pick->GetSize());
  win->Move(pick->GetPosition());
}

}  // namespace vx
