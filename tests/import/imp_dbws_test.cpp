// The DBWS and LHPM reader: the card sequence of each layout, the phase choice, the
// phase-count limit, the retry in the old layout (once), atom cards of both layouts up
// to 80 columns, cards that cannot be read, and the developer tool on the fixtures with
// gemmi's group of each symbol.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "import/imp_dbws.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::Said;
using ui::Answer;

struct Phase {
  std::string name, symbol;
  std::vector<std::string> atoms;  // atom cards
  std::string cell = "  5.0000  6.0000  7.0000 90.0000 90.0000 90.0000";
};

const std::string kZeros = "  0.0000  0.0000  0.0000  0.0000  0.0000  0.0000";
const std::string kAtom = "C1      2 C       0.1000  0.2000  0.3000  0.5000  1.0000";

// A control file written card by card as the layout lists them: kind 0 DBWS, 1 LHPM;
// the scattering set's value cards, the count of phases on the second card and the
// four extra DBWS cards of each phase as given.
struct File {
  int kind = 0;
  int job = 0, prof = 1;
  int phasecount = -1;  // -1: as many as phases
  std::vector<std::string> scat = {"  1.0000  2.0000  0.0000", " -100.00  0.0000  0.0000"};
  bool extra = true;
  std::vector<Phase> phases;

  std::string text() const
  {
    const bool dbws = kind == 0;
    std::string s = "the first card\n";
    char counts[32];
    std::snprintf(counts, sizeof counts, "%4d%4d%4d%4d%4d%4d\n", job, prof,
                  phasecount >= 0 ? phasecount : static_cast<int>(phases.size()), 0, 1, 1);
    s += counts;
    s += "0\n  1.5000\n   1\n   10.00\nTI  \n";
    if (job == 0 || job == 2)
      for (const std::string& c : scat) s += c + "\n";
    s += "       1\nwavelength\n    1.000000\n        2.00\n";
    for (const Phase& p : phases) {
      char n[8];
      std::snprintf(n, sizeof n, "%4d\n", static_cast<int>(p.atoms.size()));
      s += p.name + "\n" + n + p.symbol + "\n";
      for (const std::string& a : p.atoms) {
        s += a + "\n";
        if (dbws) s += "                  0.0000  0.0000\n";
        s += kZeros + "\n";
        if (dbws) s += kZeros + "\n";
      }
      const int skip = dbws ? 2 : 1;
      for (int k = 0; k < 2 * skip; k++) s += kZeros + "\n";
      s += p.cell + "\n";
      for (int k = 0; k < skip - 1 + 2 * skip; k++) s += kZeros + "\n";
      if (dbws && extra)
        for (int k = 0; k < 4; k++) s += kZeros + "\n";
      if (!dbws && job <= 2) {
        for (std::size_t k = 0; k < p.atoms.size(); k++) s += kZeros + "\n" + kZeros + "\n";
        for (int k = 0; k < 5; k++) s += kZeros + "\n";
      }
    }
    return s;
  }
};

Phase phase(const std::string& name, const std::string& symbol, const std::string& a = "  5.0000")
{
  return {name, symbol, {kAtom}, a + "  6.0000  7.0000 90.0000 90.0000 90.0000"};
}

class DbwsTest : public test::ImportTest {
protected:
  DbwsTest() : ImportTest(4, readdbwsfile, "input.dbw") {}
  void lhpm() { setimportreader(4, readlhpmfile); }
};

// A phase name is its card's first 60 bytes: a character that does not fit whole is
// left out, never cut (its first bytes came into the title).
TEST_F(DbwsTest, PhaseNamesAreCutBetweenCharacters)
{
  const std::string e = "\xC3\xA9", euro = "\xE2\x82\xAC", clef = "\xF0\x9D\x84\x9E";
  const struct Case {
    std::string name, kept;
  } cases[] = {
      {std::string(59, 'a') + e + "b", std::string(59, 'a')},
      {std::string(58, 'a') + euro, std::string(58, 'a')},
      {std::string(59, 'a') + euro, std::string(59, 'a')},
      {std::string(57, 'a') + clef, std::string(57, 'a')},
      {std::string(56, 'a') + clef + "b", std::string(56, 'a') + clef},
      {std::string(58, 'a') + e + "b", std::string(58, 'a') + e},
      {e + std::string(58, 'a') + e, e + std::string(58, 'a')},
  };
  for (int kind : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(kind) + " " + c.name);
      setimportreader(4, kind == 0 ? readdbwsfile : readlhpmfile);
      File f;
      f.kind = kind;
      f.phases = {phase(c.name, "P m m m"), phase("second", "P m m m")};
      choice = 1;
      EXPECT_EQ(import(f.text()), Said{});
      ASSERT_TRUE(ok);
      // The chooser's list holds the name's first characters; the title, of 63 bytes,
      // the name whole.
      ASSERT_EQ(listed.size(), 2u);
      EXPECT_EQ(c.kept.rfind(listed[0], 0), 0u) << listed[0];
      EXPECT_EQ(std::string(cb.xtltitle(cb.ixtl).c_str()), c.kept);
    }
  }
}

