// The space-group library: symmetry operations in integer arithmetic (Seitz matrices
// with translations in twelfths), Hall symbols, the table of the 530 settings, group
// completion, operator text and reflection conditions.
//
// The library shows nothing itself. A failing function stores its message in the
// library-wide error text (only when that is empty, so the first failure of an
// operation is kept) and returns a negative or null result; callers clear the text
// before an operation and read it afterwards.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vx {

constexpr int STBF = 12;              // translation base: translations in twelfths of the cell edges
constexpr int kSeitzCapacity = 192;   // operations of the largest crystallographic group (F m-3m)
constexpr int kMaxLenHallSymbol = 39; // characters of a built Hall symbol
constexpr int kLastSgNumber = 230;    // space-group numbers run from 1 to this

// One symmetry operation x' = R x + t. R row by row (x' = R[0]x + R[1]y + R[2]z, ...);
// t in twelfths, reduced into 0..11 in every list.
struct SeitzMx {
  int R[9];
  int T[3];
};

// The inversion through the origin, -x,-y,-z.
inline constexpr SeitzMx kInversion = {{-1, 0, 0, 0, -1, 0, 0, 0, -1}, {0, 0, 0}};

// Description of a rotation part.
struct RotMxInfo {
  int AxisDirection[3];  // axis (mirror: plane normal); (0,0,0) for 1 and -1
  int Order;             // 1, 2, 3, 4, 6; negative for improper rotations (-2 mirror)
  int Inverse;           // the matrix is the inverse of the reference matrix
  char ReferenceAxis;    // 'z', 'x', 'y' for the cyclic orientations, 'o' otherwise
  char DirCode;          // '.', '=', '"', '\'', '|', '\\', '*'
};

struct CentringInfo {
  char Code;
  int nTrVector;
  int TrVector[4][3];  // twelfths
};

// One setting of the table of space groups.
struct SgNameRow {
  const char* HallSymbol;  // leading blank or '-'
  int SgNumber;
  const char* Extension;   // "" for the only or standard setting
  const char* SgLabels;    // Hermann-Mauguin alternatives, " = " between them
};

// The centrings P, A, B, C, F, I, R, S, T in this order.
extern const CentringInfo TabCentring[9];
const CentringInfo* FindCentring(char code);

// The crystal's lattice code (cb.latcode) of a centring letter and back, in the order
// of TabCentring: P 1, A 2, B 3, C 4, F 5, I 6, R 7, and S 8, T 9 (the R centring on
// other axes, which only a Hall symbol names). 0 for a character or a code of none.
int LatticeCode(char letter);
char LatticeLetter(int code);

struct SgRecord {
  int CentricKind;        // 0 acentric; 1 inversion at a lattice point added; -1 completed centric
  int ShiftedInversion;   // inversion centre off the lattice points of the origin
  const CentringInfo* Centring;
  int LatticeStatus;      // -1 centring raised, translations missing; 1 added; 0 removed again
  int HallShift[3];       // twelfths
  int SeitzCount;
  int SeitzCapacity;
  SeitzMx* ListSeitzMx;        // caller-owned, SeitzCapacity entries
  RotMxInfo* ListRotMxInfo;    // caller-owned, parallel to ListSeitzMx, or null
  int LatticeOrder;
  int PointOrder;
  int CrystalSystem;      // 0 unknown, 1 triclinic .. 7 cubic (library numbering)
  char UniqueAxis;        // 'x', 'y', 'z' or 0
  char UniqueDir;         // direction code of the principal rotation or 0
  int SettingNote;        // 0 unknown, 1 enantiomorphic, 2 obverse, 3 reverse
  int PointGroupCode;     // (index * 33 + class) * 12 + Laue class: PointGroupIndex, PointGroupClass
  int GeneratorCount;
  int GeneratorList[4];
  char HallSymbol[kMaxLenHallSymbol + 1];
  const SgNameRow* TableRow;
  const int* ToPrimitiveMx;  // 9 integers, rows, or null
  int nSSVec;                // structure seminvariants: -1, never computed here
  int SSVec[3][3];
  int SSMod[3];
};

// Resets a record to the empty P group, keeping its lists and capacity.
void ClearSgRecord(SgRecord& sg);

// --- error text ------------------------------------------------------------------
const char* SgErrorText();
void ClearSgError();
void NoteSgError(const char* text);  // stored only when the text is empty

// --- integer algebra --------------------------------------------------------------
int ModPos(int a, int m);  // a reduced into 0..m-1 (C++ % keeps the sign of a)
void RotMxProduct(int* out, const int* A, const int* B);
void RotMxConjugate(int* M, const int* P, const int* Q);
void RotMxTimesVector(int* out, const int* R, const int* v, int modulus);
void SeitzMxProduct(SeitzMx& out, const SeitzMx& A, const SeitzMx& B);
void RotMxCofactors(const int* R, int* out);
void RTMxProductScaled(SeitzMx& out, const SeitzMx& A, const SeitzMx& B, int scale, int modulus);
int RotMxTrace(const int* R);
int RotMxDeterminant(const int* R);

// --- tests on operations -----------------------------------------------------------
int RotMxType(const int* R);
int GetRotMxInfo(const int* R, RotMxInfo* info);
const RotMxInfo* RotMxInfoAt(const SgRecord& sg, int index, RotMxInfo* buffer);
int SearchRotation(const SgRecord& sg, int order, int exact, char axis, char dircode);
// Every operation of a completed group: the list entries, their negatives when the
// inversion is implied, each with every centring vector. Returns the count, or -1 when
// more than cap.
int FullGroupOps(const SgRecord& sg, SeitzMx* out, int cap);

