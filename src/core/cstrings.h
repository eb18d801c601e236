// Formatting, trimming and comparing texts.
//
// Blanks, here and in the readers, are the C library's white space: space, tab, line
// feed, vertical tab, form feed, carriage return.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace vx {

// Whether c is a blank.
inline bool isblankchar(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// snprintf into a string sized to the result, for texts of any length.
template <class... A>
std::string strformat(const char* fmt, A... args)
{
  int n = std::snprintf(nullptr, 0, fmt, args...);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), fmt, args...);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// One number in fmt (one conversion of a double), a number that shows as zero written
// as 0 is: "%4.1f" of -0.04 gives " 0.0", not "-0.0".
std::string unsignedzero(const char* fmt, double v);

// Removes leading blanks (leading), trailing blanks (trailing) or all blanks (all) in
// place, looking only at the first maxlen characters (0: 64). Trailing blanks are
// removed only when the text ends within those characters.
void trimblanks(char* text, int leading, int trailing, int all, int maxlen);

// Case-insensitive strcmp / strncmp (of the lower-cased texts); a null text counts as "".
int stricmp(const char* a, const char* b);
int strnicmp(const char* a, const char* b, int n);

// Whether the text begins with key, case ignored.
bool startsi(std::string_view text, std::string_view key);

// The text without the blanks at both ends.
std::string trimmed(std::string_view text);

// "<what> <v> is outside <lo> to <hi>" ("Crystal number 9 is outside 0 to 2"): what
// refuses a number outside its range; empty when v lies inside.
std::string outsiderange(const char* what, int v, int lo, int hi);

// Copies at most size - 1 bytes of the text into dst (size above 0), never part of a
// UTF-8 character (utf8cut), and ends it with a NUL.
void copytext(char* dst, std::size_t size, std::string_view text);
template <std::size_t N>
void copytext(char (&dst)[N], std::string_view text)
{
  copytext(dst, N, text);
}

// The length of a line read with its line end: the characters before the first CR, LF
// or NUL.
int linelength(const char* line);
// Ends the text at its first CR or LF.
void cutlineend(char* text);

// The C library's reading of a real (strtod, strtof: leading blanks skipped, an optional
// sign, the number, an exponent) in the C locale, whatever locale the program runs in:
// always with the decimal point, as files and the dialogs' fields write numbers.
double cstrtod(const char* text, char** end);
float cstrtof(const char* text, char** end);

// While it lives, the calling thread reads and writes numbers in the C locale (the C
// library's scanf and printf families with it), whatever locale the program runs in.
// Scopes may overlap in any order (a file kept open across calls, a reader inside a
// writer): the thread's locale is put back when the last of them ends.
class CLocaleScope {
public:
  CLocaleScope();
  ~CLocaleScope();
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;
};

}  // namespace vx
