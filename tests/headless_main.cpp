// Entry point of the headless test program.
#include <gtest/gtest.h>
#include <wx/init.h>

#include "support/fixture.h"

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  vx::test::useTempHome();
  wxInitializer wxbase;  // the settings code uses wxFileConfig (wxBase only)
  return RUN_ALL_TESTS();
}
