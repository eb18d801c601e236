// Operators as text ("-x+1/2,y,-z"): the reader ParseSymXYZ and the writers
// FormatFraction and RTMx2XYZ.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/cstrings.h"
#include "spacegroup/sg_lib.h"

namespace vx {

namespace {

constexpr int kFractionBufSize = 40;  // library buffer of FormatFraction
constexpr int kXyzBufSize = 80;       // library buffer of RTMx2XYZ
constexpr int kScratchSize = 32;      // one formatted translation
constexpr double kTrTolerance = 0.01; // a translation must lie this close to a multiple of 1/base (cell edges)
constexpr double kMaxTranslation = 1e6; // larger translations (cell edges) are not read: no operator has them
constexpr double kCoefficientTolerance = 1e-9;  // a coefficient this close to 1 or -1 is that (written decimals)

char fractionbuf[kFractionBufSize];
char xyzbuf[kXyzBufSize];

int gcd(int a, int b)
{
  a = a < 0 ? -a : a;
  b = b < 0 ? -b : b;
  while (b != 0) {
    int r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// Nearest whole number, halves away from zero; x must be far inside the range of long.
long roundaway(double x) { return x < 0 ? -static_cast<long>(-x + 0.5) : static_cast<long>(x + 0.5); }

// A number as a file would write it: a fraction of denominator up to 100 where one is
// that value ("7/24"), else the number ("1e+20").
std::string numbertext(double t)
{
  for (int d = 1; d <= 100 && std::fabs(t) < 1e9; d++) {
    const double n = t * d;
    if (std::fabs(n - std::round(n)) <= 1e-9 * d) {
      const long whole = std::lround(n);
      return d == 1 ? std::to_string(whole) : std::to_string(whole) + "/" + std::to_string(d);
    }
  }
  char text[32];
  std::snprintf(text, sizeof text, "%g", t);
  return text;
}

// --- the operator grammar ---------------------------------------------------------------
// An operator is three parts separated by ',' (or ';'), one row of the matrix each,
// and may end with a ';' (files write "1/2-X,+Y,1/2+Z; "):
//   part     = term { ("+" | "-") term }       the first term may go without its sign
//   term     = [sign] factor { "*" factor }    a number may also stand right before its
//                                               variable without "*" ("2x", "1/2 y")
//   factor   = [sign] number | [sign] variable  a factor's own sign: before a number
//                                               anywhere ("+-1*z"), before a variable
//                                               only after "*" ("2*-z")
//   number   = digits [("/" | ":") [sign] digits]   that sign touching its digits
//   digits   = "3", "1.5", ".5", "1.0e0"
//   variable = x | y | z, either case
// Blanks, tabs, line ends and '_' are passed over between any two of these. A term
// with a variable is a coefficient on it, the product of its numbers and signs, which
// must be 1 or -1; a term without one is a translation.

const char* const kPartNames[3] = {"first", "second", "third"};

bool isskipped(char c) { return c == '_' || isblankchar(c); }
bool isnumberstart(char c) { return (c >= '0' && c <= '9') || c == '.'; }
bool isdigitchar(char c) { return c >= '0' && c <= '9'; }

// 0, 1, 2 for x, y, z (either case); -1 for any other character.
int variable(char c)
{
  const char lc = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lc >= 'x' && lc <= 'z' ? lc - 'x' : -1;
}

// A character as a reason names it: quoted when it prints, else by its code.
std::string chartext(char c)
{
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u < 0x7f) return std::string("'") + c + "'";
  char text[16];
  std::snprintf(text, sizeof text, "byte 0x%02X", u);
  return text;
}

// One part of an operator being read: its characters from..end, the next one at p,
// and why it could not be read.
struct Part {
  const char* from;
  const char* end;
  const char* p;
  int row;  // 0..2
  std::string why;

  // The next character that is not skipped, or 0 at the end of the part.
  char peek()
  {
    while (p < end && isskipped(*p)) p++;
    return p < end ? *p : 0;
  }
  std::string name() const { return std::string("its ") + kPartNames[row] + " part"; }
  bool fail(const std::string& reason)
  {
    why = reason;
    return false;
  }
  // Refuses the character at p.
  bool unexpected() { return fail("unexpected " + chartext(*p) + " in " + name()); }
  // Refuses the next character, or, at the end, the part for ending after its last one.
  bool stuck()
  {
    if (peek() != 0) return unexpected();
    const char* last = end;
    while (last > from && isskipped(last[-1])) last--;
    return fail(last > from ? name() + " ends after " + chartext(last[-1]) : name() + " is empty");
  }
  bool finite(double v) { return std::isfinite(v) || fail("a number in " + name() + " is too large"); }
};

// Digits with at most one decimal point and an exponent ("2", "0.5", ".5", "1.0e0");
// false, p unchanged, when no digit stands at p.
bool digits(Part& in, double& value)
{
  const char* q = in.p;
  bool digit = false, point = false;
  for (; q < in.end && (isdigitchar(*q) || (*q == '.' && !point)); q++) {
    point = point || *q == '.';
    digit = digit || *q != '.';
  }
  if (!digit) return false;
  if (q < in.end && (*q == 'e' || *q == 'E')) {
    const char* e = q + 1;
    if (e < in.end && (*e == '+' || *e == '-')) e++;
    if (e < in.end && isdigitchar(*e)) {
      while (e < in.end && isdigitchar(*e)) e++;
      q = e;
    }
  }
  value = cstrtod(std::string(in.p, q).c_str(), nullptr);
  in.p = q;
  return true;
}

// A number at p: digits, or a fraction of two ("1/2", "1:2", "1/-2").
bool number(Part& in, double& value)
{
  if (!digits(in, value)) return in.stuck();
  if (!in.finite(value)) return false;
  const char bar = in.peek();
  if (bar != '/' && bar != ':') return true;
  in.p++;
  double sign = 1;
  const char s = in.peek();
  if (s == '+' || s == '-') {
    sign = s == '-' ? -1 : 1;
    in.p++;
    if (in.p < in.end && !isnumberstart(*in.p)) return in.unexpected();  // "1/- 2"
  }
  double den;
  if (in.peek() == 0 || !digits(in, den)) return in.stuck();
  if (!in.finite(den)) return false;
  if (den == 0) return in.fail("division by 0 in " + in.name());
  value /= sign * den;
  return in.finite(value);
}

// What a term has read so far: the product of its numbers and signs, and its variable
// (-1 when none).
struct Term {
  double value = 1;
  int var = -1;
};

// One factor of a term: a number or a variable, either with a sign of its own (before
// a variable only after '*').
bool factor(Part& in, bool afterstar, Term& t)
{
  char c = in.peek();
  const char* at = in.p;
  double sign = 1;
  if (c == '+' || c == '-') {
    sign = c == '-' ? -1 : 1;
    in.p++;
    c = in.peek();
  }
  const int v = variable(c);
  if (v >= 0) {
    if (at != in.p && !afterstar) {
      in.p = at;  // "+-z": two signs before a variable
      return in.stuck();
    }
    if (t.var >= 0) return in.stuck();  // "x*y"
    in.p++;
    t.var = v;
    t.value *= sign;
    return true;
  }
  if (!isnumberstart(c)) return in.stuck();
  double n;
  if (!number(in, n)) return false;
  t.value *= sign * n;
  return in.finite(t.value);
}

// One term at p: its sign, then its factors.
bool term(Part& in, Term& t)
{
  double sign = 1;
  const char c = in.peek();
  if (c == '+' || c == '-') {
    sign = c == '-' ? -1 : 1;
    in.p++;
  }
  for (bool afterstar = false;;) {
    const int before = t.var;
    if (!factor(in, afterstar, t)) return false;
    const char next = in.peek();
    afterstar = next == '*';
    if (afterstar)
      in.p++;
    else if (before != t.var || t.var >= 0 || variable(next) < 0)
      break;  // only a variable right after a number joins it without '*'
  }
  t.value *= sign;
  return true;
}

// The variable's element of the row: 1 or -1, once in the part.
bool putvariable(Part& in, const Term& t, SeitzMx& out)
{
  const std::string name(1, static_cast<char>('x' + t.var));
  if (!(std::fabs(std::fabs(t.value) - 1) <= kCoefficientTolerance))
    return in.fail("the coefficient " + numbertext(t.value) + " of " + name + " is not 1 or -1");
  int& e = out.R[3 * in.row + t.var];
  if (e != 0) return in.fail(name + " stands twice in " + in.name());
  e = t.value < 0 ? -1 : 1;
  return true;
}

// One part: its terms, into the row of the matrix and the translation tr.
bool part(Part& in, SeitzMx& out, double& tr)
{
  if (in.peek() == 0) return in.fail(in.name() + " is empty");
  bool anyvariable = false;
  for (bool first = true; in.peek() != 0; first = false) {
    const char c = in.peek();
    if (!first && c != '+' && c != '-') return in.stuck();
    Term t;
    if (!term(in, t)) return false;
    if (t.var >= 0) {
      if (!putvariable(in, t, out)) return false;
      anyvariable = true;
      continue;
    }
    if (!(std::fabs(t.value) <= kMaxTranslation))
      return in.fail("the translation " + numbertext(t.value) + " is too large");
    tr += t.value;
  }
  if (!anyvariable) return in.fail(in.name() + " has no x, y or z");
  if (!(std::fabs(tr) <= kMaxTranslation)) return in.fail("the translation " + numbertext(tr) + " is too large");
  return true;
}

// The translation tr in 1/tbase, reduced into 0..tbase-1.
bool translation(Part& in, double tr, int tbase, int& t)
{
  const double scaled = tr * tbase;
  const long r = roundaway(scaled);
  if (std::fabs(scaled - static_cast<double>(r)) > tbase * kTrTolerance)
    return in.fail("the translation " + numbertext(tr) + " is not a multiple of 1/" + std::to_string(tbase));
  t = ModPos(static_cast<int>(r % tbase), tbase);
  return true;
}

// The parts of the text, each as from..end; blank parts count, except a blank fourth
// one after a ';', which ends the operator.
std::vector<std::pair<const char*, const char*>> parts(const char* text)
{
  std::vector<std::pair<const char*, const char*>> out;
  const char* from = text;
  for (const char* p = text;; p++) {
    if (*p != 0 && *p != ',' && *p != ';') continue;
    out.emplace_back(from, p);
    if (*p == 0) break;
    from = p + 1;
  }
  if (out.size() == 4 && out[3].first > text && out[3].first[-1] == ';' &&
      std::all_of(out[3].first, out[3].second, isskipped))
    out.pop_back();
  return out;
}

// The operator of the text into out; false, with why, when it cannot be read.
bool readoperator(const char* text, SeitzMx& out, int tbase, std::string& why)
{
  const auto split = parts(text);
  const bool blank = std::all_of(text, text + std::strlen(text), isskipped);
  if (blank || split.size() != 3) {
    why = blank ? "it is empty"
                : "it has " + std::to_string(split.size()) + (split.size() == 1 ? " part" : " parts") + ", not 3";
    return false;
  }
  for (int r = 0; r < 3; r++) {
    Part in{split[r].first, split[r].second, split[r].first, r, {}};
    double tr = 0;
    if (!part(in, out, tr) || !translation(in, tr, tbase, out.T[r])) {
      why = in.why;
      return false;
    }
  }
  return true;
}

}  // namespace

int ParseSymXYZ(const char* text, SeitzMx& out, int tbase, std::string* why)
{
  std::memset(&out, 0, sizeof out);
  std::string reason;
  const bool read = readoperator(text ? text : "", out, tbase, reason);
  if (why) *why = read ? std::string() : reason;
  return read ? 0 : -1;
}

const char* FormatFraction(int num, int den, int decimal, char* buf, int size)
{
  if (!buf) {
    buf = fractionbuf;
    size = kFractionBufSize;
  }
  char text[64];
  if (decimal) {
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(num) / den);
    char* z = std::strstr(text, "0.");
    if (z && (z == text || (z == text + 1 && text[0] == '-'))) std::memmove(z, z + 1, std::strlen(z));
  } else if (num == 0) {
    std::snprintf(text, sizeof text, "0");
  } else {
    int g = gcd(num, den);
    int n = num / g, d = den / g;
    if (d < 0) {
      n = -n;
      d = -d;
    }
    if (d == 1)
      std::snprintf(text, sizeof text, "%d", n);
    else
      std::snprintf(text, sizeof text, "%d/%d", n, d);
  }
  // The text and its terminator must leave the last position of the buffer clear.
  if (static_cast<int>(std::strlen(text)) > size - 2) {
    NoteSgError("Internal Error: FormatFraction(): Buffer too small");
    return nullptr;
  }
  std::snprintf(buf, size, "%s", text);
  return buf;
}

const char* RTMx2XYZ(const SeitzMx& S, int rbase, int tbase, int decimal, int trfirst, int lower,
                     const char* sep, char* buf, int size)
{
  if (!buf) {
    buf = xyzbuf;
    size = kXyzBufSize;
  }
  if (!sep) sep = ",";
  const char* vars = lower ? "xyz" : "XYZ";
  char out[256] = "";
  int n = 0;
  auto put = [&](const char* s) {
    int l = static_cast<int>(std::strlen(s));
    if (n + l < static_cast<int>(sizeof out)) {
      std::memcpy(out + n, s, l + 1);
      n += l;
    }
  };
  for (int r = 0; r < 3; r++) {
    if (r > 0) put(sep);
    int t = S.T[r];
    if (tbase > 0) t = ModPos(t, tbase);
    char trtext[kScratchSize];
    if (!FormatFraction(t, tbase, decimal, trtext, sizeof trtext)) return nullptr;
    bool any = false;
    if (trfirst && t != 0) {
      put(trtext);
      any = true;
    }
    for (int c = 0; c < 3; c++) {
      int e = S.R[3 * r + c];
      if (e == 0) continue;
      char etext[kScratchSize];
      if (!FormatFraction(e, rbase, decimal, etext, sizeof etext)) return nullptr;
      const char* body = etext;
      if (etext[0] == '-') {
        put("-");
        body++;
      } else if (any) {
        put("+");
      }
      if (std::strcmp(body, "1") != 0) {
        put(body);
        put("*");
      }
      char v[2] = {vars[c], 0};
      put(v);
      any = true;
    }
    if (!trfirst && t != 0) {
      if (any && trtext[0] != '-') put("+");
      put(trtext);
    }
  }
  if (n > size - 2) {
    NoteSgError("Internal Error: RTMx2XYZ(): BufferXYZ too small");
    return nullptr;
  }
  std::snprintf(buf, size, "%s", out);
  return buf;
}

}  // namespace vx
