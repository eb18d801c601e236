// A file that gives neither a cell nor any symmetry, in each of the 21 formats of the
// import choice: nothing is imported and the user's crystal stays as it was, with the
// reader's own message or the one that names what is missing. A file that gives one of
// the two is still imported.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/freshstart.h"
#include "core/ui.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::Said;

const std::string kNothing =
    "Error|No unit cell and no space group or symmetry operators found in the file - nothing imported";

class NoCrystalTest : public test::ImportTest {
protected:
  NoCrystalTest() : ImportTest(0, nullptr, "file") {}
  // A crystal of the user's own, which a refused file must leave as it was.
  void usercrystal()
  {
    type = importtypeoflabel(0);
    import(test::importtext("rutile.inp"));
    ASSERT_TRUE(ok);
    ASSERT_EQ(cb.sgnum, 136);
  }
};

// The first lines of each format's fixture: its title or header, no cell and no group.
std::string head(const std::string& file, int lines)
{
  const std::string text = test::importtext(file);
  std::size_t end = 0;
  for (int k = 0; k < lines && end != std::string::npos; k++) end = text.find('\n', end + (k ? 1 : 0));
  return text.substr(0, end == std::string::npos ? text.size() : end + 1);
}

TEST_F(NoCrystalTest, EveryFormatRefusesAFileWithoutCellAndSymmetry)
{
  // clang-format off
  const struct Case {
    int position;  // in the import choice
    const char* file;
    int lines;     // of the fixture; 0: the whole file
    Said said;
    std::vector<ui::Answer> answers = {};
  } cases[] = {
      {1, "rutile.inp", 1, {"Warning|No atom lines found - the file ends in line 1, after its keyword records", kNothing}},
      {2, "two-entries.fdt", 1, {"Error|Error reading file - data set not found"}},
      {3, "quartz.ins", 1, {"Error|End of file or read error", kNothing}},
      {4, "cod-1011031-cut.cif", 0, {"Warning| Cell dimension(s) missing!", kNothing}},
      {5, "titania.dbw", 1, {"|Error reading file - line: 2.100000 - do you want to try again assuming old (9002) "
                             "format?", test::atline("Error|Error reading file - line: 2.100000", 1)},
       {ui::Answer::Ok}},
      {6, "corundum.lhp", 1, {test::atline("Error|Error reading file - line: 2.100000", 1)}},
      {7, "icsd-layout1.ret", 1, {kNothing}},
      {8, "icsd-layout2.cry", 1, {kNothing}},
      {9, "icsd-layout3.ret", 1, {kNothing}},
      {10, "icsd-layout5.fnd", 1, {kNothing}},
      {11, "quartz.ort", 1, {test::atline("Error|Error reading cell line", 1),
                             test::atline("Error|EOF or other error reading coordinates", 1), kNothing}},
      {12, "xtlview-two-sets.xtl", 1, {test::atline("Error|Error reading cell line", 1), kNothing}},
      {13, "rutile.xyz", 1, {"Error|End of file before the ENDCON1 line"}},
      {14, "si3n4-two-phases.exp", 1, {kNothing}},
      {15, "ammin-quartz.amc", 1, {test::atline("Error|Error reading atom format line", 1)}},
      {16, "corundum.pcr", 1, {test::atline("Error|Error reading file - line: 2.000000", 1)}},
      {17, "kelbo-v2.str", 1, {kNothing}},
      {18, "tremlox-hexagonal.tlx", 2, {kNothing}},
      {19, "rutile.struct", 1, {test::atline("Error|Error reading file - line: 2.000000", 1)}},
      {20, "pellor-quartz.inp", 1, {test::atline("Error|End of file or read error", 1), kNothing}},
      {21, "sodalite.iza", 1, {test::atline("Error|End of file or read error", 1), kNothing}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    usercrystal();
    type = importtypeoflabel(c.position - 1);
    EXPECT_EQ(import(c.lines ? head(c.file, c.lines) : test::importtext(c.file), c.answers), c.said);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(test::image() == before);
    EXPECT_EQ(cb.sgnum, 136);
  }
}

// A cell alone, or a group alone, is still a crystal: the unit cell stands in for a
// cell not given, P-1 for a group not given, as the messages say.
TEST_F(NoCrystalTest, CellOrSymmetryAloneIsImported)
{
  const std::string noCell = "Message|Unit-cell not found - Cartesian axes will be used";
  const std::string noGroup = "Message|Insufficient information to assign symmetry - default P-1 will be used";
  const std::string axes = "Message|Warning: space group does not match axis type";
  // clang-format off
  const struct Case {
    int position;
    std::string text;
    Said said;
    double a;
    int sgnum;
  } cases[] = {
      {4, "data_x\n_cell_length_a 5\n_cell_length_b 6\n_cell_length_c 7\n_cell_angle_alpha 80\n_cell_angle_beta 85\n",
       {noGroup}, 5.0, 2},
      {4, "data_x\n_symmetry_space_group_name_H-M 'P m -3 m'\n", {"Warning| Cell dimension(s) missing!", noCell, axes},
       1.0, 221},
      {4, "data_x\nloop_\n_symmetry_equiv_pos_as_xyz\nx,y,z\n-x,-y,-z\n",
       {"Warning| Cell dimension(s) missing!", noCell, axes}, 1.0, 2},
      {3, "TITL only a lattice\nLATT 1\nEND\n", {noCell, axes}, 1.0, 2},
      {3, "TITL only a cell\nCELL 0.71 5 6 7 80 100 110\nEND\n",
       {"Warning|LATT command not found - centric P lattice will be assumed"}, 5.0, 2},
      // Pellor's unit cell stands for the constants the file leaves out, without a word.
      {20, "title x\nspace P m -3 m\natom\n", {axes}, 1.0, 221},
      {20, "title x\na = 5\natom\n", {noGroup, axes}, 5.0, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    resetnewmodel();
    type = importtypeoflabel(c.position - 1);
    EXPECT_EQ(import(c.text), c.said);
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), c.a);
    EXPECT_EQ(cb.sgnum, c.sgnum);
  }
}

// The developer tool refuses the cut CIF as the program does.
TEST(VxImportNoCrystal, CutFile)
{
  const test::ImportRun r = test::vximport("cif", test::importdata("cod-1011031-cut.cif"));
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "status 1\n");
  EXPECT_EQ(r.err,
            "Warning:  Cell dimension(s) missing!\nError: No unit cell and no space group or symmetry "
            "operators found in the file - nothing imported\nvximport: nothing imported as CIF\n");
}

}  // namespace
}  // namespace vx
