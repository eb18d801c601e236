#include "files/fieldio.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "core/cstrings.h"
#include "core/packedcolour.h"
#include "core/scanfields.h"

namespace vx {

namespace {

// Scalar values of a field list, in order: kind 'i' int, 'd' double, 's' text.
struct Scalar {
  char kind;
  int i;
  double d;
  const char* s;
};

constexpr double kLongRange = 9.2e18;  // below 2^63: every double under it converts to long
constexpr double kIntRange = 2147483648.0;  // 2^31: a double under it in magnitude converts to int

std::vector<Scalar> scalars(const Flds& f)
{
  std::vector<Scalar> v;
  for (const Fld& x : f) {
    switch (x.kind) {
    case Fld::Int: v.push_back({'i', *x.ip, 0, nullptr}); break;
    case Fld::Dbl: v.push_back({'d', 0, *x.dp, nullptr}); break;
    case Fld::Rgb:
      for (int part = 0; part <= 2; part++) v.push_back({'i', rgbcomp(*x.ip, part), 0, nullptr});
      break;
    case Fld::Zero: v.push_back({'i', 0, 0, nullptr}); break;
    case Fld::ZeroD: v.push_back({'d', 0, 0.0, nullptr}); break;
    case Fld::Lit: v.push_back({'i', x.lit, 0, nullptr}); break;
    case Fld::LitD: v.push_back({'d', 0, x.litd, nullptr}); break;
    case Fld::Text: v.push_back({'s', 0, 0, x.text}); break;
    }
  }
  return v;
}

std::string convert(const std::string& piece, const Scalar& s)
{
  double d = s.kind == 'd' ? s.d : s.i;
  // A double goes to a number conversion as itself; its whole part only matters to an
  // integer conversion, and a value beyond the range of long is never converted.
  long i = s.kind != 'd' ? s.i : std::fabs(s.d) < kLongRange ? static_cast<long>(s.d) : 0;
  return fmtconv(piece, i, d, s.s);
}

bool isblankc(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Skips blanks; returns the next character without consuming it (EOF at the end).
int peeknonblank(std::FILE* fp)
{
  int c;
  while ((c = std::fgetc(fp)) != EOF && isblankc(static_cast<char>(c))) {}
  if (c != EOF) std::ungetc(c, fp);
  return c;
}

}  // namespace

std::string fmtconv(const std::string& piece, long i, double d, const char* s)
{
  // Lines of the configuration are made with no file open: the decimal point of the
  // files is kept here too.
  const CLocaleScope cnumbers;
  std::size_t p = piece.find_first_of("diouxXfeEgGs", 1);
  char letter = p == std::string::npos ? 0 : piece[p];
  bool islong = p != std::string::npos && piece[p - 1] == 'l';
  const char* fmt = piece.c_str();
  switch (letter) {
  case 'd': case 'i':
    return islong ? strformat(fmt, i) : strformat(fmt, static_cast<int>(i));
  case 'o': case 'u': case 'x': case 'X':
    return islong ? strformat(fmt, static_cast<unsigned long>(static_cast<unsigned>(i)))
                  : strformat(fmt, static_cast<unsigned>(i));
  case 'f': case 'e': case 'E': case 'g': case 'G':
    return strformat(fmt, d);
  case 's':
    return strformat(fmt, s ? s : "");
  default:
    return strformat("%s", fmt);
  }
}

int nvalues(const Flds& f)
{
  int n = 0;
  for (const Fld& x : f) n += x.kind == Fld::Rgb ? 3 : 1;
  return n;
}

void putfields(AtomicFile& out, const char* fmt, const Flds& f, bool keepapart)
{
  std::vector<Scalar> v = scalars(f);
  std::string text = fmt;
  std::size_t pos = text.find('%');
  out.put(text.substr(0, pos).c_str());
  std::size_t k = 0;
  while (pos != std::string::npos) {
    std::size_t next = text.find('%', pos + 1);
    std::string piece = text.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
    std::string s = k < v.size() ? convert(piece, v[k++]) : piece;
    if (keepapart && !s.empty() && !isblankc(s[0]) && out.last() != 0 && !isblankc(out.last()))
      out.put(" ");
    out.put(s.c_str());
    pos = next;
  }
}

bool getint(std::FILE* fp, int& x)
{
  int v = 0;
  if (fscanfields(fp, "%d", &v) != 1) return false;
  x = v;
  return true;
}

bool getdbl(std::FILE* fp, double& x)
{
  double v = 0;
  if (fscanfields(fp, "%f", &v) != 1 || !std::isfinite(v)) return false;
  x = v;
  return true;
}

bool getword(std::FILE* fp, char* buf, int size)
{
  if (size < 2) return false;
  if (peeknonblank(fp) == EOF) return false;
  int n = 0;
  int c;
  while ((c = std::fgetc(fp)) != EOF && !isblankc(static_cast<char>(c)))
    if (n < size - 1) buf[n++] = static_cast<char>(c);
  if (c != EOF) std::ungetc(c, fp);
  buf[n] = 0;
  return true;
}

int getfields(std::FILE* fp, const Flds& f)
{
  int n = 0;
  for (const Fld& x : f) {
    int ii = 0;
    double dd = 0.0;
    switch (x.kind) {
    case Fld::Int:
      if (!getint(fp, *x.ip)) return n;
      n++;
      break;
    case Fld::Zero: case Fld::Lit:
      if (!getint(fp, ii)) return n;
      n++;
      break;
    case Fld::Dbl:
      if (!getdbl(fp, *x.dp)) return n;
      n++;
      break;
    case Fld::ZeroD: case Fld::LitD:
      if (!getdbl(fp, dd)) return n;
      n++;
      break;
    case Fld::Rgb: {
      int c[3] = {0, 0, 0};
      for (int part = 0; part <= 2; part++) {
        if (!getint(fp, c[part])) return n;
        n++;
      }
      *x.ip = rgbpack(c[0] & 255, c[1] & 255, c[2] & 255);
      break;
    }
    case Fld::Text:
      return n;  // texts are read by their own line readers
    }
  }
  return n;
}

void setfields(const Flds& f, const std::vector<Value>& v)
{
  std::size_t k = 0;
  // A real number too large for an int leaves the field as it was.
  auto nexti = [&](int& out) {
    if (k < v.size() && (!v[k].isdbl || std::fabs(v[k].d) < kIntRange))
      out = v[k].isdbl ? static_cast<int>(v[k].d) : v[k].i;
    k++;
  };
  for (const Fld& x : f) {
    int scratch = 0;
    switch (x.kind) {
    case Fld::Int: nexti(*x.ip); break;
    case Fld::Dbl:
      if (k < v.size()) *x.dp = v[k].isdbl ? v[k].d : v[k].i;
      k++;
      break;
    case Fld::Rgb: {
      int c[3] = {0, 0, 0};
      for (int part = 0; part <= 2; part++) nexti(c[part]);
      if (k <= v.size()) *x.ip = rgbpack(c[0] & 255, c[1] & 255, c[2] & 255);
      break;
    }
    case Fld::ZeroD: case Fld::LitD: k++; break;  // a real read and dropped
    default: nexti(scratch); break;
    }
  }
}

bool ismarker(const char* text)
{
  int code = 0;
  return text && scanfields(text, "%4d", &code) == 1 && code >= -999 && code <= -1;
}

bool atmarker(std::FILE* fp)
{
  long pos = std::ftell(fp);
  if (pos < 0 || peeknonblank(fp) == EOF) return false;
  char buf[8] = {};
  std::size_t n = std::fread(buf, 1, 4, fp);
  std::fseek(fp, pos, SEEK_SET);
  buf[n] = 0;
  return ismarker(buf);
}

}  // namespace vx
