// "Rotation Movie File" on screen: it opens with the settings as Flash, OK hands the
// frame to the chosen writer and says "Finished writing movie" only after a written
// file, a unit switch shows the same frame, and a value the writers cannot take (a
// resolution under 1, text in a number field) keeps the dialog open.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <gtk/gtk.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>

#include "core/constants.h"
#include "core/state_block.h"
#include "dialogs/output/movie.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"
#include "output/frameunits.h"
#include "output/writers.h"

namespace vx::test {

namespace {

constexpr int kAxis = Cmovie::kIdAxis, kPixelSize = Cmovie::kIdPixelSize, kType = Cmovie::kIdType,
              kUnits = Cmovie::kIdUnits, kAcross = Cmovie::kIdAcross, kDown = Cmovie::kIdDown,
              kRes = Cmovie::kIdRes, kStep = Cmovie::kIdStep, kTotal = Cmovie::kIdTotal, kFps = Cmovie::kIdFps;

struct Call {
  bool flash;
  double w, h;
  int bits;
};

wxSpinCtrl* spin(wxDialog* d) { return control<wxSpinCtrl>(d, kFps); }

// Types text into the frame rate's entry as keys do, then leaves the field as a click
// on OK does: the toolkit reads the text into the field then.
void typerate(wxDialog* d, const char* text)
{
  gtk_entry_set_text(GTK_ENTRY(spin(d)->GetHandle()), text);
  gtk_spin_button_update(GTK_SPIN_BUTTON(spin(d)->GetHandle()));
}

class MovieDialog : public ::testing::Test {
protected:
  std::vector<Call> calls;
  bool writes = true;

  void SetUp() override
  {
    clearmodel();
    initdefaults();
    sb.units = kUnitInches;
    sb.scrres = 72;
    writers().movie = [this] {
      calls.push_back({false, 0, 0, sb.rastbits});
      return writes;
    };
    writers().flash = [this](double w, double h, int bits) {
      calls.push_back({true, w, h, bits});
      return writes;
    };
  }
  void TearDown() override { restorewriters(); }

  int run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cmovie dlg;
    ModalScript script;
    script.expect("Rotation Movie File", "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(MovieDialog, OpensWithTheDefaultsAndOkWritesFlash)
{
  sb.movpix = 3;
  EXPECT_EQ(run([](wxDialog* d) {
    EXPECT_EQ(selection(d, kAxis), 2);
    EXPECT_EQ(selection(d, kPixelSize), 3);
    EXPECT_EQ(selection(d, kType), 1);
    EXPECT_EQ(selection(d, kUnits), 1);
    EXPECT_EQ(fieldtext(d, kAcross), "4");
    EXPECT_EQ(fieldtext(d, kDown), "4");
    EXPECT_EQ(fieldtext(d, kRes), "72");
    EXPECT_EQ(fieldtext(d, kStep), "1");
    EXPECT_EQ(fieldtext(d, kTotal), "9.1");
    EXPECT_EQ(spin(d)->GetValue(), 15);
    EXPECT_EQ(spin(d)->GetMin(), 1);
    EXPECT_EQ(spin(d)->GetMax(), 32);
    click(d, wxID_OK);
  }, {{"Message", "Finished writing movie", wxID_OK}}), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].flash);
  EXPECT_DOUBLE_EQ(calls[0].w, 288);
  EXPECT_DOUBLE_EQ(calls[0].h, 288);
  EXPECT_EQ(calls[0].bits, 24);
  EXPECT_EQ(sb.movwh[0], 288);
  EXPECT_EQ(sb.movwh[1], 288);
}

// MOV with a new axis, depth and rate; the writer writes nothing, so no message.
TEST_F(MovieDialog, MovWithTheChosenSettingsAndNoMessageWithoutAFile)
{
  writes = false;
  EXPECT_EQ(run([](wxDialog* d) {
    pick(d, kType, 0);
    pick(d, kAxis, 0);
    pick(d, kPixelSize, 1);
    type(d, kStep, "5");
    type(d, kTotal, "90");
    spin(d)->SetValue(7);
    click(d, wxID_OK);
  }), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].flash);
  EXPECT_EQ(calls[0].bits, 8);
  EXPECT_EQ(sb.movaxis, 0);
  EXPECT_EQ(sb.movpix, 1);
  EXPECT_EQ(sb.movstep, 5);
  EXPECT_EQ(sb.movtotal, 90);
  EXPECT_EQ(sb.movfps, 7);
}

// Dots show the frame in dots, Centimeters the frame in cm; a resolution that rounds
// to 0, text in the increment and an increment of 0 are refused with the dialog open;
// Cancel keeps the unit, the frame and the increment.
TEST_F(MovieDialog, UnitSwitchesRefusalsAndCancel)
{
  EXPECT_EQ(run(
                [](wxDialog* d) {
                  pick(d, kUnits, 0);
                  EXPECT_EQ(fieldtext(d, kAcross), "288");
                  EXPECT_EQ(fieldtext(d, kDown), "288");
                  EXPECT_EQ(fieldtext(d, kRes), "1");
                  pick(d, kUnits, 2);
                  EXPECT_EQ(fieldtext(d, kAcross), "10.16");
                  EXPECT_EQ(fieldtext(d, kRes), "28.3465");
                  type(d, kRes, "0.1");
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  type(d, kRes, "28.3465");
                  type(d, kStep, "abc");
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  type(d, kStep, "0");
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_CANCEL);
                },
                {{"Error", "The resolution must be at least 1 dot per inch", wxID_OK},
                 {"Error", "Rotation increment (deg.): 'abc' is invalid", wxID_OK},
                 {"Error", "The rotation increment must not be zero", wxID_OK}}),
            0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(sb.units, kUnitInches);
  EXPECT_EQ(sb.movsize[0], 4);
  EXPECT_EQ(sb.movstep, 1);
}

// A frame rate typed outside 1 to 32 is refused as the other fields' values are: the
// box says why, the dialog stays open with the rate as typed, nothing is written; an
// empty field is refused as a number field's; 32 is then taken.
TEST_F(MovieDialog, ATypedFrameRateOutsideItsRangeIsRefused)
{
  const char* kRange = "The frame rate must be 1 to 32 frames per second";
  EXPECT_EQ(run(
                [](wxDialog* d) {
                  for (const char* typed : {"60", "33", "0", ""}) {
                    typerate(d, typed);
                    click(d, wxID_OK);
                    EXPECT_TRUE(d->IsModal()) << typed;
                    EXPECT_EQ(spin(d)->GetTextValue(), typed);
                  }
                  typerate(d, "32");
                  click(d, wxID_OK);
                },
                {{"Error", kRange, wxID_OK},
                 {"Error", kRange, wxID_OK},
                 {"Error", kRange, wxID_OK},
                 {"Error", "Frames per second: '' is invalid", wxID_OK},
                 {"Message", "Finished writing movie", wxID_OK}}),
            1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(sb.movfps, 32);
}

}  // namespace vx::test
