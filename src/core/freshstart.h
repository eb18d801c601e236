// What a new data set starts from. Every road to one empties the model here first and
// then fills in what it brings:
//
//   start-up        resetnewmodel, among the built-in settings: no data set is shown
//                   yet (calcstate 0), but the model is already the empty one
//   New             resetnewmodel, then the title and axes, symmetry and forms dialogs
//   Open, Open Recent, a data file named on the command line
//                   resetnewmodel (readcryst in place of the data set), then the file
//   Import in place of the data set
//                   resetforimport, then the reader (begindataset: clearsymmetry
//                   and the import's own presets)
//
// A crystal added to a data set (Epitaxy > Add, Import adding, a data file's crystal
// appended, the epitaxial crystals a data file holds) starts in a slot cleared by
// clearcrystal. Close leaves the model as it is: with no data set shown nothing reads
// it, and the road to the next data set empties it.
//
// Emptied means gone, whatever the data set before held. The display settings stay
// (colours, lines, labels, the draw mode, the 3D parameters), and so do the Cartesian
// and the model mode: New keeps them, a data file sets its own, and Import takes the
// standard mode and the plain model (resetforimport). DEFAULTS, when New reads it,
// sets the display settings it holds.
#pragma once

namespace vx {

// Puts slot n as a fresh model holds it, whatever crystal was there before: no title
// or symmetry, a unit cubic cell, an empty form run after the forms of the table,
// growth times 0 and 1, no relation to the host, nothing calculated. Every road that
// puts a new crystal into a slot starts from here; the crystal's colour, a display
// setting, stays.
void clearcrystal(int n);

// The symmetry of crystal n as clearcrystal leaves it: no class, crystal system or
// rhombohedral axes, and a unit cubic cell. A structure-file reader puts its crystal
// here each time it starts on its file (begindataset).
void clearsymmetry(int n);

// The space group and the Donnay-Harker list's settings of a fresh model: no group
// ("P1", number 0), entered as a Hermann-Mauguin symbol, k 1 with 1/d, indices up to
// 6, at most 20 forms; no centring or operators of an import.
void resetspacegroup();

// Empties the model for a new data set: one crystal, the main one and current, in a
// slot cleared by clearcrystal; no forms, faces, twin laws, composition planes,
// epitaxial crystals, fills, shading, striations, Cartesian symmetry operators or
// symmetry elements; no space group (resetspacegroup); initial rotations 0; the
// drawing neither displaced nor zoomed; no last face of "Face at Cursor"
// (forgetlastface). Nothing of the data set before is left.
void resetnewmodel();

// Import in place of the data set: the plain model mode (not a section or stereonet
// of the crystal replaced), then resetnewmodel.
void resetforimport();

}  // namespace vx
