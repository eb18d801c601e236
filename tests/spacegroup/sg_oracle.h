// Independent oracles of the space-group tests: spglib (linked C library) for the
// operations of the 530 settings, and Python programs run with /usr/bin/python3
// (gemmi, numpy). A missing oracle fails the test that asks for it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "spacegroup/sg_lib.h"

namespace vx::test {

// One operation as comparable integers: rotation rows, then translation in twelfths.
using OpKey = std::array<int, 12>;

OpKey opkey(const SeitzMx& s);

// Every operation of spglib's setting (number, extension), sorted; empty when spglib
// has no such setting. hall receives spglib's Hall number.
std::vector<OpKey> spglibops(int number, const std::string& ext, int* hall = nullptr);

// Every operation of our completed group, sorted.
std::vector<OpKey> ourops(const SgRecord& sg);

// spglib's space-group number of a full list of operations (translations in twelfths)
// in a cell of edges a, b, c and angles alpha, beta, gamma (degrees) that suits them;
// 0 when spglib finds no type.
int spglibtype(const std::vector<OpKey>& ops, const double cell[6]);

// Operator text of an operation written independently of the library's: "-x+y+1/2",
// fractions reduced as files write them.
std::string xyztext(const OpKey& k);

int det3(const int* m);
void mul3(int* out, const int* a, const int* b);

// The operations of a group carried into new coordinates x' = (A / den) x + s (A
// integer of positive determinant, s in twelfths), each once: with den above 1 the new
// cell is larger and the old whole translations become centring ones. Empty when A
// does not take the group's lattice to one holding the integer one, or a translation
// is no whole number of twelfths.
std::vector<OpKey> carried(const std::vector<OpKey>& ops, const int* a, const int* s, int den = 1);

// Coordinates in a primitive cell of a centred lattice (centring letter of a Hall
// symbol): an integer matrix taking every centring translation to whole ones.
const int* primitivecell(char centring);

// Whether operator text can give the operations (its coefficients are -1, 0 and 1).
bool writable(const std::vector<OpKey>& ops);

}  // namespace vx::test
