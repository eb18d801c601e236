// Entry point of the headless test program.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/init.h>

#include "support/fixture.h"

int main(int argc, char** argv)
{
  // Mesa unloads its software driver when the last off-screen display goes; memory the
  // driver keeps for the process's life then shows as leaks from an unnamed module,
  // which no suppression can name. Kept loaded, its frames carry the driver's name
  // (tests/lsan.supp). Nothing happens where the driver is elsewhere or missing.
  dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
  ::testing::InitGoogleTest(&argc, argv);
  vx::test::useTempHome();
  wxInitializer wxbase;  // the settings code uses wxFileConfig (wxBase only)
  return RUN_ALL_TESTS();
}
