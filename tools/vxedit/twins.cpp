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

// Three words from i on as a vector.
bool vectorarg(const Args& a, std::size_t i, double* v)
{
  return realarg(a, i, v[0]) && realarg(a, i + 1, v[1]) && realarg(a, i + 2, v[2]);
}

// The mode a command of indices or of vectors is for: the Cartesian mode gives twin
// operators and planes by vectors, the standard mode by indices. False, told, when the
// command is for the other mode.
bool formode(bool cartesian, const char* name, const char* other)
{
  if ((cb.cartmode != 0) == cartesian) return true;
  return fail(std::string(name) +
              (cartesian ? " gives a vector, which the standard mode does not use: give the indices with "
                         : " gives indices, which the Cartesian mode does not use: give the vector with ") +
              other);
}

// Twins and epitaxial crystals exclude each other: before an operator is added, the
// question the Twins dialog asks when it opens, as twin-open asks it.
bool guestsgo() { return twinsmayopen() || fail("the epitaxial crystals are kept: no twin operator is added"); }

const Register kOpen{"twin-open", "", "the question the Twins dialog asks about epitaxial crystals before it opens",
                     [](const Args& a) {
                       if (!argcount(a, 0, "twin-open")) return false;
                       return twinsmayopen() || fail("the epitaxial crystals are kept: the Twins dialog does not open");
                     }};

// In the Cartesian mode the new operator is a reflection on the plane of normal
// (0, 0, 1), as the Add of that mode's dialog makes it.
const Register kAdd{"twin-add", "", "appends a twin operator with its defaults (Add...)", [](const Args& a) {
                      return argcount(a, 0, "twin-add") && guestsgo() && done(twinaddrefusal()) &&
                             (cb.cartmode ? addtwincart() : addtwinop());
                    }};

const Register kSet{"twin-set", "T KIND H K L ANGLE PARENT",
                    "stores twin operator T (KIND 1 reflection, 2 rotation; OK of Twin Operator)",
                    [](const Args& a) {
                      TwinOp op;
                      int t = 0;
                      return argcount(a, 7, "twin-set") && formode(false, "twin-set", "twin-cart") && intarg(a, 0, t) &&
                             oparg(a, 1, op) && done(storetwinop(t, op));
                    }};

const Register kCart{"twin-cart", "T KIND X Y Z ANGLE",
                     "stores twin operator T of the Cartesian mode: its plane normal (KIND 1 reflection) or axis "
                     "(KIND 2 rotation) X Y Z, stored as a unit vector, and its angle (OK of Twin Operator "
                     "(Cartesian))",
                     [](const Args& a) {
                       TwinOp op;
                       int t = 0;
                       return argcount(a, 6, "twin-cart") && formode(true, "twin-cart", "twin-set") &&
                              intarg(a, 0, t) && intarg(a, 1, op.kind) && vectorarg(a, 2, op.cart) &&
                              realarg(a, 5, op.angle) && done(storetwincart(t, op));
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

// In the Cartesian mode the new plane's normal is 0 0 0 until plane-cart gives it one.
const Register kPlaneAdd{"plane-add", "", "appends an indexed composition plane 0 0 0 (Add...)", [](const Args& a) {
                           return argcount(a, 0, "plane-add") && (cb.cartmode ? addplanecart({}) : addplane());
                         }};

const Register kPlaneSet{"plane-set", "N KIND H K L",
                         "stores composition plane N (KIND 1 indexed plane, 2 rhombic section)", [](const Args& a) {
                           CompPlane p;
                           int n = 0;
                           return argcount(a, 5, "plane-set") && formode(false, "plane-set", "plane-cart") &&
                                  intarg(a, 0, n) && planearg(a, 1, p) && done(storeplane(n, p));
                         }};

const Register kPlaneCart{"plane-cart", "N KIND X Y Z",
                          "stores composition plane N of the Cartesian mode: its normal X Y Z, stored as a unit "
                          "vector (KIND 1 plane, 2 rhombic section)",
                          [](const Args& a) {
                            CompPlane p;
                            int n = 0;
                            return argcount(a, 5, "plane-cart") && formode(true, "plane-cart", "plane-set") &&
                                   intarg(a, 0, n) && intarg(a, 1, p.kind) && vectorarg(a, 2, p.cart) &&
                                   done(storeplanecart(n, p));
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
