// The printing commands: Page Setup, Print of the graphics window (the print settings,
// the system's dialogs and one printed page) and printing of a text file. The page
// format is kept between commands. The system's dialogs and the printer run through
// seams that tests replace.
#pragma once

#include <functional>
#include <string>

class wxPageSetupDialogData;
class wxPrintDialogData;
class wxPrintout;
class wxWindow;

namespace vx {

// Status of the printing steps: 0 went on, kPrintCancelled the user cancelled.
inline constexpr int kPrintCancelled = 128;

struct PrintSeams {
  // The system's page set-up dialog on the kept format; 0 or kPrintCancelled.
  std::function<int(wxWindow* parent, wxPageSetupDialogData& format)> pagesetupdialog;
  // The system's print dialog (printer, pages); 0 or kPrintCancelled.
  std::function<int(wxWindow* parent, wxPrintDialogData& settings)> printdialog;
  // Prints the printout with the settings chosen; false when the printer failed.
  std::function<bool(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& settings)> print;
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
// settings, on the pages chosen in the print dialog. Returns 0.
int printtextfile(wxWindow* parent, const std::string& path, const std::string& fontname, int size);

}  // namespace vx
