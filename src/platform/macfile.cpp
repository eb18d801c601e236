#include "platform/macfile.h"

#include <cerrno>
#include <cstring>

#if defined(__linux__)
#include <sys/xattr.h>
#endif

namespace vx {

namespace {

constexpr const char* finderattr = "user.com.apple.FinderInfo";
constexpr int finderlen = 32;  // bytes of the Finder information: type, creator, flags, ...

// A four-character code at dst, padded with blanks as the Finder pads short codes.
void putcode(unsigned char* dst, const char* code)
{
  for (int k = 0; k < 4; k++) {
    const bool have = code && std::strlen(code) > static_cast<size_t>(k);
    dst[k] = have ? static_cast<unsigned char>(code[k]) : ' ';
  }
}

}  // namespace

int setftype(int, const char* type, const char* creator, const char* path)
{
#if defined(__linux__)
  if (!path || !path[0]) return -1;
  unsigned char info[finderlen] = {};
  const ssize_t got = getxattr(path, finderattr, info, sizeof info);
  if (got < 0 && errno != ENODATA && errno != ERANGE) return -1;  // no file, or no attributes
  if (got != finderlen) std::memset(info, 0, sizeof info);        // none, or not Finder information
  putcode(info, type);
  putcode(info + 4, creator);
  return setxattr(path, finderattr, info, sizeof info, 0) == 0 ? 0 : -1;
#else
  (void)type;
  (void)creator;
  (void)path;
  return -1;
#endif
}

}  // namespace vx
