// "Align Face or Vector" and "Clinographic Viewing" on screen: the align dialog's
// captions follow the mode, which is kept at once; OK refuses what the zone rule
// refuses and keeps the dialog open; an accepted OK turns the model and leaves the
// clinographic view. The clinographic dialog turns only on a change of state.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/align.h"
#include "dialogs/view/clino.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

std::string choice(wxDialog* d, int id, int n)
{
  auto* box = control<wxRadioBox>(d, id);
  return box ? box->GetString(n).utf8_string() : "<no radio box>";
}

class AlignDialogs : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    unitmat(sb.keptmat);
    unitmat(sb.viewmat);
    cb.nxtl = 1;
    cb.ixtl = 1;
    cb.alignvec = 0;
    // A cubic crystal of edge 2 with a towards the viewer.
    for (int a = 1; a <= 3; a++)
      for (int k = 1; k <= 3; k++) {
        cb.axismat(a, k, 1) = a == k ? 2.0 : 0.0;
        cb.axisinv(a, k, 1) = a == k ? 0.5 : 0.0;
      }
    sb.clino = 1;
    std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
  }
  static bool align(std::function<void(wxDialog*)> act, std::function<void(ModalScript&)> more = {})
  {
    ModalScript script;
    script.expect("Align Face or Vector", "", wxID_NONE, live(std::move(act)));
    if (more) more(script);
    Calign dlg;
    return dlg.RunDialog(nullptr);
  }
  static bool clino(std::function<void(wxDialog*)> act)
  {
    ModalScript script;
    script.expect("Clinographic Viewing", "", wxID_NONE, live(std::move(act)));
    Cclino dlg;
    return dlg.RunDialog(nullptr);
  }
  static void typetriple(wxDialog* d, const int (&ids)[3], const char* a, const char* b, const char* c)
  {
    type(d, ids[0], a);
    type(d, ids[1], b);
    type(d, ids[2], c);
  }
};

constexpr int kFirst[3] = {Calign::kIdH, Calign::kIdK, Calign::kIdL};
constexpr int kSecond[3] = {Calign::kIdU, Calign::kIdV, Calign::kIdW};

}  // namespace

TEST_F(AlignDialogs, CaptionsFollowTheModeWhichIsKeptAfterCancel)
{
  EXPECT_FALSE(align([](wxDialog* d) {
    EXPECT_EQ(label(d, Calign::kIdFirstLabel), "Indices of face (hkl)");
    EXPECT_EQ(label(d, Calign::kIdSecondLabel), "Given alignment vector (uvw)");
    EXPECT_EQ(label(d, Calign::kIdDefault), "");  // untitled: no stray "-" across its border
    EXPECT_EQ(choice(d, Calign::kIdDefault, 1), "Use default alignment vector");
    typetriple(d, kFirst, "0", "0", "1");
    pick(d, Calign::kIdMode, 1);
    EXPECT_EQ(label(d, Calign::kIdFirstLabel), "Indices of vector (uvw)");
    EXPECT_EQ(label(d, Calign::kIdSecondLabel), "Given alignment face (hkl)");
    EXPECT_EQ(label(d, Calign::kIdDefault), "");
    EXPECT_EQ(choice(d, Calign::kIdDefault, 0), "Use given alignment face");
    EXPECT_EQ(choice(d, Calign::kIdDefault, 1), "Use default alignment face");
    EXPECT_EQ(fieldtext(d, Calign::kIdL), "1");  // the numbers stay, read anew
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cb.alignvec, 1);
  EXPECT_EQ(cb.ixtl, 1);  // the current crystal is given back
  EXPECT_EQ(sb.clino, 1);
  EXPECT_FALSE(align([](wxDialog* d) {
    EXPECT_EQ(control<wxRadioBox>(d, Calign::kIdMode)->GetSelection(), 1);
    EXPECT_EQ(label(d, Calign::kIdFirstLabel), "Indices of vector (uvw)");
    EXPECT_EQ(fieldtext(d, Calign::kIdL), "0");  // Cancel stored no indices
    click(d, wxID_CANCEL);
  }));
}

// The Cartesian dialog's choice of the second direction is untitled as well, its
// choices named by the mode.
TEST_F(AlignDialogs, CartesianChoiceOfTheSecondDirectionIsUntitled)
{
  ModalScript script;
  script.expect("Align Cartesian Face or Vector", "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(label(d, Calign::kIdDefault), "");
                  EXPECT_EQ(choice(d, Calign::kIdDefault, 0), "Use given alignment vector");
                  pick(d, Calign::kIdMode, 1);
                  EXPECT_EQ(label(d, Calign::kIdDefault), "");
                  EXPECT_EQ(choice(d, Calign::kIdDefault, 0), "Use given alignment face");
                  click(d, wxID_CANCEL);
                }));
  Qalign dlg;
  EXPECT_FALSE(dlg.RunDialog(nullptr));
}

