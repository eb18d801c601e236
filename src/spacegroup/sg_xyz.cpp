// Operators as text ("-x+1/2,y,-z"): the reader ParseSymXYZ and the writers
// FormatFraction and RTMx2XYZ.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/cstrings.h"
#include "spacegroup/sg_lib.h"

namespace vx {

namespace {

constexpr int kFractionBufSize = 40;  // library buffer of FormatFraction
constexpr int kXyzBufSize = 80;       // library buffer of RTMx2XYZ
constexpr int kScratchSize = 32;      // one formatted translation
constexpr double kTrTolerance = 0.01; // a translation must lie this close to a multiple of 1/base (cell edges)
constexpr double kMaxTranslation = 1e6; // larger translations (cell edges) are not read: no operator has them

char fractionbuf[kFractionBufSize];
char xyzbuf[kXyzBufSize];

enum State { stRowStart, stSign, stVar, stNum, stSlash, stDenSign, stDen };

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

// Reads digits with at most one decimal point; false when there is no digit.
bool readnumber(const char*& p, double& value)
{
  const char* start = p;
  bool digit = false, point = false;
  while ((*p >= '0' && *p <= '9') || (*p == '.' && !point)) {
    if (*p == '.')
      point = true;
    else
      digit = true;
    p++;
  }
  if (!digit) return false;
  value = cstrtod(start, nullptr);
  return true;
}

// Nearest whole number, halves away from zero; x must be far inside the range of long.
long roundaway(double x) { return x < 0 ? -static_cast<long>(-x + 0.5) : static_cast<long>(x + 0.5); }

// A translation as a file would write it: a fraction of denominator up to 100 where
// one is that value ("7/24"), else the number.
std::string translationtext(double t)
{
  for (int d = 1; d <= 100; d++) {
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

// The text from..to without blanks, underscores, '*' and a leading '+': a coefficient
// as the reasons name it ("2", "-2", "1/2").
std::string termtext(const char* from, const char* to)
{
  std::string out;
  for (const char* p = from; p < to; p++)
    if (*p != ' ' && *p != '\t' && *p != '_' && *p != '*' && !(*p == '+' && out.empty())) out += *p;
  return out;
}

}  // namespace

int ParseSymXYZ(const char* text, SeitzMx& out, int tbase, std::string* why)
{
  if (why) why->clear();
  std::memset(&out, 0, sizeof out);
  const char* term = nullptr;  // where the number term being read starts, its sign included
  int row = 0;
  int sign = 1;
  double tr = 0;
  double num = 0;
  double fraction = 0;  // the value of a fraction just read, already added to tr
  bool pending = false;
  bool hasvar = false;
  State st = stRowStart;
  const char* p = text;
  for (;;) {
    char c = *p;
    if (c == 0 || c == ',' || c == ';') {
      // End of a row.
      if (row >= 3 || !hasvar || st == stSign || st == stSlash || st == stDenSign) return -1;
      if (pending) tr += num;
      if (!(std::fabs(tr) <= kMaxTranslation)) return -1;  // also a NaN from inf / inf
      double scaled = tr * tbase;
      long r = roundaway(scaled);
      if (std::fabs(scaled - static_cast<double>(r)) > tbase * kTrTolerance) {
        if (why) *why = "the translation " + translationtext(tr) + " is not a multiple of 1/" + std::to_string(tbase);
        return -1;
      }
      out.T[row] = ModPos(static_cast<int>(r % tbase), tbase);
      row++;
      sign = 1;
      tr = 0;
      pending = false;
      hasvar = false;
      st = stRowStart;
      if (c == 0) break;
      p++;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '_') {
      if (st == stDenSign) return -1;
      p++;
      continue;
    }
    if (c == '+' || c == '-') {
      if (st == stSlash) {
        sign = c == '-' ? -1 : 1;
        st = stDenSign;
      } else if (st == stRowStart || st == stVar || st == stNum || st == stDen) {
        if (st == stNum) tr += num;
        pending = false;
        sign = c == '-' ? -1 : 1;
        term = p;
        st = stSign;
      } else {
        return -1;
      }
      p++;
      continue;
    }
    if ((c >= '0' && c <= '9') || c == '.') {
      double v;
      const char* start = p;
      if (!readnumber(p, v)) return -1;
      if (st == stRowStart || st == stSign) {
        if (st == stRowStart) term = start;
        num = sign * v;
        pending = true;
        st = stNum;
      } else if (st == stSlash || st == stDenSign) {
        double den = sign * v;
        fraction = 0;
        if (num != 0) {
          if (den == 0) return -1;
          fraction = num / den;
          tr += fraction;
        }
        pending = false;
        st = stDen;
      } else {
        return -1;
      }
      continue;
    }
    if (c == '/' || c == ':') {
      if (st != stNum) return -1;
      sign = 1;
      st = stSlash;
      p++;
      continue;
    }
    char lc = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lc == 'x' || lc == 'y' || lc == 'z') {
      // A coefficient written out ("-1.0*x", "+1*y", "2/2*z") that is 1 or -1 is that
      // sign: the number is the variable's, not a translation.
      const double coefficient = st == stNum ? num : st == stDen ? fraction : 0;
      if ((st == stNum || st == stDen) && (coefficient == 1 || coefficient == -1)) {
        if (st == stDen) tr -= fraction;
        sign = coefficient < 0 ? -1 : 1;
        pending = false;
        st = stSign;
      }
      if ((st == stNum || st == stDen) && why && term)
        *why = "the coefficient " + termtext(term, p) + " of " + lc + " is not 1 or -1";
      if (st != stRowStart && st != stSign) return -1;
      if (row >= 3) return -1;  // a fourth part: no row of the matrix is left for it
      int& e = out.R[3 * row + (lc - 'x')];
      if (e != 0) return -1;
      e = sign;
      hasvar = true;
      st = stVar;
      p++;
      continue;
    }
    p++;  // any other character is ignored
  }
  return row == 3 ? 0 : -1;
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
