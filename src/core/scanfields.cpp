#include "core/scanfields.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/cstrings.h"

namespace vx {

namespace {

// ----- the conversions of scanfields and fscanfields ----------------------------------

// One conversion as written in a format piece: [*][width][length]letter[set] rest.
struct Conv {
  std::string_view piece;  // the piece as written, for messages
  bool suppress = false;
  int width = -1;          // -1: none
  std::string_view len;    // length modifier: "", "l", "h", "ll", ...
  char letter = 0;
  std::string_view set;    // "[...]" of a scan set
  std::string_view rest;   // literal text after the conversion
};

// Largest width accepted; anything near it is a mistake in a format.
constexpr int maxwidth = 100000;

bool parseconv(std::string_view piece, Conv& c)
{
  c.piece = piece;
  size_t i = 0;
  if (i < piece.size() && piece[i] == '*') {
    c.suppress = true;
    i++;
  }
  if (i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i]))) {
    int w = 0;
    while (i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i]))) {
      w = w * 10 + (piece[i] - '0');
      if (w > maxwidth) return false;
      i++;
    }
    c.width = w;
  }
  const size_t l0 = i;
  while (i < piece.size() && std::strchr("hlLqjzt", piece[i]) && i - l0 < 2) i++;
  c.len = piece.substr(l0, i - l0);
  if (i >= piece.size()) return false;
  c.letter = piece[i++];
  if (c.letter == '[') {
    const size_t s0 = i - 1;
    if (i < piece.size() && piece[i] == '^') i++;
    if (i < piece.size() && piece[i] == ']') i++;  // a leading ] belongs to the set
    while (i < piece.size() && piece[i] != ']') i++;
    if (i >= piece.size()) return false;
    i++;
    c.set = piece.substr(s0, i - s0);
  }
  c.rest = piece.substr(i);
  return true;
}

// The conversion for the library's scan, with the length modifier the destination
// needs, or "" when the conversion cannot write into that destination.
std::string buildconv(const Conv& c, const ScanArg& a)
{
  using K = ScanArg::Kind;
  if (c.suppress || c.width == 0) return "";
  int width = c.width;
  std::string lenmod;
  switch (c.letter) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
      if (c.len.empty() && a.kind() == K::Int) break;
      if (c.len == "l" && a.kind() == K::Long) {
        lenmod = "l";
        break;
      }
      return "";
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
      // A plain "%f" reads a double and a width or another letter a float: the
      // destination's type decides here, so neither can write past a float.
      if (!c.len.empty() && c.len != "l") return "";
      if (a.kind() == K::Double) lenmod = "l";
      else if (a.kind() != K::Float) return "";
      break;
    case 's': case '[':
      if (!c.len.empty() || a.kind() != K::Chars || a.size() < 2) return "";
      if (width < 0) width = static_cast<int>(std::min<std::size_t>(a.size() - 1, maxwidth));
      if (static_cast<std::size_t>(width) > a.size() - 1) return "";
      break;
    case 'c':
      if (!c.len.empty() || a.kind() != K::Chars) return "";
      if (width < 0) width = 1;
      if (static_cast<std::size_t>(width) > a.size()) return "";
      break;
    case 'n':
      if (!c.len.empty() || width >= 0 || a.kind() != K::Int) return "";
      break;
    default:
      return "";
  }
  std::string conv = "%";
  if (width >= 0) conv += std::to_string(width);
  conv += lenmod;
  if (c.letter == '[') conv += c.set;
  else conv += c.letter;
  return conv;
}

// A format that cannot be applied safely is a mistake in the program, not in the input.
void badconv(const char* who, std::string_view piece, const char* why)
{
  std::fprintf(stderr, "%s: conversion \"%%%.*s\" %s\n", who, static_cast<int>(piece.size()),
               piece.data(), why);
  assert(!"scan conversion does not fit its destination");
}

