// vxedit commands of the epitaxial crystals: the buttons of the epitaxial crystals
// list (Read from File, Duplicate, Delete) and the relations dialog's OK, each through
// the core function the button runs (core/guests.h). A command that does nothing (no
// room, a question answered No, a relation that fails its checks) is refused.
#include <cstdio>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/guests.h"
#include "files/openfile.h"
#include "vxedit.h"

namespace vx::edit {

namespace {

// Crystal number argument i: 1 .. nxtl, or 2 .. nxtl when only a guest will do.
bool crystalarg(const Args& a, std::size_t i, bool guest, int& n)
{
  if (!intarg(a, i, n)) return false;
  int low = guest ? 2 : 1;
  if (n < low || n > cb.nxtl)
    return fail("no " + std::string(guest ? "epitaxial " : "") + "crystal " + std::to_string(n) + " (crystals " +
                std::to_string(low) + " to " + std::to_string(cb.nxtl) + ")");
  return true;
}

// Twins and epitaxial crystals exclude each other: before a guest is added, the
// question the epitaxial crystals list asks when it opens.
bool twinsgo() { return asktwins() || fail("the twins are kept: no epitaxial crystal is added"); }

bool added(int n)
{
  if (n == 0) return false;
  std::printf("crystal %d\n", n);
  return true;
}

// Add... with its relations dialog answered OK (kept) or Cancel ("cancel"): the new
// guest has a unit cell and no forms.
const Register kNew{"guest-new", "[cancel]", "appends an empty epitaxial crystal (Add...); cancel drops it again",
                    [](const Args& a) {
                      if (!(a.empty() || (a.size() == 1 && a[0] == "cancel"))) return argcount(a, 99, "guest-new");
                      if (!twinsgo() || !done(guestaddrefusal())) return false;
                      int n = addguest();
                      if (n == 0) return false;
                      endadd(n, a.empty());
                      if (a.empty()) std::printf("crystal %d\n", n);
                      return true;
                    }};

// The relations dialog's Rescale: the central distances of one guest.
const Register kRescale{"guest-rescale", "N FACTOR", "multiplies the central distances of epitaxial crystal N (Rescale)",
                        [](const Args& a) {
                          int n = 0;
                          double f = 0;
                          if (!argcount(a, 2, "guest-rescale") || !crystalarg(a, 0, true, n) || !realarg(a, 1, f))
                            return false;
                          return done(rescalerefusal(n, f)) && rescaleguest(n, f);
                        }};

const Register kAdd{"guest-add", "FILE", "reads the crystal of data file FILE as a new epitaxial crystal",
                    [](const Args& a) {
                      if (!argcount(a, 1, "guest-add")) return false;
                      const std::string path = a[0];
                      // What the file refused is printed as the tool's other refusals are.
                      std::string why;
                      if (!twinsgo()) return false;
                      const bool ok =
                          done(guestaddrefusal()) && added(readguest([&] { return readchosen(1, path, why); }));
                      return done(why) && ok;
                    }};

const Register kDuplicate{"guest-duplicate", "N", "copies crystal N (1 the main crystal) as a new epitaxial crystal",
                          [](const Args& a) {
                            int m = 0;
                            if (!argcount(a, 1, "guest-duplicate") || !twinsgo() || !crystalarg(a, 0, false, m))
                              return false;
                            return done(duplicaterefusal(m)) && added(duplicateguest(m));
                          }};

const Register kDelete{"guest-delete", "N", "deletes epitaxial crystal N with its forms", [](const Args& a) {
                         int n = 0;
                         if (!argcount(a, 1, "guest-delete") || !crystalarg(a, 0, true, n)) return false;
                         return deleteguest(n);
                       }};

const Register kRelation{
    "guest-relation", "N HH HK HL HU HV HW GH GK GL GU GV GW DIST PAR PERP contact|interpenetration",
    "stores the relation of epitaxial crystal N: host face and vector, guest face and vector, distance, "
    "translations, type",
    [](const Args& a) {
      int n = 0;
      if (!argcount(a, 17, "guest-relation") || !crystalarg(a, 0, true, n)) return false;
      if (cb.cartmode) return fail("the relation of the Cartesian mode is given by normals, not by indices");
      EpiRelation r;
      for (int i = 0; i < 12; i++)
        if (!intarg(a, 1 + i, r.rel[i])) return false;
      if (!realarg(a, 13, r.dist) || !realarg(a, 14, r.trans[0]) || !realarg(a, 15, r.trans[1])) return false;
      if (a[16] == "contact")
        r.type = 1;
      else if (a[16] == "interpenetration")
        r.type = 2;
      else
        return fail("'" + a[16] + "' is no type: contact or interpenetration");
      return done(storerelation(n, r));
    }};

}  // namespace

}  // namespace vx::edit
