// The record navigator over the form table, without a window: what Next, Last, OK
// and Cancel do to the table, the shown form, the added count and the new flag, and
// which questions they ask.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/crystal/revform_data.h"
#include "dialogs/fakeview.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Main crystal: forms 1..3 {100} 1.0, {110} 1.2, {111} 1.4; epitaxial crystal 2:
// forms 4..5 {210} 2.0, {211} 2.5. The dialog edits the main crystal.
void twocrystals()
{
  // The C arrays count from 0 and the model's tables from 1, hence the n - 1 and k - 1 below.
  const int hkl[5][3] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 1, 0}, {2, 1, 1}};
  const double dist[5] = {1.0, 1.2, 1.4, 2.0, 2.5};
  for (int n = 1; n <= 5; n++) {
    for (int k = 1; k <= 3; k++) cb.formhkl(n, k) = hkl[n - 1][k - 1];
    cb.formdist(n) = dist[n - 1];
    // Forms 1 to 5 get the letters a to e.
    cb.formletter(n) = std::string(1, char('a' + n - 1)).c_str();
  }
  cb.nform = 5;
  cb.nxtl = 2;
  cb.epion = 1;
  // The two runs touch: crystal 1 ends at 3 and crystal 2 starts at 4. A form appended to crystal
  // 1 therefore has to push crystal 2's forms up by one.
  cb.formfirst(1) = 1;
  cb.formlast(1) = 3;
  cb.formfirst(2) = 4;
  cb.formlast(2) = 5;
  cb.ixtl = 1;
}

// Joins the three indices of form n, such as "1 1 0", so one comparison covers them and a failure
// shows the whole triple.
std::string hklof(int n)
{
  return std::to_string(cb.formhkl(n, 1)) + " " + std::to_string(cb.formhkl(n, 2)) + " " +
         std::to_string(cb.formhkl(n, 3));
}

// Starts a test with the two-crystal table. Tests that loop over rows and alter the table rebuild
// it themselves, because SetUp runs once per test and not once per row.
class Navigator : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    twocrystals();
  }
};

}  // namespace

