// Line-level PostScript primitives: one short command per line, written through the
// shared line buffer sb.pslinebuf to sb.psfile (or to the print job's PostScript
// stream when sb.outmode is 6). Coordinates are integer device dots (sb.psres per
// inch); the one-letter procedures (m, l, s, ...) are defined by the prolog that the
// EPS and PostScript writers put first.
#pragma once

#include <string>

namespace vx {

// Writes sb.pslinebuf as one line: to sb.psfile followed by a line feed, or with
// outmode 6 to the print job's stream followed by a carriage return. Nothing without
// a destination.
void psput();

// One line of the stream: text as it is, or formatted with snprintf in the C locale;
// either is cut to the 128-character line buffer, which every short command fits.
void pstext(const char* text);
void psfmt(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The print job's PostScript passthrough used when sb.outmode is 6; the printing code
// installs it (null: nothing is sent). text is one line without its end.
using PsJobSink = void (*)(const char* text);
void setpsjobsink(PsJobSink sink);

// The stream: psbegin starts it (with outmode 6 the print job's passthrough, devcode 2,
// psmono = curmono) and writes the prolog; psprolog writes the prolog's dictionary,
// one-letter procedures and label font (psfontcmd); pspage the page set-up of a page
// of height h and width w (dots); psend closes the dictionary ("end"), ending the
// print job's stream with outmode 6. Defined in psstream.cpp.
void psbegin();
void psprolog();
void psfontcmd();
void pspage(double& h, double& w);
void psend();
void pssave();     // "v"
void psrestore();  // "r"
void psclip();     // "clip"

void psmove(int x, int y);   // "%5d %5d m"
void psline(int x, int y);   // "%5d %5d l"
void psnewpath();            // "n"
void psclose();              // "c"
void psstroke();             // "s"
void psfill();               // "f"
void pseofill();             // "eofill": the even-odd fill of a path of several loops
void pswidth(double w);      // "%5.1f w", width in dots
void psdash();               // "[%7.3f %7.3f] %7.3f d" from psres, dashlength, dashratio
void pssolid();              // "[] 0 d": back to solid lines after a dashed one
void psgray(double grey);    // "%5.3f g", through the custom transfer table when pscustom
void psrgb();                // "%6.3f%6.3f%6.3f q" from sb.psrgbfrac

// Colour of pickcolor times factor: mode 1 stores byte * factor / 255 into
// sb.psrgbfrac; mode 0 rounds each product half away from zero and packs the three
// into color.
void shadergb(int mode, double factor, int& color);

// Closed path of points 1..n of polypts list 1 (list 1) or list 2 (any other
// value): "m" for point 1, "l" for the others, "c". n is held to the list's size.
void pspoly(int n, int list);
// The same for the n points from point first on (a loop of a polygon of several).
void pspolyfrom(int first, int n, int list);

// Arc of the world circle (wx, wy, radius wr), angles in degrees, stroked as a path
// of its own: "n", "%5d %5d %5d %8.3f%8.3f a" with x, y, radius, angle b, angle a,
// then "s".
void psarc(double wx, double wy, double wr, double a, double b);

// Text made safe inside a PostScript string "( ... )": "(", ")" and "\" get a
// backslash before them.
std::string psescape(const char* text);

}  // namespace vx
