// The PostScript stream: its start and end, the prolog that defines the one-letter
// procedures, the label font and the page set-up.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/psprims.h"

namespace vx {

namespace {

constexpr std::size_t kMaxFontName = 128;  // characters of the label font name kept

// The prolog up to the label procedures: dictionary, the ellipse procedure "e" and the
// one-letter names of the drawing operators.
const char* const kProlog[] = {
    "/kbdict 20 dict def",
    "kbdict /mtrx matrix put",
    "kbdict begin",
    "/mtrx2 [ 0 0 0 0 0 0 ] def",
    "/e {",
    "/psmat mtrx currentmatrix def",
    "5 index 5 index translate",
    "mtrx2 0 5 index neg put",
    "mtrx2 1 4 index put",
    "mtrx2 2 4 index neg put",
    "mtrx2 3 5 index neg put",
    "mtrx2 4 0 put",
    "mtrx2 5 0 put",
    "mtrx2 concat",
    "7 index 7 index scale",
    "0 0 1 4 index 4 index arc ",
    "8 { pop } repeat",
    "psmat setmatrix } bind def",
    "/g {setgray} bind def",
    "/m {moveto} bind def",
    "/l {lineto} bind def",
    "/n {newpath} bind def",
    "/c {closepath} bind def",
    "/r {grestore} bind def",
    "/v {gsave} bind def",
    "/s {stroke} bind def",
    "/d {setdash} bind def",
    "/w {setlinewidth} bind def",
    "/f {fill} bind def",
    "/a {arc} bind def",
    "/q {setrgbcolor} bind def",
};

// The label box "blab" and the label "lab": the text runs along the page's y axis in
// portrait, so the four corners of the box and the text's turn depend on it.
const char* const kBoxLandscape[] = {
    "1 index 1 index add 3 index 6 index sub m",
    "1 index 1 index sub 3 index 6 index sub l",
    "1 index 1 index sub 3 index 6 index add l",
    "1 index 1 index add 3 index 6 index add l",
};
const char* const kBoxPortrait[] = {
    "2 index 5 index add 2 index 2 index sub m",
    "2 index 5 index sub 2 index 2 index sub l",
    "2 index 5 index sub 2 index 2 index add l",
    "2 index 5 index add 2 index 2 index add l",
};

}  // namespace

void psbegin()
{
  if (sb.outmode == kOutPsPrinter) {
    sb.devcode = kDevPostScript;
    sb.psmono = sb.curmono;
  }
  psprolog();
}

void psprolog()
{
  for (const char* line : kProlog) pstext(line);
  pstext("/blab {2 index stringwidth pop 2 div newpath");
  const char* const* box = sb.pslandscape ? kBoxLandscape : kBoxPortrait;
  for (int i = 0; i < 4; i++) pstext(box[i]);
  pstext("closepath fill pop pop pop pop pop} bind def");
  pstext("/lab {2 index stringwidth pop 2 div");
  pstext(sb.pslandscape ? "sub exch moveto 1 -1 scale show 1 -1 scale} bind def"
                        : "sub moveto 1 -1 scale -90 rotate show 90 rotate 1 -1 scale} bind def");
  psfontcmd();
}

void psfontcmd()
{
  // The name is built in a string: a long font name is cut, never written past a buffer.
  std::string name = cb.labfontname.c_str();
  if (name.size() > kMaxFontName) name.resize(kMaxFontName);
  for (char& ch : name)
    if (ch == ' ') ch = '-';
  double res = sb.scrres > 0 ? sb.scrres : 72.0;
  int size = -static_cast<int>(cb.labfontsize * sb.psres / res);
  std::string line = "/" + name + " findfont " + std::to_string(size) + " scalefont setfont";
  if (line.size() >= static_cast<std::size_t>(Str<128>::capacity())) {
    // Longer than the line buffer: the name is shortened so the command stays whole.
    std::size_t over = line.size() - (Str<128>::capacity() - 1);
    name.resize(name.size() > over ? name.size() - over : 0);
    line = "/" + name + " findfont " + std::to_string(size) + " scalefont setfont";
  }
  pstext(line.c_str());
}

void pspage(double& h, double& w)
{
  pstext("1 setlinecap 1 setlinejoin");
  // PostScript sent to a printer clips to the page it is given: the frame height of
  // the last EPS file has nothing to do with it.
  int H = devround(h);
  int W = devround(w);
  psnewpath();
  psmove(0, 0);
  psline(W, 0);
  psline(W, H);
  psline(0, H);
  psline(0, 0);
  pstext("clip");
  psnewpath();
  if (!sb.psmono && sb.psbackgr) {
    psnewpath();
    pstext(" clippath");
    sb.pickcolor = bkgcolor();
    int unused = 0;
    shadergb(1, 1.0, unused);
    psrgb();
    psfill();
  }
}

void psend()
{
  pstext("end");
}

void pssave() { pstext("v"); }
void psrestore() { pstext("r"); }
void psclip() { pstext("clip"); }

}  // namespace vx
