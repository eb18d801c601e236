// The free-form INP reader: keyword records into the header, the atom-line layout of
// FIELDS and DEFAULT lines with their questions, bounded stores, hostile files that
// leave the crystal as it was, and the developer tool on a hand-written file.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/state_block.h"
#include "import/imp_inp.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using ui::Answer;

class InpTest : public test::ImportTest {
protected:
  InpTest() : ImportTest(0, readinp, "file.inp") {}
  // Reads the text into h as the reader does after its dialogs; the messages and
  // questions come back as "TITLE|TEXT" lines.
  std::vector<std::string> body(const std::string& text, ImportHeader& h, std::vector<Answer> answers = {})
  {
    return readbody(
        text,
        [&] {
          begindataset(0);
          h = ImportHeader{};
          h.nocentre = 1;
          ok = readinpbody(&h);
        },
        answers);
  }
};

using test::image;
using test::Said;
// The end of the file, in its line N, after the keyword records.
std::string endofheader(int line)
{
  return "Warning|No atom lines found - the file ends in line " + std::to_string(line) + ", after its keyword records";
}
const std::string kCube = "CELL 5 5 5 90 90 90\nSPGP P m -3 m\n";

// Keyword records: what reaches the header, and the message of a record that cannot
// be read.
TEST_F(InpTest, HeaderRecords)
{
  // clang-format off
  struct Case {
    std::string text;
    std::string title, hm, hall, lat;
    int nocentre;
    Said said;
  } cases[] = {
      {"TITL  quartz  \nCELL 4.9 4.9 5.4 90 90 120\nSPGP P 21/c\n", "QUARTZ", "P 21/C", "", "", 1, {endofheader(3)}},
      {"TITLE a long title " + std::string(90, 'x') + "\n", "A LONG TITLE " + std::string(62, 'X'), "", "", "", 1,
       {endofheader(1)}},
      {"  SPGP P 21/c\n", "", "P P 21/C", "", "", 1, {endofheader(1)}},
      // A symbol is taken whole, or, longer than the header holds, not at all.
      {"SPGP " + std::string(30, 'p') + "\n", "", std::string(30, 'P'), "", "", 1, {endofheader(1)}},
      {"SPGP P   21/n   21/m   21/a\n", "", "P   21/N   21/M   21/A", "", "", 1, {endofheader(1)}},
      {"SPGP " + std::string(40, 'P') + "\n", "", "", "", "", 1,
       {"Warning|Space-group symbol longer than 39 bytes - line will be ignored in line 1", endofheader(1)}},
      {"HALL -P 2ybc\n", "", "", "-P 2YBC", "", 1, {endofheader(1)}},
      {"HALL\n", "", "", "", "", 1, {"Warning|No Hall symbol in HALL line - line will be ignored in line 1", endofheader(1)}},
      {"HALL " + std::string(40, 'P') + "\n", "", "", "", "", 1,
       {"Warning|Hall symbol longer than 39 bytes - line will be ignored in line 1", endofheader(1)}},
      {"LATT I 0\n", "", "", "", "I", 0, {endofheader(1)}},
      {"LATT IF 0\n", "", "", "", "", 1, {"Warning|Error in LATT line - line will be ignored in line 1", endofheader(1)}},
      {"LATT I\n", "", "", "", "", 1, {"Warning|Error in LATT line - line will be ignored in line 1", endofheader(1)}},
      {"FACTOR\n", "", "", "", "", 1, {"Warning|Error in FACTOR line - line will be ignored in line 1", endofheader(1)}},
      {"FACTOR half\n", "", "", "", "", 1, {"Warning|Error in FACTOR line - line will be ignored in line 1", endofheader(1)}},
      {"", "", "", "", "", 1, {}},
      {"\n   \n", "", "", "", "", 1, {}},
      {", ,\n", "", "", "", "", 1, {"Warning|No fields found in first line in line 1"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    ImportHeader h;
    EXPECT_EQ(body(c.text, h), c.said) << c.text;
    EXPECT_TRUE(ok) << c.text;
    EXPECT_STREQ(h.title, c.title.c_str()) << c.text;
    EXPECT_STREQ(h.hmsymbol, c.hm.c_str()) << c.text;
    EXPECT_STREQ(h.hallsymbol, c.hall.c_str()) << c.text;
    EXPECT_STREQ(h.latletter, c.lat.c_str()) << c.text;
    EXPECT_EQ(h.nocentre, c.nocentre) << c.text;
  }
}

TEST_F(InpTest, CellAndOperators)
{
  ImportHeader h;
  EXPECT_EQ(body("CELL 4.9134 4.9134 5.4052 90 90 120\nSYMM x, y+1/2, -z\n", h), Said{endofheader(2)});
  EXPECT_TRUE(h.havecell);
  EXPECT_DOUBLE_EQ(h.cell[0], 4.9134);
  EXPECT_DOUBLE_EQ(h.cell[2], 5.4052);
  EXPECT_DOUBLE_EQ(h.cell[5], 120.0);
  EXPECT_TRUE(h.haveops);
  ASSERT_EQ(cb.nsymxyz, 1);
  EXPECT_STREQ(cb.symxyz(1).c_str(), "X,Y+1/2,-Z");

  // An uncertainty stops the reading of the line; so does a value that is no number.
  for (const char* bad : {"CELL 5.0(1) 5 5 90 90 90\n", "CELL 5 5 5 90 90\n", "CELL 5 5 nan 90 90 90\n"}) {
    EXPECT_EQ(body(bad, h), (Said{"Warning|Error in CELL line - line will be ignored in line 1", endofheader(1)}))
        << bad;
    EXPECT_FALSE(h.havecell) << bad;
  }
}

// The whole import: the header finished into the crystal, forms appended, atoms
// handed over.
TEST_F(InpTest, ImportsIntoTheCrystal)
{
  write("TITL rutile\nCELL 4.5937 4.5937 2.9587 90 90 90\nSPGP P 42/m n m\nFORM 1 1 0 1\nFORM 1 0 1 1.1\n"
        "FORM 1 0 0 1.2\nTI 0 0 0\nO 0.3048 0.3048 0\n");
  ASSERT_TRUE(readimport(0));
  EXPECT_EQ(said(), Said{});
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "RUTILE");
  EXPECT_DOUBLE_EQ(cb.cellc(cb.ixtl), 2.9587);
  EXPECT_EQ(cb.sgnum, 136);
  EXPECT_EQ(cb.formlast(cb.ixtl) - cb.formfirst(cb.ixtl) + 1, 3);
  EXPECT_EQ(cb.formhkl(cb.formfirst(cb.ixtl) + 1, 3), 1);
  EXPECT_EQ(atomcount(), 2);
}

// The messages of lines the import goes on after are warnings, each naming its line;
// a file of keyword records alone is imported with the warning that it has no atom
// lines, and one without any keyword record is refused once, by the back end.
TEST_F(InpTest, LinesTheImportGoesOnAfterAreWarnings)
{
  const std::string nothing =
      "Error|No unit cell and no space group or symmetry operators found in the file - nothing imported";
  const std::string quartz = "TITL quartz\nCELL 4.9134 4.9134 5.4052 90 90 120\nSPGP P 32 2 1\n";
  EXPECT_EQ(import(quartz), Said{endofheader(3)});
  ASSERT_TRUE(ok);
  EXPECT_EQ(cb.sgnum, 154);
  const test::ImportRun r = test::vximport("inp", path);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "Warning: No atom lines found - the file ends in line 3, after its keyword records\n");
  EXPECT_EQ(import(quartz + "\n  \n"), Said{endofheader(5)});
  EXPECT_TRUE(ok);

  EXPECT_EQ(import("TITL faults\nCELL 5 5 5 90 90\nCELL 5 5 5 90 90 90\nHALL\nLATT Q 1\nFORM 1 1\nSPGP P m -3 m\n"
                   "FIELDS LAB XYZ TFU VEC COO\nSI X 0 0 0\n1 2 3 4\nFIELDS LAB\nO 0.5 0.5 0.5\n0 0 1 0\n, ,\n",
                   {Answer::Ok}),
            (Said{"Warning|Error in CELL line - line will be ignored in line 2",
                  "Warning|No Hall symbol in HALL line - line will be ignored in line 4",
                  "Warning|Error in LATT line - line will be ignored in line 5",
                  "Warning|Error in FORM line - line will be ignored in line 6",
                  "Warning|Unrecognized field in FIELDS line - this field will be read as DUM in line 8",
                  "Warning|Temp. factors not allowed with vectors - Temp. factors will not be read in line 8",
                  "Warning|LAB or COO field not found in FIELDS line - fields will be:  LAB COO in line 11",
                  "Warning|No fields found in line 14", "Warning|No fields found in first line in line 14",
                  "|Field 1 in line 3 not found"}));
  ASSERT_TRUE(ok);
  EXPECT_EQ(cb.sgnum, 221);
  EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 5.0);
  EXPECT_EQ(atomcount(), 2);

  refused("", {nothing});
  refused("\n  \n", {nothing});
  refused(", ,\n", {"Warning|No fields found in first line in line 1", nothing});
}

