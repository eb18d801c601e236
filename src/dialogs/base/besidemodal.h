// Windows that stay usable while a modal dialog runs. The toolkit (GTK) holds the
// clicks and keys of every window of the dialog's window group while the dialog is
// modal; a window put into a group of its own is not held, while the windows the
// dialog stands over stay held.
#pragma once

#include <vector>

class wxTopLevelWindow;
class wxWindow;

namespace vx {

// Puts win into a window group of its own, so that a modal dialog, open now or later,
// does not hold its clicks and keys. Nothing for a null window.
void KeepUsableBesideModal(wxTopLevelWindow* win);

// True when win is in a window group of its own (KeepUsableBesideModal).
bool UsableBesideModal(wxTopLevelWindow* win);

// Moves win beside the window `of` (a dialog it belongs to) on the screen `of` is on,
// so that it covers none of it nor any other dialog open (the dialogs `of` stands
// over): to its right, else to its left, below or above, the first side with room for
// the whole window; where no side has that room, the side with the most, win made
// narrower or lower to fit it. Where no such place beside `of` leaves the other
// dialogs clear, beside all of them together, else beside any one of them; where none
// does, a place that covers no dialog's buttons. Win keeps its place and size when no
// side of any has room for a usable window. Nothing when either is null.
void PlaceBeside(wxTopLevelWindow* win, const wxWindow* of);

// The dialogs shown now, but `except`, in the order they were made (a dialog opened
// from another comes after it).
std::vector<wxWindow*> OpenDialogs(const wxWindow* except = nullptr);

}  // namespace vx
