// The TREMLOX reader: each record into the header, long words and full symbol columns
// kept in bounds, the cell in radians, the failures that end the import with the
// crystal as it was, truncated files, and the developer tool on the fixtures with
// gemmi as the oracle of their groups.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "import/imp_tremlox.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;
using test::Said;

class TremloxTest : public test::ImportTest {
protected:
  TremloxTest() : ImportTest(18, readtlx, "in.tlx") {}
  Said body(const std::string& text, ImportHeader& h)
  {
    return readbody(text, [&] {
      h = ImportHeader{};
      h.nocentre = 1;
      SetImportType(18);
      begindataset(0);
      ok = readtlxbody(&h);
    });
  }
};

// gemmi's group ("number hall") of the OPER records.
std::string gemmiops(const std::string& file)
{
  return test::gemmi(
      "import sys, gemmi\n"
      "ops = [gemmi.Op(l[4:].strip().replace(' ', '').lower()) for l in open(sys.argv[1])"
      " if l.startswith('OPER')]\n"
      "g = gemmi.find_spacegroup_by_ops(gemmi.GroupOps(ops))\n"
      "print(g.number, g.hall.strip())\n",
      "'" + file + "'");
}

const std::string kTitle = "  A title  \nVERS 2.1\n";
const std::string k30 = "abcdefghijklmnopqrstuvwxyz0123";  // a 30-character word

// Records into the header: lattice, space-group data, symbols, operators.
TEST_F(TremloxTest, Records)
{
  struct Case {
    std::string records;
    const char* letter;
    int lattype, symoption, rhombaxes, sgnumber, system, uniqueaxis, nocentre;
    const char* numbertext;
    const char* hm;
    const char* hall;
  } cases[] = {
      {"FLG2 1 2 3 4 5 6 4 C\n", "C", 4, 0, 0, 0, 0, 0, 1, "", "", ""},
      {"FLG2 1 2 3 4 5 6 0 P\n", "P", 1, 0, 0, 0, 0, 0, 1, "", "", ""},
      {"FLG2 1 2 3 4 5 6 -3 P\n", "P", 1, 0, 0, 0, 0, 0, 1, "", "", ""},
      {"FLG2 1 2 3 4 5 6 99 Q\n", "Q", 1, 0, 0, 0, 0, 0, 1, "", "", ""},
      {"FLG2 1 2 3 4 5 6 5 " + k30 + "\n", "a", 5, 0, 0, 0, 0, 0, 1, "", "", ""},
      {"SYM1 1 2 3 14 2 0 7 8 9 10 0 12\n", "", 0, 1, 3, 14, 2, 0, 0, "", "", ""},
      {"SYM1 11 2 1 167 4 1\n", "", 0, 11, 1, 167, 4, 1, 1, "", "", ""},
      {"SSTR 2 1 14\n", "", 0, 0, 0, 0, 0, 0, 1, "14", "", ""},
      {"SSTR " + k30 + " " + k30 + " 62\n", "", 0, 0, 0, 0, 0, 0, 1, "62", "", ""},
      {"SSTR P 2 " + k30 + "\n", "", 0, 0, 0, 0, 0, 0, 1, "abcdefghijklmno", "", ""},
      {"INTN   P 63/m m c   \nHALL -P 6c 2c\n", "", 0, 0, 0, 0, 0, 0, 1, "", "P 63/m m c", "-P 6c 2c"},
      // The symbol from column 5 to the line end: 39 characters after the blank fit whole.
      {"INTN " + std::string(39, 'A') + "  \nHALL " + std::string(39, 'B') + "\n", "", 0, 0, 0, 0, 0, 0, 1, "",
       "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"},
      // Tags are compared exactly, in upper case, from the first column.
      {"intn P 1\n INTN P 1\nsym1 1 2 3 4 5 6 7 8 9 10 11 12\n", "", 0, 0, 0, 0, 0, 0, 1, "", "", ""},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    EXPECT_EQ(body(kTitle + c.records, h), Said{}) << c.records;
    EXPECT_TRUE(ok) << c.records;
    EXPECT_STREQ(h.title, "A title") << c.records;
    EXPECT_STREQ(h.latletter, c.letter) << c.records;
    EXPECT_EQ(h.lattype, c.lattype) << c.records;
    EXPECT_EQ(h.symoption, c.symoption) << c.records;
    EXPECT_EQ(h.rhombaxes, c.rhombaxes) << c.records;
    EXPECT_EQ(h.sgnumber, c.sgnumber) << c.records;
    EXPECT_EQ(h.system, c.system) << c.records;
    EXPECT_EQ(h.uniqueaxis, c.uniqueaxis) << c.records;
    EXPECT_EQ(h.nocentre, c.nocentre) << c.records;
    EXPECT_STREQ(h.numbertext, c.numbertext) << c.records;
    EXPECT_STREQ(h.hmsymbol, c.hm) << c.records;
    EXPECT_STREQ(h.hallsymbol, c.hall) << c.records;
  }
}

