// Face generation by point-group symmetry, checked against the point-group rotations
// of spglib's space-group database.
#include <array>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <spglib.h>
}

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/engine_faces.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "support/fixture.h"

namespace vx {
namespace {

using Hkl = std::array<int, 3>;

// Fixture that builds crystal 1 in the shared block cb and turns its forms into faces. A test
// calls crystal() to choose the class and empty the form list, form() once for each form, then
// expand() to run expandforms() and read the faces back in the order they were made. Without a
// fresh crystal() between two cases, the forms of the first would still be in the run of the
// second.
class Faces : public test::ModelTest {
protected:
  // One crystal of the given class code on a cell fitting its system.
  void crystal(int code, bool rhomb = false)
  {
    test::unitcrystal(code, rhomb);
    cb.nxtl = 1;
    cb.nform = 0;
    // First 1 with last 0 is an empty run (last - first + 1 = 0), which form() then extends.
    cb.formfirst(1) = 1;
    cb.formlast(1) = 0;
  }
  // Appends a form to crystal 1 and returns its number, counted from 1. Only formlast(1) moves, so
  // the forms of a second crystal have to be written into cb by hand.
  int form(int h, int k, int l, double d = 1.0)
  {
    int f = ++cb.nform;
    cb.formhkl(f, 1) = h;
    cb.formhkl(f, 2) = k;
    cb.formhkl(f, 3) = l;
    cb.formdist(f) = d;
    cb.formlast(1) = f;
    return f;
  }
  std::vector<Hkl> expand()
  {
    // expandforms() adds its faces after the first nface, so a count left over from an earlier run
    // would shift the numbering and use up room below the face limit.
    cb.nface = 0;
    // Cleared first, so that a 1 found afterwards comes from this run.
    sb.iabort = 0;
    expandforms();
    std::vector<Hkl> r;
    for (int f = 1; f <= cb.nface; f++) r.push_back({cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3)});
    return r;
  }
};

// Class 32 (m3m) has 48 operations. A face lying on symmetry elements is mapped onto itself by
// some of them, so {1 0 0} has 48 / 8 = 6 faces, while the general {1 2 3} has the full 48.
TEST_F(Faces, CubicFormsGiveTheirFaceCounts)
{
  struct Row { Hkl hkl; int n; } rows[] = {
      {{1, 0, 0}, 6}, {{1, 1, 1}, 8}, {{1, 1, 0}, 12}, {{1, 2, 3}, 48}};
  for (const auto& r : rows) {
    crystal(32);
    form(r.hkl[0], r.hkl[1], r.hkl[2], 2.5);
    EXPECT_EQ(static_cast<int>(expand().size()), r.n) << r.hkl[0] << r.hkl[1] << r.hkl[2];
    EXPECT_EQ(cb.facefirst(1), 1);
    EXPECT_EQ(cb.facelast(1), r.n);
    for (int f = 1; f <= cb.nface; f++) {
      EXPECT_EQ(cb.faceform(f), 1);
      EXPECT_EQ(cb.facextl(f), 1);
      EXPECT_DOUBLE_EQ(cb.facedist(f), 2.5);
    }
    EXPECT_EQ(cb.formface(1), 1);
  }
}

// The lists are compared as vectors because the order matters here: classes 21 and 11 give the
// same six faces in different sequences. Class 111 has its twofold axes turned against those of
// 11, which leaves only three faces for {1 0 0}.
TEST_F(Faces, TrigonalAndHexagonalOrderOfFaces)
{
  struct Row { int code; std::vector<Hkl> faces; } rows[] = {
      {21, {{1, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, -1, 0}}},
      {11, {{1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, 0, 0}}},
      {111, {{1, 0, 0}, {0, -1, 0}, {-1, 1, 0}}},
  };
  for (const auto& r : rows) {
    crystal(r.code);
    form(1, 0, 0);
    EXPECT_EQ(expand(), r.faces) << "class " << r.code;
  }
}

// ---- spglib oracle ------------------------------------------------------------------

// Rotations of the first Hall setting of a space group (choice "R" when asked).
std::vector<std::array<int, 9>> rotations(int sgnum, bool rsetting)
{
  // Sized for 192 operations, the most a space group setting can have. The buffers are static and
  // overwritten by the next call, so the rotations are copied into r; the translations do not
  // affect face indices and are dropped.
  static int rot[192][3][3];
  static double trans[192][3];
  for (int hall = 1; hall <= 530; hall++) {
    SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
    if (t.number != sgnum) continue;
    // The rhombohedral groups are listed on hexagonal axes first, so without this test the caller
    // would get matrices for the wrong cell.
    if (rsetting && std::strcmp(t.choice, "R") != 0) continue;
    int n = spg_get_symmetry_from_database(rot, trans, hall);
    std::vector<std::array<int, 9>> r;
    for (int i = 0; i < n; i++) {
      std::array<int, 9> w;
      for (int a = 0; a < 3; a++)
        for (int b = 0; b < 3; b++) w[3 * a + b] = rot[i][a][b];
      r.push_back(w);
    }
    return r;
  }
  // No setting matched; the caller has to check for the empty result, since an orbit over no
  // rotations would be empty as well.
  return {};
}

// Indices turn as row vectors: (hkl)' = (hkl) W.
std::set<Hkl> orbit(const Hkl& h, const std::vector<std::array<int, 9>>& ws)
{
  std::set<Hkl> s;
  for (const auto& w : ws) {
    Hkl g;
    // w holds the matrix row by row, so (1 0 0) gives its first row. For the threefold rotation
    // with rows (0 -1 0), (1 -1 0), (0 0 1) that is (0 -1 0); multiplying from the other side
    // would give (0 1 0).
    for (int b = 0; b < 3; b++) g[b] = h[0] * w[b] + h[1] * w[3 + b] + h[2] * w[6 + b];
    s.insert(g);
  }
  return s;
}

TEST_F(Faces, EveryClassGivesTheOrbitOfItsPointGroup)
{
  // A code above 100 is the other orientation of class code - 100: 11 is compared with group 150
  // (P321) and 111 with group 149 (P312). The rhomb rows repeat classes 9 to 13 on rhombohedral
  // axes.
  struct Row { int code; bool rhomb; int sgnum; } rows[] = {
      {1, false, 1},    {2, false, 2},    {3, false, 3},    {4, false, 6},    {5, false, 10},
      {6, false, 25},   {7, false, 16},   {8, false, 47},   {9, false, 143},  {10, false, 147},
      {11, false, 150}, {12, false, 156}, {13, false, 164}, {14, false, 75},  {15, false, 81},
      {16, false, 83},  {17, false, 89},  {18, false, 99},  {19, false, 111}, {20, false, 123},
      {21, false, 168}, {22, false, 174}, {23, false, 175}, {24, false, 177}, {25, false, 183},
      {26, false, 187}, {27, false, 191}, {28, false, 195}, {29, false, 200}, {30, false, 215},
      {31, false, 207}, {32, false, 221},
      {111, false, 149}, {112, false, 157}, {113, false, 162}, {119, false, 115}, {126, false, 189},
      {9, true, 146},   {10, true, 148},  {11, true, 155},  {12, true, 160},  {13, true, 166},
  };
  const Hkl forms[] = {{1, 2, 3}, {3, 1, 2}, {1, 0, 0}, {0, 0, 1}, {1, 1, 0}, {1, 1, 1},
                       {1, 0, 1}, {1, -1, 0}, {2, 1, 0}, {1, 1, 2}};
  for (const auto& r : rows) {
    auto ws = rotations(r.sgnum, r.rhomb);
    ASSERT_FALSE(ws.empty()) << "spglib has no space group " << r.sgnum;
    for (const auto& h : forms) {
      // Set up again for each form, so that the faces belong to this form alone and no duplicate
      // check against an earlier form comes into play.
      crystal(r.code, r.rhomb);
      form(h[0], h[1], h[2]);
      auto faces = expand();
      std::set<Hkl> got(faces.begin(), faces.end());
      // The set would hide a face made twice, so its size is compared with that of the list before
      // the orbits are compared.
      EXPECT_EQ(got.size(), faces.size()) << "repeated face, class " << r.code;
      EXPECT_EQ(got, orbit(h, ws)) << "class " << r.code << (r.rhomb ? " R" : "") << " form "
                                   << h[0] << " " << h[1] << " " << h[2];
    }
  }
}

// ---- duplicate forms and the face limit -------------------------------------------------

TEST_F(Faces, DuplicateFormIsRemovedWithAllItsFields)
{
  crystal(32);
  // The values differ from form to form, so a field left behind when the later forms move down
  // shows up as the value of the removed form.
  struct Fields { Hkl hkl; double d; const char* letter; int color, pat, pen, nint; double rate; };
  const Fields in[] = {{{1, 0, 0}, 1.0, "a", 11, 1, 2, 3, 0.5},
                       {{0, 1, 0}, 2.0, "b", 22, 2, 3, 4, 0.6},
                       {{1, 1, 1}, 3.0, "c", 33, 3, 4, 5, 0.7}};
  for (const auto& f : in) {
    int n = form(f.hkl[0], f.hkl[1], f.hkl[2], f.d);
    cb.formletter(n) = f.letter;
    cb.formcolor(n) = f.color;
    cb.formpat(n) = f.pat;
    cb.formpen(n) = f.pen;
    cb.nintv(n) = f.nint;
    cb.growrate(2, 1, n) = f.rate;
    cb.formdist0(n) = f.d * 10;
  }
  // A second crystal after the first keeps its run contiguous.
  cb.nxtl = 2;
  // Written directly because form() would extend the run of crystal 1. Form 4 follows straight
  // after forms 1 to 3, so removing form 2 must move both ends of this run down to 3.
  cb.formfirst(2) = 4;
  cb.formlast(2) = 4;
  cb.nform = 4;
  cb.formhkl(4, 1) = 7;
  cb.formletter(4) = "z";

  auto faces = expand();
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "Form 0 1 0 matches face 0 1 0 of form 1 0 0 - delete new one");
  // Six faces of {1 0 0} and eight of {1 1 1}; the repeated {0 1 0} adds none, and the second
  // crystal is not expanded here.
  EXPECT_EQ(faces.size(), 14u);
  EXPECT_EQ(cb.nform, 3);
  EXPECT_EQ(cb.formlast(1), 2);
  EXPECT_EQ(cb.formfirst(2), 3);
  EXPECT_EQ(cb.formlast(2), 3);
  EXPECT_EQ(cb.formhkl(3, 1), 7);
  EXPECT_STREQ(cb.formletter(3).c_str(), "z");
  // The third form moved into place 2 with every field of its own.
  const Fields& c = in[2];
  EXPECT_EQ(cb.formhkl(2, 1), 1);
  EXPECT_EQ(cb.formdist(2), c.d);
  EXPECT_STREQ(cb.formletter(2).c_str(), c.letter);
  EXPECT_EQ(cb.formcolor(2), c.color);
  EXPECT_EQ(cb.formpat(2), c.pat);
  EXPECT_EQ(cb.formpen(2), c.pen);
  EXPECT_EQ(cb.nintv(2), c.nint);
  EXPECT_EQ(cb.growrate(2, 1, 2), c.rate);
  EXPECT_EQ(cb.formdist0(2), c.d * 10);
  // Face 14 is the last of {1 1 1}, the former form 3: it must carry the new form number 2 but
  // keep the distance 3.0.
  EXPECT_EQ(cb.faceform(14), 2);
  EXPECT_EQ(cb.facedist(14), 3.0);
}

