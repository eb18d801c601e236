// vxedit commands of the Twins dialogs: twin operators, the settings of all twins and
// composition planes, each through the core function its button runs.
#include <cstdio>
#include <string>

#include "core/crystal_block.h"
#include "core/twinops.h"
#include "dialogs/crystal/cplanes_data.h"
#include "dialogs/crystal/twins_data.h"
#include "vxedit.h"

namespace vx::edit {
namespace {

// Words from i on as an operator: KIND H K L ANGLE PARENT.
bool oparg(const Args& a, std::size_t i, TwinOp& op)
{
  return intarg(a, i, op.kind) && intarg(a, i + 1, op.hkl[0]) && intarg(a, i + 2, op.hkl[1]) &&
         intarg(a, i + 3, op.hkl[2]) && realarg(a, i + 4, op.angle) && intarg(a, i + 5, op.parent);
}

// Words from i on as a plane: KIND H K L.
bool planearg(const Args& a, std::size_t i, CompPlane& p)
{
  return intarg(a, i, p.kind) && intarg(a, i + 1, p.hkl[0]) && intarg(a, i + 2, p.hkl[1]) &&
         intarg(a, i + 3, p.hkl[2]);
}

const Register kOpen{"twin-open", "", "the question the Twins dialog asks about epitaxial crystals before it opens",
                     [](const Args& a) {
                       if (!argcount(a, 0, "twin-open")) return false;
                       return twinsmayopen() || fail("the epitaxial crystals are kept: the Twins dialog does not open");
                     }};

const Register kAdd{"twin-add", "", "appends a twin operator with its defaults (Add...)",
                    [](const Args& a) { return argcount(a, 0, "twin-add") && done(twinaddrefusal()) && addtwinop(); }};

const Register kSet{"twin-set", "T KIND H K L ANGLE PARENT",
                    "stores twin operator T (KIND 1 reflection, 2 rotation; OK of Twin Operator)",
                    [](const Args& a) {
                      TwinOp op;
                      int t = 0;
                      return argcount(a, 7, "twin-set") && intarg(a, 0, t) && oparg(a, 1, op) &&
                             done(storetwinop(t, op));
                    }};

const Register kDelete{"twin-delete", "T", "deletes twin operator T after asking (Delete)", [](const Args& a) {
                         int t = 0;
                         if (!argcount(a, 1, "twin-delete") || !intarg(a, 0, t) || !done(notwinop(t))) return false;
                         deletetwinop(t);  // No keeps it: not a refusal
                         return true;
                       }};

const Register kSettings{"twin-settings", "MODE SHOWCPEDGES EDGESINFACES SCALEON X",
                         "the settings of all twins (OK of Twins; MODE is twinmode 0, 1 or 2)", [](const Args& a) {
                           TwinSettings s;
                           int show = 0, edges = 0, scale = 0;
                           if (!argcount(a, 5, "twin-settings") || !intarg(a, 0, s.mode) || !intarg(a, 1, show) ||
                               !intarg(a, 2, edges) || !intarg(a, 3, scale) || !realarg(a, 4, s.x))
                             return false;
                           s.showcpedges = show != 0;
                           s.edgesinfaces = edges != 0;
                           s.scaleon = scale != 0;
                           return done(applytwinsettings(s));
                         }};

const Register kTwinList{"twin-list", "", "prints the lines of the twin-operator list", [](const Args& a) {
                           if (!argcount(a, 0, "twin-list")) return false;
                           for (const std::string& line : twinlines(cb.cartmode != 0)) std::printf("%s\n", line.c_str());
                           return true;
                         }};

const Register kPlaneAdd{"plane-add", "", "appends an indexed composition plane 0 0 0 (Add...)",
                         [](const Args& a) { return argcount(a, 0, "plane-add") && addplane(); }};

const Register kPlaneSet{"plane-set", "N KIND H K L",
                         "stores composition plane N (KIND 1 indexed plane, 2 rhombic section)", [](const Args& a) {
                           CompPlane p;
                           int n = 0;
                           return argcount(a, 5, "plane-set") && intarg(a, 0, n) && planearg(a, 1, p) &&
                                  done(storeplane(n, p));
                         }};

const Register kPlaneDelete{"plane-delete", "N", "deletes composition plane N after asking (Delete)",
                            [](const Args& a) {
                              int n = 0;
                              if (!argcount(a, 1, "plane-delete") || !intarg(a, 0, n) || !done(noplane(n)))
                                return false;
                              deleteplane(n);  // No keeps it: not a refusal
                              return true;
                            }};

const Register kPlaneList{"plane-list", "", "prints the lines of the composition-plane list", [](const Args& a) {
                            if (!argcount(a, 0, "plane-list")) return false;
                            for (const std::string& line : planelines(cb.cartmode != 0))
                              std::printf("%s\n", line.c_str());
                            return true;
                          }};

}  // namespace
}  // namespace vx::edit
