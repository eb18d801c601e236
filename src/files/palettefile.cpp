#include "files/palettefile.h"

#include <cctype>
#include <climits>
#include <cstdio>

#include "files/atomicfile.h"

namespace vx {

namespace {

bool blankchar(char c)
{
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool digitchar(char c)
{
  return c >= '0' && c <= '9';
}

// The next whole number of text from pos, read as "%d" reads it: blanks skipped, an
// optional sign, then digits up to the first character that is not one. False when
// there is no number there or it lies outside the int range.
bool nextint(std::string_view text, std::size_t& pos, int& value)
{
  while (pos < text.size() && blankchar(text[pos])) pos++;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  if (pos >= text.size() || !digitchar(text[pos])) return false;
  long long v = 0;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  bool over = false;
  for (; pos < text.size() && digitchar(text[pos]); pos++) {
    if (!over) v = v * 10 + (text[pos] - '0');
    if (v > limit) over = true;  // keeps consuming the digits, the number is refused
  }
  if (over) return false;
  value = static_cast<int>(negative ? -v : v);
  return true;
}

}  // namespace

bool parsepalette(std::string_view text, PaletteRows& rows)
{
  PaletteRows got{};
  std::size_t pos = 0;
  for (auto& row : got)
    for (int& c : row)
      if (!nextint(text, pos, c)) return false;
  rows = got;
  return true;
}

std::string palettetext(const PaletteRows& rows)
{
  std::string text;
  char line[64];
  for (const auto& row : rows) {
    std::snprintf(line, sizeof line, "%4d %4d %4d\n", row[0], row[1], row[2]);
    text += line;
  }
  return text;
}

PalStatus readpalettefile(const char* path, PaletteRows& rows)
{
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return PalStatus::OpenFailed;
  std::string text;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || !parsepalette(text, rows)) return PalStatus::ReadFailed;
  return PalStatus::Ok;
}

PalStatus writepalettefile(const char* path, const PaletteRows& rows)
{
  AtomicFile out(path);
  if (!out.opened()) return PalStatus::OpenFailed;
  out.put(palettetext(rows).c_str());
  return out.commit() ? PalStatus::Ok : PalStatus::WriteFailed;
}

}  // namespace vx