// A second crystal's forms repeat only faces of its own (its run starts after the first
// crystal's faces), and the forms after a removed repeat are still checked against
// every face made before them.
TEST_F(Faces, FormsRepeatOnlyFacesOfTheirOwnCrystal)
{
  // Class 8 (mmm) gives 2 faces for {1 0 0} and 8 for {1 2 3}, so the second crystal starts at
  // face 11.
  crystal(8);
  form(1, 0, 0);
  form(1, 2, 3);
  expand();
  ASSERT_EQ(cb.nface, 10);

  cb.nxtl = cb.ixtl = 2;
  // In class 2 a form is a face and its opposite, so listing (-1 -2 -3) after (1 2 3) is a repeat.
  cb.xtlclass(2) = 2;
  cb.cella(2) = cb.cellb(2) = cb.cellc(2) = 1.0;
  cb.cellal(2) = cb.cellbe(2) = cb.cellga(2) = 90.0;
  cb.formfirst(2) = cb.nform + 1;
  const Hkl forms[] = {{1, 0, 0}, {1, 2, 3}, {-1, -2, -3}, {0, 0, 1}, {0, 0, -1}, {2, 4, 6}, {-1, 0, 0}};
  for (const Hkl& h : forms) {
    int f = ++cb.nform;
    for (int k = 1; k <= 3; k++) cb.formhkl(f, k) = h[k - 1];
    cb.formdist(f) = 1.0;
  }
  cb.formlast(2) = cb.nform;
  sb.iabort = 0;
  // Called directly, since expand() would set nface to 0 and lose the faces of the first crystal.
  expandforms();

  EXPECT_EQ(cb.facefirst(2), 11);
  EXPECT_EQ(cb.facelast(2), 18);
  // (2 4 6) is parallel to (1 2 3) but stays a form of its own: a repeat needs equal indices, not
  // just the same direction. Four forms of two faces remain, numbers 11 to 18.
  const Hkl made[] = {{1, 0, 0}, {-1, 0, 0}, {1, 2, 3}, {-1, -2, -3}, {0, 0, 1}, {0, 0, -1}, {2, 4, 6}, {-2, -4, -6}};
  for (int g = 11; g <= 18; g++) {
    Hkl h = {cb.facehkl(g, 1), cb.facehkl(g, 2), cb.facehkl(g, 3)};
    EXPECT_EQ(h, made[g - 11]) << "face " << g;
    EXPECT_EQ(cb.facextl(g), 2);
  }
  auto m = ui.of("message");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].text, "Form -1 -2 -3 matches face -1 -2 -3 of form 1 2 3 - delete new one");
  EXPECT_EQ(m[1].text, "Form 0 0 -1 matches face 0 0 -1 of form 0 0 1 - delete new one");
  EXPECT_EQ(m[2].text, "Form -1 0 0 matches face -1 0 0 of form 1 0 0 - delete new one");
  EXPECT_EQ(cb.formlast(2) - cb.formfirst(2) + 1, 4);
  // Face 17 is (2 4 6), the sixth form entered. With two repeats removed before it, it is the
  // fourth of the run, hence first + 3.
  EXPECT_EQ(cb.faceform(17), cb.formfirst(2) + 3);
}

