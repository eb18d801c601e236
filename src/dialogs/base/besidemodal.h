// Windows that stay usable while a modal dialog runs. The toolkit (GTK) holds the
// clicks and keys of every window of the dialog's window group while the dialog is
// modal; a window put into a group of its own is not held, while the windows the
// dialog stands over stay held.
#pragma once

class wxTopLevelWindow;
class wxWindow;

namespace vx {

// Puts win into a window group of its own, so that a modal dialog, open now or later,
// does not hold its clicks and keys. Nothing for a null window.
void KeepUsableBesideModal(wxTopLevelWindow* win);

// True when win is in a window group of its own (KeepUsableBesideModal).
bool UsableBesideModal(wxTopLevelWindow* win);

// Moves win beside the window `of` (a dialog it belongs to) on the screen `of` is on,
// so that it covers none of it: to its right, else to its left, below or above, the
// first side with room for the whole window. Where no side has that room, win goes to
// the side with the most and is made narrower or lower to fit it; it keeps its size
// when even that side is smaller than a usable window (then it may cover part of
// `of`). Nothing when either is null.
void PlaceBeside(wxTopLevelWindow* win, const wxWindow* of);

}  // namespace vx