// Calls scan(fmt, typed destination) with the pointer of a in its own type.
template <class Scan>
int scanto(const ScanArg& a, Scan scan)
{
  using K = ScanArg::Kind;
  switch (a.kind()) {
    case K::Int: return scan(static_cast<int*>(a.ptr()));
    case K::Long: return scan(static_cast<long*>(a.ptr()));
    case K::Float: return scan(static_cast<float*>(a.ptr()));
    case K::Double: return scan(static_cast<double*>(a.ptr()));
    case K::Chars: return scan(static_cast<char*>(a.ptr()));
  }
  return 0;
}

// The next piece of a format, strtok style: runs of separators count as one.
bool nextpiece(std::string_view& fmt, const char* seps, std::string_view& piece)
{
  const size_t b = fmt.find_first_not_of(seps);
  if (b == std::string_view::npos) return false;
  size_t e = fmt.find_first_of(seps, b);
  if (e == std::string_view::npos) e = fmt.size();
  piece = fmt.substr(b, e - b);
  fmt.remove_prefix(e);
  return true;
}

constexpr const char* scanseps = " %\t\r\n";

}  // namespace

TextLine readtextline(std::FILE* f, std::string& line, std::size_t most)
{
  line.clear();
  if (!f) return TextLine::End;
  bool any = false, cut = false;
  for (;;) {
    const int c = std::getc(f);
    if (c == EOF) break;
    any = true;
    if (c == '\r' || c == '\n') {
      // The second character of a CR LF or LF CR pair belongs to the same line end.
      const int d = std::getc(f);
      if (d != (c == '\r' ? '\n' : '\r') && d != EOF) std::ungetc(d, f);
      break;
    }
    if (line.size() < most)
      line += static_cast<char>(c);
    else
      cut = true;
  }
  if (!any) return TextLine::End;
  return cut ? TextLine::Long : TextLine::Line;
}

int textlinenumber(std::FILE* f)
{
  if (!f) return 0;
  std::fpos_t here;
  const long pos = std::ftell(f);
  if (pos <= 0 || std::fgetpos(f, &here) != 0 || std::fseek(f, 0, SEEK_SET) != 0) return 0;
  // The line ends before the position, as readtextline takes them (a CR LF or LF CR
  // pair is one), and one more for the line the last character read belongs to when it
  // is no line end.
  int ends = 0, pairable = 0;
  bool inside = false;
  for (long k = 0; k < pos; k++) {
    const int c = std::getc(f);
    if (c == EOF) break;
    if (c == '\n' || c == '\r') {
      if (pairable && pairable != c) {
        pairable = 0;  // the second character of a pair
      } else {
        ends++;
        pairable = c;
      }
      inside = false;
    } else {
      pairable = 0;
      inside = true;
    }
  }
  std::fsetpos(f, &here);
  return inside ? ends + 1 : ends;
}

std::string longlinetext(int line, std::size_t most, const std::string& where)
{
  return strformat("Line %d%s is longer than %zu bytes - the file is not read", line, where.c_str(), most);
}

char* readline(char* buf, int size, std::FILE* f)
{
  if (!buf || size < 1 || !f) return nullptr;
  std::memset(buf, 0, static_cast<size_t>(size));
  std::string line;
  const TextLine got = readtextline(f, line, static_cast<std::size_t>(size - 1));
  if (got == TextLine::End) return nullptr;
  std::memcpy(buf, line.data(), line.size());
  // "\n" and NUL after the text when there is room; after size - 1 characters the last
  // byte is already the NUL.
  if (line.size() + 2 <= static_cast<std::size_t>(size)) buf[line.size()] = '\n';
  return buf;
}

char* readwholeline(char* buf, int size, std::FILE* f)
{
  if (!buf || size < 1 || !f) return nullptr;
  std::memset(buf, 0, static_cast<size_t>(size));
  std::string line;
  if (readtextline(f, line, static_cast<std::size_t>(size - 1)) == TextLine::End) return nullptr;
  std::memcpy(buf, line.data(), line.size());
  return buf;
}

