// Fields of the space-group layer kept in the two global records: SgCrystalFields
// joins CrystalBlock and SgStateFields joins StateBlock.
#pragma once

#include "core/capacity.h"
#include "core/table.h"

namespace vx {

struct SgCrystalFields {
  // --- space group of the crystal (set by setspgrp / spgfromops) ----------------
  int sgnum;             // space-group number 1..230, 0 none
  Str<64> sgnumstr;      // the number with ':' and the setting extension ("14:b1")
  Str<64> sghm;          // Hermann-Mauguin symbol, '_' between the parts
  Str<64> sghall;        // Hall symbol
  int sgentry;           // how the symbol was given: 0 H-M (or Schoenflies), 1 Hall, 2 number
  int sgvol1;            // look symbols up with the Volume I conventions

  // --- Donnay-Harker list ----------------------------------------------------------
  int dhfunc;            // central distance from d: 0 1/d, 1 exp(-k d), 2 d exp(-k d)
  double dhk;            // the constant k (1/Angstrom)
  int dhmax[3];          // largest h, k, l
  int dhnforms;          // most forms kept in the list

  // --- centring and operators of the last structure-file import ------------------
  char lattice;          // centring letter P, A, B, C, F, I, R (S, T after a Hall symbol)
  int latcode;           // 1 P, 2 A, 3 B, 4 C, 5 F, 6 I, 7 R, 8 S, 9 T
  int nsymxyz;           // operators in symxyz
  // Operators as xyz text, one per slot: the file's text where it fits, else the
  // operator's short form, which always fits ("-x-y-z+11/12" three times: 38 characters).
  Tab<Str<40>, "symxyz", kMaxSymXyz> symxyz;
};

// The space-group layer keeps no application state of its own.
struct SgStateFields {
};

}  // namespace vx
