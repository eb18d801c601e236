// Cartesian mode: faces from symmetry matrices, and the reader of symmetry files.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/symfile.h"
#include "support/fixture.h"

namespace vx {
namespace {

const std::string kCubic = std::string(VORIX_TEST_DATA) + "/cubic_m3m.sym";

class Cart : public test::CartModelTest {
protected:
  void cubic()
  {
    ASSERT_EQ(readsymfile(kCubic, 1), 1);
    ASSERT_EQ(cb.nsymmat(1), 48);
  }
  int form(double x, double y, double z, double d = 1.0)
  {
    int f = ++cb.nform;
    cb.formcart(f, 1) = x;
    cb.formcart(f, 2) = y;
    cb.formcart(f, 3) = z;
    cb.formdist(f) = d;
    cb.formlast(cb.ixtl) = f;
    return f;
  }
  void run()
  {
    cb.nface = 0;
    sb.iabort = 0;
    cartforms();
  }
  std::string writefile(const std::string& name, const std::string& text)
  {
    std::string path = test::tempDir("symfile") + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

// A typed vector becomes a unit vector; one without direction gives false, leaves the
// result alone and shows nothing: its caller has refused it with kZeroIndices.
TEST_F(Cart, UnitVectorsAndAVectorWithoutDirection)
{
  struct Row {
    double v[3];
    bool unit;
    double want[3];
  } rows[] = {
      {{3, 0, -4}, true, {0.6, 0, -0.8}},
      {{0, 0.002, 0}, true, {0, 1, 0}},
      {{0, 0, 0}, false, {7, 7, 7}},
      {{0.0009, -0.0009, 0.0005}, false, {7, 7, 7}},  // every component below kCartZero
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.v[0] << " " << r.v[1] << " " << r.v[2]);
    double u[3] = {7, 7, 7};
    EXPECT_EQ(cartunit(r.v, u), r.unit);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(u[k], r.want[k], 1e-12) << k;
  }
  EXPECT_EQ(ui.count("message"), 0);
}

// A component within rounding of a whole number shows as that number, and a zero, of
// either sign or rounded to zero by the format, without a minus sign.
TEST_F(Cart, ComponentsShowWithoutRoundingNoiseOrNegativeZero)
{
  struct Row {
    const char* fmt;
    double v;
    const char* want;
  } rows[] = {
      {"%g", -1.06058e-16, "0"},
      {"%g", -6.12323e-17, "0"},
      {"%g", 0.9999999999999999, "1"},
      {"%g", -1.0000000000000002, "-1"},
      {"%g", -0.0, "0"},
      {"%g", 0.5, "0.5"},
      {"%g", 1e-5, "1e-05"},
      {"%g", -0.70710678118654746, "-0.707107"},
      {"%7.4f", -1.06058e-16, " 0.0000"},
      {"%7.4f", -0.00001, " 0.0000"},
      {"%7.4f", -0.57735, "-0.5774"},
      {"%7.4f", 2.9999999999, " 3.0000"},
      {"%.4g", -2e-12, "0"},
  };
  for (const Row& r : rows) EXPECT_EQ(cartnumber(r.fmt, r.v), r.want) << r.fmt << " of " << r.v;
}

TEST_F(Cart, CubicMatricesGiveTheCubicForms)
{
  cubic();
  struct Row { double v[3]; int n; } rows[] = {
      {{1, 0, 0}, 6}, {{2, 0, 0}, 6}, {{1, 1, 1}, 8}, {{0, 1, 1}, 12}, {{1, 2, 3}, 48}};
  for (const auto& r : rows) {
    cb.nform = 0;
    form(r.v[0], r.v[1], r.v[2], 3.0);
    run();
    EXPECT_EQ(cb.nface, r.n) << r.v[0] << " " << r.v[1] << " " << r.v[2];
    EXPECT_EQ(cb.facelast(1), r.n);
    // Every face is a signed permutation of the unit form normal.
    double len = std::sqrt(r.v[0] * r.v[0] + r.v[1] * r.v[1] + r.v[2] * r.v[2]);
    std::multiset<long> want;
    for (double c : r.v) want.insert(std::lround(1e6 * c / len));
    for (int f = 1; f <= cb.nface; f++) {
      std::multiset<long> got;
      for (int k = 1; k <= 3; k++) {
        got.insert(std::lround(1e6 * std::fabs(cb.facecart(f, k))));
        EXPECT_EQ(cb.facenorm(k, f), cb.facecart(f, k));
      }
      EXPECT_EQ(got, want);
      EXPECT_EQ(cb.faceform(f), 1);
      EXPECT_EQ(cb.facedist(f), 3.0);
      EXPECT_EQ(cb.facextl(f), 1);
    }
  }
}

TEST_F(Cart, IdentityOnlyGivesOneFacePerFormWhenAcentric)
{
  cb.nsymmat(1) = 1;
  for (int e = 1; e <= 9; e++) cb.symmat(e, 1, 1) = (e == 1 || e == 5 || e == 9) ? 1.0 : 0.0;
  form(1, 0, 0);
  form(0, 1, 0.5);
  form(-1, -1, -1);
  cb.acentric(1) = 1;
  run();
  EXPECT_EQ(cb.nface, 3);
  cb.acentric(1) = 0;
  run();
  EXPECT_EQ(cb.nface, 6);
  EXPECT_NEAR(cb.facecart(2, 1), -1.0, 1e-15);  // the inverse follows its face
}

TEST_F(Cart, RepeatedNormalIsDeletedWithItsFields)
{
  cubic();
  form(1, 0, 0);
  form(0, -1, 0);
  form(1, 1, 1, 2.0);
  cb.formletter(3) = "o";
  cb.formcolor(3) = 99;
  run();
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Form already defined - delete this one");
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.formlast(1), 2);
  EXPECT_EQ(cb.nface, 14);
  EXPECT_STREQ(cb.formletter(2).c_str(), "o");
  EXPECT_EQ(cb.formcolor(2), 99);
  EXPECT_EQ(cb.formdist(2), 2.0);
}

TEST_F(Cart, FaceLimitIsChecked)
{
  cubic();
  for (int i = 1; i <= 15; i++) form(i, i + 16, i + 33);
  run();
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(cb.nface, 700);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text,
            "Limit reached for faces: 700\nReduce the number of forms, or remove forms with large indices.");
}

TEST_F(Cart, CrystalWithoutMatrixTableUsesTheIdentity)
{
  // Crystal 6 has no slot in the matrix table: its forms are its faces.
  cb.ixtl = 6;
  cb.nform = 0;
  cb.formfirst(6) = 1;
  form(0, 0, 1);
  cb.acentric(6) = 0;
  run();
  EXPECT_EQ(sb.iabort, 0);
  EXPECT_EQ(cb.nface, 2);
  EXPECT_EQ(ui.count("message"), 1);
  cartreset();
  EXPECT_EQ(cb.nactive, 2);
  EXPECT_EQ(cb.iactive(2), 2);
  EXPECT_EQ(cb.cella(6), 1.0);
  EXPECT_EQ(cb.cellga(6), 90.0);
  EXPECT_EQ(cb.axismat(1, 1, 6), 1.0);
  EXPECT_EQ(cb.axisinv(2, 1, 6), 0.0);
}

TEST_F(Cart, SymmetryFileIsRead)
{
  cb.xtlsys(1) = 1;
  cb.cella(1) = 5.0;
  ui.answers.push_back(ui::Answer::Yes);
  ASSERT_EQ(readsymfile(kCubic, 1), 1);
  EXPECT_STREQ(cb.xtlpgsym(1).c_str(), "m-3m");
  EXPECT_EQ(cb.acentric(1), 0);
  EXPECT_EQ(cb.nsymmat(1), 48);
  // Matrix 2 of the file: rows (1 0 0), (0 -1 0), (0 0 -1), stored column by column.
  const double m2[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1};
  for (int e = 1; e <= 9; e++) EXPECT_EQ(cb.symmat(e, 2, 1), m2[e - 1]);
  ASSERT_EQ(cb.nsymop, 5);
  EXPECT_EQ(cb.symopdir(3, 3), 1.0);  // (0 0 2) made a unit vector
  EXPECT_EQ(cb.symopcode(3), -2);
  EXPECT_NEAR(cb.symopdir(1, 2), 1.0 / std::sqrt(3.0), 1e-15);
  ASSERT_EQ(ui.count("question"), 1);
  EXPECT_EQ(ui.of("question")[0].text, "Structure axes should be Cartesian - do you want to convert ?");
  EXPECT_EQ(cb.xtlsys(1), 8);
  EXPECT_EQ(cb.cella(1), 1.0);

  // An epitaxial crystal gets the matrices but leaves the main crystal's SYMOP list.
  cb.xtlsys(2) = 8;
  cb.nsymop = 2;
  ASSERT_EQ(readsymfile(kCubic, 2), 1);
  EXPECT_EQ(cb.nsymmat(2), 48);
  EXPECT_EQ(cb.nsymop, 2);
  EXPECT_EQ(readsymfile("None", 1), 1);
}

TEST_F(Cart, SymmetryFileLineEndsAndShortSymop)
{
  std::string text = "2/m   1  2\n\rone\n\r1 0 0\n\r0 1 0\n\r0 0 1\rtwo\r-1 0 0\r0 -1 0\r0 0 1\r"
                     "other line\nSYMOP 0 0 3 2\nSYMOP 1 0\nSYMOP 1 0 0 -2\n";
  ASSERT_EQ(readsymfile(writefile("lfcr.sym", text), 1), 1);
  EXPECT_STREQ(cb.xtlpgsym(1).c_str(), "2/m");
  EXPECT_EQ(cb.acentric(1), 1);
  EXPECT_EQ(cb.nsymmat(1), 2);
  EXPECT_EQ(cb.symmat(5, 2, 1), -1.0);
  EXPECT_EQ(cb.nsymop, 1);  // the short SYMOP line ends the list
}

TEST_F(Cart, SymopLinesWithoutAFiniteDirectionAreSkipped)
{
  std::string text = "1   1  1\none\n1 0 0\n0 1 0\n0 0 1\n"
                     "SYMOP 0 0 2 4\nSYMOP inf 0 0 2\nSYMOP 1 nan 0 2\nSYMOP 0 1e999 1 3\nSYMOP 3 4 0 -2\n";
  ASSERT_EQ(readsymfile(writefile("nonfinite.sym", text), 1), 1);
  ASSERT_EQ(cb.nsymop, 2);
  const double dirs[2][3] = {{0, 0, 1}, {0.6, 0.8, 0}};
  const int codes[2] = {4, -2};
  for (int k = 1; k <= 2; k++) {
    for (int i = 1; i <= 3; i++) EXPECT_NEAR(cb.symopdir(i, k), dirs[k - 1][i - 1], 1e-15) << k;
    EXPECT_EQ(cb.symopcode(k), codes[k - 1]);
  }
}

TEST_F(Cart, BadSymmetryFilesChangeNothing)
{
  cubic();
  // A message ending in ": " is followed by the file's path.
  struct Row {
    std::string text;
    std::string message;
  } rows[] = {
      {"", "File read failed: "},
      {"m 0 2\none\n1 0 0\n0 1 0\n0 0 1\ntwo\n1 0 0\n", "File read failed: "},
      {"m 0 2\none\n1 0 0\n0 x 0\n0 0 1\n", "File read failed: "},
      {"m 0 63\n", "Too many symmetry matrices in the file: 63 (room for 62)"},
      // Numbers the reader would take that are not numbers of a matrix.
      {"m 0 1\none\n1 0 0\n0 nan 0\n0 0 1\n", "File read failed: "},
      {"m 0 1\none\n1 0 0\n0 1 0\n0 0 inf\n", "File read failed: "},
      {"m 0 1\none\n-INFINITY 0 0\n0 1 0\n0 0 1\n", "File read failed: "},
      {"m 0 2\none\n1 0 0\n0 1 0\n0 0 1\ntwo\n1e999 0 0\n0 1 0\n0 0 1\n", "File read failed: "},
  };
  for (const auto& r : rows) {
    ui.clear();
    const std::string path = writefile("bad.sym", r.text);
    EXPECT_EQ(readsymfile(path, 1), 0);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].text, r.message.back() == ' ' ? r.message + path : r.message);
    EXPECT_EQ(cb.nsymmat(1), 48);
    EXPECT_EQ(cb.nsymop, 5);
  }
  ui.clear();
  const std::string missing = test::tempDir("symfile") + "/missing.sym";
  EXPECT_EQ(readsymfile(missing, 1), 0);
  EXPECT_EQ(ui.of("message")[0].text, "File open failed: " + missing + ": No such file or directory");
  ui.clear();
  EXPECT_EQ(readsymfile(kCubic, 6), 0);
  EXPECT_EQ(ui.of("message")[0].text, "Symmetry matrices are kept for crystals 1 to 5 only - crystal 6");
}