TEST_F(Faces, FifteenGeneralCubicFormsReachTheFaceLimit)
{
  crystal(32);
  // The three index ranges 1 to 15, 17 to 31 and 34 to 48 do not overlap, so each form is general
  // and none repeats another. Fourteen forms make 14 * 48 = 672 faces, and the fifteenth would
  // reach 720.
  for (int i = 1; i <= 15; i++) form(i, i + 16, i + 33);
  expand();
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(cb.nface, 700);
  // The face run is closed at the limit, so the faces already made can still be reached through
  // it.
  EXPECT_EQ(cb.facelast(1), 700);
  auto w = ui.of("message");
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].title, "Warning");
  EXPECT_EQ(w[0].text, "Limit reached for faces: 700\nReduce the number of forms, or remove forms with large indices.");
}

// The form (0 0 0) names no plane. It is taken out with one message, and the form after it moves
// up and still gives its two faces.
TEST_F(Faces, FormOfZeroIndicesIsRefused)
{
  crystal(8);
  form(0, 0, 0);
  form(1, 0, 0);
  auto faces = expand();
  EXPECT_EQ(faces.size(), 2u);
  EXPECT_EQ(cb.nform, 1);
  EXPECT_EQ(ui.count("message"), 1);
}

// ---- classes, symbols, spacing ---------------------------------------------------------

