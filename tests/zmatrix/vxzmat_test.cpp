// vxzmat against Open Babel, which reads the same Z-matrices in the Gaussian layout:
// the two frames differ, so the molecules are compared by what a frame does not
// change (every distance, the bond angles, the signed dihedrals of the rows). Then
// the tool's own manners: its output lines, its warnings, and a file or row it
// refuses without printing any atom.
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/vec3.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "support/fixture.h"
#include "zmatrix/zmatrix.h"
#include "zmatrix/zmtfile.h"
#include "zmatsupport.h"

namespace vx::test {
namespace {

struct P3 {
  double x[3];
};

struct ToolOut {
  int code = -1;
  std::vector<std::string> labels;
  std::vector<P3> atoms;
  std::string out, err;
};

ToolOut runvxzmat(const std::string& path)
{
  const std::string err = path + ".err";
  const dev::Run r = dev::runcommand("'" + std::string(VORIX_TOOLS_DIR) + "/vxzmat' '" + path + "' 2>'" + err + "'");
  ToolOut t;
  t.code = r.code;
  t.out = r.out;
  t.err = dev::slurp(err);
  std::istringstream in(r.out);
  std::string word, label;
  P3 p;
  while (in >> word >> label >> p.x[0] >> p.x[1] >> p.x[2]) {
    if (word != "atom") break;
    t.labels.push_back(label);
    t.atoms.push_back(p);
  }
  return t;
}

// The rows in the Gaussian Z-matrix layout Open Babel reads: only the numbers each
// atom uses (atom 3 has no dihedral there).
std::string gzmat(const ZRows& rows)
{
  std::ostringstream s;
  s.precision(17);
  s << "#\n\nmolecule\n\n0 1\n";
  for (std::size_t k = 0; k < rows.size(); k++) {
    const ZmatRow& r = rows[k];
    s << r.label;
    if (k >= 1) s << " " << r.bondatom << " " << r.dist;
    if (k >= 2) s << " " << r.angatom << " " << r.angle;
    if (k >= 3) s << " " << r.dihatom << " " << r.dihed;
    s << "\n";
  }
  s << "\n";
  return s.str();
}

// Open Babel's XYZ output of the Z-matrix: a count line, a title line, then one
// "element x y z" line per atom. Empty when it did not run.
std::vector<P3> obabel(const std::string& path)
{
  const dev::Run r = dev::runcommand("obabel -igzmat '" + path + "' -oxyz 2>/dev/null");
  std::vector<P3> atoms;
  if (!r.ok) return atoms;
  std::istringstream in(r.out);
  std::string line, el;
  std::getline(in, line);
  std::getline(in, line);
  P3 p;
  while (in >> el >> p.x[0] >> p.x[1] >> p.x[2]) atoms.push_back(p);
  return atoms;
}

void diff(const P3& a, const P3& b, double* d)
{
  for (int i = 0; i < 3; i++) d[i] = a.x[i] - b.x[i];
}

double distance(const P3& a, const P3& b)
{
  double d[3];
  diff(a, b, d);
  return std::sqrt(dot3(d, d));
}

// The angle a-b-c at b, in degrees.
double bondangle(const P3& a, const P3& b, const P3& c)
{
  double u[3], v[3];
  diff(a, b, u);
  diff(c, b, v);
  return std::acos(dot3(u, v) / std::sqrt(dot3(u, u) * dot3(v, v))) * 180.0 / M_PI;
}

// The signed dihedral a-b-c-d in degrees (the IUPAC sense: clockwise seen along b-c).
double dihedral(const P3& a, const P3& b, const P3& c, const P3& d)
{
  double b1[3], b2[3], b3[3], n1[3], n2[3], m[3];
  diff(b, a, b1);
  diff(c, b, b2);
  diff(d, c, b3);
  cross3(b1, b2, n1);
  cross3(b2, b3, n2);
  cross3(n1, b2, m);
  const double len = std::sqrt(dot3(b2, b2));
  return std::atan2(dot3(m, n2) / len, dot3(n1, n2)) * 180.0 / M_PI;
}

double anglegap(double a, double b)
{
  const double g = std::fmod(std::fabs(a - b), 360.0);
  return std::min(g, 360.0 - g);
}

struct Case {
  const char* name;
  ZRows rows;
};

std::vector<Case> molecules()
{
  const double tet = 109.4712206;
  ZRows benzene = {zrow("C"), zrow("C", 1, 1.39), zrow("C", 2, 1.39, 1, 120)};
  for (int k = 4; k <= 6; k++) benzene.push_back(zrow("C", k - 1, 1.39, k - 2, 120, k - 3, 0));
  for (int k = 1; k <= 6; k++) {
    const int next = k % 6 + 1, far = (k + 1) % 6 + 1;
    benzene.push_back(zrow("H", k, 1.09, next, 120, far, 180));
  }
  return {
      {"water", water()},
      {"methane",
       {zrow("C"), zrow("H", 1, 1.09), zrow("H", 1, 1.09, 2, tet), zrow("H", 1, 1.09, 2, tet, 3, 120),
        zrow("H", 1, 1.09, 2, tet, 3, -120)}},
      {"ethane",
       {zrow("C"), zrow("C", 1, 1.54), zrow("H", 1, 1.09, 2, 109.5), zrow("H", 1, 1.09, 2, 109.5, 3, 120),
        zrow("H", 1, 1.09, 2, 109.5, 3, -120), zrow("H", 2, 1.09, 1, 109.5, 3, 180),
        zrow("H", 2, 1.09, 1, 109.5, 3, 60), zrow("H", 2, 1.09, 1, 109.5, 3, -60)}},
      {"benzene", benzene},
  };
}

class VxZmat : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    zm = ZmatData{};
    dir = tempDir("vxzmat");
  }
  void TearDown() override
  {
    zm = ZmatData{};
    std::filesystem::remove_all(dir);
    ModelTest::TearDown();
  }
  // The rows and orientation as a Z-matrix file of the test folder.
  std::string zmt(const std::string& name, const ZRows& rows, const std::vector<double>& orient = {})
  {
    setzmat(rows, orient);
    const std::string path = dir + "/" + name + ".zmt";
    EXPECT_TRUE(writezmt(path.c_str(), zm));
    return path;
  }
  std::string dir;
};