TEST_F(Cart, CubeThroughTheDriver)
{
  cubic();
  form(1, 0, 0, 50.0);
  form(1, 1, 1, 75.0);
  calcmain();
  EXPECT_EQ(sb.iabort, 0);
  EXPECT_EQ(cb.nface, 14);
  EXPECT_EQ(cb.ncorn, 24);
  EXPECT_EQ(cb.nedge, 36);
  EXPECT_EQ(cb.nsymel, 22);
}

// Singular symmetry matrices turn the form and the bounding faces into no direction or
// onto one line: no face or no closed crystal. Each step says so, and the calculation
// stops instead of ending as calculated with nothing to draw.
TEST_F(Cart, ACrystalTheMatricesCannotCloseSaysWhy)
{
  struct Row {
    const char* name;
    double m[9];   // column by column
    int faces;     // faces of the form
  };
  const Row rows[] = {
      {"zero", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"onto x", {1, 0, 0, 0, 0, 0, 0, 0, 0}, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    cb.nform = 0;
    cb.nsymmat(1) = 1;
    for (int e = 1; e <= 9; e++) cb.symmat(e, 1, 1) = r.m[e - 1];
    cb.acentric(1) = 0;
    form(1, 0, 0, 2.0);
    ui.clear();
    ui.answers.push_back(ui::Answer::Ok);  // calculate again with imaginary edges
    calcxtl();
    EXPECT_EQ(sb.iabort, 1);
    const auto q = ui.of("question");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].text.rfind("Closed form not defined: ", 0), 0u) << q[0].text;
    const auto m = ui.of("message");
    ASSERT_EQ(m.size(), r.faces == 0 ? 2u : 1u);
    if (r.faces == 0) {
      EXPECT_EQ(m[0].text, "Form 1 0 0 gives no new face with the symmetry matrices of crystal 1");
    }
    EXPECT_EQ(m.back().text.rfind("Closed form not defined even with imaginary edges: ", 0), 0u) << m.back().text;
    EXPECT_NE(m.back().text.find("calculation stopped"), std::string::npos);
  }
}

}  // namespace
}  // namespace vx