TEST_F(Faces, ClassCodesSymbolsAndAlternativeOrientation)
{
  struct Row { int code; int ipg; int alt; const char* sym; } rows[] = {
      {1, 1, 0, "1"}, {13, 13, 0, "B3m"}, {32, 32, 0, "m3m"}, {111, 11, 1, "312"},
      {112, 12, 1, "31m"}, {113, 13, 1, "B31m"}, {119, 19, 1, "B4m2"}, {126, 26, 1, "B62m"}};
  for (const auto& r : rows) {
    crystal(r.code);
    cb.xtlclass(1) = r.code;
    // Splits the class code: 113 becomes class 13 with altorient 1, while 13 keeps altorient 0.
    // The symbol set next has to tell the two apart, B31m against B3m.
    setpgnum();
    setpgsym();
    EXPECT_EQ(cb.ipg, r.ipg);
    EXPECT_EQ(cb.altorient, r.alt);
    EXPECT_EQ(cb.hostclass, r.ipg);
    EXPECT_STREQ(cb.xtlpgsym(1).c_str(), r.sym);
  }
  // Group 115 (P-4m2) has the other orientation of class 19, so the stored code becomes 119. Group
  // 165 below is oriented like 164, the group of plain class 13, so that code stays.
  crystal(19);
  sgaltorient(115);
  EXPECT_EQ(cb.xtlclass(1), 119);
  EXPECT_EQ(cb.altorient, 1);
  crystal(13);
  sgaltorient(165);
  EXPECT_EQ(cb.xtlclass(1), 13);
  EXPECT_EQ(cb.altorient, 0);
}

