/*
 * Lays out records of a text data file for display, label, shading, section and 3D settings, with
 * most values coming from the shared blocks cb and sb. The mark functions each supply the numbers
 * for a marker line, which putmarker can frame with a code and a label before handing it to
 * putfields. The body functions, color3d and taildone pair print formats with their fields
 * instead. List order is column order, so a format and its fields must change together.
 */
#include "files/datafile_records.h"

#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx {

using namespace fld;

// The code goes first, then f in its own order, and the label last. This is built in a new list,
// so the caller's f stays unchanged; an empty f leaves just code and label.
void putmarker(AtomicFile& out, int code, const char* label, const Flds& f)
{
  Flds all{fixed(code)};
  all.insert(all.end(), f.begin(), f.end());
  all.push_back(text(label));
  putfields(out, kMarkerFmt, all, false);  // blanks stand between all its fields; a -778
                                           // continuation runs straight into the code
}

// Like the other mark lists, this supplies six numbers, the fifth being the slot for a real.
// zeroreal() fills that slot here and keeps showaxes in sixth place.
Flds markdisplay() { return {val(sb.scalemode), val(sb.autocen), val(sb.persp), val(cb.backedges), zeroreal(), val(cb.showaxes)}; }
// The third field is the hidden-line removal between crystals: 1 turns it on when read,
// 0 (also in files from before it) leaves it as it is.
Flds markdisplay73() { return {val(sb.drawmode), val(cb.modelmode), val(sb.hidelines), zero(), zeroreal(), zero()}; }
Flds markdisplay55() { return {val(cb.labels), val(cb.labparen), val(cb.labback), val(cb.dispmode), zeroreal(), val(cb.labfontsize)}; }
// rgb() is one entry but three numbers, so these four entries still fill six slots: colour 1 to 3,
// noedges 4, darkangle 5, shadeon 6.
Flds markshading() { return {rgb(cb.xtlcolor(1)), val(cb.noedges), val(cb.darkangle), val(cb.shadeon)}; }
Flds mark3d() { return {val(cb.glfaces), val(cb.gledges), val(cb.glcyl), val(cb.glfacecol), val(cb.glradius), val(cb.showsym)}; }
// The three zeros hold slots 2 to 4, so that twinscalex lands in the fifth, real slot.
Flds marktwinscale() { return {val(cb.twinscaleon), zero(), zero(), zero(), val(cb.twinscalex), zero()}; }
Flds mark3dprint() { return {val(cb.p3dtype), val(cb.p3dapply), val(cb.p3dsepstl), val(cb.p3dsepobj), val(cb.p3dscale), zero()}; }

std::vector<Line> bodydisplay()
{
  return {
      {"%5d %5d %5d\n", {val(cb.shadezones), val(sb.patoff), val(cb.axdashed)}},
      {"%5d %5d %5d %5d %5d %5d %5d %5d %5d %5d %5d %5d \n",
       {val(cb.patfront), val(cb.patback), val(cb.pataxes), val(cb.penfront), val(cb.penback), val(cb.penaxes),
        val(cb.patnet), val(cb.patlower), val(cb.patupper), val(cb.pennet), val(cb.penupper), val(cb.penlower)}},
      {"%3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d\n",
       {rgb(cb.colfront), rgb(cb.colback), rgb(cb.colaxes), rgb(sb.bgcolor), rgb(cb.colnet)}},
      {"%3d %3d %3d %3d %3d %3d\n", {rgb(cb.colupper), rgb(cb.collower)}},
      {" %8.5f %8.5f %8.5f %8.5f %8.5f %8.5f %8.5f\n",
       {val(sb.scalepr), val(sb.scalepl), val(sb.scalescr), val(cb.linewscr), val(cb.linewout), val(sb.axdisp[0]),
        val(sb.axdisp[1])}},
      {" %8.5f %8.5f %8.5f %8.5f %8.5f %8.5f \n",
       {val(sb.perspdist), val(sb.dashlength), val(sb.dashratio), val(sb.stangle), val(cb.axislen), val(cb.axscale)}},
  };
}

