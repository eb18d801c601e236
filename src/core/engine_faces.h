// Face side of the morphology engine: the routines behind setpgnum, expandforms,
// setupfaces, dropsectors, cartforms and the symmetry elements that other parts of
// the program (striations, space groups, dialogs, tests) call directly.
#pragma once

#include <array>
#include <vector>

namespace vx {

// --- point-group classes and face generation -------------------------------------
void setpgsym();                 // xtlpgsym of the current crystal from its class code
void sgaltorient(int sgnum);     // class code + 100 for a space group in the alternative orientation
void dspacing(int h, int k, int l, double& d);  // interplanar spacing; 0 for an impossible cell or (0 0 0)
void prsb(int code);             // generator code 1..14 on the faces iface2..iface1
void addfaces(int i, int j, int k);  // one index operator on the faces iface2..iface1
// The index operators of generator code 1..14, each three index codes (+-1..3 take h,
// k or l with that sign, +-4 gives +-(h + k)); returns their number, 0 for another code.
int indexmaps(int code, bool alt, int maps[5][3]);
// The integer matrix of one index operator: (h k l) becomes (h k l) s.
void indexmatrix(const int map[3], int s[3][3]);
// An index operator as its integer matrix s, by rows: (h k l) becomes (h k l) s.
using IndexOp = std::array<int, 9>;
// The index operators of class ipg (pggenerators, on rhombohedral axes when rhomb, in
// the alternative orientation when alt), closed under products: the identity and every
// operator with which the faces of a form are made, each once, sorted.
std::vector<IndexOp> classops(int ipg, bool rhomb, bool alt);

// --- sectors ---------------------------------------------------------------------
// setupfaces without the sector planes: every face takes part in the corner search.
void setupallfaces();
// Whether the current crystal's corners and edges close a solid (closetest, silently).
bool solidclosed();
void PRSB2(int code);            // sector plane of code 1..10
void addsector(int h, int k, int l);
void prsb3(int code);            // corner replication code 1..13
void symcorners(const int* hklop, const int* xyzop);

// --- symmetry elements -----------------------------------------------------------
void prsbx(int code);
void addsymels(int t1, int t2, int t3);
void dupsymel();

// Direct axes of the current crystal from its cell into axismat / axisinv. Returns
// 0 (after the message "Impossible unit cell ...", with iabort set) for a cell that
// cannot exist.
int setaxes();

}  // namespace vx
