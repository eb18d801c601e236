// CrystalBlock: the crystal model. One global record (`cb`) holding everything entered
// about the crystals and everything the morphology engine computes from it.
//
// Conventions: every table is 1-based with a counter beside it; forms, faces, corners
// and edges are shared by all crystals, each crystal owning one contiguous run; the
// per-crystal tables have 21 slots (20 crystals + the work slot nxtl + 1 used by the
// alignment); 3 x 3 matrices are stored column by column. The record starts zero-filled;
// initconstants() and the start-up defaults set capacities and defaults.
//
// The display settings stored with a crystal (line colours, patterns, pens, labels,
// 3D materials, sections, growth zones) join this record with the data-file code.
#pragma once

#include <array>

#include "core/capacity.h"
#include "core/display_fields.h"
#include "core/sg_fields.h"
#include "core/table.h"

namespace vx {

struct CrystalBlock : SgCrystalFields, DisplayFields {
  // --- counters, flags and engine work registers -------------------------------
  int showaxes;       // crystal axes drawn (0/1); the scale fitting includes them only when 1
  int backedges;      // back-edge style (display setting)
  int ixtl;           // current crystal, 1-based
  int epion;          // epitaxial crystals: 0 none, 1 present, 2 present and calculated
  int ipg;            // point-group number 1..32 of the crystal being calculated
  int iwk;            // work register I (first face of a triple, first corner of a pair)
  int twinmode;       // 0 contact twins, 1 interpenetration, 2 interpenetration with intercrystal edges
  int listdetail;     // report option
  int twinon;         // twin laws: 0 none, 1 present, 2 present and calculated
  int nwk;            // work register N
  int jwk;            // work register J (second face of a triple)
  int mwk;            // work register M (crystal or individual of a face)
  int kwk;            // work register K (third face of a triple)
  int lwk;            // work register L (crystal or individual of a face)
  int ncwk;           // running corner count while corners are replicated or individuals copied
  int ncpface;        // entries in cpface
  int ncorn;          // corners of all crystals and individuals
  int ncp;            // composition planes
  int nxtl;           // crystals (main + epitaxial), or individuals after a twin calculation
  int nedge;          // edges
  int nform;          // forms in the shared form table
  int iface1;         // last face generated so far for the form being expanded
  int iface2;         // first face of the form being expanded
  int nwk2;           // work counter (faces kept after sector faces are dropped, ...)
  int ewk;            // work register: edge being drawn or picked
  int nactwk;         // running count of active faces being collected
  int nface;          // faces
  int nactive;        // entries in iactive
  int ntwin;          // twin laws

  // --- capacities (set once at start-up; code compares against these) ----------
  int maxfpc;   // faces on one corner, 24
  int maxcorn;  // corners, 800
  int maxxtl;   // crystals, 20
  int maxedge;  // edges, 1600
  int maxface;  // faces, 700
  int maxform;  // forms, 200
  int maxlint;  // line intersections per edge in hidden-line removal, 50
  int maxcp;    // twin laws and composition planes, 20
  int maxfill;  // fills, 50
  int maxgrow;  // growth intervals per form, 16

  int orifile;        // an orientation read from a data file waits in filemat
  double axislen;     // base length of the drawn crystal axes (model units)
  double cosal, cosbe, cosga;  // cosines of the cell angles of the crystal being set up
  double sinal;       // sine of alpha of the crystal being set up
  double root3h;      // sqrt(3) / 2
  double clinomat[9]; // clinographic viewing matrix, set at start-up
  double initang[3];  // initial rotations about x, y, z (degrees)
  double wvec1[3], wvec2[3], wvec3[3];  // engine work vectors
  double filemat[9];  // orientation read from a data file, or set up by the last calculation

