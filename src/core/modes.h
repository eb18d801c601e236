// Named codes of the program's mode and device fields. The fields themselves stay
// plain ints: their numbers are stored in the data files, DERODA and the
// configuration, so each name below is fixed to the number those files hold.
#pragma once

namespace vx {

// sb.drawmode: how the graphics window shows the crystal.
enum DrawMode : int {
  kDraw2D = 0,           // 2D drawing, single picture
  kDraw2DStereo = 1,     // 2D stereo pair side by side
  kDrawGL = 2,           // OpenGL, single picture
  kDrawGLStereo = 3,     // OpenGL stereo pair side by side
  kDrawQuadStereo = 4,   // OpenGL quad-buffered stereo
  kDrawAnaglyph = 5,     // red-green anaglyph
};

// cb.modelmode: what is drawn of the model.
enum ModelMode : int {
  kModelStandard = 0,    // the crystal drawing
  kModelStereonet = 1,   // the stereographic projection of the face normals
  kModelSection = 2,     // sections and growth zones
};

// sb.devcode: the device the drawing primitives address.
enum DevCode : int {
  kDevScreen = 0,
  kDevPrinter = 1,
  kDevPostScript = 2,
  kDevPlotter = 3,       // pen plotter (HPGL)
  kDevRasterEps = 4,     // bitmap of a raster EPS preview
};

// sb.outmode: the kind of output being made.
enum OutMode : int {
  kOutScreen = 0,
  kOutPrinter = 1,
  kOutEps = 2,
  kOutPlotter = 3,
  kOutRaster = 4,
  kOutPicture = 5,
  kOutPsPrinter = 6,     // PostScript sent straight to a printer
};

// sb.cursormode: what a click in the drawing does.
enum CursorMode : int {
  kCursorModeIndex = 0,       // a click identifies the face at the cursor
  kCursorModeCentre = 1,      // the next click defines the drawing centre
  kCursorModeAxes = 2,        // the next click locates the crystal axes
  kCursorModeResize = 3,      // a click grows or shrinks the face's form
  kCursorModeRotate = 4,      // dragging turns the crystal
  kCursorModeFullScreen = 5,  // full-screen display
};

// sb.cursorkind: the drawing cursor.
enum CursorKind : int {
  kCursorStandard = 0,
  kCursorRotate = 1,
  kCursorResize = 2,
};

// Slots of sb.cursors (1-based; slot 0 unused).
enum CursorSlot : int {
  kCurGraphics = 1,   // cross-hair of the drawing
  kCurNormal = 2,     // arrow of the windows and dialogs
  kCurBusy = 3,       // watch
  kCurEdge = 4,       // circular arrow over the edge strip in the rotate mode
  kCurRotate = 5,     // four-headed arrow of the rotate mode
  kCurResize = 6,     // resize cursor
};
inline constexpr int kCursorSlots = 6;

// The draw mode in force (sb.drawmode) is one of the OpenGL modes.
bool IsOpenGLMode();
// The draw mode in force shows a stereo pair side by side (never with quad-buffered
// stereo switched on).
bool IsSideBySideStereo();

}  // namespace vx
