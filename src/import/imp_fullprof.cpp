// The FULLPROF control-file reader. The file is read twice: the first pass lists the
// phase names, the second reads phases 1 to n and takes phase n. Both passes walk the
// same two tables of steps: the global lines, then for each phase its lines. A step
// says when it applies, how many lines it reads, what it takes from them and which
// code a missing or short line is reported with.
//
// Two layouts: the single-pattern one, whose line after the title is the control line
// (Job Npr Nph ...), and the multi-pattern one, whose line after the title begins
// NPATT with the number of patterns. The second has tables of its own: the lines a
// pattern has of its own (job line, wavelengths, range, excluded regions, zero and
// background; a phase's profile code, profile and cell lines) stand once per pattern,
// walked as groups whose last step moves to the next pattern's numbers.
#include "import/imp_fullprof.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "core/cstrings.h"
#include "core/messages.h"
#include "core/scanfields.h"
#include "core/ui.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kComm = "COMM";  // title line keywords (upper case, exactly)
constexpr const char* kFree = "FREE";
constexpr const char* kMag = "Mag";    // on the symbol line of a magnetic phase
constexpr const char* kNpatt = "NPATT";  // begins the line after the title of the multi-pattern layout
constexpr const char* kBvs = "BVS";      // the third word of the distance line: bond valences asked for
constexpr const char* kSymbolEnds[] = {"<--", "!"};

constexpr int kLine = 128;       // lines of up to 127 characters
constexpr int kMaxPhases = 8;
constexpr int kNameWidth = 31;
constexpr int kTitleWidth = 69;
constexpr int kSymbolWidth = 19;
constexpr int kMaxNumbers = 17;  // the longest list of numbers read from one line
constexpr int kMaxPatterns = 80; // patterns of the multi-pattern layout

constexpr const char* kTooManyPhases = " Number of phases larger than %d - excess ignored";
constexpr const char* kUserNonMagnetic = "User supplied non-magnetic format used - atom parameters may be incorrect";
constexpr const char* kUserMagnetic = "User supplied magnetic format used - atom parameters may be incorrect";

// Everything the walk knows: the numbers read so far and where it is.
struct Walk {
  ImportHeader* h = nullptr;
  char line[kLine] = {};
  bool second = false;  // the second pass: the title is taken, phase nread is taken
  bool taken = false;   // the phase being read is the one imported
  int nread = 1;
  double failed = 0;    // the code of the line that was missing or short
  bool refused = false;  // a line was too long: the file is refused (the message has been shown)
  bool pushed = false;  // line is given again by the next read

  // The multi-pattern layout: the pattern count, the pattern whose numbers stand in the
  // control and phase numbers below, and each pattern's numbers.
  int npatt = 1, pat = 0;
  struct Pattern {
    int jobtype = 0, bgcount = 0, exclcount = 0, scatcount = 0, ninth = 0, irfcode = 0, prfcode = 0;
    double ratio = 0;
  } pats[kMaxPatterns];

  // Control numbers.
  int jobtype = 0, phasecount = 0, bgcount = 0, exclcount = 0, scatcount = 0, nopattern = 0;
  double ratio = 0;
  int ninth = 0;  // of the G10 line

  // Phase numbers, all cleared at the start of each phase.
  int atomcount = 0, ndlines = 0, nalines = 0, phasetype = 0, irfcode = 0, symmode = 0, strcode = 0, nextra = 0,
      nkvec = 0, prfcode = 0, more = 0;
  int morecode = 0;            // the fourth number of the line after the phase line
  int jdi = 0;                 // its second number: 3 or 4 ask for distances, angles and bond valences
  bool bvs = false;            // the distance line asks for bond-valence sums
  int ncations = 0, nanions = 0;  // the ion counts of the bond-valence line
  int opcount = 0, opextra = 0;
  int strain = 0, size = 0;    // the strain and size models
  int trailfifth = 0;          // the fifth number of the first trailing line
  char symline[kLine] = {};
};

