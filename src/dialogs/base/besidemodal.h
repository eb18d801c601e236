// Windows that stay usable while a modal dialog runs. The toolkit (GTK) holds the
// clicks and keys of every window of the dialog's window group while the dialog is
// modal; a window put into a group of its own is not held, while the windows the
// dialog stands over stay held.
#pragma once

class wxTopLevelWindow;

namespace vx {

// Puts win into a window group of its own, so that a modal dialog, open now or later,
// does not hold its clicks and keys. Nothing for a null window.
void KeepUsableBesideModal(wxTopLevelWindow* win);

// True when win is in a window group of its own (KeepUsableBesideModal).
bool UsableBesideModal(wxTopLevelWindow* win);

}  // namespace vx
