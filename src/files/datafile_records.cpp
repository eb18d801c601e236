#include "files/datafile_records.h"

#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx {

void putmarker(AtomicFile& out, int code, const char* label, const Flds& f)
{
  Flds all{L(code)};
  all.insert(all.end(), f.begin(), f.end());
  all.push_back(T(label));
  putfields(out, kMarkerFmt, all, false);  // blanks stand between all its fields; a -778
                                           // continuation runs straight into the code
}

Flds markdisplay() { return {F(sb.scalemode), F(sb.autocen), F(sb.persp), F(cb.backedges), ZD(), F(cb.showaxes)}; }
Flds markdisplay73() { return {F(sb.drawmode), F(cb.modelmode), Z(), Z(), ZD(), Z()}; }
Flds markdisplay55() { return {F(cb.labels), F(cb.labparen), F(cb.labback), F(cb.dispmode), ZD(), F(cb.labfontsize)}; }
Flds markshading() { return {C(cb.xtlcolor(1)), F(cb.noedges), F(cb.darkangle), F(cb.shadeon)}; }
Flds mark3d() { return {F(cb.glfaces), F(cb.gledges), F(cb.glcyl), F(cb.glfacecol), F(cb.glradius), F(cb.showsym)}; }
Flds marktwinscale() { return {F(cb.twinscaleon), Z(), Z(), Z(), F(cb.twinscalex), Z()}; }
Flds mark3dprint() { return {F(cb.p3dtype), F(cb.p3dapply), F(cb.p3dsepstl), F(cb.p3dsepobj), F(cb.p3dscale), Z()}; }

std::vector<Line> bodydisplay()
{
  return {
      {"%5d %5d %5d\n", {F(cb.shadezones), F(sb.patoff), F(cb.axdashed)}},
      {"%5d %5d %5d %5d %5d %5d %5d %5d %5d %5d %5d %5d \n",
       {F(cb.patfront), F(cb.patback), F(cb.pataxes), F(cb.penfront), F(cb.penback), F(cb.penaxes),
        F(cb.patnet), F(cb.patlower), F(cb.patupper), F(cb.pennet), F(cb.penupper), F(cb.penlower)}},
      {"%3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d\n",
       {C(cb.colfront), C(cb.colback), C(cb.colaxes), C(sb.bgcolor), C(cb.colnet)}},
      {"%3d %3d %3d %3d %3d %3d\n", {C(cb.colupper), C(cb.collower)}},
      {" %8.5f %8.5f %8.5f %8.5f %8.5f %8.5f %8.5f\n",
       {F(sb.scalepr), F(sb.scalepl), F(sb.scalescr), F(cb.linewscr), F(cb.linewout), F(sb.axdisp[0]),
        F(sb.axdisp[1])}},
      {" %8.5f %8.5f %8.5f %8.5f %8.5f %8.5f \n",
       {F(sb.perspdist), F(sb.dashlength), F(sb.dashratio), F(sb.stangle), F(cb.axislen), F(cb.axscale)}},
  };
}

std::vector<Line> bodydisplay55()
{
  return {
      {"%3d %3d\n", {F(cb.labelpen), F(cb.labsigns)}},
      {" %8.5f %8.5f \n", {F(cb.laboffx), F(cb.laboffy)}},
      {"%3d %3d %3d %3d %3d %3d\n", {C(cb.collabfront), C(cb.collabback)}},
      {"%-s\n", {}},
      {"%3d %3d %3d %3d \n", {C(sb.anabg), F(sb.anawhite)}},
      {"%3d %3d %3d %3d %3d %3d \n", {C(sb.anacol[1]), C(sb.anacol[0])}},
      {"%3d %3d %3d %3d %3d \n", {C(cb.colstri), F(cb.patstri), F(cb.penstri)}},
      {"%3d %3d %3d %3d \n", {F(cb.axpersp), F(cb.axinscale), F(cb.axlabels), F(cb.mirsymb)}},
      {" %8.5f %8.5f %8.5f %8.5f \n", {F(cb.symsize), F(cb.axdispz), F(sb.rescale), F(cb.axlabscale)}},
      {"%3d %3d %3d %3d %3d \n", {C(cb.colimag), F(cb.patimag), F(cb.penimag)}},
  };
}

Line bodyshading()
{
  return {"%10f %10f %10f %10f\n", {F(cb.lightdir[0]), F(cb.lightdir[1]), F(cb.lightdir[2]), F(cb.darkshade)}};
}

std::vector<Line> bodysectionshead()
{
  return {
      {"%5d %5d %5d %5d %5d %5d %5d\n",
       {F(cb.zonesectors), F(cb.zonepause), F(cb.zonegrowth), F(cb.nzones), F(cb.markzones), F(cb.markzint),
        F(cb.onefaceform)}},
      {"%12f %12f\n", {F(cb.zonetotal), F(cb.zoneinterval)}},
  };
}

std::vector<Line> bodysectionstail()
{
  return {
      {"%5d %5d %5d %5d %5d\n", {F(cb.patsec1), F(cb.patsec2), F(cb.patsector), F(cb.patsecback), F(cb.markzpat)}},
      {"%5d %5d %5d %5d %5d\n", {F(cb.pensec1), F(cb.pensec2), F(cb.pensector), F(cb.pensecback), F(cb.markzpen)}},
      {"%3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d\n",
       {C(cb.colsec1), C(cb.colsec2), C(cb.colsector), C(cb.colsecback), C(cb.markzcol)}},
  };
}

std::vector<Line> body3d(int& count)
{
  return {
      {"%5d %5d %5d\n", {F(cb.symaxcyl), F(cb.xtlcolors), F(count)}},
      {"%10f %10f %10f %10f %10f\n",
       {F(cb.matedge[0]), F(cb.matedge[1]), F(cb.matedge[2]), F(cb.matedge[3]), F(cb.matedge[4])}},
      {"%10f %10f %10f %10f %10f\n",
       {F(cb.matface[0]), F(cb.matface[1]), F(cb.matface[2]), F(cb.matface[3]), F(cb.matface[4])}},
      {"%10f %10f %10f %10f %10f %10f %10f\n",
       {F(cb.glopacity), F(cb.mirropacity), F(cb.symaxrad), F(cb.symaxscale), F(cb.mirscale), F(cb.xtlscale3d),
        F(cb.mirthick)}},
      {"%3d %3d %3d %3d %3d %3d \n", {C(cb.colmirror), C(cb.colsymax)}},
  };
}

Line color3d(int n) { return {"%3d %3d %3d\n", {C(cb.xtlcolor(n))}}; }

std::vector<Line> taildone()
{
  // Line 2: clinoinit, then the stereo-pair and stereonet flags of older display modes.
  return {
      {" %16.9f %16.9f %16.9f\n", {F(cb.initang[0]), F(cb.initang[1]), F(cb.initang[2])}},
      {"%12ld%12ld%12ld\n", {F(cb.clinoinit), L(cb.dispmode == 2 ? 1 : 0), L(cb.dispmode == 1 ? 1 : 0)}},
      {"%12.7f%12.7f%12.7f%12.7f\n", {F(sb.origin[0]), F(sb.origin[1]), ZD(), ZD()}},
      {"%12ld\n", {F(cb.labelopaque)}},
  };
}

}  // namespace vx