// What a step takes from its lines.
// clang-format off
enum class Take { Nothing, Control, Ratio, Ninth, Scatter, Name, Phase, More, Symbol, SymHead, Operator,
                  Atoms, Strain, Size, Cell, Trail,
                  // The distance line and the ion counts of the bond-valence calculation.
                  Distances, Ions,
                  // The multi-pattern layout: the pattern count, the phase count, a pattern's
                  // job line, a phase's line of numbers and its profile code of a pattern.
                  Patterns, Phases, Job, PhaseNumbers, PatternPhase,
                  // Reads no line: a group of steps once per pattern (the span steps after
                  // it), and the move to the next pattern that ends each group.
                  Each, NextPattern };
// clang-format on

struct Step {
  double code;                 // shown when the line is missing or short
  bool (*when)(const Walk&);   // null: always
  long long (*lines)(const Walk&);  // how many lines (times of a group); null: one
  Take take;
  int span = 0;                // a group: the steps after it walked together
};

long long nonneg(long long n) { return n > 0 ? n : 0; }
bool patterns(const Walk& w) { return w.nopattern == 0; }
bool jobnonneg(const Walk& w) { return w.jobtype >= 0; }
// The background given as points: a line each.
bool bgpoints(const Walk& w)
{
  return patterns(w) && std::abs(static_cast<long long>(w.bgcount)) >= 2 && w.bgcount != -2 && w.bgcount != -3;
}
long long bgcount(const Walk& w) { return std::abs(static_cast<long long>(w.bgcount)); }

// The global lines after the title, in file order.
constexpr Step kGlobal[] = {
    {2, nullptr, nullptr, Take::Control},
    {3, nullptr, nullptr, Take::Nothing},
    {4, patterns, nullptr, Take::Ratio},
    {5, nullptr, nullptr, Take::Nothing},
    {6, bgpoints, bgcount, Take::Nothing},
    {7, patterns, [](const Walk& w) { return nonneg(w.exclcount); }, Take::Nothing},
    {8.1, [](const Walk& w) { return w.scatcount != 0; }, [](const Walk& w) { return std::abs(static_cast<long long>(w.scatcount)); },
     Take::Scatter},
    {9, nullptr, nullptr, Take::Nothing},
    {10.1, patterns, nullptr, Take::Ninth},
    {10.11, [](const Walk& w) { return patterns(w) && jobnonneg(w) && w.ninth != 0; }, nullptr, Take::Nothing},
    {10.4, [](const Walk& w) { return patterns(w) && w.bgcount == -2; }, nullptr, Take::Nothing},
    {10.2, [](const Walk& w) { return patterns(w) && (w.bgcount == 0 || w.bgcount == -1 || w.bgcount == -3); },
     [](const Walk&) { return 2LL; }, Take::Nothing},
    {10.1, [](const Walk& w) { return patterns(w) && w.bgcount == -3; }, [](const Walk&) { return 2LL; }, Take::Nothing},
    {10.3, [](const Walk& w) { return patterns(w) && w.bgcount == -1; }, [](const Walk&) { return 4LL; }, Take::Nothing},
};

long long perpattern(const Walk& w) { return w.npatt; }

// The global lines of the multi-pattern layout after the title, in file order.
constexpr Step kGlobalMulti[] = {
    {2, nullptr, nullptr, Take::Patterns},  // NPATT and the pattern flags
    {2.1, nullptr, nullptr, Take::Nothing},  // W_PAT and the weights
    {2.2, nullptr, nullptr, Take::Phases},   // Nph Dum Ias Nre Cry Opt Aut
    {2.3, nullptr, perpattern, Take::Each, 2},
    {2.3, nullptr, nullptr, Take::Job},
    {2.3, nullptr, nullptr, Take::NextPattern},
    {2.4, nullptr, perpattern, Take::Nothing},  // the data file names
    {3, nullptr, nullptr, Take::Nothing},       // Mat Pcr NLI Rpa Sym Sho
    {3.1, nullptr, perpattern, Take::Nothing},  // Ipr Ppl Ioc ... of each pattern
    {4, patterns, perpattern, Take::Each, 2},
    {4, nullptr, nullptr, Take::Ratio},
    {4, nullptr, nullptr, Take::NextPattern},
    {5, nullptr, nullptr, Take::Nothing},           // NCY Eps R_at R_an R_pr R_gl
    {5.1, patterns, perpattern, Take::Nothing},     // Thmin Step Thmax of each pattern
    {6, patterns, perpattern, Take::Each, 3},
    {6, bgpoints, bgcount, Take::Nothing},
    {7, patterns, [](const Walk& w) { return nonneg(w.exclcount); }, Take::Nothing},
    {7, nullptr, nullptr, Take::NextPattern},
    {8.1, nullptr, perpattern, Take::Each, 2},
    {8.1, [](const Walk& w) { return w.scatcount != 0; }, [](const Walk& w) { return std::abs(static_cast<long long>(w.scatcount)); },
     Take::Scatter},
    {8.1, nullptr, nullptr, Take::NextPattern},
    {9, nullptr, nullptr, Take::Nothing},
    {10.1, patterns, perpattern, Take::Each, 7},
    {10.1, nullptr, nullptr, Take::Ninth},
    {10.11, [](const Walk& w) { return jobnonneg(w) && w.ninth != 0; }, nullptr, Take::Nothing},
    {10.4, [](const Walk& w) { return w.bgcount == -2; }, nullptr, Take::Nothing},
    {10.2, [](const Walk& w) { return w.bgcount == 0 || w.bgcount == -1 || w.bgcount == -3; },
     [](const Walk&) { return 2LL; }, Take::Nothing},
    {10.1, [](const Walk& w) { return w.bgcount == -3; }, [](const Walk&) { return 2LL; }, Take::Nothing},
    {10.3, [](const Walk& w) { return w.bgcount == -1; }, [](const Walk&) { return 4LL; }, Take::Nothing},
    {10.1, nullptr, nullptr, Take::NextPattern},
};

