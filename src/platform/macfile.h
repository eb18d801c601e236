// File type and creator of the Mac OS Finder, kept where the platform allows it.
#pragma once

namespace vx {

// Gives the file at path the four-character type ("TEXT") and creator ("VORX"): they
// become the first 8 bytes of the 32-byte Finder information, kept in the extended
// attribute "user.com.apple.FinderInfo" (the name Samba and netatalk use, so the
// codes reach a Mac through a file share). The other 24 bytes of an existing
// attribute are kept. A code shorter than four characters is padded with blanks.
// Returns 0 on success; non-zero when the file is missing or its file system keeps
// no such attributes. Callers ignore the result: a file without a type is still a
// good file.
int setftype(int ignored, const char* type, const char* creator, const char* path);

}  // namespace vx
