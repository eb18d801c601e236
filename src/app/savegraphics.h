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
// Cancel writes nothing. Without a drawing (none yet, or an OpenGL mode, in which the
// window keeps none) the user is told and nothing is written: "There is no drawing in
// the graphics window to save", titled kMessageTitle, through ui::message as the other
// refusals of a command, so that an OK pressed while the model spins is answered too.
void SaveGraphicsWindow(wxWindow* frame, const wxBitmap* kept);

}  // namespace vx
