// Entry point of the headless test program.
#include <gtest/gtest.h>

#include "support/fixture.h"

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  vx::test::useTempHome();
  return RUN_ALL_TESTS();
}
