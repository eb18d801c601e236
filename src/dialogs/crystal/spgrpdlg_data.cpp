#include "dialogs/crystal/spgrpdlg_data.h"

#include <algorithm>
#include <string>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/guests.h"
#include "core/messages.h"
#include "core/ui.h"
#include "files/halldat.h"
#include "spacegroup/spacegroup.h"

namespace vx {

namespace {

constexpr const char* kHallRefused = "Hall symbol %s gives no space group (%s)";
constexpr const char* kNumberRange = "Space-group number %s not found - the numbers run from 1 to %d";

// The symbol field of the crystal that an entry kind stands for.
Str<64>& symbolfield(int kind) { return kind == 1 ? cb.sghall : kind == 2 ? cb.sgnumstr : cb.sghm; }

int setgroup(const std::string& symbol, int kind)
{
  busyon();
  int result = setspgrp(symbol.c_str(), kind, cb.sgvol1, 0);
  busyoff();
  return result;
}

// The list is built for the main crystal alone: epitaxial crystals go, after the
// question. False when the user declines.
bool dropepitaxy()
{
  if (!cb.epion) return true;
  if (ui::question(ui::Ask::OkCancel, "",
                   "There is currently at least one epitaxial crystal - these will be DELETED if you proceed with "
                   "Donnay-Harker morphology - do you want to proceed") != ui::Answer::Ok)
    return false;
  return true;
}

// The symbol of the entry kind as OK stores it: without surrounding blanks, in the
// crystal's 64 characters.
Str<64> entrysymbol(const SpgpFields& f, int kind)
{
  Str<64> symbol;
  symbol = (kind == 1 ? f.hall : kind == 2 ? f.number : f.hm).c_str();
  trimblanks(symbol.s, 1, 1, 0, 64);
  return symbol;
}

// A symbol as the dialog shows it, as the space-group list writes it: single blanks
// for the underscores the layer's labels and the data file keep and for runs of blanks,
// none around it.
std::string symbolshown(const std::string& kept)
{
  std::string out;
  for (char c : kept) {
    const bool blank = c == ' ' || c == '_' || c == '\t';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Whether a space-group number (before any ":" and its setting) is one of the table's.
bool tablenumber(const std::string& text)
{
  const std::string number = text.substr(0, text.find(':'));
  if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos) return false;
  const int n = std::stoi(number);
  return n >= 1 && n <= kLastSgNumber;
}

// The epitaxial crystals go, with their forms, fills and striations.
void deleteepitaxy()
{
  if (cb.epion) dropguests();
}

}  // namespace

SpgpFields spgpin()
{
  SpgpFields f;
  f.hm = symbolshown(cb.sghm.c_str());
  f.hall = symbolshown(cb.sghall.c_str());
  f.number = cb.sgnumstr.c_str();
  f.kind = std::clamp(cb.sgentry, 0, 2);
  f.k = cb.dhk;
  f.func = std::clamp(cb.dhfunc, 0, 2);
  f.hmax = cb.dhmax[0];
  f.kmax = cb.dhmax[1];
  f.lmax = cb.dhmax[2];
  f.nforms = cb.dhnforms;
  return f;
}

std::string spgpstore(const SpgpFields& f)
{
  cb.sgentry = std::clamp(f.kind, 0, 2);
  const std::string& text = cb.sgentry == 1 ? f.hall : cb.sgentry == 2 ? f.number : f.hm;
  Str<64>& field = symbolfield(cb.sgentry);
  field = text.c_str();
  trimblanks(field.s, 1, 1, 0, 64);
  cb.dhk = f.k;
  cb.dhfunc = f.func;
  cb.dhmax[0] = f.hmax;
  cb.dhmax[1] = f.kmax;
  cb.dhmax[2] = f.lmax;
  cb.dhnforms = f.nforms;
  return field.c_str();
}

Refusal spgprefusal(const SpgpFields& f)
{
  const int kind = std::clamp(f.kind, 0, 2);
  const Str<64> symbol = entrysymbol(f, kind);
  // The group setspgrp would make of the symbol, made aside: the crystal keeps its
  // centring until the group is set.
  SgGroup g;
  std::string why;
  SgGroupAside(g, symbol.c_str(), kind, cb.sgvol1, &why);
  ClearSgError();
  // The layer's message names neither the Hall symbol nor the numbers there are (an
  // empty field keeps it as it is).
  if (why.empty() || !symbol.c_str()[0]) return Refusal(why);
  if (kind == 1)
    why = strformat(kHallRefused, symbolshown(symbol.c_str()).c_str(), why.c_str());
  else if (kind == 2 && !tablenumber(symbol.c_str()))
    why = strformat(kNumberRange, symbol.c_str(), kLastSgNumber);
  return Refusal(why);
}

bool spgpapply(const SpgpFields& f)
{
  if (const Refusal why = spgprefusal(f)) {
    ShowRefusal(why);
    return false;
  }
  if (!dropepitaxy()) return false;
  if (cb.nform >= 1 && ui::question(ui::Ask::OkCancel, "",
                                    "Do you want to replace the current forms list with a Donnay-Harker list?") !=
                           ui::Answer::Ok)
    return false;
  deleteepitaxy();
  std::string symbol = spgpstore(f);
  return setgroup(symbol, cb.sgentry) == 0;
}

bool spgpreset(SpgpFields& f)
{
  const int kind = std::clamp(f.kind, 0, 2);
  if (const Refusal why = spgprefusal(f)) {
    ShowRefusal(why);
    return false;
  }
  const Str<64> symbol = entrysymbol(f, kind);
  busyon();
  const Refusal why(sgsymbols(symbol.c_str(), kind, cb.sgvol1, f.hm, f.number, f.hall));
  ShowRefusal(why);
  busyoff();
  f.hm = symbolshown(f.hm);
  f.hall = symbolshown(f.hall);
  return !why;
}

void spgpselect(SpgpFields& f, const std::string& line)
{
  HallSymbols s = hallsymbols(line);
  f.number = s.number;
  f.hm = s.hm;
  f.hall = s.hall;
}

}  // namespace vx
