// The guests of the model: removing them all.
#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/guests.h"
#include "support/fixture.h"

namespace vx {
namespace {

class Guests : public test::ModelTest {};

// Three crystals with 3, 2 and 2 forms: dropping the guests leaves the main crystal's
// three forms as they were and clears the slots the guests' forms held.
TEST_F(Guests, DroppingRemovesTheGuestsForms)
{
  int runs[3][2] = {{1, 3}, {4, 5}, {6, 7}};
  for (int x = 1; x <= 3; x++) {
    cb.formfirst(x) = runs[x - 1][0];
    cb.formlast(x) = runs[x - 1][1];
  }
  for (int f = 1; f <= 7; f++) {
    cb.formhkl(f, 1) = f;
    cb.formdist(f) = f;
  }
  cb.nform = 7;
  cb.nxtl = 3;
  cb.epion = 1;
  cb.ixtl = 3;

  dropguests();

  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.epion, 0);
  EXPECT_EQ(cb.ixtl, 1);
  EXPECT_EQ(cb.nform, 3);
  for (int f = 1; f <= 3; f++) EXPECT_EQ(cb.formhkl(f, 1), f);
  for (int f = 4; f <= 7; f++) {
    EXPECT_EQ(cb.formhkl(f, 1), 0) << f;
    EXPECT_EQ(cb.formdist(f), 0.0) << f;
  }
}

TEST_F(Guests, DroppingWithoutGuestsKeepsTheForms)
{
  cb.formfirst(1) = 1;
  cb.formlast(1) = 2;
  cb.nform = 2;
  cb.nxtl = 1;
  dropguests();
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.nxtl, 1);
}

}  // namespace
}  // namespace vx
