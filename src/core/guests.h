// The epitaxial crystals (guests) of the model: crystals 2 .. nxtl, each with its own
// run of forms in the shared form table and its own per-crystal tables.
//
// Every operation here checks its room before it changes anything: a full crystal
// table warns "Limit reached for epitaxial crystals: <nxtl>", a full form table
// "Limit reached for input forms: <maxform>", and the model is then as it was.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vx {

// How guest n sits on the host: what the relations dialog edits.
struct EpiRelation {
  int rel[12] = {};       // host face h k l, host vector u v w, guest face h k l, guest vector u v w
  double cart[12] = {};   // Cartesian mode: the same four as real vectors (unit vectors when stored)
  double dist = 0.0;      // central distance of the contact face, or centre to centre
  int type = 2;           // 1 contact, 2 interpenetration
  double trans[2] = {};   // translation along and across the host vector
};

// Removes every guest: their forms leave the form table, one crystal remains, epitaxy
// is off and the main crystal becomes the current one.
void dropguests();

// Copies every per-crystal entry of crystal src into slot dst: title, cell, system,
// symmetry (class and symbol, or the Cartesian symmetry file, matrices and centre
// flag), colour, growth times, form run, the relation to the host in both modes and
// what the engine keeps per crystal. The forms themselves stay where they are.
void copycrystal(int dst, int src);

// Twins and guests exclude each other. With twin laws present asks "Twins are present
// - do you want to delete them ?"; Yes removes the laws. False when they stay.
bool asktwins();

// What refuses one more guest while the crystal table has room: in the Cartesian mode
// a crystal beyond those that have symmetry matrices ("Symmetry matrices are kept for
// crystals 1 to 5 only - crystal 6 cannot be added in the Cartesian mode"), for the
// caller to show (titled kRefusalTitle); empty when nothing does.
std::string guestaddrefusal();

// Whether one more guest fits: the crystal table (a full one warns "Limit reached for
// epitaxial crystals: 20") and what guestaddrefusal refuses (without a word).
bool guestroom();

// Appends a fresh guest (clearcrystal: a unit cubic cell, no title, symmetry,
// relation or forms, growth times 0 and 1) and makes it the current crystal. Returns
// the new crystal, 0 when there is no room (warned, or refused without a word: the
// caller shows guestaddrefusal before).
int addguest();

// Ends an Add: a guest that is not kept (the relations dialog was cancelled) goes
// again with every form entered for it meanwhile, and the main crystal becomes
// current. Epitaxy is on while guests remain.
void endadd(int n, bool kept);

// What refuses Duplicate of crystal m once the tables have room for the copy (a full
// table is duplicateguest's to warn): guestaddrefusal, for the caller to show (titled
// kRefusalTitle) before duplicateguest asks; empty when nothing does.
std::string duplicaterefusal(int m);

// Copies crystal m (the main crystal or a guest) as a new guest after asking
// "Duplicate main crystal ?" or "Duplicate epitaxial crystal no. <m - 1> ?" (OK/Cancel):
// its title, cell, symmetry, colour and forms with every field; the relation is preset
// to host (1 0 0) [0 0 1], guest (-1 0 0) [0 0 1], distance 0, translation 1 along the
// host vector. Gives the new crystal (current), or 0 when m is no crystal, there is
// no room (warned), the user declined, or, without a word, duplicaterefusal refuses.
int duplicateguest(int m);

// Deletes guest n (2 .. nxtl) after asking "Delete epitaxial crystal number <n> ?":
// its forms leave the form table and every later crystal moves down one place with
// all its per-crystal data and its forms; the main crystal becomes current. False
// when n is no guest or the user declined.
bool deleteguest(int n);

// Adds a guest read from a data file. read is the data-file reader's append mode
// (the program's file dialog, or a given path), which adds the file's crystal after
// the present ones and calculates; it returns 0 when nothing was read (the reader has
// said why). The new crystal gets growth times 0 and 1 and becomes current. Returns
// it, or 0 (no room: warned, or refused without a word as by addguest; read is then
// not called).
int readguest(const std::function<int()>& read);

// What the growth zones take beyond the stored settings: the host (crystal 1) grows
// through the whole run, from time 0 to time 1 (no file or dialog keeps its times).
// A fresh model (clearmodel, resetnewmodel), the data-file reader and the OK of every
// dialog that sets up zones call it.
void zonesetup();

// The largest distance of a guest from its host that is taken: the picture is fitted
// to crystals whose corners lie within some 1e5 of the origin, and a guest placed
// beyond would leave nothing to see.
inline constexpr double kMaxEpiDistance = 10000.0;

// The refusal of the distance of a guest of the type given (1 contact, else
// interpenetration): a contact distance below 0 ("The distance must be zero or
// greater") or above kMaxEpiDistance ("The distance must be at most 10000"), an
// interpenetration distance beyond kMaxEpiDistance either way ("The distance must lie
// between -10000 and 10000"); no number is refused like a number out of range. Empty
// for a distance that is taken.
std::string epidistrefusal(int type, double dist);

// The refusal of a translation of a guest (k 1: parallel to the host vector, 2:
// perpendicular to it) beyond kMaxEpiDistance either way ("The translation parallel to
// the host vector must lie between -10000 and 10000"); no number is refused like a
// number out of range. Empty for a translation that is taken.
std::string epitransrefusal(int k, double trans);

// The relation of guest n as stored, indices and Cartesian vectors; a type never set
// (0) reads as interpenetration.
EpiRelation getrelation(int n);

// The six checks of a relation, each failure's text once, in order (nothing is
// shown): a zero host face, host vector, guest face or guest vector, and a vector
// that does not lie in its face (hu + kv + lw not 0). The standard mode checks the
// indices rel, the Cartesian mode the vectors cart as typed (zero exactly, the product
// within eps of the product of the lengths), and then once more as unit vectors, the
// product within eps, a pair with a zero vector left out: a vector too short to have
// a direction (cartunit) is refused with "Indices cannot all be zero" (kZeroIndices).
// Last, the distance (epidistrefusal) and the two translations (epitransrefusal).
// Empty when none failed.
std::vector<std::string> checkrelation(const EpiRelation& r, bool cartesian = false);

// Stores the relation of guest n when it passes checkrelation, with the translation
// flag set when a translation is not 0: the indices into epirel, or in the Cartesian
// mode the four vectors as unit vectors into epicart; no text. Otherwise nothing is
// stored and the failures are returned, in order, for the caller to show (one box
// each, titled kRefusalTitle); so is a number that is no guest or a type other than
// 1 or 2, which the dialog and vxedit never give.
std::vector<std::string> storerelation(int n, const EpiRelation& r, bool cartesian = false);

// What refuses Rescale of crystal n by factor, empty when nothing does: a factor that
// is not greater than zero, or one that would carry one of the crystal's central
// distances above kMaxFormDist (factorrefusal), for the caller to show (titled
// kRefusalTitle) before rescaleguest asks. Empty for a number that is no crystal.
std::string rescalerefusal(int n, double factor);

// Multiplies the central distances of guest n's forms by factor after asking
// "Multiply all central distances of crystal <n> by <factor> ?" (OK/Cancel), naming
// the crystal by its number, as the relations dialog and the forms bar show it. True
// when multiplied; false, without a word, for a number that is no crystal, a factor
// rescalerefusal refuses, or the question cancelled.
bool rescaleguest(int n, double factor);

}  // namespace vx