// A symbol that fills all 40 columns of its record (5 to 44, right after the tag) is
// longer than the header holds: it is not taken, with a warning naming its line, rather
// than read cut to 39 (which made "P 4/n b m" with 29 blanks and ":2" the symbol
// "P 4/n b m :", and dropped the last "1" of a Hall symbol). A record line
// longer than 255 characters refuses the file, naming it, rather than being read cut
// (which read a cell line whose a, 5.1000000005, stands across column 255 as a = 5.1
// and nothing more).
TEST_F(TremloxTest, FullSymbolColumnsAndLongLinesAreNotCut)
{
  ImportHeader h;
  const std::string hm = "P 4/n b m" + std::string(29, ' ') + ":2";
  const std::string hall = "-P 4a 2b (x-1/4,y-1/4,z)" + std::string(15, ' ') + "1";
  ASSERT_EQ(hm.size(), 40u);
  ASSERT_EQ(hall.size(), 40u);
  EXPECT_EQ(body(kTitle + "INTN" + hm + "\nHALL" + hall + "\nSSTR 2 1 125\n", h),
            (Said{"Warning|Space-group symbol longer than 39 bytes - line will be ignored in line 3",
                  "Warning|Hall symbol longer than 39 bytes - line will be ignored in line 4"}));
  EXPECT_TRUE(ok);
  EXPECT_STREQ(h.hmsymbol, "");
  EXPECT_STREQ(h.hallsymbol, "");
  EXPECT_STREQ(h.numbertext, "125");

  const std::string cell = "CELL" + std::string(244, ' ') + "5.1000000005 6.2 7.3 1.5707963 1.5707963 1.5707963";
  ASSERT_EQ(cell.find("5.1000000005"), 248u);
  const std::string before = image();
  refused("t\nVERS 2.1\n" + cell + "\n", {"Error|Line 3 is longer than 255 bytes - the file is not read"});
  EXPECT_TRUE(image() == before);
  // A title line of any length gives its first characters, and the file reads on.
  EXPECT_EQ(body(std::string(300, 't') + "\nVERS 2.1\nCELL 5 6 7 1 1 1\n", h), Said{});
  EXPECT_TRUE(ok);
  EXPECT_EQ(std::string(h.title).find_first_not_of('t'), std::string::npos);
  EXPECT_DOUBLE_EQ(h.cell[0], 5.0);
}

