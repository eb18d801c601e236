// The display settings stored with a crystal in its data file (and, most of them, in
// the DEFAULTS settings): line styles, labels, shading, fills, sections and growth
// zones, striations, the OpenGL materials and the 3D-printer options. A base of
// CrystalBlock: plain zero-initialisable data, set by the start-up defaults.
//
// Colours are packed ints R + 256 G + 65536 B; patterns are the b/w patterns 0..15;
// pens are plotter pen numbers. Display settings kept in StateBlock (scaling,
// perspective, background, anaglyph colours, dash lengths) are not repeated here.
#pragma once

#include "core/capacity.h"
#include "core/table.h"

namespace vx {

struct DisplayFields {
  // Title of each crystal (63 characters); slot 0 belongs to the DERODA settings.
  Tab0<Str<64>, "xtltitle", kXtlSlots + 1> xtltitle;
  double filever;     // version of the data file last read or written (written as 5.83)
  int dispmode;       // display mode of older files: 0 normal, 1 stereonet, 2 stereo pair,
                      // 3 section zones, 4 anaglyph, 5 3D, 6 3D stereo

  // --- edges, axes and stereonet lines ------------------------------------------------
  int shadezones;     // colour zones of the shading palette, 16 or 32
  int axdashed;       // axes drawn dashed
  int patfront, patback, pataxes, penfront, penback, penaxes;
  int patnet, patlower, patupper, pennet, penupper, penlower;
  int colfront, colback, colaxes;  // front edges, back edges, axes
  int colnet, colupper, collower;  // stereonet outline, upper and lower hemisphere symbols
  double linewscr, linewout;       // edge widths on screen and on printed output (inches)
  int colimag, patimag, penimag;   // imaginary (bounding-face) edges
  int axpersp;        // axes in perspective
  int axinscale;      // axes included in the scaling
  int axlabels;       // axes labelled
  double axdispz;     // front-back displacement of the axes (model units)
  double axlabscale;  // axis labels at labfontsize times this

  // --- face labels ----------------------------------------------------------------------
  int labels;         // 0 none, 1 Miller indices, 2 form letters
  int labparen;       // indices in parentheses
  int labback;        // back faces labelled too
  int labsigns;       // signs of negative indices: 0 bar above, 1 minus before
  int labfontsize;    // points
  int labelpen;       // plotter pen of the labels
  int labelopaque;    // labels on an opaque background
  double laboffx, laboffy;  // label offset to the right and upwards (model units)
  int collabfront, collabback;
  Str<64> labfontname;      // label font face

  // --- striations ------------------------------------------------------------------------
  int colstri, patstri, penstri;
  int nstri;          // striation definitions in use (at most maxstri)
  int strirand;       // lines drawn as random strokes
  double strilen;     // longest random stroke
  double strigap;     // largest random gap
  Tab<int, "strihkl", 3, kMaxStri> strihkl;  // striated face (component, striation)
  Tab<int, "stridir", 3, kMaxStri> stridir;  // secondary face giving the direction
  Tab<int, "strixtl", kMaxStri> strixtl;     // crystal, 0 all crystals of twins
  Tab<double, "strispace", kMaxStri> strispace;  // line spacing (model units)

  // --- shading and fills ---------------------------------------------------------------
  Tab<int, "xtlcolor", kXtlSlots> xtlcolor;  // colour of each crystal
  int noedges;        // edges not drawn on filled or shaded faces
  double darkangle;   // darkness angle (degrees)
  int shadeon;        // shading on
  double darkshade;   // darkest shade 0..1
  int fillcolmode;    // 2 each fill has its own colour and pattern; 1 (older files) the form's

  // --- sections and growth zones --------------------------------------------------------
  int sectype;        // 0 single section outline, 1 growth zones
  int secscale;       // 0 section only, 1 all corners
  int secflag;        // kept with the section settings
  double sechgt;      // section height: x of the section plane (model units)
  int zonesectors;    // sector boundaries drawn
  int zonepause;      // pause between zones
  int nzones;         // number of zones
  int markzones;      // marker zones drawn
  int markzint;       // every n-th zone is a marker zone
  int onefaceform;    // one-face edges in the form colour
  double zonetotal;   // total growth time
  double zoneinterval;  // time between zones
  Tab<double, "epitstart", kXtlSlots> epitstart;  // growth start time of each crystal
  Tab<double, "epitend", kXtlSlots> epitend;      // growth end time of each crystal
  int patsec1, patsec2, patsector, patsecback, markzpat;
  int pensec1, pensec2, pensector, pensecback, markzpen;
  int colsec1, colsec2, colsector, colsecback, markzcol;

  // --- OpenGL view and symmetry elements -------------------------------------------------
  int glfaces, gledges;   // faces and edges shown
  int glcyl;              // edges as 0 lines, 1 cylinders
  int glfacecol;          // 0 crystal colours, 1 face or form colours
  double glradius;        // radius of edge cylinders
  int showsym;            // symmetry elements shown
  int symaxcyl;           // symmetry axes as 0 lines, 1 cylinders
  int xtlcolors;          // a colour for each crystal
  double matedge[5];      // edges and axes: diffuse, specular, emission, ambient (0..1), shininess (0..128)
  double matface[5];      // faces and mirror planes, same order
  double glopacity, mirropacity, symaxrad, symaxscale, mirscale, xtlscale3d, mirthick;
  double symsize;         // size of the symmetry symbols
  int mirsymb;            // mirror-plane outline: 0 circular, 1 square
  int colmirror, colsymax;

  // --- 3D printing ---------------------------------------------------------------------------
  int p3dtype;        // 0 StereoLithography, 1 Wavefront OBJ
  int p3dapply;       // apply p3dscale
  int p3dsepstl;      // one solid per crystal in STL
  int p3dsepobj;      // one object per crystal in OBJ
  double p3dscale;
};

}  // namespace vx
