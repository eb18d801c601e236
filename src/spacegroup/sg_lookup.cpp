// Finding a setting in the table of space groups from a Hermann-Mauguin or
// Schoenflies symbol or a number, with an optional extension (origin choice, cell
// choice, hexagonal/rhombohedral basis, axis code), under the conventions of
// International Tables Volume A or Volume I.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "spacegroup/sg_lib.h"

namespace vx {

namespace {

constexpr int kMaxMainPart = 20;   // characters of a symbol without its extension
constexpr int kMaxExtension = 5;   // characters of an extension

// Spellings of the axis part of an extension, each with the canonical code it means.
// Equal canonical codes are one entry, so codes compare by pointer.
const char* const axabc = "abc";
const char* const axbamc = "ba-c";
const char* const axcab = "cab";
const char* const axmcba = "-cba";
const char* const axbca = "bca";
const char* const axamcb = "a-cb";
const char* const axmb = "-b";
const char* const axmc = "-c";
const char* const axma = "-a";
const char* const axb = "b";
const char* const axc = "c";
const char* const axa = "a";

struct AxisSpelling {
  const char* text;
  const char* code;
};
const AxisSpelling axisspellings[23] = {
    {"abc", axabc}, {"ba-c", axbamc}, {"cab", axcab}, {"-cba", axmcba}, {"bca", axbca},
    {"a-cb", axamcb}, {"bac", axbamc}, {"cba", axmcba}, {"acb", axamcb}, {"-b", axmb},
    {"b-", axmb}, {"bb", axmb}, {"-c", axmc}, {"c-", axmc}, {"bc", axmc},
    {"cb", axmc}, {"-a", axma}, {"a-", axma}, {"ba", axma}, {"ab", axma},
    {"b", axb}, {"c", axc}, {"a", axa},
};

bool startsnocase(const char* text, const char* prefix)
{
  for (; *prefix; prefix++, text++)
    if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
  return true;
}

char up(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool isskip(char c) { return c == ' ' || c == '_'; }

// Copies text[0..n) without blanks and underscores; false when longer than max.
bool squeeze(const char* text, int n, char* out, int max)
{
  int m = 0;
  for (int i = 0; i < n; i++) {
    if (isskip(text[i])) continue;
    if (m >= max) return false;
    out[m++] = text[i];
  }
  out[m] = 0;
  return true;
}

// Schoenflies symbol comparison: '^' matches one character that is neither a letter
// nor a digit ("C2h^5", "c2h-5", "C2h.5").
bool schoenfliesmatch(const char* symbol, const char* text)
{
  for (; *symbol; symbol++, text++) {
    if (!*text) return false;
    if (*symbol == '^') {
      if (std::isalnum(static_cast<unsigned char>(*text))) return false;
    } else if (up(*symbol) != up(*text)) {
      return false;
    }
  }
  return *text == 0;
}

// Compares input with one label alternative starting at label; mode 1 plain ('-' of
// the label also matches 'B'), mode 2 with the bar written after the digit ("P4-m2"),
// mode 3 cubic (-3 also matches 3, no 'B' rule).
bool labelmatch(const char* label, const char* in, int mode)
{
  const char* l = label;
  const char* s = in;
  for (;;) {
    while (*l && isskip(*l)) l++;
    if (!*l || *l == '=') return *s == 0;
    if (!*s) return false;
    if (*l == '-') {
      const char* next = l + 1;
      while (*next && isskip(*next)) next++;
      if (mode == 2 && *next && *next != '=') {
        if (up(*s) == up(*next) && (s[1] == '-' || up(s[1]) == 'B')) {
          l = next + 1;
          s += 2;
          continue;
        }
      }
      if (*s == '-' || (mode != 3 && up(*s) == 'B')) {
        l++;
        s++;
        continue;
      }
      if (mode == 3 && *next == '3' && *s == '3') {
        l = next;
        continue;
      }
      return false;
    }
    if (up(*l) != up(*s)) return false;
    l++;
    s++;
  }
}

// Start of alternative m (1-based) of a labels text, or null.
const char* alternative(const char* labels, int m)
{
  const char* p = labels;
  for (int i = 1; i < m; i++) {
    p = std::strchr(p, '=');
    if (!p) return nullptr;
    p++;
  }
  return p;
}

int countalternatives(const char* labels)
{
  int n = 1;
  for (const char* p = labels; *p; p++)
    if (*p == '=') n++;
  return n;
}

// The types whose centred face is a double glide plane, written "e" in the symbols of
// International Tables (5th edition, 2002, on): C m c e is C m c a (No. 64).
constexpr int kDoubleGlideTypes[] = {39, 41, 64, 67, 68};

// The label of a row of those types with "e" for the glide plane parallel to the
// centred face (A, B or C: the plane normal to the first, second or third direction of
// the symbol) that glides along one of the face's edges ("C_m_c_a" gives "C_m_c_e",
// "A_b_m_2" gives "A_e_m_2"); false for a row of another type. The rows of these types
// have one label alternative.
bool elabel(const SgNameRow& row, char* out, int size)
{
  bool doubleglide = false;
  for (int n : kDoubleGlideTypes) doubleglide = doubleglide || row.SgNumber == n;
  const char* label = row.SgLabels;
  const int n = static_cast<int>(std::strlen(label));
  if (!doubleglide || n >= size || std::strchr(label, '=')) return false;
  std::memcpy(out, label, static_cast<std::size_t>(n) + 1);
  const int face = up(out[0]) - 'A';  // 0, 1, 2 for A, B, C
  if (face < 0 || face > 2) return false;
  int part = 0;  // direction of the symbol the text is at: 0 the centring letter
  for (char* p = out; *p; p++) {
    if (*p == '_') {
      part++;
      continue;
    }
    const int edge = std::tolower(static_cast<unsigned char>(*p)) - 'a';
    if (part == face + 1 && edge >= 0 && edge <= 2 && edge != face) {
      *p = 'e';
      return true;
    }
  }
  return false;
}

// The number (1 or 2) of the label alternative that main matches, else 0. The symbol
// with "e" of a row counts as its first alternative.
int matchlabels(const SgNameRow& row, const char* main)
{
  for (int m = 1; m <= 2; m++) {
    const char* alt = alternative(row.SgLabels, m);
    if (!alt) break;
    for (int mode = 1; mode <= 3; mode++) {
      if (mode == 3 && (row.SgNumber < 195 || row.SgNumber > kLastSgNumber)) continue;
      if (labelmatch(alt, main, mode)) return m;
    }
  }
  char e[kMaxMainPart * 2 + 1];
  if (elabel(row, e, sizeof e) && labelmatch(e, main, 1)) return 1;
  return 0;
}

struct Query {
  const char* main;   // main part, squeezed, without suffix letter
  int number;         // 0 unknown
  char convention;    // 'A' or 'I'
  SgExtension ext;
  bool originsuffix;  // the main part ended in S or Z
};

// 1 accept, 0 skip, -1 error. m is the matching label alternative (0 when found by number).
int acceptrow(const Query& q, const SgNameRow& row, int m)
{
  SgExtension rx;
  if (ParseSgExtension(row.Extension, rx) != 0) {
    NoteSgError("Internal Error: Corrupt TabSgName");
    return -1;
  }
  const SgExtension& x = q.ext;
  if (row.SgNumber >= 3 && row.SgNumber <= 15) {
    if (q.originsuffix || x.Basis != ' ') return 0;
    if (x.AxisCode && std::strlen(x.AxisCode) > 2) return 0;
    const char* target = x.AxisCode;
    if (!target) {
      if (m != 0) {
        if (m == 2)
          target = rx.AxisCode;
        else if (q.convention == 'A')
          target = axb;
        else
          target = rx.Cell == ' ' ? axc : axb;
      } else if (q.convention == 'A') {
        target = axb;
      } else {
        const char* ax = rx.AxisCode ? rx.AxisCode : "";
        if (ax[0] != 'c' && !(ax[0] && ax[1] == 'c')) return 0;
        if (rx.Cell == ' ' && (x.Cell == ' ' || x.Cell == '1')) return 1;
        if (countalternatives(row.SgLabels) == 3 && (x.Cell == ' ' || x.Cell == rx.Cell)) return 1;
        return 0;
      }
    }
    if (rx.AxisCode != target) return 0;
    char e = x.Cell;
    if (e == ' ' && rx.Cell == '1') e = '1';
    if (e == ' ' && m == 2) return 1;
    if (e == rx.Cell) return 1;
    if (rx.Cell == ' ' && e == '1') return 1;
    return 0;
  }
  if (rx.Basis != ' ') {
    if (x.Origin != ' ' || x.Cell != ' ' || x.AxisCode) return 0;
    if (x.Basis == rx.Basis) return 1;
    if (x.Basis == ' ' && ((rx.Basis == 'R' && q.convention == 'I') || (rx.Basis == 'H' && q.convention == 'A')))
      return 1;
    return 0;
  }
  if (x.Basis != ' ') return 0;
  bool origin = (x.Origin == ' ' && (rx.Origin == '2' || rx.Origin == ' ')) ||
                (x.Origin == '1' && (rx.Origin == '1' || rx.Origin == ' ')) ||
                (x.Origin == '2' && rx.Origin == '2');
  if (!origin) return 0;
  if (x.AxisCode) return x.AxisCode == rx.AxisCode || (x.AxisCode == axabc && !rx.AxisCode);
  return m != 0 || !rx.AxisCode;
}

// One scan of the table; onlymono restricts it to numbers 1..15 (the retry passes).
const SgNameRow* scan(const Query& q, bool onlymono)
{
  for (const SgNameRow& row : TabSgName) {
    if (onlymono && row.SgNumber > 15) continue;
    int m = 0;
    if (q.number == 0) {
      m = matchlabels(row, q.main);
      if (m == 0) continue;
    } else if (row.SgNumber != q.number) {
      continue;
    }
    int a = acceptrow(q, row, m);
    if (a < 0) return nullptr;
    if (a > 0) return &row;
  }
  return nullptr;
}

}  // namespace

int ParseSgExtension(const char* text, SgExtension& out)
{
  out.Origin = out.Cell = out.Basis = ' ';
  out.AxisCode = nullptr;
  int s = 0;
  const char* p = text;
  while (*p) {
    bool choice = true;
    switch (*p) {
    case '1': case '2': out.Origin = out.Cell = *p; break;
    case '3': out.Cell = '3'; break;
    case 'S': case 's': out.Origin = '1'; break;
    case 'Z': case 'z': out.Origin = '2'; break;
    case 'H': case 'h': out.Basis = 'H'; break;
    case 'R': case 'r': out.Basis = 'R'; break;
    default: choice = false;
    }
    if (choice) {
      p++;
      if (s == 2) break;
    } else {
      if (s == 2) break;
      if (s == 0) s = 1;
    }
    for (const AxisSpelling& a : axisspellings) {
      if (startsnocase(p, a.text)) {
        p += std::strlen(a.text);
        out.AxisCode = a.code;
        break;
      }
    }
    if (s == 0) break;
    s = 2;
  }
  return *p ? -1 : 0;
}

void MakeAxisCode(char letter, const char* symbol, char* out, int outsize)
{
  char buf[64];
  letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const char* rest = symbol[0] ? symbol + 1 : symbol;
  char first[2] = {symbol[0], 0};
  if (letter == 'a')
    std::snprintf(buf, sizeof buf, "%s%s11", first, rest);
  else if (letter == 'c')
    std::snprintf(buf, sizeof buf, "%s11%s", first, rest);
  else
    std::snprintf(buf, sizeof buf, "%s1%s1", first, rest);
  std::snprintf(out, outsize, "%s", buf);
}

const SgNameRow* LookupSgTable(const char* symbol, char convention)
{
  Query q{};
  if (convention == 0 || convention == ' ' || convention == 'A' || convention == 'a')
    q.convention = 'A';
  else if (convention == '1' || convention == 'I' || convention == 'i')
    q.convention = 'I';
  else
    return nullptr;

  // 1. Main part and extension, without blanks and underscores.
  const char* colon = std::strchr(symbol, ':');
  int mainlen = colon ? static_cast<int>(colon - symbol) : static_cast<int>(std::strlen(symbol));
  char main[kMaxMainPart + 1];
  char exttext[kMaxExtension + 1] = "";
  if (!squeeze(symbol, mainlen, main, kMaxMainPart) || !main[0]) return nullptr;
  if (colon && !squeeze(colon + 1, static_cast<int>(std::strlen(colon + 1)), exttext, kMaxExtension))
    return nullptr;
  char typed[kMaxMainPart + 1];
  std::strcpy(typed, main);

  // 2. Suffix letter.
  char sorigin = ' ', sbasis = ' ';
  int n = static_cast<int>(std::strlen(main));
  if (n >= 2) {
    switch (up(main[n - 1])) {
    case 'S': sorigin = '1'; break;
    case 'Z': sorigin = '2'; break;
    case 'H': sbasis = 'H'; break;
    case 'R': sbasis = 'R'; break;
    }
    if (sorigin != ' ' || sbasis != ' ') main[--n] = 0;
  }
  q.originsuffix = sorigin != ' ';

  // 3. Number: a Schoenflies symbol, digits, or unknown (Hermann-Mauguin symbol).
  if (std::isalpha(static_cast<unsigned char>(main[0]))) {
    for (int i = 1; i <= kLastSgNumber && q.number == 0; i++)
      if (schoenfliesmatch(TabSchoenfliesSymbols[i], main)) q.number = i;
  } else {
    int v = 0;
    for (const char* p = main; *p; p++) {
      if (!std::isdigit(static_cast<unsigned char>(*p))) return nullptr;
      v = v * 10 + (*p - '0');
      if (v > kLastSgNumber) return nullptr;
    }
    if (v < 1) return nullptr;
    q.number = v;
  }

  // 4. Extension, merged with the suffix letter.
  if (ParseSgExtension(exttext, q.ext) != 0) return nullptr;
  if (sorigin != ' ') {
    if (q.ext.Origin != ' ' && q.ext.Origin != sorigin) return nullptr;
    q.ext.Origin = sorigin;
  }
  if (sbasis != ' ') {
    if (q.ext.Basis != ' ' && q.ext.Basis != sbasis) return nullptr;
    q.ext.Basis = sbasis;
  }
  if (q.ext.Origin != ' ' && q.ext.Basis != ' ') return nullptr;

  // 5. Scan.
  q.main = main;
  if (const SgNameRow* row = scan(q, false)) return row;
  if (SgErrorText()[0] || q.number != 0) return nullptr;
  if (q.ext.AxisCode && std::strlen(q.ext.AxisCode) > 2) return nullptr;

  // 6. Retry passes with the unique-axis ones written out ("P21" -> "P1211").
  char expanded[64];
  bool fits = n + 2 <= kMaxMainPart;
  if (fits) {
    char letter = q.ext.AxisCode ? q.ext.AxisCode[0] : (q.convention == 'I' ? 'c' : 'b');
    MakeAxisCode(letter, main, expanded, sizeof expanded);
    q.main = expanded;
    if (const SgNameRow* row = scan(q, true)) return row;
    if (q.ext.AxisCode) return nullptr;
    MakeAxisCode(q.convention == 'I' ? 'b' : 'c', main, expanded, sizeof expanded);
    if (const SgNameRow* row = scan(q, true)) return row;
  }
  if (q.ext.AxisCode) return nullptr;
  int tn = static_cast<int>(std::strlen(typed));
  if (tn < 2 || tn + 1 > kMaxMainPart) return nullptr;
  char last = static_cast<char>(std::tolower(static_cast<unsigned char>(typed[tn - 1])));
  if (last != 'a' && last != 'b' && last != 'c') return nullptr;
  typed[tn - 1] = 0;
  MakeAxisCode(last, typed, expanded, sizeof expanded);
  q.main = expanded;
  return scan(q, true);
}

}  // namespace vx