// The text of an OPER, INTN or HALL record runs from column 5 to the end of its line,
// which may hold 255 characters: an operator padded past column 80 is read whole
// (cut at column 80, "-X,Y+1/2," gave group 11 with no symbols), and a 40-character
// symbol written after the usual blank is refused with the warning, not cut to 39.
TEST_F(TremloxTest, RecordTextsRunToTheLineEnd)
{
  const std::string padded = "OPER -X, Y+1/2," + std::string(70, ' ') + "-Z+1/2";
  ASSERT_GT(padded.size(), 80u);
  ImportHeader h;
  EXPECT_EQ(body(kTitle + "OPER X, Y, Z\n" + padded + "\n", h), Said{});
  ASSERT_EQ(cb.nsymxyz, 2);
  EXPECT_STREQ(cb.symxyz(2).c_str(), "-X,Y+1/2,-Z+1/2");

  // The whole file, its group taken from the operators: gemmi's group of the records.
  const std::string file =
      "padded\nVERS 2.1\nSYM1 1 0 0 14 2 0 0 0 0 0 0 0\nCELL 5.1 6.2 7.3 1.5707963 1.7453293 "
      "1.5707963\nOPER X, Y, Z\n" +
      padded + "\nOPER -X, -Y, -Z\nOPER X, -Y+1/2, Z+1/2\n";
  sb.impsym = 1;
  EXPECT_EQ(import(file), Said{});
  ASSERT_TRUE(ok);
  EXPECT_EQ(std::to_string(cb.sgnum) + " " + cb.sghall.c_str() + "\n", gemmiops(path));
  EXPECT_EQ(gemmiops(path), test::gemminame("P 1 21/c 1"));

  const std::string hm = "P 4/n b m" + std::string(29, ' ') + ":2";
  const std::string hall = "-P 4a 2b (x-1/4,y-1/4,z)" + std::string(15, ' ') + "1";
  ASSERT_EQ(hm.size(), 40u);
  ASSERT_EQ(hall.size(), 40u);
  EXPECT_EQ(body(kTitle + "INTN " + hm + "\nHALL " + hall + "\nSSTR 2 1 125\n", h),
            (Said{"Warning|Space-group symbol longer than 39 bytes - line will be ignored in line 3",
                  "Warning|Hall symbol longer than 39 bytes - line will be ignored in line 4"}));
  EXPECT_STREQ(h.hmsymbol, "");
  EXPECT_STREQ(h.hallsymbol, "");
  EXPECT_STREQ(h.numbertext, "125");
}

// OPER records: blanks removed, one operator each; ATOM records with long labels.
TEST_F(TremloxTest, OperatorsAndAtoms)
{
  ImportHeader h;
  resetatomcount();
  EXPECT_EQ(body(kTitle + "OPER X, Y+1/2, -Z\nOPER  -X , -Y , -Z \nATOM 1 " + k30 + " 26 0.1 0.2 0.3\nATOM 2 O1 8\n",
                 h),
            Said{});
  EXPECT_TRUE(h.haveops);
  ASSERT_EQ(cb.nsymxyz, 2);
  EXPECT_STREQ(cb.symxyz(1).c_str(), "X,Y+1/2,-Z");
  EXPECT_STREQ(cb.symxyz(2).c_str(), "-X,-Y,-Z");
  EXPECT_EQ(atomcount(), 2);
}

