// The writers the output dialogs start, behind one seam: the dialogs call them
// through writers(), which holds the real writers unless a test has replaced one to
// record the call.
//
// Which box a writer uses (the rule is at msgbox, core/messages.h). Its notices titled
// "Message" go through msgbox, as the drawing's do: "Failed to open file" after a
// cancelled file dialog, "File open failed", "Error opening RESULTS.VXO file", the pen
// plotter's and the 3D exports' (view3d/export3d.h). Every box titled otherwise goes
// through ui::message ("Error in fopen", "Error writing PNG file - file aborted",
// "Error opening PostScript output file"), since msgbox titles its boxes "Message".
// The two differ for a writer started while the model spins (the menus stay usable
// during a continuous rotation): a "Message" notice says nothing then, an "Error" box
// is shown. The band renderer's "OpenGL setup failed" (output/glband.h), titled
// "Error", is held back as a notice is. The movie writers (writemovie, writeflash)
// show every box through ui::message, those titled "Message" too ("File not
// selected", a failed FFmpeg step): a movie says why it wrote nothing whatever runs.
#pragma once

#include <functional>

namespace vx {

struct Writers {
  // Offsets and extents in the device's dots: x offset, y offset, width, height.
  std::function<void(double, double, double, double)> eps;       // writeeps
  std::function<void(double, double, double, double)> epsimage;  // writeepsimage
  // x offset, y offset, extent down, extent across, in plotter units.
  std::function<void(double, double, double, double)> plot;      // writeplot
  // clipboard flag, width, height (pixels), bits per pixel.
  std::function<void(int, float, float, int)> bitmappict;        // writebitmappict
  // clipboard flag, width, height (pixels).
  std::function<void(int, double, double)> vectorpict;           // writevectorpict
  // width, height (pixels), bits per pixel.
  std::function<void(double, double, int)> raster;               // writeraster
  std::function<void()> results;                                  // writeresults
  // The rotation movies: true when a file was written.
  std::function<bool()> movie;                                    // writemovie
  // width, height (pixels), bits per pixel.
  std::function<bool(double, double, int)> flash;                 // writeflash
  // The 3D exports: each asks for its file and writes it (view3d/export3d.h).
  std::function<void()> vrml;
  std::function<void()> pov;
  std::function<void()> obj;
  std::function<void()> stl;
};

// The writers in use.
Writers& writers();
// Puts the real writers back (after a test has replaced some).
void restorewriters();

}  // namespace vx