bool withprofile(const Walk& w) { return w.jobtype < 0 || w.prfcode == 11; }

bool more(const Walk& w) { return w.more != 0; }

// The lines of one phase, in file order: its name and numbers, ...
constexpr Step kPhaseHead[] = {
    {11.1, nullptr, nullptr, Take::Name},
    {11.2, nullptr, nullptr, Take::Phase},
    {11.21, more, nullptr, Take::More},
};
// ... or in the multi-pattern layout its name, numbers, contributions and the profile
// code and preferred orientation of each pattern, ...
constexpr Step kPhaseHeadMulti[] = {
    {11.1, nullptr, nullptr, Take::Name},
    {11.2, nullptr, nullptr, Take::PhaseNumbers},  // Nat Dis Ang Jbt Isy Str Furth ATZ Nvk More
    {11.21, more, nullptr, Take::More},
    {11.22, nullptr, nullptr, Take::Nothing},      // the contribution of the phase to each pattern
    {11.23, nullptr, perpattern, Take::Each, 3},
    {11.23, nullptr, nullptr, Take::PatternPhase},  // Irf Npr Jtyp Nsp_Ref Ph_Shift
    {11.24, nullptr, nullptr, Take::Nothing},       // Pr1 Pr2 Pr3 Brind. Rmua Rmub Rmuc
    {11.24, nullptr, nullptr, Take::NextPattern},
};
// ... then, when the line after the phase line asks for distances (Jdi 3 or 4), the
// line "Max_dst(dist) (angles) Bond-Valence Calc." and, when its third word is BVS, the
// cation and anion counts with a tolerance and a line of the names of each kind; then
// its symbol, operators and atoms, ...
// clang-format off
constexpr Step kPhaseBody[] = {
    {11.25, [](const Walk& w) { return w.jdi == 3 || w.jdi == 4; }, nullptr, Take::Distances},
    {11.26, [](const Walk& w) { return w.bvs; }, nullptr, Take::Ions},
    {11.27, [](const Walk& w) { return w.bvs && w.ncations > 0; }, nullptr, Take::Nothing},
    {11.28, [](const Walk& w) { return w.bvs && w.nanions > 0; }, nullptr, Take::Nothing},
    {11.3, nullptr, nullptr, Take::Symbol},
    {11.3, [](const Walk& w) {
       if (w.phasetype != 10 && w.phasetype != -10) return false;
       const std::string_view s(w.symline);
       for (std::size_t c = 19; c < 59 && c + 3 <= s.size(); c++)
         if (strnicmp(s.data() + c, kMag, 3) == 0) return true;
       return false;
     },
     nullptr, Take::Nothing},
    {11.31, [](const Walk& w) { return w.symmode != 0; }, nullptr, Take::SymHead},
    {11.32, [](const Walk& w) { return w.symmode != 0; },
     [](const Walk& w) { return std::abs(static_cast<long long>(w.opcount)); }, Take::Operator},
    {11.41, nullptr, nullptr, Take::Atoms},
};
// clang-format on
// ... its profile and cell lines (in the multi-pattern layout once per pattern) ...
constexpr Step kProfile[] = {
    {11.51, nullptr, nullptr, Take::Strain},
    {11.52, nullptr, nullptr, Take::Nothing},
    {11.61, nullptr, nullptr, Take::Size},
    {11.62, nullptr, nullptr, Take::Nothing},
    {11.63, withprofile, nullptr, Take::Nothing},
    {11.64, withprofile, nullptr, Take::Nothing},
    {11.71, nullptr, nullptr, Take::Cell},
    {11.72, nullptr, nullptr, Take::Nothing},
    {11.81, nullptr, nullptr, Take::Nothing},
    {11.82, nullptr, nullptr, Take::Nothing},
    {11.83, [](const Walk& w) { return w.jobtype < 0 || w.prfcode == 4 || w.prfcode == 8 || w.prfcode == 11 || w.prfcode == 12; },
     nullptr, Take::Nothing},
    {11.84, [](const Walk& w) { return jobnonneg(w) && w.ratio < 0; }, nullptr, Take::Nothing},
    {11.85, [](const Walk& w) { return jobnonneg(w) && w.ratio < 0; }, nullptr, Take::Nothing},
};
// ... and its trailing lines.
constexpr Step kPhaseTrail[] = {
    {11.86, [](const Walk& w) { return w.morecode == 1; }, nullptr, Take::Trail},
    {11.87, [](const Walk& w) { return w.morecode == 1; }, nullptr, Take::Nothing},
    {11.88, [](const Walk& w) { return w.morecode == 1 && (w.trailfifth == 1 || w.trailfifth == -1); }, nullptr, Take::Nothing},
    {11.9, [](const Walk& w) { return w.size == 1 || w.size == -1; }, nullptr, Take::Nothing},
    {11.101, [](const Walk& w) { return w.strain == 7; }, nullptr, Take::Nothing},
    {11.102, [](const Walk& w) { return w.strain > 8; }, [](const Walk&) { return 2LL; }, Take::Nothing},
    {11.11, nullptr, [](const Walk& w) { return 2 * nonneg(w.nkvec); }, Take::Nothing},
    {11.12, nullptr, [](const Walk& w) { return nonneg(w.nextra); }, Take::Nothing},
    {11.13, [](const Walk& w) { return w.strcode == 1 || w.strcode == 3; }, nullptr, Take::Nothing},
    {11.14, [](const Walk& w) { return w.strcode == 2 || w.strcode == 3; }, nullptr, Take::Nothing},
    {11.15, nullptr, [](const Walk& w) { return nonneg(w.ndlines); }, Take::Nothing},
    {11.16, nullptr, [](const Walk& w) { return nonneg(w.nalines); }, Take::Nothing},
};

