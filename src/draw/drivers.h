// The draw drivers: one request to draw the current picture becomes the passes of
// the crystal picture for the draw mode and model mode in force (single picture,
// side-by-side stereo pair, anaglyph, crystal beside its stereonet), followed by the
// positioning grid; plus the page layout of printed output.
#pragma once

#include <functional>

#include "platform/qd_port.h"

namespace vx {

// Screen or off-screen picture into the current port; sets devcode 0.
void drawscreen();

// Printer, PostScript or raster-EPS picture on the page laid out by pagelayout.
void drawprint();

// Lays out a page (x offset, y offset, width, height in device dots), paints its
// background when asked and draws the picture. Called by the page driver of the
// printing and PostScript outputs (output/printpage.cpp).
void drawpage(double xo, double yo, double w, double h);

// Page geometry and scale for a page of w x h dots at (xo, yo); the rounded values
// come back in wi, hi, xoi, yoi.
void pagelayout(double& xo, double& yo, double& w, double& h, int& wi, int& hi, int& xoi, int& yoi);

// The side-by-side stereo pair: picture(1) drawn with the model turned by +stangle
// about the vertical screen axis (the light with it), picture(2) turned by -stangle,
// then the model turned back and the view matrix kept. When stop is given and is true
// after the first picture, the pair ends there, the model turned back. The screen and
// page drivers and the pen-plotter writer draw their pairs with it.
void stereopair(const std::function<void(int i)>& picture, const std::function<bool()>& stop = {});

// Positioning grid and centre marks on the current device. An interval that is not
// positive draws the two axes and the marks only. In the anaglyph the grid is drawn in
// both pictures' colours (anacol), combined by the anaglyph's pen mode, not in colgrid.
void drawgrid();

// Background colour of the picture: anabg in the anaglyph, else bgcolor. The
// PostScript stream takes its background from it.
int bkgcolor();

// Busy cursor on (flag set) or off, around the raster writers and the page drivers.
void busycursor(int flag);

}  // namespace vx
