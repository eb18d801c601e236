// Finished files and PostScript sent to the printer through CUPS.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vx {

// Resolutions a printer reports, dots per inch across and down, in its order.
using Resolutions = std::vector<std::pair<double, double>>;

// The border of a sheet around its printed page, points on each side.
struct PageBorder {
  double top = 0, bottom = 0, left = 0, right = 0;
};

// The border of a sheet width x height points (upright) that the printer
// printername() names cannot print on, as it lists it for the paper of that size
// (the imageable area of its PPD). False, with no border, when no printer answers or
// it lists no paper of that size.
bool printerborder(double width, double height, PageBorder& border);
// The border of an upright sheet as it lies turned a quarter for a landscape page:
// the page's top along the sheet's left side.
PageBorder landscapeborder(const PageBorder& upright);

// The printer the next job goes to: a CUPS destination name (the one chosen in the
// print dialog); empty for the default destination.
void setprintdestination(const std::string& name);
const std::string& printdestination();

// Prints the finished file at path (MIME type such as "application/postscript") on
// the chosen printer when it accepts that type. 0 when the job was queued. A printer
// that does not list the type gets nothing: the line "Mime type %s isn't supported by
// the printer" on the standard output and a message for the user. No printer, or a
// job the server refuses, shows a message too.
int printfiledirect(const char* path, const char* mime);

// Whether the print server knows a printer of that name.
bool printerexists(const std::string& name);
// The name of the chosen printer, or when none is chosen of the default one, else of
// the first printer the server lists; empty when the server knows none.
std::string printername();

// The resolutions of the printer printername() names ("printer-resolution-supported", dots per
// centimetre turned into dots per inch). False when no printer answers; true with an
// empty list when it lists none.
bool printerresolutions(Resolutions& res);

// The PostScript job of a Direct PostScript page: begin opens a unique temporary file
// (TMPDIR or /tmp) and sends the PostScript stream's lines there (setpsjobsink);
// end closes it, hands it to the printer as application/postscript when send is set
// and the file was written completely (or, with a job file set, copies it there), and
// removes it in every case. begin false, after a message, when no temporary file can
// be made.
bool psjobbegin();
void psjobend(bool send);
// The file the next PostScript job is written to instead of the printer ("Print to
// File"), in format: the PostScript itself, or PDF made from it by Ghostscript (gs,
// run with its own arguments); empty for the printer.
enum class PsFileFormat { PostScript, Pdf };
void setpsjobfile(const std::string& path, PsFileFormat format = PsFileFormat::PostScript);

}  // namespace vx
