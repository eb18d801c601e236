// The crystal data file (extension vxm): one crystal data set with its twin laws or
// epitaxial crystals and the display settings kept with it, in the standard or the
// Cartesian variant.
#pragma once

namespace vx {

// Reads a data file: append 0 replaces the data set, non-zero adds the file's crystal
// as a further (epitaxial) crystal. status 0 on success; 1 when the file cannot be
// read or the user declines the mode switch (the message has been shown), and the
// model and settings are then as they were before the call.
void readcryst(int append, const char* path, int& status);

// Writes the whole data set (version 5.83). status 0 on success; 1 when the file could
// not be written, in which case any former file at path is left as it was.
void writecryst(const char* path, int& status);

}  // namespace vx
