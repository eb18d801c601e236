// The SHELX reader: lattice, operators, continuation lines, the unknown-word question
// with each answer, free variables, include files and the ones refused, hostile files
// that leave the crystal as it was, and the developer tool on real and hand-written
// files with gemmi as the oracle of their space groups.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "import/imp_shelx.h"
#include "import/impback.h"
#include "import/import.h"
#include "spacegroup/sg_lib.h"
#include "spacegroup/spacegroup.h"
#include "support/importtest.h"

namespace vx {
namespace {

using ui::Answer;
using test::image;
using test::Said;

const std::string kEof = "Error|End of file or read error";
const std::string kNoLatt = "Warning|LATT command not found - centric P lattice will be assumed";
const std::string kCell = "CELL 0.71 5 6 7 80 100 110\n";

class ShelxTest : public test::ImportTest {
protected:
  ShelxTest() : ImportTest(2, readshelx, "main.ins") {}
  // Reads the text into h as the reader does after its dialogs; the messages and
  // questions come back as "TITLE|TEXT" lines.
  Said body(const std::string& text, ImportHeader& h, std::vector<Answer> answers = {})
  {
    return readbody(
        text,
        [&] {
          sb.imppath = path.c_str();
          begindataset(2);
          ok = readshelxbody(&h);
        },
        answers);
  }
};

// LATT by sign and number; without SYMM lines the symbols follow the lattice letter
// and the centre, a centred lattice having no Hermann-Mauguin symbol in the tables.
TEST_F(ShelxTest, LatticeTypeAndCentre)
{
  // clang-format off
  struct Case {
    std::string latt;
    const char* letter;
    int lattype, nocentre;
    const char* hm;
    Said said;
  } cases[] = {
      {"LATT 1\n", "P", 1, 0, "P-1", {}},
      {"LATT -1\n", "P", 1, 1, "P1", {}},
      {"LATT 2\n", "I", 6, 0, "", {}},
      {"LATT -3\n", "R", 7, 1, "", {}},
      {"LATT -4\n", "F", 5, 1, "", {}},
      {"LATT 5\n", "A", 2, 0, "", {}},
      {"latt -6\n", "B", 3, 1, "", {}},
      {"LATT 7\n", "C", 4, 0, "", {}},
      {"LATT -9\n", "P", 1, 1, "P1", {}},
      {"LATT 2147483648\n", "P", 1, 0, "P-1", {}},
      {"LATT -2147483649\n", "P", 1, 1, "P1", {}},
      {"LATT\n", "P", 1, 0, "P-1", {"Error|Error reading LATT line", kNoLatt}},
      {"LATT C\n", "P", 1, 0, "P-1", {"Error|Error reading LATT line", kNoLatt}},
      {"", "P", 1, 0, "P-1", {kNoLatt}},
      {" LATT -4\n", "P", 1, 0, "P-1", {"|The line \" LATT -4\" - cannot be interpreted - do you want to add \" LAT\" "
                                        "to the list of commands to be ignored ?",
                                        kNoLatt}},
  };
  // clang-format on
  for (const Case& c : cases) {
    ImportHeader h;
    std::vector<Answer> answers;
    if (c.latt[0] == ' ') answers.push_back(Answer::No);
    EXPECT_EQ(body(kCell + c.latt + "END\n", h, answers), c.said) << c.latt;
    EXPECT_TRUE(ok) << c.latt;
    EXPECT_STREQ(h.latletter, c.letter) << c.latt;
    EXPECT_EQ(h.lattype, c.lattype) << c.latt;
    EXPECT_EQ(h.nocentre, c.nocentre) << c.latt;
    EXPECT_STREQ(h.hmsymbol, c.hm) << c.latt;
    const bool centric = c.nocentre == 0;
    EXPECT_EQ(std::string(h.hallsymbol), (centric ? "-" : "") + std::string(c.letter) + " 1") << c.latt;
    EXPECT_EQ(h.sgnumber, centric ? 2 : 1) << c.latt;
    EXPECT_EQ(h.haveops, c.letter[0] != 'P') << c.latt;
  }
}

// The starting values of the header, the title rules, CELL, and SYMM text into the
// operator list after X,Y,Z.
TEST_F(ShelxTest, HeaderCellTitleAndOperators)
{
  ImportHeader h;
  EXPECT_EQ(body("TITL  quartz at 4 K ! the comment\nCELL 0.71 4.9 4.9 5.4 90 90 120\nLATT -1\n"
                 "SYMM -X, 1/2+Y, 1/2-Z\nsymm\tx , y ,z+1/2  ! a comment\nHKLF 4\nCELL 1 2 3 4 90 90 90\n",
                 h),
            Said{});
  EXPECT_STREQ(h.title, " quartz at 4 K ");
  EXPECT_TRUE(h.havecell);
  const double cell[6] = {4.9, 4.9, 5.4, 90, 90, 120};
  for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(h.cell[k], cell[k]);
  EXPECT_TRUE(h.haveops);
  EXPECT_STREQ(h.hmsymbol, "");
  EXPECT_STREQ(h.hallsymbol, "-P 1");
  EXPECT_STREQ(h.numbertext, "2");
  EXPECT_EQ(h.sgnumber, 2);
  EXPECT_EQ(h.uniqueaxis, 1);
  ASSERT_EQ(cb.nsymxyz, 3);
  EXPECT_STREQ(cb.symxyz(1).c_str(), "X,Y,Z; ");
  EXPECT_STREQ(cb.symxyz(2).c_str(), "-X,1/2+Y,1/2-Z");
  EXPECT_STREQ(cb.symxyz(3).c_str(), "x,y,z+1/2");

  // A title of 80 characters keeps 75; a cell that does not convert is reported.
  struct Case {
    std::string text;
    Said said;
    bool cell;
  } cases[] = {
      {"TITL " + std::string(80, 't') + "\nLATT 1\n" + kCell + "END\n", {}, true},
      {"CELL 0.71 5 5 5 90 90\nLATT 1\nEND\n", {"Error|Error reading CELL line"}, false},
      {"CELL 0.71 5 5 nan 90 90 90\nLATT 1\nEND\n", {"Error|Error reading CELL line"}, false},
      {"CELL 0.71 5 5 1e400 90 90 90\nLATT 1\nEND\n", {"Error|Error reading CELL line"}, false},
      {"CELL 0.71 5 5 5 90 90 x\nLATT 1\nEND\n", {"Error|Error reading CELL line"}, false},
      {"SYMM\nLATT 1\nEND\n", {"Error|Error reading SYMM line"}, false},
      // An operator longer than a slot that cannot be read is left out of the list; the
      // group choice says so.
      {"SYMM x+1/2+1/2+1/2+1/2, y+1/2+1/2+1/2+1/2, z+1/24\nLATT 1\nEND\n", {}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(body(c.text, h), c.said) << c.text;
    EXPECT_EQ(h.cell[0] == 5.0, c.cell) << c.text;
    EXPECT_EQ(cb.nsymxyz, 1) << c.text;  // X,Y,Z only
  }
  body(cases[0].text, h);
  EXPECT_EQ(std::string(h.title), std::string(75, 't'));
}

// "=" at the line end joins the next line; "!" ends the line; blank-led lines go.
TEST_F(ShelxTest, ContinuationLines)
{
  ImportHeader h;
  EXPECT_EQ(body("CELL 0.71 5 6 =\n   7 80 100 110 ! the angles\nLATT = a continued keyword line\n 1\n"
                 "    SYMM -X,-Y,-Z\n! comment\n   =\nEND\n",
                 h),
            Said{});
  EXPECT_DOUBLE_EQ(h.cell[2], 7.0);
  EXPECT_DOUBLE_EQ(h.cell[5], 110.0);
  EXPECT_EQ(h.nocentre, 0);
  EXPECT_FALSE(h.haveops);

  // Joined lines may not grow beyond 255 bytes: the file is refused.
  std::string many = kCell + "LATT 1\nREM";
  for (int k = 0; k < 300; k++) many += " a =\n";
  EXPECT_EQ(body(many + "END\n", h), Said{"Error|Line 86 continues a line beyond 255 bytes - the file is not read"});
  EXPECT_FALSE(ok);
  // 300 lines of "=" alone add nothing and end nowhere.
  std::string equals = "CELL 0.71 5 6 =\n";
  for (int k = 0; k < 300; k++) equals += "=\n";
  EXPECT_EQ(body(equals + "7 80 100 110\nLATT 1\nEND\n", h), Said{});
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(h.cell[4], 100.0);
}

// The question of a line the import cannot read, each answer; a word added after Yes
// is skipped from then on (and stays for later imports).
TEST_F(ShelxTest, UnknownWordQuestion)
{
  const std::string q =
      "|The line \"XYZW abc\" - cannot be interpreted - do you want to add \"XYZW\" to the list of commands to be "
      "ignored ?";
  const std::string abort = "|Do you really want to abort input?";
  const std::string text = "TITL t\n" + kCell + "LATT 1\nXYZW abc\nUNIT 24 48\nxyzw def\nC1 1 0.1 0.2 0.3\nEND\n";
  const std::string q2 =
      "|The line \"xyzw def\" - cannot be interpreted - do you want to add \"xyzw\" to the list of commands to be "
      "ignored ?";
  struct Case {
    std::vector<Answer> answers;
    bool ok;
    Said said;
    bool added;
  } cases[] = {
      {{Answer::No, Answer::No}, true, {q, q2}, false},
      {{Answer::Cancel, Answer::No, Answer::No}, true, {q, abort, q2}, false},
      {{Answer::Cancel, Answer::Yes}, false, {q, abort}, false},
      {{Answer::Yes}, true, {q}, true},
  };
  const int keys = sb.nkeyword;
  for (const Case& c : cases) {
    cb.xtltitle(cb.ixtl) = "before";
    const std::string before = image();
    EXPECT_EQ(import(text, c.answers), c.said);
    EXPECT_EQ(ok, c.ok);
    EXPECT_TRUE(ui.answers.empty());
    if (!c.ok) {
      EXPECT_TRUE(image() == before);
      continue;
    }
    EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "t");
    EXPECT_EQ(atomcount(), 1);
    EXPECT_EQ(isshelxkey("XYZW"), c.added);
    EXPECT_EQ(sb.nkeyword, keys + (c.added ? 1 : 0));
    if (c.added) {
      EXPECT_STREQ(sb.keywords(sb.nkeyword).c_str(), "XYZW");
    }
  }
  // The word stays: the next import asks nothing.
  EXPECT_EQ(import(text), Said{});

  // A full keyword list takes no further word, and says so once.
  while (sb.nkeyword < 100) addshelxkey("QQQQ");
  EXPECT_EQ(import(kCell + "LATT 1\nABCD 1\nABCD 2\nEND\n", {Answer::Yes, Answer::Yes}),
            (Said{"|The line \"ABCD 1\" - cannot be interpreted - do you want to add \"ABCD\" to the list of commands "
                  "to be ignored ?",
                  "Warning|Limit reached for SHELX keywords: 100",
                  "|The line \"ABCD 2\" - cannot be interpreted - do you want to add \"ABCD\" to the list of commands "
                  "to be ignored ?"}));
  EXPECT_EQ(sb.nkeyword, 100);
  EXPECT_FALSE(isshelxkey("ABCD"));
}

// The built-in words shorter than four letters match only before a blank or the end:
// REM lines are skipped, a longer word that begins with REM is not.
TEST_F(ShelxTest, ShortKeywordsMatchWholeWords)
{
  struct Case {
    const char* word;
    bool key;
  } cases[] = {
      {"REM ", true}, {"REM", true}, {"rem ", true}, {"$H  ", true}, {"$H", true}, {"REMA", false},
      {"REM1", false}, {"$HAB", false}, {"ZERR", true}, {"zerr", true}, {"ZER ", false}, {"L.S.", true},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isshelxkey(c.word), c.key) << '"' << c.word << '"';

  ImportHeader h;
  EXPECT_EQ(body(kCell + "LATT 1\nREM\nREM a remark\nrem  x\nREMARK 1 2\n$H\nEND\n", h, {Answer::No}),
            (Said{"|The line \"REMARK 1 2\" - cannot be interpreted - do you want to add \"REMA\" to the list of "
                  "commands to be ignored ?"}));
}

// A file of another format given as SHELX: before any SHELX line, the first line the
// reader cannot interpret, or one of the lines after it, shows the format; the file is
// refused once with the format and that line named, no question asked, the crystal
// as it was. After a SHELX line, or with a SHELX line before any sign of another
// format, each line gets its question as before.
TEST_F(ShelxTest, FileOfAnotherFormatIsRefusedOnce)
{
  // The opening records of a PDB file as the PDB writes them: a TITLE record too, which
  // a SHELX title would take, and a CRYST1 line, which reads as an atom line.
  static const std::string kPdbHeader =
      "HEADER    STRUCTURAL PROTEIN                      01-JAN-99   1ABC              ";
  static const std::string kPdbCompound =
      "COMPND    MOL_ID: 1;                                                            ";
  static const std::string kPdbCell =
      "CRYST1   38.340   38.340   58.620  90.00  90.00 120.00 P 31 2 1      6          ";
  static const std::string kPdb =
      kPdbHeader + "\nTITLE     A SMALL MADE-UP STRUCTURE                                             \n" +
      kPdbCompound +
      "\nSOURCE    MOL_ID: 1;                                                            \n"
      "KEYWDS    TEST                                                                  \n"
      "EXPDTA    X-RAY DIFFRACTION                                                     \n"
      "AUTHOR    A.N.AUTHOR                                                            \n"
      "REVDAT   1   01-JAN-99 1ABC    0                                                \n"
      "REMARK   2 RESOLUTION.    1.80 ANGSTROMS.                                       \n" +
      kPdbCell +
      "\nATOM      1  N   MET A   1      11.104   6.134  -6.504  1.00  0.00           N  \n"
      "ATOM      2  CA  MET A   1      11.639   6.071  -5.147  1.00 10.00           C  \n"
      "END                                                                             \n";
  // A CIF that opens with more comment lines than the look-ahead counts, the same
  // indented, and a comment line that converts as an atom line would, indented or not.
  std::string comments, indented;
  for (int k = 0; k < 150; k++) comments += k % 10 == 5 ? "\n" : "# a comment line\n";
  for (int k = 0; k < 150; k++) indented += k % 10 == 5 ? "\n" : "  # a comment line\n";
  const std::string date = "#$Date: 2016-02-14 16:26:36 +0200 (Sun, 14 Feb 2016) $\n";
  const auto other = [](const char* format, int line, const std::string& text) {
    return "Error|The file looks like the " + std::string(format) + " format, not SHELX (line " + std::to_string(line) +
           ": \"" + text + "\") - nothing imported";
  };
  const struct Case {
    std::string text;
    std::string said;
  } cases[] = {
      {"data_global\n_chemical_name_common x\n", other("CIF", 1, "data_global")},
      {"#\\#CIF_2.0\ndata_x\n", other("CIF", 1, "#\\#CIF_2.0")},
      {"_cell_length_a 5.0\n_cell_length_b 5.0\n", other("CIF", 1, "_cell_length_a 5.0")},
      {"# a comment\n#\nloop_\n_atom_site_label\n", other("CIF", 3, "loop_")},
      {test::importtext("cod-1011031-sic.cif"), other("CIF", 13, "data_1011031")},
      {"HEADER    TEST\nCRYST1   10.000   10.000   10.000  90.00  90.00  90.00 P 1\n",
       other("PDB", 1, "HEADER    TEST")},
      {kPdb, other("PDB", 1, kPdbHeader)},
      {kPdb.substr(kPdb.find("TITLE")), other("PDB", 2, kPdbCompound)},
      {kPdb.substr(kPdb.find("CRYST1")), other("PDB", 1, kPdbCell)},
      {"TITLE     T\n" + kPdbCell + "\nEND\n", other("PDB", 2, kPdbCell)},
      {comments + "data_long\n_cell_length_a 5.0\n", other("CIF", 151, "data_long")},
      {indented + "data_long\n_cell_length_a 5.0\n", other("CIF", 151, "data_long")},
      {date + "#$Revision: 176435 $\ndata_x\n_cell_length_a 5.0\n", other("CIF", 3, "data_x")},
      {"  " + date + "  # a comment line\ndata_x\n_cell_length_a 5.0\n", other("CIF", 3, "data_x")},
      {"ATOM      1  N   MET A   1      11.104   6.134  -6.504  1.00  0.00           N\n",
       other("PDB", 1, "ATOM      1  N   MET A   1      11.104   6.134  -6.504  1.00  0.00           N")},
      {test::importtext("sodalite.iza"),
       other("IZA zeolites", 3, "Material name: Sodalite framework, written by hand")},
      {test::importtext("rutile.struct"), other("WIEN2K", 2, "P   LATTICE,NONEQUIV.ATOMS:  2 136_P42/mnm")},
      {test::importtext("si3n4-two-phases.exp"),
       other("GSAS", 3, std::string(" EXPR  HTYP1  PXC") + std::string(63, ' '))},
      {test::importtext("kelbo-v2.str"), other("KELBO", 1, "KBUNIV2")},
      {test::importtext("corundum.pcr"),
       other("FULLPROF", 3, "!Job Npr Nph Nba Nex Nsc Nor Dum Iwg Ilo Ias Res Ste Nre Cry Uni Cor Opt Aut")},
      {test::importtext("icsd-layout1.ret"), other("ICSD - RETRIEVE", 1, " COL  ICSD Collection Code 9863")},
      {test::importtext("icsd-layout5.fnd"), other("ICSD - FINDIT", 1, "*data for ICSD #31050")},
  };
  for (const Case& c : cases) refused(c.text, {c.said});

  // A SHELX line first: the questions as before, the other format's lines among them.
  const std::string q =
      "|The line \"data_global\" - cannot be interpreted - do you want to add \"data\" to the "
      "list of commands to be ignored ?";
  EXPECT_EQ(import("TITL t\n" + kCell + "LATT 1\ndata_global\nEND\n", {Answer::No}), Said{q});
  EXPECT_TRUE(ok);
  EXPECT_EQ(import("odd line\nTITL t\n" + kCell + "LATT 1\ndata_global\nEND\n", {Answer::No, Answer::No}),
            (Said{"|The line \"odd line\" - cannot be interpreted - do you want to add \"odd \" to the list of "
                  "commands to be ignored ?",
                  q}));
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(cb.cellc(cb.ixtl), 7.0);
  // Nothing of another format: the question, once per line.
  EXPECT_EQ(import("odd line\n" + kCell + "LATT 1\nEND\n", {Answer::No}),
            (Said{"|The line \"odd line\" - cannot be interpreted - do you want to add \"odd \" to the list of "
                  "commands to be ignored ?"}));
  EXPECT_TRUE(ok);
}

// A file that opens with the TITL keyword is SHELX: the lines after it that another
// format also writes (a PDB file's REMARK, SOURCE, AUTHOR or KEYWDS record) get the
// question of a line the reader cannot interpret, and the file is imported.
TEST_F(ShelxTest, FileThatOpensWithTitlIsShelx)
{
  for (const std::string line :
       {"REMARK made by hand", "SOURCE grown from the melt", "AUTHOR A.N.Author", "KEYWDS test"}) {
    SCOPED_TRACE(line);
    const std::string ask = "The line \"" + line + "\" - cannot be interpreted - do you want to add \"" +
                            line.substr(0, 4) + "\" to the list of commands to be ignored ?";
    for (const std::string opening : {"TITL t\n", "\n  \ntitl\n"}) {
      EXPECT_EQ(import(opening + line + "\n" + kCell + "LATT 1\nEND\n", {Answer::No}), Said{"|" + ask});
      ASSERT_TRUE(ok);
      EXPECT_DOUBLE_EQ(cb.cellc(cb.ixtl), 7.0);
    }
    write("TITL t\n" + line + "\n" + kCell + "LATT 1\nEND\n");
    const test::ImportRun r = test::vximport("shelx", path);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, ": " + ask + " [Yes]\n");
  }
  // Not at the opening, a TITL line does not make the file SHELX.
  refused("\nodd line\nTITL t\nREMARK made by hand\n",
          {"Error|The file looks like the PDB format, not SHELX (line 4: \"REMARK made by hand\") - nothing imported"});
}

// A keyword shorter than four characters ends at any blank or the end of the word.
TEST_F(ShelxTest, ShortKeywordsBeforeAnyBlank)
{
  for (const char* word : {"$H 1", "$h 9", "REM\t", "rem\tx"}) EXPECT_TRUE(isshelxkey(word)) << '"' << word << '"';
  for (const char* word : {"$HA1", "REMA", "RE M"}) EXPECT_FALSE(isshelxkey(word)) << '"' << word << '"';
  ImportHeader h;
  EXPECT_EQ(body(kCell + "LATT 1\n$H 1 2\nREM\tremark\nEND\n", h), Said{});
}

// The free-variable rule, values and references to free variables never given.
TEST(ShelxFreeVariables, Rule)
{
  const double fv[] = {1.0, 0.75, 0.3};
  struct Case {
    double v, value, missing;
  } cases[] = {
      {0.3, 0.3, 0},      {-8.0, -8.0, 0},    {11.0, 1.0, 0},       {-11.0, -1.0, 0},
      {10.25, 0.25, 0},   {16.9, 6.9, 0},     {21.0, 0.75, 0},      {-21.0, 0.25, 0},
      {15.0, 5.0, 0},     {17.0, -3.0 * 0.75, 0}, {25.0, -5.0 * 0.3, 0}, {31.0, 0.3, 0},
      {-31.0, 0.7, 0},    {41.0, 0, 4},       {1000000001.0, 0, 1e8}, {-1e300, 0, -1e299},
  };
  for (const Case& c : cases) {
    double missing = 0;
    EXPECT_NEAR(freevariable(c.v, fv, 3, &missing), c.value, 1e-12) << c.v;
    EXPECT_DOUBLE_EQ(missing, c.missing) << c.v;
  }
  EXPECT_DOUBLE_EQ(freevariable(21.0, nullptr, 0), 0.0);
}

// Atom lines through the reader: free variables from FVAR lines, the occupancy that
// would overflow an integer, SFAC, FRAG blocks, EXYZ counted.
TEST_F(ShelxTest, AtomLines)
{
  std::string manywords;  // 25 scattering-factor names, more than the 20 kept
  for (int k = 0; k < 25; k++) manywords += " E" + std::to_string(k);
  std::string exyz;
  for (int k = 0; k < 12; k++) exyz += "EXYZ Fe1 Mg1\n";
  // clang-format off
  struct Case {
    std::string text;
    int atoms;
    Said said;
  } cases[] = {
      {"FVAR 1.0 0.75\nSFAC C O\nC1 1 0.1 0.2 0.3 11.0 0.05\nO1 2 0.1 0.2 0.3 21.0\n", 2, {}},
      {"C1 1 0.1 0.2 0.3 1000000001.0 0.05\nC2 1 0.1 0.2 0.3 1000000001.0\n", 2,
       {"Warning|Free variable 100000000 is not given by an FVAR line - the values in line \"C1 1 0.1 0.2 0.3 "
        "1000000001.0 0.05\" and later ones that refer to it are taken as 0"}},
      {"C1 1 0.1 0.2 nan\n", 0,
       {"|The line \"C1 1 0.1 0.2 nan\" - cannot be interpreted - do you want to add \"C1 1\" to the list of commands "
        "to be ignored ?"}},
      {"C1 1 0.1 0.2 0.3 inf\n", 1, {}},
      {"FRAG 17\nC1 1 0.1 0.2 0.3\nunknown words\nFEND\nC2 1 0 0 0\n", 1, {}},
      {exyz, 0, {"Warning|Limit reached for EXYZ commands (multi-atom positions): 10"}},
      {"SFAC " + std::string(30, 'S') + manywords + "\nS1 1 0 0 0\nE1 25 0 0 0\n", 2, {}},
      {std::string(70, 'Q') + " 1 0.1 0.2 0.3\n", 0,
       {"|The line \"" + std::string(70, 'Q') + " 1 0.1 0.2 0.3\" - cannot be interpreted - do you want to add "
        "\"QQQQ\" to the list of commands to be ignored ?"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<Answer> answers(c.said.size() && c.said[0][0] == '|' ? 1 : 0, Answer::No);
    resetatomcount();
    ImportHeader h;
    EXPECT_EQ(body(kCell + "LATT 1\n" + c.text + "END\n", h, answers), c.said) << c.text;
    EXPECT_EQ(atomcount(), c.atoms) << c.text;
  }
  // 120 free variables: the first 100 are kept, the rest reported once.
  std::string fvar;
  for (int k = 0; k < 12; k++) fvar += "FVAR 1 1 1 1 1 1 1 1 1 1\n";
  ImportHeader h;
  EXPECT_EQ(body(kCell + "LATT 1\n" + fvar + "C1 1 1001.0 0 0\nC2 1 1011 0 0\nEND\n", h),
            (Said{"Warning|Limit reached for free variables: 100",
                  "Warning|Free variable 101 is not given by an FVAR line - the values in line \"C2 1 1011 0 0\" and "
                  "later ones that refer to it are taken as 0"}));
}

// Include files: a good one gives its cell; every refused one names the file, its line
// is ignored and the main file goes on.
TEST_F(ShelxTest, IncludeFiles)
{
  write("REM the cell\nCELL 0.71 4 5 6 90 90 90\nEND\nCELL 0.71 9 9 9 90 90 90\n", "cell.inc");
  std::filesystem::create_directories(dir + "/sub");
  write("+../cell.inc\nLATT -2\n", "sub/latt.inc");
  write("+main.ins\nEND\n", "loop.inc");
  write("CELL 0.71 1 1 1 90 90 90\nEND\n", "../outside.ins");
  ASSERT_EQ(::mkfifo((dir + "/pipe.inc").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir + "/../outside.ins", dir + "/link.inc");
  for (int k = 1; k <= 5; k++) write("+n" + std::to_string(k + 1) + ".inc\nEND\n", "n" + std::to_string(k) + ".inc");
  write("CELL 0.71 2 2 2 90 90 90\nEND\n", "n6.inc");

  struct Case {
    std::string line;
    Said said;
    double a;
  } cases[] = {
      {"+cell.inc", {}, 4.0},
      {"+ cell.inc", {}, 4.0},
      {"+sub/latt.inc", {kEof}, 4.0},
      {"+" + dir + "/cell.inc", {}, 4.0},
      {"+missing.inc", {"Error|Open failed for include file \"missing.inc\" "}, 3.0},
      {"+", {"Error|Open failed for include file \"\" "}, 3.0},
      {"+/dev/zero", {"Error|Include file \"/dev/zero\" is not in the folder of the main file - the line is ignored"},
       3.0},
      {"+../outside.ins",
       {"Error|Include file \"../outside.ins\" is not in the folder of the main file - the line is ignored"}, 3.0},
      {"+pipe.inc", {"Error|Include file \"pipe.inc\" is not a regular file - the line is ignored"}, 3.0},
      {"+sub", {"Error|Include file \"sub\" is not a regular file - the line is ignored"}, 3.0},
      {"+link.inc", {"Error|Include file \"link.inc\" is not in the folder of the main file - the line is ignored"},
       3.0},
      {"+main.ins", {"Error|Include file \"main.ins\" is already being read - the line is ignored"}, 3.0},
      {"+loop.inc", {"Error|Include file \"main.ins\" is already being read - the line is ignored"}, 3.0},
      {"+n1.inc", {"Warning|Limit reached for nested include files: 5"}, 3.0},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    EXPECT_EQ(body("CELL 0.71 3 3 3 90 90 90\n" + c.line + "\nLATT 1\nEND\n", h), c.said) << c.line;
    EXPECT_TRUE(ok) << c.line;
    EXPECT_DOUBLE_EQ(h.cell[0], c.a) << c.line;
  }
  // The nested include of "sub/latt.inc" reached "../cell.inc" from its own folder and
  // its LATT line before the end of that file.
  ImportHeader h;
  body("+sub/latt.inc\nEND\n", h);
  EXPECT_EQ(h.nocentre, 1);
  EXPECT_STREQ(h.latletter, "I");

  // With includes turned off (the fuzz entry) no file opens.
  setshelxincludes(false);
  EXPECT_EQ(body("CELL 0.71 3 3 3 90 90 90\n+cell.inc\nLATT 1\nEND\n", h),
            Said{"Error|Open failed for include file \"cell.inc\" "});
  setshelxincludes(true);
  EXPECT_DOUBLE_EQ(h.cell[0], 3.0);
}

// Files that are no SHELX text are refused whole and the crystal stays as it was; a
// truncated file and a file without a cell end with their messages.
TEST_F(ShelxTest, HostileFiles)
{
  write(std::string(1 << 20, 'A') + "\n", "long.inc");
  write(std::string("CELL 0.71 \0\x01\x02", 14), "binary.inc");
  struct Case {
    std::string text;
    std::string said;
  } cases[] = {
      {"TITL x\n" + kCell + std::string(1 << 20, 'A') + "\n",
       "Error|Line 3 is longer than 127 bytes - the file is not read"},
      {std::string(128, 'A'), "Error|Line 1 is longer than 127 bytes - the file is not read"},
      // A line's limit is its bytes, and is called so: a title of 50 characters in 140
      // bytes was said to be longer than 127 characters.
      {"TITL " +
           [] {
             std::string t;
             for (int k = 0; k < 45; k++) t += "\xE2\x82\xAC";
             return t;
           }() +
           "\n",
       "Error|Line 1 is longer than 127 bytes - the file is not read"},
      {std::string("TITL a\0b\n", 9), "Error|Line 1 holds characters that are not text - the file is not read"},
      {"TITL a\nCELL \x01\x02\x03\n", "Error|Line 2 holds characters that are not text - the file is not read"},
      {kCell + "+long.inc\nEND\n", "Error|Line 1 of \"long.inc\" is longer than 127 bytes - the file is not read"},
      {kCell + "+binary.inc\nEND\n",
       "Error|Line 1 of \"binary.inc\" holds characters that are not text - the file is not read"},
  };
  cb.cella(cb.ixtl) = 4.2;
  cb.xtltitle(cb.ixtl) = "kept";
  for (const Case& c : cases) {
    const std::string before = image();
    EXPECT_EQ(import(c.text), Said{c.said});
    EXPECT_FALSE(ok);
    EXPECT_TRUE(image() == before) << c.said;
  }
  // 127 characters are still a line.
  EXPECT_EQ(import(kCell + "LATT 1\nTITL " + std::string(122, 'b') + "\nEND\n"), Said{});
  EXPECT_TRUE(ok);

  // Cut short: the end-of-file message, then the import of what was read.
  EXPECT_EQ(import("TITL cut\nCELL 0.71 5 6 7 80 100 110\nLATT 1\nC1 1 0.1 0", {Answer::No}),
            (Said{"|The line \"C1 1 0.1 0\" - cannot be interpreted - do you want to add \"C1 1\" to the list of "
                  "commands to be ignored ?",
                  kEof}));
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(cb.cellc(cb.ixtl), 7.0);
  // No cell: the zero cell is refused by the back end with its message.
  // (The symbol P-1 then meets the unit Cartesian axes, which the group assignment notes.)
  const std::string kAxes = "Message|Warning: space group does not match axis type";
  EXPECT_EQ(import("TITL no cell\nLATT 1\nEND\n"),
            (Said{"Message|Unit-cell not found - Cartesian axes will be used", kAxes}));
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 1.0);
  EXPECT_EQ(cb.xtlsys(cb.ixtl), 8);
  // Neither a cell nor LATT or SYMM: no lattice is assumed and nothing is imported.
  const std::string nothing =
      "Error|No unit cell and no space group or symmetry operators found in the file - nothing imported";
  refused("", {kEof, nothing});
  refused("TITL only a title\nREM and a remark\nEND\n", {nothing});
  refused("TITL zero cell\nCELL 0.71 0 0 0 90 90 90\nEND\n", {nothing});
}

// A CELL line whose numbers form no cell: the import names the value at fault, not a
// missing cell, and goes on with the unit Cartesian axes.
TEST_F(ShelxTest, CellThatFormsNoLatticeIsNamed)
{
  const std::string kAxes = "Message|Warning: space group does not match axis type";
  const struct {
    const char* cell;
    const char* said;
  } cases[] = {
      {"CELL 0.71 -5 6 7 90 90 90\n",
       "Message|Impossible unit cell: a = -5 (an edge must be finite and above 0) - "
       "Cartesian axes will be used"},
      {"CELL 0.71 5 6 7 90 90 200\n",
       "Message|Impossible unit cell: gamma = 200 (an angle must lie between 0 and "
       "180 degrees) - Cartesian axes will be used"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(import(std::string("TITL bad cell\n") + c.cell + "LATT 1\nEND\n"), (Said{c.said, kAxes}));
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 1.0);
    EXPECT_EQ(cb.xtlsys(cb.ixtl), 8);
  }
}

// The whole import: the operators road gives the space group from SYMM and LATT, with
// the centre implied by LATT or listed among the operators.
TEST_F(ShelxTest, ImportsIntoTheCrystal)
{
  const std::string half = "SYMM -X,-Y,Z\nSYMM 1/2-Y,1/2+X,1/2+Z\nSYMM 1/2+Y,1/2-X,1/2+Z\nSYMM 1/2-X,1/2+Y,1/2-Z\n"
                           "SYMM 1/2+X,1/2-Y,1/2-Z\nSYMM Y,X,-Z\nSYMM -Y,-X,-Z\n";
  const std::string other = "SYMM -X,-Y,-Z\nSYMM X,Y,-Z\nSYMM 1/2+Y,1/2-X,1/2-Z\nSYMM 1/2-Y,1/2+X,1/2-Z\n"
                            "SYMM 1/2+X,1/2-Y,1/2+Z\nSYMM 1/2-X,1/2+Y,1/2+Z\nSYMM -Y,-X,Z\nSYMM Y,X,Z\n";
  EXPECT_EQ(import("TITL rutile\nCELL 0.71 4.5937 4.5937 2.9587 90 90 90\nLATT -1\n" + half + other +
                   "SFAC TI O\nTI1 1 0 0 0\nO1 2 0.3048 0.3048 0\nEND\n"),
            Said{});
  ASSERT_TRUE(ok);
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "rutile");
  EXPECT_EQ(cb.sgnum, 136);
  EXPECT_EQ(cb.acentric(cb.ixtl), 0);
  EXPECT_EQ(cb.xtlsys(cb.ixtl), 5);
  EXPECT_EQ(atomcount(), 2);

  import("TITL rutile\nCELL 0.71 4.5937 4.5937 2.9587 90 90 90\nLATT 1\n" + half + "END\n");
  ASSERT_TRUE(ok);
  EXPECT_EQ(cb.sgnum, 136);
}

// A file whose only symmetry is a centred LATT line: the crystal's group is the
// lattice's, its centring kept with the centre of the LATT (-I 1, F 1, ...), and its
// reflection conditions those of the centring.
TEST_F(ShelxTest, CentredLatticeWithoutSymmetryLinesKeepsItsCentring)
{
  const struct {
    const char* latt;
    int number;
    const char* hall;
    char letter;
    int h, k, l;  // a reflection the centring forbids
  } cases[] = {
      {"LATT 2", 2, "-I 1", 'I', 1, 0, 0}, {"LATT -2", 1, "I 1", 'I', 0, 1, 0}, {"LATT -4", 1, "F 1", 'F', 1, 1, 0},
      {"LATT 4", 2, "-F 1", 'F', 0, 0, 1}, {"LATT 7", 2, "-C 1", 'C', 0, 1, 0}, {"LATT -5", 1, "A 1", 'A', 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latt);
    EXPECT_EQ(import(std::string("TITL centred\nCELL 0.71073 5 6 7 90 100 90\nZERR 2 0.001 0.001 0.001 0.01 0.01 "
                                 "0.01\n") +
                     c.latt + "\nSFAC C\nUNIT 2\nC1 1 0.1 0.2 0.3 11 0.05\nHKLF 4\nEND\n"),
              (Said{"Message|Unable to assign a Hermann-Mauguin symbol: the group is " +
                        std::string(c.number == 1 ? "P 1 (No. 1)" : "P -1 (No. 2)") +
                        " in a non-standard cell or origin, with the Hall symbol " + c.hall + ", and is used as given",
                    "Message|Warning: space group does not match axis type"}));
    ASSERT_TRUE(ok);
    EXPECT_EQ(cb.sgnum, c.number);
    EXPECT_EQ(trimmed(cb.sghall.c_str()), c.hall);
    EXPECT_EQ(cb.lattice, c.letter);
    EXPECT_EQ(cb.acentric(cb.ixtl), c.number == 1 ? 1 : 0);
    SgGroup g;
    ASSERT_TRUE(SgGroupAside(g, cb.sghall.c_str(), 1, 0));
    EXPECT_NE(HklAbsent(g.rec, c.h, c.k, c.l, nullptr), 0);
    EXPECT_EQ(HklAbsent(g.rec, 2, 2, 2, nullptr), 0);
  }
}

// A file whose only symmetry is its LATT line saves the record of the same crystal
// given by its operators in a CIF: a centred lattice, whose group the tables hold no
// symbol for ("Unable to assign space-group symbols"), without a Hermann-Mauguin
// symbol ("*" in the data file), by its Hall symbol; a primitive one by its symbol
// (spelt as the reader names it). Through the program's Import and the developer tool.
TEST_F(ShelxTest, LatticeAloneSavesTheRecordOfItsCrystal)
{
  const std::string kUnnamed = "Message|Unable to assign a Hermann-Mauguin symbol: the group is ";
  const struct Case {
    const char* latt;
    std::string ops;  // the CIF's
    bool named;
    const char* record;  // the data file's space-group line, its words
  } cases[] = {
      {"LATT -2", "x,y,z\nx+1/2,y+1/2,z+1/2\n", false, "1 * _I_1"},
      {"LATT 4",
       "x,y,z\n-x,-y,-z\nx,y+1/2,z+1/2\n-x,-y+1/2,-z+1/2\nx+1/2,y,z+1/2\n-x+1/2,-y,-z+1/2\n"
       "x+1/2,y+1/2,z\n-x+1/2,-y+1/2,-z\n",
       false, "2 * -F_1"},
      {"LATT 1", "x,y,z\n-x,-y,-z\n", true, "2 P-1 -P_1"},
  };
  const std::string cell =
      "_cell_length_a 5\n_cell_length_b 6\n_cell_length_c 7\n_cell_angle_alpha 90\n"
      "_cell_angle_beta 100\n_cell_angle_gamma 90\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latt);
    const std::string shelx = std::string("TITL latt\nCELL 0.71073 5 6 7 90 100 90\n") + c.latt + "\nEND\n";
    const std::string cif = "data_latt\n" + cell + "loop_\n_symmetry_equiv_pos_as_xyz\n" + c.ops;
    const std::string saved = dir + "/shelx.vxm", savedcif = dir + "/cif.vxm";

    resetnewmodel();
    type = 2;
    const Said said = import(shelx);
    ASSERT_TRUE(ok);
    EXPECT_EQ(said.size() == 2 && said[0].rfind(kUnnamed, 0) == 0, !c.named) << testing::PrintToString(said);
    int status = 1;
    writecryst(saved.c_str(), status);
    ASSERT_EQ(status, 0);
    resetnewmodel();
    type = importtypeoflabel(3);
    EXPECT_EQ(import(cif), said);
    ASSERT_TRUE(ok);
    writecryst(savedcif.c_str(), status);
    ASSERT_EQ(status, 0);
    const std::string text = dev::slurp(saved);
    if (!c.named) {
      EXPECT_EQ(text, dev::slurp(savedcif));
    }
    // The words of the line after the space-group record's tag.
    const std::size_t tag = text.find("!Space group\n");
    ASSERT_NE(tag, std::string::npos);
    const std::size_t from = tag + std::strlen("!Space group\n");
    char number[32] = {}, hm[32] = {}, hall[32] = {};
    ASSERT_EQ(std::sscanf(text.c_str() + from, "%31s %31s %31s", number, hm, hall), 3);
    EXPECT_EQ(std::string(number) + " " + hm + " " + hall, c.record);

    write(shelx);
    const test::ImportRun run = test::vximport("shelx", path, " --save " + saved);
    write(cif, "latt.cif");
    const test::ImportRun runcif = test::vximport("cif", dir + "/latt.cif", " --save " + savedcif);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, runcif.err);
    if (!c.named) {
      EXPECT_EQ(dev::slurp(saved), dev::slurp(savedcif));
    }
  }
}

