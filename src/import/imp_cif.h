// The CIF reader: one data block of a Crystallographic Information File, chosen from
// the blocks of the file, into the import header; operators, face tables and atom
// rows go to the back end.
#pragma once

namespace vx {

// The reader of import type 3. Returns false if nothing was imported (Cancel, no data
// block, a file that is no text or ends inside a loop row); the message has been shown.
bool readcif(const char* file);

}  // namespace vx