void expectsameshape(const Case& c, const std::vector<P3>& ours, const std::vector<P3>& babel)
{
  const std::size_t n = c.rows.size();
  ASSERT_EQ(ours.size(), n);
  ASSERT_EQ(babel.size(), n) << "obabel (Debian package openbabel, scripts/deps) must be installed";
  for (std::size_t i = 0; i < n; i++)
    for (std::size_t j = i + 1; j < n; j++)
      EXPECT_NEAR(distance(ours[i], ours[j]), distance(babel[i], babel[j]), 1e-4) << i + 1 << "-" << j + 1;
  for (std::size_t k = 2; k < n; k++) {
    const ZmatRow& r = c.rows[k];
    const P3 &b = ours[r.bondatom - 1], &a = ours[r.angatom - 1];
    const P3 &bb = babel[r.bondatom - 1], &ba = babel[r.angatom - 1];
    EXPECT_NEAR(bondangle(ours[k], b, a), bondangle(babel[k], bb, ba), 0.01) << "angle of atom " << k + 1;
    EXPECT_NEAR(bondangle(ours[k], b, a), r.angle, 0.01) << "angle of atom " << k + 1;
    if (k < 3) continue;
    const P3 &d = ours[r.dihatom - 1], &bd = babel[r.dihatom - 1];
    const double mine = dihedral(d, a, b, ours[k]), theirs = dihedral(bd, ba, bb, babel[k]);
    EXPECT_LT(anglegap(mine, theirs), 0.01) << "dihedral of atom " << k + 1 << ": " << mine << " " << theirs;
  }
}

TEST_F(VxZmat, MoleculesHaveOpenBabelsShape)
{
  for (const Case& c : molecules()) {
    SCOPED_TRACE(c.name);
    const std::string ours = zmt(c.name, c.rows);
    const std::string theirs = dir + "/" + c.name + ".gzmat";
    ASSERT_TRUE(dev::spill(theirs, gzmat(c.rows)));
    const ToolOut t = runvxzmat(ours);
    ASSERT_EQ(t.code, 0) << t.err;
    expectsameshape(c, t.atoms, obabel(theirs));
  }
}

