// File type and creator of the Mac OS Finder, kept where the platform allows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

namespace vx {

// Stores pict as the resource 'PICT' 256 named "Preview" in the file's resource fork,
// kept in the extended attribute "user.com.apple.ResourceFork" in the standard
// resource file layout (header, data, map). The other resources of an existing fork
// are kept and an earlier 'PICT' 256 is replaced; a fork that is not a resource file
// is replaced whole. Returns 0 on success; non-zero, changing nothing, when the file
// is missing, its file system keeps no such attributes, or the fork would be larger
// than it allows.
int setpictpreview(const char* path, const std::vector<std::uint8_t>& pict);

// One resource of a resource fork.
struct MacResource {
  char type[4];
  int id = 0;
  std::string name;  // empty: no name
  int attrs = 0;
  std::vector<std::uint8_t> data;
};

// The resource file layout both ways: parse returns false for bytes that are not a
// resource file.
bool parseresfork(const std::vector<std::uint8_t>& fork, std::vector<MacResource>& res);
std::vector<std::uint8_t> buildresfork(const std::vector<MacResource>& res);

}  // namespace vx
