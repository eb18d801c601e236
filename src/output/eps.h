// Encapsulated PostScript of the drawing: the vector writer (the 2D picture through
// the PostScript primitives) and the bitmap writer (one RGB image, run-length and
// ASCII85 encoded).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vx {

namespace qd {
class Raster;
}
struct BandPlan;
class AtomicFile;

// Writes the picture as an EPS file in the frame (dots, psres per inch), to the file
// the user chooses (psdest 1) or to a temporary file handed to the printer (psdest 0).
void writeeps(double xo, double yo, double w, double h);
// Page set-up and picture of one EPS page of the frame width and height (dots).
void drawepspage(double w, double h);
// Writes the picture as an EPS file holding one RGB image of the frame.
void writeepsimage(double xo, double yo, double w, double h);
// The image data of a bitmap EPS: the picture in bands, each row run-length coded
// into the ASCII85 stream of sb.psfile. Sets iabort when no image was written.
void psbitmap(double w, double h);

// How the image data of a bitmap EPS ended.
enum PsBitmapResult : int {
  kPsbWritten = 0,    // every row and the end marks
  kPsbCancelled = 1,  // the user declined the banded output
  kPsbNoBand = 2,     // no band raster could be had (the message has been shown)
  kPsbFailed = 3,     // a band could not be rendered
};
// psbitmap's work, telling how it ended.
PsBitmapResult psbitmapimage(double w, double h);

// Renders the picture rows sb.bandfirst..sb.bandlast into the 32-bit band raster and
// returns the raster row holding the first of them: 0 for the 2D drawing, whose rows
// sit at the top (an off-screen OpenGL renderer fills the bottom rows instead); -1
// when the band could not be rendered. Unless replaced: the 2D drawing (psband2d), or
// in the OpenGL draw modes the off-screen renderer (glpsband).
using PsBandSource = std::function<int(qd::Raster& band, const BandPlan& plan)>;
extern PsBandSource psbandsource;
// The 2D band source.
int psband2d(qd::Raster& band, const BandPlan& plan);

// Hands a finished temporary EPS file to the printer: printfiledirect as
// "application/postscript" unless replaced (tests look at the file instead).
extern std::function<int(const char* path)> epsprint;

// --- shared by the two EPS writers ----------------------------------------------------

// The EPS file being written: the target, the file written beside it, and whether the
// target is a temporary file for the printer (removed when the writer is done).
struct EpsTarget {
  EpsTarget();
  ~EpsTarget();  // an unfinished file is removed and the old one kept; sb.psfile cleared
  EpsTarget(const EpsTarget&) = delete;
  EpsTarget& operator=(const EpsTarget&) = delete;
  std::string path;
  bool temp = false;
  std::unique_ptr<AtomicFile> file;
};

// Replaces settings no page can have: psres below 30 by 300, a page narrower or lower
// than an inch by 8.5 x 11 inches.
void epsrepair();
// Opens the target of sb.psdest: a new temporary file (printer) or the file chosen in
// the save chooser "Write an EPS File". A cancelled chooser sets iabort (with the box
// "Failed to open file" when cancelmsg is set); a file that cannot be made shows
// "Error opening PostScript output file". True with sb.psfile open.
bool openeps(EpsTarget& t, bool cancelmsg);
// Bounding box of the frame (x, y, w, h in dots) on the page, in points, unrounded:
// lower left x, lower left y, upper right x, upper right y.
void epsbox(double x, double y, double w, double h, double box[4]);
// The DSC comments of an EPS file of that frame: bounding box, creator, date, and the
// title: the name of the file at path (its folder left out; control characters, which
// would end the comment, as blanks; cut to the line's room), padded to 63 characters.
void epsdsc(double x, double y, double w, double h, const std::string& path);
// Completes the file: renamed over the target when every write succeeded, else the box
// "Error writing PostScript output file" and the old file kept. Then the file type
// (EPSF for a file, TEXT for the printer), the screen preview of wpx x hpx pixels when
// previewed, or the printing of the temporary file. False when the file failed.
bool finisheps(EpsTarget& t, bool preview, double wpx, double hpx);

}  // namespace vx
