// The right bar's forms list (its lines and what each line stands for), deleting the
// form of a line, the bar's stereo-angle and perspective fields with their stepping,
// and the epitaxy bar's view and store.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/epibar.h"
#include "core/formsbar.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/viewsettings.h"
#include "support/fixture.h"

namespace vx {
namespace {

class FormsBar : public test::ModelTest {
protected:
  // Crystals with the given numbers of forms; form f gets indices (f, -f, 0) and the
  // central distance f + 0.25.
  void crystals(std::vector<int> counts)
  {
    test::crystalforms(counts, [](int f) {
      cb.formhkl(f, 1) = f;
      cb.formhkl(f, 2) = -f;
      cb.formhkl(f, 3) = 0;
      cb.formdist(f) = f + 0.25;
    });
    cb.epion = cb.nxtl > 1 ? 1 : 0;
    cb.ixtl = 1;
  }
};

TEST_F(FormsBar, FormLineReadsIndicesPaddedThenDistance)
{
  cb.formhkl(1, 1) = cb.formhkl(1, 2) = cb.formhkl(1, 3) = -1;
  cb.formdist(1) = 1.25;
  EXPECT_EQ(formsbarline(1), "-1,-1,-1  1.25");
  cb.formhkl(1, 1) = 1;
  cb.formhkl(1, 2) = cb.formhkl(1, 3) = 0;
  EXPECT_EQ(formsbarline(1), "1,0,0     1.25");
  cb.cartmode = 1;
  cb.formcart(1, 1) = 0.5;
  cb.formcart(1, 2) = -0.25;
  cb.formcart(1, 3) = 1.0;
  EXPECT_EQ(formsbarline(1), " 0.5 -0.2  1.0  1.25");
}

// The caption names the columns it stands over: "Normal (x y z)" over the three
// components of a line of the Cartesian mode, "c.d." ending where the distance ends;
// a component that rounds to zero shows no sign.
TEST_F(FormsBar, CartesianLinesStandUnderTheirNamesWithoutANegativeZero)
{
  EXPECT_STREQ(formsbarheading(), "Indices - c.d.");
  cb.cartmode = 1;
  const std::string heading = formsbarheading();
  EXPECT_EQ(heading.substr(0, 14), "Normal (x y z)");
  EXPECT_EQ(heading.substr(heading.size() - 4), "c.d.");
  const struct {
    double normal[3], dist;
    const char* line;
  } rows[] = {
      {{0.7856, -0.0001, 0.6187}, 1.2, " 0.8  0.0  0.6  1.20"},  // quartz's {101}
      {{-0.04, -0.999, -0.0}, 1.0, " 0.0 -1.0  0.0  1.00"},
      {{-0.06, 0.04, 0.0}, 0.5, "-0.1  0.0  0.0  0.50"},
      {{-1.0, -1.0, -1.0}, 99.99, "-1.0 -1.0 -1.0 99.99"},
  };
  for (const auto& r : rows) {
    for (int k = 1; k <= 3; k++) cb.formcart(1, k) = r.normal[k - 1];
    cb.formdist(1) = r.dist;
    EXPECT_EQ(formsbarline(1), r.line);
    EXPECT_EQ(formsbarline(1).size(), heading.size()) << r.line;
  }
  // The longest line the bar makes room for is the last of these, a digit standing for
  // any.
  std::string longest = formsbarline(1);
  std::replace_if(
      longest.begin(), longest.end(), [](char c) { return c >= '1' && c <= '9'; }, '0');
  EXPECT_EQ(longest, kLongestCartesianLine);
}

TEST_F(FormsBar, HeadersStandBeforeEachGuestsFormsAndLinesMapBack)
{
  crystals({4, 2, 3});
  std::vector<std::string> lines = formsbarlines();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[4], "Epi xtl no. 2");
  EXPECT_EQ(lines[7], "Epi xtl no. 3");
  EXPECT_EQ(lines[9], formsbarline(8));
  struct Row {
    int line, xtl, form;
  } rows[] = {{-1, 1, 0}, {0, 1, 1}, {3, 1, 4}, {4, 2, 0}, {5, 2, 5}, {6, 2, 6},
              {7, 3, 0},  {8, 3, 7}, {9, 3, 8}, {10, 3, 9}, {11, 1, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    FormsBarEntry e = formsbarentry(r.line);
    EXPECT_EQ(e.xtl, r.xtl);
    EXPECT_EQ(e.form, r.form);
  }
  // Without epitaxy (or with twins, which exclude it) line L is form L + 1.
  cb.epion = 0;
  lines = formsbarlines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(formsbarentry(4).form, 5);
  EXPECT_EQ(formsbarentry(4).xtl, 1);
}

// A guest without forms keeps its own header: each line still names its own form.
TEST_F(FormsBar, GuestWithoutFormsHasItsHeaderAlone)
{
  crystals({2, 0, 2});
  std::vector<std::string> lines = formsbarlines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], "Epi xtl no. 2");
  EXPECT_EQ(lines[3], "Epi xtl no. 3");
  for (int line = 0; line < 6; line++) {
    FormsBarEntry e = formsbarentry(line);
    if (e.form) {
      EXPECT_EQ(lines[line], formsbarline(e.form)) << line;
    }
  }
  EXPECT_EQ(formsbarentry(4).xtl, 3);
  EXPECT_EQ(formsbarentry(4).form, 3);
}

