// Where a text cut to a number of bytes may end without splitting a UTF-8 character.
#pragma once

#include <cstddef>

namespace vx {

// The bytes of the len-byte text s to keep when at most most may stand: most itself,
// unless the byte after the cut continues a UTF-8 character (10xxxxxx) whose lead byte
// (11xxxxxx) stands at most three bytes before the cut: then the cut goes back to that
// lead byte. Text that is no UTF-8 there is cut at most.
inline std::size_t utf8cut(const char* s, std::size_t len, std::size_t most)
{
  if (len <= most) return len;
  auto byte = [s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  std::size_t cut = most;
  while (cut > 0 && most - cut < 3 && (byte(cut) & 0xC0) == 0x80) cut--;
  return (byte(cut) & 0xC0) == 0xC0 && cut < most ? cut : most;
}

}  // namespace vx