// The next line that is not a comment or blank (the line given back, when one is); at
// the end of the file the step's code is kept and the result is false, and so it is
// after a line too long, which refuses the file.
bool next(Walk& w, double code)
{
  if (w.pushed) {
    w.pushed = false;
    return true;
  }
  const LineRead read = skipcomment(w.line);
  if (read == LineRead::Line) return true;
  w.failed = code;
  w.refused = read == LineRead::TooLong;
  return false;
}

// The numbers of the line, one word each by kinds: 'd' a whole-number field, 'f' a
// real field (import/impfields.h), 's' any word. Every value is 0 before the read. False (the code
// kept) when the line holds fewer words of their kinds than asked.
bool numbers(Walk& w, double code, const char* kinds, double* v)
{
  const int n = static_cast<int>(std::strlen(kinds));
  std::fill(v, v + n, 0.0);
  const char* p = w.line;
  for (int k = 0; k < n; k++) {
    char word[kLine] = {};
    int used = 0;
    if (scanfields(p, "%127s%n", word, &used) != 1) {
      w.failed = code;
      return false;
    }
    p += used;
    if (kinds[k] == 's') continue;
    int whole = 0;
    const bool ok = kinds[k] == 'd' ? intfield(word, whole) : realfield(word, v[k]);
    if (!ok) {
      w.failed = code;
      return false;
    }
    if (kinds[k] == 'd') v[k] = whole;
  }
  return true;
}