// One phase needs no choice and names the crystal; with several the chooser lists them
// and a second pass takes the chosen one; more than ten are cut to ten.
TEST_F(DbwsTest, PhasesAndChoice)
{
  for (int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    setimportreader(4, kind == 0 ? readdbwsfile : readlhpmfile);
    File f;
    f.kind = kind;
    f.phases = {phase("only phase", "P m m m")};
    EXPECT_EQ(import(f.text()), Said{});
    ASSERT_TRUE(ok);
    EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "only phase");
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(cb.sgnum, 47);
    EXPECT_EQ(atomcount(), 1);

    f.phases = {phase("one", "P m m m", "  4.0000"), phase("two", "P m m n", "  5.0000"),
                phase("three", "P n n n", "  6.0000")};
    choice = 2;
    EXPECT_EQ(import(f.text()), Said{});
    ASSERT_TRUE(ok);
    EXPECT_EQ(listed, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "two");
    EXPECT_EQ(cb.sgnum, 59);
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 5.0);
    EXPECT_EQ(atomcount(), 1);  // the atoms of the chosen phase only

    f.phases.clear();
    for (int k = 1; k <= 12; k++) f.phases.push_back(phase("phase " + std::to_string(k), "P m m m"));
    f.phases[9].cell = "  9.0000  9.0000  9.0000 90.0000 90.0000 90.0000";
    f.phases[9].symbol = "P m -3 m";
    choice = 10;
    EXPECT_EQ(import(f.text()), Said{"Error| Number of phases larger than 10 - excess ignored"});
    ASSERT_TRUE(ok);
    EXPECT_EQ(listed.size(), 10u);
    EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "phase 10");
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), 9.0);

    // Cancel in the chooser, a number it could not give: nothing imported.
    const std::string image = test::image();
    choice = 0;
    EXPECT_EQ(import(f.text()), Said{"Error| Number of phases larger than 10 - excess ignored"});
    EXPECT_FALSE(ok);
    choice = 11;
    import(f.text());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(test::image() == image);
  }
}

// The scattering set's value cards run up to a non-zero third value or a first value
// of -100; the DBWS card pair of code 10.1 and the extra cards of a negative profile
// type; wide atom cards in both layouts.
TEST_F(DbwsTest, CardSequence)
{
  struct Case {
    const char* what;
    std::vector<std::string> scat;
    std::string atom;
    bool ok;
  } cases[] = {
      {"third value ends the set", {"  1.0000  2.0000  3.0000"}, kAtom, true},
      {"-100 ends the set", {"  1.0000  2.0000  0.0000", "  1.0000  2.0000  0.0000", " -100.00  0.0000  0.0000"},
       kAtom, true},
      {"one card too many", {"  1.0000  2.0000  3.0000", "  1.0000  2.0000  3.0000"}, kAtom, false},
      {"old layout atom", {"  1.0000  2.0000  3.0000"}, "Si1 SI          0.1000  0.2000  0.3000  0.5000  1.0000", true},
      {"80 columns", {"  1.0000  2.0000  3.0000"}, kAtom + std::string(24, 'z'), true},
      {"a longer line", {"  1.0000  2.0000  3.0000"}, kAtom + std::string(100, 'z'), true},
      {"no number", {"  1.0000  2.0000  3.0000"}, "C1      2 C         abcd  0.2000  0.3000  0.5000  1.0000", false},
  };
  for (const Case& c : cases) {
    File f;
    f.scat = c.scat;
    f.phases = {phase("p", "P m m m")};
    f.phases[0].atoms = {c.atom};
    const Said said = import(f.text(), {Answer::Cancel});
    EXPECT_EQ(ok, c.ok) << c.what;
    EXPECT_EQ(said.empty(), c.ok) << c.what;
  }

  // Columns 17 to 32 of the card of code 10.1 call for a second such card in DBWS.
  File f;
  f.phases = {phase("p", "P m m m")};
  std::string text = f.text();
  const std::string card = "wavelength\n";
  text.replace(text.find(card), card.size(), "wavelength      card\nsecond card\n");
  EXPECT_EQ(import(text), Said{});
  EXPECT_TRUE(ok);
}

