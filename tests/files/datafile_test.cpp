// The crystal data file: exact output of the writer, reading back, the ends of a
// file, the mode question and failed writes.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "spacegroup/spacegroup.h"
#include "support/filesize.h"
#include "support/fixture.h"

namespace vx {
namespace {

std::vector<std::string> lines(const std::string& path) { return dev::lines(dev::slurp(path)); }

using dev::slurp;
using dev::spill;

// Codes of the marker lines of a file, in order.
std::vector<int> markers(const std::vector<std::string>& v)
{
  std::vector<int> codes;
  for (const std::string& s : v)
    if (s.size() >= 4 && s[0] == '-' && s.find('!') != std::string::npos) codes.push_back(std::stoi(s));
  return codes;
}

// The standard cube: title "Test crystal", a = b = c = 5, m3m, forms {100} and {111}.
void cube()
{
  cb.xtltitle(1) = "Test crystal";
  cb.xtlpgsym(1) = "m3m";
  cb.nxtl = 1;
  cb.nform = 0;
  dev::entercrystal(1, 32, {5, 5, 5, 90, 90, 90},
                    {{1, 0, 0, 1.0, nullptr, 255, 0, 0, 15}, {1, 1, 1, 1.2, nullptr, 0, 0, 255, 7}});
  cb.labfontname = "Monaco";
}

class DataFile : public test::ModelTest {
protected:
  std::string dir = test::tempDir("datafile");
  std::string path = dir + "/cube.vxm";
};

TEST_F(DataFile, WriterGivesTheExactLinesOfTheCube)
{
  cube();
  int status = -1;
  writecryst(path.c_str(), status);
  ASSERT_EQ(status, 0);
  std::vector<std::string> v = lines(path);
  ASSERT_GE(v.size(), 8u);
  EXPECT_EQ(v[0], "Test crystal");
  EXPECT_EQ(v[1], "    32  m3m     0     1  5.83     0");
  EXPECT_EQ(v[2], "   5.0000000   5.0000000   5.0000000");
  EXPECT_EQ(v[3], "  90.0000000  90.0000000  90.0000000");
  EXPECT_EQ(v[4], "         1         0         0     1.00000 255   0   0  15");
  EXPECT_EQ(v[5], "         1         1         1     1.20000   0   0 255   7");
  EXPECT_EQ(v[6], "        99        99        99     1.00000");
  EXPECT_EQ(v[7], "-111     0     0     0     0   0.000000     0 !Display");
  EXPECT_EQ(markers(v), (std::vector<int>{-111, -110, -112, -311, -322, -327, -328, -329, -332, -333, -998}));
  // The closing record is the last marker and four tail lines follow it.
  ASSERT_EQ(v[v.size() - 5], "-998     0     0     0     0   0.000000     0 !Done_vizu");
  EXPECT_EQ(v[v.size() - 4], "      0.000000000      0.000000000      0.000000000");
  EXPECT_EQ(v[v.size() - 3], "           0           0           0");
  EXPECT_EQ(v[v.size() - 2], "   0.0000000   0.0000000   0.0000000   0.0000000");
  EXPECT_EQ(v[v.size() - 1], "           0");
  EXPECT_EQ(cb.filever, 5.83);

  cb.nform = 0;
  cb.xtlsys(1) = 0;
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.formlast(1), 2);
  EXPECT_EQ(cb.xtlsys(1), 7);
  EXPECT_EQ(sb.calcstate, 1);
  EXPECT_EQ(ui.count("message"), 0);
}

// Crystal systems from the cell (values as read, compared exactly).
TEST_F(DataFile, CrystalSystemFromTheCell)
{
  struct Case { double a, b, c, al, be, ga; int sys; } cases[] = {
      {5, 5, 5, 90, 90, 90, 7}, {1, 1, 1, 90, 90, 90, 8}, {4, 4, 6, 90, 90, 120, 6}, {4, 5, 6, 90, 100, 90, 2},
      {5, 5, 5, 80, 80, 80, 4}, {4, 4, 6, 90, 90, 90, 5}, {4, 5, 6, 90, 90, 90, 3}, {4, 5, 6, 80, 100, 110, 1},
  };
  for (const Case& k : cases) {
    cube();
    cb.cella(1) = k.a, cb.cellb(1) = k.b, cb.cellc(1) = k.c;
    cb.cellal(1) = k.al, cb.cellbe(1) = k.be, cb.cellga(1) = k.ga;
    int status = -1;
    writecryst(path.c_str(), status);
    readcryst(0, path.c_str(), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(cb.xtlsys(1), k.sys) << k.a << " " << k.b << " " << k.c << " " << k.al << " " << k.be << " " << k.ga;
  }
}

TEST_F(DataFile, EndOfFileAfterTheFormsIsAnError)
{
  cube();
  int status = -1;
  writecryst(path.c_str(), status);
  std::vector<std::string> v = lines(path);
  std::string cut;
  for (int i = 0; i <= 6; i++) cut += v[i] + "\n";
  spill(path, cut);
  // The model before the read, told apart from the file's.
  cb.xtltitle(1) = "before the read";
  cb.cella(1) = 7.5;
  cb.formdist(2) = 3.25;
  sb.keptmat[0] = 2.0;
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Error - unexpected end of file after line 7: " + path);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  // Nothing half-read stays: the model and settings are as before.
  EXPECT_STREQ(cb.xtltitle(1).c_str(), "before the read");
  EXPECT_EQ(cb.cella(1), 7.5);
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.formdist(2), 3.25);
  EXPECT_EQ(sb.keptmat[0], 2.0);

  // Cut inside the form list (before its end line) the file is refused the same way:
  // its other forms, display records and closing tail are missing.
  ui.clear();
  cb.initang[0] = 12.5;
  sb.keptmat[0] = 3.0;
  for (int keep : {4, 5}) {
    cut.clear();
    for (int i = 0; i <= keep; i++) cut += v[i] + "\n";
    spill(path, cut);
    ui.clear();
    readcryst(0, path.c_str(), status);
    EXPECT_EQ(status, 1) << keep;
    ASSERT_EQ(ui.count("message"), 1) << keep;
    EXPECT_EQ(ui.of("message")[0].text,
              "Error - unexpected end of file after line " + std::to_string(keep + 1) + ": " + path);
    EXPECT_STREQ(cb.xtltitle(1).c_str(), "before the read");
    EXPECT_EQ(cb.nform, 2);
    EXPECT_EQ(cb.formdist(2), 3.25);
    EXPECT_EQ(cb.initang[0], 12.5);
    EXPECT_EQ(sb.keptmat[0], 3.0);
  }
}

TEST_F(DataFile, MissingFileAndShortHeader)
{
  int status = -1;
  readcryst(0, (dir + "/none.vxm").c_str(), status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "File open for read failed: " + dir + "/none.vxm");
  spill(path, "Only a title\n");
  ui.clear();
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ui.count("message"), 1);
}