// Oriented: the same shape, atom 1 at the position, atom 2 along the vector and atoms
// 1 to 3 in the plane of the normal.
TEST_F(VxZmat, OrientedMoleculesKeepTheirShapeAndSitWhereAsked)
{
  const std::vector<double> orient = {1, -2, 0.5, 0.6, 0, -0.8, 0.8, 0, 0.6};
  for (const Case& c : molecules()) {
    SCOPED_TRACE(c.name);
    const std::string ours = zmt(std::string(c.name) + "-turned", c.rows, orient);
    const std::string theirs = dir + "/" + c.name + ".gzmat";
    ASSERT_TRUE(dev::spill(theirs, gzmat(c.rows)));
    const ToolOut t = runvxzmat(ours);
    ASSERT_EQ(t.code, 0) << t.err;
    expectsameshape(c, t.atoms, obabel(theirs));
    const P3 &p1 = t.atoms[0], &p2 = t.atoms[1], &p3 = t.atoms[2];
    double b[3], c3[3], cr[3];
    diff(p2, p1, b);
    diff(p3, p1, c3);
    cross3(b, orient.data() + 3, cr);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(p1.x[i], orient[i], 1e-6);
    EXPECT_NEAR(std::sqrt(dot3(cr, cr)), 0.0, 1e-5);
    EXPECT_GT(dot3(b, orient.data() + 3), 0.0);
    EXPECT_NEAR(dot3(c3, orient.data() + 6), 0.0, 1e-5);
  }
}

TEST_F(VxZmat, PrintsOneAtomLinePerRowAndWarnsOnStandardError)
{
  const std::string path = zmt("water", water(), {0, 0, 0, 1, 0, 0, 1, 0, 0});
  const ToolOut t = runvxzmat(path);
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.out,
            "atom O 0.000000 0.000000 0.000000\n"
            "atom H 0.960000 0.000000 0.000000\n"
            "atom H -0.240365 -0.929422 0.000000\n");
  EXPECT_EQ(t.err, "Warning: Vector and plane not parallel - plane will be reset to default\n");
}

TEST_F(VxZmat, RefusedFilesAndRowsPrintNoAtom)
{
  const std::string badrow = zmt("badrow", {zrow("A"), zrow("B", 1, 1.0), zrow("C", 3, 1.0, 1, 90)});
  const std::string zero = zmt("zero", water(), {0, 0, 0, 0, 0, 0, 0, 0, 1});
  ZRows reflected = peroxide();
  reflected[2].dist = -0.97;  // H1 would be mirrored through O1
  const std::string negative = zmt("negative", reflected);
  const std::string badline = dir + "/badline.zmt";
  ASSERT_TRUE(dev::spill(badline, "O\nH 1 x\n"));
  // The tool's standard error goes next to the file it reads: a copy in the test folder.
  const std::string binary = dir + "/binary.zmt";
  std::filesystem::copy_file(std::string(VORIX_TEST_DATA) + "/zmatrix/binary.zmt", binary);
  const struct {
    std::string path;
    std::string err;
  } cases[] = {
      {badrow, "Error: row 3: bond atom 3 is not one of atoms 1 to 2\n"},
      {zero, "Error: The 1-2 bond vector cannot be zero\n"},
      {negative, "Error: row 3: the bond distance -0.97 must be greater than 0\n"},
      {badline, "Error: Line 2: the distance \"x\" is not a number - the file is not read\n"},
      // The file and the reason, not only that it failed.
      {dir + "/none.zmt", "Error: File open failed: " + dir + "/none.zmt: No such file or directory\n"},
      // A binary file: its bytes quoted as printable text, no control byte let through.
      {binary, "Error: Line 3: the bond atom \"\\x80\\x1b[2J\\xff\" is not a whole number - the file is not read\n"},
  };
  for (const auto& c : cases) {
    const ToolOut t = runvxzmat(c.path);
    EXPECT_EQ(t.code, 1) << c.path;
    EXPECT_EQ(t.out, "") << c.path;
    EXPECT_EQ(t.err, c.err);
  }
}