// (111) with [110] breaks the zone rule; the message keeps the dialog open with the
// values as typed; the default alignment is then accepted.
TEST_F(AlignDialogs, OkRefusesUntilTheSettingHoldsAndThenTurnsTheModel)
{
  EXPECT_TRUE(align(
      [](wxDialog* d) {
        click(d, wxID_OK);  // 0 0 0 at the first opening
        EXPECT_TRUE(d->IsModal());
        typetriple(d, kFirst, "1", "1", "0");
        typetriple(d, kSecond, "1", "1", "0");
        click(d, wxID_OK);
        EXPECT_TRUE(d->IsModal());
        EXPECT_EQ(fieldtext(d, Calign::kIdU), "1");
        pick(d, Calign::kIdDefault, 1);
        click(d, wxID_OK);
      },
      [](ModalScript& s) {
        s.expect("Error", "All indices cannot be zero", wxID_OK);
        s.expect("Error", "Face and vector must satisfy  hu + kv + lw = 0", wxID_OK);
      }));
  // (110) with the derived [001]: a turn of -45 degrees about z from where the
  // crystal stood, whatever the clinographic view had added.
  const double h = std::sqrt(0.5);
  // The normal of (110), a* + b*, points at the viewer.
  EXPECT_NEAR(cb.axisinv(1, 1, 1) + cb.axisinv(2, 1, 1), h, 1e-6);
  EXPECT_NEAR(cb.axisinv(1, 2, 1) + cb.axisinv(2, 2, 1), 0, 1e-6);
  EXPECT_NEAR(cb.axismat(1, 1, 1), 2 * h, 1e-6);
  EXPECT_NEAR(cb.axismat(1, 2, 1), -2 * h, 1e-6);
  EXPECT_NEAR(cb.axismat(3, 3, 1), 2, 1e-6);
  EXPECT_EQ(sb.clino, 0);
  for (int k = 0; k < 9; k++) EXPECT_EQ(sb.clinoaxes[k], k % 4 == 0 ? 1 : 0);
  EXPECT_EQ(cb.epirel(3, 2, 1, 2), 1);  // the derived [001] is the next opening's
  EXPECT_EQ(cb.ixtl, 1);  // the current crystal is given back
}

TEST_F(AlignDialogs, ClinographicViewTurnsOnlyOnAChange)
{
  struct Step {
    int pick;     // 0 On, 1 Off, -1 as opened
    int answer;   // OK or Cancel
    bool replot;  // the Replot box
    bool result;
    int clino;
  } steps[] = {
      {-1, wxID_OK, true, false, 1},     // opens on "On": nothing changes
      {1, wxID_CANCEL, true, false, 1},  // Cancel, whatever was chosen
      {1, wxID_OK, true, true, 0},
      {0, wxID_OK, false, false, 1},     // changed, not redrawn
      {1, wxID_OK, true, true, 0},
  };
  // Start in the clinographic view that SetUp set without turning the model.
  double before[3];
  for (int k = 1; k <= 3; k++) before[k - 1] = cb.axismat(1, k, 1);
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "pick " << s.pick << ", answer " << s.answer);
    const int was = sb.clino;
    EXPECT_EQ(clino([&s, was](wxDialog* d) {
                EXPECT_EQ(control<wxRadioBox>(d, Cclino::kIdChoice)->GetSelection(), was ? 0 : 1);
                EXPECT_EQ(label(d, Cclino::kIdChoice), "");  // untitled: no stray "-" across its border
                if (s.pick >= 0) pick(d, Cclino::kIdChoice, s.pick);
                control<wxCheckBox>(d, Cclino::kIdReplot)->SetValue(s.replot);
                click(d, s.answer);
              }),
              s.result);
    EXPECT_EQ(sb.clino, s.clino);
  }
  // Off, On, Off from the view: the inverse tilt once in all.
  double want[3] = {0, 0, 0};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) want[i] += cb.clinomat[j + 3 * i] * before[j];
  for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.axismat(1, k, 1), want[k - 1], 1e-12) << k;
}

}  // namespace vx::test
