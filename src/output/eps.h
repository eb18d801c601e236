// Encapsulated PostScript of the drawing: the vector writer (the 2D picture through
// the PostScript primitives) and the bitmap writer (one RGB image, run-length and
// ASCII85 encoded).
#pragma once

namespace vx {

// Writes the picture as an EPS file in the frame (dots, psres per inch), to the file
// the user chooses (psdest 1) or to a temporary file handed to the printer (psdest 0).
void writeeps(double xo, double yo, double w, double h);
// Page set-up and picture of one EPS page of the frame width and height (dots).
void drawepspage(double w, double h);
// Writes the picture as an EPS file holding one RGB image of the frame.
void writeepsimage(double xo, double yo, double w, double h);
// The image data of a bitmap EPS: the picture in bands, each row run-length coded
// into the ASCII85 stream of sb.psfile.
void psbitmap(double w, double h);

}  // namespace vx