// The first words of the line as whole numbers into the destinations.
template <std::size_t N>
bool wholes(Walk& w, double code, const char* kinds, int* const (&out)[N])
{
  double v[kMaxNumbers];
  if (!numbers(w, code, kinds, v)) return false;
  for (std::size_t k = 0; k < N; k++) *out[k] = static_cast<int>(v[k]);
  return true;
}

void taketitle(Walk& w)
{
  const int len = linelength(w.line);
  int from = 0;
  if (std::strncmp(w.line, kComm, 4) == 0 || std::strncmp(w.line, kFree, 4) == 0) {
    from = 4;
    if (colfield(w.line, len, 4, 1) == " ") from = 5;
    if (from == 5 && colfield(w.line, len, 5, 1) == " ") from = 6;
  }
  const std::string_view t = colfield(w.line, len, from, kTitleWidth);
  std::snprintf(w.h->title, sizeof w.h->title, "%.*s", static_cast<int>(t.size()), t.data());
}

// The symbol: at most 19 characters of the line, ended by a comment mark, blanks at
// both ends removed.
void takesymbol(Walk& w)
{
  const int len = linelength(w.line);
  std::snprintf(w.symline, sizeof w.symline, "%.*s", len, w.line);
  std::string s(colfield(w.line, len, 0, kSymbolWidth));
  for (const char* mark : kSymbolEnds) {
    const std::size_t at = s.find(mark);
    if (at != std::string::npos) s.resize(at);
  }
  if (!w.taken) return;
  char sym[sizeof w.h->hmsymbol] = {};
  std::snprintf(sym, sizeof sym, "%s", s.c_str());
  trimblanks(sym, 1, 1, 0, static_cast<int>(sizeof sym) - 1);
  std::snprintf(w.h->hmsymbol, sizeof w.h->hmsymbol, "%s", sym);
}

bool takeoperator(Walk& w, double code)
{
  if (w.taken) {
    if (w.symmode == 1) {
      double rows[12];
      if (!numbers(w, code, "ffffffffffff", rows)) return false;
      addsymopmatrix(rows);
    } else {
      // The operator is the line from its sixth column to its end, read whole.
      const int len = linelength(w.line);
      char op[kLine] = {};
      const std::string_view f = colfield(w.line, len, 5, len);
      std::snprintf(op, sizeof op, "%.*s", static_cast<int>(f.size()), f.data());
      trimblanks(op, 1, 1, 1, static_cast<int>(sizeof op) - 1);
      addsymop(op);
    }
    w.h->haveops = true;
  }
  for (long long k = 0; k < nonneg(w.opextra); k++)
    if (!next(w, code)) return false;
  return true;
}

// A further atom line: its code and what is parsed from it in the taken phase.
struct AtomLine {
  double code;
  const char* kinds;  // null: not parsed
};

// The lines of one atom after its first, by phase type and atom kind.
int atomlines(const Walk& w, int kind, AtomLine out[5])
{
  static constexpr const char* kAniso = "ffffff";
  static constexpr const char* kMoment = "fff";
  int n = 0;
  auto add = [&](double code, const char* kinds = nullptr) { out[n++] = {code, kinds}; };
  add(11.42);
  if (w.phasetype == 0) {
    if (kind == 2 || kind == -2) add(11.43, kAniso), add(11.44);
    else if (kind == 4) add(11.43), add(11.44), add(11.45), add(11.46);
  } else if (w.phasetype == 10 || w.phasetype == -10) {
    if (kind == 4) {
      add(11.43), add(11.44), add(11.45), add(11.46);
    } else {
      if (kind == 1 || kind == 3) add(11.43, kMoment), add(11.44);
      if (kind == 2 || kind == 3) add(11.45, kAniso), add(11.46);
    }
  } else {
    add(11.43), add(11.44);
  }
  return n;
}

