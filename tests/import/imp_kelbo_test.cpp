// The KELBO universal-file reader: the version 1 sequence on hand-written files of
// versions 4.95 and 4.4 (every field where it belongs, the quiet ends of the data,
// truncations and huge counts), the version 2 records, the first-line check, and the
// developer tool with gemmi as the oracle of the space groups.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "import/imp_kelbo.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;
using test::Said;
const std::string kReadError = "Error|Error reading file";
const std::string kNotUniversal = "Error|Only V3.0 or later KELBO files can be read";

using dev::lines;

// The text with the first line equal to `from` replaced by `to`.
std::string replaced(const std::string& text, const std::string& from, const std::string& to)
{
  std::string out;
  bool done = false;
  for (const std::string& l : lines(text)) {
    out += (!done && l == from ? to : l) + "\n";
    done = done || l == from;
  }
  EXPECT_TRUE(done) << from;
  return out;
}

class KelboTest : public test::ImportTest {
protected:
  KelboTest() : ImportTest(16, readkelbo, "file.str") {}
  // Reads the text into h as the reader does after its dialogs.
  Said body(const std::string& text, ImportHeader& h)
  {
    return readbody(text, [&] {
      resetatomcount();
      begindataset(0);
      h = ImportHeader{};
      h.nocentre = 1;
      ok = readkelbobody(&h);
    });
  }
  std::vector<std::string> operators() const
  {
    std::vector<std::string> out;
    for (int k = 1; k <= cb.nsymxyz; k++) out.push_back(cb.symxyz(k).c_str());
    return out;
  }
};

// Every value of the version 1 sequence lands where it belongs: a field read one
// place too early or too late shifts everything after it, so the Hall symbol and the
// number text at the very end check the whole walk.
TEST_F(KelboTest, Version1Sequence)
{
  ImportHeader h;
  EXPECT_EQ(body(test::importtext("kelbo-v1.str"), h), Said{});
  EXPECT_TRUE(ok);
  EXPECT_STREQ(h.title, "Monoclinic test structure, universal file version 1");
  EXPECT_EQ(h.symoption, 1);
  EXPECT_EQ(h.system, 2);
  EXPECT_EQ(h.aux4, 0);
  EXPECT_EQ(h.rhombaxes, 0);
  EXPECT_EQ(h.aux5, 7);
  EXPECT_EQ(h.nocentre, 0);
  EXPECT_EQ(h.lattype, 1);
  ASSERT_TRUE(h.havecell);
  const double cell[6] = {7.1, 5.2, 9.3, 90.0, 104.5, 90.0};
  for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(h.cell[k], cell[k]) << k;
  EXPECT_STREQ(h.latletter, "P");
  EXPECT_STREQ(h.hmsymbol, "P 21/c");
  EXPECT_STREQ(h.auxtext, "Auxiliary text line");
  // The blank after each ";" is passed over; nothing follows the last one.
  EXPECT_TRUE(h.haveops);
  EXPECT_EQ(operators(), (std::vector<std::string>{"x,y,z", "-x,y+1/2,-z+1/2", "-x,-y,-z", "x,-y+1/2,z+1/2"}));
  EXPECT_EQ(h.aux6, 5);
  EXPECT_EQ(h.aux7, 6);
  EXPECT_EQ(h.aux8, 7);
  EXPECT_EQ(atomcount(), 2);
  EXPECT_STREQ(h.hallsymbol, "-P 2ybc");
  EXPECT_STREQ(h.numbertext, "14");
  EXPECT_EQ(h.sgnumber, 0);

  // A file of version 4.4 has no atom fields of the later versions and ends after the
  // record that closes its data: no Hall symbol, no number text, no error.
  EXPECT_EQ(body(test::importtext("kelbo-v44.str"), h), Said{});
  EXPECT_TRUE(ok);
  EXPECT_STREQ(h.title, "Version 4.4 file ending after its end-of-data record");
  EXPECT_STREQ(h.hmsymbol, "P 21/c");
  EXPECT_DOUBLE_EQ(h.cell[4], 104.5);
  EXPECT_EQ(atomcount(), 2);
  EXPECT_STREQ(h.hallsymbol, "");
  EXPECT_STREQ(h.numbertext, "");
}

