// Entry point of the headless test program.
#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/init.h>

#include "support/fixture.h"

// Mesa unloads its software driver when the last off-screen display goes; memory the
// driver keeps for the process's life then shows as leaks from an unnamed module,
// which no suppression can name. Kept loaded from before the first display starts,
// its frames carry the driver's name (tests/lsan.supp). The program's calls of
// eglInitialize come here (the link's --wrap, tests/CMakeLists.txt), so a suite that
// draws nothing with OpenGL does not load the driver at all. Nothing more happens
// where the driver is elsewhere or missing.
extern "C" EGLBoolean __real_eglInitialize(EGLDisplay display, EGLint* major, EGLint* minor);
extern "C" EGLBoolean __wrap_eglInitialize(EGLDisplay display, EGLint* major, EGLint* minor)
{
  static void* const driver = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
  (void)driver;
  return __real_eglInitialize(display, major, minor);
}

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  vx::test::useTempHome();
  wxInitializer wxbase;  // the settings code uses wxFileConfig (wxBase only)
  return RUN_ALL_TESTS();
}
