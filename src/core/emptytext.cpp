#include "core/emptytext.h"

#include <cctype>
#include <cstdio>

namespace vx {

void starblank(char* dest, int destsize, const char* src)
{
  if (destsize <= 0) return;
  bool blank = true;
  for (const char* p = src; p && *p; p++)
    if (*p != '\n' && !std::isspace(static_cast<unsigned char>(*p))) {
      blank = false;
      break;
    }
  std::snprintf(dest, static_cast<size_t>(destsize), "%s", blank ? "*" : src);
}

}  // namespace vx