std::string_view colfield(const char* line, int len, int col, int width)
{
  if (!line || len <= 0 || col < 0 || col >= len || width < 1) return {};
  const int n = width < len - col ? width : len - col;
  return std::string_view(line + col, static_cast<std::size_t>(n));
}

int detail::scanfields(const char* text, const char* format, std::span<const ScanArg> args)
{
  if (!text || !format) return 0;
  const CLocaleScope cnumbers;  // the decimal point of files and fields, whatever the locale
  std::string_view fmt = format;
  std::string_view piece;
  const char* p = text;
  std::size_t next = 0;
  int count = 0;
  while (nextpiece(fmt, scanseps, piece)) {
    Conv c;
    if (!parseconv(piece, c)) {
      badconv("scanfields", piece, "is not a conversion");
      return count;
    }
    if (next >= args.size()) {
      badconv("scanfields", piece, "has no destination");
      return count;
    }
    const ScanArg& a = args[next++];
    const std::string conv = buildconv(c, a);
    if (conv.empty()) {
      badconv("scanfields", piece, "does not fit its destination");
      return count;
    }
    if (piece == "n") {  // characters consumed so far; no field
      *static_cast<int*>(a.ptr()) = static_cast<int>(p - text);
      continue;
    }
    const std::string f = conv + "%n";
    int nc = -1;
    const int got = scanto(a, [&](auto* dst) { return std::sscanf(p, f.c_str(), dst, &nc); });
    if (got < 1) return count;
    count++;
    p += nc;
    if (!c.rest.empty()) {  // literal text after the letter (as in "%d,")
      const std::string r = std::string(c.rest) + "%n";
      int nr = -1;
      std::sscanf(p, r.c_str(), &nr);
      if (nr < 0) return count;  // the text does not go on as the format says
      p += nr;
    }
  }
  return count;
}

int detail::fscanfields(std::FILE* file, const char* format, std::span<const ScanArg> args)
{
  const CLocaleScope cnumbers;  // the decimal point of files and fields, whatever the locale
  if (!file || !format) return -1;
  std::string_view fmt = format;
  std::string_view piece;
  std::size_t next = 0;
  int count = 0;
  long consumed = 0;  // characters read by this call, for "%n"
  auto fail = [&] { return count == 0 ? -1 : count; };
  // Literal text after a conversion; a mismatch leaves the character for the next one.
  auto literal = [&](std::string_view rest) {
    if (rest.empty()) return;
    const std::string r = std::string(rest) + "%n";
    int nr = -1;
    std::fscanf(file, r.c_str(), &nr);
    if (nr > 0) consumed += nr;
  };
  while (nextpiece(fmt, "%", piece)) {
    while (!piece.empty() && isblankchar(piece.front())) piece.remove_prefix(1);
    if (piece.empty()) continue;
    Conv c;
    if (!parseconv(piece, c)) {
      badconv("fscanfields", piece, "is not a conversion");
      return fail();
    }
    if (next >= args.size()) {
      badconv("fscanfields", piece, "has no destination");
      return fail();
    }
    const ScanArg& a = args[next++];
    const std::string conv = buildconv(c, a);
    if (conv.empty()) {
      badconv("fscanfields", piece, "does not fit its destination");
      return fail();
    }
    if (c.letter == 'n') {  // characters consumed so far; no field
      *static_cast<int*>(a.ptr()) = static_cast<int>(std::min<long>(consumed, INT_MAX));
      literal(c.rest);
      continue;
    }
    const std::string f = conv + "%n";
    int nc = -1;
    const int got = scanto(a, [&](auto* dst) { return std::fscanf(file, f.c_str(), dst, &nc); });
    if (got < 1) return fail();
    count++;
    if (nc > 0) consumed += nc;
    literal(c.rest);
  }
  return count;
}

}  // namespace vx
