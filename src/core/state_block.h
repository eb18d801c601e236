// StateBlock: the application state. One global object (`sb`), constructed before the
// toolkit starts and destroyed after it ends: constants and tolerances, paths, window
// pointers, preferences, output-device settings, the current output and view state.
//
// The window and configuration pointers are opaque here: the core never includes a
// GUI header; the application fills them and the wx side of the user seam uses them.
//
// Units unless a field says otherwise: lengths in inches, resolutions in dots per inch,
// angles in degrees, colours packed as R + 256 G + 65536 B. Small vectors are plain
// arrays counted from 0 (their comments name the elements); 1-based tables are Tab.
#pragma once

#include <array>
#include <cstdio>

#include "core/capacity.h"
#include "core/sg_fields.h"
#include "core/table.h"

class wxFrame;
class wxFileConfig;
class wxCursor;
class wxFont;
class wxFileHistory;
class wxProgressDialog;

namespace vx {

namespace qd {
class Raster;  // off-screen pixel map of the drawing layer
}

// Raster file format codes (sb.rastfmt), as the settings file stores them: the code at
// start-up and while the EPS writer draws its image, and the code of the raster files
// the raster and rotation movie dialogs write.
inline constexpr int kRastFmtStartup = 1;
inline constexpr int kRastFmtFile = 4;

// Font record of the drawing labels and of the text window. For the text window the
// settings records name the parts `txtfsize` (size), `txtfname` (face) and `txtfpar`.
struct FontRec {
  int size;         // points; a negative value is allowed in storage
  Str<256> face;    // face name
  int par[4];       // [0] weight (40 normal, 70 bold; above 50 counts as bold),
                    // [1] italic (0 upright, above 0 italic), [2], [3] kept as stored
};

// The fields, as a plain record that can be cleared by assignment.
struct StateData : SgStateFields {

  // --- tolerances and constants (initconstants) -------------------------------
  double tolzero;   // 5e-9
  double eps;       // general tolerance for equality of reals and determinants, 5e-7
  double eps2;      // 2e-5
  double tolsect;   // 0.001
  double sqrt2;     // square root of 2
  double degrad;    // the program's pi (3.1415927) / 180: printed angles depend on it
  double rsqrt3;    // 0.5773503
  double pi;        // 3.1415927
  double twopi;     // 6.2831854
  double halfpi;    // 1.57079635
  int maxseccorn;   // section corners, 198
  int maxsecedge;   // section edges, 200

  // --- engine registers ---------------------------------------------------------
  int iabort;           // abort flag of calculation and drawing
  double boxcen[3];     // centre of the bounding box of all corners
  double rotaxis[3];    // axis of the next view rotation; right-hand side of the corner equation
  double viewmat[9];    // rotation register: the rotation rotmodel applies next
  double viewold[9];    // previous rotation register; matrix of the corner equation
  double rotstep[9];    // last rotation built by rotview; inverse in the corner equation
  double keptmat[9];    // rotation accumulated by rotmodel since the orientation was set up
  double clinoaxes[9];  // axes of the current viewing frame (clinographic or stereonet)
  int clino;            // clinographic viewing on
  int calcstate;        // 0 nothing calculated, 2 after a calculation

