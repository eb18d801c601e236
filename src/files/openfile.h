// Between the user's file commands and the data file: reading a chosen data file and
// calculating it, and storing the orientation the user turned the crystal to as the
// data set's initial rotations before the file is written.
#pragma once

#include <string>

namespace vx {

// What opencryst does once the user has chosen path: remembers the folder for the
// next file dialog, reads the file (append non-zero adds its crystal as a further,
// epitaxial crystal) and calculates. 2 when read and calculated, 0 when the read
// failed or the path cannot be kept.
//
// Replacing the data set, the data set takes the file's name and path, and the file
// holds it as calculated (markunchanged). Appending, the data set keeps its own name
// and path: the guest's file is not the one a later Save must overwrite. After a
// failed read the reader has put the model back; name and path stay those of the
// data set before.
// A path that cannot be kept or a file that cannot be read is refused in a box titled
// kRefusalTitle (core/ui.h).
int openchosen(int append, const std::string& path);

// openchosen giving back what it refused in why instead of showing it (empty when it
// read the file, and when the user declined the mode switch).
int readchosen(int append, const std::string& path, std::string& why);

// What saveorient did.
enum SaveOrientResult : int {
  kOrientStored = 2,      // the orientation became the initial rotations
  kOrientUnchanged = 8,   // nothing stored (not turned since stored or read, answer No, too many crystals)
  kOrientCancelled = 16,  // the user cancelled
};

// Offers to store the current orientation as the initial rotations of the data set.
// The angles stored differ from the file's until the data set is saved.
SaveOrientResult saveorient();

// One turn of the view about the coordinate axis (1 x, 2 y, 3 z) by the angle whose
// cosine is given (clamped to -1..1; negative when negate is set), with both vectors
// of vec (interleaved a1 b1 a2 b2 a3 b3) turned along. cosang comes back as the
// signed angle in degrees.
void axisturn(int axis, int negate, double& cosang, double* vec);

}  // namespace vx