bool takeatoms(Walk& w, double code)
{
  if (w.taken) atomlistbegin(std::min(std::max(w.atomcount, 0), INT_MAX - 10) + 10);
  const int t = w.phasetype;
  if (t == 2 || t == 3 || t == -2 || t == -3) return true;
  const bool magnetic = t == 10 || t == -10;
  const char* kinds = t == 0 || t == 4 || t == -4 ? "ssfffffddd" : magnetic ? "ssddfffffd" : "ssddffffffff";
  const bool parse = t == 0 || magnetic || w.taken;
  for (long long a = 0; a < nonneg(w.atomcount); a++) {
    double v[kMaxNumbers] = {};
    if (!next(w, code)) return false;
    if (parse && !numbers(w, code, kinds, v)) return false;
    ImportAtom atom{};
    char name[kLine] = {}, type[kLine] = {};
    scanfields(w.line, "%127s %127s", name, type);
    std::snprintf(atom.label, sizeof atom.label, "%.31s", name);
    std::snprintf(atom.element, sizeof atom.element, "%.7s", type);
    const int at = magnetic || kinds[2] == 'd' ? 4 : 2;  // where x stands
    atom.x = v[at], atom.y = v[at + 1], atom.z = v[at + 2], atom.occupancy = v[at + 4];
    const int kind = t == 0 || magnetic ? static_cast<int>(v[9]) : 0;
    AtomLine further[5];
    const int n = atomlines(w, kind, further);
    for (int k = 0; k < n; k++) {
      double drop[kMaxNumbers];
      if (!next(w, further[k].code)) return false;
      if (w.taken && further[k].kinds && !numbers(w, further[k].code, further[k].kinds, drop)) return false;
    }
    if (w.taken) atomlistadd(atom, nullptr, nullptr);
  }
  if (w.taken && t == 4) ui::message(kWarningTitle, kUserNonMagnetic);
  if (w.taken && t == 5) ui::message(kWarningTitle, kUserMagnetic);
  return true;
}

// The phase count read: at least one, at most kMaxPhases (the rest ignored with a
// message in the first pass); the phases the first pass reads.
bool countphases(Walk& w)
{
  if (w.phasecount == 0) w.phasecount = 1;
  if (w.phasecount > kMaxPhases) {
    if (!w.second) ui::message(kRefusalTitle, strformat(kTooManyPhases, kMaxPhases));
    w.phasecount = kMaxPhases;
  }
  if (!w.second) w.nread = std::max(w.phasecount, 1);
  return true;
}

// The numbers of pattern p (0-based) in the control and phase numbers.
void usepattern(Walk& w, int p)
{
  const Walk::Pattern& n = w.pats[p];
  w.pat = p;
  w.jobtype = n.jobtype, w.bgcount = n.bgcount, w.exclcount = n.exclcount, w.scatcount = n.scatcount;
  w.ninth = n.ninth, w.ratio = n.ratio, w.irfcode = n.irfcode, w.prfcode = n.prfcode;
}