  // --- application shell: windows, configuration, cursors, dialog metrics ---------
  wxFileConfig* config = nullptr;  // per-user configuration, from start-up to exit
  wxFrame* grafframe = nullptr;    // graphics window, null when there is none
  wxFrame* initframe = nullptr;    // start-up window
  wxFrame* copywin = nullptr;      // graphics window whose port takes the bitmap PICT bands
  wxFileHistory* recentfiles = nullptr;  // recent-files list, saved into config at exit
  // By CursorSlot (core/modes.h): 1 graphics, 2 normal, 3 busy, 4 edge strip of the
  // rotate mode, 5 rotate, 6 resize.
  wxCursor* cursors[7] = {};
  wxFont* dlgfont = nullptr;       // dialog font
  int btnsize[2];                  // default button size (60 x 20)
  int btnsize2[2];                 // (-1 x 20)
  int swatchsize[2];               // colour swatch size (40 x 20)
  int ctlheight;                   // control height, 20
  int dlgborder;                   // dialog border, 4 after the start-up defaults
  int lstfsize;                    // point size of the dialog font (6..18)
  int cursorkind;                  // drawing cursor (CursorKind, core/modes.h)
  int cursormode;                  // mouse mode of the graphics window (CursorMode)
  int savecursor;                  // the mode a one-click mode (new centre, axes) returns to
  int spinning;                    // a continuous rotation runs
  unsigned char dragging;          // the mouse drags the drawing
  int scrdepth;                    // pixel size of the main screen
  int offscreen;                   // 1 when the screen has 8-bit pixels
  int outbusy;                     // an output is being written: no painting
  int redraw;                      // a redraw was asked for during a rotation or drag
  Str<64> version;                 // "VORIX V7.4.0 " (report headers, PNG "Software")
  Str<32> verdate;                 // "(02/01/2016)"
  Str<5> creator;                  // the program's creator code "VORX"

  // Window rectangles: x, y, width, height (pixels) and a flag stored as 0/1.
  int initwin[5];      // start-up window
  int grxwin[5];       // graphics window
  int outwin[5];       // results text window
  int secwin[5];       // section-listing text window
  int txtwin[5];       // text window
  int zmatwinrect[5];  // Z-matrix listing window (kept only while the program runs)

  // --- paths -------------------------------------------------------------------
  Str<256> startdir;   // start-up directory, no trailing separator
  Str<256> workdir;    // current data directory
  Str<256> lastdir;    // directory offered by the file dialogs
  Str<256> dataname;   // file name of the current data file
  Str<256> datapath;   // full path of the current data file
  Str<256> txtpath;    // text file shown in the text window
  Str<256> moviespec;  // file chosen by the last movie or PICT save dialog

  // --- preferences and modes ------------------------------------------------------
  int sounds;          // beep at outputs, in dialogs and at limit warnings
  int drawmode;        // DrawMode (core/modes.h): 0 2D single .. 5 anaglyph
  int quadstereo;      // quad-buffer stereo in use
  int nosave;          // 1: no save-changes questions (every edited record is saved)
  int autocalc;        // recalculate automatically
  int autoreplot;      // replot after rotations from the dialog bars
  int rotquery;        // ask when a continuous rotation is halted
  int hwgl;            // hardware OpenGL
  int dblbuf;          // double buffering (always 1 after start-up)
  int mono;            // black-and-white screen
  int hidelines;       // remove hidden lines between crystals
  int listangles;      // RESULTS: angles between the edges of each face
  int listextra;       // RESULTS: extra listing option
  double continc;      // continuous-rotation increment (degrees)
  double stangbar;     // stereo angle of the dialog bar (degrees)
  int barleft, barright;   // left and right dialog bars shown
  int barepi, barxtl;      // epitaxy and crystal bars shown
  int derodaok;        // the DERODA record was read since start-up (its writer waits for it)
  FontRec lblfont;     // drawing labels (default face "Times")
  FontRec txtfont;     // text window (default face "Monaco")
  int labfontsize2;    // second label font size, made positive after reading

  // Kept only so that a stored DERODA record is written back as it was read.
  int spare01, spare07, spare14, spare32;
  int spare17[2];
  int spare22[8];
  int spare23[3];

  // --- units of the output dialogs ---------------------------------------------
  int units;                       // 1 dots, 2 inches, 3 centimetres
  int metric;                      // lengths shown in centimetres
  double cmperin;                  // 2.54
  double unitfac;                  // cmperin when metric, else 1.0
  std::array<Str<8>, 2> unitname;  // [0] "in.", [1] "cm."

  // --- colour constants and the black-and-white pattern store -----------------------
  int colblack;        // packed black
  std::array<std::array<unsigned char, 8>, kPatterns> patstore;  // [pattern 0..63][row, top first]: the table DERODA writes
  double depthlevels;  // pattern levels of the depth shading, kDepthLevels (core/tolerances.h)

