/*
 * Shortens or escapes text for messages: namedtext puts charcount's figure after textstart's cut,
 * while printabletext works alone, byte by byte.
 */
#include "core/textutil.h"

#include <cstdio>

#include "core/utf8cut.h"

namespace vx {

std::string textstart(std::string_view text)
{
  if (text.size() <= kNamedWhole) return std::string(text);
  return std::string(text.substr(0, utf8cut(text.data(), text.size(), kNamedStart))) + "...";
}

std::size_t charcount(std::string_view text)
{
  std::size_t count = 0;
  for (std::size_t k = 0; k < text.size(); count++) {
    const auto lead = static_cast<unsigned char>(text[k++]);
    // A lead byte takes the continuation bytes (10xxxxxx) its form announces; any other
    // byte stands alone.
    const std::size_t more = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    // Stopping at the first byte that is no continuation keeps a broken sequence from swallowing
    // its neighbour: E2 82 41 counts as 2.
    for (std::size_t m = 0; m < more && k < text.size() && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80; m++)
      k++;
  }
  return count;
}

std::string namedtext(std::string_view text)
{
  if (text.size() <= kNamedWhole) return std::string(text);
  return textstart(text) + " (" + std::to_string(charcount(text)) + " characters)";
}

std::string printabletext(std::string_view text, std::size_t maxchars)
{
  std::string out;
  for (const char ch : text) {
    // Unsigned, so that byte 0x80 prints as 80 and not sign-extended.
    const auto c = static_cast<unsigned char>(ch);
    char piece[8];
    if (c == '\\')
      std::snprintf(piece, sizeof piece, "\\\\");
    else if (c >= 0x20 && c < 0x7f)
      std::snprintf(piece, sizeof piece, "%c", ch);
    else
      std::snprintf(piece, sizeof piece, "\\x%02x", c);
    const std::string_view p(piece);
    // The whole piece is tested before it is added, so no escape is split: at 18 of 20 characters,
    // "\x00" ends the text. The dots come on top of maxchars.
    if (out.size() + p.size() > maxchars) return out + "...";
    out += p;
  }
  return out;
}

}  // namespace vx