// An rgb() entry uses three conversions: colstri, patstri and penstri together need five. The
// entry without fields still holds a place in the list.
std::vector<Line> bodydisplay55()
{
  return {
      {"%3d %3d\n", {val(cb.labelpen), val(cb.labsigns)}},
      {" %8.5f %8.5f \n", {val(cb.laboffx), val(cb.laboffy)}},
      {"%3d %3d %3d %3d %3d %3d\n", {rgb(cb.collabfront), rgb(cb.collabback)}},
      {"%-s\n", {}},
      {"%3d %3d %3d %3d \n", {rgb(sb.anabg), val(sb.anawhite)}},
      {"%3d %3d %3d %3d %3d %3d \n", {rgb(sb.anacol[1]), rgb(sb.anacol[0])}},
      {"%3d %3d %3d %3d %3d \n", {rgb(cb.colstri), val(cb.patstri), val(cb.penstri)}},
      {"%3d %3d %3d %3d \n", {val(cb.axpersp), val(cb.axinscale), val(cb.axlabels), val(cb.mirsymb)}},
      {" %8.5f %8.5f %8.5f %8.5f \n", {val(cb.symsize), val(cb.axdispz), val(sb.rescale), val(cb.axlabscale)}},
      {"%3d %3d %3d %3d %3d \n", {rgb(cb.colimag), val(cb.patimag), val(cb.penimag)}},
  };
}

Line bodyshading()
{
  return {"%10f %10f %10f %10f\n", {val(cb.lightdir[0]), val(cb.lightdir[1]), val(cb.lightdir[2]), val(cb.darkshade)}};
}

std::vector<Line> bodysectionshead()
{
  return {
      {"%5d %5d %5d %5d %5d %5d %5d\n",
       {val(cb.zonesectors), val(cb.zonepause), val(cb.zonegrowth), val(cb.nzones), val(cb.markzones), val(cb.markzint),
        val(cb.onefaceform)}},
      {"%12f %12f\n", {val(cb.zonetotal), val(cb.zoneinterval)}},
  };
}

// All three lines share one item order. The second colour, numbers 4 to 6 of the last line,
// therefore belongs with patsec2 and pensec2.
std::vector<Line> bodysectionstail()
{
  return {
      {"%5d %5d %5d %5d %5d\n", {val(cb.patsec1), val(cb.patsec2), val(cb.patsector), val(cb.patsecback), val(cb.markzpat)}},
      {"%5d %5d %5d %5d %5d\n", {val(cb.pensec1), val(cb.pensec2), val(cb.pensector), val(cb.pensecback), val(cb.markzpen)}},
      {"%3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d\n",
       {rgb(cb.colsec1), rgb(cb.colsec2), rgb(cb.colsector), rgb(cb.colsecback), rgb(cb.markzcol)}},
  };
}

// count comes from the caller as a modifiable variable, so a literal can't be passed.
std::vector<Line> body3d(int& count)
{
  return {
      {"%5d %5d %5d\n", {val(cb.symaxcyl), val(cb.xtlcolors), val(count)}},
      {"%10f %10f %10f %10f %10f\n",
       {val(cb.matedge[0]), val(cb.matedge[1]), val(cb.matedge[2]), val(cb.matedge[3]), val(cb.matedge[4])}},
      {"%10f %10f %10f %10f %10f\n",
       {val(cb.matface[0]), val(cb.matface[1]), val(cb.matface[2]), val(cb.matface[3]), val(cb.matface[4])}},
      {"%10f %10f %10f %10f %10f %10f %10f\n",
       {val(cb.glopacity), val(cb.mirropacity), val(cb.symaxrad), val(cb.symaxscale), val(cb.mirscale), val(cb.xtlscale3d),
        val(cb.mirthick)}},
      {"%3d %3d %3d %3d %3d %3d \n", {rgb(cb.colmirror), rgb(cb.colsymax)}},
  };
}

// n goes to xtlcolor without a range check here; 1 gives the colour that markshading also uses.
Line color3d(int n) { return {"%3d %3d %3d\n", {rgb(cb.xtlcolor(n))}}; }

// The two flags are worked out from dispmode on each call: 2 gives 1 0, 1 gives 0 1, and other
// values give 0 0. Columns here have no blanks between them, only their width: an origin[1] of
// 1234.5 prints as 1234.5000000, which fills all 12 characters and touches the number before it.
std::vector<Line> taildone()
{
  // Line 2: clinoinit, then the stereo-pair and stereonet flags of older display modes.
  return {
      {" %16.9f %16.9f %16.9f\n", {val(cb.initang[0]), val(cb.initang[1]), val(cb.initang[2])}},
      {"%12ld%12ld%12ld\n", {val(cb.clinoinit), fixed(cb.dispmode == 2 ? 1 : 0), fixed(cb.dispmode == 1 ? 1 : 0)}},
      {"%12.7f%12.7f%12.7f%12.7f\n", {val(sb.origin[0]), val(sb.origin[1]), zeroreal(), zeroreal()}},
      {"%12ld\n", {val(cb.labelopaque)}},
  };
}

}  // namespace vx