// Every class symbol is shown with the bar as a minus sign, as gemmi writes the point
// group of a space group of that class (its point-group symbol, or for the settings
// that tell two orientations apart the Hermann-Mauguin symbol of its P group without
// the lattice letter). The stored symbols keep their "B" (above).
TEST_F(Faces, ClassSymbolsAreShownWithTheBarAsAMinusSign)
{
  // class code, a space group of the class in its setting, whether its orientation counts
  const struct {
    int code, group;
    bool oriented;
  } classes[] = {
      {1, 1, false},    {2, 2, false},    {3, 3, false},    {4, 6, false},    {5, 10, false},   {6, 25, false},
      {7, 16, false},   {8, 47, false},   {9, 143, false},  {10, 147, false}, {11, 150, false}, {12, 156, false},
      {13, 164, false}, {14, 75, false},  {15, 81, false},  {16, 83, false},  {17, 89, false},  {18, 99, false},
      {19, 111, true},  {20, 123, false}, {21, 168, false}, {22, 174, false}, {23, 175, false}, {24, 177, false},
      {25, 183, false}, {26, 187, true},  {27, 191, false}, {28, 195, false}, {29, 200, false}, {30, 215, false},
      {31, 207, false}, {32, 221, false}, {111, 149, true}, {112, 157, true}, {113, 162, true}, {119, 115, true},
      {126, 189, true},
  };
  // Writes the table as a Python list of tuples, with the flag as 1 or 0; the text added after the
  // loop closes the list and the for line.
  std::string program = "import gemmi\nfor code, n, oriented in [";
  for (const auto& c : classes)
    program += "(" + std::to_string(c.code) + "," + std::to_string(c.group) + "," + (c.oriented ? "1" : "0") + "),";
  program += R"PY(]:
    sg = gemmi.find_spacegroup_by_number(n)
    print(code, sg.hm[1:].replace(' ', '') if oriented else sg.point_group_hm())
)PY";
  const dev::Run r = dev::runpython(program);
  ASSERT_TRUE(r.ok) << "gemmi oracle failed";
  std::istringstream in(r.out);
  int code = 0, n = 0;
  // Reads pairs split at blanks, which is why the script strips the blanks from the
  // Hermann-Mauguin symbols.
  for (std::string symbol; in >> code >> symbol; n++) {
    EXPECT_EQ(classdisplay(pgsymbol(code)), symbol) << code;
    EXPECT_EQ(classdisplay(std::string(" ") + pgsymbol(code) + "  "), symbol) << code << ", blank-padded";
  }
  // 32 classes and 5 alternative orientations. Without this count, output that stopped early would
  // pass with the remaining classes unchecked.
  EXPECT_EQ(n, 37);
  // Texts that are no class symbol (a symmetry file's own) are shown as they are.
  for (const char* text : {"m-3-5", "532", "", "Oh (B)"}) EXPECT_EQ(classdisplay(text), text);
  EXPECT_EQ(classdisplay("b4m2"), "-4m2");  // the alternative orientation as the space groups store it
}

