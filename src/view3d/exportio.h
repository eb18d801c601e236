// Pieces shared by the POV-Ray, OBJ and STL writers: colour components, the file's
// header stamp and the end of a written file.
#pragma once

#include <string>

#include "files/atomicfile.h"

namespace vx {

// Component part (0 red, 1 green, 2 blue) of a packed colour as 0..1.
double colourpart(int packed, int part);

// The header's "version verdate  Date: ...  Time: ..." values, from the program's clock.
struct Stamp3d {
  char date[12];
  char time[12];
};
Stamp3d stamp3d();

// Commits a written file: "File write failed" (msgbox) when any write or the commit
// failed, the old file then kept. Types it TEXT with the creator on success.
bool finish3d(AtomicFile& out, const std::string& path, const char* creator);

}  // namespace vx
