// The morphology engine: the calculation driver and its stages. Stages take no
// arguments but what one hands to a later one, work on the current crystal cb.ixtl
// and return early while sb.iabort is set; a stage that hits a capacity calls
// limitwarn and sets sb.iabort.
#pragma once

#include "core/tolerances.h"

namespace vx {

void findcorners();  // the corners of the current crystal (below)

// --- driver ---------------------------------------------------------------------
void calcxtl();    // the whole model: main crystal, twins or epitaxy, centres, orientation, extents
void calcmain();   // crystal 1 only
void setorient();  // orientation after a calculation
// The stages after the main crystal, as calcxtl runs them: for twin laws the
// composition-plane cut (contact twins), the individuals and, for twinmode 2, their
// intercrystal edges; for epitaxial crystals the epitaxy stage. False on abort.
bool modelstages();
// Crystal 1 from its faces on: clears the computed counts, makes the faces of its forms
// (unless keepfaces: the faces already there, as after bounding faces were added),
// sets up axes, normals and symmetry elements, finds corners and edges. False on abort.
// search finds the corners: findcorners, or another search with its contract (the
// tests compare searches through it).
bool calcsolid(bool keepfaces, void (*search)() = findcorners);
// The stages of the current crystal from its forms to its edges: the faces of its forms
// (when makefaces), axes and normals or the Cartesian set-up, the symmetry elements
// (when symels: the main crystal's), corners by search, the sector faces dropped,
// edges. False on abort.
bool solidstages(bool makefaces, bool symels, void (*search)() = findcorners);

// --- face generation (standard mode) --------------------------------------------
void setpgnum();     // point-group number and orientation of the current crystal
void expandforms();  // faces of every form of the current crystal by point-group symmetry
void setupfaces();   // crystal axes, face normals and symmetry sectors of the current crystal
void dropsectors();  // strip the sector faces after the corner search

// --- Cartesian mode ---------------------------------------------------------------
void cartforms();    // faces of every form of the current crystal from its symmetry matrices
void cartreset();    // set up the current crystal for the corner search
// A face of the current crystal at distance d, belonging to form `form` (0 for a
// bounding face), for every image of the direction v under the crystal's symmetry
// matrices, and of -v unless the crystal is acentric, that no face of the crystal has
// yet. False when the face table is full (limit shown, iabort set).
bool cartimages(const double* v, double d, int form);

// --- symmetry elements -------------------------------------------------------------
void setsymel();
void cartsymel();

// --- corners, edges, closure ---------------------------------------------------------
void findcorners();
void findedges();
void closetest(int& open);  // open = 1 when the crystal is not closed
void addbounds();           // bounding faces for crystal 1, then recalculate crystal 1
void cartbounds(double d);  // Cartesian mode: symmetry images of rotaxis as bounding faces at d (cartimages)
// Corner solver for the faces iwk, jwk, kwk (normals in the rows of viewold, distances
// in rotaxis). filter 1: only faces of mwk and lwk may cut the point off; join 1: a
// point that exists already gains all three faces (else only kwk). A point joins the
// first corner within kMerge of it in every coordinate (with touch > 0 only a corner
// that lies within touch of the planes of iwk, jwk and kwk), and a face more than cut
// outside it cuts it off (kCut for the triple search).
void iloop(int filter, int join, double touch, double cut);
inline void iloop(int filter, int join) { iloop(filter, join, 0.0, kCut); }
// Loads those registers for the faces i, j, k.
void loadtriple(int i, int j, int k);

// --- twins and epitaxy -----------------------------------------------------------------

struct UncutCrystal;  // engine_twins.h

// The scale of interpenetration individual n, 1 - n * twinscalex, for every n.
void settwinscales();
// The composition-plane cut of the current crystal. With uncut given, the main crystal
// of a twin without epitaxial crystals is kept there as it was before the cut.
void cutplanes(UncutCrystal* uncut = nullptr);
// The individuals of the twin laws; uncut: what cutplanes kept of the main crystal.
void twinxtl(const UncutCrystal& uncut);
void interpen();
void epitaxy();

// --- view rotation ---------------------------------------------------------------------
// r = the turn by angle (degrees) about axis, right-handed; a zero axis gives the identity.
void turnmatrix(const double* axis, double angle, double* r);
void rotview(double& angle);  // viewmat = rotation about rotaxis by angle (degrees) x viewmat
void rotviewabout(int axis, double angle);  // rotview about the coordinate axis 1 x, 2 y, 3 z (sets rotaxis)
void rotmodel(int range);     // apply viewmat: 0 whole model, 1 crystals before ixtl, 2 crystal ixtl
void initrot();               // viewmat = Rz Ry Rx viewmat for the initial angles
// viewmat = the rotation bringing the relation's face of slot ixtl, side (1 host,
// 2 guest), to +y and its direction to +z; flag 1 swaps the roles of face and direction.
void alignxtl(int side, int flag);
// One alignment turn about axis (1 x, 2 y, 3 z) by acos(cosang), negative when component
// comp of the chosen epivec vector (1 face, 2 direction) is >= 0; cosang becomes the angle.
void alignstep(int slot, int side, int which, int axis, int comp, double& cosang);
void stereonet();             // toggles the stereonet model mode
// Model mode m (kModelStandard, kModelStereonet, kModelSection): the stereonet is
// entered and left only through stereonet(), so a round trip leaves the model as it
// was; the stereonet and the section zones draw in 2D single. False for any other m.
bool setmodelmode(int m);
// The model part of choosing draw mode m: the OpenGL modes show the standard model,
// the anaglyph leaves the stereonet (section zones stay).
void modelfordrawmode(int m);
void crossvec();              // wvec2 = rotaxis x wvec1
void axisvec(int axis);       // ends of drawn axis 0..2 of crystal 1: rotaxis = -v, wvec1 = +v

}  // namespace vx