  // --- forms (shared by all crystals; crystal n owns formfirst(n)..formlast(n)) --
  Tab<int, "formhkl", kMaxForm, 3> formhkl;            // (form, h/k/l)
  Tab<Str<2>, "formletter", kMaxForm> formletter;      // one-letter label
  Tab<double, "formcart", kMaxForm, 3> formcart;       // Cartesian mode: form normal (form, x/y/z)
  Tab<double, "formdist", kMaxForm> formdist;          // central distance
  Tab<double, "formdist0", kMaxForm> formdist0;        // saved central distances (growth zones)
  Tab<double, "growrate", kGrowSlots, 2, kMaxForm> growrate;  // (interval, 1 rate / 2 end time, form)
  Tab<int, "formcolor", kMaxForm> formcolor;           // packed colour
  Tab<int, "formpat", kMaxForm> formpat;               // b/w pattern 0..15
  Tab<int, "formpen", kMaxForm> formpen;               // plotter pen
  Tab<int, "formface", kMaxForm> formface;             // face carrying the form's own indices
  Tab<int, "formon", kMaxForm> formon;                 // a face of the form has an edge
  Tab<int, "nintv", kMaxForm> nintv;                   // growth intervals of the form
  int zonegrowth;                                      // growth law of the zones; 2 discontinuous (0 none)

  // --- faces ----------------------------------------------------------------
  Tab<int, "facehkl", kMaxFace, 3> facehkl;            // (face, h/k/l)
  Tab<double, "facecart", kMaxFace, 3> facecart;       // Cartesian mode: normal as generated
  Tab<double, "facenorm", 3, kMaxFace> facenorm;       // unit outward normal (component, face)
  Tab<double, "facecen", kMaxFace, 4> facecen;         // centre x, y, z and end points summed
  Tab<int, "facextl", kMaxFace> facextl;               // crystal or individual of the face
  Tab<int, "faceform", kMaxFace> faceform;             // form of the face
  Tab<double, "facedist", kMaxFace> facedist;          // plane: facenorm . p = facedist
  Tab<int, "iactive", kMaxFace> iactive;               // faces in the corner search

  // --- edges and corners ------------------------------------------------------
  Tab<int, "edgecf", 4, kMaxEdge> edgecf;              // (corner 1, corner 2, face 1, face 2; edge)
  Tab<int, "cornnf", kMaxCorn> cornnf;                 // faces meeting at the corner
  Tab<int, "cornface", kMaxFpc, kMaxCorn> cornface;    // (slot, corner)
  Tab<double, "cornxyz", 3, kMaxCorn> cornxyz;         // (component, corner)

  // --- twin laws and composition planes --------------------------------------
  Tab<double, "twinvec", 3, kMaxCp> twinvec;           // direction of the law (axis or mirror normal)
  Tab<double, "twinangle", kMaxCp> twinangle;          // rotation angle (degrees)
  Tab<double, "twinscale", kMaxCp> twinscale;          // scale of each interpenetration individual
  Tab<int, "twinparent", kMaxCp> twinparent;           // 0 main crystal, t individual of law t
  Tab<int, "twinkind", kMaxCp> twinkind;               // 1 reflection (hkl), 2 rotation (uvw)
  Tab<int, "twinhkl", 3, kMaxCp> twinhkl;              // (component, law)
  Tab<int, "cphkl", 3, kMaxCp> cphkl;                  // (component, plane)
  Tab<int, "cpkind", kMaxCp> cpkind;                   // 1 by indices, 2 rhombic section
  Tab<double, "twincart", 3, kMaxCp> twincart;         // Cartesian mode: vector of the law
  Tab<double, "cpcart", 3, kMaxCp> cpcart;             // Cartesian mode: normal of the plane