// Declining the mode switch leaves the open data set as it was.
TEST_F(DataFile, DecliningTheModeSwitchKeepsTheModel)
{
  cube();
  int status = -1;
  writecryst(path.c_str(), status);
  cb.cartmode = 1;
  ui.answers.push_back(ui::Answer::Cancel);
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(ui.count("question"), 1);
  EXPECT_EQ(ui.of("question")[0].title, "");
  EXPECT_EQ(ui.of("question")[0].text,
            "VORIX is in DUZUVA mode and this is a standard file - do you want to switch to standard mode ?");
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.cartmode, 1);

  ui.answers.push_back(ui::Answer::Ok);
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(cb.cartmode, 0);
}

// A write that fails half-way (here: the file-size limit) leaves the old file intact.
TEST_F(DataFile, FailedWriteKeepsTheOldFile)
{
  cube();
  int status = -1;
  writecryst(path.c_str(), status);
  ASSERT_EQ(status, 0);
  std::string before = slurp(path);
  cb.xtltitle(1) = "Changed title";

  {
    test::FileSizeLimit limit(300);
    writecryst(path.c_str(), status);
  }

  EXPECT_EQ(status, 1);
  EXPECT_EQ(ui.count("message"), 1);
  EXPECT_EQ(slurp(path), before);
  int leftovers = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) leftovers += e.path().filename() != "cube.vxm";
  EXPECT_EQ(leftovers, 0);

  ui.clear();
  writecryst((dir + "/no/such/folder/x.vxm").c_str(), status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "File open for write failed: " + dir + "/no/such/folder/x.vxm");
}

// Values of 1000 and more, and negative values of 100 and more, fill all twelve
// columns of "%12.7f": the writer keeps a blank between them.
TEST_F(DataFile, WideCellValuesStayApart)
{
  cube();
  cb.cella(1) = 1234.5;
  cb.cellb(1) = 1000.0;
  cb.cellc(1) = 2000.25;
  int status = -1;
  writecryst(path.c_str(), status);
  EXPECT_EQ(lines(path)[2], "1234.5000000 1000.0000000 2000.2500000");
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 0;
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(cb.cella(1), 1234.5);
  EXPECT_EQ(cb.cellb(1), 1000.0);
  EXPECT_EQ(cb.cellc(1), 2000.25);
}

// The space-group number text in both forms a data file may hold: the number alone
// (older files, a setting the table does not list) and the number with its setting.
// Each reads back as written, beside the number, and names the group to the
// space-group layer.
TEST_F(DataFile, NumberTextReadsWithAndWithoutItsSetting)
{
  for (const char* text : {"14", "14:b1", "14:c1"}) {
    SCOPED_TRACE(text);
    cube();
    cb.sgnum = 14;
    cb.sgnumstr = text;
    int status = -1;
    writecryst(path.c_str(), status);
    ASSERT_EQ(status, 0);
    cb.sgnum = 0;
    cb.sgnumstr = "";
    readcryst(0, path.c_str(), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(cb.sgnum, 14);
    EXPECT_STREQ(cb.sgnumstr.c_str(), text);
    SgGroup g;
    ASSERT_TRUE(SgGroupAside(g, cb.sgnumstr.c_str(), 2, 0));
    ASSERT_NE(g.rec.TableRow, nullptr);
    EXPECT_EQ(g.rec.TableRow->SgNumber, 14);
  }
}

}  // namespace
}  // namespace vx