// gemmi's space group of the SHELX file's operators (SYMM lines, LATT centring and
// centre) as "number hall", and its unit cell of the CELL line as the tool prints a
// cell; "+" lines are followed from the folder of the file that names them.
std::string gemmigroup(const std::string& file)
{
  static const char* kScript = R"PY(
import os, sys, gemmi
ops = [gemmi.Op('x,y,z')]
state = {'latt': 1, 'cell': None}
def read(path):
    for line in open(path):
        key = line[:4].upper()
        if line.startswith('+'):
            read(os.path.join(os.path.dirname(path), line[1:].split()[0]))
        elif key == 'SYMM':
            ops.append(gemmi.Op(line[5:].split('!')[0].strip().lower()))
        elif key == 'LATT':
            state['latt'] = int(line.split()[1])
        elif key == 'CELL':
            state['cell'] = gemmi.UnitCell(*[float(v) for v in line.split()[2:8]])
        elif key in ('HKLF', 'END'):
            return
read(sys.argv[1])
latt = state['latt']
cen = {1: [], 2: [[12, 12, 12]], 3: [[16, 8, 8], [8, 16, 16]], 4: [[0, 12, 12], [12, 0, 12], [12, 12, 0]],
       5: [[0, 12, 12]], 6: [[12, 0, 12]], 7: [[12, 12, 0]]}[abs(latt)]
g = gemmi.GroupOps(ops)
g.cen_ops = [[0, 0, 0]] + cen
if latt > 0:
    g.sym_ops = g.sym_ops + [gemmi.Op('-x,-y,-z') * op for op in g.sym_ops]
g.add_missing_elements()
sg = gemmi.find_spacegroup_by_ops(g)
print(sg.number, sg.hall.strip())
c = state['cell']
print('cell ' + ' '.join('%.6g' % v for v in (c.a, c.b, c.c, c.alpha, c.beta, c.gamma)))
)PY";
  return test::gemmi(kScript, "'" + file + "'");
}