// Each row opens a form, acts on the navigator, and then has the navigator, the table and the
// questions checked against the row. The model is rebuilt per row, so rows don't depend on their
// order.
TEST_F(Navigator, RecordPatternCases)
{
  struct Case {
    const char* name;
    int start;   // form opened; 0 = Add (appended by the caller first)
    int nosave;
    // Replies queued for the questions, in the order they are asked; the queue must be empty at
    // the end of the row.
    std::vector<ui::Answer> answers;
    std::function<void(RecordNavigator&, FormAdapter&)> act;
    int shown, added;
    bool isnew;
    const char* title;
    bool atend;  // Next labelled "New Form"
    // last1 is the last form of crystal 1 afterwards. Crystal 2's expected range is worked out
    // from it.
    int nform, last1;
    int questions;
    const char* message;  // the one message box expected, or null
  };
  // clang-format off
  const Case cases[] = {
      {"Add then Cancel leaves the table as it was", 0, 0, {},
       [](RecordNavigator& n, FormAdapter&) { n.cancel(); }, 4, 1, true, "Add form number 4", true, 5, 3, 0,
       nullptr},
      {"Next on the last form appends New Form with 1 0 0 and 1.0", 3, 0, {},
       [](RecordNavigator& n, FormAdapter& a) {
         EXPECT_TRUE(pressnext(n));
         // The defaults must be in the table as well as in the edit copy, since form 4 exists
         // before anything is stored. Crystal 2 moves from 4..5 to 5..6 and nform becomes 6.
         EXPECT_EQ(hklof(4), "1 0 0");
         EXPECT_EQ(a.edit.hkl[0], 1);
         EXPECT_EQ(a.edit.dist, 1.0);
       },
       4, 1, true, "Add form number 4", true, 6, 4, 0, nullptr},
      {"Next from an untouched form moves without a question", 1, 0, {},
       [](RecordNavigator& n, FormAdapter&) { EXPECT_TRUE(pressnext(n)); }, 2, 0, false, "Revise form number 2", false,
       5, 3, 0, nullptr},
      {"a distance change within eps is no change", 1, 0, {},
       [](RecordNavigator& n, FormAdapter& a) {
         // The comparison with the stored form has a tolerance, so a tiny difference such as one
         // from rounding raises no question.
         a.edit.dist += 4e-7;
         EXPECT_TRUE(pressnext(n));
       },
       2, 0, false, "Revise form number 2", false, 5, 3, 0, nullptr},
      {"Last drops an unsaved append", 3, 0, {ui::Answer::No},
       [](RecordNavigator& n, FormAdapter&) {
         EXPECT_TRUE(pressnext(n));
         // The appended form counts as unsaved even when untouched, so Last asks. No removes form
         // 4 again and nform falls from 6 back to 5.
         EXPECT_TRUE(presslast(n));
       },
       3, 0, false, "Revise form number 3", true, 5, 3, 1, nullptr},
      {"Last keeps an append saved with Yes", 3, 0, {ui::Answer::Yes},
       [](RecordNavigator& n, FormAdapter& a) {
         EXPECT_TRUE(pressnext(n));
         a.edit.hkl[2] = 3;
         // Yes stores 1 0 3 in form 4 before moving back. Form 3 is then no longer the last one,
         // so the row expects atend to be false.
         EXPECT_TRUE(presslast(n));
         EXPECT_EQ(hklof(4), "1 0 3");
       },
       3, 0, false, "Revise form number 3", false, 6, 4, 1, nullptr},
      {"Last on the first form does nothing", 1, 0, {},
       [](RecordNavigator& n, FormAdapter&) { EXPECT_FALSE(presslast(n)); }, 1, 0, false, "Revise form number 1",
       false, 5, 3, 0, nullptr},
      {"zero indices are refused and the append goes again", 3, 0, {ui::Answer::Yes},
       [](RecordNavigator& n, FormAdapter& a) {
         // The form is changed, so Next asks first; the Yes leads to a store that is refused. The
         // table must end with 5 forms and form 3 as it was.
         a.edit.hkl[0] = a.edit.hkl[1] = a.edit.hkl[2] = 0;
         EXPECT_FALSE(pressnext(n));
         EXPECT_EQ(hklof(3), "1 1 1");
       },
       3, 0, false, "Revise form number 3", true, 5, 3, 1, "Indices cannot all be zero"},
      {"zero indices refused by OK", 2, 0, {},
       [](RecordNavigator& n, FormAdapter& a) {
         // OK stores without a question, so the refusal comes with a question count of 0.
         a.edit.hkl[0] = a.edit.hkl[1] = a.edit.hkl[2] = 0;
         EXPECT_FALSE(pressok(n));
         EXPECT_EQ(hklof(2), "1 1 0");
       },
       2, 0, false, "Revise form number 2", false, 5, 3, 0, "Indices cannot all be zero"},
      {"No discards the edits", 1, 0, {ui::Answer::No},
       [](RecordNavigator& n, FormAdapter& a) {
         a.edit.dist = 9.0;
         EXPECT_TRUE(pressnext(n));
         EXPECT_EQ(cb.formdist(1), 1.0);
       },
       2, 0, false, "Revise form number 2", false, 5, 3, 1, nullptr},
      {"nosave stores without asking", 1, 1, {},
       [](RecordNavigator& n, FormAdapter& a) {
         a.edit.dist = 9.0;
         // Only the first character of the letter field is kept: "xyz" is stored as "x".
         a.edit.letter = "xyz";
         EXPECT_TRUE(pressnext(n));
         EXPECT_EQ(cb.formdist(1), 9.0);
         EXPECT_STREQ(cb.formletter(1).c_str(), "x");
       },
       2, 0, false, "Revise form number 2", false, 5, 3, 0, nullptr},
      {"the appended form is new until stored; Next past it keeps it", 3, 0, {ui::Answer::No},
       [](RecordNavigator& n, FormAdapter&) {
         EXPECT_TRUE(pressnext(n));
         // No means something different here than for Last: going forward leaves form 4 in the
         // table with its defaults. Two appends make added 2, nform 5 + 2 = 7 and crystal 1's last
         // form 5.
         EXPECT_TRUE(pressnext(n));  // asks about the untouched new form 4, then appends 5
       },
       5, 2, true, "Add form number 5", true, 7, 5, 1, nullptr},
      {"OK stores the edits", 2, 0, {},
       [](RecordNavigator& n, FormAdapter& a) {
         a.edit.hkl[2] = 2;
         // The colour is part of the edit copy and must reach the table together with the indices.
         a.edit.colour.red = 10;
         EXPECT_TRUE(pressok(n));
         EXPECT_EQ(hklof(2), "1 1 2");
         EXPECT_EQ(cb.formcolor(2), 10);
       },
       2, 0, false, "Revise form number 2", false, 5, 3, 0, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearmodel();
    twocrystals();
    ui.clear();
    // Set for every row, so that the one row with nosave 1 can't affect the rows after it.
    sb.nosave = c.nosave;
    for (auto a : c.answers) ui.answers.push_back(a);
    FormAdapter table;
    FakeView view;
    RecordNavigator nav(table, view);
    int start = c.start;
    // Add expects its caller to append before opening. The new form goes to the end of crystal 1's
    // run, so start becomes 4, and the second argument of open marks it as new.
    if (start == 0) {
      ASSERT_TRUE(appendform("input forms"));
      start = cb.formlast(1);
    }
    nav.open(start, c.start == 0);
    c.act(nav, table);
    EXPECT_EQ(nav.shown(), c.shown);
    EXPECT_EQ(nav.added(), c.added);
    EXPECT_EQ(nav.isnew(), c.isnew);
    EXPECT_EQ(formtitle(nav), c.title);
    EXPECT_EQ(nav.atend(), c.atend);
    EXPECT_EQ(cb.nform, c.nform);
    EXPECT_EQ(cb.formlast(1), c.last1);
    // The epitaxial crystal's forms follow the main crystal's and keep their content.
    EXPECT_EQ(cb.formfirst(2), c.last1 + 1);
    EXPECT_EQ(cb.formlast(2), c.last1 + 2);
    EXPECT_EQ(hklof(c.last1 + 1), "2 1 0");
    EXPECT_EQ(cb.formdist(c.last1 + 2), 2.5);
    EXPECT_EQ(ui.count("question"), c.questions);
    auto msgs = ui.of("message");
    if (c.message) {
      ASSERT_EQ(msgs.size(), 1u);
      EXPECT_EQ(msgs[0].text, c.message);
    } else {
      EXPECT_TRUE(msgs.empty());
    }
    // A reply left over would mean that an expected question was not asked.
    EXPECT_TRUE(ui.answers.empty());
  }
}

// A central distance of zero or less is refused by OK and by Next (which then drops its
// append), in the standard and the Cartesian mode: the form keeps its distance; a
// small positive one is stored.
TEST_F(Navigator, CentralDistanceMustBePositive)
{
  const struct {
    // -1e-9 shows that no tolerance is allowed below zero, and 0.001 that a small positive
    // distance passes.
    double dist;
    bool stored;
  } rows[] = {{-1.0, false}, {0.0, false}, {-1e-9, false}, {0.001, true}};
  for (bool cart : {false, true})
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(cart ? "Cartesian " : "standard ") + std::to_string(r.dist));
      clearmodel();
      twocrystals();
      cb.cartmode = cart ? 1 : 0;
      // Gives the forms a usable normal, since a vector that is too short is refused too. In the
      // Cartesian pass the distance alone then decides.
      for (int n = 1; n <= 5; n++) cb.formcart(n, 1) = 1.0;
      ui.clear();
      FormAdapter standard;
      CartFormAdapter cartesian;
      // Through the base reference the same steps serve both modes; the distance lies in the edit
      // copy that both adapters share.
      FormAdapter& table = cart ? cartesian : standard;
      FakeView view;
      RecordNavigator nav(table, view);
      nav.open(2, false);
      table.edit.dist = r.dist;
      EXPECT_EQ(pressok(nav), r.stored);
      EXPECT_EQ(cb.formdist(2), r.stored ? r.dist : 1.2);

      // Next on the last form with the distance typed over the appended form's 1.0.
      ui.clear();
      nav.open(3, false);
      // Form 3 is untouched, so this Next asks nothing and appends form 4. The Yes is queued only
      // afterwards, for the question about form 4.
      ASSERT_TRUE(pressnext(nav));
      ASSERT_EQ(cb.nform, 6);
      table.edit.dist = r.dist;
      ui.answers.push_back(ui::Answer::Yes);
      EXPECT_EQ(pressnext(nav), r.stored);
      // When the store succeeds, Next appends once more: 5 + 2 = 7. When it is refused, only that
      // second append is dropped; form 4 stays with its default distance 1.0, giving 6.
      EXPECT_EQ(cb.nform, r.stored ? 7 : 6);
      EXPECT_EQ(cb.formdist(4), r.stored ? r.dist : 1.0);
      if (r.stored) {
        EXPECT_EQ(ui.count("message"), 0);
      } else {
        ASSERT_EQ(ui.count("message"), 1);
        EXPECT_EQ(ui.of("message")[0].text, "Central distance must be greater than zero");
      }
    }
}