  // --- scaling, centring and the projection --------------------------------------
  double scalescr, scalepr, scalepl;  // fixed scale factors of screen, printer, pen plotter
  double rescale;                     // common scale factor
  double origin[2];                   // drawing displacement (horizontal, vertical; model units)
  int scalemode;                      // 0 universal maximum, 1 maximise each view, 2 fixed factors
  int autocen;                        // 0 manual centring, 1 automatic
  int persp;                          // perspective on
  double perspdist;                   // perspective viewing distance (model units)
  double projcen[2];                  // centre of projection, horizontal and vertical
  double cendepth;                    // depth of the drawing centre
  double bbox[4];                     // projected extent: largest, smallest horizontal; largest, smallest vertical
  double maxdepth;                    // largest |x| found by the last extent pass
  int spherefit;                      // scalemode 0 measures the sphere through the farthest corner
  double fitmarg;                     // fraction of the frame the fitted drawing fills (0.96)
  int glstereo;                       // an OpenGL stereo pair is being drawn
  double axdisp[2];                   // displacement of the axes picture, across and up (model units)
  double dispxsave, dispysave;        // drawing origin kept while the stereonet is shown
  double qrotvec[3];                  // axis of the quick rotation
  int rotorig, rotorigoff;            // rotation about the drawing origin, and its offset flag
  double circdeg;                     // step of circles drawn as polygons (degrees; 8 when 0)
  double dashlength;                  // dash period (inches; dashlen makes 0 into 0.2)
  double dashratio;                   // drawn fraction of each dash period (0..1; 0 becomes 0.5)
  double stangle;                     // rotation of each picture of a stereo pair (degrees)
  double stangpref;                   // stangle as last set in Preferences, kept in DERODA
                                      // (not a number until a record or Preferences set it)

  // The "Last" scaling set kept by keepscale(0) and restored by keepscale(1).
  struct ScaleSave {
    double scalescr, scalepr, scalepl, rescale, origin[2];
    int scalemode, autocen;
  } sclsave;

  // --- colours of the background, anaglyph and positioning grid --------------------
  int bgcolor;         // background colour
  int anawhite;        // anaglyph on white
  int anabg;           // anaglyph background colour
  int anacol[2];       // anaglyph colours: [0] first picture (red), [1] second; indexed by anaeye
  int gridpat;         // grid b/w pattern 0..15
  int colgrid;         // grid colour
  double gridint;      // grid interval (model units)
  double gridcen[2];   // half extent of the grid on printed output, across and down (dots)

  // --- current output: device, transform, resolutions --------------------------------
  int devcode;         // DevCode (core/modes.h): 0 screen .. 4 bitmap of a raster EPS
  int outmode;         // output kind, OutMode (core/modes.h): 0 screen .. 6 PostScript to a printer
  int landscape;       // the drawing's horizontal runs along the device x axis
  int curmono;         // the current output is black and white
  int patoff;          // pattern series: 0 fine, 32 coarse
  int pickcolor;       // colour for the next line or fill; colour handed to and from the picker
  int maxmem;          // memory budget for bitmaps (KB; 0 or less: from the free memory)
  double xcen, ycen;   // drawing centre on the screen or picture (pixels)
  int drawwh[2];       // width and height of the drawing (pixels)
  double pagecx, pagecy;    // page centre (device dots)
  double pagecx0, pagecy0;  // page centre before the shift of a picture of a pair
  double pageofs;      // shift of each of two side-by-side pictures from the centre (dots)
  int steye;           // pictures drawn: 1 single, 2 a pair
  double scrres;       // screen resolution (72)
  double devresx, devresy;  // printer or output device resolution
  double devaspect;    // devresy / devresx (1 for PostScript)
  double scrscale;     // screen scale (pixels per model unit)
  double devscl;       // printer, PostScript and bitmap scale (dots per model unit)
  double scrdash, devdash;  // dash period in pixels and in device dots
  int glmaxwh[2];      // largest OpenGL off-screen width and height (pixels), 2048 at least
  std::FILE* outfile;  // open report, PNG or pen-plotter file
  Str<128> doctitle;   // document title of the EPS and PNG headers (stays empty)

