#include "dialogs/base/besidemodal.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <array>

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

void PlaceBeside(wxTopLevelWindow* win, const wxWindow* of)
{
  if (!win || !of) return;
  // Between the two windows, and the least room a help page still reads in.
  constexpr int kGap = 8, kMinWidth = 320, kMinHeight = 240;
  const int shown = wxDisplay::GetFromWindow(of);
  const wxRect area = wxDisplay(shown == wxNOT_FOUND ? 0u : static_cast<unsigned>(shown)).GetClientArea();
  const wxRect d = of->GetScreenRect();
  wxSize size = win->GetSize();
  // Room on each side: right, left, below, above; across (true) or up and down.
  struct Side {
    int room;
    bool across;
  };
  const std::array<Side, 4> sides = {{{area.GetRight() - d.GetRight() - kGap, true},
                                      {d.GetLeft() - area.GetLeft() - kGap, true},
                                      {area.GetBottom() - d.GetBottom() - kGap, false},
                                      {d.GetTop() - area.GetTop() - kGap, false}}};
  auto fits = [&](const Side& s) { return s.room >= (s.across ? size.x : size.y); };
  std::size_t pick = 0;
  while (pick < sides.size() && !fits(sides[pick])) pick++;
  if (pick == sides.size()) {
    // No side holds the whole window: the side with the most room for it, made to fit.
    auto share = [](const Side& s) { return s.room / double(s.across ? kMinWidth : kMinHeight); };
    pick =
        static_cast<std::size_t>(std::max_element(sides.begin(), sides.end(),
                                                  [&](const Side& a, const Side& b) { return share(a) < share(b); }) -
                                 sides.begin());
    const Side& s = sides[pick];
    if (s.room < (s.across ? kMinWidth : kMinHeight)) return;
    (s.across ? size.x : size.y) = s.room;
    win->SetSize(size);
  }
  wxPoint at;
  switch (pick) {
    case 0: at = {d.GetRight() + 1 + kGap, d.GetTop()}; break;
    case 1: at = {d.GetLeft() - kGap - size.x, d.GetTop()}; break;
    case 2: at = {d.GetLeft(), d.GetBottom() + 1 + kGap}; break;
    default: at = {d.GetLeft(), d.GetTop() - kGap - size.y}; break;
  }
  // Along the side it keeps to the screen.
  at.x = std::clamp(at.x, area.GetLeft(), std::max(area.GetLeft(), area.GetRight() + 1 - size.x));
  at.y = std::clamp(at.y, area.GetTop(), std::max(area.GetTop(), area.GetBottom() + 1 - size.y));
  win->Move(at);
}

}  // namespace vx
