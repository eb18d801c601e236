// Numbers of files are read in the C locale whatever locale the program runs in: under
// a locale that writes a decimal comma, the field reader, the operator reader and every
// import reader give what they give in the C locale.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/freshstart.h"
#include "core/scanfields.h"
#include "core/state_block.h"
#include "files/startup.h"
#include "import/import.h"
#include "spacegroup/sg_lib.h"
#include "spacegroup/spacegroup.h"
#include "support/commalocale.h"
#include "support/fixture.h"
#include "support/importtest.h"

namespace vx {
namespace {

class CommaLocaleTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    resetnewmodel();
    std::string why;
    if (test::commalocale(&why).empty()) GTEST_SKIP() << why;
  }
};

// Fields of a text and of a file: reals with a decimal point, widths and the fields
// after them as in the C locale.
TEST_F(CommaLocaleTest, FieldsReadTheDecimalPoint)
{
  const test::InCommaLocale comma;
  ASSERT_TRUE(comma.active()) << comma.why();
  double a = 0, b = 0;
  float f = 0;
  int n = 0;
  EXPECT_EQ(scanfields(" 4.9134 -0.5e1 0.25 7", "%f %f %f %d", &a, &b, &f, &n), 4);
  EXPECT_EQ(a, 4.9134);
  EXPECT_EQ(b, -5.0);
  EXPECT_EQ(f, 0.25f);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(scanfields("1.2503.750", "%5f%5f", &a, &b), 2);
  EXPECT_EQ(a, 1.25);
  EXPECT_EQ(b, 3.75);
  // An uncertainty in parentheses ends the number, and the reading of the line.
  EXPECT_EQ(scanfields("5.4307(2) 90", "%f %f", &a, &b), 1);
  EXPECT_EQ(a, 5.4307);

  const std::string path = test::tempDir("comma-fields") + "/fields.txt";
  std::FILE* w = std::fopen(path.c_str(), "w");
  ASSERT_NE(w, nullptr);
  std::fputs("  2.5\n-0.125, 3\n", w);
  std::fclose(w);
  std::FILE* r = std::fopen(path.c_str(), "r");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(fscanfields(r, "%f %f, %d", &a, &b, &n), 3);
  std::fclose(r);
  EXPECT_EQ(a, 2.5);
  EXPECT_EQ(b, -0.125);
  EXPECT_EQ(n, 3);
}

// Operators with decimal translations keep them: P 21/c stays P 21/c.
TEST_F(CommaLocaleTest, OperatorsKeepTheirDecimalTranslations)
{
  const test::InCommaLocale comma;
  ASSERT_TRUE(comma.active()) << comma.why();
  SeitzMx s{};
  ASSERT_EQ(ParseSymXYZ("-x,y+0.5,-z+0.5", s, STBF), 0);
  EXPECT_EQ(s.T[0], 0);
  EXPECT_EQ(s.T[1], STBF / 2);
  EXPECT_EQ(s.T[2], STBF / 2);
  const char* ops[] = {"x,y,z", "-x,y+0.5,-z+0.5", "-x,-y,-z", "x,-y+0.5,z+0.5"};
  cb.nsymxyz = 4;
  for (int i = 0; i < 4; i++) cb.symxyz(i + 1) = ops[i];
  cb.acentric(cb.ixtl) = 1;
  ASSERT_EQ(spgfromops(), 1);
  EXPECT_EQ(cb.sgnum, 14);
  EXPECT_EQ(ui.said(), std::vector<std::string>{});
}

// What an import gives: the crystal's records as vximport prints them, and the messages.
struct Imported {
  bool ok = false;
  std::string crystal;
  std::vector<std::string> said;
};

class CommaLocaleImportTest : public CommaLocaleTest {
protected:
  Imported import(int position, const std::string& file)
  {
    clearmodel();
    initimport();
    setimportlabels();
    initdefaults();
    resetnewmodel();
    sb.impsym = 0;
    ImportSeams seams;
    seams.options = [] { return true; };
    seams.selectfile = [file](const std::string&, const std::string&, const std::string&, std::string& p) {
      p = file;
      return true;
    };
    seams.chooseset = [] { return 1; };
    setimportseams(seams);
    ui.clear();
    for (int k = 0; k < 8; k++) ui.answers.push_back(ui::Answer::Yes);
    Imported r;
    const int type = importtypeoflabel(position - 1);
    setimportreader(type, nullptr);  // the program's reader, whatever a test entered before
    r.ok = readimport(type);
    setimportseams({});
    r.said = ui.said();
    return r;
  }
  // The crystal's records, written in the C locale.
  static std::string crystal()
  {
    const int x = cb.ixtl;
    char text[512];
    std::snprintf(text, sizeof text, "cell %.6g %.6g %.6g %.6g %.6g %.6g\nspacegroup %d %s %s\nforms %d\n", cb.cella(x),
                  cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x), cb.sgnum, cb.sghall.c_str(),
                  cb.sghm.c_str(), cb.formlast(x) - cb.formfirst(x) + 1);
    return text;
  }
};

// Every import reader gives, under a decimal-comma locale, the crystal and the
// messages it gives in the C locale.
TEST_F(CommaLocaleImportTest, EveryReaderReadsTheDecimalPoint)
{
  const std::string data = std::string(VORIX_TEST_DATA) + "/import/";
  const struct {
    int position;
    const char* file;
  } cases[] = {
      {1, "rutile.inp"},
      {2, "two-entries.fdt"},
      {3, "quartz.ins"},
      {4, "cod-1011031-sic.cif"},
      {4, "r3-shifted.cif"},
      {5, "titania.dbw"},
      {6, "corundum.lhp"},
      {7, "icsd-layout1.ret"},
      {8, "icsd-layout2.cry"},
      {9, "icsd-layout3.ret"},
      {10, "icsd-layout5.fnd"},
      {11, "quartz.ort"},
      {12, "xtlview-two-sets.xtl"},
      {13, "rutile.xyz"},
      {14, "si3n4-two-phases.exp"},
      {15, "ammin-quartz.amc"},
      {16, "corundum.pcr"},
      {17, "kelbo-v2.str"},
      {18, "tremlox-monoclinic.tlx"},
      {19, "rutile.struct"},
      {20, "pellor-quartz.inp"},
      {21, "sodalite.iza"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Imported inc = import(c.position, data + c.file);
    ASSERT_TRUE(inc.ok) << ::testing::PrintToString(inc.said);
    inc.crystal = crystal();
    Imported comma;
    {
      const test::InCommaLocale in;
      ASSERT_TRUE(in.active()) << in.why();
      comma = import(c.position, data + c.file);
    }
    comma.crystal = crystal();
    EXPECT_TRUE(comma.ok);
    EXPECT_EQ(comma.crystal, inc.crystal);
    EXPECT_EQ(comma.said, inc.said);
  }
}

}  // namespace
}  // namespace vx