// The atom part: the layout of the FIELDS line, the extra line of its mode, the
// DEFAULT line and the questions of missing fields, with their answers.
TEST_F(InpTest, AtomLines)
{
  struct Case {
    std::string text;
    std::vector<Answer> answers;
    Said said;
    int atoms;
  } cases[] = {
      {"SI\n", {Answer::Ok}, {"|Field 2 in line 1 not found"}, 0},
      {"SI\nO 0 0 0\n", {Answer::Ok}, {"|Field 2 in line 1 not found"}, 1},
      {"SI\nO 0 0 0\n", {Answer::Cancel}, {"|Field 2 in line 1 not found"}, 0},
      {"SI 0.1\n",
       {Answer::Ok, Answer::Ok},
       {"|2nd fractional coordinate field not found in line 1", "|3rd fractional coordinate field not found in line 1"},
       1},
      {"SI 0 0 0\nO 0.1\n", {Answer::Cancel}, {"|2nd fractional coordinate field not found in line 2"}, 1},
      {"FIELDS LAB TFU COO\nSI 0 0 0\n1 2 3 4 5 6\n", {}, {}, 1},
      {"FIELDS LAB TFU COO\nSI 0 0 0\n", {Answer::Ok}, {"|Error reading temperature factor line 1"}, 1},
      {"FIELDS LAB TFU COO\nSI 0 0 0\n", {Answer::Cancel}, {"|Error reading temperature factor line 1"}, 0},
      {"FIELDS LAB COO TFB\nSI 0 0 0\n", {Answer::Ok}, {"|Error reading temperature factor line 1"}, 1},
      {"FIELDS LAB TFB COO\nSI 0 0\n",
       {Answer::Ok, Answer::Ok},
       {"Warning|Unrecognized field in FIELDS line - this field will be read as DUM in line 1",
        "|2nd fractional coordinate field not found in line 1", "|3rd fractional coordinate field not found in line 1"},
       1},
      {"FIELDS LAB TFU VEC COO\nSI 0 0 0\n",
       {Answer::Ok},
       {"Warning|Temp. factors not allowed with vectors - Temp. factors will not be read in line 1",
        "|Error reading vector line 1"},
       1},
      {"FIELDS LAB\nSI\n",
       {Answer::Ok},
       {"Warning|LAB or COO field not found in FIELDS line - fields will be:  LAB COO in line 1",
        "|Field 2 in line 1 not found"},
       0},
      {"FIELDS COO LAB RMC\nSI 0 0 0\n", {Answer::Ok}, {"|Field 3 in line 1 not found"}, 0},
      {"FIELDS COO LAB RMC\n0 0 0 SI 1 2\n", {Answer::Ok}, {"|Blue rim color component field not found in line 1"}, 1},
      {"FIELDS COO FLC\n0 0 0 1\n",
       {Answer::Ok, Answer::Ok},
       {"|Green fill color component field not found in line 1",
        "|Blue fill color component field not found in line 1"},
       1},
      {"FIELDS LAB COO\nDEFAULT TYP=3 RMC=1 2\nSI 0 0 0\n", {Answer::Ok}, {"|Error reading DEFAULT line - line 1"}, 1},
      {"FIELDS LAB COO\nDEFAULT RMC=1 2\nSI 0 0 0\n", {Answer::Cancel}, {"|Error reading DEFAULT line - line 1"}, 0},
      {"DEFAULT TYP=3 RAD=1.2(1) RMC=1 2 3 FLC=4 5 6 PEN=1 XYZ\nSI 0 0 0\n", {}, {}, 1},
      {"FIELDS LAB COO\n", {}, {}, 0},
  };
  for (const Case& c : cases) {
    resetatomcount();
    ImportHeader h;
    EXPECT_EQ(body(c.text, h, c.answers), c.said) << c.text;
    EXPECT_TRUE(ui.answers.empty()) << c.text;
    EXPECT_EQ(atomcount(), c.atoms) << c.text;
    EXPECT_EQ(ui.busyDepth(), 0) << c.text;
  }
}