TEST_F(Faces, SpacingOfCubicAndTriclinicCells)
{
  crystal(32);
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 4.0;
  double d;
  dspacing(1, 0, 0, d);
  EXPECT_NEAR(d, 4.0, 1e-7);
  // In a cubic cell d = a / sqrt(h*h + k*k + l*l), here 4 / sqrt(2).
  dspacing(1, 1, 0, d);
  EXPECT_NEAR(d, 2.8284271, 1e-7);

  // Triclinic cell: d = 1 / |h G*^-1 h| from the metric tensor, worked out by numpy.
  cb.cella(1) = 5.1; cb.cellb(1) = 6.3; cb.cellc(1) = 7.7;
  cb.cellal(1) = 81.0; cb.cellbe(1) = 97.5; cb.cellga(1) = 104.0;
  dev::Run r = dev::runpython("import numpy as n\n"
                              "a,b,c,al,be,ga=5.1,6.3,7.7,*n.radians([81,97.5,104])\n"
                              "G=n.array([[a*a,a*b*n.cos(ga),a*c*n.cos(be)],[a*b*n.cos(ga),b*b,b*c*n.cos(al)],"
                              "[a*c*n.cos(be),b*c*n.cos(al),c*c]])\n"
                              "for h in ([1,0,0],[1,-2,3],[2,1,-1]):\n"
                              "    print('%.12f'%(1/n.sqrt(n.array(h)@n.linalg.inv(G)@n.array(h))))\n");
  ASSERT_TRUE(r.ok) << "numpy oracle failed";
  std::vector<double> want = dev::numbers(r.out);
  ASSERT_EQ(want.size(), 3u) << "numpy oracle did not answer";
  // The same indices in the same order as in the script above; want[i] is matched by position
  // only.
  const int hkl[3][3] = {{1, 0, 0}, {1, -2, 3}, {2, 1, -1}};
  for (int i = 0; i < 3; i++) {
    dspacing(hkl[i][0], hkl[i][1], hkl[i][2], d);
    EXPECT_NEAR(d, want[i], 1e-6 * want[i]);
  }

  // The angles add up to 360 degrees, so the cell has no volume: 1 - 3 cos^2 + 2 cos^3 = 1 - 0.75
  // - 0.25 = 0. The spacing has to come back as 0, not as an infinity or NaN.
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 120.0;  // three coplanar edges
  dspacing(1, 0, 0, d);
  EXPECT_EQ(d, 0.0);
}

}  // namespace
}  // namespace vx
