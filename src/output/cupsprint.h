// Finished files and PostScript sent to the printer through CUPS.
#pragma once

namespace vx {

// Prints the finished file at path (MIME type such as "application/postscript") on
// the default printer when it accepts that type. 0 when the job was queued.
int printfiledirect(const char* path, const char* mime);

}  // namespace vx
