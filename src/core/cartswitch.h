// The model side of the switch between the standard mode (forms by Miller indices in a
// cell with a point group) and the Cartesian mode (forms by face normals with symmetry
// matrices).
//
//   std::string note = cartnote();          // what the Cartesian mode cannot carry, for the question
//   if (!tocartesian()) return;             // a cell that gives no axes: message shown, nothing changed
//   ...
//   tostandard();                           // the crystal as it was, Cartesian changes carried back
//
// tocartesian leaves every standard-mode field alone and keeps what the Cartesian mode
// overwrites when it calculates (the cells), so that tostandard gives back the same
// forms, cells and groups. Forms, twin laws, composition planes, fills and epitaxial
// relations changed or added in the Cartesian mode come back as the indices their
// vectors have in the crystal's cell, where those indices are whole numbers.
#pragma once

#include <string>

namespace vx {

// What of the current crystal the Cartesian mode cannot carry (the symmetry of
// epitaxial crystals past the ones with matrix tables), as sentences ending in a line
// break; "" when it carries everything.
std::string cartnote();

// Writes the Cartesian fields from the standard ones and sets cartmode to 1: each form
// becomes the unit normal of its face (h k l) in its crystal's cell with its central
// distance, each crystal's point group its matrices on face normals (with the centre
// flag and, for the main crystal, the generating symmetry elements), twin laws, composition
// planes, fills and epitaxial relations their vectors. False (message shown, model
// unchanged) when a crystal's cell gives no axes.
bool tocartesian();

// Sets cartmode to 0 and gives back what tocartesian kept. Indices are taken from
// the Cartesian vectors where these changed since, or when the crystal came in
// Cartesian (read from a file); a vector that has no whole indices keeps the indices it
// had and is named in one message.
void tostandard();

}  // namespace vx
