// The window-free half of the Cartesian epitaxial relations dialog: the checks of OK
// with their messages, the unit vectors stored, Rescale on the guest's forms alone; and
// where the calculation puts a contact guest, against the relation as typed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/guests.h"
#include "core/state_block.h"
#include "core/symfile.h"
#include "dialogs/crystal/epidat_data.h"
#include "dialogs/crystal/revform_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using Vec = std::array<double, 3>;

constexpr const char* kHostPair = "Host crystal: hu + kv + lw does not equal zero";
constexpr const char* kGuestPair = "Guest crystal: hu + kv + lw does not equal zero";
const std::string kCubic = std::string(VORIX_TEST_DATA) + "/cubic_m3m.sym";

// Crystal 1 with six forms and guest 2 with three (forms 7 to 9), form f at central
// distance f; guest 2 current, as the list leaves it when it opens the dialog.
class CartEpitaxy : public CartModelTest {
protected:
  void SetUp() override
  {
    CartModelTest::SetUp();
    crystalforms({6, 3}, [](int f) { cb.formdist(f) = f; });
    cb.epion = 1;
    cb.ixtl = 2;
  }

  // The relation typed: host face, host vector, guest face, guest vector.
  static CartEpiEdit typed(const std::array<double, 12>& v)
  {
    CartEpiEdit e = loadepicart(2);
    for (int i = 0; i < 12; i++) e.cart[i] = v[i];
    return e;
  }
};

Vec stored(int kind, int side)
{
  return {cb.epicart(1, kind, side, 2), cb.epicart(2, kind, side, 2), cb.epicart(3, kind, side, 2)};
}

}  // namespace

