// Cartesian symmetry files (extension sym): the point-group symbol, the centre flag,
// the 3 x 3 matrices that map a face normal v to M v, and for the main crystal the
// SYMOP lines of the symmetry elements to draw.
#pragma once

#include <string>

namespace vx {

// Reads a symmetry file into crystal `crystal` (1..5: the crystals that have a matrix
// table). The path "None" is not read and counts as success. Returns 0 if the file
// could not be read or does not fit; the message, naming the file ("File open failed:
// PATH: REASON", "File read failed: PATH"), has been shown and the crystal is
// unchanged. May ask whether the crystal's axes are to become Cartesian.
int readsymfile(const std::string& path, int crystal);
// The same without the message box for a file that is refused: its message goes into
// why. A warning (a full table of symmetry operations) and the question are still
// shown.
int readsymfile(const std::string& path, int crystal, std::string& why);

}  // namespace vx
