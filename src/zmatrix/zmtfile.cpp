#include "zmatrix/zmtfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/cstrings.h"
#include "core/scanfields.h"
#include "core/textutil.h"
#include "core/ui.h"
#include "files/atomicfile.h"
#include "import/impfields.h"

namespace vx {

namespace {

constexpr const char* kMarker = "ORIENTATION DATA";
constexpr int kMarkerLen = 16;
constexpr int kRowFields = 8;
// Largest magnitude of a real of the file: the dialog's fields take no more.
constexpr double kZmtRealMax = 1e10;

// Names of the fields after the label, for the messages.
constexpr const char* kFieldName[kRowFields] = {"label",     "bond atom",     "distance", "angle atom",
                                                "angle",     "dihedral atom", "dihedral", "type"};

// The blank-separated words of a line.
std::vector<std::string_view> words(const char* line)
{
  std::vector<std::string_view> w;
  const char* p = line;
  for (;;) {
    while (*p && std::isspace(static_cast<unsigned char>(*p))) p++;
    if (!*p) return w;
    const char* b = p;
    while (*p && !std::isspace(static_cast<unsigned char>(*p))) p++;
    w.emplace_back(b, static_cast<std::size_t>(p - b));
  }
}

// A word of the file as its message quotes it: printable, whatever bytes the file holds.
std::string quoted(std::string_view word) { return "\"" + printabletext(word) + "\""; }

// A word of digits with an optional sign: a whole number, if too large for its field.
bool digitword(std::string_view w)
{
  if (!w.empty() && (w[0] == '+' || w[0] == '-')) w.remove_prefix(1);
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string lineerror(int line, const std::string& what)
{
  return "Line " + std::to_string(line) + ": " + what + " - the file is not read";
}

// The word as an int field of a row; "" or the message.
std::string intword(std::string_view w, int line, const char* name, int& v)
{
  if (intfield(w, v)) return "";
  return lineerror(line, std::string("the ") + name + " " + quoted(w) +
                             (digitword(w) ? " is out of range" : " is not a whole number"));
}

// The word as a real of the file; "" or the message.
std::string realword(std::string_view w, int line, const char* name, double& v)
{
  double x = 0.0;
  if (!realfield(w, x)) return lineerror(line, std::string("the ") + name + " " + quoted(w) + " is not a number");
  if (x < -kZmtRealMax || x > kZmtRealMax)
    return lineerror(line, std::string("the ") + name + " " + quoted(w) + " is out of range");
  v = x;
  return "";
}

// One row line into rows (a line without words gives no row); "" or the message.
std::string rowline(const char* text, int line, std::vector<ZmatRow>& rows)
{
  const auto w = words(text);
  if (w.empty()) return "";
  if (w.size() > kRowFields) return lineerror(line, "more than 8 fields");
  ZmatRow r;
  setzmatlabel(r.label, w[0]);
  int* ints[kRowFields] = {nullptr, &r.bondatom, nullptr, &r.angatom, nullptr, &r.dihatom, nullptr, &r.type};
  double* reals[kRowFields] = {nullptr, nullptr, &r.dist, nullptr, &r.angle, nullptr, &r.dihed, nullptr};
  for (std::size_t i = 1; i < w.size(); i++) {
    const std::string e = ints[i] ? intword(w[i], line, kFieldName[i], *ints[i])
                                  : realword(w[i], line, kFieldName[i], *reals[i]);
    if (!e.empty()) return e;
  }
  rows.push_back(r);
  return "";
}

// The orientation reals of one line after the marker, up to nine in all; a triple is
// stored in orient when it is complete. "" or the message.
std::string orientline(const char* text, int line, double* orient, double* got, int& ngot)
{
  for (std::string_view w : words(text)) {
    if (ngot == 9) break;
    const std::string e = realword(w, line, "orientation value", got[ngot]);
    if (!e.empty()) return e;
    if (++ngot % 3 == 0) std::copy(got + ngot - 3, got + ngot, orient + ngot - 3);
  }
  return "";
}

// One row as the file and the listing write it, gap the blanks before the type.
void putrow(std::string& out, const ZmatRow& r, const char* gap)
{
  char label[8];
  setzmatlabel(label, std::string_view(r.label, strnlen(r.label, sizeof r.label)));
  char line[kZmtLineMax + 1];
  std::snprintf(line, sizeof line, " %-6s %d %10.5f %d %10.5f %d %10.5f%s%d\n", label, r.bondatom, r.dist,
                r.angatom, r.angle, r.dihatom, r.dihed, gap, r.type);
  out += line;
}

// Writes text to path through a temporary file; the messages are the caller's.
bool spill(const char* path, const std::string& text, const char* openfailed, const char* writefailed)
{
  AtomicFile out(path);
  if (!out.opened()) {
    ui::message(kRefusalTitle, openfailed);
    return false;
  }
  out.put(text.c_str());
  if (!out.commit()) {
    ui::message(kRefusalTitle, writefailed);
    return false;
  }
  return true;
}

}  // namespace

bool readzmt(const char* path, ZmatData& z)
{
  std::FILE* f = std::fopen(path, "rb");
  if (!f) {
    ui::message(kRefusalTitle, strformat("File open failed: %s: %s", path, std::strerror(errno)));
    return false;
  }
  std::vector<ZmatRow> rows;
  double orient[9], got[9];
  std::copy(z.zmatorient, z.zmatorient + 9, orient);
  int ngot = 0;
  bool marker = false;
  std::string error;
  std::string text;
  int reads = 0;
  // Line by line until the end of the file follows a line, whatever ends the lines;
  // every read counts for the capacity, also those past the orientation, which are
  // not looked at.
  for (;;) {
    const TextLine read = readtextline(f, text, kZmtLineMax);
    const char* line = read == TextLine::End ? nullptr : text.c_str();
    reads++;
    if (std::ferror(f)) {
      error = "Error reading the Z-matrix file";
      break;
    }
    if (line && (!marker || ngot < 9)) {
      if (read == TextLine::Long)
        error = longlinetext(reads, kZmtLineMax);
      else if (marker)
        error = orientline(line, reads, orient, got, ngot);
      else if (!std::strncmp(line, kMarker, kMarkerLen))
        marker = true;
      else
        error = rowline(line, reads, rows);
      if (!error.empty()) break;
    }
    if (!line) break;
    const int next = std::getc(f);
    if (next == EOF) break;
    std::ungetc(next, f);
  }
  std::fclose(f);
  if (!error.empty()) {
    ui::message(kRefusalTitle, error);
    return false;
  }
  const int capacity = std::max(reads + 2, 10);
  z.nzmat = static_cast<int>(rows.size());
  rows.resize(static_cast<std::size_t>(capacity));
  std::vector<ZmatAtom> cart(static_cast<std::size_t>(capacity));
  z.zmatrow.swap(rows);
  z.zmatcart.swap(cart);
  z.maxzmat = capacity;
  std::copy(orient, orient + 9, z.zmatorient);
  return true;
}

std::string zmttext(const ZmatData& z)
{
  const CLocaleScope cnumbers;  // the decimal point of the file, whatever the locale
  std::string out;
  for (int k = 0; k < z.nzmat; k++) putrow(out, z.zmatrow[static_cast<std::size_t>(k)], "   ");
  out += "\n";
  out += kMarker;
  out += "\n";
  char line[kZmtLineMax + 1];
  for (int v = 0; v < 3; v++) {
    const double* o = z.zmatorient + 3 * v;
    std::snprintf(line, sizeof line, " %10.5f %10.5f %10.5f\n", o[0], o[1], o[2]);
    out += line;
  }
  return out;
}

bool writezmt(const char* path, const ZmatData& z)
{
  return spill(path, zmttext(z), "File open failed", "File write failed");
}

std::string zmatlisting(const ZmatData& z)
{
  const CLocaleScope cnumbers;  // the decimal point of the file, whatever the locale
  std::string out = "Z-matrix:\n\n";
  for (int k = 0; k < z.nzmat; k++) putrow(out, z.zmatrow[static_cast<std::size_t>(k)], "  ");
  out += "\nConverted Cartesian coordinates:\n\n";
  char line[kZmtLineMax + 1];
  const int n = std::min(z.nzmat, static_cast<int>(z.zmatcart.size()));
  for (int k = 0; k < n; k++) {
    const ZmatAtom& a = z.zmatcart[static_cast<std::size_t>(k)];
    char label[8];
    setzmatlabel(label, std::string_view(a.label, strnlen(a.label, sizeof a.label)));
    std::snprintf(line, sizeof line, " %-6s %10.5f %10.5f %10.5f  %d\n", label, a.xyz[0], a.xyz[1], a.xyz[2],
                  a.type);
    out += line;
  }
  return out;
}

bool writezmatkbd(const char* path, const ZmatData& z)
{
  return spill(path, zmatlisting(z), "Error opening ZMAT.KBD file", "Error writing ZMAT.KBD file");
}

}  // namespace vx