  // --- per-crystal runs and crystal data (21 slots) ---------------------------
  Tab<int, "formfirst", kXtlSlots> formfirst;
  Tab<int, "formlast", kXtlSlots> formlast;
  Tab<int, "facefirst", kXtlSlots> facefirst;
  Tab<int, "facelast", kXtlSlots> facelast;
  Tab<int, "cornfirst", kXtlSlots> cornfirst;
  Tab<int, "cornlast", kXtlSlots> cornlast;
  Tab<int, "edgefirst", kXtlSlots> edgefirst;
  Tab<int, "edgelast", kXtlSlots> edgelast;
  // (component, 1 face / 2 direction, 1 host / 2 guest, crystal)
  Tab<int, "epirel", 3, 2, 2, kXtlSlots> epirel;
  Tab<double, "epivec", 3, 2, 2, kXtlSlots> epivec;
  Tab<double, "epicart", 3, 2, 2, kXtlSlots> epicart;
  Tab<double, "axismat", 3, 3, kXtlSlots> axismat;     // direct axes (axis, component, crystal)
  Tab<double, "axisinv", 3, 3, kXtlSlots> axisinv;     // reciprocal axes, same order
  Tab<double, "epidist", kXtlSlots> epidist;
  Tab<int, "cpface", kMaxCpFace> cpface;               // faces made from composition planes
  Tab<double, "cella", kXtlSlots> cella;
  Tab<double, "cellb", kXtlSlots> cellb;
  Tab<double, "cellc", kXtlSlots> cellc;
  Tab<double, "cellal", kXtlSlots> cellal;
  Tab<double, "cellbe", kXtlSlots> cellbe;
  Tab<double, "cellga", kXtlSlots> cellga;
  Tab<int, "rhombax", kXtlSlots> rhombax;              // rhombohedral axes
  Tab<int, "xtlsys", kXtlSlots> xtlsys;                // crystal system 1..8

  // --- fills -------------------------------------------------------------------
  int nfill;
  Tab<int, "filltype", kMaxFill> filltype;             // 0 face fill, 1 form fill
  Tab<int, "fillcolor", kMaxFill> fillcolor;
  Tab<int, "fillpat", kMaxFill> fillpat;
  Tab<int, "fillhkl", 3, kMaxFill> fillhkl;
  Tab<int, "fillxtl", kMaxFill> fillxtl;               // 0 for all crystals
  Tab<double, "fillcart", 3, kMaxFill> fillcart;
  Tab<int, "fillform", kMaxFill> fillform;             // form found for a form fill

  // --- Cartesian symmetry -----------------------------------------------------
  Tab<int, "nsymmat", kSymMatXtl> nsymmat;
  Tab<double, "symmat", 9, kMaxSymMat, kSymMatXtl> symmat;  // (element, matrix, crystal)

  double twinscalex;  // step of the interpenetration scale factors
  int twinscaleon;    // scale successive interpenetration individuals by twinscale
  int edgesinfaces;   // composition planes also meet each other on faces
  int cartmode;       // 0 standard mode, 1 Cartesian mode
  int ncornind;       // corners of the individuals before the intercrystal ones (with nxedge)

  // --- epitaxy ---------------------------------------------------------------
  Tab<int, "epitype", kXtlSlots> epitype;              // 1 contact, 2 interpenetration
  Tab<double, "epitrans", 2, kXtlSlots> epitrans;      // translation: 1 along, 2 across the host direction
  Tab<int, "epitrflag", kXtlSlots> epitrflag;
  Tab<double, "epihostd", kXtlSlots> epihostd;         // central distance of the host face
  Tab<int, "xtlclass", kXtlSlots> xtlclass;            // point-group class code of the crystal

  int nseccorn, nsecedge;    // section corners and edges
  Tab<int, "epinotyet", kXtlSlots> epinotyet;          // crystal not yet growing at the zone time
  int naddcorn, naddedge;    // section corners and edges appended to the crystal
  int rotlight;              // the light turns with the next model rotation
  double maxcornr;           // largest corner distance from the origin (scale fitting)
  int zoning;                // the section-zoning picture is being drawn
  int interedges;            // compute intercrystal edges between epitaxial crystals
  double axscale;            // crystal-axes scale factor
  int keeporient;            // keep the current view through the next calculation
  Tab<Str<6>, "xtlpgsym", kXtlSlots> xtlpgsym;         // point-group symbol
  Str<8> pghm, pgschoen;     // Hermann-Mauguin and Schoenflies symbols of the point group being set up
  Tab<Str<256>, "symfile", kXtlSlots> symfile;         // Cartesian mode: symmetry-file name
  std::array<std::array<std::array<int, 3>, 16>, 2> palette;  // [set 0..1][colour 0..15][r, g, b]
  Tab<int, "acentric", kXtlSlots> acentric;            // Cartesian mode: no centre of symmetry
  double lightdir[3];        // unit vector towards the light of the shading
  double lightdir0[3];       // the light direction as the Shading dialog last set it
  int keeprep;               // keep repeated faces while forms are expanded (striations)
  int nxedge;                // edges of the individuals before the intercrystal ones