// Matrix of the first reference rotation with this order and direction code, or null.
const int* RefRotationMx(int order, char dircode);
// Turns a rotation about z into the same rotation about axis 'x' or 'y'.
void TurnToAxis(int* M, char axis);
int IsLatticeTr(const CentringInfo& c, const int* t);
int MatchSeitzMx(const CentringInfo& c, const SeitzMx& A, const SeitzMx& B);
int ClassifySeitzMx(SgRecord& sg, const SeitzMx& S, int extend);

// --- table of settings (sg_lookup.cpp, data in sg_table.cpp) -------------------------
constexpr int kSgTableRows = 530;
extern const SgNameRow TabSgName[kSgTableRows];
extern const char* const TabSchoenfliesSymbols[kLastSgNumber + 1];  // by number; entry 0 unused

struct SgExtension {
  char Origin;           // ' ', '1', '2'
  char Cell;             // ' ', '1', '2', '3'
  char Basis;            // ' ', 'H', 'R'
  const char* AxisCode;  // canonical axis code (compare by identity) or null
};
int ParseSgExtension(const char* text, SgExtension& out);
const SgNameRow* LookupSgTable(const char* symbol, char convention);
void MakeAxisCode(char letter, const char* symbol, char* out, int outsize);

// --- Hall symbols and completion -----------------------------------------------------
// Reads a Hall symbol into sg; -1 with the message in SgErrorText() when it cannot be
// read. Only a symbol read to its end sets the crystal's cb.lattice and cb.latcode.
int ReadHallSymbol(const char* text, SgRecord& sg);
int AppendSeitzMx(SgRecord& sg, const SeitzMx& S);
int Add2ListSeitzMx(SgRecord& sg, const SeitzMx& S);
int AddLatticeVectors(SgRecord& sg, const CentringInfo& c);
void ApplyHallShift(SgRecord& sg);
int CompleteSgInfo(SgRecord& sg);
int SortSgInfoList(SgRecord& sg, int* scratch);
int FindXtalSystem(SgRecord& sg, int keep_shift);
int BuildHSym(SgRecord& sg);
// Whether the Hall symbol, read back, gives the operations of the completed group (each
// with every centring translation, up to whole translations): 1 when it does, 0 when it
// gives other translations of the same rotations (another origin may do), -1 when not
// even the rotations (or the symbol does not read). Nothing is reported; the crystal's
// centring and the library's error text stay as they were.
int HallSymbolReadBack(const char* symbol, const SgRecord& sg);

// The parts of a PointGroupCode, which CompleteSgInfo makes: the point-group setting
// 1..40 (the index of PointGroupName: "321" and "312" apart) and its class 1..32 in
// the international order (the two settings alike). 0 each for the code 0 (unknown).
int PointGroupIndex(int code);
int PointGroupClass(int code);
// The symbol of a point-group setting 1..40; "Unknown" for another index.
const char* PointGroupName(int index);

// --- space-group type (sg_type.cpp, sg_typeofops.cpp) ----------------------------------
// The number 1..230 of a completed group in any setting, the table's or not: the group
// and the first table setting of each number of its point-group class, both in
// primitive cells, compared under a change of basis (an integer matrix of elements -1,
// 0 and 1 and determinant +1 in the primitive cells, keeping the hand) and an origin
// shift (twenty-fourths). 0 when none matches.
int SgTypeNumber(const SgRecord& sg);

// A change of basis: the new axes are the old ones times P / den (column j of P, over
// den, holds the old-axis components of new axis j); den > 0.
struct SgBasis {
  int P[9];  // rows
  int den;
};
// The number of the group's type, as SgTypeNumber gives it, and every change of basis
// of that search (with an origin shift) that carries the group onto the first table
// setting of that number; 0 and none when no table group matches.
int SgStandardBases(const SgRecord& sg, std::vector<SgBasis>& out);

// A group in any cell and setting from its operations alone (sg_typeofops.cpp),
// without the completion (which reads the settings it knows): the operations closed
// under products modulo whole translations, the lattice from the pure translations,
// the type from the type search in its primitive cell.
enum class SgOpsFault {
  None,
  Crystallographic,  // a product is no rotation a crystal can have
  TooMany,           // more rotations than a point group has, or lattice points than 64
  NoType,            // no type of the table matches
};
struct SgOpsType {
  int number = 0;                             // 1..230
  std::vector<SgBasis> bases;                 // each carries the group onto number's first table setting
  int operations = 0;                         // modulo whole translations
  int translations = 0;                       // pure translations in the cell, the zero one counted
  bool centric = false;                       // the inversion, at some point, is one of them
  std::vector<std::array<int, 9>> rotations;  // on the operators' axes, rows, each once, sorted
};
// culprit, when given, receives the index of the operation whose adding spoiled the
// group (-1 when none is to blame).
SgOpsFault SgTypeOfOps(const std::vector<SeitzMx>& ops, SgOpsType& out, int* culprit = nullptr);

// --- operator text --------------------------------------------------------------------
// Operator text ("-x+1/2,y,-z") to a Seitz matrix with translations in 1/tbase;
// -1 when it cannot be read, why (when given) then receiving the reason ("the
// translation 7/24 is not a multiple of 1/12", "the coefficient 2 of x is not 1 or -1",
// "it has 2 parts, not 3", "unexpected 'a' in its first part"), else empty.
int ParseSymXYZ(const char* text, SeitzMx& out, int tbase, std::string* why = nullptr);
const char* FormatFraction(int num, int den, int decimal, char* buf, int size);
const char* RTMx2XYZ(const SeitzMx& S, int rbase, int tbase, int decimal, int trfirst, int lower,
                     const char* sep, char* buf, int size);

// --- reflection conditions -------------------------------------------------------------
int HklAbsent(const SgRecord& sg, int h, int k, int l, int* restriction);

}  // namespace vx