// Stores are bounded: a long token, more forms than the table holds, a long operator.
TEST_F(InpTest, BoundedStores)
{
  std::string forms = "TITL many forms\n" + kCube;
  for (int k = 0; k < 250; k++) forms += "FORM 1 1 " + std::to_string(k) + " 1.0\n";
  write(forms + "SI 0 0 0\n");
  ASSERT_TRUE(readimport(0));
  EXPECT_EQ(said(), Said{"Warning|Limit reached for input forms: " + std::to_string(kMaxForm)});
  EXPECT_EQ(cb.nform, kMaxForm);
  EXPECT_EQ(atomcount(), 1);

  ImportHeader h;
  const std::string token(70, 'Q');
  EXPECT_EQ(body("CELL" + token + " 1 1 1 90 90 90\n" + token + " 0 0 0\n", h),
            Said{"Warning|Error in CELL line - line will be ignored in line 1"});
  EXPECT_EQ(atomcount(), 2);
  // An operator longer than a slot after the blanks are removed is read whole and kept
  // as its short form (the whole translations dropped, by hand: x,y,z).
  EXPECT_EQ(body("SYMM x+1/2+1/2+1/2+1/2, y+1/2+1/2, z+1/2+1/2+1/2+1/2\n", h), (Said{endofheader(1)}));
  ASSERT_EQ(cb.nsymxyz, 1);
  EXPECT_STREQ(cb.symxyz(1).c_str(), "x,y,z");
}