// A file cut after any of its lines: a read error, except where the data may end (the
// count of the closing records, the eleven-value record, the two-value record).
TEST_F(KelboTest, Version1Truncated)
{
  struct Case {
    const char* file;
    std::vector<std::size_t> quietends;  // the line numbers after which the reading ends without error
  } cases[] = {
      // After the last count of the middle records, after the values of the closing
      // count, after the two lines before the closing pair, and at the end.
      {"kelbo-v1.str", {69, 71, 75, 93}},
      {"kelbo-v44.str", {62, 64, 68, 69}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> all = lines(test::importtext(c.file));
    ASSERT_EQ(all.size(), c.quietends.back()) << c.file;
    std::string text;
    for (std::size_t n = 1; n <= all.size(); n++) {
      text += all[n - 1] + "\n";
      const bool quiet = std::find(c.quietends.begin(), c.quietends.end(), n) != c.quietends.end();
      ImportHeader h;
      const Said said = quiet ? Said{} : Said{test::atline(kReadError, static_cast<int>(n))};
      EXPECT_EQ(body(text, h), said) << c.file << " cut after line " << n;
      EXPECT_EQ(ok, quiet) << c.file << " cut after line " << n;
    }
  }
}

// Hostile version 1 files: the message, false, and the crystal as it was.
TEST_F(KelboTest, Version1HostileFiles)
{
  const std::string v1 = test::importtext("kelbo-v1.str");
  const std::string counts = "  2  1  1  1  1  1  2  2  2";
  cb.cella(1) = 4.2;
  cb.xtltitle(1) = "kept";
  struct Case {
    const char* what;
    std::string text;
    std::string said;
  } cases[] = {
      {"atoms 10^9", replaced(v1, counts, "  1000000000  1  1  1  1  1  2  2  2"), test::atline(kReadError, 57)},
      {"closing records 10^9", replaced(v1, counts, "  2  1  1000000000  1  1  1  2  2  2"),
       test::atline(kReadError, 64)},
      {"operator lines 10^9", replaced(v1, counts, "  2  1  1  1  1  1  1000000000  2  2"),
       test::atline(kReadError, 93)},
      {"last count 10^9", replaced(v1, "  2", "  1000000000"), test::atline(kReadError, 73)},
      {"count line without numbers", replaced(v1, counts, "  two one one one one one two two two"),
       test::atline(kReadError, 4)},
      // The free-format read has passed the line end and the blanks of the next line.
      {"count beyond an int", replaced(v1, counts, "  2  1  1  1  1  1  2  2  99999999999999999999"),
       test::atline(kReadError, 5)},
      {"cell not a number", replaced(v1, "  7.1 5.2 9.3 90.0 104.5 90.0  cell of the test structure",
                                     "  7.1 5.2 nan 90.0 104.5 90.0"), test::atline(kReadError, 23)},
      {"cell infinite", replaced(v1, "  7.1 5.2 9.3 90.0 104.5 90.0  cell of the test structure",
                                 "  7.1 5.2 1e999 90.0 104.5 90.0"), test::atline(kReadError, 23)},
      {"atom name of 40 characters", replaced(v1, "Ni1 1 28", std::string(40, 'N') + " 1 28"),
       test::atline(kReadError, 35)},
      {"empty file", "", kReadError},
      {"title only", "KBUNIV\ntitle\n", test::atline(kReadError, 2)},
      {"version only", "KBUNIV\ntitle\n 4.95\n", test::atline(kReadError, 3)},
      {"cut inside a count line", "KBUNIV\ntitle\n 4.95\n 2 1 1", test::atline(kReadError, 4)},
      {"lower-case keyword", "kbuniv\n" + v1.substr(7), kNotUniversal},
      {"short keyword", "KBUNI\n", kNotUniversal},
      {"another format", "data_quartz\n_cell_length_a 4.9\n", kNotUniversal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(import(c.text), Said{c.said});
    EXPECT_FALSE(ok);
    EXPECT_TRUE(image() == before);
    EXPECT_EQ(impfile, nullptr);
  }
  // Names of 30 characters fit.
  EXPECT_EQ(import(replaced(v1, "Ni1 1 28", std::string(30, 'N') + " 1 28")), Said{});
  EXPECT_TRUE(ok);
  EXPECT_EQ(atomcount(), 2);
}

// Version 2 records: each fills its own fields, in any order; a record that occurs
// twice replaces the earlier value; fewer fields than the format keep the others.
TEST_F(KelboTest, Version2Records)
{
  const std::string head = "KBUNIV2\n";
  // clang-format off
  struct Case {
    std::string text;
    std::string title, hm, hall, number, letter, pg, schoen;
    int nocentre, lattype, sgnumber, rhomb;
    bool havecell;
    Said said;
  } cases[] = {
      {"TITL   quartz\nGNFP1  4.9 4.9 5.4 90 90 120\nSYMI   0 0 0 1 1 154 0 P 0\nCSPGP  P 32 2 1\n", "quartz",
       "P 32 2 1", "", "", "P", "", "", 1, 1, 154, 0, true, {}},
      {"HALL   -P 2ybc\nCSPGP  P 21/c\nSYMI   0 0 0 0 1 14 0 P 0\nCPTGPI 2/m\n", "", "P 21/c", "-P 2ybc", "", "P",
       "2/m", "", 0, 1, 14, 0, false, {}},
      {"CNSPG  166\nSYMI   1 0 0 0 7 166 0 R 0\nCPTGPS D3d\nCSPGP  R -3 m\n", "", "R -3 m", "", "166", "R", "",
       "D3d", 0, 7, 166, 1, false, {}},
      // Fewer fields: what was read is stored, the rest stays.
      {"SYMI   0 0 0 0 6\n", "", "", "", "", "", "", "", 0, 6, 0, 0, false, {}},
      {"SYMI   0 0 0 0 1 14 0\n", "", "", "", "", "", "", "", 0, 1, 14, 0, false, {}},
      {"GNFP1  5.0 6.0\n", "", "", "", "", "", "", "", 1, 0, 0, 0, true, {}},
      // Numbers the program cannot use end the record's fields there.
      {"SYMI   0 0 0 0 99999999999 14 0 P 0\n", "", "", "", "", "", "", "", 0, 0, 0, 0, false, {}},
      {"GNFP1  nan 5 5 90 90 90\n", "", "", "", "", "", "", "", 1, 0, 0, 0, false, {}},
      // Values outside what the header may hold are taken as not given.
      {"SYMI   0 0 0 0 12 999 0 P 0\n", "", "", "", "", "P", "", "", 0, 0, 0, 0, false, {}},
      // Tags are compared with exact case and with their blanks.
      {"titl  quartz\nTITL\nCSPGPP 1\n", "", "", "", "", "", "", "", 1, 0, 0, 0, false, {}},
      // A record given twice: the later one wins.
      {"TITL   first\nTITL   second\n", "second", "", "", "", "", "", "", 1, 0, 0, 0, false, {}},
      // Texts are cut to their fields and trimmed.
      {"TITL   " + std::string(100, 't') + "\nCSPGP " + std::string(50, 'P') + "\nCPTGPI  -3m1  \n",
       std::string(79, 't'), std::string(39, 'P'), "", "", "", "-3m1", "", 1, 0, 0, 0, false, {}},
      // An operator too long for its slot is left out; the group choice names it.
      {"SYMXYZ x,y,z+1/2+1/2+1/2+1/2+1/2+1/2+1/2\n", "", "", "", "", "", "", "", 1, 0, 0, 0, false, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    ImportHeader h;
    EXPECT_EQ(body(head + c.text, h), c.said) << c.text;
    EXPECT_TRUE(ok) << c.text;
    EXPECT_STREQ(h.title, c.title.c_str()) << c.text;
    EXPECT_STREQ(h.hmsymbol, c.hm.c_str()) << c.text;
    EXPECT_STREQ(h.hallsymbol, c.hall.c_str()) << c.text;
    EXPECT_STREQ(h.numbertext, c.number.c_str()) << c.text;
    EXPECT_STREQ(h.latletter, c.letter.c_str()) << c.text;
    EXPECT_STREQ(h.pgsymbol, c.pg.c_str()) << c.text;
    EXPECT_STREQ(h.schoenflies, c.schoen.c_str()) << c.text;
    EXPECT_EQ(h.nocentre, c.nocentre) << c.text;
    EXPECT_EQ(h.lattype, c.lattype) << c.text;
    EXPECT_EQ(h.sgnumber, c.sgnumber) << c.text;
    EXPECT_EQ(h.rhombaxes, c.rhomb) << c.text;
    EXPECT_EQ(h.havecell, c.havecell) << c.text;
  }
  // The GNIN1 fields.
  ImportHeader h;
  EXPECT_EQ(body(head + "GNIN1  3 4 5 6 7 8 0 0 0 0\n", h), Said{});
  EXPECT_EQ(h.aux4, 3);
  EXPECT_EQ(h.symoption, 4);
  EXPECT_EQ(h.system, 5);
  EXPECT_EQ(h.aux6, 6);
  EXPECT_EQ(h.aux7, 7);
  EXPECT_EQ(h.aux8, 8);
  // Operators in file order.
  EXPECT_EQ(body(head + "SYMXYZ  x,y,z \nSYMXYZ -x,-y,-z\n", h), Said{});
  EXPECT_TRUE(h.haveops);
  EXPECT_EQ(operators(), (std::vector<std::string>{"x,y,z", "-x,-y,-z"}));
}

// When an atom record reaches the atom hook: the switches A, B and C of GNIN1.
TEST_F(KelboTest, Version2AtomSwitches)
{
  const std::string atom = "ATBAS1 Si1 14 0.1 0.2 0.3 1.0 0.0\nATBAS2 1 2 3 0 0 0 0.5 0 0 0 0 0 0\n"
                           "ATTFS  0 0.01 0.01 0.01 0 0 0\n";
  struct Case {
    const char* gnin1;
    std::string atoms;
    int count;
  } cases[] = {
      {"GNIN1  0 0 0 0 0 0 0 0 0 0\n", atom + atom, 2},  // A = B = 0: at ATBAS2
      {"GNIN1  0 0 0 0 0 0 0 1 0 0\n", atom + atom, 2},  // B set: at ATTFS
      {"GNIN1  0 0 0 0 0 0 0 1 0 1\n", atom + atom, 0},  // B and C set: neither
      {"GNIN1  0 0 0 0 0 0 1 1 0 0\n", atom, 1},         // A and B set: at ATBAS2
      {"GNIN1  0 0 0 0 0 0 0 1 0 1\n", atom + "ATVEC  1 0 0 1\n", 1},
      // A 30-character label and the empty label "*".
      {"GNIN1  0 0 0 0 0 0 0 0 0 0\n",
       "ATBAS1 " + std::string(30, 'L') + " 14 0 0 0 1 0\nATBAS2 1 2 3 0 0 0 0.5 0 0 0 0 0 0\n"
       "ATBAS1 * 8 0 0 0 1 0\nATBAS2 1 2 3 0 0 0 0.5 0 0 0 0 0 0\n",
       2},
  };
  for (const Case& c : cases) {
    ImportHeader h;
    EXPECT_EQ(body(std::string("KBUNIV2\n") + c.gnin1 + c.atoms, h), Said{}) << c.gnin1 << c.atoms;
    EXPECT_EQ(atomcount(), c.count) << c.gnin1 << c.atoms;
  }
}

// The whole import of a version 2 file: the symbol decides the group, or the operators
// when the options ask for them.
TEST_F(KelboTest, Version2Imports)
{
  write("KBUNIV2\nTITL   test\nGNFP1  5 6 7 90 100 90\nSYMI   0 0 0 0 1 14 0 P 0\nCSPGP  P 21/c\n"
        "SYMXYZ x,y,z\nSYMXYZ -x,-y,-z\n");
  ASSERT_TRUE(readimport(16));
  EXPECT_EQ(cb.sgnum, 14);
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "test");
  EXPECT_DOUBLE_EQ(cb.cellbe(cb.ixtl), 100.0);
  sb.impsym = 1;
  ASSERT_TRUE(readimport(16));
  EXPECT_EQ(cb.sgnum, 2);
}

// gemmi's space group of a universal file: from its operators (SYMXYZ records, or the
// ";"-separated operator lines of version 1, one character after each ";" passed
// over) or from its symbol (CSPGP, or columns 15 to 53 of the version 1 symbol line),
// as "number hall".
std::string gemmigroup(const std::string& file, bool fromops)
{
  static const char* kScript = R"PY(
import sys, gemmi
lines = open(sys.argv[1]).read().split('\n')
ops, symbol = [], None
if lines[0].startswith('KBUNIV2'):
    for l in lines:
        if l.startswith('SYMXYZ'): ops.append(l[7:].strip())
        if l.startswith('CSPGP '): symbol = l[7:].strip()
else:
    # The version 1 operator lines follow the auxiliary text line; their count is the
    # seventh value of the first count line.
    n7 = int(lines[3].split()[6])
    i = next(k for k, l in enumerate(lines) if 'Auxiliary' in l)
    for l in lines[i + 1:i + 1 + n7]:
        parts = l.split(';')[:-1]
        ops += [p if k == 0 else p[1:] for k, p in enumerate(parts)]
    symbol = next(l for l in lines if l.startswith('SPACE GROUP'))[14:53].strip()
if sys.argv[2] == '1':
    sg = gemmi.find_spacegroup_by_ops(gemmi.GroupOps([gemmi.Op(o) for o in ops]))
else:
    sg = gemmi.find_spacegroup_by_name(symbol)
print(sg.number, sg.hall.strip())
)PY";
  return test::gemmi(kScript, "'" + file + "' " + (fromops ? "1" : "0"));
}

// The developer tool on each fixture, the group by symbol and by operators checked
// with gemmi.
TEST(VxImportKelbo, Fixtures)
{
  struct Case {
    const char* file;
    const char* impsym;
    const char* out;
    bool fromops;
  } cases[] = {
      {"kelbo-v1.str", "0",
       "status 0\ntitle Monoclinic test structure, universal file version 1\ncell 7.1 5.2 9.3 90 104.5 90\n"
       "spacegroup 14 b1 -P 2ybc\natoms 2\nforms 3\n",
       false},
      {"kelbo-v1.str", "1",
       "status 0\ntitle Monoclinic test structure, universal file version 1\ncell 7.1 5.2 9.3 90 104.5 90\n"
       "spacegroup 14 b1 -P 2ybc\natoms 2\nforms 3\n",
       true},
      {"kelbo-v44.str", "0",
       "status 0\ntitle Version 4.4 file ending after its end-of-data record\ncell 7.1 5.2 9.3 90 104.5 90\n"
       "spacegroup 14 b1 -P 2ybc\natoms 2\nforms 3\n",
       false},
      {"kelbo-v2.str", "0",
       "status 0\ntitle alpha-quartz, universal file version 2\ncell 4.9134 4.9134 5.4052 90 90 120\n"
       "spacegroup 154 - P 32 2\"\natoms 2\nforms 2\n",
       false},
      {"kelbo-v2.str", "1",
       "status 0\ntitle alpha-quartz, universal file version 2\ncell 4.9134 4.9134 5.4052 90 90 120\n"
       "spacegroup 154 - P 32 2\"\natoms 2\nforms 2\n",
       true},
  };
  for (const Case& c : cases) {
    const test::ImportRun r = test::vximport(17, test::importdata(c.file), std::string(" --impsym ") + c.impsym);
    EXPECT_EQ(r.code, 0) << c.file;
    EXPECT_EQ(r.out, c.out) << c.file << " impsym " << c.impsym;
    EXPECT_EQ(gemmigroup(test::importdata(c.file), c.fromops), test::groupof(r.out)) << c.file;
    EXPECT_EQ(r.err, "") << c.file;
  }
}

}  // namespace
}  // namespace vx
