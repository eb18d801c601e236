/*
 * Copies the pen plotter commands between the settings and the dialog's fields, converting where
 * the two differ in scale. The table kWords and the function eachword share one numbering, which
 * is also that of PpcommFields::words; a word added or moved in one must be added or moved in the
 * others. ppcomm_copyin and ppcomm_ok are inverses for the range and the units.
 */
#include "dialogs/output/ppcomm_data.h"

#include "core/cstrings.h"
#include "core/state_block.h"

namespace vx {

namespace {

// clang-format off
constexpr PpcommWord kWords[] = {
    {18524, "IDC_EDITPPMA", "Move - pen up (6):",   "Move - pen up",   6},
    {18522, "IDC_EDITPPDA", "Move - pen down (6):", "Move - pen down", 6},
    {18525, "IDC_EDITPPPU", "Raise pen (6):",       "Raise pen",       6},
    {18528, "IDC_EDITPPVS", "Pen speed (6):",       "Pen speed",       6},
    {18521, "IDC_EDITPPCP", "Change pen (6):",      "Change pen",      6},
    {18523, "IDC_EDITPPIN", "Start plot (12):",     "Start plot",      12},
    {18526, "IDC_EDITPPST", "End plot (12):",       "End plot",        12},
    {18527, "IDC_EDITPPT",  "Terminator(2):",       "Terminator",      2},
};
// clang-format on

// The settings of the rows of kWords, in their order.
template <class F>
void eachword(F f)
{
  // f takes the setting by reference, so the same list serves for reading in ppcomm_copyin and for
  // writing in ppcomm_ok.
  f(0, sb.hpup);
  f(1, sb.hpdown);
  f(2, sb.hpraise);
  f(3, sb.hpspeed);
  f(4, sb.hppen);
  f(5, sb.hpstart);
  f(6, sb.hpend);
  f(7, sb.hpterm);
}

}  // namespace

std::span<const PpcommWord> ppcommwords() { return kWords; }

PpcommFields ppcomm_copyin()
{
  PpcommFields f;
  eachword([&f](int k, auto& s) { f.words[k] = s.c_str(); });
  // A plmax of 5000 shows as 10000, and ppcomm_ok halves it again.
  f.maxx = 2 * sb.plmax[0];
  f.maxy = 2 * sb.plmax[1];
  f.finx = sb.plfinish[0];
  f.finy = sb.plfinish[1];
  // Pen type 0 (no plotter) has no choice of its own: the box shows its first one.
  f.type = sb.pltype == 2 ? 1 : 0;
  // plunits is per inch: with a unitfac of 2.54, 1016 units per inch show as 400 per centimetre,
  // and OK stores 400 * 2.54 = 1016.
  f.units = sb.plunits / sb.unitfac;
  return f;
}

std::string ppcomm_unitlabel() { return strformat("Units/%s", sb.unitname[sb.metric ? 1 : 0].c_str()); }

std::string ppcomm_refusal(const PpcommFields& f)
{
  // A word of exactly the allowed width passes; the first longer one ends the search.
  for (int k = 0; k < 8; k++)
    if (f.words[k].size() > static_cast<std::size_t>(kWords[k].width))
      return strformat("The command word for %s may have at most %d characters", kWords[k].what, kWords[k].width);
  return {};
}

void ppcomm_ok(const PpcommFields& f)
{
  // Checked before the first store, so the words and numbers are stored together or not at all.
  if (!ppcomm_refusal(f).empty()) return;
  eachword([&f](int k, auto& s) { s = f.words[k].c_str(); });
  sb.plmax[0] = f.maxx * 0.5;
  sb.plmax[1] = f.maxy * 0.5;
  sb.plfinish[0] = f.finx;
  sb.plfinish[1] = f.finy;
  sb.pltype = f.type + 1;
  sb.plunits = f.units * sb.unitfac;
}

}  // namespace vx
