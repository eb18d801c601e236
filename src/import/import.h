// The entry to the structure-file import: the table of import types (names, default
// extensions, readers), the dispatcher, and the services every reader uses: the import
// type, the import file, the data-set choice, comment lines, a 3 x 3 inverse.
//
// Which box an import uses (the rule is at msgbox, core/messages.h): a reader, the
// reader kit (impfields.h, imprecord.h) and the opening of the import file show their
// boxes through ui::message, titled as the text asks; the back end (impback.h,
// impgroup.h, impsetting.h), which stores what was read as the core does, gives its
// notices through msgbox. Every refusal of an import, after which nothing is imported
// ("File open failed", a read error, "... - nothing imported"), is titled "Error"
// (kRefusalTitle, core/ui.h) with the error sign, whichever part refuses; a warning after
// which the import goes on is titled "Warning", a notice "Message". Both roads show the
// same box at once here: an import runs only as a command of its own, refused while a
// rotation runs and never inside a paint or a drawing.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace vx {

// A reader: its file argument is null when the reader asks for options and file itself.
using ImportReader = bool (*)(const char* file);

// The window side of an import, installed by the program (the dialogs) or a tool.
struct ImportSeams {
  // The import options dialog; false when the user cancelled.
  std::function<bool()> options;
  // The file dialog (title, extension without the dot, file-type description); false
  // when the user cancelled.
  std::function<bool(const std::string& title, const std::string& ext, const std::string& desc, std::string& path)>
      selectfile;
  // The data-set chooser: 1-based number of the chosen set, 0 after Cancel.
  std::function<int()> chooseset;
};
// Replaces the seams; an empty one cancels (options and file) or chooses nothing.
void setimportseams(ImportSeams seams);

// The handle of the import file the text readers read.
extern std::FILE* impfile;

// Names and extensions of the import types and the text font's defaults; runs first,
// in the program and the tools. The tolerances and constants are initconstants' alone.
void initimport();

// Replaces the reader of an import type in the table (tests enter their own); null
// puts the program's reader back.
void setimportreader(int type, ImportReader reader);

// Runs the reader of the type, which asks for options and file itself, and closes the
// import file (text or record reader) after it. False when nothing was imported; then
// the crystal and the settings are as they were before.
bool readimport(int type);

// The import type of the TREMLOX (.TLX) reader: its position in the table of types.
inline constexpr int kImportTremlox = 18;

// The import type of the reader running; a reader calls it first. Starts the import:
// the data-set names of the last file and the once-per-import limits are cleared.
void SetImportType(int type);

// Asks for the import file (title and extension from the running type) into imppath;
// with open, opens it as text into impfile. False after Cancel, a path too long for
// imppath or a file that does not open (the message has been shown).
bool OpenImportFile(bool open);

// The import options dialog (built-in options when none is installed); false after
// Cancel.
bool ShowCimpgen();

// The data-set chooser: the 1-based number of the set, or 0.
int ChooseDataSet();
// The name in slot index (0-based) of the data-set list.
const char* datasetname(int index);

// What skipcomment found.
enum class LineRead {
  Line,     // a line of text is in the buffer
  End,      // the file ended
  TooLong,  // a line of text was longer than the buffer holds: the file is refused
};

// Reads lines of impfile into buf (128 bytes) up to one that is neither a comment
// ('!' first) nor blank, each read to its end whatever its length. A line of text of
// at most 127 characters comes back as readline gives it (Line); a longer one is never
// cut: "Line N is longer than 127 bytes - the file is not read" is shown (N
// counted from the first line of the file) and the reader stops (TooLong).
LineRead skipcomment(char* buf);

// Reads the next line of f into buf (size bytes) as readline gives it ("\n" and a NUL
// after the text), the line read whole through readtextline: Line, or End at the end
// of the file. A line longer than size - 2 characters is never cut: "Line N is longer
// than M bytes - the file is not read" is shown and the reader stops (TooLong).
LineRead readimportline(char* buf, int size, std::FILE* f);

// Inverts the matrix in place (a singular one comes back as matinv leaves it).
void invert3(double m[3][3]);

// The 21 labels of the import choice and the import type of each position
// (implabel, impmap, nimplabel), as the program defaults set them.
void setimportlabels();
// The import type behind a position of the import choice (0-based), -1 outside.
int importtypeoflabel(int position);

}  // namespace vx
