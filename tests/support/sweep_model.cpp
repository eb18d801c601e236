/*
 * Fills the model's shared blocks sb and cb from a SweepCase. entercase runs the steps in a fixed
 * order: enterbase clears the model and enters one crystal, entertwins reads the cartmode set
 * there, and enterguests numbers its crystals on from the nxtl left at 1. System 7 writes the
 * Cartesian fields directly, other systems go through loadCrystal.
 */
#include "support/sweep_model.h"

#include <string>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/symfile.h"
#include "files/startup.h"
#include "support/samples.h"

namespace vx::test {

void enterbase(const SweepCase& c)
{
  clearmodel();
  initdefaults();
  sb.version = "VORIX V7.4.0 ";
  sb.verdate = "(02/01/2016)";
  sb.dataname = "sweep.vxm";
  if (c.system == 7) {
    if (c.symmetry == "dodecahedron") {
      cb.cartmode = 1;
      readdata(std::string(VORIX_SOURCE_DIR) + "/data/cartesian/quasicrystal-dodecahedron.vxm");
      // Twin and plane counts from the data file must go here: entertwins returns early for a case
      // without laws and would leave them standing.
      cb.twinon = 0;
      cb.ntwin = 0;
      cb.ncp = 0;
      cb.epion = 0;
    } else {
      cb.cartmode = 1;
      cb.ixtl = 1;
      cb.nxtl = 1;
      cb.xtlsys(1) = 8;
      if (c.symmetry == "m-3m") {
        readsymfile(std::string(VORIX_TEST_DATA) + "/cubic_m3m.sym", 1);
      } else {
        // Two operations, the identity and its negative; elements 1, 5 and 9 are the diagonal.
        cb.nsymmat(1) = 2;
        for (int e = 1; e <= 9; e++) {
          const double one = (e == 1 || e == 5 || e == 9) ? 1.0 : 0.0;
          cb.symmat(e, 1, 1) = one;
          cb.symmat(e, 2, 1) = -one;
        }
        cb.acentric(1) = 0;
      }
    }
    // The Cartesian vectors of laws and planes are in the crystal's frame: the model
    // stays in it (no initial turn).
    cb.initang[0] = cb.initang[1] = cb.initang[2] = 0.0;
    cb.clinoinit = 0;
    cb.orifile = 0;
    // A dodecahedron without forms of its own keeps those read from the data file. Other cases
    // replace the list, and with no forms end with formfirst 1 and formlast 0.
    if (c.symmetry != "dodecahedron" || !c.cartforms.empty()) {
      cb.formfirst(1) = 1;
      cb.nform = 0;
      for (const auto& f : c.cartforms) {
        const int n = ++cb.nform;
        for (int k = 1; k <= 3; k++) cb.formcart(n, k) = f[static_cast<std::size_t>(k - 1)];
        cb.formdist(n) = f[3];
      }
      cb.formlast(1) = cb.nform;
    }
  } else {
    loadCrystal(c.cls, c.cell, false, c.forms);
  }
  cb.nxtl = 1;
  cb.ixtl = 1;
}

void entertwins(const SweepCase& c)
{
  // Without laws the case's planes and scale settings are not entered either.
  if (c.laws.empty()) return;
  dev::setlaws(c.laws, c.mode);
  for (int t = 1; t <= cb.ntwin; t++)
    if (cb.cartmode)
      for (int k = 1; k <= 3; k++) cb.twincart(k, t) = c.lawcart[static_cast<std::size_t>(t - 1)][k - 1];
  cb.ncp = static_cast<int>(c.planes.size());
  for (int p = 1; p <= cb.ncp; p++) {
    const SweepPlane& q = c.planes[static_cast<std::size_t>(p - 1)];
    cb.cpkind(p) = q.kind;
    for (int k = 1; k <= 3; k++) {
      cb.cphkl(k, p) = q.hkl[k - 1];
      cb.cpcart(k, p) = q.cart[k - 1];
    }
  }
  cb.edgesinfaces = c.edgesinfaces ? 1 : 0;
  // A scalex of zero or less switches scaling off.
  cb.twinscaleon = c.scalex > 0 ? 1 : 0;
  cb.twinscalex = c.scalex;
  settwinscales();
}

void enterguests(const SweepCase& c)
{
  for (const SweepGuest& g : c.guests) {
    // The first guest becomes crystal 2.
    const int n = ++cb.nxtl;
    dev::entercrystal(n, g.cls, g.cell, g.forms);
    dev::enterguest(n, g.type, g.hostface.data(), g.hostdir.data(), g.guestface.data(), g.guestdir.data(), g.dist);
  }
  if (!c.guests.empty()) cb.interedges = c.interedges ? 1 : 0;
}

void entercase(const SweepCase& c)
{
  enterbase(c);
  // The model stays in the crystal's frame (no initial or clinographic turn), where the
  // oracle builds it.
  cb.initang[0] = cb.initang[1] = cb.initang[2] = 0.0;
  cb.clinoinit = 0;
  cb.orifile = 0;
  entertwins(c);
  enterguests(c);
}

}  // namespace vx::test