// Next and Last hand a refused store's text to the dialog, which shows it as it shows
// OK's: the navigator shows nothing itself, stores nothing and stays on the form; Next
// drops the form it appended.
TEST_F(Navigator, NextAndLastReturnTheStoresRefusal)
{
  for (bool next : {true, false})
    for (int form : {2, 3}) {
      SCOPED_TRACE(std::string(next ? "Next" : "Last") + " on form " + std::to_string(form));
      clearmodel();
      twocrystals();
      ui.clear();
      ui.answers.push_back(ui::Answer::Yes);
      FormAdapter table;
      FakeView view;
      RecordNavigator nav(table, view);
      nav.open(form, false);
      table.edit.dist = -1.0;
      // Calls the navigator directly, because pressnext and presslast would also show the refusal
      // and the message count below could not be 0.
      const RecordMove move = next ? nav.next() : nav.previous();
      EXPECT_FALSE(move);
      EXPECT_EQ(move.refusal, "Central distance must be greater than zero");
      EXPECT_EQ(ui.count("message"), 0);
      EXPECT_EQ(ui.count("question"), 1);
      EXPECT_EQ(nav.shown(), form);
      EXPECT_EQ(nav.added(), 0);
      EXPECT_EQ(cb.nform, 5);
      EXPECT_EQ(cb.formdist(form), form == 2 ? 1.2 : 1.4);
    }
}

