#include "draw/plotprims.h"

// Stand-ins until the pen-plotter writer exists: a plotter picture draws nothing.
namespace vx {

void hpglline(double, double, double, double, int) {}
void hpglpline(double, double, double, double) {}
void hpglcircle(double, double, double) {}
void hpglpen(int) {}
void hpgladdpen(int) {}

}  // namespace vx