  // --- band state of the bitmap outputs (one banded output at a time) ---------------
  qd::Raster* gworld = nullptr;  // off-screen bitmap of the band being rendered
  short bandrect[4];             // band bounds: top, left, bottom, right (0, 0, rows, width)
  int bandfirst, bandlast;       // first and last picture row of the band (0-based)
  int bandrowbytes;              // bytes per row of the band bitmap
  unsigned char* pixbase;        // first pixel of the band bitmap

  // --- printer ------------------------------------------------------------------
  int prland;          // printer landscape flag
  int proutype;        // 0 full page, 1 frame
  int prcolor;         // colour printing
  int prbackgr;        // paint the page background
  int prdirectps;      // print mode Direct PostScript
  int prbitmap;        // print mode Bitmap
  int prpatterns;      // black-and-white printing fills with patterns
  int prdialog;        // show the system print dialog
  double prframe[4];   // frame: [0] size across, [1] size down, [2] offset across, [3] offset down
  int nprres;          // resolutions reported by the current printer
  std::array<int, kMaxPrRes> prresx, prresy;  // x and y resolutions, [0] the first reported
  int prresidx;        // resolution chosen in the print-settings dialog (index into prresx)
  int paperid;         // paper kind of text printing
  double margins[4];   // text printing margins: right, left, top, bottom (the right one unused)

  // --- PostScript -----------------------------------------------------------------
  int pslandscape;     // PostScript landscape
  int psdest;          // 0 printer, 1 file
  int psmono;          // black and white
  int pspreview;       // EPS preview wanted
  int pspvcolor;       // colour preview
  int pskind;          // 1 EPS with preview, 2 bitmap EPS being written
  int psoutype;        // 0 full page, 1 frame
  int pscustom;        // transfer: 0 linear, 1 custom
  int psbackgr;        // paint the background
  double psres;        // resolution (300)
  double pspaper[4];   // [0] page size across, [1] size down, [2] margin across, [3] margin down
  double psframe[4];   // frame: [0] size across, [1] size down, [2] offset across, [3] offset down
  double psframeh;     // frame height of the file being written (dots)
  Tab<double, "pstransfer", 11> pstransfer;  // grey for the levels 0.0, 0.1, ..., 1.0
  Str<5> psport;       // port name ("LPT1")
  std::FILE* psfile;   // open PostScript file
  Str<128> pslinebuf;  // line being formatted for psput (also the plotter's)
  double psrgbfrac[3]; // red, green, blue fractions 0..1 of the next colour command

  // Progress of the bitmap PostScript writer.
  wxProgressDialog* psbprog = nullptr;
  int psbrows;         // last row index of the image
  int psbrow;          // rows written so far
  int psbbytes;        // bytes handed to the run-length encoder
  int psbgo;           // the progress dialog's last answer

  // --- PICT and raster files -------------------------------------------------------
  int pictmono;        // black and white
  int picttype;        // 0 metafile, 1 bitmap
  int pictdest;        // 0 file, 1 clipboard
  int pictbackgr;      // paint the background
  int pictdepth;       // 0 16-bit, 1 32-bit colour
  double pictres;      // resolution written into the picture (2540)
  double pictsize[2];  // frame across, down
  int rastfmt;         // raster file format code (kRastFmt...)
  int rastbits;        // bits per pixel: 1, 8, 16, 24
  int rastcomp;        // raster compression
  double rastres;      // raster resolution (300)
  double rastsize[2];  // frame across, down