// The cell: lengths as given, angles from radians with pi taken as 3.1415927.
TEST_F(TremloxTest, CellInRadians)
{
  const double degree = 3.1415927 / 180.0;  // the program's factor, by hand
  struct Case {
    std::string line;
    std::vector<double> cell;
  } cases[] = {
      {"CELL 3.21 3.21 5.21 1.5707963 1.5707963 2.0943951\n", {3.21, 3.21, 5.21, 1.5707963 / degree, 1.5707963 / degree,
                                                               2.0943951 / degree}},
      {"CELL 5.1 6.2 7.3 1.5707963 1.7453293 1.5707963\n", {5.1, 6.2, 7.3, 1.5707963 / degree, 1.7453293 / degree,
                                                            1.5707963 / degree}},
      // Values after one that is not a finite number are not taken.
      {"CELL 5.1 6.2 inf 1.5707963 1.7453293 1.5707963\n", {5.1, 6.2, 0, 0, 0, 0}},
      {"cell 5 5 5 1 1 1\n", {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    EXPECT_EQ(body(kTitle + c.line, h), Said{}) << c.line;
    EXPECT_EQ(std::vector<double>(h.cell, h.cell + 6), c.cell) << c.line;
    EXPECT_EQ(h.havecell, c.line[0] == 'C') << c.line;
  }
  EXPECT_NEAR(90.0, 1.5707963 / degree, 1e-5);
  EXPECT_NEAR(120.0, 2.0943951 / degree, 1e-5);

  // A monoclinic cell keeps its beta of 100 degrees through the import.
  EXPECT_EQ(import("mono\nVERS 1\nSYM1 1 0 0 14 2 0 0 0 0 0 0 0\nINTN P 1 21/c 1\n"
                   "CELL 5.1 6.2 7.3 1.5707963 1.7453293 1.5707963\n"),
            Said{});
  ASSERT_TRUE(ok);
  EXPECT_NEAR(cb.cellbe(cb.ixtl), 100.0, 1e-4);
  EXPECT_NEAR(cb.cellal(cb.ixtl), 90.0, 1e-4);
  EXPECT_EQ(cb.xtlsys(cb.ixtl), 2);
  EXPECT_EQ(cb.sgnum, 14);
}

// A Hall symbol of a setting the tables have no row for (C 1: P 1 on a C lattice, gemmi's
// operations of the OPER records) is kept on both roads, and the notice names it: it
// said "Unable to assign space-group symbols" beside the C 1 it kept.
TEST_F(TremloxTest, NoticeNamesTheHallSymbolKept)
{
  const std::string text =
      "c1\nVERS 2.1\nSYM1 1 0 0 1 1 0 0 0 0 0 1 0\nHALL C 1\nOPER X, Y, Z\n"
      "OPER X+1/2, Y+1/2, Z\nCELL 5.1 6.2 7.3 1.3962634 1.7453293 1.6580628\n";
  write(text);
  EXPECT_EQ(test::gemmi("import sys, gemmi\n"
                        "ops = sorted(gemmi.Op(l[4:].strip().replace(' ', '').lower()).triplet() for l in "
                        "open(sys.argv[1]) if l.startswith('OPER'))\n"
                        "print(ops == sorted(o.triplet() for o in gemmi.symops_from_hall('C 1')))\n",
                        "'" + path + "'"),
            "True\n");
  for (int impsym : {0, 1}) {
    SCOPED_TRACE(impsym);
    sb.impsym = impsym;
    EXPECT_EQ(import(text), (Said{"Message|Unable to assign a Hermann-Mauguin symbol: the group is P 1 (No. 1) in a "
                                  "non-standard cell or origin, with the Hall symbol C 1, and is used as given"}));
    ASSERT_TRUE(ok);
    EXPECT_EQ(cb.sgnum, 1);
    EXPECT_STREQ(cb.sghall.c_str(), impsym ? " C 1" : "C 1");
    EXPECT_STREQ(cb.sghm.c_str(), "");
  }
}

// The failures end the import with one message and leave the crystal as it was;
// a failed Cartesian matrix read is reported and the import goes on.
TEST_F(TremloxTest, Failures)
{
  struct Case {
    std::string text;
    Said said;
  } cases[] = {
      {"", {"Error|File read error: "}},
      {"title\n", {"Error|Not a valid .TLX file"}},
      {"title\nCELL 5 5 5 1 1 1\n", {"Error|Not a valid .TLX file"}},
      {"title\nVERS 1\nCELL\n", {"Error|File read error: CELL in line 3"}},
      {"title\nVERS 1\nCELL x 1 2\n", {"Error|File read error: CELL x 1 2 in line 3"}},
      {"title\nVERS 1\nCELL nan 5 5 1 1 1\n", {"Error|File read error: CELL nan 5 5 1 1 1 in line 3"}},
      {"title\nVERS 1\nSYM1 " + k30 + " 1\n", {"Error|File read error: SYM1 abcdefghijklmno in line 3"}},
      {"title\nVERS 1\nATOM\n", {"Error|File read error: ATOM in line 3"}},
      {"title\nVERS 1\nOPER      \n", {"Error|File read error: OPER       in line 3"}},
      {"title\nVERS\n", {"Error|File read error: VERS in line 2"}},
  };
  for (const Case& c : cases) {
    const std::string before = image();
    EXPECT_EQ(import(c.text), c.said) << c.text;
    EXPECT_FALSE(ok) << c.text;
    EXPECT_EQ(image(), before) << c.text;
  }
  // CFTT: the Cartesian option; two integers after it are the matrix header.
  const std::string kOption = "Message|The symmetry option in this file does not appear to be correct for a crystal";
  EXPECT_EQ(import("t\nVERS 1\nINTN P 1\nCELL 5 6 7 1.4 1.5 1.6\nCFTT\n 3 3\n 1 0 0\n"), Said{kOption});
  EXPECT_TRUE(ok);
  // The option's warning comes before the notices on the crystal; a file that gives
  // neither cell nor symmetry is refused without it.
  EXPECT_EQ(import("t\nVERS 1\nINTN P 1\nCFTT\n 3 3\n 1 0 0\n"),
            (Said{kOption, "Message|Unit-cell not found - Cartesian axes will be used",
                  "Message|Warning: space group does not match axis type"}));
  EXPECT_TRUE(ok);
  const std::string before = image();
  EXPECT_EQ(import("t\nVERS 1\nCFTT\n 3 3\n 1 0 0\n"),
            Said{"Error|No unit cell and no space group or symmetry operators found in the file - nothing imported"});
  EXPECT_FALSE(ok);
  EXPECT_EQ(image(), before);
  ImportHeader h;
  EXPECT_EQ(body("t\nVERS 1\nCFTT\nno numbers\n", h), Said{"Error|Error reading Cartesian symmetry matrices in line 3"});
  EXPECT_TRUE(ok);
  EXPECT_EQ(h.symoption, 3);
  EXPECT_STREQ(h.hallsymbol, "P1");
  EXPECT_STREQ(h.numbertext, "1");
  EXPECT_EQ(h.sgnumber, 1);
  // The last record without a line end is read.
  EXPECT_EQ(body("t\nVERS 1\nINTN P 1", h), Said{});
  EXPECT_STREQ(h.hmsymbol, "P 1");
}

// Every prefix of the fixture imports or fails with its message, never crashes.
TEST_F(TremloxTest, TruncatedFiles)
{
  std::ifstream in(std::string(VORIX_TEST_DATA) + "/import/tremlox-monoclinic.tlx", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(whole.empty());
  for (std::size_t n = 0; n < whole.size(); n += 5) {
    const std::string before = image();
    const Said said = import(whole.substr(0, n));
    if (!ok) {
      ASSERT_EQ(said.size(), 1u) << n;
      EXPECT_EQ(image(), before) << n;
    }
  }
}

// The developer tool on the fixtures: whole outputs; groups by gemmi.
TEST(VxImportTremlox, Fixtures)
{
  const std::string data = std::string(VORIX_TEST_DATA) + "/import/";
  const std::string mono = gemmiops(data + "tremlox-monoclinic.tlx");
  EXPECT_EQ(mono, test::gemminame("P 1 21/c 1"));
  struct Case {
    const char* file;
    const char* args;
    const char* out;
    std::string group;
  } cases[] = {
      {"tremlox-monoclinic.tlx", "",
       "status 0\ntitle Monoclinic test cell in P 1 21/c 1\ncell 5.1 6.2 7.3 90 100 90\n"
       "spacegroup 14 b1 -P 2ybc\natoms 2\nforms 3\n",
       mono},
      {"tremlox-monoclinic.tlx", " --impsym 1",
       "status 0\ntitle Monoclinic test cell in P 1 21/c 1\ncell 5.1 6.2 7.3 90 100 90\n"
       "spacegroup 14 b1 -P 2ybc\natoms 2\nforms 3\n",
       mono},
      {"tremlox-hexagonal.tlx", "",
       "status 0\ntitle Hexagonal TREMLOX cell\ncell 3.21 3.21 5.21 90 90 120\n"
       "spacegroup 194 - -P 6c 2c\natoms 0\nforms 2\n",
       test::gemminame("P 63/m m c")},
  };
  for (const Case& c : cases) {
    const test::ImportRun r = test::vximport(18, data + c.file, c.args);
    EXPECT_EQ(r.code, 0) << c.file << c.args;
    EXPECT_EQ(r.out, c.out) << c.file << c.args;
    EXPECT_EQ(test::groupof(r.out), c.group) << c.file << c.args;
  }
  EXPECT_EQ(test::vximport(18, data + "tremlox-monoclinic.tlx").err, "");
}

}  // namespace
}  // namespace vx