// Each check that fails gives its message once, in order, for one box each, and OK
// stores nothing: a pair whose vector does not lie in its face fails both the exact
// test and the test on the unit vectors, and is reported once.
TEST_F(CartEpitaxy, ChecksOfOk)
{
  const double r2 = std::sqrt(2.0);
  struct Case {
    const char* what;
    std::array<double, 12> v;
    std::vector<std::string> messages;
  } cases[] = {
      {"valid", {0, 0, 2, 3, 0, 0, 1, 1, 0, -1, 1, 0}, {}},
      {"unit vectors as stored", {0, 1 / r2, 1 / r2, 1, 0, 0, 0, 0, -1, 0, 1, 0}, {}},
      {"host vector in no face", {1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0}, {kHostPair}},
      {"guest vector in no face", {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0.5}, {kGuestPair}},
      {"both vectors in no face", {1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1}, {kHostPair, kGuestPair}},
      {"zero host face and guest vector in no face",
       {0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0.5},
       {"Host face: all indices equal zero", kGuestPair}},
      {"zero host face and guest vector",
       {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0},
       {"Host face: all indices equal zero", "Guest vector: all indices equal zero"}},
      {"all zero",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {"Host face: all indices equal zero", "Host vector: all indices equal zero",
        "Guest face: all indices equal zero", "Guest vector: all indices equal zero"}},
      // Not zero, yet too short to have a direction: it would be stored as NaN.
      {"host face without direction", {0.0004, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0}, {"Indices cannot all be zero"}},
      {"guest vector without direction",
       {0, 0, 1, 1, 0, 0, 0, 0, 1, 0.0002, -0.0003, 0},
       {"Indices cannot all be zero"}},
      {"host face and guest vector without direction",
       {0.0004, 0, 0, 0, 1, 0, 0, 0, 1, 0.0002, -0.0003, 0},
       {"Indices cannot all be zero"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.clear();
    cb.epidist(2) = 7.0;
    for (int kind = 1; kind <= 2; kind++)
      for (int side = 1; side <= 2; side++)
        for (int k = 1; k <= 3; k++) cb.epicart(k, kind, side, 2) = 9.0;
    CartEpiEdit e = typed(c.v);
    e.dist = 1.5;
    const Refusal why = storeepicart(2, e);
    EXPECT_EQ(why.texts, c.messages);
    if (why) {
      EXPECT_EQ(why.title, "Error");
    }
    EXPECT_EQ(ui.count("message"), 0);  // the dialog shows the refusal
    if (!c.messages.empty()) {
      EXPECT_EQ(cb.epidist(2), 7.0);
      EXPECT_EQ(stored(1, 1)[0], 9.0);
    }
  }
}

// The four vectors go in as unit vectors, the indices of the standard mode stay, and
// the other fields go in as typed.
TEST_F(CartEpitaxy, OkStoresUnitVectors)
{
  cb.epirel(1, 1, 1, 2) = 5;
  CartEpiEdit e = typed({0, 0, 2, 3, 0, 0, 0, -4, 0, 0, 0, 0.5});
  e.dist = 2.25;
  e.type = 0;
  e.trans[1] = 0.5;
  ASSERT_TRUE(storeepicart(2, e).texts.empty());
  const struct {
    int kind, side;
    Vec want;
  } rows[] = {{1, 1, {0, 0, 1}}, {2, 1, {1, 0, 0}}, {1, 2, {0, -1, 0}}, {2, 2, {0, 0, 1}}};
  for (const auto& r : rows)
    for (int k = 0; k < 3; k++) EXPECT_EQ(stored(r.kind, r.side)[k], r.want[k]) << r.kind << r.side << k;
  EXPECT_EQ(cb.epirel(1, 1, 1, 2), 5);
  EXPECT_EQ(cb.epidist(2), 2.25);
  EXPECT_EQ(cb.epitype(2), 1);
  EXPECT_EQ(cb.epitrans(2, 2), 0.5);
  EXPECT_EQ(cb.epitrflag(2), 1);

  // What was stored opens again as it is, ready for the next OK.
  CartEpiEdit back = loadepicart(2);
  EXPECT_EQ(back.cart[2], 1.0);
  EXPECT_EQ(back.cart[7], -1.0);
  e.trans[1] = 0.0;
  ASSERT_TRUE(storeepicart(2, e).texts.empty());
  EXPECT_EQ(cb.epitrflag(2), 0);
}

// Every pair of perpendicular vectors with components -3 to 3 is taken, and taken
// again when the dialog opens once more on the unit vectors stored, though these are
// perpendicular only to rounding ((3 3 3) with (3 -1 -2) gives a product of -6e-17).
TEST_F(CartEpitaxy, AStoredRelationPassesAgain)
{
  int pairs = 0;
  for (int a = 0; a < 343; a++)
    for (int b = 0; b < 343; b++) {
      const int f[3] = {a % 7 - 3, a / 7 % 7 - 3, a / 49 - 3}, v[3] = {b % 7 - 3, b / 7 % 7 - 3, b / 49 - 3};
      if (f[0] * v[0] + f[1] * v[1] + f[2] * v[2] != 0 || a == 171 || b == 171) continue;  // 171: (0 0 0)
      pairs++;
      CartEpiEdit e = typed({0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0});
      for (int k = 0; k < 3; k++) {
        e.cart[k] = f[k];
        e.cart[3 + k] = v[k];
      }
      ASSERT_TRUE(storeepicart(2, e).texts.empty()) << f[0] << f[1] << f[2] << " " << v[0] << v[1] << v[2];
      ASSERT_TRUE(storeepicart(2, loadepicart(2)).texts.empty()) << f[0] << f[1] << f[2] << " " << v[0] << v[1] << v[2];
    }
  EXPECT_EQ(pairs, 8208);  // counted apart, in Python
  EXPECT_EQ(ui.count("message"), 0);
}

// Rescale multiplies the central distances of the guest's forms 7 to 9 and no other,
// after a question naming the crystal by its number; a factor of 0 or less, or one
// that takes a distance above 100000, is refused (rescalerefusal, for the dialog to show
// first) with nothing asked or changed, a large one within it is taken as typed.
TEST_F(CartEpitaxy, RescaleActsOnTheGuestsFormsOnly)
{
  struct Case {
    double factor;
    ui::Answer answer;
    const char* question;  // null: refused before asking, with refusal
    double scale;          // what forms 7 to 9 are multiplied by
    const char* refusal = "";
  } cases[] = {
      {2.0, ui::Answer::Ok, "Multiply all central distances of crystal 2 by 2.000000 ?", 2.0},
      {2.0, ui::Answer::Cancel, "Multiply all central distances of crystal 2 by 2.000000 ?", 1.0},
      {0.0, ui::Answer::Ok, nullptr, 1.0, "The factor must be greater than zero"},
      {-1.0, ui::Answer::Ok, nullptr, 1.0, "The factor must be greater than zero"},
      {500.0, ui::Answer::Ok, "Multiply all central distances of crystal 2 by 500.000000 ?", 500.0},
      // The guest's largest distance is 9 (the host's 6 does not count).
      {1e300, ui::Answer::Ok, nullptr, 1.0, "The factor must be at most 11111.1"},
      {11111.1, ui::Answer::Ok, "Multiply all central distances of crystal 2 by 11111.100000 ?", 11111.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    ui.clear();
    for (int f = 1; f <= 9; f++) cb.formdist(f) = f;
    if (c.question) ui.answers.push_back(c.answer);
    EXPECT_EQ(rescalerefusal(2, c.factor), c.refusal);
    EXPECT_EQ(rescaleguest(2, c.factor), c.scale != 1.0);
    EXPECT_EQ(ui.count("message"), 0);
    if (c.question) {
      ASSERT_EQ(ui.count("question"), 1);
      EXPECT_EQ(ui.of("question")[0].text, c.question);
    } else {
      EXPECT_EQ(ui.count("question"), 0);
    }
    for (int f = 1; f <= 6; f++) EXPECT_EQ(cb.formdist(f), f) << "host form " << f;
    for (int f = 7; f <= 9; f++) EXPECT_EQ(cb.formdist(f), f * c.scale) << "guest form " << f;
  }
}

namespace {

// A form of the current crystal with normal v (as the form dialog stores it) at central
// distance d.
void addform(const Vec& v, double d)
{
  ASSERT_TRUE(appendform("forms"));
  CartFormAdapter forms;
  int n = cb.formlast(cb.ixtl);
  forms.load(n);
  for (int k = 0; k < 3; k++) forms.cart[k] = v[k];
  forms.edit.dist = d;
  ASSERT_EQ(forms.store(n, true), "");
}

Vec unit(const Vec& v)
{
  double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return {v[0] / len, v[1] / len, v[2] / len};
}

// Normals as generated agree to rounding; turned ones to the program's pi (3.1415927),
// which leaves a few 1e-8.
bool same(const Vec& a, const Vec& b, double tol)
{
  for (int k = 0; k < 3; k++)
    if (std::fabs(a[k] - b[k]) > tol) return false;
  return true;
}

// The outward normals, after the calculation, of crystal x's faces generated from the
// normal g (the face of that normal, and for a contact guest the cut made in its plane).
std::vector<Vec> normalsof(int x, const Vec& g)
{
  std::vector<Vec> found;
  for (int f = cb.facefirst(x); f >= 1 && f <= cb.facelast(x); f++)
    if (same({cb.facecart(f, 1), cb.facecart(f, 2), cb.facecart(f, 3)}, g, 1e-12))
      found.push_back({cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)});
  return found;
}

}  // namespace

// A cubo-dodecahedral guest in contact on the top face of a host cube, related by
// vectors typed at any length: its contact face ends with the normal opposite the
// host face's normal, and the face normal to its vector points along the host vector.
TEST_F(CartEpitaxy, ContactGuestMeetsTheHostFaceAsRelated)
{
  struct Row {
    const char* what;
    std::array<double, 12> v;  // host face, host vector, guest face, guest vector
  } rows[] = {
      {"top face, along x; guest (1 1 0) [-1 1 0]", {0, 0, 3, 2, 0, 0, 2, 2, 0, -3, 3, 0}},
      {"side face, along z; guest (0 -1 -1) [1 0 0]", {0, -1, 0, 0, 0, -5, 0, -1, -1, 4, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CartModelTest::SetUp();
    ASSERT_EQ(readsymfile(kCubic, 1), 1);
    addform({1, 0, 0}, 1.0);
    ASSERT_EQ(addguest(), 2);
    cb.xtlsys(2) = 8;  // Cartesian axes, as a Cartesian data file gives them
    ASSERT_EQ(readsymfile(kCubic, 2), 1);
    addform({1, 0, 0}, 1.0);
    addform({1, 1, 0}, 1.2);
    CartEpiEdit e = typed(r.v);
    e.type = 0;  // contact
    e.dist = 0.5;
    ASSERT_TRUE(storeepicart(2, e).texts.empty());
    cb.epion = 1;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 0);
    ASSERT_EQ(cb.nxtl, 2);

    const Vec hostface = unit({r.v[0], r.v[1], r.v[2]});
    const Vec hostvec = unit({r.v[3], r.v[4], r.v[5]});
    const Vec guestface = unit({r.v[6], r.v[7], r.v[8]});
    const Vec guestvec = unit({r.v[9], r.v[10], r.v[11]});
    std::vector<Vec> top = normalsof(1, hostface), along = normalsof(1, hostvec);
    ASSERT_EQ(top.size(), 1u);
    ASSERT_EQ(along.size(), 1u);
    std::vector<Vec> contact = normalsof(2, guestface), side = normalsof(2, guestvec);
    ASSERT_FALSE(contact.empty());
    ASSERT_EQ(side.size(), 1u);
    for (const Vec& n : contact) EXPECT_TRUE(same(n, {-top[0][0], -top[0][1], -top[0][2]}, 1e-6));
    EXPECT_TRUE(same(side[0], along[0], 1e-6));
  }
}

}  // namespace vx::test
