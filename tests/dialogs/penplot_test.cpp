// "Pen Plotter (Vector) File" driven as the user would: what it shows, the unit
// change, OK starting the plotter writer once, Cancel starting nothing, a frame too
// small refused, and "Settings..." opening the plotter settings.
#include <gtest/gtest.h>

#include <vector>

#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/state_block.h"
#include "dialogs/output/penplot.h"
#include "dialogs/output/ppset.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"
#include "output/frameunits.h"
#include "output/writers.h"

namespace vx::test {

namespace {

constexpr int kName = Cpenplot::kIdName, kSettings = Cpenplot::kIdSettings, kDest = Cpenplot::kIdDest,
              kOutype = Cpenplot::kIdOutype, kOrient = Cpenplot::kIdOrient, kUnits = Cpenplot::kIdUnits;
constexpr int kSizeAcross = Cpenplot::kIdSizeAcross, kSizeDown = Cpenplot::kIdSizeDown,
              kOffAcross = Cpenplot::kIdOffAcross, kOffDown = Cpenplot::kIdOffDown;
constexpr int kFields[4] = {kSizeAcross, kSizeDown, kOffAcross, kOffDown};

void expectfields(wxDialog* d, std::initializer_list<const char*> texts)
{
  int k = 0;
  for (const char* t : texts) EXPECT_EQ(fieldtext(d, kFields[k++]), t) << kFields[k - 1];
}

struct Call {
  double x, y, d, a;
};

class PenPlotterDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    sb.plunits = 1021;
    sb.units = kUnitInches;
    sb.plorient = 1;
    sb.ploutype = 1;
    const double frame[4] = {4, 3, 1, 2};
    for (int i = 0; i < 4; i++) sb.plframe[i] = frame[i];
    writers().plot = [this](double x, double y, double d, double a) { calls.push_back({x, y, d, a}); };
  }
  void TearDown() override { restorewriters(); }

  int run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cpenplot dlg;
    ModalScript script;
    script.expect("Pen Plotter (Vector) File", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer, b.act);
    return dlg.RunDialog(nullptr);
  }
  std::vector<Call> calls;
};

}  // namespace

TEST_F(PenPlotterDialog, OpensWithThePlotterAndTheFrame)
{
  sb.plname = "COMREX";
  sb.plorient = 0;
  EXPECT_EQ(run([](wxDialog* d) {
    EXPECT_EQ(d->FindWindow(kName)->GetLabel(), "COMREX");
    EXPECT_FALSE(d->FindWindow(kDest)->IsShown());
    EXPECT_EQ(radio(d, kDest)->GetSelection(), 1);
    EXPECT_EQ(radio(d, kOutype)->GetSelection(), 1);
    EXPECT_EQ(radio(d, kOrient)->GetSelection(), 0);
    EXPECT_EQ(radio(d, kUnits)->GetSelection(), 1);
    expectfields(d, {"4", "3", "1", "2"});
    click(d, wxID_CANCEL);
  }), 0);
}

TEST_F(PenPlotterDialog, UnitChangeConvertsTheFieldsAndCancelKeepsEverything)
{
  EXPECT_EQ(run([](wxDialog* d) {
    pick(d, kUnits, 2);
    expectfields(d, {"10.16", "7.62", "2.54", "5.08"});
    pick(d, kUnits, 0);
    expectfields(d, {"4084", "3063", "1021", "2042"});
    type(d, kSizeAcross, "2042");  // typed in Dots: 2 inches
    pick(d, kUnits, 1);
    expectfields(d, {"2", "3", "1", "2"});
    click(d, wxID_CANCEL);
  }), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(sb.plframe[0], 4);
  EXPECT_EQ(sb.units, kUnitInches);
}

// OK stores and starts the writer once with each offset beside its own extent; the
// unit chosen is not stored.
TEST_F(PenPlotterDialog, OkStartsThePlotWriterOnceWithTheRectangle)
{
  struct Case {
    int orient;
    Call want;
  } cases[] = {{1, {2042, 1021, 4084, 3063}}, {0, {1021, 2042, 3063, 4084}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orient);
    calls.clear();
    EXPECT_EQ(run([&c](wxDialog* d) {
      pick(d, kOrient, c.orient);
      pick(d, kUnits, 2);
      click(d, wxID_OK);
    }), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].x, c.want.x, 1e-6);
    EXPECT_NEAR(calls[0].y, c.want.y, 1e-6);
    EXPECT_NEAR(calls[0].d, c.want.d, 1e-6);
    EXPECT_NEAR(calls[0].a, c.want.a, 1e-6);
    EXPECT_EQ(sb.plorient, c.orient);
    EXPECT_EQ(sb.landscape, c.orient);
    EXPECT_EQ(sb.units, kUnitInches);
    EXPECT_NEAR(sb.plframe[3], 2, 1e-12);
  }
}

TEST_F(PenPlotterDialog, FrameUnderOnePlotterUnitKeepsTheDialogOpen)
{
  EXPECT_EQ(run([](wxDialog* d) {
    pick(d, kUnits, 0);
    type(d, kSizeDown, "0.5");
    click(d, wxID_OK);
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  }, {{"Error", "The frame must be at least 1 dot across and down", wxID_OK}}), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(sb.plframe[1], 3);
}

// What the plotter writer cannot write is refused by OK in the dialog, which stays
// open: no plotter chosen, or a blank border that leaves no room in the frame typed.
TEST_F(PenPlotterDialog, WhatThePlotterCannotWriteKeepsTheDialogOpen)
{
  struct Case {
    int pltype;
    double border;  // inches, around the 4 x 3 inch frame
    const char* refusal;
  } cases[] = {{0, 0, "No pen plotter is chosen (Pen Plotter Settings): nothing was written."},
               {2, 1.5, "The blank border leaves no room for the plot: nothing was written."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    sb.pltype = c.pltype;
    sb.plborder = c.border;
    EXPECT_EQ(run(
                  [](wxDialog* d) {
                    type(d, kSizeAcross, "5");
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  },
                  {{"Error", c.refusal, wxID_OK}}),
              0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sb.plframe[0], 4);
  }
}

// Settings opens the plotter settings; the name shown stays until the next opening.
TEST_F(PenPlotterDialog, SettingsOpensThePlotterSettings)
{
  EXPECT_EQ(run([](wxDialog* d) {
    click(d, kSettings);
    EXPECT_EQ(d->FindWindow(kName)->GetLabel(), "HPGL");
    click(d, wxID_CANCEL);
  }, {{"Pen Plotter Settings", "", wxID_NONE, live([](wxDialog* s) {
         pick(s, Cpenplot::kIdDest, 3);
         type(s, Cppset::kIdName, "MINE");
         click(s, wxID_OK);
       })}}), 0);
  EXPECT_EQ(sb.plname, "MINE");
  EXPECT_TRUE(calls.empty());
}

}  // namespace vx::test