  // --- symmetry elements --------------------------------------------------------
  int nsymop;
  Tab<double, "symopdir", 3, kMaxSymOp> symopdir;
  Tab<int, "symopcode", kMaxSymOp> symopcode;
  int nsymel;
  Tab<double, "symeldir", 3, kMaxSymEl> symeldir;
  Tab<double, "symelu", 3, kMaxSymEl> symelu;
  Tab<double, "symelv", 3, kMaxSymEl> symelv;
  Tab<int, "symelcode", kMaxSymEl> symelcode;

  double maxrad;      // largest corner distance after the last calculation
  int imagedges;      // the last calculation added bounding faces
  int nrealface;      // faces before the bounding faces
  double axisfac;     // maxrad / largest cell edge of crystal 1
  int rotpending;     // a view rotation waits to be applied to the model
  int hostclass;      // numeric class 1..32 of crystal 1
  int altorient;      // the crystal being calculated uses the alternative orientation
  int uniqaxis;       // unique axis of the monoclinic crystal being set up (0 the standard one)
  int modelmode;      // ModelMode (core/modes.h): 0 standard, 1 stereonet, 2 section zones
  int clinoinit;      // start in the clinographic view (display setting)
  unsigned char inredraw;  // the graphics window is being painted

  // Engine scratch: face numbers while corners are replicated and sector faces stripped.
  Tab<int, "facescr", kMaxFpc> facescr;

  int maxstri;        // capacity: striation definitions, 20 (a start-up default)
  // Faces of the main crystal when the individuals were made: face f is f + t * twinnface
  // in individual t + 1. The corners and edges of an individual, cut pieces of their own
  // size, lie in cornfirst..cornlast and edgefirst..edgelast.
  int twinnface;

  // --- sections and growth zones ------------------------------------------------
  // Column 1 of a corner slot holds the current zone, column 2 the previous zone.
  int izone;          // number of the zone being drawn
  int nprevcorn;      // corners of the previous zone
  Tab<double, "secy", kSecCornSlots, 2> secy;           // y of the corner (model units)
  Tab<double, "secz", kSecCornSlots, 2> secz;           // z of the corner
  Tab<int, "secnface", kSecCornSlots, 2> secnface;      // faces through the corner
  Tab<int, "secface", kSecCornFaces, kSecCornSlots, 2> secface;  // (slot, corner, zone)
  Tab<int, "sechide", kSecCornSlots, 2> sechide;        // inside another crystal's section
  Tab<int, "secedgecorn", 2, kMaxSecEdge> secedgecorn;  // (end, edge)
  Tab<int, "secedgenf", kMaxSecEdge> secedgenf;         // common faces, 1 or 2
  Tab<int, "secedgeface", 2, kMaxSecEdge> secedgeface;  // (slot, edge)
  Tab<int, "secedgehide", kMaxSecEdge> secedgehide;
  double zonemat[9];  // kept orientation saved while zones with a changing habit are drawn

  // --- hidden-line removal: crossings of the line being split (count in iface1) ----
  Tab<int, "lintkind", kMaxLint> lintkind;      // 0 level, 1 other edge in front, 2 in front with both faces to the viewer
  Tab<double, "lintfrac", kMaxLint> lintfrac;   // fraction along the projected line
  Tab<double, "lintdepth", kMaxLint> lintdepth; // x of the line at the crossing
  Tab<double, "linty", kMaxLint> linty;         // y, z of the line at the crossing (model)
  Tab<double, "lintz", kMaxLint> lintz;
  Tab<int, "lintorder", kMaxLint> lintorder;    // crossing numbers sorted by lintfrac
  int onface;         // the tested midpoint lies in the plane of a face towards the viewer

