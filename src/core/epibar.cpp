/*
 * Turns one epitaxial crystal's relation to its host into display text and writes the edited
 * numbers back to the same tables. Choice item s, sb.barxtl = s + 1 and crystal s + 2 name the
 * same crystal, so item 0 is crystal 2. sb.barxtl carries the choice between calls: storing sets
 * it, showing reads it.
 */
#include "core/epibar.h"

#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/guests.h"
#include "core/state_block.h"

namespace vx {

EpiBarView epibarview()
{
  if (sb.barxtl < 1 || sb.barxtl > cb.nxtl - 1) sb.barxtl = 1;
  EpiBarView v;
  const int n = v.xtl = sb.barxtl + 1;
  // epirel / epicart(component, 1 face / 2 direction, 1 host, crystal)
  if (cb.cartmode) {
    auto cart = [n](const char* fmt, int which) {
      auto c = [n, which](int k) { return cartnumber(kEpiBarCartNumber, cb.epicart(k, which, 1, n)); };
      return strformat(fmt, c(1).c_str(), c(2).c_str(), c(3).c_str());
    };
    v.plane = cart("(%s %s %s)", 1);
    v.vector = cart("[%s %s %s]", 2);
  } else {
    v.plane = strformat("(%3d %3d %3d)", cb.epirel(1, 1, 1, n), cb.epirel(2, 1, 1, n), cb.epirel(3, 1, 1, n));
    v.vector = strformat("[%3d %3d %3d]", cb.epirel(1, 2, 1, n), cb.epirel(2, 2, 1, n), cb.epirel(3, 2, 1, n));
  }
  v.distance = strformat("%7.2f", cb.epidist(n));
  v.parallel = strformat("%7.2f", cb.epitrans(1, n));
  v.perpendicular = strformat("%7.2f", cb.epitrans(2, n));
  for (int c = 2; c <= cb.nxtl; c++) v.crystals.push_back(strformat("%d", c));
  v.selection = sb.barxtl - 1;
  return v;
}

std::string epibarrefusal(int selection, double distance)
{
  if (selection < 0 || selection + 2 > cb.nxtl) return {};
  const int n = selection + 2;
  return epidistrefusal(cb.epitype(n), distance);
}

bool epibarstore(int selection, double distance, double parallel, double perpendicular)
{
  // Every refusal comes before the first write, so a false return leaves the tables and sb.barxtl
  // unchanged. With cb.nxtl 3, selection 1 is crystal 3 and passes this test; selection 2 would be
  // crystal 4.
  if (selection < 0 || selection + 2 > cb.nxtl) return false;
  if (!epibarrefusal(selection, distance).empty()) return false;
  if (!epitransrefusal(1, parallel).empty() || !epitransrefusal(2, perpendicular).empty()) return false;
  sb.barxtl = selection + 1;
  const int n = sb.barxtl + 1;
  cb.epidist(n) = distance;
  cb.epitrans(1, n) = parallel;
  cb.epitrans(2, n) = perpendicular;
  // Recomputed on each store, so two zero translations clear it.
  cb.epitrflag(n) = parallel != 0.0 || perpendicular != 0.0 ? 1 : 0;
  return true;
}

}  // namespace vx