// One line of a step (already read), taken apart as the step says.
bool take(Walk& w, const Step& s, int phase)
{
  double v[kMaxNumbers];
  switch (s.take) {
    case Take::Nothing:
    case Take::Each:
    case Take::NextPattern:
      return true;
    case Take::Control: {
      if (!numbers(w, s.code, "ddddddddddddddddd", v)) return false;
      w.jobtype = static_cast<int>(v[0]);
      w.phasecount = static_cast<int>(v[2]);
      w.bgcount = static_cast<int>(v[3]);
      w.exclcount = static_cast<int>(v[4]);
      w.scatcount = static_cast<int>(v[5]);
      w.nopattern = static_cast<int>(v[14]);
      w.pats[0] = {w.jobtype, w.bgcount, w.exclcount, w.scatcount, 0, 0, 0, 0};
      return countphases(w);
    }
    case Take::Ratio:
      w.ratio = w.pats[w.pat].ratio = 0;
      if (w.jobtype < 0) return true;
      if (!numbers(w, s.code, "fff", v)) return false;
      w.ratio = w.pats[w.pat].ratio = v[2];
      return true;
    case Take::Ninth:
      w.ninth = w.pats[w.pat].ninth = 0;
      if (w.jobtype < 0) return true;
      if (!numbers(w, s.code, "ffffffffd", v)) return false;
      w.ninth = w.pats[w.pat].ninth = static_cast<int>(v[8]);
      return true;
    case Take::Patterns:
      if (!numbers(w, s.code, "sd", v)) return false;
      if (v[1] < 1 || v[1] > kMaxPatterns) {
        w.failed = s.code;
        return false;
      }
      w.npatt = static_cast<int>(v[1]);
      return true;
    case Take::Phases:
      if (!numbers(w, s.code, "ddddd", v)) return false;
      w.phasecount = static_cast<int>(v[0]);
      w.nopattern = static_cast<int>(v[4]);
      return countphases(w);
    case Take::Job: {
      if (!numbers(w, s.code, "ddddd", v)) return false;
      Walk::Pattern& p = w.pats[w.pat];
      p.jobtype = static_cast<int>(v[0]);
      p.bgcount = static_cast<int>(v[2]);
      p.exclcount = static_cast<int>(v[3]);
      p.scatcount = static_cast<int>(v[4]);
      usepattern(w, w.pat);
      return true;
    }
    case Take::PhaseNumbers: {
      if (!numbers(w, s.code, "dddddddfdd", v)) return false;
      int* const out[] = {&w.atomcount, &w.ndlines, &w.nalines, &w.phasetype, &w.symmode, &w.strcode, &w.nextra};
      for (int k = 0; k < 7; k++) *out[k] = static_cast<int>(v[k]);
      w.nkvec = static_cast<int>(v[8]);
      w.more = static_cast<int>(v[9]);
      return true;
    }
    case Take::PatternPhase:
      if (!numbers(w, s.code, "dd", v)) return false;
      w.irfcode = w.pats[w.pat].irfcode = static_cast<int>(v[0]);
      w.prfcode = w.pats[w.pat].prfcode = static_cast<int>(v[1]);
      return true;
    case Take::Scatter:
      // The set's lines up to and including the one whose number is -100.
      for (;;) {
        if (!next(w, 8.2) || !numbers(w, 8.2, "f", v)) return false;
        if (v[0] == -100) return true;
      }
    case Take::Name:
      if (!w.second) {
        const std::string_view n = colfield(w.line, linelength(w.line), 0, kNameWidth);
        adddataset(std::string(n).c_str(), phase);
      }
      return true;
    case Take::Phase: {
      if (!numbers(w, s.code, "dddfffdddddfddd", v)) return false;
      int* const out[] = {&w.atomcount, &w.ndlines, &w.nalines};
      for (int k = 0; k < 3; k++) *out[k] = static_cast<int>(v[k]);
      int* const out2[] = {&w.phasetype, &w.irfcode, &w.symmode, &w.strcode, &w.nextra};
      for (int k = 0; k < 5; k++) *out2[k] = static_cast<int>(v[6 + k]);
      w.nkvec = static_cast<int>(v[12]);
      w.prfcode = static_cast<int>(v[13]);
      w.more = static_cast<int>(v[14]);
      w.pats[w.pat].irfcode = w.irfcode;
      w.pats[w.pat].prfcode = w.prfcode;
      return true;
    }
    case Take::More:
      if (!numbers(w, s.code, "dddd", v)) return false;
      w.jdi = static_cast<int>(v[1]);
      w.morecode = static_cast<int>(v[3]);
      return true;
    case Take::Distances: {
      // Two distances; a third word BVS (any case) asks for the bond valences.
      if (!numbers(w, s.code, "ff", v)) return false;
      char words[3][kLine] = {};
      w.bvs =
          scanfields(w.line, "%127s %127s %127s", words[0], words[1], words[2]) == 3 && stricmp(words[2], kBvs) == 0;
      return true;
    }
    case Take::Ions:
      if (!numbers(w, s.code, "ddf", v)) return false;
      w.ncations = static_cast<int>(v[0]);
      w.nanions = static_cast<int>(v[1]);
      return true;
    case Take::Symbol:
      takesymbol(w);
      return true;
    case Take::SymHead: {
      int centre = 0, dropped = 0;
      if (!wholes(w, s.code, "dddd", {&w.opcount, &centre, &dropped, &w.opextra})) return false;
      if (w.taken) w.h->nocentre = centre == 1 ? 1 : 0;
      return true;
    }
    case Take::Operator:
      return takeoperator(w, s.code);
    case Take::Atoms:
      return true;  // read by the walk itself: their count is in the phase line
    case Take::Strain:
      if (w.jobtype < 0 || w.irfcode == 4 || w.irfcode == -4) return true;
      if (!numbers(w, s.code, "ffffffd", v)) return false;
      w.strain = static_cast<int>(v[6]);
      return true;
    case Take::Size:
      if (w.jobtype < 0) return true;
      if (!numbers(w, s.code, "fffffffd", v)) return false;
      w.size = static_cast<int>(v[7]);
      return true;
    case Take::Cell:
      if (!numbers(w, s.code, "ffffff", v)) return false;
      if (w.taken) {
        std::copy(v, v + 6, w.h->cell);
        w.h->havecell = true;
      }
      return true;
    case Take::Trail:
      if (!numbers(w, s.code, "fffdd", v)) return false;
      w.trailfifth = static_cast<int>(v[4]);
      return true;
  }
  return true;
}