  // --- drawing state: pen, polygons, shading, labels, stereonet, grid, plotter window ---
  double aspect;      // screen pixel aspect (1.0), applied to x
  double circstep;    // angular step of circles drawn as chords (radians)
  int thickpen;       // lines are wider than one dot and are drawn as polygons
  int penpx;          // pen size (pixels or printer dots)
  double bmhalfw;     // half the line width on the raster-EPS bitmap (dots)
  int npoly;          // points in the current polygon
  Tab<int, "polypts", 2, kMaxPolyPts, kPolyLists> polypts;  // (x / y, point, list), device units
  double cosdark;     // cosine of the darkness angle
  double darkrange;   // 1 - cosdark
  double faceshade;   // light shade 0..1 of the face being painted
  int fillpatno;      // b/w pattern 0..15 of the face being filled
  double shadefac;    // colour factor of the shaded face
  int shadecol;       // packed colour of the shaded face
  int colwhite;       // packed white
  std::array<std::array<unsigned char, 8>, kPatterns> patbits;  // drawing patterns [0..63][row, top first]
  std::array<int, 16> patgrey;  // grey of b/w pattern 0..15: 255 - 17 p in each component
  int maxpatidx;      // pattern entry drawn for pattern 15 (31)
  double greysteps;   // grey steps of PostScript b/w patterns (15)
  double fillbright;  // brightness factor of unshaded PostScript fills
  int anaeye;         // picture of a pair being drawn: 0 first, 1 second
  int labfontid;      // platform font number of the label font
  int labhalf;        // half the face-label height (screen pixels)
  int axlabhalf;      // half the axis-label height (screen pixels)
  int curlabhalf;     // half the height of the labels being drawn (device pixels)
  int psfontpt;       // PostScript label size (points)
  double cenx0;       // drawing centre before the stereonet shift (pixels)
  double stereoofs;   // shift of the stereonet half, xcen / 2 (pixels)
  double drawrad;     // stereonet primitive radius on the screen (pixels)
  double netradprt;   // stereonet primitive radius on printed output (dots)
  double netradplt;   // stereonet primitive radius on the plotter (plotter units)
  double symradscr, symradprt, symradplt;  // stereonet symbol radius: screen, printer, plotter
  int gridon;         // positioning grid shown
  int gridpen;        // plotter pen of the grid
  int plotclip;       // clip plotter lines and circles to the window
  double dashplt;     // dash period (plotter units)
  double plwinx[2];   // plotter window across: maximum, minimum (plotter units about the centre)
  double plwiny[2];   // plotter window down: maximum, minimum
  double plorgx, plorgy;  // plotter coordinates of the picture centre

  // --- preferences of the view and the dialog bars kept in this record ---------------
  double rotinc;      // rotation angle of the left bar (degrees, 90)
  double dispinc;     // displacement increment (kept in the settings only)
  double rescinc;     // rescaling step of the right bar (percent, 5)
  double cursorfac;   // resize-cursor factor per click on a central distance (1.02)
  int contdelay;      // delay of the continuous rotation
  int contaxis;       // axis of the continuous rotation: 0 x, 1 y, 2 z
  int showcpedges;    // draw edges lying in composition planes
  int startmono;      // screen at start-up: 0 colour, 1 black and white (copied into mono)
  double netrad[3];   // stereonet pole-symbol radius (inches): [0] screen, [1] printed output, [2] plotter
  int rotuvw[3];      // structure vector [u v w] of the crystal-vector rotation dialog
  int alignvec;       // the align dialog aligns on: 0 a face, 1 a vector
  double strotang;    // stereo-pair turn already applied by the stereo rotation dialog (degrees)
  int curitem;        // selected line of the open list dialog (0-based)
};

extern CrystalBlock cb;

// The crystals a fill or a striation may name by number (0 names them all): the main
// crystal and its guests, or the individuals of the twin laws, one a law. Laws not yet
// calculated (a twin file just read, a law just added or deleted) count too: the count
// of the last calculation is 1 then.
inline int xtlcount()
{
  const int n = cb.twinon != 0 && cb.ntwin + 1 > cb.nxtl ? cb.ntwin + 1 : cb.nxtl;
  return n < 1 ? 1 : n > kMaxXtl ? kMaxXtl : n;
}

}  // namespace vx
