// The shared form table (insert, delete, growth defaults), the fill check and the
// conversion of generated faces into forms.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/addform.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/formlist.h"
#include "core/state_block.h"
#include "support/fixture.h"

namespace vx {
namespace {

class FormList : public test::ModelTest {
protected:
  // Crystals with the given numbers of forms; form f gets indices (f 0 0), letter
  // 'A' + f - 1, colour 100 f, distance f and a growth rate 0.5 f in interval 3.
  void crystals(std::vector<int> counts)
  {
    test::crystalforms(counts, [](int f) {
      cb.formhkl(f, 1) = f;
      cb.formhkl(f, 2) = cb.formhkl(f, 3) = 0;
      char letter[2] = {static_cast<char>('A' + (f - 1) % 26), 0};
      cb.formletter(f) = letter;
      cb.formcolor(f) = 100 * f;
      cb.formdist(f) = f;
      cb.growrate(3, 1, f) = 0.5 * f;
      cb.nintv(f) = f % 7;
    });
  }
  // Form f carries the fields crystals() gave form `orig`.
  void holds(int f, int orig)
  {
    EXPECT_EQ(cb.formhkl(f, 1), orig) << "form " << f;
    EXPECT_EQ(cb.formletter(f).c_str()[0], 'A' + (orig - 1) % 26) << "form " << f;
    EXPECT_EQ(cb.formcolor(f), 100 * orig) << "form " << f;
    EXPECT_EQ(cb.formdist(f), orig) << "form " << f;
    EXPECT_EQ(cb.growrate(3, 1, f), 0.5 * orig) << "form " << f;
    EXPECT_EQ(cb.nintv(f), orig % 7) << "form " << f;
  }
  void runs(std::vector<std::pair<int, int>> want)
  {
    for (size_t x = 1; x <= want.size(); x++) {
      EXPECT_EQ(cb.formfirst(x), want[x - 1].first) << "crystal " << x;
      EXPECT_EQ(cb.formlast(x), want[x - 1].second) << "crystal " << x;
    }
  }
  // Standard-mode faces of crystal 1 as the engine makes them.
  void calculate(int cls)
  {
    cb.ixtl = 1;
    cb.xtlclass(1) = cls;
    cb.nface = 0;
    expandforms();
    sb.calcstate = 2;
  }
};

TEST_F(FormList, DeletingAFormOfTheMiddleCrystalKeepsTheRunsContiguous)
{
  crystals({2, 3, 2});
  cb.ixtl = 2;
  delform(0);
  delformslot();
  cb.nform--;
  runs({{1, 2}, {3, 4}, {5, 6}});
  EXPECT_EQ(cb.nform, 6);
  holds(3, 4);
  holds(4, 5);
  holds(5, 6);
  holds(6, 7);
}

TEST_F(FormList, InsertingAFormMovesTheLaterCrystals)
{
  crystals({2, 2});
  cb.ixtl = 1;
  ASSERT_EQ(insformslot(), 1);
  cb.nform++;
  cb.formlast(1)++;
  runs({{1, 3}, {4, 5}});
  holds(4, 3);
  holds(5, 4);

  // One crystal: nothing moves.
  crystals({3});
  ASSERT_EQ(insformslot(), 1);
  delformslot();
  runs({{1, 3}});
  holds(3, 3);
  EXPECT_EQ(cb.nform, 3);

  // A full table gives the limit warning and no slot.
  crystals({100, 100});
  cb.ixtl = 1;
  EXPECT_EQ(insformslot(), 0);
  runs({{1, 100}, {101, 200}});
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for forms: 200");
}

TEST_F(FormList, ClearedFormHoldsNothing)
{
  crystals({3});
  for (int f = 1; f <= 3; f++) {
    cb.formcart(f, 2) = 0.25 * f;
    cb.formdist0(f) = 2.0 * f;
    cb.formpat(f) = f;
    cb.formpen(f) = f + 1;
    cb.formface(f) = 10 * f;
    cb.formon(f) = 1;
    for (int j = 1; j <= kGrowSlots; j++) cb.growrate(j, 2, f) = j + f;
  }
  clearform(2);
  for (int k = 1; k <= 3; k++) {
    EXPECT_EQ(cb.formhkl(2, k), 0);
    EXPECT_EQ(cb.formcart(2, k), 0.0);
  }
  EXPECT_EQ(cb.formdist(2), 0.0);
  EXPECT_EQ(cb.formdist0(2), 0.0);
  for (int i = 0; i < cb.formletter(2).capacity(); i++) EXPECT_EQ(cb.formletter(2).s[i], 0);
  EXPECT_EQ(cb.formcolor(2), 0);
  EXPECT_EQ(cb.formpat(2), 0);
  EXPECT_EQ(cb.formpen(2), 0);
  EXPECT_EQ(cb.formface(2), 0);
  EXPECT_EQ(cb.formon(2), 0);
  EXPECT_EQ(cb.nintv(2), 0);
  for (int j = 1; j <= kGrowSlots; j++)
    for (int m = 1; m <= 2; m++) EXPECT_EQ(cb.growrate(j, m, 2), 0.0) << j << " " << m;
  // Its neighbours and the table's runs stay as they were.
  holds(1, 1);
  holds(3, 3);
  EXPECT_EQ(cb.formpen(3), 4);
  EXPECT_EQ(cb.growrate(kGrowSlots, 2, 1), kGrowSlots + 1);
  EXPECT_EQ(cb.nform, 3);
  runs({{1, 3}});
}

TEST_F(FormList, GrowthDefaults)
{
  crystals({1});
  cb.formdist(1) = 2.5;
  cb.growrate(7, 2, 1) = 9.0;
  formgrowdef(1);
  EXPECT_EQ(cb.growrate(1, 1, 1), 2.5);
  EXPECT_EQ(cb.growrate(7, 2, 1), 0.0);
  EXPECT_EQ(cb.growrate(2, 2, 1), 1.0);
  EXPECT_EQ(cb.growrate(4, 2, 1), 3.0);
  cb.zonegrowth = 2;
  formgrowdef(1);
  EXPECT_EQ(cb.nintv(1), 1);
  EXPECT_EQ(cb.growrate(1, 2, 1), 1.0);
  EXPECT_EQ(cb.growrate(2, 2, 1), 0.0);
}

TEST_F(FormList, FillsAreCheckedAgainstTheFaces)
{
  crystals({2});
  cb.formhkl(1, 1) = 1;
  cb.formhkl(2, 1) = cb.formhkl(2, 2) = cb.formhkl(2, 3) = 1;
  calculate(32);
  cb.nfill = 3;
  const int fills[3][4] = {{0, 2, 1, 0}, {1, -1, 1, -1}, {0, 0, 0, 1}};  // type, h k l
  for (int n = 1; n <= 3; n++) {
    cb.filltype(n) = fills[n - 1][0];
    for (int k = 1; k <= 3; k++) cb.fillhkl(k, n) = fills[n - 1][k];
    cb.fillcolor(n) = 10 * n;
  }
  EXPECT_EQ(checkfill(2), 1);
  EXPECT_EQ(cb.fillform(2), 2);

  ui.answers.push_back(ui::Answer::No);
  EXPECT_EQ(checkfill(1), 0);
  ASSERT_EQ(ui.count("question"), 1);
  EXPECT_EQ(ui.of("question")[0].title, "Problem");
  EXPECT_EQ(ui.of("question")[0].text,
            "A face or form was not found for fill no. 1 - (2 1 0).  Do you want to delete this fill?");
  EXPECT_EQ(cb.nfill, 3);

  sb.dragging = 1;  // nothing is asked while the model moves under the mouse
  EXPECT_EQ(checkfill(1), 0);
  EXPECT_EQ(ui.count("question"), 1);
  sb.dragging = 0;

  ui.answers.push_back(ui::Answer::Yes);
  EXPECT_EQ(checkfill(1), 0);
  EXPECT_EQ(cb.nfill, 2);
  EXPECT_EQ(cb.fillcolor(1), 20);
  EXPECT_EQ(cb.fillhkl(1, 1), -1);
  EXPECT_EQ(cb.fillcolor(2), 30);
}

TEST_F(FormList, CubeBecomesSixForms)
{
  crystals({1, 2});
  cb.formhkl(1, 1) = 1;
  cb.formletter(1) = "c";
  cb.formdist(1) = 4.0;
  EXPECT_EQ(symtoforms(), 0);  // nothing calculated: nothing asked
  EXPECT_EQ(ui.count("question"), 0);

  calculate(32);
  cb.xtlpgsym(1) = "m3m";
  // A composition plane and a bounding face are no faces of a form.
  cb.nface += 2;
  cb.facextl(7) = cb.facextl(8) = 1;
  cb.faceform(7) = cb.faceform(8) = 1;
  cb.facelast(1) = 8;
  cb.ncpface = 1;
  cb.cpface(1) = 7;
  cb.imagedges = 1;
  cb.nrealface = 7;

  ui.answers.push_back(ui::Answer::Ok);
  ASSERT_EQ(symtoforms(), 1);
  ASSERT_EQ(ui.count("question"), 1);
  EXPECT_EQ(ui.of("question")[0].title, "");
  EXPECT_EQ(ui.of("question")[0].text,
            "Current symmetry is m-3m .  There are 1 forms and 6 generated faces - do you want to "
            "remove symmetry and convert each face to a form ?");
  EXPECT_EQ(cb.nform, 8);
  runs({{1, 6}, {7, 8}});
  for (int f = 1; f <= 6; f++) {
    for (int k = 1; k <= 3; k++) EXPECT_EQ(cb.formhkl(f, k), cb.facehkl(f, k));
    EXPECT_EQ(cb.formdist(f), 4.0);
    EXPECT_STREQ(cb.formletter(f).c_str(), "c");
  }
  holds(7, 2);
  holds(8, 3);
  EXPECT_EQ(cb.xtlclass(1), 1);
  EXPECT_EQ(cb.acentric(1), 1);
  EXPECT_STREQ(cb.xtlpgsym(1).c_str(), "1");
  EXPECT_EQ(cb.ipg, 1);

  // The converted crystal is the same crystal without symmetry.
  cb.nface = 0;
  expandforms();
  EXPECT_EQ(cb.nface, 6);
}

TEST_F(FormList, ConversionChecksTheFormCapacityFirst)
{
  // Crystal 1 (4/mmm): {100} and {110}, 8 faces, 6 new forms; crystal 2 fills the
  // table up to 195 forms.
  crystals({2, 193});
  cb.formhkl(1, 1) = 1;
  cb.formhkl(2, 1) = cb.formhkl(2, 2) = 1;
  calculate(20);
  ASSERT_EQ(cb.nface, 8);
  ui.answers.push_back(ui::Answer::Ok);
  EXPECT_EQ(symtoforms(), 0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "Too many forms - conversion abandoned");
  EXPECT_EQ(cb.nform, 195);
  runs({{1, 2}, {3, 195}});
  EXPECT_EQ(cb.xtlclass(1), 20);
  holds(3, 3);

  // One form with 6 faces (5 new) fills the table to exactly 200.
  crystals({1, 194});
  cb.formhkl(1, 1) = 1;
  calculate(32);
  ui.answers.push_back(ui::Answer::Ok);
  EXPECT_EQ(symtoforms(), 1);
  EXPECT_EQ(cb.nform, 200);
  runs({{1, 6}, {7, 200}});
  holds(7, 2);
  holds(200, 195);
}

// Indices are divided by their greatest common divisor, whatever their size: the
// extremes of int included.
TEST(ReduceHkl, DividesByTheGreatestCommonDivisor)
{
  const struct {
    int in[3], out[3];
  } cases[] = {
      {{2, 4, 6}, {1, 2, 3}},
      {{-6, 9, 0}, {-2, 3, 0}},
      {{0, 0, -7}, {0, 0, -1}},
      {{0, 0, 0}, {0, 0, 0}},
      {{3, 5, 7}, {3, 5, 7}},
      {{2000000000, 0, 0}, {1, 0, 0}},
      {{1999999998, 999999999, 0}, {2, 1, 0}},
      {{INT_MIN, 0, 0}, {-1, 0, 0}},
      {{INT_MIN, 1073741824, INT_MIN}, {-2, 1, -2}},
      {{INT_MAX, INT_MAX, -INT_MAX}, {1, 1, -1}},
  };
  for (const auto& c : cases) {
    int h = c.in[0], k = c.in[1], l = c.in[2];
    reducehkl(h, k, l);
    EXPECT_EQ(h, c.out[0]) << c.in[0] << " " << c.in[1] << " " << c.in[2];
    EXPECT_EQ(k, c.out[1]) << c.in[0] << " " << c.in[1] << " " << c.in[2];
    EXPECT_EQ(l, c.out[2]) << c.in[0] << " " << c.in[1] << " " << c.in[2];
  }
}

}  // namespace
}  // namespace vx