  // --- pen plotter ----------------------------------------------------------------
  int pltype;          // 0 none, 1 single pen, 2 multiple pens
  int plpen;           // the single pen's number
  int plpenmode;       // pen change: 0 single, 1 manual, 2 automatic
  int plspeed;         // pen speed
  int pldest;          // 0 plotter, 1 file
  int plorient;        // 0 portrait, 1 landscape
  int plkind;          // plotter choice
  int ploutype;        // 0 full page, 1 frame
  double plmax[2];     // half the plotter's maximum x, y (plotter units)
  double plunits;      // plotter units per inch
  double plfinish[2];  // pen position x, y at the end of a plot
  double plframe[4];   // frame: [0] size across, [1] size down, [2] offset across, [3] offset down
  double plborder;     // blank border of the plot
  double plscale;      // plotter units per model unit (fitted by the plotter writer)
  Str<21> plname;      // plotter type name ("HPGL")
  Str<5> plport;       // port name ("COM1")
  // HPGL command words.
  Str<7> hpup;         // move with pen up ("PU")
  Str<7> hpdown;       // move with pen down ("PD")
  Str<3> hpterm;       // terminator (";")
  Str<7> hpraise;      // raise pen ("PU")
  Str<7> hpspeed;      // pen speed ("VS")
  Str<7> hppen;        // change pen ("SP")
  Str<13> hpstart;     // start of plot ("IN")
  Str<13> hpend;       // end of plot ("SP0")
  // Pen bookkeeping of the plotter writer.
  int plcurpen;        // pen in the plotter, -1 none known
  Tab<int, "plpens", kMaxPlPens> plpens;  // distinct pens of a section, in order of first use
  int nplpens;
  int plrecpen;        // pen stored with the next scratch record
  std::FILE* scratchfp;  // scratch file "scrfile" of the section lines

  // --- rotation movies ----------------------------------------------------------
  int movaxis;         // screen axis: 0 x, 1 y, 2 z
  double movstep;      // rotation per frame (degrees)
  double movtotal;     // total rotation (degrees)
  int movfps;          // frames per second
  int movdpu;          // dots per unit
  int movpix;          // pixel-size choice
  double movsize[2];   // frame across, down
  int movwh[2];        // frame size (pixels): [0] height, [1] width
  double movdone;      // angle covered so far by the SWF movie

  // --- three-dimensional view ------------------------------------------------------
  int glsubdiv;        // subdivision of the quadrics (3)
  double glpointdist;  // distance of the point light (6.0)
  int glpointlight;    // point light on
  // Light table of the banded OpenGL outputs: records of 16 values, nlight in use (at
  // most kMaxLights are read). Fields from 0: 3..5 colour (0..1), 9 intensity divisor
  // or constant attenuation, 10 and 11 linear and quadratic attenuation, 12..14
  // position or direction in OpenGL's frame, 15 kind (0 directional, 1 positional,
  // 2 ambient only).
  static constexpr int kMaxLights = 8;
  double lights[kMaxLights][16];
  int nlight;

  // --- structure-file import --------------------------------------------------------
  int impsym;          // symmetry source of imports
  int impdefaults;     // apply the display defaults after an import
  int impchoice;       // import format last chosen
  int imptype;         // import type of the reader running
  Str<224> imppath;    // path of the structure file last read
  std::array<Str<16>, kImpTypes> impname;           // display name of each import type
  int nimplabel;                                     // import-format labels shown (21)
  std::array<Str<32>, kImpLabels> implabel;          // import-format labels, by menu position
  std::array<int, kImpLabels> impmap;                // import type of each label position
  int nimpset;                                       // index of the last data-set name stored
  std::array<Str<32>, kMaxDataSets> impsets;         // data-set names of the file, slots 0..99
  double rwork[12];                                  // reals converted by the readers
  std::array<Str<5>, kImpTypes> impext;              // file extension of each import type
  int nkeyword;                                      // SHELX keywords in use
  Tab<Str<5>, "keywords", kMaxKeyword> keywords;     // four characters each, blank-padded
};

struct StateBlock : StateData {
  StateBlock();
  ~StateBlock();
  StateBlock(const StateBlock&) = delete;
  StateBlock& operator=(const StateBlock&) = delete;
  void clear() { static_cast<StateData&>(*this) = StateData{}; }  // every field zero
};

extern StateBlock sb;

}  // namespace vx
