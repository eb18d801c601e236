// vxedit commands of the striation table, each through the core function the
// Striations dialogs run.
#include <cstdio>

#include "core/crystal_block.h"
#include "core/striations.h"
#include "vxedit.h"

namespace vx::edit {

namespace {

// The commands here check their words and then call the striation functions of the core, with
// striations numbered from 1 to cb.nstri. The count printed by stria-add is therefore the number
// of the new striation, the one stria-set and stria-delete expect. When addstriation fails,
// nothing is printed and the command is refused.
const Register kAdd{"stria-add", "", "appends a striation with the defaults (Add)", [](const Args& a) {
                      if (!argcount(a, 0, "stria-add")) return false;
                      if (!addstriation()) return false;
                      std::printf("%d\n", cb.nstri);
                      return true;
                    }};

// The striation is built from the words alone, not from the stored entry as fill-set does, and
// reaches the table only through storestriation, whose refusal becomes the result of the command.
const Register kSet{"stria-set", "N H K L DH DK DL SPACING XTL",
                    "stores striation N: striated face, secondary face, spacing, crystal (0..100, at most the "
                    "crystals there are)",
                    [](const Args& a) {
                      if (!argcount(a, 9, "stria-set")) return false;
                      int n = 0;
                      Striation s;
                      if (!intarg(a, 0, n)) return false;
                      // Each pass reads one index of both faces: k = 0 takes words 1 and 4. In "2
                      // 1 0 0 0 1 1 0.5 1" the striated face is 1 0 0, the secondary face 0 1 1,
                      // the spacing 0.5 and the crystal 1.
                      for (int k = 0; k < 3; k++)
                        if (!intarg(a, 1 + k, s.hkl[k]) || !intarg(a, 4 + k, s.dir[k])) return false;
                      if (!realarg(a, 7, s.space) || !intarg(a, 8, s.xtl)) return false;
                      return done(storestriation(n, s));
                    }};

const Register kDelete{"stria-delete", "N", "deletes striation N after asking (Delete)", [](const Args& a) {
                         int n = 0;
                         // The tests run left to right: a[0] is read only once the count is right,
                         // and nostriation sees n only after it was parsed.
                         if (!argcount(a, 1, "stria-delete") || !intarg(a, 0, n) || !done(nostriation(n))) return false;
                         deletestriation(n);  // No keeps it: not a refusal
                         return true;
                       }};

// The three settings are handed over in one call after all words have passed, so a bad word
// changes none of them.
const Register kRandom{"stria-random", "ON LENGTH GAP",
                       "random strokes on (1) or off (0), maximum line length and interval (OK of the list)",
                       [](const Args& a) {
                         int on = 0;
                         double len = 0.0, gap = 0.0;
                         if (!argcount(a, 3, "stria-random") || !intarg(a, 0, on) || !realarg(a, 1, len) ||
                             !realarg(a, 2, gap))
                           return false;
                         // Other whole numbers are refused instead of being taken as on, so 2
                         // never reaches setstrirandom.
                         if (on != 0 && on != 1) return fail("ON is 0 or 1");
                         setstrirandom(on != 0, len, gap);
                         return true;
                       }};

const Register kList{"stria-list", "", "prints the lines of the Striations list", [](const Args& a) {
                       if (!argcount(a, 0, "stria-list")) return false;
                       // An empty table prints no lines and still succeeds.
                       for (int n = 1; n <= cb.nstri; n++) std::printf("%s\n", striationline(n).c_str());
                       return true;
                     }};

}  // namespace

}  // namespace vx::edit
