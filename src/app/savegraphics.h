// File > Save Graphics Window: the small dialog that sends the graphics window's
// last drawing to a PICT file or the clipboard.
#pragma once

class wxBitmap;
class wxWindow;

namespace vx {

// Control ids (the dialogs' own OK and Cancel) and the remembered destination (0 PICT
// file, 1 clipboard; kept while the program runs, not saved).
inline constexpr int kSaveGraphicsOkId = 5100;
inline constexpr int kSaveGraphicsCancelId = 5101;
int& savegraphicschoice();

// Shows the dialog centred on frame, at the remembered destination; on OK remembers
// the choice and writes kept (the last double-buffered drawing) with writewinpict.
// Cancel writes nothing. Without a drawing yet the user is told and nothing is written:
// "There is no drawing in the graphics window to save" through msgbox, unlike the
// other refusals of a command, so that it stays silent when chosen while the model
// spins (in the OpenGL modes the window keeps no drawing), as it always has.
void SaveGraphicsWindow(wxWindow* frame, const wxBitmap* kept);

}  // namespace vx