// A DBWS file without the four extra cards fails in the current layout and is read
// again in the old one after OK; the old layout is tried once.
TEST_F(DbwsTest, RetryInTheOldLayout)
{
  const std::string ask =
      "|Error reading file - line: 11.930000 - do you want to try again assuming old (9002) format?";
  File f;
  f.extra = false;
  f.phases = {phase("old", "P m m m")};
  EXPECT_EQ(import(f.text(), {Answer::Ok}), Said{ask});
  ASSERT_TRUE(ok);
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "old");
  EXPECT_EQ(atomcount(), 1);

  const std::string image = test::image();
  EXPECT_EQ(import(f.text(), {Answer::Cancel}), Said{ask});
  EXPECT_FALSE(ok);
  EXPECT_TRUE(test::image() == image);

  // A negative profile type asks for the extra cards in the old layout too: the retry
  // fails the same way and ends the import instead of asking again.
  f.prof = -1;
  EXPECT_EQ(import(f.text(), {Answer::Ok, Answer::Ok}), (Said{ask, "Error|Error reading file - line: 11.930000 in line 30"}));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(test::image() == image);

  // Two phases: the second phase's name is no number card.
  f.prof = 1;
  f.phases.push_back(phase("next", "P m m m"));
  choice = 2;
  EXPECT_EQ(import(f.text(), {Answer::Ok}), Said{ask});
  ASSERT_TRUE(ok);
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "next");
}

// Cards that cannot be read and files without phases: the message with the card's
// code, nothing imported, the crystal as it was.
TEST_F(DbwsTest, RefusedFiles)
{
  lhpm();
  File f;
  f.kind = 1;
  f.phases = {phase("the phase", "P m m m")};
  const std::string whole = f.text();
  File none = f;
  none.phases.clear();
  File shortcell = f;
  shortcell.phases[0].cell = "  5.0000  6.0000  7.0000 90.0000 90.0000";
  File nancell = f;
  nancell.phases[0].cell = "  5.0000  6.0000  7.0000 90.0000 90.0000      nan";
  auto cut = [&whole](const std::string& marker) { return whole.substr(0, whole.find(marker)); };
  struct Case {
    std::string text;
    std::string said;
  } cases[] = {
      {"", "Error|Error reading file - line: 1.000000"},
      {"title\n   0   1   x\n", "Error|Error reading file - line: 2.100000 in line 2"},
      {cut("TI  "), "Error|Error reading file - line: 8.100000 in line 6"},
      {cut("the phase\n"), "Error|Error reading file - line: 11.100000 in line 13"},
      {cut("P m m m\n"), "Error|Error reading file - line: 11.300000 in line 15"},
      {cut(kAtom), "Error|Error reading file - line: 11.410000 in line 16"},
      {cut("  5.0000  6.0000"), "Error|Error reading file - line: 11.710000 in line 20"},
      {shortcell.text(), "Error|Error reading file - line: 11.710000 in line 21"},
      {nancell.text(), "Error|Error reading file - line: 11.710000 in line 21"},
      {whole.substr(0, whole.size() - kZeros.size() - 1), "Error|Error reading file - line: 111.150000 in line 29"},
      {none.text(), "Error|The file holds no phase - nothing imported"},
  };
  cb.cella(cb.ixtl) = 4.2;
  cb.xtltitle(cb.ixtl) = "kept";
  for (const Case& c : cases) refused(c.text, Said{c.said});
  EXPECT_EQ(import(whole), Said{});
  EXPECT_TRUE(ok);
}

// The program reads a symbol with two origin choices in the second, so the anatase
// symbol is given to gemmi with ":2".
TEST(VxImportDbws, Fixtures)
{
  struct Case {
    int format;
    const char* file;
    const char* dataset;
    const char* out;
    const char* symbol;
    const char* group;
  } cases[] = {
      {5, "titania.dbw", "1",
       "status 0\ntitle Rutile\ncell 4.5937 4.5937 2.9587 90 90 90\nspacegroup 136 - -P 4n 2n\natoms 2\nforms 2\n",
       "P 42/m n m", "136 -P 4n 2n\n"},
      {5, "titania.dbw", "2",
       "status 0\ntitle Anatase\ncell 3.7845 3.7845 9.5143 90 90 90\nspacegroup 141 2 -I 4bd 2\natoms 2\n"
       "forms 2\n",
       "I 41/a m d:2", "141 -I 4bd 2\n"},
      {6, "corundum.lhp", "1",
       "status 0\ntitle Corundum Al2O3\ncell 4.7589 4.7589 12.991 90 90 120\nspacegroup 167 H -R 3 2\"c\natoms 2\n"
       "forms 2\n",
       "R -3 c", "167 -R 3 2\"c\n"},
  };
  for (const Case& c : cases) {
    const test::ImportRun r = test::vximport(c.format, test::importdata(c.file), std::string(" --dataset ") + c.dataset);
    EXPECT_EQ(r.code, 0) << c.file << c.dataset;
    EXPECT_EQ(r.out, c.out) << c.file << c.dataset;
    EXPECT_EQ(r.err, "") << c.file << c.dataset;
    EXPECT_EQ(test::gemminame(c.symbol), c.group) << c.symbol;
  }
}

}  // namespace
}  // namespace vx