TEST_F(FormsBar, SelectionIsHeldInsideTheForms)
{
  crystals({3});
  EXPECT_EQ(formsbarselection(-4), 0);
  EXPECT_EQ(formsbarselection(2), 2);
  EXPECT_EQ(formsbarselection(7), 2);
  // With guests the headers are lines too: the last line can stay selected.
  crystals({2, 1});
  EXPECT_EQ(formsbarselection(3), 3);
  EXPECT_EQ(formsbarselection(4), 3);
  cb.nform = 0;
  cb.nxtl = 1;
  EXPECT_EQ(formsbarselection(3), 0);
}

TEST_F(FormsBar, DeleteAsksWithThePositionInTheCrystalAndRemovesThatFormOnly)
{
  crystals({4, 2, 3});
  FormsBarEntry e = formsbarentry(5);  // the first form of crystal 2
  ui.answers = {ui::Answer::Yes};
  ASSERT_TRUE(formsbardelete(e));
  ASSERT_EQ(ui.count("question"), 1);
  EXPECT_EQ(ui.of("question")[0].text, "Delete form number 1 for crystal number 2?");
  EXPECT_EQ(cb.nform, 8);
  EXPECT_EQ(cb.formlast(1), 4);
  EXPECT_EQ(cb.formfirst(2), 5);
  EXPECT_EQ(cb.formlast(2), 5);
  EXPECT_EQ(cb.formhkl(5, 1), 6);  // crystal 2 keeps its second form
  EXPECT_EQ(cb.formfirst(3), 6);
  EXPECT_EQ(cb.formhkl(6, 1), 7);  // crystal 3 moved down whole
  EXPECT_EQ(cb.formlast(3), 8);

  // The main crystal: its form number; No deletes nothing; a header asks nothing.
  ui.clear();
  ui.answers = {ui::Answer::No};
  EXPECT_FALSE(formsbardelete(formsbarentry(2)));
  EXPECT_EQ(ui.of("question").at(0).text, "Delete form number 3 ?");
  EXPECT_EQ(cb.nform, 8);
  ui.clear();
  EXPECT_FALSE(formsbardelete(formsbarentry(4)));
  EXPECT_FALSE(formsbardelete(formsbarentry(-1)));
  EXPECT_EQ(ui.count("question"), 0);
}