// A form with an index beyond the range of a form is a FORM line that cannot be read.
TEST_F(InpTest, FormIndicesOutOfRangeAreRefused)
{
  write("TITL x\n" + kCube +
        "FORM 2000000000 0 0 1\nFORM 1999999999 1999999998 0 1\nFORM 0 -1000 1 1\n"
        "FORM 999 -999 3 1.5\nFORM 2 2 0 1.2\nSI 0 0 0\n");
  ASSERT_TRUE(readimport(0));
  EXPECT_EQ(said(), (Said{"Warning|Error in FORM line - line will be ignored in line 4",
                          "Warning|Error in FORM line - line will be ignored in line 5",
                          "Warning|Error in FORM line - line will be ignored in line 6"}));
  const int f = cb.formfirst(cb.ixtl);
  ASSERT_EQ(cb.formlast(cb.ixtl) - f + 1, 2);
  EXPECT_EQ(cb.formhkl(f, 1), 999);
  EXPECT_EQ(cb.formhkl(f, 2), -999);
  EXPECT_EQ(cb.formhkl(f, 3), 3);
  EXPECT_DOUBLE_EQ(cb.formdist(f + 1), 1.2);
}

// A file that is no text is refused as a whole, and the crystal stays as it was.
TEST_F(InpTest, HostileFilesLeaveTheCrystal)
{
  cb.cella(1) = 4.2;
  cb.xtltitle(1) = "kept";
  struct Case {
    std::string text;
    std::string said;
  } cases[] = {
      {"TITL x\nCELL 1 1 1 90 90 90\n" + std::string(1 << 20, 'A') + "\n",
       "Error|Line 3 is longer than 127 bytes - the file is not read"},
      {std::string(128, 'A'), "Error|Line 1 is longer than 127 bytes - the file is not read"},
      {std::string("TITL a\0b\n", 9), "Error|Line 1 holds characters that are not text - the file is not read"},
      {"TITL a\nCELL \x01\x02\x03\n", "Error|Line 2 holds characters that are not text - the file is not read"},
      {"FIELDS LAB COO TFU\nSI 0 0 0\n\x7f\x00\x10",
       "Error|Line 3 holds characters that are not text - the file is not read"},
  };
  for (const Case& c : cases) {
    write(c.text);
    ui.clear();
    const std::string before = image();
    EXPECT_FALSE(readimport(0));
    EXPECT_EQ(said(), Said{c.said});
    EXPECT_TRUE(image() == before) << c.said;
  }
  // 127 characters are still a line.
  write(kCube + "TITL " + std::string(122, 'b') + "\n");
  ui.clear();
  EXPECT_TRUE(readimport(0));
  EXPECT_EQ(said(), Said{endofheader(3)});
}

