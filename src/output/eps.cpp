// Placeholder until the writer is built: replaced whole by its owner.
#include "output/eps.h"

namespace vx {

void writeeps(double, double, double, double) {}
void drawepspage(double, double) {}
void writeepsimage(double, double, double, double) {}
void psbitmap(double, double) {}

}  // namespace vx
