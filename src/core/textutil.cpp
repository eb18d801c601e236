#include "core/textutil.h"

#include <cstdio>

#include "core/utf8cut.h"

namespace vx {

std::string textstart(std::string_view text)
{
  if (text.size() <= kNamedWhole) return std::string(text);
  return std::string(text.substr(0, utf8cut(text.data(), text.size(), kNamedStart))) + "...";
}

std::string namedtext(std::string_view text)
{
  if (text.size() <= kNamedWhole) return std::string(text);
  return textstart(text) + " (" + std::to_string(text.size()) + " characters)";
}

std::string printabletext(std::string_view text, std::size_t maxchars)
{
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    char piece[8];
    if (c == '\\')
      std::snprintf(piece, sizeof piece, "\\\\");
    else if (c >= 0x20 && c < 0x7f)
      std::snprintf(piece, sizeof piece, "%c", ch);
    else
      std::snprintf(piece, sizeof piece, "\\x%02x", c);
    const std::string_view p(piece);
    if (out.size() + p.size() > maxchars) return out + "...";
    out += p;
  }
  return out;
}

}  // namespace vx
