// The morphology engine: the calculation driver and its stages. Stages take no
// arguments, work on the current crystal cb.ixtl and return early while sb.iabort
// is set; a stage that hits a capacity calls limitwarn and sets sb.iabort.
#pragma once

namespace vx {

// --- driver ---------------------------------------------------------------------
void calcxtl();    // the whole model: main crystal, twins or epitaxy, centres, orientation, extents
void calcmain();   // crystal 1 only
void setorient();  // orientation after a calculation

// --- face generation (standard mode) --------------------------------------------
void setpgnum();     // point-group number and orientation of the current crystal
void expandforms();  // faces of every form of the current crystal by point-group symmetry
void setupfaces();   // crystal axes, face normals and symmetry sectors of the current crystal
void dropsectors();  // strip the sector faces after the corner search

// --- Cartesian mode ---------------------------------------------------------------
void cartforms();    // faces of every form of the current crystal from its symmetry matrices
void cartreset();    // set up the current crystal for the corner search

// --- symmetry elements -------------------------------------------------------------
void setsymel();
void cartsymel();

// --- corners, edges, closure ---------------------------------------------------------
void findcorners();
void findedges();
void closetest(int& open);  // open = 1 when the crystal is not closed
void addbounds();           // bounding faces for crystal 1, then recalculate crystal 1

// --- twins and epitaxy -----------------------------------------------------------------
void cutplanes();
void twinxtl();
void interpen();
void epitaxy();

// --- view rotation ---------------------------------------------------------------------
void rotview(double& angle);  // viewmat = rotation about rotaxis by angle (degrees) x viewmat
void rotmodel(int range);     // apply viewmat: 0 whole model, 1 crystals before ixtl, 2 crystal ixtl
void initrot();               // viewmat = Rz Ry Rx viewmat for the initial angles

}  // namespace vx
