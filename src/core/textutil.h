// Text from outside files made fit to stand in a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

// Characters of file text a message quotes by default: enough to recognise a field.
constexpr std::size_t kQuoteMax = 20;

// A text a message names: whole up to kNamedWhole bytes, a longer one (a text of a
// damaged file may run to megabytes) by its first kNamedStart bytes.
constexpr std::size_t kNamedWhole = 512;
constexpr std::size_t kNamedStart = 80;

// The text whole, or the start of a longer one, cut between characters, and "...".
std::string textstart(std::string_view text);
// The same, a longer text followed by its length in characters: "START... (N characters)".
std::string namedtext(std::string_view text);

// The characters of a UTF-8 text: a lead byte with the continuation bytes it announces
// is one, and so is every byte that is not UTF-8 there.
std::size_t charcount(std::string_view text);

// The text as a message may quote it: printable ASCII kept, a backslash written "\\",
// every other byte (controls, NUL, bytes from 0x7f up) written "\xNN" in hex, so the
// result is printable ASCII whatever the file holds. At most maxchars characters of
// the result are kept, never half an escape; "..." follows when the text was cut.
std::string printabletext(std::string_view text, std::size_t maxchars = kQuoteMax);

}  // namespace vx