TEST_F(Navigator, RefusedFieldStaysAndAsksNothing)
{
  FormAdapter table;
  FakeView view;
  RecordNavigator nav(table, view);
  nav.open(3, false);
  // Makes the view report that its fields can't be taken. Both moves must stop there, before a
  // question and, on the last form, before an append.
  view.fieldsok = false;
  EXPECT_FALSE(pressnext(nav));
  EXPECT_FALSE(presslast(nav));
  EXPECT_EQ(nav.shown(), 3);
  EXPECT_EQ(cb.nform, 5);
  EXPECT_EQ(ui.count("question"), 0);
}

TEST_F(Navigator, FullTableWarnsAndStays)
{
  // The table already holds 5 forms, so it is full and the next append must fail.
  cb.maxform = 5;
  FormAdapter table;
  FakeView view;
  RecordNavigator nav(table, view);
  nav.open(3, false);
  EXPECT_FALSE(pressnext(nav));
  EXPECT_EQ(nav.shown(), 3);
  EXPECT_EQ(cb.nform, 5);
  auto msgs = ui.of("message");
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].text, "Limit reached for forms: 5");
  // Empties the record, so that the count below covers appendform's message alone. Its text names
  // the items passed in, where Next says "forms".
  ui.clear();
  EXPECT_FALSE(appendform("input forms"));
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for input forms: 5");
}

TEST_F(Navigator, CurItemFollowsTheFormShown)
{
  // Crystal 2 owns forms 4..5, which shows that curitem counts from 0 within the crystal's own
  // run: form 5 gives 5 - 4 = 1 and form 4 gives 0.
  cb.ixtl = 2;
  FormAdapter table;
  FakeView view;
  RecordNavigator nav(table, view);
  nav.open(4, false);
  EXPECT_TRUE(pressnext(nav));
  EXPECT_EQ(cb.curitem, 1);
  EXPECT_TRUE(presslast(nav));
  EXPECT_EQ(cb.curitem, 0);
}

TEST_F(Navigator, NewFormGetsGrowthDefaultsWhenStored)
{
  cb.zonegrowth = 2;
  cb.maxgrow = 16;
  cb.growrate(1, 2, 4) = 7.0;  // left over in the slot the append takes
  FormAdapter table;
  FakeView view;
  RecordNavigator nav(table, view);
  ASSERT_TRUE(appendform("input forms"));
  nav.open(4, true);
  table.edit.dist = 3.0;
  EXPECT_TRUE(pressok(nav));
  // Storing a new form gives it one growth interval whose rate is the typed distance, 3.0. The
  // following entry is set to 1.0, so the old 7.0 does not survive.
  EXPECT_EQ(cb.nintv(4), 1);
  EXPECT_EQ(cb.growrate(1, 1, 4), 3.0);
  EXPECT_EQ(cb.growrate(1, 2, 4), 1.0);
}

TEST_F(Navigator, CartesianFormsAreStoredAsUnitNormals)
{
  cb.cartmode = 1;
  struct Row {
    double x, y, z;
    bool stored;
    double ux;
  } rows[] = {{2, 0, 0, true, 1.0}, {0.0005, 0, 0, false, 0}, {0.001, 0, 0, true, 1.0}, {3, 4, 0, true, 0.6}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.x);
    ui.clear();
    // Restores the normal 0 1 0 for each row, as a stored row overwrites it. After a refusal, y
    // still being 1.0 shows that nothing was written.
    cb.formcart(2, 1) = 0.0;
    cb.formcart(2, 2) = 1.0;
    cb.formcart(2, 3) = 0.0;
    CartFormAdapter table;
    FakeView view;
    RecordNavigator nav(table, view);
    nav.open(2, false);
    table.cart[0] = r.x;
    table.cart[1] = r.y;
    table.cart[2] = r.z;
    EXPECT_EQ(pressok(nav), r.stored);
    if (r.stored) {
      EXPECT_DOUBLE_EQ(cb.formcart(2, 1), r.ux);
      // z is 0 in these rows, so x and y give the whole squared length: 0.36 + 0.64 = 1 for the
      // last row.
      double len = cb.formcart(2, 1) * cb.formcart(2, 1) + cb.formcart(2, 2) * cb.formcart(2, 2);
      EXPECT_DOUBLE_EQ(len, 1.0);
    } else {
      EXPECT_EQ(cb.formcart(2, 2), 1.0);
      EXPECT_EQ(ui.count("message"), 1);
    }
  }
}

}  // namespace vx::test
