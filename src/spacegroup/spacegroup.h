// The program's space-group layer, between the library (sg_lib.h) and the crystal:
// the current crystal's space group from a symbol (setspgrp, with the Donnay-Harker
// list of forms) or from imported operators (spgfromops), the number text and symbols
// a table row gives, and the group of a symbol or of operators looked up aside,
// leaving the crystal as it was (SgGroupAside, sgsymbols, spgtypefromops,
// spgtypefromhall). The notices of setspgrp and spgfromops go straight to a box titled
// kMessageTitle (ui::message), and so does the one notice of spgtypefromops, on
// operators that are not a listing of their group; the other look-ups aside show
// nothing, and all of them hand their reason to the caller.
//
// Operators list their group as files write them: every operation, or one for each
// lattice point (the centring given apart, as by a SHELX LATT), or, with the centre of
// a centrosymmetric crystal given apart (a SHELX LATT above 0), the proper half of
// either. spgfromops and spgtypefromops add the centre and the centring of cb.latcode
// to the listed operators and say a list that is none of these.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "spacegroup/sg_lib.h"

namespace vx {

// A space-group record together with its two operation lists, released with it.
struct SgGroup {
  SgRecord rec{};
  std::unique_ptr<SeitzMx[]> mx;
  std::unique_ptr<RotMxInfo[]> info;
  // Allocates the lists (kSeitzCapacity entries) and resets the record to the empty P
  // group; false when the memory could not be had.
  bool allocate();
};

// Symbol of kind 0 (Hermann-Mauguin or Schoenflies), 1 (Hall) or 2 (number) to a
// completed group, and its centring letter into cb.lattice / cb.latcode. Returns -1
// with the message in SgErrorText(), the centring unchanged.
int SgFromSymbol(SgGroup& g, const char* symbol, int kind, int vol1);

// The group a symbol gives, looked up aside: the crystal is not changed (its centring
// kept) and nothing is shown. False when the symbol gives none, the layer's message
// then in why (when given) and in SgErrorText().
bool SgGroupAside(SgGroup& g, const char* symbol, int kind, int vol1, std::string* why = nullptr);

// The notice on a group whose setting the table does not list: it has no
// Hermann-Mauguin symbol (setspgrp, spgfromops and the import show it).
inline constexpr const char* kNoSgSymbols = "Unable to assign space-group symbols";

// kNoSgSymbols as an import says it, for a group of type number (1..230; 0 when no
// type is known): with the type named, so that the notice does not read as a failure
// ("Unable to assign space-group symbols: the group is R 3 (No. 146) in a
// non-standard cell or origin, and is used as given"). The symbol is the type's short
// one, the first of the table's labels for it. The Hermann-Mauguin and Hall symbols
// the crystal keeps (empty: none) are named, and the head names only those it lacks
// ("Unable to assign a Hermann-Mauguin symbol: the group is P 1 (No. 1) in a
// non-standard cell or origin, with the Hall symbol C 1, and is used as given").
std::string nosymbolsnotice(int number, const std::string& hm = "", const std::string& hall = "");

// The number of a table row with its setting ("14:b1", "225"), as sgnumstr holds it.
std::string numberstring(const SgNameRow& row);

// The crystal's space-group number (cb.sgnum) and its text (cb.sgnumstr), the one
// writer of that text: with a table row, the row's number and numberstring ("14:b1");
// without one, the number alone ("14", a type whose setting the table does not list),
// or no text for none (0).
void setsgnumber(int number, const SgNameRow* row = nullptr);

// The crystal takes a table row as the operators of that setting give it: the row's
// Hall symbol, settingsymbol and number (setsgnumber), and the class of the group's
// point group, in the alternative orientation where the number has one.
void takerow(const SgNameRow& row, const SgRecord& sg);

// The Hermann-Mauguin symbol kept for a row of the table: the full symbol of the
// setting, which is the second of the labels' alternatives when there are more
// ("C_2 = B_1_1_2 = B_2" gives "B_1_1_2"), without blanks, and ":1", ":2", ":H" or
// ":R" for a setting extension starting with that character.
std::string settingsymbol(const SgNameRow& row);

// Whether a Hermann-Mauguin symbol names the completed group sg in its own setting as
// the program reads it: with P put for its lattice letter it is a symbol of the
// tables, and the Hall symbol of that row with the letter put back gives the group's
// operations ("A -1" names -A 1, "F 1 2/m 1" -F 2y). A symbol the tables hold names
// only a setting of theirs; one read otherwise ("P 21212(a)") names none the program
// can tell. Nothing is shown and the crystal is not changed.
bool symbolnamesgroup(const char* hm, int vol1, const SgRecord& sg);

// The Hermann-Mauguin symbol a Hall symbol or a number gives: the row's labels from the
// second alternative on, alternatives and blanks kept ("C_2 = B_1_1_2 = B_2" gives
// "B_1_1_2 = B_2", "P_21/c = P_1_21/c_1" gives "P_1_21/c_1"), with the choice of
// settingsymbol appended.
std::string labelsymbol(const SgNameRow& row);

// The three symbols the group of a symbol of that kind has, as setspgrp stores them
// (the number with its setting; the Hermann-Mauguin symbol from a Hall symbol or a
// number; the Hall symbol from a Hermann-Mauguin symbol or a number), the others left
// as they are; the crystal is not changed. Gives an empty text, or, when the symbol
// gives no group, the layer's message for the caller to show (titled kRefusalTitle),
// the symbols then left alone.
std::string sgsymbols(const char* symbol, int kind, int vol1, std::string& hm, std::string& number, std::string& hall);

// Returns 1 when the symbol gives no group (the message has been shown), 0 otherwise.
// An import's call (fromimport) makes no Donnay-Harker list and leaves the notices on
// the group's symbols and the crystal's axes to the import, which may still change
// the axes (axisnotes; "Unable to assign space-group symbols").
int setspgrp(const char* symbol, int kind, int vol1, int fromimport);

// The notices on a group against the current crystal's axes: its crystal system not
// the cell's, rhombohedral axes with a group on other axes, a group on rhombohedral
// axes with a cell that has none. A group of the library's crystal system libsystem
// (1 triclinic .. 7 cubic), on rhombohedral axes or not; the group of a completed
// record; a type found from operators alone, on rhombohedral axes as rhombaxesgroup
// tells from its rotations.
void axisnotes(int libsystem, bool rhombgroup);
void axisnotes(const SgRecord& sg);
void axisnotes(const SgOpsType& t);

// Whether the library's crystal system libsystem (1 triclinic .. 7 cubic) is trigonal.
bool trigonalgroup(int libsystem);

// Whether a group of the library's crystal system libsystem with these rotations (rows, on the cell's axes) stands on
// rhombohedral axes: a trigonal group whose 3-fold axis is a body diagonal of the cell. A cubic group, whose 3-fold
// axes lie there too, does not.
bool rhombaxesgroup(int libsystem, const std::vector<std::array<int, 9>>& rotations);

// Class of the current crystal from the library's point group 1..40.
void setpgclass(int libpg);

// The notice on the alternative orientation of the point group, for cb.sgnum.
void orientnote();

// 1 when a form parallel to (h k l) has a value not above v (drop the new one);
// 0 otherwise, after removing a parallel form of larger value.
int dupform(int h, int k, int l, double v);

// The Donnay-Harker list of the main crystal from a completed group.
void dhlist(const SgRecord& sg);

// Why the operator text of a slot cannot be read: "Symmetry operator TEXT cannot be
// read", the text whole, with the reason (ParseSymXYZ) after ": "; empty when it reads.
std::string symopfault(const char* slot);

// What a slot of cb.symxyz keeps of an operator written so: the text itself when it
// fits the slot, else the operator's own short form ("x+1/2,y+1/2,z+1/2" for
// "x+0.500000,y+0.500000,z+0.500000"), which always does; empty when the text is too
// long for the slot and cannot be read (symopfault says why).
std::string slottext(const char* text);

// The operators of a file refused when they were stored (they never reached a slot),
// in file order: how many were stored before each, and why.
using DroppedOps = std::vector<std::pair<int, std::string>>;

// Every operator of the file that cannot be read, in file order, each once, one to a
// line: the reasons of dropped where they stood among the cb.nsymxyz slots of
// cb.symxyz, and symopfault of each slot that does not read. Empty when there is none.
std::string unreadableops(const DroppedOps& dropped = {});

// Space group of the current crystal from the cb.nsymxyz operators in cb.symxyz.
// Returns 1 when a group was assigned, 0 otherwise. With keep, the completed record
// is handed over to it. Operators of a setting the table does not list (an A-centred
// triclinic cell, an origin of its own, a C-centred cell taken to a primitive one)
// give the Hall symbol of the operators (empty when no Hall symbol reads back as
// them), the number of their type (SgTypeNumber) and the class of their point group,
// and leave the Hermann-Mauguin symbol as it was; without anysetting a message says
// that the table has no symbols for them. An inversion off the origin is a centre of
// symmetry. Operators that give no group show nothing: why, when given, receives the
// reason when it is one to tell (symopfault of every operator that cannot be read,
// each once, one to a line), else it is empty
// (the completion does not know the setting: spgtypefromops may); centringclash, when
// given, tells operators that do not fit the centring of cb.latcode. A list that is
// not a listing of the group (above) is said ("Space-group symmetry operations
// apparently invalid").
int spgfromops(SgGroup* keep = nullptr, bool anysetting = false, bool* centringclash = nullptr,
               std::string* why = nullptr);

// The type of the group the cb.nsymxyz operators describe, in any cell and setting
// (SgTypeOfOps), with the inversion of a centrosymmetric crystal and, withcentring, the
// translations of the centring of cb.latcode, which must then be the lattice of the
// operators (else centringclash). Sets nothing of the crystal. Returns 1 when a type
// was found, a list that is not a listing of the group said as by spgfromops (with or
// without why); 0 with the reason in why, when given (naming every operator that cannot
// be read, as spgfromops does, or the operator to blame), otherwise. Without notice,
// a list that is not a listing of the group is not said (a look-up that decides
// nothing yet).
int spgtypefromops(SgOpsType& out, bool withcentring, bool* centringclash = nullptr, std::string* why = nullptr,
                   bool notice = true);

// The type of the group a Hall symbol describes when the completion does not take it
// (an axis in a direction of its own): its operations read and typed as above. The
// crystal's centring is kept. Returns 1 when a type was found.
int spgtypefromhall(const char* symbol, SgOpsType& out);

}  // namespace vx
