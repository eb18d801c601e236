// The file dialogs through which every command that reads or writes a file chooses
// it: SelectFile (open with a pop-up of file kinds, or save with a format filter and
// the name the caller proposes), and the save dialogs of the movie and PICT writers.
//
// Paths are carried whole as strings: a path that is cut names another file.
#pragma once

#include <optional>
#include <string>

#include <wx/string.h>

class wxFileDialog;

namespace vx {

// Runs a prepared file dialog and returns the chosen path, empty when the user
// cancelled. Tests replace it to answer with a path of their choice.
using FileChooser = wxString (*)(wxFileDialog& dlg);
// nullptr restores the toolkit's modal dialog.
void SetFileChooser(FileChooser chooser);

// mode 0 or 3 opens, any other mode saves (callers use 0 and 1). ext without point
// ("vxm"), desc names the kind ("VORIX files"); a save proposes name, or
// "untitled.<ext>" without one. True and the path when a file was chosen; false when
// the user cancelled, with path untouched. The output state (devcode and its like) is
// put back after a successful choice, since a repaint while the dialog was open may
// have changed it.
bool SelectFile(int mode, const char* prompt, const char* ext, const char* desc, std::string& path,
                const char* name = nullptr);

// Open dialog starting in `workdir` (or, when that folder is gone, in the samples
// folder of the start-up directory, which then becomes `workdir` and `lastdir`).
// label names the caller's kind in the pop-up; the pop-up's last choice is kept
// for the next open dialog.
bool NavOpenFile(const char* prompt, const char* ext, const char* label, std::string& path);

// Save dialogs of the movie and PICT writers; the movie's shows the MOV files
// ("MOV files (*.mov)|*.mov;*.MOV"). The chosen path is also kept in `moviespec`; a
// path too long for it is refused with a message: the movie's chooser returns no path
// (nullopt), which tells it from a cancel (an empty path); the PICT's returns false,
// as for a cancel.
std::optional<std::string> NavSaveMovieFile(const char* message, const char* folder, const char* name);
bool NavSavePictFile(const char* message, const char* folder, const char* name, std::string& spec);

}  // namespace vx
