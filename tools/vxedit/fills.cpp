// vxedit commands of the fill table, each through the core function the fill
// dialogs run.
#include <cstdio>

#include "core/crystal_block.h"
#include "core/fills.h"
#include "vxedit.h"

namespace vx::edit {

namespace {

// The commands here check their word count before they index the argument list, then work on the
// fill table through core functions, with fills numbered from 1 to cb.nfill. A command returns
// false when its words or the core function refuse it, so nothing is printed as a result in that
// case. The number printed by fill-add is the count after the append, which is the number fill-set
// and fill-delete take for the new fill.
const Register kAdd{"fill-add", "", "appends a fill, without values of its own (Add)", [](const Args& a) {
                      if (!argcount(a, 0, "fill-add")) return false;
                      if (!addfill()) return false;
                      std::printf("%d\n", cb.nfill);
                      return true;
                    }};

const Register kSet{"fill-set", "N TYPE H K L XTL R G B PATTERN",
                    "stores fill N: type 0 face / 1 form, indices, crystal, colour 0..255, pattern 0..15; "
                    "prints 'found' or 'missing'",
                    [](const Args& a) {
                      if (!argcount(a, 10, "fill-set")) return false;
                      int n = 0;
                      Fill f;
                      if (!intarg(a, 0, n)) return false;
                      // Starts from the stored fill, so members of Fill that the nine words below
                      // do not cover keep their values.
                      f = getfill(n);
                      // The order must match the words of the usage text, since word 1 + i goes to
                      // ints[i]: in "3 1 1 0 0 1 255 0 0 4", word 5 sets the crystal to 1 and word
                      // 9 the pattern to 4.
                      int* ints[9] = {&f.type,       &f.hkl[0],       &f.hkl[1],      &f.hkl[2], &f.xtl,
                                      &f.colour.red, &f.colour.green, &f.colour.blue, &f.pattern};
                      for (int i = 0; i < 9; i++)
                        if (!intarg(a, 1 + i, *ints[i])) return false;
                      // The complete candidate is checked before storefill runs, so a refused
                      // value leaves the table as it was.
                      if (!done(fillrefusal(n, f))) return false;
                      // Both outcomes count as success; a script has to read the printed word to
                      // tell them apart.
                      std::printf("%s\n", storefill(n, f) == FillStore::Found ? "found" : "missing");
                      return true;
                    }};

const Register kDelete{"fill-delete", "N", "deletes fill N after asking (Delete)", [](const Args& a) {
                         int n = 0;
                         // The number is checked before the question, so a refused N is never
                         // asked about.
                         if (!argcount(a, 1, "fill-delete") || !intarg(a, 0, n) || !done(nofill(n))) return false;
                         askdeletefill(n);  // No keeps it: not a refusal
                         return true;
                       }};

const Register kAll{"fill-all-forms", "", "one form fill per form, in the forms' colours (Fill All Forms)",
                    [](const Args& a) {
                      if (!argcount(a, 0, "fill-all-forms")) return false;
                      int n = fillallforms();
                      // A negative result prints no count, yet the command still succeeds; 0 is
                      // printed like other counts.
                      if (n >= 0) std::printf("%d\n", n);
                      return true;
                    }};

const Register kList{"fill-list", "", "prints the lines of the fill list", [](const Args& a) {
                       if (!argcount(a, 0, "fill-list")) return false;
                       for (int n = 1; n <= cb.nfill; n++) std::printf("%s\n", fillline(n, cb.cartmode != 0).c_str());
                       return true;
                     }};

}  // namespace

}  // namespace vx::edit
