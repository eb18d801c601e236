// DBWS and LHPM control files: fixed-column cards read through the record reader. The
// card sequence is a table of steps walked by one loop; a DBWS file that fails in the
// current layout may be read again once in the old one.
#include "import/imp_dbws.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>

#include "core/cstrings.h"
#include "core/messages.h"
#include "core/ui.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"
#include "import/imprecord.h"

namespace vx {

namespace {

constexpr int kUnit = 4;
constexpr int kMaxPhases = 10;
constexpr const char* kNewAtom = "(A4,1X,I4,1X,A4,2X,5F8.0)";
constexpr const char* kOldAtom = "(2A4,8X,5F8.0)";
constexpr const char* kTooManyPhases = " Number of phases larger than %d - excess ignored";
constexpr const char* kRetry =
    "Error reading file - line: %f - do you want to try again assuming old (9002) format?";

// When a step applies.
enum class When {
  Always,
  Dbws,           // DBWS only
  Lhpm,           // LHPM only
  BgMinus1,       // bgcount is -1
  BgAtLeast2,     // bgcount cards
  ExclAtLeast1,   // exclcount cards
  Card12Wide,     // DBWS, and columns 17-32 of the card of step 12 not blank
  BgZero,         // bgcount is 0
  DbwsLevel1,     // DBWS at layout level 1 or more
  LhpmJob2,       // LHPM and jobtype 2 or less
};
// How often it is read.
enum class Times { Once, BgCount, ExclCount };
// What the reader takes from it.
enum class Take { Skip, Title, Counts, Card12, PhaseName, AtomCount, Symbol, AtomCard, Cell };

struct Step {
  const char* format;
  When when;
  Times times;
  Take take;
  double code;  // shown when the card cannot be read
};

// The control cards before the phases (the scattering sets come between the exclusion
// cards and the card of code 9).
constexpr Step kHeadSteps[] = {
    {"(A80)", When::Always, Times::Once, Take::Title, 1},
    {"(6I4)", When::Always, Times::Once, Take::Counts, 2.1},
    {"(I1)", When::BgMinus1, Times::Once, Take::Skip, 2.1},
    {"(I1)", When::Always, Times::Once, Take::Skip, 3},
    {"(F8.0)", When::Always, Times::Once, Take::Skip, 4},
    {"(I4)", When::Always, Times::Once, Take::Skip, 5},
    {"(F8.2)", When::BgAtLeast2, Times::BgCount, Take::Skip, 6},
    {"(F8.2)", When::ExclAtLeast1, Times::ExclCount, Take::Skip, 7},
};
constexpr Step kScatName = {"(A4)", When::Always, Times::Once, Take::Skip, 8.1};
constexpr Step kScatValues = {"(3F8.0)", When::Always, Times::Once, Take::Skip, 8.2};
constexpr Step kTailSteps[] = {
    {"(I8)", When::Always, Times::Once, Take::Skip, 9},
    {"(A32)", When::Always, Times::Once, Take::Card12, 10.1},
    {"(A32)", When::Card12Wide, Times::Once, Take::Skip, 10.1},
    {"(G12.6)", When::BgZero, Times::Once, Take::Skip, 10.2},
    {"(G12.2)", When::BgZero, Times::Once, Take::Skip, 10.2},
};
// A phase: its head, one group per atom, the rest of the phase.
constexpr Step kPhaseHead[] = {
    {"(A60)", When::Always, Times::Once, Take::PhaseName, 11.1},
    {"(I4)", When::Always, Times::Once, Take::AtomCount, 11.2},
    {"(A20)", When::Always, Times::Once, Take::Symbol, 11.3},
};
constexpr Step kAtomGroup[] = {
    {"(A80)", When::Always, Times::Once, Take::AtomCard, 11.41},
    {"(16X,5F8.0)", When::Dbws, Times::Once, Take::Skip, 11.42},
    {"(6F8.0)", When::Always, Times::Once, Take::Skip, 11.43},
    {"(6F8.0)", When::Dbws, Times::Once, Take::Skip, 11.44},
};
constexpr Step kPhaseTail[] = {
    {"(2F8.0)", When::Always, Times::Once, Take::Skip, 11.51},
    {"(2F8.0)", When::Dbws, Times::Once, Take::Skip, 11.52},
    {"(6F8.0)", When::Always, Times::Once, Take::Skip, 11.61},
    {"(6F8.0)", When::Dbws, Times::Once, Take::Skip, 11.62},
    {"(6F8.0)", When::Always, Times::Once, Take::Cell, 11.71},
    {"(6F8.0)", When::Dbws, Times::Once, Take::Skip, 11.72},
    {"(3F8.0)", When::Always, Times::Once, Take::Skip, 11.81},
    {"(3F8.0)", When::Dbws, Times::Once, Take::Skip, 11.82},
    {"(3F8.0)", When::Always, Times::Once, Take::Skip, 11.91},
    {"(3F8.0)", When::Dbws, Times::Once, Take::Skip, 11.92},
    {"(3F8.0)", When::DbwsLevel1, Times::Once, Take::Skip, 11.93},
    {"(3F8.0)", When::DbwsLevel1, Times::Once, Take::Skip, 11.94},
    {"(3F8.0)", When::DbwsLevel1, Times::Once, Take::Skip, 11.95},
    {"(3F8.0)", When::DbwsLevel1, Times::Once, Take::Skip, 11.96},
};
constexpr Step kLhpmAtomPair[] = {
    {"(5F8.0)", When::LhpmJob2, Times::Once, Take::Skip, 111.11},
    {"(6F8.0)", When::LhpmJob2, Times::Once, Take::Skip, 111.12},
};
constexpr Step kLhpmTail[] = {
    {"(F8.0)", When::LhpmJob2, Times::Once, Take::Skip, 111.11},
    {"(F8.0)", When::LhpmJob2, Times::Once, Take::Skip, 111.12},
    {"(6F8.0)", When::LhpmJob2, Times::Once, Take::Skip, 111.13},
    {"(3F8.0)", When::LhpmJob2, Times::Once, Take::Skip, 111.14},
    {"(3F8.0)", When::LhpmJob2, Times::Once, Take::Skip, 111.15},
};

struct Reader {
  int kind = 0;   // 0 DBWS, 1 LHPM
  int level = 0;  // layout level: at 1 or more DBWS reads four more cards per phase
  int jobtype = 0, proftype = 0, phasecount = 0, bgcount = 0, exclcount = 0, scatcount = 0;
  int nread = 0;
  bool chosen = false;
  bool phasesshown = false;  // the phase-count message comes once
  int phase = 0;             // the phase being read, from 1
  bool taken = false;        // its atoms go to the atom hooks
  int atomcount = 0;
  char names[kMaxPhases][61] = {};
  char card12[33] = {};
  char symbol[21] = {};
  double failcode = 0;  // the code of the card that could not be read
  ImportHeader h{};
};

// The text of an A field without its line end and the blanks that pad it.
void cardtext(char* text)
{
  cutlineend(text);
  for (std::size_t n = std::strlen(text); n > 0 && text[n - 1] == ' '; n--) text[n - 1] = 0;
}

// A text field of a card ends at its last column, which may fall inside a UTF-8
// character: a character whose bytes do not all stand in the field is left out.
void dropcutcharacter(char* text)
{
  const std::size_t n = std::strlen(text);
  auto byte = [text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  std::size_t lead = n;
  while (lead > 0 && n - lead < 4 && (byte(lead - 1) & 0xC0) == 0x80) lead--;
  if (lead == 0 || (byte(lead - 1) & 0xC0) != 0xC0) return;  // no lead byte: ASCII or no UTF-8
  const unsigned char b = byte(lead - 1);
  const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
  if (n - (lead - 1) < length) text[lead - 1] = 0;
}

bool applies(const Reader& r, When w)
{
  const bool dbws = r.kind == 0;
  switch (w) {
    case When::Always: return true;
    case When::Dbws: return dbws;
    case When::Lhpm: return !dbws;
    case When::BgMinus1: return r.bgcount == -1;
    case When::BgAtLeast2: return r.bgcount >= 2;
    case When::ExclAtLeast1: return r.exclcount >= 1;
    case When::Card12Wide: {
      if (!dbws) return false;
      for (int k = 16; k < 32 && r.card12[k]; k++)
        if (r.card12[k] != ' ') return true;
      return false;
    }
    case When::BgZero: return r.bgcount == 0;
    case When::DbwsLevel1: return dbws && r.level >= 1;
    case When::LhpmJob2: return !dbws && r.jobtype <= 2;
  }
  return false;
}

int times(const Reader& r, Times t)
{
  switch (t) {
    case Times::Once: return 1;
    case Times::BgCount: return r.bgcount;
    case Times::ExclCount: return r.exclcount;
  }
  return 0;
}

// A card could not be read: the end of the file, a field of the wrong kind or one
// that holds no number, or an error of the file.
bool unreadable() { return RecordStatus() > 0 || (RecordFile() && std::ferror(RecordFile())); }

// Every field of the record in order: numbers into values (at most n), the text of
// A fields into text (size bytes, cut bounded).
void readfields(double* values, int n, char* text, std::size_t size)
{
  const RecState& s = recstate();
  int fields = 0;
  for (int k = 0; k < s.fmtcount[0]; k++)
    if (s.fmtfields[0][k].kind != kFieldSkip) fields++;
  int v = 0;
  for (int k = 0; k < fields && s.recfield < s.fmtcount[0]; k++) {
    const int kind = s.fmtfields[0][s.recfield].kind;
    if (kind == kFieldText) {
      if (text) ReadTextField(text, size);
      else ReadTextField(nullptr, 0);
    } else {
      const double x = kind == kFieldInt ? ReadIntField() : ReadRealField();
      if (v < n) values[v++] = x;
    }
  }
}

// The atom card taken apart again in its layout: the old one when column 9 and
// columns 11 to 14 are blank (past the end of the card counts as blank).
bool rdatomcard(Reader& r, const char* card)
{
  auto blank = [card](int from, int to) {
    for (int k = from; k <= to; k++) {
      if (!card[k]) return true;
      if (card[k] != ' ') return false;
    }
    return true;
  };
  const bool old = blank(8, 8) && blank(10, 13);
  ReadFormattedString(card, 80, old ? kOldAtom : kNewAtom);
  char name[5] = {}, type[5] = {};
  int multiplicity = 0;
  double p[5] = {0, 0, 0, 0, 0};
  if (old) ReadFieldList("%s%s%f%f%f%f%f", name, type, &p[0], &p[1], &p[2], &p[3], &p[4]);
  else ReadFieldList("%s%d%s%f%f%f%f%f", name, &multiplicity, type, &p[0], &p[1], &p[2], &p[3], &p[4]);
  if (RecordStatus() != 0) return false;
  if (r.taken) {
    ImportAtom a{};
    std::snprintf(a.label, sizeof a.label, "%s", name);
    std::snprintf(a.element, sizeof a.element, "%s", type);
    trimblanks(a.label, 1, 1, 1, static_cast<int>(sizeof a.label) - 1);
    trimblanks(a.element, 1, 1, 1, static_cast<int>(sizeof a.element) - 1);
    a.x = p[0];
    a.y = p[1];
    a.z = p[2];
    a.occupancy = p[4];
    atomlistadd(a, nullptr, nullptr);
  }
  return true;
}

// Reads one card of the step and takes from it what the step takes.
bool rdcard(Reader& r, const Step& s)
{
  char card[81] = {};
  double v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  ReadFormattedRecord(kUnit, s.format, "");
  if (unreadable()) return false;
  readfields(v, 8, card, sizeof card);
  if (unreadable()) return false;
  cardtext(card);
  switch (s.take) {
    case Take::Skip: break;
    case Take::Title: std::snprintf(r.h.title, sizeof r.h.title, "%.79s", card); break;
    case Take::Counts: {
      int* counts[] = {&r.jobtype, &r.proftype, &r.phasecount, &r.bgcount, &r.exclcount, &r.scatcount};
      for (int k = 0; k < 6; k++) *counts[k] = static_cast<int>(v[k]);
      if (r.proftype < 0) r.level = 1;
      if (r.phasecount > kMaxPhases) {
        if (!r.phasesshown) {
          char text[64];
          std::snprintf(text, sizeof text, kTooManyPhases, kMaxPhases);
          ui::message(kRefusalTitle, text);
        }
        r.phasesshown = true;
        r.phasecount = kMaxPhases;
      }
      if (!r.chosen) r.nread = r.phasecount;
      break;
    }
    case Take::Card12: std::snprintf(r.card12, sizeof r.card12, "%.32s", card); break;
    case Take::PhaseName:
      std::snprintf(r.names[r.phase - 1], sizeof r.names[0], "%.60s", card);
      dropcutcharacter(r.names[r.phase - 1]);
      adddataset(r.names[r.phase - 1], r.phase);
      break;
    case Take::AtomCount:
      r.atomcount = static_cast<int>(v[0]);
      if (r.taken) atomlistbegin(std::min(r.atomcount, 100000) + 10);
      break;
    case Take::Symbol: std::snprintf(r.symbol, sizeof r.symbol, "%.20s", card); break;
    case Take::AtomCard: return rdatomcard(r, card);
    case Take::Cell:
      if (recstate().reclength <= 41) return false;  // gamma missing
      std::copy(v, v + 6, r.h.cell);
      r.h.havecell = true;
      break;
  }
  return true;
}

// Walks the steps: each that applies is read as often as it says; false with the code
// of the card that could not be read.
bool walk(Reader& r, std::span<const Step> steps)
{
  const auto read = [&r](const Step& s) {
    if (rdcard(r, s)) return StepResult::Next;
    r.failcode = s.code;
    return StepResult::Failed;
  };
  return walksteps(
             steps, [&r](const Step& s) { return applies(r, s.when); },
             [&r](const Step& s) { return static_cast<long long>(times(r, s.times)); }, read) == StepResult::Next;
}

// A scattering set: its name card and, for job types 0 and 2, its value cards up to
// one with a non-zero third value or a first value of -100.
bool rdscatset(Reader& r)
{
  if (!rdcard(r, kScatName)) return r.failcode = kScatName.code, false;
  if (r.jobtype != 0 && r.jobtype != 2) return true;
  for (;;) {
    double v[3] = {0, 0, 0};
    ReadFormattedRecord(kUnit, kScatValues.format, "");
    if (!unreadable()) readfields(v, 3, nullptr, 0);
    if (unreadable()) return r.failcode = kScatValues.code, false;
    if (v[2] != 0.0 || v[0] == -100.0) return true;
  }
}

// One pass over the file from its start; false with the failing card's code.
bool rdpass(Reader& r)
{
  if (!walk(r, kHeadSteps)) return false;
  for (int k = 0; k < r.scatcount; k++)
    if (!rdscatset(r)) return false;
  if (!walk(r, kTailSteps)) return false;
  for (r.phase = 1; r.phase <= r.nread; r.phase++) {
    r.taken = r.nread == 1 || (r.chosen && r.phase == r.nread);
    if (!walk(r, kPhaseHead)) return false;
    for (int a = 0; a < r.atomcount; a++)
      if (!walk(r, kAtomGroup)) return false;
    if (!walk(r, kPhaseTail)) return false;
    if (applies(r, When::LhpmJob2)) {
      for (int a = 0; a < r.atomcount; a++)
        if (!walk(r, kLhpmAtomPair)) return false;
      if (!walk(r, kLhpmTail)) return false;
    }
  }
  return true;
}

}  // namespace

bool readdbws(int kind)
{
  if (!beginimport(kind == 0 ? 4 : 5, 0, kUnit)) return false;
  Reader r;
  r.kind = kind == 0 ? 0 : 1;
  r.level = r.kind == 0 ? 2 : 0;
  r.h.nocentre = 1;
  bool retried = false;
  for (;;) {
    if (!rdpass(r)) {
      busyoff();
      char text[128];
      // The old layout is tried once: a second pass in it would fail the same way.
      if (r.kind == 1 || retried) {
        importreaderror(r.failcode);
        return false;
      }
      std::snprintf(text, sizeof text, kRetry, r.failcode);
      if (ui::question(ui::Ask::OkCancel, "", text) == ui::Answer::Cancel) return false;
      RewindRecordFile(kUnit);
      retried = true;
      r.level = 0;
      r.chosen = false;
      begindataset(0);
      resetatomcount();  // the atoms of the failed pass are no part of the import
      continue;
    }
    if (r.phasecount < 1) {
      ui::message(kRefusalTitle, "The file holds no phase - nothing imported");
      return false;
    }
    if (r.chosen || r.nread < 2) break;
    const int k = choosedataset(r.nread, "phase");
    if (k == 0) return false;
    r.nread = r.phasecount = k;
    r.chosen = true;
    RewindRecordFile(kUnit);
  }
  trimblanks(r.symbol, 1, 1, 0, static_cast<int>(sizeof r.symbol));
  std::snprintf(r.h.hmsymbol, sizeof r.h.hmsymbol, "%s", r.symbol);
  std::snprintf(r.h.title, sizeof r.h.title, "%s", r.names[r.nread - 1]);
  const bool finished = importfinish(false, r.h);
  busyoff();
  return finished;
}

bool readdbwsfile(const char*) { return readdbws(0); }
bool readlhpmfile(const char*) { return readdbws(1); }

}  // namespace vx
