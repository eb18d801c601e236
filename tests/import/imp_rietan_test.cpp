// The RIETAN reader: title, atom counts, the cell from cosines (checked to lie in
// [-1, 1]), operator lines from axis codes and translations, each step's message when
// the file ends or a line does not read, and the developer tool on a hand-written file
// with gemmi as the oracle of the group its operators give.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "import/imp_rietan.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;
using test::Said;

// A whole file around the count, atom, cell and operator lines given.
std::string file(const std::string& count, const std::string& atoms, const std::string& cell, const std::string& ops)
{
  return "   a title\ncontrol\nendcon1\n" + count + "\n" + atoms + "skipped\n 1\nskipped 1\n" + cell + "\nskipped\n" +
         ops;
}
const std::string kAtom = "Na1/Na    1.0 0.0 0.0 0.0 0.5\n";
const std::string kCell = " 5.0 6.0 7.0 0.0 0.0 -0.5";
const std::string kBox = " 5.0 6.0 7.0 0.0 0.0 0.0";
const std::string kIdentity = "pair\n  0.0000000 1 0  0.0000000 2 0  0.0000000 3 0\n";
const std::string kEnd = "pair\nENDSYM\n";

class RietanTest : public test::ImportTest {
protected:
  RietanTest() : ImportTest(11, nullptr, "case.xyz") {}
  Said body(const std::string& text, ImportHeader& h)
  {
    return readbody(text, [&] {
      resetatomcount();
      begindataset(2);
      ok = readrietanbody(&h);
    });
  }
};

