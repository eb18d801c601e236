// The printing commands: Page Setup, Print of the graphics window (the print settings,
// the system's dialogs and one printed page) and printing of a text file. The page
// format is kept between commands. The system's dialogs and the printer run through
// seams that tests replace.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "output/cupsprint.h"

class wxPageSetupDialogData;
class wxPrintDialogData;
class wxPrintout;
class wxWindow;

namespace vx {

// Status of the printing steps: 0 went on, kPrintCancelled the user cancelled.
inline constexpr int kPrintCancelled = 128;

// Status of a print that could not be sent (the printer was not found or failed).
inline constexpr int kPrintFailed = 1;

struct PrintSeams {
  // The system's page set-up dialog on the kept format; 0 or kPrintCancelled. On 0 area
  // holds what the dialog tells of the paper chosen beyond the format: the border of
  // the upright sheet outside what may be printed on it, in points (a printer's paper:
  // its imageable area; a paper of the user's own size: the margins set for it), or
  // nothing where it tells none (a standard paper formatted for any printer). The
  // printed page keeps inside that border and the format's margins.
  std::function<int(wxWindow* parent, wxPageSetupDialogData& format, std::optional<PageBorder>& area)> pagesetupdialog;
  // The system's print dialog on its own, for a page the program sends itself
  // (Direct PostScript): the printer, or a file (print mode wxPRINT_MODE_FILE and the
  // file name); 0 or kPrintCancelled.
  std::function<int(wxWindow* parent, wxPrintDialogData& settings)> printdialog;
  // Prints the printout with the settings. With prompt the system's print dialog of
  // this print comes first (printer or file, pages) and settings take its choices.
  // 0 printed, kPrintCancelled when the user cancelled, kPrintFailed when nothing
  // could be sent.
  std::function<int(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& settings, bool prompt)> print;
};
// The seams in force; restoreprintseams puts the toolkit's own back.
PrintSeams& printseams();
void restoreprintseams();

// Forgets the kept page format (the start-up window does this when it is created).
void forgetpageformat();
// Whether a page format is kept.
bool haspageformat();

// Page Setup: the system's page set-up dialog on the kept format (made with the
// printer's defaults the first time). The format stays kept, also after Cancel.
void pagesetup(wxWindow* parent);

// Print of the graphics window: the printer's resolutions, the print settings dialog,
// on its OK the page set-up when no format is kept, the system's print dialog, and
// exactly one page by the chosen print mode. Returns 0.
int printgraphics(wxWindow* parent);

// Prints the text file at path in the text window's font (name and size; a negative
// size counts as its magnitude, at least 6 points) with the page margins of the
// settings, on the pages chosen in the print dialog. The text stays inside the
// printable area, whatever those margins: within the page set-up's margins and off the
// border of the sheet the printer cannot print on. Returns 0.
int printtextfile(wxWindow* parent, const std::string& path, const std::string& fontname, int size);

}  // namespace vx