TEST_F(FormsBar, TypedStereoAngleAndPerspectiveAreCheckedBeforeTheyAreStored)
{
  sb.stangle = sb.stangbar = 2.0;
  EXPECT_EQ(barstereoangle(-10.0), "");
  EXPECT_EQ(sb.stangle, -10.0);
  EXPECT_EQ(sb.stangbar, -10.0);
  for (double bad : {12.0, -10.5}) {
    EXPECT_EQ(barstereoangle(bad), "Stereo rotation angle out of bounds: from -10 to 10 degrees");
    EXPECT_EQ(sb.stangle, -10.0);
  }
  EXPECT_EQ(ui.count("message"), 0);  // the bar shows the refusal

  sb.perspdist = 20.0;
  EXPECT_EQ(barperspective(1.99), "Perspective distance less than 2 A");
  EXPECT_EQ(sb.perspdist, 20.0);
  EXPECT_EQ(barperspective(2.0), "");
  EXPECT_EQ(sb.perspdist, 2.0);
  EXPECT_EQ(ui.count("message"), 0);
}

// From beyond the bar's range (the Stereopair Angle dialog takes 90) the larger step
// comes back into it; the smaller one only divides.
TEST_F(FormsBar, SteppingKeepsTheStereoAngleInItsRangeAndOnlyWhereItIsDrawn)
{
  struct Row {
    int drawmode;
    bool larger;
    double from, to;
  } rows[] = {
      {kDraw2DStereo, true, 9.0, 10.0},  {kDrawAnaglyph, true, -9.0, -10.0},
      {kDraw2DStereo, false, 0.1, 0.1},  {kDrawAnaglyph, false, -0.1, -0.1},
      {kDrawGLStereo, false, 6.0, 5.0},  {kDraw2DStereo, false, 0.0, 0.0},
      {kDraw2D, true, 3.0, 3.0},         {kDrawGL, false, 3.0, 3.0},
      {kDraw2DStereo, true, 50.0, 10.0}, {kDraw2DStereo, false, 50.0, 50.0 / 1.2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.drawmode << (r.larger ? " larger " : " smaller ") << r.from);
    sb.drawmode = r.drawmode;
    sb.stangle = r.from;
    bool changed = r.larger ? stereolarger() : stereosmaller();
    EXPECT_EQ(changed, r.drawmode != kDraw2D && r.drawmode != kDrawGL);
    EXPECT_NEAR(sb.stangle, r.to, 1e-12);
  }
  sb.persp = 0;
  sb.perspdist = 2.2;
  EXPECT_FALSE(perspcloser(false));
  sb.persp = 1;
  EXPECT_FALSE(perspfurther(true));
  EXPECT_EQ(sb.perspdist, 2.2);
  EXPECT_TRUE(perspcloser(false));
  EXPECT_EQ(barnumber(sb.perspdist), "   1.83");
}

