// CCDC FDAT files: fixed-column records read through the record reader.
#include "import/imp_fdat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/cstrings.h"
#include "core/messages.h"
#include "core/scanfields.h"
#include "core/ui.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"
#include "import/imprecord.h"

namespace vx {

namespace {

constexpr int kUnit = 4;
constexpr const char* kIdentRecord = "(1a,a8,2i1,i6,6x,11i3,22i1,i2)";
constexpr const char* kCellRecord = "(6i6,6i1,6i2,2i3,i3,a8)";
constexpr const char* kTextRecord = "(80a1)";
constexpr const char* kOperatorRecord = "(5(3i1,i2,3i1,i2,3i1,i2),5x)";
constexpr const char* kRadiusRecord = "(16(a2,i3))";
constexpr const char* kCoordRecord = "(a5,3i7,1x,a5,3i7,1x,a5,3i7)";
constexpr int kMaxOperators = 5;  // one operator record
constexpr int kMaxRadii = 16;     // one radius record
constexpr int kMaxText = 80;      // one text record
constexpr int kLineSize = 81;     // entry scan: lines of up to 80 characters

// The record codes of the read-failure message.
enum Code { kIdent = 1, kCell = 2, kText = 3, kOps = 4, kRadii = 5, kCoords = 6 };

void failed(int code)
{
  importerror(strformat("Read failed for FDAT file (%d)", code), code == kCoords ? kMessageTitle : kRefusalTitle);
}

// The counts of the identification record.
struct Entry {
  char code[9] = {};
  int system = 0;
  int counts[11] = {};  // columns 24-56, three each
  int flags[4] = {};    // columns 57-60
  int textcount() const { return counts[1] + counts[2] + counts[3] + counts[4]; }
  int ops() const { return counts[5]; }
  int radii() const { return counts[6]; }
  int atoms() const { return counts[7]; }
  int further() const { return counts[8]; }
};

// The file offsets of the entries' "#" lines, each registered as a data set.
std::vector<long> scanentries()
{
  std::vector<long> at;
  std::FILE* f = RecordFile();
  char line[kLineSize];
  for (long pos = std::ftell(f); readwholeline(line, kLineSize, f); pos = std::ftell(f)) {
    if (line[0] != '#') continue;
    char name[10];
    std::snprintf(name, sizeof name, " %.8s", line + 1);
    cutlineend(name);
    if (!adddataset(name, static_cast<int>(at.size()) + 1)) break;
    at.push_back(pos);
  }
  return at;
}

bool rdident(Entry& e, ImportHeader& h)
{
  char hash[2] = {};
  int drop1 = 0, drop6 = 0;
  ReadFormattedRecord(kUnit, kIdentRecord, "");
  ReadRecordFields(kUnit, "%s%s%d%d%d%Ad%Ad", hash, e.code, &e.system, &drop1, &drop6, 11, e.counts, 4, e.flags);
  if (RecordStatus() != 0) return false;
  for (int c : e.counts)
    if (c < 0) return false;
  cutlineend(e.code);
  std::snprintf(h.title, sizeof h.title, "%s", e.code);
  trimblanks(h.title, 1, 1, 0, static_cast<int>(sizeof h.title) - 1);
  h.nocentre = e.flags[3] - 1;
  atomlistbegin(std::min(e.atoms(), 100000) + 10);
  return true;
}

// The crystal system of the code of the identification record (0 for another code).
int crystalsystem(int code, const char* symbol, int& rhombaxes)
{
  switch (code) {
    case 1:
    case 2:
    case 3: return code;
    case 4: return 5;
    case 5: {
      const char c = symbol[0] == '-' ? symbol[1] : symbol[0];
      return c == '3' ? 4 : c == '6' ? 6 : 5;
    }
    case 6: return 7;
    case 7: {
      const std::size_t n = std::strlen(symbol);
      if (n && (symbol[n - 1] == 'r' || symbol[n - 1] == 'R')) rhombaxes = 2;
      return 4;
    }
    default: return 0;
  }
}

bool rdcell(const Entry& e, ImportHeader& h)
{
  int value[6] = {}, decimals[6] = {}, drop[8] = {}, number = 0;
  char symbol[9] = {};
  ReadFormattedRecord(kUnit, kCellRecord, "");
  ReadRecordFields(kUnit, "%Ad%Ad%Ad%d%s", 6, value, 6, decimals, 8, drop, &number, symbol);
  if (RecordStatus() != 0) return false;
  for (int k = 0; k < 6; k++) {
    if (decimals[k] < 0) return false;
    double v = value[k];
    for (int d = 0; d < decimals[k]; d++) v /= 10.0;
    h.cell[k] = v;
  }
  h.havecell = true;
  cutlineend(symbol);
  trimblanks(symbol, 1, 1, 0, static_cast<int>(sizeof symbol));
  std::snprintf(h.hmsymbol, sizeof h.hmsymbol, "%s", symbol);
  h.sgnumber = number;
  h.rhombaxes = 1;
  h.system = crystalsystem(e.system, h.hmsymbol, h.rhombaxes);
  return true;
}

bool rdtext(const Entry& e)
{
  const int n = e.textcount();
  if (n > kMaxText) return false;
  ReadFormattedRecord(kUnit, kTextRecord, "");
  for (int k = 0; k < n; k++) {
    char ch[2] = {};
    ReadRecordFields(kUnit, "%s", ch);
  }
  return RecordStatus() == 0;
}

// The operator record: per operator three rows of three digit codes (0 -1, 1 0, 2 +1)
// and a translation in twelfths.
bool rdoperators(const Entry& e, ImportHeader& h)
{
  if (e.ops() > kMaxOperators) return false;
  ReadFormattedRecord(kUnit, kOperatorRecord, "");
  if (RecordStatus() != 0) return false;
  for (int k = 0; k < e.ops(); k++) {
    double rows[12];
    for (int r = 0; r < 3; r++) {
      int c[3] = {}, t = 0;
      ReadRecordFields(kUnit, "%d%d%d%d", &c[0], &c[1], &c[2], &t);
      for (int i = 0; i < 3; i++) {
        if (c[i] < 0 || c[i] > 2) return false;
        rows[4 * r + i] = c[i] - 1;
      }
      rows[4 * r + 3] = t / 12.0;
    }
    addsymopmatrix(rows);
    h.haveops = true;
  }
  return RecordStatus() == 0;
}

bool rdradii(const Entry& e)
{
  if (e.radii() > kMaxRadii) return false;
  ReadFormattedRecord(kUnit, kRadiusRecord, "");
  for (int k = 0; k < e.radii(); k++) {
    char element[3] = {};
    int radius = 0;
    ReadRecordFields(kUnit, "%s%d", element, &radius);
  }
  return RecordStatus() == 0;
}

// A coordinate in units of 0.00001, brought into (-1, 1].
double coordinate(int v)
{
  double c = v / 100000.0;
  if (c > 1.0) c -= 1.0;
  if (c < -1.0) c += 1.0;
  return c;
}

bool rdcoordinates(const Entry& e)
{
  const long total = static_cast<long>(e.atoms()) + e.further();
  for (long k = 0; k < total;) {
    ReadFormattedRecord(kUnit, kCoordRecord, "");
    if (RecordStatus() != 0) return false;
    for (int p = 0; p < 3 && k < total; p++, k++) {
      char name[6] = {};
      int x = 0, y = 0, z = 0;
      ReadRecordFields(kUnit, "%s%d%d%d", name, &x, &y, &z);
      if (RecordStatus() != 0) return false;
      if (k >= e.atoms()) continue;
      ImportAtom a{};
      cutlineend(name);
      std::snprintf(a.label, sizeof a.label, "%s", name);
      trimblanks(a.label, 1, 1, 1, static_cast<int>(sizeof a.label) - 1);
      a.x = coordinate(x);
      a.y = coordinate(y);
      a.z = coordinate(z);
      a.occupancy = 1.0;
      atomlistadd(a, nullptr, nullptr);
    }
  }
  return true;
}

// The monoclinic unique axis of a symbol: 2 (c) for "11...", 0 (b) for another symbol
// beginning with "1", 1 (a) when "11" follows from its second character on, else 0.
int uniqueaxis(const char* s)
{
  if (!std::strncmp(s, "11", 2)) return 2;
  if (s[0] == '1') return 0;
  for (int k = 1; k < 8 && s[k] && s[k + 1]; k++)
    if (s[k] == '1' && s[k + 1] == '1') return 1;
  return 0;
}

// Reads the entry at the record reader's position; false after its message.
bool rdentry(ImportHeader& h)
{
  Entry e;
  if (!rdident(e, h)) return failed(kIdent), false;
  if (e.flags[0] != 0 && !rdcell(e, h)) return failed(kCell), false;
  if (e.textcount() != 0 && !rdtext(e)) return failed(kText), false;
  if ((h.sgnumber != 0 || h.hmsymbol[0]) && !rdoperators(e, h)) return failed(kOps), false;
  if (e.radii() != 0 && !rdradii(e)) return failed(kRadii), false;
  if (!rdcoordinates(e)) return failed(kCoords), false;
  return true;
}

}  // namespace

bool readfdat(const char*)
{
  if (!beginimport(1, 0, kUnit)) return false;
  atomquery();
  ImportHeader h = newheader();

  // The entry: the only one, or the one chosen; reading starts at its "#" line.
  const std::vector<long> entries = scanentries();
  int chosen = 1;
  if (entries.size() >= 2) {
    chosen = ChooseDataSet();
    if (chosen == 0) return false;
  }
  if (entries.empty() || chosen < 1 || chosen > static_cast<int>(entries.size()) ||
      std::fseek(RecordFile(), entries[static_cast<std::size_t>(chosen - 1)], SEEK_SET) != 0) {
    ui::message(kRefusalTitle, "Error reading file - data set not found");
    return false;
  }
  if (!rdentry(h)) return false;  // the message has been shown

  if (h.system == 2) h.uniqueaxis = uniqueaxis(h.hmsymbol);
  std::snprintf(h.latletter, sizeof h.latletter, "P");
  h.lattype = 1;
  return importfinish(false, h);
}

}  // namespace vx
