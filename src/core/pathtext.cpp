/*
 * Swaps or appends extensions, builds paths under the start-up directory and changes the current
 * directory. The text builders never leave a cut name in out: a result that does not fit gives an
 * empty string and 0.
 */
#include "core/pathtext.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

#include "core/cstrings.h"
#include "core/state_block.h"

namespace vx {

int newext(char* out, int outsize, char* path, int pathsize, const char* ext)
{
  std::string s = path ? path : "";
  while (!s.empty() && isblankchar(s.back())) s.pop_back();
  size_t b = 0;
  while (b < s.size() && isblankchar(s[b])) b++;
  s.erase(0, b);

  // Only the file name may hold the extension; its first character never does
  // (".profile" has none).
  const size_t sep = s.find_last_of("/:\\");
  // Start of the file name, so in "/data.d/quartz" the folder's dot is not taken for an extension.
  const size_t name = sep == std::string::npos ? 0 : sep + 1;
  bool cut = false;
  // Searches from the end, so "a.b.cif" loses only ".cif".
  for (size_t i = s.size(); i > name + 1; i--)
    if (s[i - 1] == '.') {
      s.resize(i - 1);
      cut = true;
      break;
    }
  s += ext ? ext : "";

  if (!out || outsize <= 0) return 0;
  if (s.size() >= static_cast<size_t>(outsize)) {
    out[0] = 0;
    return 0;
  }
  std::memcpy(out, s.c_str(), s.size() + 1);
  // The strict comparison leaves room for the closing zero: "quartz.vxm" needs a pathsize of at
  // least 11.
  if (!cut && path && pathsize > 0 && s.size() < static_cast<size_t>(pathsize))
    std::memcpy(path, s.c_str(), s.size() + 1);
  return 1;
}

int startpath(char* out, int outsize, const char* name)
{
  if (!out || outsize <= 0) return 0;
  const int n = std::snprintf(out, static_cast<size_t>(outsize), "%s/%s", sb.startdir.c_str(),
                              name ? name : "");
  // snprintf returns the full length wanted, so n equal to outsize already means a cut text.
  if (n < 0 || n >= outsize) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

int cddata() { return ::chdir(sb.workdir.c_str()); }

int cdstart() { return ::chdir(sb.startdir.c_str()); }

}  // namespace vx
