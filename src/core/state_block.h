// StateBlock: the application state. One global object (`sb`), constructed before the
// toolkit starts and destroyed after it ends: constants and tolerances, paths, window
// pointers, preferences, output-device settings, the current output and view state.
//
// The window and configuration pointers are opaque here: the core never includes a
// GUI header; the application fills them and the wx side of the user seam uses them.
#pragma once

#include "core/capacity.h"
#include "core/sg_fields.h"
#include "core/table.h"

class wxFrame;
class wxFileConfig;
class wxCursor;
class wxFont;

namespace vx {

// Font record of the drawing labels and of the text window.
struct FontRec {
  int size;         // points; a negative value is allowed in storage
  Str<256> face;    // face name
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

  // --- application shell: windows, configuration, cursors, dialog metrics ---------
  wxFileConfig* config = nullptr;  // per-user configuration, from start-up to exit
  wxFrame* grafframe = nullptr;    // graphics window, null when there is none
  wxFrame* initframe = nullptr;    // start-up window
  wxCursor* cursors[7] = {};       // 1 graphics standard, 2 normal, 3 busy, 4 unused, 5 rotate, 6 resize
  wxFont* dlgfont = nullptr;       // dialog font
  int btnsize[2];                  // default button size (60 x 20)
  int btnsize2[2];                 // (-1 x 20)
  int swatchsize[2];               // colour swatch size (40 x 20)
  int ctlheight;                   // control height, 20
  int dlgborder;                   // dialog border, 4 after the start-up defaults
  int lstfsize;                    // point size of the dialog font
  int cursorkind;                  // drawing cursor: 0 standard, 1 rotate, 2 resize
  int spinning;                    // a continuous rotation runs
  unsigned char dragging;          // the mouse drags the drawing
  int scrdepth;                    // pixel size of the main screen
  int offscreen;                   // 1 when the screen has 8-bit pixels
  int outbusy;                     // an output is being written: no painting

  // --- paths -------------------------------------------------------------------
  Str<256> startdir;   // start-up directory, no trailing separator
  Str<256> workdir;    // current data directory
  Str<256> dataname;   // file name of the current data file
  Str<256> txtpath;    // text file shown in the text window

  // --- preferences and modes ------------------------------------------------------
  int sounds;          // beep at outputs, in dialogs and at limit warnings
  int drawmode;        // 0 2D single, 1 2D stereo, 2 OpenGL single, 3 OpenGL stereo, 4 quad stereo, 5 anaglyph
  int quadstereo;      // quad-buffer stereo in use
  FontRec lblfont;     // drawing labels (default face "Times")
  FontRec txtfont;     // text window (default face "Monaco")

  // --- scaling and centring ------------------------------------------------------
  double scalescr, scalepr, scalepl;  // fixed scale factors of screen, printer, pen plotter
  double rescale;                     // common scale factor
  double origin[2];                   // drawing displacement (horizontal, vertical)
  int scalemode;                      // 0 universal maximum, 1 maximise each view, 2 fixed factors
  int autocen;                        // 0 manual centring, 1 automatic

  // The "Last" scaling set kept by keepscale(0) and restored by keepscale(1).
  struct ScaleSave {
    double scalescr, scalepr, scalepl, rescale, origin[2];
    int scalemode, autocen;
  } sclsave;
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