TEST(RietanLines, OperatorGroups)
{
  struct Case {
    const char* line;
    bool ok;
    double rows[12];
  } cases[] = {
      {" -0.5000000 1 0  0.0000000 2 0  0.0000000 3 0", true, {1, 0, 0, 0.5, 0, 1, 0, 0, 0, 0, 1, 0}},
      {"  0.0000000 1-2  0.0000000 2 0  0.0000000-3 0", true, {1, -1, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0}},
      {"  1.5000000 3 0 -1.2500000-1 0  0.2500000 2 1", true, {0, 0, 1, 0.5, -1, 0, 0, 0.75, 1, 1, 0, 0.25}},
      {"  0.0000000 4 0  0.0000000 0 0  0.0000000-4 9", true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // A short line, a field without a number, a translation that is no finite number.
      {"  0.0000000 1 0  0.0000000 2 0  0.0000000 3", false, {}},
      {"  0.0000000 1 0  0.0000000 2 0", false, {}},
      {"  0.0000000 1 0  0.0000000 x 0  0.0000000 3 0", false, {}},
      {"        nan 1 0  0.0000000 2 0  0.0000000 3 0", false, {}},
      {"      1e300 1 0  0.0000000 2 0  0.0000000 3 0", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    double rows[12];
    EXPECT_EQ(rietanoperator(c.line, static_cast<int>(std::string(c.line).size()), rows), c.ok) << c.line;
    if (!c.ok) continue;
    for (int k = 0; k < 12; k++) EXPECT_DOUBLE_EQ(rows[k], c.rows[k]) << c.line << " " << k;
  }
}

// Title, counts, cell and operators of a whole file.
TEST_F(RietanTest, HeaderCellAndOperators)
{
  ImportHeader h;
  EXPECT_EQ(body(file("  25", kAtom + kAtom, kCell,
                      kIdentity + "pair\n -0.5000000 1 0  0.0000000 2 0 -0.5000000-3 0\n" + "pair\nendsym\n"),
                 h),
            Said{});
  EXPECT_TRUE(ok);
  EXPECT_STREQ(h.title, "a title");
  EXPECT_EQ(h.nocentre, 1);
  EXPECT_EQ(atomcount(), 2);
  ASSERT_TRUE(h.havecell);
  const double cell[6] = {5, 6, 7, 90, 90, 120};
  for (int k = 0; k < 6; k++) EXPECT_EQ(h.cell[k], cell[k]) << k;  // snapped exactly
  EXPECT_TRUE(h.haveops);
  // The file's identity is not stored a second time after X,Y,Z.
  ASSERT_EQ(cb.nsymxyz, 2);
  EXPECT_STREQ(cb.symxyz(1).c_str(), "X,Y,Z; ");
  EXPECT_STREQ(cb.symxyz(2).c_str(), "1/2+X,+Y,1/2-Z; ");

  // Counts: 30 gives three atom lines, 9 none; the title keeps 80 characters.
  struct Case {
    std::string text;
    int atoms;
  } cases[] = {
      {file("30", kAtom + kAtom + kAtom, kCell, kEnd), 3},
      {file(" 9 ", "", kCell, kEnd), 0},
      {file("-25", "", kCell, kEnd), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(body(c.text, h), Said{}) << c.text;
    EXPECT_TRUE(ok) << c.text;
    EXPECT_EQ(atomcount(), c.atoms) << c.text;
    EXPECT_FALSE(h.haveops) << c.text;
  }
  std::string longtitle = file("0", "", kCell, kEnd);
  longtitle.replace(0, 10, "  " + std::string(100, 't'));
  EXPECT_EQ(body(longtitle, h), Said{});
  EXPECT_EQ(std::string(h.title), std::string(78, 't'));  // 80 columns, two blanks off
}

// The cosines: only six finite numbers, each cosine in [-1, 1], give a cell.
// By hand: arccos(0.5) = 60 degrees, arccos(-0.1) = 95.739 degrees.
TEST_F(RietanTest, CellFromCosines)
{
  struct Case {
    const char* cell;
    bool have;
    double angles[3];
  } cases[] = {
      {" 5 6 7 0 0 -0.5", true, {90, 90, 120}},
      {" 5 6 7 0.5 -0.1 0.0000001", true, {60, 95.7392, 90}},
      {" 5 6 7 1 -1 0", true, {0, 180, 90}},
      {" 5 6 7 1.5 0 0", false, {}},
      {" 5 6 7 0 -1.0001 0", false, {}},
      {" 5 6 7 0 0", false, {}},
      {" 5 6 7 0 0 nan", false, {}},
      {" 5 inf 7 0 0 0", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    // The cell line is the eighth of the file.
    EXPECT_EQ(body(file("0", "", c.cell, kEnd), h), c.have ? Said{} : Said{"Error|Error reading cell line in line 8"})
        << c.cell;
    EXPECT_TRUE(ok) << c.cell;
    EXPECT_EQ(h.havecell, c.have) << c.cell;
    for (int k = 0; k < 3 && c.have; k++) EXPECT_NEAR(h.cell[3 + k], c.angles[k], 1e-4) << c.cell;
    for (int k = 0; k < 6 && !c.have; k++) EXPECT_EQ(h.cell[k], 0.0) << c.cell;
  }
  // Through the driver a cosine of 1.5 leaves the crystal without the file's cell.
  EXPECT_EQ(
      import(file("0", "", " 5 6 7 1.5 0 0", kIdentity + kEnd)),
      (Said{"Error|Error reading cell line in line 8", "Message|Unit-cell not found - Cartesian axes will be used",
            "Message|Warning: space group does not match axis type"}));
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 1.0);
}

// Every way to end before ENDSYM says why, and the crystal stays as it was.
TEST_F(RietanTest, EndsEarlyWithItsReason)
{
  const std::string full = file("20", kAtom + kAtom, kBox, kIdentity + kEnd);
  struct Case {
    std::string text;
    const char* said;
  } cases[] = {
      {"", "End of file before the title line"},
      {"title\ncontrol\n", "End of file before the ENDCON1 line"},
      {"title\nENDCON1\n", "End of file before the atom count line"},
      {"title\nENDCON1\n\n", "Error reading the atom count line"},
      {"title\nENDCON1\nten\n", "Error reading the atom count line"},
      {"title\nENDCON1\n20\n" + kAtom, "End of file before atom line 2"},
      {"title\nENDCON1\n20\n" + kAtom + "Cl1/Cl   \n", "Error reading atom line 2"},
      {"title\nENDCON1\n20\n" + kAtom + "Cl1/Cl    x 1 2\n", "Error reading atom line 2"},
      {"title\nENDCON1\n10\n" + kAtom, "End of file before the line after the atoms"},
      {"title\nENDCON1\n10\n" + kAtom + "skip\n", "End of file before the line count line"},
      {"title\nENDCON1\n10\n" + kAtom + "skip\nnone\n", "Error reading the line count line"},
      {"title\nENDCON1\n10\n" + kAtom + "skip\n3\na\nb\n", "End of file before skipped line 3 of 3"},
      {"title\nENDCON1\n10\n" + kAtom + "skip\n0\n", "End of file before the cell line"},
      {"title\nENDCON1\n10\n" + kAtom + "skip\n0\n" + kCell + "\n", "End of file before the line before the operators"},
      {file("0", "", kCell, ""), "End of file before the ENDSYM line"},
      {file("0", "", kCell, kIdentity), "End of file before the ENDSYM line"},
      {file("0", "", kCell, kIdentity + "pair\n"), "End of file before the ENDSYM line"},
      {file("0", "", kCell, kIdentity + "pair\n  0.0000000 1 0  0.0000000 2 0\n" + kEnd),
       "Error reading symmetry operator line 2"},
      {file("1000000000", "", kCell, kEnd), "Error reading atom line 1"},
  };
  cb.cella(cb.ixtl) = 4.2;
  cb.xtltitle(cb.ixtl) = "kept";
  for (const Case& c : cases) {
    const std::string before = image();
    EXPECT_EQ(import(c.text), Said{std::string("Error|") + c.said}) << c.text;
    EXPECT_FALSE(ok) << c.text;
    EXPECT_TRUE(image() == before) << c.text;
  }
  // The identity alone on a right-angled cell: P 1, which is no group of those axes.
  EXPECT_EQ(import(full), Said{"Message|Warning: space group does not match axis type"});
  EXPECT_TRUE(ok);
}

// gemmi's space group of the file's operator lines (read with the layout of the format:
// translation in 11 columns, two axis codes in 2 each, per row) as "number hall".
std::string gemmigroup(const std::string& path)
{
  static const char* kScript = R"PY(
import sys, gemmi
lines = [l.rstrip('\n') for l in open(sys.argv[1])]
k = next(i for i, l in enumerate(lines) if l.startswith('  symmetry'))
ops = []
j = k + 2
while not lines[j].upper().startswith('ENDSYM'):
    l = lines[j]
    rot, tran = [], []
    for r in range(3):
        g = l[15 * r:15 * r + 15]
        t = float(g[:11]) % 1.0
        row = [0, 0, 0]
        for code in (int(g[11:13]), int(g[13:15])):
            if code:
                row[abs(code) - 1] = 1 if code > 0 else -1
        rot.append([v * gemmi.Op.DEN for v in row])
        tran.append(round(t * gemmi.Op.DEN))
    op = gemmi.Op()
    op.rot = rot
    op.tran = tran
    ops.append(op)
    j += 2
sg = gemmi.find_spacegroup_by_ops(gemmi.GroupOps(ops))
print(sg.number, sg.hall.strip())
)PY";
  return test::gemmi(kScript, "'" + path + "'");
}

// The operator texts stored from the fixture against gemmi's matrices of its operator
// lines: "same" when the two sets agree (X,Y,Z stored first stands for the file's
// identity).
TEST_F(RietanTest, OperatorTextsHaveTheMatricesOfTheLines)
{
  static const char* kScript = R"PY(
import sys, gemmi
lines = [l.rstrip('\n') for l in open(sys.argv[1])]
k = next(i for i, l in enumerate(lines) if l.startswith('  symmetry'))
rows = []
j = k + 2
while not lines[j].upper().startswith('ENDSYM'):
    rot, tran = [], []
    for r in range(3):
        g = lines[j][15 * r:15 * r + 15]
        row = [0, 0, 0]
        for code in (int(g[11:13]), int(g[13:15])):
            if code:
                row[abs(code) - 1] = gemmi.Op.DEN if code > 0 else -gemmi.Op.DEN
        rot.append(tuple(row))
        tran.append(round((float(g[:11]) % 1.0) * gemmi.Op.DEN))
    rows.append((tuple(rot), tuple(tran)))
    j += 2
texts = []
for t in open(sys.argv[2]).read().split('\n'):
    if t:
        op = gemmi.Op(t.rstrip('; ').lower())
        texts.append((tuple(tuple(v) for v in op.rot), tuple(op.tran)))
print('same' if sorted(rows) == sorted(texts) else 'differ', len(texts))
)PY";
  path = std::string(VORIX_TEST_DATA) + "/import/rutile.xyz";
  ui.clear();
  ASSERT_TRUE(readimport(11));
  EXPECT_EQ(ui.count("message"), 0);
  std::string texts;
  for (int k = 1; k <= cb.nsymxyz; k++) texts += std::string(cb.symxyz(k).c_str()) + "\n";
  const std::string list = test::tempDir("rietan-ops") + "/texts";
  std::ofstream(list, std::ios::binary) << texts;
  dev::Run r = dev::runpython(kScript, "'" + path + "' '" + list + "'");
  EXPECT_EQ(r.out, "same 16\n") << texts;
}

TEST(VxImportRietan, Fixture)
{
  const std::string data = std::string(VORIX_TEST_DATA) + "/import/";
  const test::ImportRun r = test::vximport(13, data + "rutile.xyz");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "status 0\ntitle Rutile TiO2, RIETAN layout written by hand\ncell 4.5937 4.5937 2.9587 90 90 90\n"
                   "spacegroup 136 - -P 4n 2n\natoms 2\nforms 2\n");
  EXPECT_EQ(gemmigroup(data + "rutile.xyz"), "136 -P 4n 2n\n");
}

}  // namespace
}  // namespace vx
