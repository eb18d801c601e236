// "Pen Plotter Settings" driven as the user would: what it shows, Get Data under the
// modal hook (read, missing file), OK by the choice, the name too long, and
// "Commands..." opening the commands.
#include <gtest/gtest.h>

#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "dialogs/output/ppcomm_data.h"
#include "dialogs/output/ppset.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

constexpr int kPlotter = Cppset::kIdPlotter, kGetData = Cppset::kIdGetData, kName = Cppset::kIdName,
              kCommands = Cppset::kIdCommands;
constexpr int kPenMode = Cppset::kIdPenMode, kPen = Cppset::kIdPen, kBorder = Cppset::kIdBorder,
              kSpeed = Cppset::kIdSpeed;

class PenPlotterSettingsDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    dir = tempDir("ppset-gui");
    sb.startdir = dir.c_str();
  }
  void shipped() { ASSERT_TRUE(dev::spill(dir + "/PPLOT", dev::slurp(std::string(VORIX_SOURCE_DIR) + "/data/PPLOT"))); }

  int run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cppset dlg;
    ModalScript script;
    script.expect("Pen Plotter Settings", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer, b.act);
    return dlg.RunDialog(nullptr);
  }
  std::string dir;
};

}  // namespace

TEST_F(PenPlotterSettingsDialog, OpensWithTheSettings)
{
  sb.plname = "hpgl";  // not a built-in name
  sb.plpenmode = 2;
  sb.plpen = 3;
  sb.plspeed = 30;
  sb.plborder = 0.25;
  EXPECT_EQ(run([](wxDialog* d) {
    EXPECT_EQ(radio(d, kPlotter)->GetSelection(), 3);
    EXPECT_EQ(radio(d, kPenMode)->GetSelection(), 2);
    EXPECT_EQ(fieldtext(d, kName), "hpgl");
    EXPECT_EQ(fieldtext(d, kPen), "3");
    EXPECT_EQ(fieldtext(d, kSpeed), "30");
    EXPECT_EQ(fieldtext(d, kBorder), "0.25");
    click(d, wxID_CANCEL);
  }), 0);
}

// Get Data reads the chosen entry at once and the name field shows the name read, as
// the dialog shows it when it opens again; Cancel keeps what was read.
TEST_F(PenPlotterSettingsDialog, GetDataReadsTheChosenEntryAtOnce)
{
  shipped();
  EXPECT_EQ(run([](wxDialog* d) {
              type(d, kSpeed, "12");
              pick(d, kPlotter, 2);
              click(d, kGetData);
              EXPECT_EQ(sb.plname, "COMREX");
              EXPECT_EQ(fieldtext(d, kName), "COMREX");
              EXPECT_EQ(fieldtext(d, kSpeed), "12");  // the other fields keep what they hold
              pick(d, kPlotter, 1);
              click(d, kGetData);
              EXPECT_EQ(fieldtext(d, kName), "APPLE410");
              click(d, wxID_CANCEL);
            }),
            0);
  EXPECT_EQ(run([](wxDialog* d) {
              EXPECT_EQ(fieldtext(d, kName), "APPLE410");
              pick(d, kPlotter, 2);
              click(d, kGetData);
              click(d, wxID_CANCEL);
            }),
            0);
  EXPECT_EQ(sb.plname, "COMREX");
  EXPECT_EQ(sb.pltype, 1);
}

TEST_F(PenPlotterSettingsDialog, GetDataWithoutTheFileIsReported)
{
  EXPECT_EQ(run([](wxDialog* d) {
    pick(d, kPlotter, 1);
    click(d, kGetData);
    click(d, kGetData);  // the same choice again: nothing read, nothing reported
    click(d, wxID_CANCEL);
  }, {{"Error", "Error opening PPLOT", wxID_OK}}), 0);
  EXPECT_EQ(sb.plkind, 1);
  EXPECT_EQ(sb.plname, "HPGL");
}

TEST_F(PenPlotterSettingsDialog, OkStoresTheFieldsAndTheChoice)
{
  struct Case {
    int choice;
    const char* name;
    int pltype;
  } cases[] = {{3, "MINE", 2}, {4, "None", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    SetUp();
    EXPECT_EQ(run([&c](wxDialog* d) {
      pick(d, kPlotter, c.choice);
      pick(d, kPenMode, 1);
      type(d, kName, "MINE");
      type(d, kPen, "4");
      type(d, kSpeed, "12");
      type(d, kBorder, "0.5");
      click(d, wxID_OK);
    }), 1);
    EXPECT_EQ(sb.plname, c.name);
    EXPECT_EQ(sb.pltype, c.pltype);
    EXPECT_EQ(sb.plpenmode, 1);
    EXPECT_EQ(sb.plpen, 4);
    EXPECT_EQ(sb.plspeed, 12);
    EXPECT_EQ(sb.plborder, 0.5);
  }
}

// The field stops typing at 20 characters, but a name of 20 characters may still need
// more bytes than the setting holds: refused, the dialog stays open.
TEST_F(PenPlotterSettingsDialog, NameTooLongForTheSettingIsRefused)
{
  EXPECT_EQ(run(
                [](wxDialog* d) {
                  pick(d, kPlotter, 3);
                  type(d, kName,
                       wxString::FromUTF8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                          "\xc3\xa9\xc3\xa9"));
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_CANCEL);
                },
                {{"Error", "The plotter name may have at most 20 characters", wxID_OK}}),
            0);
  EXPECT_EQ(sb.plname, "HPGL");
}

// The blank border is kept clear around a plot: its field refuses a border below 0,
// naming the field; the dialog stays open and nothing is stored.
TEST_F(PenPlotterSettingsDialog, NegativeBorderIsRefused)
{
  const struct {
    const char* typed;
    double stored;
    const char* refusal;  // null: OK stores
  } rows[] = {{"0", 0, nullptr},
              {"0.25", 0.25, nullptr},
              {"-0.01", 0.5, "Blank border: Value of -0.01 is lower than limit of 0"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed);
    SetUp();
    sb.plborder = 0.5;
    std::vector<ExpectedModal> boxes;
    if (r.refusal) boxes.push_back({"Error", r.refusal, wxID_OK});
    EXPECT_EQ(run(
                  [&r](wxDialog* d) {
                    type(d, kBorder, r.typed);
                    click(d, wxID_OK);
                    if (!r.refusal) return;
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  },
                  boxes),
              r.refusal ? 0 : 1);
    EXPECT_EQ(sb.plborder, r.stored);
  }
}

TEST_F(PenPlotterSettingsDialog, CommandsOpensThePenPlotterCommands)
{
  EXPECT_EQ(run([](wxDialog* d) {
    click(d, kCommands);
    click(d, wxID_CANCEL);
  }, {{"Pen Plotter Commands", "", wxID_NONE, live([](wxDialog* c) {
         type(c, ppcommwords()[0].id, "MA");  // pen up
         click(c, wxID_OK);
       })}}), 0);
  EXPECT_EQ(sb.hpup, "MA");  // stored by the commands, kept after Cancel here
}

}  // namespace vx::test