// Reads one line of a step (the atom lines of the Atoms step: all of them) and takes it;
// the move to the next pattern reads none.
StepResult runstep(Walk& w, const Step& s, int phase)
{
  if (s.take == Take::Atoms) return takeatoms(w, s.code) ? StepResult::Next : StepResult::Failed;
  if (s.take == Take::NextPattern) {
    usepattern(w, (w.pat + 1) % w.npatt);
    return StepResult::Next;
  }
  if (!next(w, s.code)) return StepResult::Failed;
  return take(w, s, phase) ? StepResult::Next : StepResult::Failed;
}

// Walks the steps of a table; false at the first missing or short line.
bool walk(Walk& w, std::span<const Step> steps, int phase)
{
  return walksteps(
             steps, [&w](const Step& s) { return !s.when || s.when(w); },
             [&w](const Step& s) { return s.take == Take::Atoms || !s.lines ? 1LL : s.lines(w); },
             [&w, phase](const Step& s) { return runstep(w, s, phase); }) == StepResult::Next;
}

// One phase: its head, body, profile lines (once per pattern) and trailing lines.
bool phase(Walk& w, bool multi, int j)
{
  if (!walk(w, multi ? std::span<const Step>(kPhaseHeadMulti) : std::span<const Step>(kPhaseHead), j)) return false;
  if (!walk(w, kPhaseBody, j)) return false;
  for (int p = 0; p < w.npatt; p++) {
    usepattern(w, p);
    if (!walk(w, kProfile, j)) return false;
  }
  usepattern(w, 0);
  return walk(w, kPhaseTrail, j);
}

// One pass over the file: the title, the global lines of the layout the line after the
// title shows, then phases 1 to nread.
bool pass(Walk& w)
{
  w.npatt = 1;
  w.pushed = false;
  for (Walk::Pattern& p : w.pats) p = {};
  usepattern(w, 0);
  // The title line is read to its end: the title keeps its first characters, and no
  // part of a long one comes back as the line after it.
  if (!readwholeline(w.line, kLine, impfile)) {
    w.failed = 1;
    return false;
  }
  if (w.second) taketitle(w);
  if (!next(w, 2)) return false;
  const bool multi = startsi(w.line, kNpatt);
  w.pushed = true;
  if (!walk(w, multi ? std::span<const Step>(kGlobalMulti) : std::span<const Step>(kGlobal), 0)) return false;
  for (int j = 1; j <= w.nread; j++) {
    w.atomcount = w.ndlines = w.nalines = w.phasetype = w.symmode = w.strcode = w.nextra = 0;
    w.nkvec = w.more = w.morecode = w.opcount = w.opextra = w.strain = w.size = w.trailfifth = 0;
    w.jdi = w.ncations = w.nanions = 0;
    w.bvs = false;
    for (Walk::Pattern& p : w.pats) p.irfcode = p.prfcode = 0;
    usepattern(w, 0);
    w.symline[0] = 0;
    w.taken = w.second && j == w.nread;
    if (!phase(w, multi, j)) return false;
  }
  return true;
}

}  // namespace

bool readfullprof(const char*)
{
  if (!beginimport(14)) return false;
  ImportHeader h = newheader();
  int taken = 0;
  {
    BusyCursor busy;
    Walk w;
    w.h = &h;
    if (!pass(w)) {
      if (!w.refused) importreaderror(w.failed);
      return false;
    }
    if (w.nread > 1) {
      w.nread = choosedataset(w.nread, "phase");
      if (w.nread == 0) return false;
    }
    std::rewind(impfile);
    w.second = true;
    if (!pass(w)) {
      if (!w.refused) importreaderror(w.failed);
      return false;
    }
    taken = w.phasetype;
  }
  if (taken == 1 || taken == 5 || taken == -5 || taken == 10 || taken == -10) auxfinish();
  return importfinish(false, h);
}

}  // namespace vx