// The developer tool on each fixture: its whole output, the group checked with gemmi.
TEST(VxImportShelx, Fixtures)
{
  const std::string data = std::string(VORIX_TEST_DATA) + "/import/";
  struct Case {
    const char* file;
    const char* out;
    const char* group;
  } cases[] = {
      {"dom1_mc.res",
       "status 0\ntitle dom1_mc_a.res in C2/m\ncell 9.5434 2.9127 11.1936 90 115.832 90\n"
       "spacegroup 12 b1 -C 2y\natoms 6\nforms 3\n",
       "12 -C 2y\n"},
      {"caf2.res",
       "status 0\ntitle caf_ag3_a.res in Fm-3m\ncell 5.45095 5.45095 5.45095 90 90 90\n"
       "spacegroup 225 - -F 4 2 3\natoms 2\nforms 1\n",
       "225 -F 4 2 3\n"},
      {"quartz.ins",
       "status 0\ntitle alpha-quartz \ncell 4.9134 4.9134 5.4052 90 90 120\n"
       "spacegroup 154 - P 32 2\"\natoms 2\nforms 2\n",
       "154 P 32 2\"\n"},
  };
  for (const Case& c : cases) {
    const test::ImportRun r = test::vximport(3, data + c.file);
    EXPECT_EQ(r.code, 0) << c.file;
    EXPECT_EQ(r.out, c.out) << c.file;
    EXPECT_EQ(gemmigroup(data + c.file), c.group + test::outputline(r.out, "cell")) << c.file;
  }
  // No messages: a positive LATT lists only the operators without the centre, and the
  // group assignment takes them with the centre as a complete list.
  struct Messages {
    const char* file;
    const char* err;
  } messages[] = {
      {"quartz.ins", ""},
      {"dom1_mc.res", ""},
      {"caf2.res", ""},
  };
  for (const Messages& m : messages)
    EXPECT_EQ(test::vximport(3, data + m.file).err, m.err) << m.file;
}

}  // namespace
}  // namespace vx
