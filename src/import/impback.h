// The import back end: what every structure-file reader hands over. A reader starts a
// data set on the current crystal (begindataset), fills an ImportHeader on its own
// stack, appends symmetry operators, forms and data-set names, passes its atom and
// bond records to the empty hooks, and ends with importfinish, which writes title,
// cell, crystal system, centring, space group and default forms into the crystal.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// The record a reader fills (zero-initialised) and passes by value to importfinish.
struct ImportHeader {
  char hmsymbol[40];    // Hermann-Mauguin space-group symbol as in the file
  char hallsymbol[40];  // Hall symbol
  char numbertext[32];  // space-group number as text
  char schoenflies[6];  // Schoenflies point-group symbol
  char pgsymbol[6];     // international point-group symbol
  char latletter[2];    // centring letter P, A, B, C, F, I or R
  char title[82];       // title of the structure
  int sgnumber;         // space-group number, 0 none
  int system;           // crystal system as xtlsys (1 triclinic .. 7 cubic); for completecell
  int nocentre;         // 1: no centre of symmetry
  int rhombaxes;        // cell given on rhombohedral axes
  int lattype;          // 1..7 for P, A, B, C, F, I, R; 0 or less: from hmsymbol
  int aux1;
  int aux2;
  int uniqueaxis;       // monoclinic unique axis: 0 b, 1 a, 2 c
  int aux3;
  double cell[6];       // a, b, c (Angstrom), alpha, beta, gamma (degrees)
  bool havecell;        // a unit cell was found
  bool haveops;         // operators were stored with addsymop / addsymopmatrix
  bool havetransf;      // transf holds a fractional transformation (CIF)
  int aux4;
  int aux5;
  int symoption;        // symmetry option of a TREMLOX file
  int aux6;
  int aux7;
  int aux8;
  char auxtext[128];
  double transf[12];    // transformation matrix column by column, then its translation
  // Each cell value as the file wrote it (with its unit when not Angstrom), empty when
  // not kept: a refused cell names its values so. A value that is no number at all is
  // NaN in cell.
  char celltext[6][48];
};

// One atom line of a reader. Nothing keeps it: the atom hooks drop it.
struct ImportAtom {
  char label[32];
  char element[8];
  int number;
  double oxidation;
  char wyckoff[16];
  double x, y, z;
  double occupancy;
};

// A residue record of the macromolecular CIF tables (dropped like the atoms).
struct ImportResidue {
  char name[4];
  int seq, first, last;
  char chain;
};

// Starts a data set on the current crystal: triclinic, acentric unit cell, lattice P,
// the operator list emptied; mode 2 or more stores "X,Y,Z; " as the first operator.
void begindataset(int mode);

// Largest Miller index of a form a structure file gives: far below what overflows the
// index arithmetic of the forms (sums of products by a setting's matrix).
inline constexpr int kMaxImportHkl = 999;

// Appends the form (h k l) (each rounded to the nearest integer, halves away from
// zero) with central distance d to the last crystal. False when the table is full
// (the user has been warned). A form with an index beyond kMaxImportHkl is refused
// with a message and the import goes on (true).
bool importform(double h, double k, double l, double d);

// Appends one operator as xyz text: the text as written, or the operator's short form
// when the text is longer than a slot (slottext). At 192 operators the rest are dropped
// with one message per import; a text longer than a slot that cannot be read is refused
// for its fault, which the group choice names.
void addsymop(const char* text);
// An operator the reader itself could not read (a translation that is no operator's),
// with why ("Symmetry operation 2 of the file cannot be read: ..."): nothing is stored,
// and the group choice counts it among the operators refused when they were stored,
// naming it by why.
void refusesymop(const std::string& why);
// The operator of three rows (x, y, z coefficient, translation) as xyz text, stored
// as addsymop stores it.
void addsymopmatrix(const double rows[12]);
// The text addsymopmatrix stores for the rows ("1/2-X,+Y,1/2+Z; ").
void symopmatrixtext(const double rows[12], char out[32]);

// Stores a data-set name in slot index (0..99); from 100 on the message comes once per
// import and the result is false.
bool adddataset(const char* name, int index);

// The SHELX instruction keywords the SHELX reader skips.
bool addshelxkey(const char* word);
bool isshelxkey(const char* word);

void pdbwarning();

// Completes the header's cell from its system and stores it in the current crystal.
void completecell(ImportHeader* h);

// Whether a cell value of the header is one the file gave: a reader leaves a value the
// file did not give at 0, and a file writes 0 for one it does not know (a -0, or a text
// that is no number, is a value given).
bool cellvaluegiven(double v);

// Whether the header holds a cell the file gave (every value given, if not all
// possible), and whether it names any symmetry (symbol, Hall symbol, number 1..230 or
// operators). importfinish refuses a header with neither.
bool cellgiven(const ImportHeader& h);
bool symmetrygiven(const ImportHeader& h);

// Lattice code of a centring letter: A 2, B 3, C 4, F 5, I 6, R 7, anything else 1.
int latcodeorprimitive(char letter);

// How a reader's operators stand to its space-group number and symbol.
enum class OpsCheck {
  None,    // the group choice alone (impgroup.h) decides between them
  Decide,  // operators that give a group give it, in their setting, whatever impsym
           // asks; a number or symbol of another type is said (impgroup.h, road 0)
};

// Turns the header into the current crystal (title, cell, system, centring, space
// group) and adds default forms when the crystal has fewer than two. forceops: the
// reader's operators are used whatever impsym says; check: see OpsCheck. The group and
// every refusal of the file are takegroup's rule (import/impgroup.h). Returns false,
// the message shown, when the file is refused: the reader returns it, and the import
// leaves the model as it was.
bool importfinish(bool forceops, ImportHeader h, OpsCheck check = OpsCheck::None);

// The limit messages of operators and data sets are shown once per import; this
// starts an import (called when a reader starts).
void resetimportlimits();

// The empty hooks of the atom, bond and auxiliary records: they keep nothing.
bool atomlistbegin(int count);
bool atomlistadd(ImportAtom atom, void* p1, void* p2);
void atomtypeadd(const char* block64, int kind, int flag, int* p);
bool atomquery();
bool bondlistbegin(int count);
void bondlistadd(int a, int b, int c);
void residueadd(ImportResidue r);
void auxrecordadd(int kind, const std::int32_t values[10]);
void auxfinish();

// Atom records handed to atomlistadd since the count was last reset (the developer
// tool reports it).
int atomcount();
void resetatomcount();

}  // namespace vx