// gemmi's space group of an INP file's operators, as "number hall": the identity and
// the SYMM lines, with the translations of the centring a LATT letter names and, with a
// LATT integer of 0, the centre.
std::string gemmigroup(const std::string& file)
{
  static const char* kScript = R"PY(
import sys, gemmi
ops, letter, centre = [gemmi.Op('x,y,z')], 'P', False
for line in open(sys.argv[1]):
    words = line.split()
    if words and words[0].upper().startswith('SYMM'):
        ops.append(gemmi.Op(line.split(None, 1)[1].replace(' ', '').strip().lower()))
    elif words and words[0].upper().startswith('LATT') and words[1].upper() in list('PABCFIR'):
        letter, centre = words[1].upper(), int(words[2]) == 0
shifts = {'P': [], 'I': ['1/2,1/2,1/2'], 'R': ['2/3,1/3,1/3', '1/3,2/3,2/3'], 'A': ['0,1/2,1/2'],
          'B': ['1/2,0,1/2'], 'C': ['1/2,1/2,0'], 'F': ['0,1/2,1/2', '1/2,0,1/2', '1/2,1/2,0']}[letter]
ops += [gemmi.Op('x+%s,y+%s,z+%s' % tuple(t.split(','))) * op for t in shifts for op in ops]
if centre:
    ops += [gemmi.Op('-x,-y,-z') * op for op in ops]
identity = gemmi.Op('x,y,z').rot
byrot = {}
for op in ops:
    byrot.setdefault(str(op.rot), op.wrap())
g = gemmi.GroupOps(list(byrot.values()))
g.cen_ops = sorted({tuple(op.wrap().tran) for op in ops if op.rot == identity})
g.add_missing_elements()
sg = gemmi.find_spacegroup_by_ops(g)
print(sg.number, sg.hall.strip())
)PY";
  return test::gemmi(kScript, "'" + file + "'");
}

// The letter of a LATT line is the centring of the SYMM lines, which list each operator
// once per lattice point (its centred copies may be written out too): the group comes
// from the operators with that centring and the LATT's centre, in the import and the
// developer tool alike, as gemmi finds it. A letter that names no centring is an error
// of its line, which is ignored.
TEST_F(InpTest, LatticeLetterCentresTheOperators)
{
  const std::string i222 = "CELL 5 6 7 90 90 90\nSYMM x,y,z\nSYMM -x,-y,z\nSYMM -x,y,-z\nSYMM x,-y,-z\n";
  const std::string shifted =
      "SYMM x+1/2,y+1/2,z+1/2\nSYMM -x+1/2,-y+1/2,z+1/2\nSYMM -x+1/2,y+1/2,-z+1/2\n"
      "SYMM x+1/2,-y+1/2,-z+1/2\n";
  const struct Case {
    std::string text;
    int number;
    Said said;
  } cases[] = {
      {test::importtext("latt-i222.inp"), 23, {endofheader(7)}},
      {i222 + "LATT I 1\n", 23, {endofheader(6)}},
      {i222 + "LATT i 1\n", 23, {endofheader(6)}},
      {i222 + shifted + "LATT I 1\n", 23, {endofheader(10)}},
      {i222 + "LATT I 0\n", 71, {endofheader(6)}},
      {i222 + "LATT F 1\n", 22, {endofheader(6)}},
      {"CELL 5 6 7 90 100 90\nSYMM x,y,z\nSYMM -x,y,-z\nLATT C 1\n", 5, {endofheader(4)}},
      {"CELL 5 5 7 90 90 120\nSYMM x,y,z\nSYMM -y,x-y,z\nSYMM -x+y,-x,z\nLATT R 1\n", 146, {endofheader(5)}},
      {i222 + "LATT X 1\n", 16, {"Warning|Error in LATT line - line will be ignored in line 6", endofheader(6)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(import(c.text), c.said);
    ASSERT_TRUE(ok);
    const std::string group = gemmigroup(path);
    EXPECT_EQ(std::to_string(cb.sgnum) + " " + trimmed(cb.sghall.c_str()) + "\n", group);
    EXPECT_EQ(cb.sgnum, c.number);
    const test::ImportRun r = test::vximport("inp", path);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(test::groupof(r.out), group);
    std::string err;
    for (const std::string& m : c.said) err += m.substr(0, m.find('|')) + ": " + m.substr(m.find('|') + 1) + "\n";
    EXPECT_EQ(r.err, err);
  }
}

// The developer tool on the hand-written fixture: its whole output.
TEST(VxImportInp, Fixture)
{
  const std::string file = std::string(VORIX_TEST_DATA) + "/import/rutile.inp";
  const test::ImportRun r = test::vximport(1, file);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "status 0\n"
            "title RUTILE, FREE-FORM EXAMPLE\n"
            "cell 4.5937 4.5937 2.9587 90 90 90\n"
            "spacegroup 136 - -P 4n 2n\n"
            "atoms 2\n"
            "forms 3\n");
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace vx
