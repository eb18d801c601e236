// Setting the current crystal's space group from a symbol: the group, its number and
// symbols, the checks against the crystal's axes and point group, and its class.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_faces.h"
#include "core/messages.h"
#include "core/ui.h"
#include "spacegroup/sg_centring.h"
#include "spacegroup/spacegroup.h"

namespace vx {

namespace {

// Class 1..32 of the library's point groups 1..40.
const int classoflibpg[41] = {
    0,  1,  2,  3,  4,  5,  7,  6,  8,  14, 15, 16, 17, 18, 19, 19, 20, 9,  10, 11, 11,
    11, 12, 12, 12, 13, 13, 13, 21, 22, 23, 24, 25, 26, 26, 27, 28, 29, 31, 30, 32,
};

// The program's crystal system (xtlsys) of the library's systems 1..7.
const int xtlsysoflib[8] = {0, 1, 2, 3, 5, 4, 6, 7};

// Space groups whose point group stands in the alternative orientation of its class.
struct AltOrient {
  int first, last;
  const char* used;
  const char* standard;
};
const AltOrient altorients[] = {
    {115, 120, "b4m2", "b42m"}, {149, 149, "312", "321"}, {151, 151, "312", "321"},
    {153, 153, "312", "321"},   {157, 157, "31m", "3m1"}, {159, 159, "31m", "3m1"},
    {162, 163, "b31m", "b3m1"}, {189, 190, "b62m", "b6m2"},
};

// Whether the group is given on rhombohedral axes: a table row on that basis, or, for
// a setting the table does not list, as its rotations tell (rhombaxesgroup).
bool rhombsetting(const SgRecord& sg)
{
  if (sg.TableRow) return sg.TableRow->Extension[0] == 'R';
  std::vector<std::array<int, 9>> rots;
  for (int i = 0; i < sg.SeitzCount; i++) {
    std::array<int, 9> r;
    std::copy(sg.ListSeitzMx[i].R, sg.ListSeitzMx[i].R + 9, r.begin());
    rots.push_back(r);
  }
  return rhombaxesgroup(sg.CrystalSystem, rots);
}

// ":1", ":2", ":H" or ":R" appended for a row whose extension starts with that character.
std::string withchoice(std::string symbol, const SgNameRow& row)
{
  const char* ext = row.Extension;
  if (ext[0] && std::strchr("12HR", ext[0])) {
    symbol += ':';
    symbol += ext[0];
  }
  return symbol;
}

}  // namespace

std::string settingsymbol(const SgNameRow& row)
{
  const char* from = row.SgLabels;
  if (const char* eq = std::strchr(from, '=')) from = eq + 1;
  const char* to = std::strchr(from, '=');
  if (!to) to = from + std::strlen(from);
  std::string out;
  for (const char* p = from; p < to; p++)
    if (*p != ' ') out += *p;
  return withchoice(out, row);
}

namespace {

// The operations of a completed group, every one modulo whole translations, sorted.
std::vector<std::array<int, 12>> groupoperations(const SgRecord& sg)
{
  std::vector<SeitzMx> all(kSeitzCapacity);
  const int n = FullGroupOps(sg, all.data(), kSeitzCapacity);
  std::vector<std::array<int, 12>> out;
  for (int i = 0; i < n; i++) {
    std::array<int, 12> op;
    const SeitzMx& m = all[static_cast<std::size_t>(i)];
    std::copy(m.R, m.R + 9, op.begin());
    for (int k = 0; k < 3; k++) op[static_cast<std::size_t>(9 + k)] = ModPos(m.T[k], STBF);
    out.push_back(op);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

bool symbolnamesgroup(const char* hm, int vol1, const SgRecord& sg)
{
  if (!hm) return false;
  std::string symbol = hm;
  const std::size_t at = symbol.find_first_not_of(' ');
  if (at == std::string::npos) return false;
  const char letter = symbol[at];
  if (!std::strchr("PABCFIR", letter)) return false;
  symbol[at] = 'P';
  const SgNameRow* row = LookupSgTable(symbol.c_str(), vol1 ? 'I' : 'A');
  if (!row) return false;
  std::string hall = row->HallSymbol;
  const std::size_t p = hall.find_first_not_of(" -");
  if (p == std::string::npos || hall[p] != 'P') return false;
  hall[p] = letter;
  SgGroup named;
  const bool read = SgGroupAside(named, hall.c_str(), 1, vol1);
  ClearSgError();
  return read && groupoperations(named.rec) == groupoperations(sg);
}

std::string labelsymbol(const SgNameRow& row)
{
  const char* from = row.SgLabels;
  if (const char* eq = std::strchr(from, '=')) {
    from = eq + 1;
    if (*from == ' ') from++;
  }
  return withchoice(from, row);
}

namespace {

// A label the program keeps for a number or Hall symbol lists alternatives
// ("B_1_1_2 = B_2", "X = Y:2"): it is looked up by its first one, with the setting
// choice that ends the label.
const SgNameRow* lookuplabel(const char* label, char convention)
{
  std::string text = label;
  std::string::size_type eq = text.find('=');
  if (eq == std::string::npos) return nullptr;
  std::string head = text.substr(0, eq);
  while (!head.empty() && head.back() == ' ') head.pop_back();
  std::string::size_type colon = text.rfind(':');
  if (colon != std::string::npos && colon > eq) head += text.substr(colon);
  return LookupSgTable(head.c_str(), convention);
}

}  // namespace

bool SgGroup::allocate()
{
  mx.reset(new (std::nothrow) SeitzMx[kSeitzCapacity]);
  info.reset(new (std::nothrow) RotMxInfo[kSeitzCapacity]);
  rec.ListSeitzMx = mx.get();
  rec.ListRotMxInfo = info.get();
  rec.SeitzCapacity = kSeitzCapacity;
  ClearSgRecord(rec);
  return mx && info;
}

int SgFromSymbol(SgGroup& g, const char* symbol, int kind, int vol1)
{
  const SgNameRow* row = nullptr;
  if (kind != 1) {
    row = LookupSgTable(symbol, vol1 && kind != 2 ? 'I' : 'A');
    if (!row) row = lookuplabel(symbol, vol1 && kind != 2 ? 'I' : 'A');
    if (!row) {
      NoteSgError("Space-group symbol not found in Int. Tables list");
      return -1;
    }
    symbol = row->HallSymbol;
  }
  if (!g.allocate()) {
    NoteSgError("Not enough core");
    return -1;
  }
  g.rec.TableRow = row;
  // A symbol that reads but gives no group leaves the crystal's centring as it was.
  KeepCentring centring;
  ReadHallSymbol(symbol, g.rec);
  if (SgErrorText()[0] || CompleteSgInfo(g.rec) != 0) return -1;
  centring.keepnew();
  return 0;
}

bool SgGroupAside(SgGroup& g, const char* symbol, int kind, int vol1, std::string* why)
{
  KeepCentring centring;
  ClearSgError();
  if (SgFromSymbol(g, symbol, kind, vol1) == 0) return true;
  if (why) *why = SgErrorText();
  return false;
}

void setpgclass(int libpg)
{
  cb.xtlclass(cb.ixtl) = libpg >= 1 && libpg <= 40 ? classoflibpg[libpg] : 0;
  setpgnum();
  setpgsym();
}

void orientnote()
{
  cb.altorient = 0;
  for (const AltOrient& a : altorients) {
    if (cb.sgnum < a.first || cb.sgnum > a.last) continue;
    char msg[128];
    std::snprintf(msg, sizeof msg, "This space group will use orientation %s instead of the standard %s", a.used,
                  a.standard);
    ui::message(kMessageTitle, msg);
    cb.altorient = 1;
    cb.xtlpgsym(cb.ixtl) = a.used;
    if (cb.xtlclass(cb.ixtl) < 100) cb.xtlclass(cb.ixtl) += 100;
    return;
  }
}

std::string numberstring(const SgNameRow& row)
{
  char text[32];
  if (row.Extension[0])
    std::snprintf(text, sizeof text, "%d:%s", row.SgNumber, row.Extension);
  else
    std::snprintf(text, sizeof text, "%d", row.SgNumber);
  return text;
}

std::string nosymbolsnotice(int number, const std::string& hmsymbol, const std::string& hallsymbol)
{
  auto bare = [](const std::string& t) {
    const std::size_t from = t.find_first_not_of(' '), to = t.find_last_not_of(' ');
    return from == std::string::npos ? std::string() : t.substr(from, to - from + 1);
  };
  const std::string hm = bare(hmsymbol), hall = bare(hallsymbol);
  // The head says which symbols could not be had, the tail those kept.
  const std::string head = hm.empty() && hall.empty() ? kNoSgSymbols
                           : hm.empty()               ? "Unable to assign a Hermann-Mauguin symbol"
                           : hall.empty()             ? "Unable to assign a Hall symbol"
                                                      : "";
  std::string kept;
  if (!hm.empty()) kept = "the symbol " + hm;
  if (!hall.empty()) kept += (kept.empty() ? "the Hall symbol " : " and the Hall symbol ") + hall;
  std::string group;
  for (const SgNameRow& row : TabSgName) {
    if (row.SgNumber != number) continue;
    std::string label = row.SgLabels;
    label = label.substr(0, label.find(" = "));
    for (char& c : label)
      if (c == '_') c = ' ';
    group = "the group is " + label + " (No. " + std::to_string(number) + ") in a non-standard cell or origin";
    break;
  }
  if (group.empty()) return kept.empty() ? head : head + ": kept with " + kept;
  std::string text = group + (kept.empty() ? "" : ", with " + kept) + ", and is used as given";
  if (head.empty()) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
  }
  return head + ": " + text;
}

void setsgnumber(int number, const SgNameRow* row)
{
  cb.sgnum = row ? row->SgNumber : number;
  if (row)
    cb.sgnumstr = numberstring(*row).c_str();
  else if (number > 0)
    cb.sgnumstr = std::to_string(number).c_str();
  else
    cb.sgnumstr = "";
}

void takerow(const SgNameRow& row, const SgRecord& sg)
{
  cb.sghall = row.HallSymbol;
  cb.sghm = settingsymbol(row).c_str();
  setsgnumber(row.SgNumber, &row);
  setpgclass(PointGroupIndex(sg.PointGroupCode));
  sgaltorient(cb.sgnum);
}

std::string sgsymbols(const char* symbol, int kind, int vol1, std::string& hm, std::string& number, std::string& hall)
{
  SgGroup g;
  std::string why;
  if (!SgGroupAside(g, symbol, kind, vol1, &why)) return why;
  if (const SgNameRow* row = g.rec.TableRow) {
    number = numberstring(*row);
    if (kind == 1 || kind == 2) hm = labelsymbol(*row);
  }
  if (kind == 0 || kind == 2) hall = g.rec.HallSymbol;
  return {};
}

void axisnotes(const SgRecord& sg) { axisnotes(sg.CrystalSystem, rhombsetting(sg)); }

void axisnotes(int libsystem, bool rhombgroup)
{
  const int x = cb.ixtl;
  const int system = libsystem >= 1 && libsystem <= 7 ? xtlsysoflib[libsystem] : 0;
  // A trigonal group on hexagonal axes (not on rhombohedral ones) suits a cell that
  // cellsystem calls hexagonal: the cell alone cannot tell the two apart.
  const bool trigonalonhex = system == 4 && cb.xtlsys(x) == 6 && !rhombgroup;
  if (system != cb.xtlsys(x) && !trigonalonhex)
    ui::message(kMessageTitle, "Warning: space group does not match axis type");
  if (cb.xtlsys(x) == 4 && cb.rhombax(x) && !rhombgroup)
    ui::message(kMessageTitle, "Error - crystal axes are rhombohedral and space group is non-rhombohedral");
  if (rhombgroup && cb.xtlsys(x) != 4)
    ui::message(kMessageTitle, "Error - space group is rhombohedral and crystal axes are non-rhombohedral");
}

bool trigonalgroup(int libsystem) { return libsystem >= 1 && libsystem <= 7 && xtlsysoflib[libsystem] == 4; }

bool rhombaxesgroup(int libsystem, const std::vector<std::array<int, 9>>& rotations)
{
  // Only a trigonal group stands on rhombohedral axes: a cubic group has 3-fold axes
  // along the body diagonals of its cell too.
  if (!trigonalgroup(libsystem)) return false;
  // On rhombohedral axes the 3-fold axis is a body diagonal, (1 1 1) or one of its
  // images under the sign changes of the axes: it is the rotation's fixed vector.
  static const int kDiagonals[4][3] = {{1, 1, 1}, {-1, 1, 1}, {1, -1, 1}, {1, 1, -1}};
  for (auto r : rotations) {
    if (RotMxDeterminant(r.data()) == -1)
      for (int& e : r) e = -e;                                                   // a -3 turns about its 3-fold axis
    if (RotMxTrace(r.data()) != 0 || RotMxDeterminant(r.data()) != 1) continue;  // not a 3-fold
    for (const auto& u : kDiagonals) {
      int v[3];
      RotMxTimesVector(v, r.data(), u, 0);
      if (v[0] == u[0] && v[1] == u[1] && v[2] == u[2]) return true;
    }
  }
  return false;
}

void axisnotes(const SgOpsType& t)
{
  SgGroup g;
  const bool read = SgGroupAside(g, std::to_string(t.number).c_str(), 2, 0);
  ClearSgError();
  if (!read) return;
  axisnotes(g.rec.CrystalSystem, rhombaxesgroup(g.rec.CrystalSystem, t.rotations));
}

int setspgrp(const char* symbol, int kind, int vol1, int fromimport)
{
  // 1. The group.
  ClearSgError();
  SgGroup g;
  if (SgFromSymbol(g, symbol, kind, vol1) != 0) {
    ui::message(kMessageTitle, SgErrorText());
    return 1;
  }
  const SgRecord& sg = g.rec;
  const SgNameRow* row = sg.TableRow;

  // 2-3. Number and symbols. A Hall symbol outside the table has no symbols of its
  // own but the number of its type (none when no table group matches it).
  setsgnumber(row ? row->SgNumber : SgTypeNumber(sg), row);
  if (row && (kind == 1 || kind == 2)) cb.sghm = labelsymbol(*row).c_str();
  if (!row && !fromimport) ui::message(kMessageTitle, kNoSgSymbols);
  if (kind == 0 || kind == 2) cb.sghall = sg.HallSymbol;

  // 4. Axis type; an import checks the axes it settles on.
  int x = cb.ixtl;
  if (!fromimport) axisnotes(sg);

  // 5. Centre of symmetry.
  cb.acentric(x) = sg.CentricKind == 0 ? 1 : 0;

  // 6. Point group.
  int c = PointGroupIndex(sg.PointGroupCode);
  if (cb.xtlclass(x) == 0) {
    setpgclass(c);
    // The alternative orientations are those of the table's settings.
    sgaltorient(row ? cb.sgnum : 0);
  } else {
    int jgrp = cb.xtlclass(x) % 100;
    if (jgrp < 1 || jgrp > 32) ui::message(kMessageTitle, "jgrp out of range");
    if (jgrp != classoflibpg[c]) ui::message(kMessageTitle, "Space group does not match point group");
  }

  // 7. Forms.
  if (!fromimport) dhlist(sg);
  return 0;
}

}  // namespace vx
