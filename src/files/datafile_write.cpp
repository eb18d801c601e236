// writecryst: the crystal data file, current version 5.83.
#include <cstring>
#include <optional>
#include <string>

#include "core/crystal_block.h"
#include "core/emptytext.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "files/datafile.h"
#include "files/datafile_records.h"
#include "files/datafiletext.h"
#include "platform/macfile.h"

namespace vx {

using namespace fld;

namespace {

// Printed in the header by putdataset and stored in cb.filever by writecryst, so a saved data set
// and its file name the same version.
constexpr double kFileVersion = 5.83;     // the version this writer writes

// A text through the blank marker, with every blank replaced by "_" (space-group words).
std::string sgword(const char* s)
{
  char buf[256];
  starblank(buf, sizeof buf, s);
  std::string w = buf;
  // The three names share one line with blanks between the columns, so a blank inside a name would
  // split it into several words: "P 21/c" goes out as "P_21/c".
  for (char& c : w)
    if (c == ' ') c = '_';
  return w;
}

// Crystals past kSymMatXtl have no matrices in cb.symmat, so their count is written as 0 and no
// matrix lines follow. The file name and the acentric flag are written for them all the same.
void putsymblock(AtomicFile& out, int n)
{
  char name[256];
  starblank(name, sizeof name, cb.symfile(n));
  out.printf("%s\n", name);
  int nmat = n <= kSymMatXtl ? cb.nsymmat(n) : 0;
  out.printf("%5d %2d\n", nmat, cb.acentric(n));
  for (int m = 1; m <= nmat && m <= kMaxSymMat; m++) {
    const double* a = cb.symmat.ptr(1, m, n);  // column by column: a[i-1 + 3(j-1)]
    // The nine elements go out row by row although storage runs by column. This line holds row 1
    // (a[0], a[3], a[6]) and the first two elements of row 2; the next holds the rest of row 2 and
    // row 3.
    putfields(out, " %12.9f %12.9f %12.9f %12.9f %12.9f\n", {fixedreal(a[0]), fixedreal(a[3]), fixedreal(a[6]), fixedreal(a[1]), fixedreal(a[4])});
    putfields(out, " %12.9f %12.9f %12.9f %12.9f\n", {fixedreal(a[7]), fixedreal(a[2]), fixedreal(a[5]), fixedreal(a[8])});
  }
}

// Writes the forms of crystal 1 only; putepitaxy writes those of the others. No count precedes the
// rows, so the closing row of end values is what marks their end, and it is written even when
// there are no forms.
void putforms1(AtomicFile& out)
{
  for (int f = 1; f <= cb.formlast(1); f++) {
    if (cb.cartmode)
      putfields(out, "%16.9f%16.9f%16.9f", {val(cb.formcart(f, 1)), val(cb.formcart(f, 2)), val(cb.formcart(f, 3))});
    else
      putfields(out, "%10d%10d%10d", {val(cb.formhkl(f, 1)), val(cb.formhkl(f, 2)), val(cb.formhkl(f, 3))});
    // Continues the line begun with the indices or normal, which is why those formats have no line
    // end. rgb fills three of the conversions, so three fields supply the five numbers.
    putfields(out, "%12.5f %3d %3d %3d %3d\n", {val(cb.formdist(f)), rgb(cb.formcolor(f)), val(cb.formpat(f))});
  }
  if (cb.cartmode)
    putfields(out, "%16.9f %16.9f %16.9f %16.9f\n", {fixedreal(kEndCart), fixedreal(kEndCart), fixedreal(kEndCart), fixedreal(1.0)});
  else
    putfields(out, "%10d%10d%10d%12.5f\n", {fixed(kEndHkl), fixed(kEndHkl), fixed(kEndHkl), fixedreal(1.0)});
}

void puttwins(AtomicFile& out)
{
  for (int t = 1; t <= cb.ntwin; t++) {
    bool refl = cb.twinkind(t) == 1;
    // In Cartesian mode the marker's index places hold a fixed 1 1 1, and the real direction
    // follows on a line of its own.
    Flds m = cb.cartmode ? Flds{fixed(1), fixed(1), fixed(1)} : Flds{val(cb.twinhkl(1, t)), val(cb.twinhkl(2, t)), val(cb.twinhkl(3, t))};
    // Completes the marker's six values in their fixed order: the fourth integer, the real, then
    // the last integer. The three indices must already be in place.
    m.insert(m.end(), {val(cb.twinmode), val(cb.twinangle(t)), val(cb.edgesinfaces)});
    putmarker(out, refl ? kRecReflTwin : kRecRotTwin, refl ? "!Reflection_twin" : "!Rotation_twin", m);
    if (cb.cartmode)
      putfields(out, refl ? " %8.5f %8.5f %8.5f\n" : " %16.9f %16.9f %16.9f\n",
                {val(cb.twincart(1, t)), val(cb.twincart(2, t)), val(cb.twincart(3, t))});
  }
  for (int p = 1; p <= cb.ncp; p++) {
    const Flds cart{val(cb.cpcart(1, p)), val(cb.cpcart(2, p)), val(cb.cpcart(3, p))};
    if (cb.cpkind(p) == 2) {
      // A section keeps the plane it was entered with: its indices, the flag
      // kSectionGiven and, in the Cartesian mode, its normal on the line after (a line
      // that older readers pass over). Files without the flag give a section the
      // indices of its law.
      putmarker(
          out, kRecRhombic, "!Rhombic_section",
          {val(cb.cphkl(1, p)), val(cb.cphkl(2, p)), val(cb.cphkl(3, p)), fixed(kSectionGiven), zeroreal(), zero()});
      if (cb.cartmode) putfields(out, " %16.9f %16.9f %16.9f\n", cart);
      continue;
    }
    putmarker(out, kRecCompPlane, "!Composition_plane",
              {val(cb.cphkl(1, p)), val(cb.cphkl(2, p)), val(cb.cphkl(3, p)), zero(), zeroreal(), zero()});
    if (cb.cartmode) putfields(out, " %8.5f %8.5f %8.5f\n", cart);
  }
  // Parents 1 to 4 take the marker's leading integers and parent 5 its last one, on the far side
  // of the real value.
  putmarker(out, kRecTwinParents, "!Twin_parents",
            {val(cb.twinparent(1)), val(cb.twinparent(2)), val(cb.twinparent(3)), val(cb.twinparent(4)), fixedreal(99.9),
             val(cb.twinparent(5))});
  if (cb.ntwin > kParentsInMarker) {
    // No line end after the fifteen values: the next marker follows on the same line.
    Flds rest;
    // The format below has fifteen conversions, so the loop must give exactly fifteen values,
    // parents 6 to 20. A change to kMaxCp needs the same change in the format. With 6 laws all
    // fifteen are still written.
    for (int t = kParentsInMarker + 1; t <= kMaxCp; t++) rest.push_back(val(cb.twinparent(t)));
    putfields(out, "%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d", rest);
  }
}

// Writes one crystal k of 2 or more: marker, title, symmetry block in Cartesian mode, host and
// guest orientation, cell, forms and translation. The order is fixed, as most of these lines carry
// no label.
void putepitaxy(AtomicFile& out, int k)
{
  putmarker(out, kRecEpitaxy, "!Epitaxy",
            {val(cb.epitype(k)), val(cb.twinmode), fixed(1000), val(cb.interedges), val(cb.epidist(k)), val(cb.edgesinfaces)});
  out.printf("%s\n", cb.xtltitle(k).c_str());
  if (cb.cartmode) putsymblock(out, k);
  // The third index of epicart and epirel is the side, 1 for host and 2 for guest; the second
  // picks the face (1) or the vector (2). Both go on one line, ended only by the closing word.
  for (int side = 1; side <= 2; side++) {
    const char* close = side == 1 ? " (host)\n" : " (guest)\n";
    if (cb.cartmode) {
      auto& e = cb.epicart;
      putfields(out, " Face    %16.9f %16.9f %16.9f", {val(e(1, 1, side, k)), val(e(2, 1, side, k)), val(e(3, 1, side, k))});
      putfields(out, " Vector  %16.9f %16.9f %16.9f", {val(e(1, 2, side, k)), val(e(2, 2, side, k)), val(e(3, 2, side, k))});
    } else {
      auto& e = cb.epirel;
      putfields(out, " Face    %5d %5d %5d", {val(e(1, 1, side, k)), val(e(2, 1, side, k)), val(e(3, 1, side, k))});
      putfields(out, " Vector  %5d %5d %5d", {val(e(1, 2, side, k)), val(e(2, 2, side, k)), val(e(3, 2, side, k))});
    }
    out.put(close);
  }
  out.printf("%5d %5.5s %5d\n", cb.xtlclass(k), cb.xtlpgsym(k).c_str(), cb.rhombax(k));
  putfields(out, "%12.7f%12.7f%12.7f\n", {val(cb.cella(k)), val(cb.cellb(k)), val(cb.cellc(k))});
  putfields(out, "%12.7f%12.7f%12.7f\n", {val(cb.cellal(k)), val(cb.cellbe(k)), val(cb.cellga(k))});
  // Forms of all crystals share one numbering, and crystal k owns formfirst(k) to formlast(k).
  // Unlike the rows of crystal 1, these carry a distance but no colour or pattern.
  for (int f = cb.formfirst(k); f <= cb.formlast(k); f++) {
    if (cb.cartmode)
      putfields(out, " %16.9f %16.9f %16.9f", {val(cb.formcart(f, 1)), val(cb.formcart(f, 2)), val(cb.formcart(f, 3))});
    else
      putfields(out, "%10d%10d%10d", {val(cb.formhkl(f, 1)), val(cb.formhkl(f, 2)), val(cb.formhkl(f, 3))});
    putfields(out, " %16.9f\n", {val(cb.formdist(f))});
  }
  if (cb.cartmode)
    putfields(out, "%12.5f%12.5f%12.5f%10f\n", {fixedreal(kEndCart), fixedreal(kEndCart), fixedreal(kEndCart), fixedreal(1.0)});
  else
    putfields(out, "%10d%10d%10d%10f\n", {fixed(kEndHkl), fixed(kEndHkl), fixed(kEndHkl), fixedreal(1.0)});
  // Three numbers are written but only two are stored; the first is a constant zero that keeps the
  // line's layout.
  putfields(out, "%12.7f%12.7f%12.7f\n", {fixedreal(0.0), val(cb.epitrans(1, k)), val(cb.epitrans(2, k))});
}

void putfills(AtomicFile& out)
{
  // The marker carries the number of fills, and each fill then takes two lines: its plane, then
  // its type, form, pattern, crystal and colour.
  putmarker(out, kRecFills, "!Fills", {val(cb.nfill), val(cb.fillcolmode), val(cb.noedges), zero(), zeroreal(), zero()});
  for (int i = 1; i <= cb.nfill; i++) {
    if (cb.cartmode)
      putfields(out, "%16.9f %16.9f %16.9f\n", {val(cb.fillcart(1, i)), val(cb.fillcart(2, i)), val(cb.fillcart(3, i))});
    else
      putfields(out, "%5d %5d %5d\n", {val(cb.fillhkl(1, i)), val(cb.fillhkl(2, i)), val(cb.fillhkl(3, i))});
    putfields(out, "%5d %5d %5d %5d %3d %3d %3d\n",
              {val(cb.filltype(i)), val(cb.fillform(i)), val(cb.fillpat(i)), val(cb.fillxtl(i)), rgb(cb.fillcolor(i))});
  }
}

void putsections(AtomicFile& out)
{
  putmarker(out, kRecSections, "!Sections_zones",
            {val(cb.sectype), val(cb.secscale), val(cb.secflag), zero(), val(cb.sechgt), zero()});
  // The marker is written even without sections; with sectype 0 it stands alone and none of the
  // body lines follow.
  if (cb.sectype == 0) return;
  for (const Line& l : bodysectionshead()) putline(out, l);
  for (int k = 1; k <= cb.nform; k++) {
    auto& g = cb.growrate;
    // Mode 1 writes seven rates per form, rows 1 to 4 of column 1 and rows 2 to 4 of column 2.
    // Mode 2 writes a count and that many pairs. Other modes write nothing per form.
    if (cb.zonegrowth == 1) {
      putfields(out, "%12f %12f %12f %12f\n", {val(g(1, 1, k)), val(g(2, 1, k)), val(g(3, 1, k)), val(g(4, 1, k))});
      putfields(out, "%12f %12f %12f \n", {val(g(2, 2, k)), val(g(3, 2, k)), val(g(4, 2, k))});
    } else if (cb.zonegrowth == 2) {
      // Bounded by the table's first dimension, so that the loop stays inside growrate and the
      // count written equals the number of pairs that follow.
      int n = std::min(cb.nintv(k), cb.growrate.size(0));
      putfields(out, "%d\n", {fixed(n)});
      for (int j = 1; j <= n; j++) putfields(out, "%12f %12f\n", {val(g(j, 1, k)), val(g(j, 2, k))});
    }
  }
  if (cb.epion)
    for (int n = 2; n <= cb.nxtl; n++) putfields(out, "%12f %12f\n", {val(cb.epitstart(n)), val(cb.epitend(n))});
  for (const Line& l : bodysectionstail()) putline(out, l);
}

void putstriations(AtomicFile& out)
{
  // The bounded count goes into the marker as well as the loop, so the marker agrees with the
  // lines below it even if cb.nstri exceeds the table.
  int n = std::min(cb.nstri, kMaxStri);
  putmarker(out, kRecStriations, "!Striations", {fixed(n), zero(), zero(), zero(), zeroreal(), zero()});
  putfields(out, "%5d %10f %10f\n", {val(cb.strirand), val(cb.strilen), val(cb.strigap)});
  for (int i = 1; i <= n; i++)
    putfields(out, "%5d %5d %5d %5d %5d %5d %5d %10f\n",
              {val(cb.strihkl(1, i)), val(cb.strihkl(2, i)), val(cb.strihkl(3, i)), val(cb.stridir(1, i)),
               val(cb.stridir(2, i)), val(cb.stridir(3, i)), val(cb.strixtl(i)), val(cb.strispace(i))});
}

void putletters(AtomicFile& out)
{
  putmarker(out, kRecLetters, "!Form letters", {zero(), zero(), zero(), zero(), zeroreal(), zero()});
  for (int f = 1; f <= cb.nform; f++) {
    const char* s = cb.formletter(f).c_str();
    char letter[2] = {s[0], 0};
    // Letters are parted by blanks, so an empty or blank one would vanish from the line and shift
    // every later form's letter; "#" holds its place.
    if (letter[0] == 0 || letter[0] == ' ') letter[0] = '#';
    out.printf(" %s", letter);
    // Breaks after 19 letters and after the last, with a single test so that a full last line is
    // ended once: 40 forms give lines of 19, 19 and 2.
    if (f % 19 == 0 || f == cb.nform) out.put("\n");
  }
}

void putspacegroup(AtomicFile& out)
{
  putmarker(out, kRecSpaceGroup, "!Space group",
            {val(cb.sgnum), val(cb.sgvol1), val(cb.sgentry), val(cb.dhfunc), val(cb.dhk), val(cb.dhnforms)});
  out.printf("%16s %16s %16s %5d %5d %5d\n", sgword(cb.sgnumstr).c_str(), sgword(cb.sghm).c_str(),
             sgword(cb.sghall).c_str(), cb.dhmax[0], cb.dhmax[1], cb.dhmax[2]);
}

void put3d(AtomicFile& out)
{
  int count = std::clamp(cb.nxtl, 1, cb.xtlcolor.size() - 1);
  putmarker(out, kRec3D, "!3D parameters", mark3d());
  for (const Line& l : body3d(count)) putline(out, l);
  for (int n = 1; n <= count; n++) putline(out, color3d(n));
}

void putsymops(AtomicFile& out)
{
  int n = std::min(cb.nsymop, kMaxSymOp);
  putmarker(out, kRecSymOps, "!Symmetry_operators", {fixed(n), zero(), zero(), zero(), zeroreal(), zero()});
  for (int i = 1; i <= n; i++)
    putfields(out, "    %f %f %f %d\n",
              {val(cb.symopdir(1, i)), val(cb.symopdir(2, i)), val(cb.symopdir(3, i)), val(cb.symopcode(i))});
}

// Writes the field as a zero instead of its value, wherever the lines hold it.
void leaveout(std::vector<Line>& lines, const double& field)
{
  // A field is recognised by its address, not its value, so another field that happens to hold the
  // same number is untouched. Only the line descriptions change, which means this must run before
  // they are printed.
  for (Line& l : lines)
    for (Fld& f : l.f)
      if (f.kind == Fld::Dbl && f.dp == &field) f = zeroreal();
}

// The whole data set, as the file holds it (with the fields each drawing derives
// written as zeros, if asked). The model is only read.
void putdataset(AtomicFile& out, DerivedFields derived)
{
  const bool leftout = derived == DerivedFields::kLeftOut;
  // 1. Title, header (fixed columns: nothing may move), symmetry block, cell, forms.
  out.printf("%s\n", cb.xtltitle(1).c_str());
  // No blanks part the values, so they are told apart by column: class in 1 to 6, symbol in 7 to
  // 11, version in 24 to 29. "%5.5s" both pads and cuts the symbol to keep the later columns in
  // place.
  out.printf("%6d%5.5s%6d%6d%6.2f%6d\n", cb.xtlclass(1), cb.xtlpgsym(1).c_str(), cb.rhombax(1), 1, kFileVersion,
             cb.cartmode);
  if (cb.cartmode) putsymblock(out, 1);
  putfields(out, "%12.7f%12.7f%12.7f\n", {val(cb.cella(1)), val(cb.cellb(1)), val(cb.cellc(1))});
  putfields(out, "%12.7f%12.7f%12.7f\n", {val(cb.cellal(1)), val(cb.cellbe(1)), val(cb.cellga(1))});
  putforms1(out);

  // 2. Display records.
  putmarker(out, kRecDisplay, "!Display", markdisplay());
  std::vector<Line> display = bodydisplay();
  if (leftout) leaveout(display, cb.axislen);
  for (const Line& l : display) putline(out, l);
  putmarker(out, kRecDisplay73, "!DisplayV7.3", markdisplay73());
  putmarker(out, kRecDisplay55, "!DisplayV5.5", markdisplay55());
  std::vector<Line> ldisplay55 = bodydisplay55();
  for (int i = 0; i < 3; i++) putline(out, ldisplay55[i]);
  char font[64];
  starblank(font, sizeof font, cb.labfontname);
  out.printf("%-s\n", font);
  for (std::size_t i = 4; i < ldisplay55.size(); i++) putline(out, ldisplay55[i]);

  // 3. Twins or epitaxial crystals.
  if (cb.twinon)
    puttwins(out);
  else if (cb.epion)
    for (int k = 2; k <= cb.nxtl && k <= cb.maxxtl; k++) putepitaxy(out, k);

  // 4. Shading, fills, sections, striations, letters, space group, 3D, operators.
  putmarker(out, kRecShading, "!Shading", markshading());
  putline(out, bodyshading());
  if (cb.nfill > 0) putfills(out);
  putsections(out);
  if (cb.nstri > 0) putstriations(out);
  putletters(out);
  putspacegroup(out);
  put3d(out);
  if (cb.cartmode && cb.nsymop > 0) putsymops(out);
  putmarker(out, kRecTwinScale, "!Twin scaling", marktwinscale());
  putmarker(out, kRec3DPrint, "!3D printing", mark3dprint());

  // 5. Closing record and its tail.
  putmarker(out, kRecDone, "!Done_vizu", {zero(), zero(), zero(), zero(), zeroreal(), zero()});
  std::vector<Line> tail = taildone();
  // The origin is dropped only while centring is automatic. With autocen off it is a setting of
  // its own, and moving it must count as a change.
  if (leftout && sb.autocen) {
    leaveout(tail, sb.origin[0]);
    leaveout(tail, sb.origin[1]);
  }
  for (const Line& l : tail) putline(out, l);
}

}  // namespace

void writecryst(const char* path, int& status)
{
  // Failure is assumed from the start, so each early return reports it; status becomes 0 only
  // after the commit has succeeded.
  status = 1;
  AtomicFile out(path);
  if (!out.opened()) {
    msgbox(("File open for write failed: " + std::string(path)).c_str());
    return;
  }
  // Saved, the data set is as its file reads back: in the version written, with the
  // main crystal current.
  cb.filever = kFileVersion;
  cb.ixtl = 1;
  putdataset(out, DerivedFields::kWritten);
  if (!out.commit()) {
    msgbox("Error writing the data file - the file was not changed");
    return;
  }
  setftype(0, "TEXT", "VORX", path);
  status = 0;
}

// Runs the same putdataset as a save, but into memory and without setting cb.filever or cb.ixtl.
// The header prints the constant version, so the text does not depend on cb.filever.
std::optional<std::string> datafiletext(DerivedFields derived)
{
  AtomicFile out = AtomicFile::inmemory();
  putdataset(out, derived);
  if (!out.ok()) return std::nullopt;
  return out.text();
}

}  // namespace vx