// A tilted orientation as Write leaves it (unit vectors to 5 decimals) reads without
// the warning; a normal truly off perpendicular warns, on a line of its own.
TEST_F(VxZmat, WarnsOnlyOfANormalTrulyOffPerpendicular)
{
  const std::string rows =
      " O      0    0.00000 0    0.00000 0    0.00000   8\n"
      " H      1    0.96000 0    0.00000 0    0.00000   1\n"
      " H      1    0.96000 2  104.50000 0    0.00000   1\n"
      "\nORIENTATION DATA\n"
      "    0.00000    0.00000    0.00000\n"
      "    0.33333    0.66667    0.66667\n";
  const std::string tilted = dir + "/tilted.zmt", off = dir + "/off.zmt";
  ASSERT_TRUE(dev::spill(tilted, rows + "    0.89443   -0.44721    0.00000\n"));
  ASSERT_TRUE(dev::spill(off, rows + "    0.89443   -0.44721    0.01000\n"));
  const ToolOut t = runvxzmat(tilted);
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.err, "");
  // Atom 2 along the vector, atom 3 in the plane of the normal, to the file's 5 decimals.
  ASSERT_EQ(t.atoms.size(), 3u);
  const double v[3] = {1.0 / 3, 2.0 / 3, 2.0 / 3}, n[3] = {2 / std::sqrt(5.0), -1 / std::sqrt(5.0), 0};
  for (int i = 0; i < 3; i++) EXPECT_NEAR(t.atoms[1].x[i], 0.96 * v[i], 1e-5);
  EXPECT_NEAR(dot3(t.atoms[2].x, n), 0.0, 1e-5);

  const ToolOut w = runvxzmat(off);
  EXPECT_EQ(w.code, 0);
  EXPECT_EQ(w.err, "Warning: Vector and plane not parallel - plane will be reset to default\n");
  EXPECT_EQ(w.atoms.size(), 3u);
  EXPECT_EQ(w.out.substr(0, 5), "atom ");
}

// The orientation is taken by its directions: typed at any length the file holds, the
// vector and the normal print what their unit vectors print, the warning included.
TEST_F(VxZmat, AnOrientationPrintsTheSameAtAnyLength)
{
  setzmat(peroxide());
  std::string rows = zmttext(zm);
  rows.erase(rows.find("ORIENTATION DATA"));
  const struct {
    const char* what;
    const char* typed;  // position, vector and normal lines
    const char* unit;
  } cases[] = {
      {"a short vector, the normal out of its plane", "1 2 3\n0 1e-7 0\n0 1 1\n", "1 2 3\n0 1 0\n0 1 1\n"},
      {"a normal of length 3e-162", "0 0 0\n1 0 0\n0 0 -3e-162\n", "0 0 0\n1 0 0\n0 0 -1\n"},
      {"a short vector with y and z below eps", "0 0 0\n1e-7 0 1e-7\n1 0 0\n", "0 0 0\n1 0 1\n1 0 0\n"},
      {"short and parallel", "0 0 0\n0 -2e-200 0\n0 5e-200 0\n", "0 0 0\n0 -1 0\n0 1 0\n"},
      {"long", "-1 0 2\n6e9 0 -8e9\n8e9 0 6e9\n", "-1 0 2\n0.6 0 -0.8\n0.8 0 0.6\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string typed = dir + "/typed.zmt", unit = dir + "/unit.zmt";
    ASSERT_TRUE(dev::spill(typed, rows + "ORIENTATION DATA\n" + c.typed));
    ASSERT_TRUE(dev::spill(unit, rows + "ORIENTATION DATA\n" + c.unit));
    const ToolOut t = runvxzmat(typed), u = runvxzmat(unit);
    EXPECT_EQ(u.code, 0);
    ASSERT_EQ(u.atoms.size(), 4u);
    EXPECT_EQ(t.code, u.code);
    EXPECT_EQ(t.out, u.out);
    EXPECT_EQ(t.err, u.err);
  }
}

}  // namespace
}  // namespace vx::test