TEST_F(FormsBar, EpitaxyBarShowsOneGuestAndStoresItsNumbers)
{
  crystals({2, 1, 1, 1});
  cb.epirel(1, 1, 1, 2) = 1;
  cb.epirel(2, 1, 1, 2) = 1;
  cb.epirel(3, 2, 1, 2) = 1;
  cb.epidist(2) = 1.5;
  cb.epitrans(1, 2) = -0.25;
  sb.barxtl = 7;  // no such crystal: the bar shows crystal 2
  EpiBarView v = epibarview();
  EXPECT_EQ(sb.barxtl, 1);
  EXPECT_EQ(v.xtl, 2);
  EXPECT_EQ(v.plane, "(  1   1   0)");
  EXPECT_EQ(v.vector, "[  0   0   1]");
  EXPECT_EQ(v.distance, "   1.50");
  EXPECT_EQ(v.parallel, "  -0.25");
  EXPECT_EQ(v.perpendicular, "   0.00");
  EXPECT_EQ(v.crystals, (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_EQ(v.selection, 0);

  sb.barxtl = 3;
  EXPECT_EQ(epibarview().xtl, 4);
  EXPECT_EQ(epibarview().selection, 2);

  cb.epitrflag(2) = 1;
  ASSERT_TRUE(epibarstore(0, 2.0, 0.0, 0.0));
  EXPECT_EQ(sb.barxtl, 1);
  EXPECT_EQ(cb.epidist(2), 2.0);
  EXPECT_EQ(cb.epitrans(1, 2), 0.0);
  EXPECT_EQ(cb.epitrflag(2), 0);
  ASSERT_TRUE(epibarstore(2, 1.0, 0.0, 0.5));
  EXPECT_EQ(cb.epitrflag(4), 1);
  EXPECT_EQ(cb.epitrans(2, 4), 0.5);
  EXPECT_FALSE(epibarstore(3, 9.0, 9.0, 9.0));  // crystal 5 does not exist
  EXPECT_EQ(sb.barxtl, 3);
}

// In the Cartesian mode the bar shows the host face normal and vector the relation
// holds (as a turn leaves them), not the indices kept from the standard mode.
TEST_F(FormsBar, EpitaxyBarShowsTheCartesianRelationsVectors)
{
  crystals({2, 1});
  cb.cartmode = 1;
  cb.epirel(3, 1, 1, 2) = 1;  // (0 0 1) [1 0 0] in the indices
  cb.epirel(1, 2, 1, 2) = 1;
  const double face[3] = {0.70710678118654746, -0.70710678118654757, -6.12323e-17};
  const double vec[3] = {-1.06058e-16, 0.0, -1.0};
  for (int k = 1; k <= 3; k++) {
    cb.epicart(k, 1, 1, 2) = face[k - 1];
    cb.epicart(k, 2, 1, 2) = vec[k - 1];
  }
  EpiBarView v = epibarview();
  EXPECT_EQ(v.plane, "(0.7071 -0.7071 0)");
  EXPECT_EQ(v.vector, "[0 0 -1]");
  cb.cartmode = 0;
  EXPECT_EQ(epibarview().plane, "(  0   0   1)");
}

// The bar refuses the distances the relations dialog refuses for the guest's type,
// and stores none of its numbers then.
TEST_F(FormsBar, EpitaxyBarRefusesTheDistancesTheRelationsRefuse)
{
  crystals({2, 1, 1});
  cb.epitype(2) = 1;  // contact
  cb.epitype(3) = 2;  // interpenetration
  struct Case {
    int selection;
    double distance;
    const char* refusal;
  } cases[] = {
      {0, -1.0, "The distance must be zero or greater"},
      {0, 1e300, "The distance must be at most 10000"},
      {0, 10000.0, ""},
      {1, -1.0, ""},
      {1, -1e300, "The distance must lie between -10000 and 10000"},
      {5, -1.0, ""},  // no such crystal: nothing to say, nothing stored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.selection) + " " + std::to_string(c.distance));
    const int n = c.selection + 2;
    cb.epidist(2) = cb.epidist(3) = 3.0;
    cb.epitrans(1, 2) = cb.epitrans(1, 3) = 0.0;
    EXPECT_EQ(epibarrefusal(c.selection, c.distance), c.refusal);
    const bool stored = epibarstore(c.selection, c.distance, 0.5, 0.0);
    EXPECT_EQ(stored, *c.refusal == 0 && n <= cb.nxtl);
    if (n > cb.nxtl) continue;
    EXPECT_EQ(cb.epidist(n), stored ? c.distance : 3.0);
    EXPECT_EQ(cb.epitrans(1, n), stored ? 0.5 : 0.0);
  }
}

// The translations the relations dialog refuses, the bar stores not either.
TEST_F(FormsBar, EpitaxyBarStoresNoTranslationTooFarToDraw)
{
  crystals({2, 1});
  cb.epitype(2) = 1;
  const struct {
    double parallel, perpendicular;
    bool stored;
  } cases[] = {{10000.0, -10000.0, true}, {10000.01, 0.0, false}, {0.0, -1e300, false}, {std::nan(""), 0.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.parallel) + " " + std::to_string(c.perpendicular));
    cb.epidist(2) = 3.0;
    cb.epitrans(1, 2) = cb.epitrans(2, 2) = 1.0;
    EXPECT_EQ(epibarstore(0, 2.0, c.parallel, c.perpendicular), c.stored);
    EXPECT_EQ(cb.epidist(2), c.stored ? 2.0 : 3.0);
    EXPECT_EQ(cb.epitrans(1, 2), c.stored ? c.parallel : 1.0);
    EXPECT_EQ(cb.epitrans(2, 2), c.stored ? c.perpendicular : 1.0);
  }
}

}  // namespace
}  // namespace vx
