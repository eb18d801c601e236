// Smoke run of the headless core: sets up the model as the program does at start-up
// and prints its capacities and constants. Exit status 0 when all is in place.
#include <cstdio>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"

int main()
{
  using namespace vx;
  clearmodel();
  std::printf("VORIX core: %d faces, %d corners, %d edges, %d forms, %d crystals\n", cb.maxface,
              cb.maxcorn, cb.maxedge, cb.maxform, cb.maxxtl);
  std::printf("degrad %.17g  eps %g\n", sb.degrad, sb.eps);
  return cb.maxface == 700 ? 0 : 1;
}
