// The KELBO universal structure-file reader. The first line tells the version.
//
// Version 1 is one long sequence of reads, written below as the table kSteps and
// walked by the step walker (import/impfields.h): free-format fields read straight
// from the file (they pass over line ends), whole lines, and groups of reads repeated
// as often as a count read earlier says. Every read must give all its fields and
// every number must be usable; the end of the file therefore ends any section, however
// large its count, with the read error. Only the reads marked as the end of the data may fail quietly.
//
// Version 2 is a file of records whose tag is the first six characters of the line
// (four for VERS); text values begin at column 8.
#include "import/imp_kelbo.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cstrings.h"
#include "core/scanfields.h"
#include "core/ui.h"
#include "import/impfields.h"
#include "import/import.h"
#include "spacegroup/sg_lib.h"

namespace vx {

namespace {

constexpr const char* kUniversal = "KBUNIV";
constexpr const char* kUniversal2 = "KBUNIV2";

// Version 2 record tags.
constexpr const char* kVers = "VERS";
constexpr const char* kTitl = "TITL  ";
constexpr const char* kGnin1 = "GNIN1 ";
constexpr const char* kGnfp1 = "GNFP1 ";
constexpr const char* kSymi = "SYMI  ";
constexpr const char* kCspgp = "CSPGP ";
constexpr const char* kCnspg = "CNSPG ";
constexpr const char* kHall = "HALL  ";
constexpr const char* kCptgpi = "CPTGPI";
constexpr const char* kCptgps = "CPTGPS";
constexpr const char* kSymxyz = "SYMXYZ";
constexpr const char* kCftit = "CFTIT ";
constexpr const char* kAtbas1 = "ATBAS1";
constexpr const char* kAtbas2 = "ATBAS2";
constexpr const char* kAttfs = "ATTFS ";
constexpr const char* kAtvec = "ATVEC ";

constexpr const char* kReadError = "Error reading file";
constexpr const char* kNotUniversal = "Only V3.0 or later KELBO files can be read";
constexpr const char* kRecordError = "File read error: ";

constexpr int kLineSize = 128;    // version 1 lines: 127 characters
constexpr int kLine2Size = 255;   // version 2 lines: 254 characters
constexpr int kTextColumn = 7;    // version 2 text values begin at column 8
constexpr int kMaxFields = 12;    // fields of one version 1 read
constexpr int kNameSize = 32;     // an atom name: 31 characters

// Copies at most n characters of the line from column col into dst (its size given),
// blanks removed at both ends.
void columntext(const char* line, int col, int n, char* dst, std::size_t size)
{
  const std::string_view t = colfield(line, linelength(line), col, n);
  std::snprintf(dst, size, "%.*s", static_cast<int>(std::min(t.size(), size - 1)), t.data());
  trimblanks(dst, 1, 1, 0, static_cast<int>(size) - 1);
}

// Values the header may hold; anything else from a file is taken as not given.
void keepsane(ImportHeader* h)
{
  if (h->lattype < 0 || h->lattype > 7) h->lattype = 0;
  h->nocentre = h->nocentre != 0;
  h->rhombaxes = h->rhombaxes != 0;
  if (h->system < 0 || h->system > 7) h->system = 0;
  if (h->uniqueaxis < 0 || h->uniqueaxis > 2) h->uniqueaxis = 0;
  if (h->sgnumber < 0 || h->sgnumber > kLastSgNumber) h->sgnumber = 0;
}

bool fitsint(long v) { return v >= INT_MIN && v <= INT_MAX; }

// ----- version 1 -----------------------------------------------------------------------

enum class Op : std::uint8_t {
  Line,       // one line (the rest of the current one right after fields)
  Fields,     // one record format
  Group,      // the next `span` entries, repeated `count` times
  Stop,       // the end of the data
  AtomBegin,  // a fresh atom record
  AtomEnd,    // the atom record to the atom hook
};

// How often an entry runs: once, or a count read earlier in the file.
enum class Count : std::uint8_t { One, N1, N2, N3, N4, N5, N6, N7, N8, N9, M5, M10, K1, K2, K3 };

// When an entry runs.
enum class When : std::uint8_t {
  Always,
  R8is2,
  P5is3,
  P5is6,
  P5is6S5,     // P5 = 6 and S5 not 0
  Q4,          // Q4 not 0
  P3,          // P3 not 0
  P3notP5is3,  // P3 not 0 and P5 not 3
  FS5,         // F set, M5 at most 1, S5 not 0
  FnoS5,       // F set, M5 at most 1, S5 = 0
  VBelow4099,
  VFrom4099,
  VBelow4499,
  VAbove4701T2T5,  // V > 4.701 and T2 or T5 not 0
  VBelow4799,
  VFrom4799,
  VAbove48101,
  VAbove49201,
  VAbove49401,
  T2,
  T3,
};

// Where the values of an entry go.
enum class Use : std::uint8_t {
  Pass,
  Title,
  Version,
  Ns,
  Ms,
  Ps,
  Qs,
  R8,
  Ss,
  Centre,
  Cell,
  Symbol,
  AuxText,
  Operators,
  Aux678,
  Hall,
  NumberText,
  Ts,
  K1,
  K2,
  K3,
  AuxKind0,
  AuxKind1,
  AtomName,
  AtomNumber,
  AtomXyz,
};

struct Step {
  int step;            // its place in the file's sequence (for the reader of this table)
  Op op;
  const char* format;  // Fields: the record format
  int reps;            // reads per repetition
  Count count;
  When when;
  Use use;
  int span = 0;        // Group: how many entries follow inside it
  bool endok = false;  // a failure here is the end of the data, without a message
};

constexpr const char* kTen = "%ld %ld %ld %ld %ld %ld %ld %ld %ld %ld ";
constexpr const char* kSix = " %ld %ld %ld %ld %ld %ld";

using enum Op;
using C = Count;
using W = When;
using U = Use;

// The sequence of a version 1 file after its first line.
constexpr Step kSteps[] = {
    {2, Line, nullptr, 1, C::One, W::Always, U::Title},
    {3, Fields, "%f ", 1, C::One, W::Always, U::Version},
    {4, Fields, "%ld %ld %ld %ld %ld %ld %ld %ld %ld ", 1, C::One, W::Always, U::Ns},
    {5, Fields, kTen, 1, C::One, W::Always, U::Ms},
    {6, Fields, kTen, 1, C::One, W::Always, U::Ps},
    {7, Fields, kTen, 1, C::One, W::Always, U::Qs},
    {8, Fields, kTen, 1, C::One, W::Always, U::R8},
    {9, Fields, kTen, 1, C::One, W::Always, U::Ss},
    {10, Fields, " %f %f %f ", 3, C::One, W::Always, U::Pass},
    {11, Fields, "%f %f %f %f %f", 6, C::One, W::Always, U::Pass},
    {12, Fields, "%ld %ld %ld %ld %ld %ld ", 3, C::One, W::Always, U::Pass},
    {13, Fields, "%ld %ld ", 1, C::One, W::Always, U::Centre},
    {14, Fields, "%f %f %f %f %f %f", 1, C::One, W::Always, U::Cell},
    {15, Line, nullptr, 1, C::One, W::Always, U::Pass},
    {16, Line, nullptr, 1, C::One, W::Always, U::Symbol},
    {17, Line, nullptr, 1, C::One, W::Always, U::AuxText},
    {18, Line, nullptr, 1, C::N7, W::Always, U::Operators},
    {19, Line, nullptr, 1, C::One, W::R8is2, U::Pass},
    {20, Fields, " %ld ", 1, C::N9, W::Always, U::Pass},
    {21, Fields, "%ld %ld %ld ", 1, C::One, W::Always, U::Aux678},
    {22, Fields, " %ld ", 12, C::One, W::Always, U::Pass},
    {23, Fields, " %ld ", 6, C::One, W::P5is3, U::Pass},
    {23, Fields, "%f %f %f %f %f", 1, C::One, W::P5is3, U::Pass},
    {24, Fields, " %ld ", 5, C::N6, W::Always, U::Pass},
    {25, Group, nullptr, 1, C::N5, W::Always, U::Pass, 2},
    {25, Fields, " %ld ", 4, C::One, W::Always, U::Pass},
    {25, Fields, " %f ", 1, C::One, W::Always, U::Pass},
    {26, Group, nullptr, 1, C::N4, W::Q4, U::Pass, 2},
    {26, Fields, " %ld ", 4, C::One, W::Always, U::Pass},
    {26, Fields, " %f ", 1, C::One, W::Always, U::Pass},
    // The atom records.
    {27, Group, nullptr, 1, C::N1, W::Always, U::Pass, 15},
    {27, AtomBegin, nullptr, 1, C::One, W::Always, U::Pass},
    {27, Fields, "%s %ld", 1, C::One, W::Always, U::AtomName},
    {27, Fields, "%ld", 1, C::One, W::Always, U::AtomNumber},
    {27, Fields, " %f %f %f", 1, C::One, W::Always, U::AtomXyz},
    {27, Fields, " %f", 1, C::One, W::Always, U::Pass},
    {27, Fields, " %ld %ld %ld", 1, C::One, W::Always, U::Pass},
    {27, Fields, kSix, 1, C::One, W::Always, U::Pass},  // two colours
    {27, Fields, " %f ", 1, C::One, W::VAbove48101, U::Pass},
    {27, Fields, " %6d %6d %f", 1, C::One, W::VAbove49401, U::Pass},
    {27, Fields, " %f", 1, C::N5, W::P3notP5is3, U::Pass},
    {27, Fields, " %f", 1, C::One, W::P3, U::Pass},
    {27, Fields, " %f", 12, C::One, W::FS5, U::Pass},
    {27, Fields, " %ld ", 1, C::One, W::FnoS5, U::Pass},  // the displacement kind
    {27, Fields, " %f", 6, C::One, W::FnoS5, U::Pass},
    {27, AtomEnd, nullptr, 1, C::One, W::Always, U::Pass},
    {28, Group, nullptr, 1, C::N3, W::Always, U::Pass, 7},
    {28, Fields, " %ld %ld", 1, C::One, W::Always, U::Pass},
    {28, Fields, " %ld", 8, C::One, W::Always, U::Pass},
    {28, Fields, " %f", 1, C::One, W::Always, U::Pass},
    {28, Fields, " %ld", 3, C::One, W::Always, U::Pass},
    {28, Fields, " %ld %ld %ld %ld %ld %ld ", 1, C::One, W::Always, U::Pass},
    {28, Fields, " %f ", 1, C::One, W::VAbove48101, U::Pass},
    {28, Fields, " %6d %6d %f", 1, C::One, W::VAbove49201, U::Pass},
    {29, Group, nullptr, 1, C::N2, W::Always, U::Pass, 6},
    {29, Fields, "%ld ", 1, C::One, W::Always, U::Pass},
    {29, Fields, " %ld ", 2, C::One, W::Always, U::Pass},
    {29, Fields, " %f ", 3, C::One, W::Always, U::Pass},
    {29, Fields, " %ld ", 3, C::One, W::Always, U::Pass},
    {29, Fields, "%ld %ld %ld %ld %ld %ld ", 1, C::One, W::Always, U::Pass},
    {29, Fields, " %ld %f ", 1, C::One, W::VAbove48101, U::Pass},
    {30, Fields, " %f", 18, C::One, W::Always, U::Pass},
    {31, Fields, " %f", 9, C::One, W::P5is6S5, U::Pass},
    {32, Fields, " %ld %ld", 1, C::M10, W::VBelow4099, U::Pass},
    {32, Fields, " %ld %ld %ld", 1, C::M10, W::VFrom4099, U::Pass},
    {33, Line, nullptr, 1, C::One, W::P5is6, U::Pass},
    {33, Group, nullptr, 1, C::M5, W::P5is6, U::Pass, 3},
    {33, Line, nullptr, 1, C::One, W::Always, U::Pass},
    {33, Fields, "%ld %ld ", 1, C::One, W::Always, U::Pass},
    {33, Fields, " %f ", 36, C::One, W::Always, U::Pass},
    {34, Fields, " %d", 1, C::One, W::Always, U::K1, 0, true},
    {34, Fields, " %d ", 1, C::K1, W::Always, U::Pass},
    {34, Fields, " %d %d %d %d %d %d %d %d %d %d %d ", 1, C::One, W::Always, U::Pass, 0, true},
    {34, Fields, " %f %f", 1, C::One, W::Always, U::Pass},
    {34, Fields, kSix, 1, C::One, W::Always, U::Pass},
    {34, Line, nullptr, 2, C::One, W::Always, U::Pass},
    {34, Fields, " %ld %ld", 1, C::One, W::Always, U::Pass, 0, true},
    {35, Stop, nullptr, 1, C::One, W::VBelow4499, U::Pass},
    {36, Fields, " %d", 1, C::One, W::Always, U::K2},
    {36, Fields, " %lf", 1, C::K2, W::Always, U::Pass},
    {36, Fields, " %d", 1, C::One, W::Always, U::K3},
    {36, Fields, " %lf", 1, C::K3, W::Always, U::Pass},
    {37, Line, nullptr, 1, C::One, W::Always, U::Pass},
    {37, Line, nullptr, 1, C::One, W::Always, U::Hall},
    {38, Line, nullptr, 1, C::One, W::Always, U::NumberText},
    {39, Fields, " %d %d %d %d %d ", 1, C::One, W::Always, U::Ts},
    {40, Group, nullptr, 1, C::One, W::T2, U::Pass, 5},
    {40, Fields, " %d", 18, C::One, W::Always, U::Pass},
    {40, Fields, " %d %d %d %d %d", 1, C::One, W::Always, U::Pass},
    {40, Fields, " %f %f", 1, C::One, W::Always, U::Pass},
    {40, Fields, kSix, 1, C::One, W::Always, U::Pass},
    {40, Fields, " %d", 1, C::N8, W::Always, U::Pass},
    {41, Fields, " %d", 1, C::N1, W::VAbove4701T2T5, U::AuxKind0},
    {42, Group, nullptr, 1, C::One, W::T3, U::Pass, 5},
    {42, Fields, " %d %d %d %d ", 1, C::One, W::Always, U::Pass},
    {42, Fields, " %f %f %f %f ", 1, C::One, W::Always, U::Pass},
    {42, Fields, " %ld %ld %ld %ld %ld %ld ", 1, C::One, W::Always, U::Pass},
    {42, Fields, " %d %d %f %f %f %f ", 1, C::N1, W::VBelow4799, U::AuxKind1},
    {42, Fields, " %d %f %f %f %f ", 1, C::N1, W::VFrom4799, U::AuxKind1},
};

// What a version 1 file has told so far.
struct Kelbo1 {
  ImportHeader* h = nullptr;
  double version = 0;
  long n[10] = {};  // N1 .. N9 in n[1] .. n[9]
  long m5 = 0, m10 = 0, p3 = 0, p5 = 0, q4 = 0, r8 = 0, s5 = 0, s6 = 0;
  long t2 = 0, t3 = 0, t5 = 0, k1 = 0, k2 = 0, k3 = 0;
  ImportAtom atom{};
  bool toolong = false;  // a line longer than a line holds refused the file (said)
};

// The values of one read, cleared before it.
struct Values {
  int n = 0;                   // conversions of the format
  char kind[kMaxFields] = {};  // 'i' int, 'l' long, 'f' real, 's' word
  long whole[kMaxFields] = {};
  double real[kMaxFields] = {};
  char word[kNameSize] = {};
};

// Reads one record format from the file. True when every field was read and every
// number is usable: reals finite, whole numbers within the range of an int.
bool readfields(std::FILE* f, const char* format, Values& v)
{
  int ints[kMaxFields] = {};
  std::vector<ScanArg> list;
  for (const char* p = std::strchr(format, '%'); p && v.n < kMaxFields; p = std::strchr(p, '%')) {
    p++;
    p += std::strspn(p, "0123456789");
    const bool islong = *p == 'l';
    if (islong) p++;
    const int k = v.n++;
    if (*p == 's') {
      v.kind[k] = 's';
      list.emplace_back(CharBuf{v.word, sizeof v.word});
    } else if (*p == 'f') {
      v.kind[k] = 'f';
      list.emplace_back(&v.real[k]);
    } else if (islong) {
      v.kind[k] = 'l';
      list.emplace_back(&v.whole[k]);
    } else {
      v.kind[k] = 'i';
      list.emplace_back(&ints[k]);
    }
  }
  const int got = detail::fscanfields(f, format, list);
  if (got != v.n) return false;
  for (int k = 0; k < v.n; k++) {
    if (v.kind[k] == 'i') v.whole[k] = ints[k];
    if (v.kind[k] == 'f' && !std::isfinite(v.real[k])) return false;
    if (v.kind[k] == 'l' && !fitsint(v.whole[k])) return false;
  }
  return true;
}

long repetitions(const Kelbo1& s, Count c)
{
  long v = 1;
  switch (c) {
    case C::One: return 1;
    case C::N1: case C::N2: case C::N3: case C::N4: case C::N5: case C::N6: case C::N7: case C::N8: case C::N9:
      v = s.n[static_cast<int>(c) - static_cast<int>(C::N1) + 1];
      break;
    case C::M5: v = s.m5; break;
    case C::M10: v = s.m10; break;
    case C::K1: v = s.k1; break;
    case C::K2: v = s.k2; break;
    case C::K3: v = s.k3; break;
  }
  return v > 0 ? v : 0;
}

bool holds(const Kelbo1& s, When w)
{
  const bool f = (s.s6 & 3) != 0 && s.m5 <= 1;
  switch (w) {
    case W::Always: return true;
    case W::R8is2: return s.r8 == 2;
    case W::P5is3: return s.p5 == 3;
    case W::P5is6: return s.p5 == 6;
    case W::P5is6S5: return s.p5 == 6 && s.s5 != 0;
    case W::Q4: return s.q4 != 0;
    case W::P3: return s.p3 != 0;
    case W::P3notP5is3: return s.p3 != 0 && s.p5 != 3;
    case W::FS5: return f && s.s5 != 0;
    case W::FnoS5: return f && s.s5 == 0;
    case W::VBelow4099: return s.version < 4.099;
    case W::VFrom4099: return s.version >= 4.099;
    case W::VBelow4499: return s.version < 4.499;
    case W::VAbove4701T2T5: return s.version > 4.701 && (s.t2 != 0 || s.t5 != 0);
    case W::VBelow4799: return s.version < 4.799;
    case W::VFrom4799: return s.version >= 4.799;
    case W::VAbove48101: return s.version > 4.8101;
    case W::VAbove49201: return s.version > 4.9201;
    case W::VAbove49401: return s.version > 4.9401;
    case W::T2: return s.t2 != 0;
    case W::T3: return s.t3 != 0;
  }
  return false;
}

// An operator line: every ";" ends one operator (the text since the start of the line
// or the previous separator); the character after each ";" is passed over and text
// after the last one is not used.
void operatorline(Kelbo1& s, const char* line)
{
  std::string_view rest = colfield(line, linelength(line), 0, kLineSize - 1);
  for (std::size_t p = rest.find(';'); p != std::string_view::npos; p = rest.find(';')) {
    const std::string op(rest.substr(0, p));
    rest.remove_prefix(p + 1 < rest.size() ? p + 2 : rest.size());
    if (op.find_first_not_of(" \t") == std::string::npos) continue;  // nothing between two separators
    addsymop(op.c_str());
    s.h->haveops = true;
  }
}

void useline(Kelbo1& s, Use use, const char* line)
{
  ImportHeader* h = s.h;
  switch (use) {
    case U::Title: columntext(line, 0, 80, h->title, sizeof h->title); break;
    case U::Symbol: {
      const std::string_view letter = colfield(line, linelength(line), 12, 1);
      if (!letter.empty() && !isblankchar(letter[0])) {
        h->latletter[0] = letter[0];
        h->latletter[1] = 0;
      }
      columntext(line, 14, 39, h->hmsymbol, sizeof h->hmsymbol);
      break;
    }
    case U::AuxText: columntext(line, 0, 127, h->auxtext, sizeof h->auxtext); break;
    case U::Operators: operatorline(s, line); break;
    case U::Hall: columntext(line, 0, 39, h->hallsymbol, sizeof h->hallsymbol); break;
    case U::NumberText: columntext(line, 0, 31, h->numbertext, sizeof h->numbertext); break;
    default: break;
  }
}

void usefields(Kelbo1& s, Use use, const Values& v)
{
  ImportHeader* h = s.h;
  auto i = [&v](int k) { return static_cast<int>(v.whole[k]); };
  switch (use) {
    case U::Version: s.version = v.real[0]; break;
    case U::Ns:
      for (int k = 0; k < 9; k++) s.n[k + 1] = v.whole[k];
      atomlistbegin(s.n[1] > 0 ? static_cast<int>(std::min<long>(s.n[1], INT_MAX - 10)) + 10 : 10);
      break;
    case U::Ms:
      s.m5 = v.whole[4];
      h->symoption = i(8);
      s.m10 = v.whole[9];
      break;
    case U::Ps:
      h->system = i(1);
      s.p3 = v.whole[2];
      h->aux4 = v.whole[4] >= 0 && v.whole[4] <= 7 ? i(4) : 0;
      s.p5 = h->aux4;
      h->rhombaxes = i(6);
      break;
    case U::Qs:
      s.q4 = v.whole[3] >= 3 ? 2 : v.whole[3];
      h->aux5 = i(4);
      break;
    case U::R8: s.r8 = v.whole[7]; break;
    case U::Ss:
      s.s5 = v.whole[4];
      s.s6 = v.whole[5];
      break;
    case U::Centre:
      h->nocentre = i(0);
      h->lattype = i(1);
      break;
    case U::Cell:
      for (int k = 0; k < 6; k++) h->cell[k] = v.real[k];
      h->havecell = true;
      break;
    case U::Aux678:
      h->aux6 = i(0);
      h->aux7 = i(1);
      h->aux8 = i(2);
      break;
    case U::Ts:
      s.t2 = v.whole[1];
      s.t3 = v.whole[2];
      s.t5 = v.whole[4];
      break;
    case U::K1: s.k1 = v.whole[0]; break;
    case U::K2: s.k2 = v.whole[0]; break;
    case U::K3: s.k3 = v.whole[0]; break;
    case U::AuxKind0:
    case U::AuxKind1: {
      // Whole numbers as they are, reals as the bits of a float.
      std::int32_t values[10] = {};
      for (int k = 0; k < v.n && k < 10; k++)
        values[k] = v.kind[k] == 'f' ? std::bit_cast<std::int32_t>(static_cast<float>(v.real[k]))
                                     : static_cast<std::int32_t>(v.whole[k]);
      auxrecordadd(use == U::AuxKind0 ? 0 : 1, values);
      break;
    }
    case U::AtomName: std::snprintf(s.atom.label, sizeof s.atom.label, "%s", v.word); break;
    case U::AtomNumber: s.atom.number = i(0); break;
    case U::AtomXyz:
      s.atom.x = v.real[0];
      s.atom.y = v.real[1];
      s.atom.z = v.real[2];
      break;
    default: break;
  }
}

// One entry that is not a group, read once (its reads repeated as often as reps says).
StepResult runstep(Kelbo1& s, const Step& st)
{
  if (st.op == Stop) return StepResult::End;
  if (st.op == Group) return StepResult::Next;  // an empty group
  if (st.op == AtomBegin) {
    s.atom = ImportAtom{};
    s.atom.occupancy = 1.0;
    return StepResult::Next;
  }
  if (st.op == AtomEnd) {
    atomlistadd(s.atom, nullptr, nullptr);
    return StepResult::Next;
  }
  for (int r = 0; r < st.reps; r++) {
    bool ok;
    if (st.op == Line) {
      char line[kLineSize + 1];  // 127 characters, the line end and a NUL
      const LineRead got = readimportline(line, sizeof line, impfile);
      s.toolong = got == LineRead::TooLong;
      if (s.toolong) return StepResult::Failed;
      ok = got == LineRead::Line;
      if (ok) useline(s, st.use, line);
    } else {
      Values v;
      ok = readfields(impfile, st.format, v);
      if (ok) usefields(s, st.use, v);
    }
    if (!ok) return st.endok ? StepResult::End : StepResult::Failed;
  }
  return StepResult::Next;
}

bool readkbuniv1(ImportHeader* h)
{
  Kelbo1 s;
  s.h = h;
  const StepResult r = walksteps(
      std::span<const Step>(kSteps), [&s](const Step& st) { return holds(s, st.when); },
      [&s](const Step& st) { return static_cast<long long>(repetitions(s, st.count)); },
      [&s](const Step& st) { return runstep(s, st); });
  if (r == StepResult::Failed) {
    if (!s.toolong) importerror(kReadError);
    return false;
  }
  return true;
}

// ----- version 2 -----------------------------------------------------------------------

bool istag(const char* line, const char* tag) { return std::strncmp(line, tag, std::strlen(tag)) == 0; }

// The number of leading whole numbers that are usable (within the range of an int);
// of reals, finiteprefix counts the finite ones.
int usablewholes(const long* v, int n)
{
  int k = 0;
  while (k < n && fitsint(v[k])) k++;
  return k;
}

// What a version 2 file has told besides the header: the switches of GNIN1 and the
// atom being assembled.
struct Kelbo2 {
  int a = 0, b = 0, c = 0;
  ImportAtom atom{};
};

void freshatom(ImportAtom& atom)
{
  atom = ImportAtom{};
  atom.occupancy = 1.0;
}

// One record line; false when a record with a format does not give its tag field.
bool kbuniv2record(Kelbo2& s, const char* line, ImportHeader* h)
{
  char tag[kLine2Size] = {};
  auto text = [&](int n, char* dst, std::size_t size) { columntext(line, kTextColumn, n, dst, size); };
  if (istag(line, kVers)) {
    double version = 0;
    return scanfields(line, "%s %lf", tag, &version) >= 1;
  }
  if (istag(line, kTitl)) text(79, h->title, sizeof h->title);
  else if (istag(line, kGnin1)) {
    long v[10] = {};
    const int got = scanfields(line, "%s %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld", tag, &v[0], &v[1], &v[2], &v[3],
                               &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
    if (got < 1) return false;
    int pass = 0;
    int* dst[10] = {&h->aux4, &h->symoption, &h->system, &h->aux6, &h->aux7, &h->aux8, &s.a, &s.b, &pass, &s.c};
    for (int k = 0; k < usablewholes(v, got - 1); k++) *dst[k] = static_cast<int>(v[k]);
  } else if (istag(line, kGnfp1)) {
    double v[6] = {};
    const int got = scanfields(line, "%s %lf %lf %lf %lf %lf %lf", tag, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    if (got < 1) return false;
    const int n = finiteprefix(v, got - 1, got - 1);
    for (int k = 0; k < n; k++) h->cell[k] = v[k];
    if (n > 0) h->havecell = true;
  } else if (istag(line, kSymi)) {
    long v[8] = {};
    char letter[2] = {};
    const int got = scanfields(line, "%s %ld %ld %ld %ld %ld %ld %ld %1s %ld", tag, &v[0], &v[1], &v[2], &v[3], &v[4],
                               &v[5], &v[6], letter, &v[7]);
    if (got < 1) return false;
    int pass = 0;
    int* dst[7] = {&h->rhombaxes, &pass, &h->aux5, &h->nocentre, &h->lattype, &h->sgnumber, &h->uniqueaxis};
    const int n = usablewholes(v, std::min(got - 1, 7));
    for (int k = 0; k < n; k++) *dst[k] = static_cast<int>(v[k]);
    if (n == 7 && got >= 9) std::snprintf(h->latletter, sizeof h->latletter, "%s", letter);
    if (n == 7 && got >= 10 && fitsint(v[7])) h->aux3 = static_cast<int>(v[7]);
  } else if (istag(line, kCspgp)) text(39, h->hmsymbol, sizeof h->hmsymbol);
  else if (istag(line, kCnspg)) text(31, h->numbertext, sizeof h->numbertext);
  else if (istag(line, kHall)) text(39, h->hallsymbol, sizeof h->hallsymbol);
  else if (istag(line, kCptgpi)) text(5, h->pgsymbol, sizeof h->pgsymbol);
  else if (istag(line, kCptgps)) text(5, h->schoenflies, sizeof h->schoenflies);
  else if (istag(line, kSymxyz)) {
    // The whole text: one too long for an operator is refused with its message rather
    // than cut into another operator.
    char op[kLine2Size];
    text(kLine2Size - 1, op, sizeof op);
    if (op[0]) {
      addsymop(op);
      h->haveops = true;
    }
  } else if (istag(line, kCftit)) text(127, h->auxtext, sizeof h->auxtext);
  else if (istag(line, kAtbas1)) {
    char label[kNameSize] = {};
    long number = 0;
    double v[5] = {};
    const int got = scanfields(line, "%s %s %ld %lf %lf %lf %lf %lf", tag, label, &number, &v[0], &v[1], &v[2], &v[3],
                               &v[4]);
    if (got < 1) return false;
    freshatom(s.atom);
    if (got >= 2 && std::strcmp(label, "*") != 0) std::snprintf(s.atom.label, sizeof s.atom.label, "%s", label);
    if (got >= 3 && fitsint(number)) s.atom.number = static_cast<int>(number);
    const int n = got >= 3 ? finiteprefix(v, got - 3, got - 3) : 0;
    double* xyz[3] = {&s.atom.x, &s.atom.y, &s.atom.z};
    for (int k = 0; k < n && k < 3; k++) *xyz[k] = v[k];
  } else if (istag(line, kAtbas2)) {
    long w[12] = {};
    double r = 0;
    const int got = scanfields(line, "%s %ld %ld %ld %ld %ld %ld %lf %ld %ld %ld %ld %ld %ld", tag, &w[0], &w[1], &w[2],
                               &w[3], &w[4], &w[5], &r, &w[6], &w[7], &w[8], &w[9], &w[10], &w[11]);
    if (got < 1) return false;
    // The three integers, the colours and the rest have no place in the record.
    if (!(s.b != 0 && s.a == 0)) atomlistadd(s.atom, nullptr, nullptr);
  } else if (istag(line, kAttfs)) {
    long kind = 0;
    double u[6] = {};
    const int got = scanfields(line, "%s %ld %lf %lf %lf %lf %lf %lf", tag, &kind, &u[0], &u[1], &u[2], &u[3], &u[4],
                               &u[5]);
    if (got < 1) return false;
    if (s.b != 0 && s.a == 0 && s.c == 0) atomlistadd(s.atom, nullptr, nullptr);
  } else if (istag(line, kAtvec)) {
    double v[4] = {};
    if (scanfields(line, "%s %lf %lf %lf %lf", tag, &v[0], &v[1], &v[2], &v[3]) < 1) return false;
    atomlistadd(s.atom, nullptr, nullptr);
  }
  return true;
}

}  // namespace

bool readkbuniv2(std::FILE* f, ImportHeader* h)
{
  *h = ImportHeader{};
  h->nocentre = 1;
  Kelbo2 s;
  freshatom(s.atom);
  char line[kLine2Size + 1];  // 254 characters, the line end and a NUL
  LineRead got;
  while ((got = readimportline(line, sizeof line, f)) == LineRead::Line) {
    if (!kbuniv2record(s, line, h)) {
      importerror(kRecordError + std::string(colfield(line, linelength(line), 0, 20)));
      return false;
    }
  }
  if (got == LineRead::TooLong) return false;
  if (std::ferror(f)) {
    importerror(kRecordError);
    return false;
  }
  return true;
}

bool readkelbobody(ImportHeader* h)
{
  char line[kLineSize + 1];
  const LineRead got = readimportline(line, sizeof line, impfile);
  if (got != LineRead::Line) {
    if (got == LineRead::End) importerror(kReadError);
    return false;
  }
  if (!istag(line, kUniversal)) {
    ui::message(kRefusalTitle, kNotUniversal);
    return false;
  }
  const bool ok = istag(line, kUniversal2) ? readkbuniv2(impfile, h) : readkbuniv1(h);
  keepsane(h);
  return ok;
}

bool readkelbo(const char*)
{
  if (!beginimport(16)) return false;
  ImportHeader h = newheader();
  if (!readkelbobody(&h)) return false;  // the message has been shown; the model goes back
  return importfinish(false, h);
}

}  // namespace vx
