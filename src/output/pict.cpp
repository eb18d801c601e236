// Placeholder until the writer is built: replaced whole by its owner.
#include "output/pict.h"
#include "platform/qd_raster.h"

namespace vx {

void writebitmappict(int, float, float, int) {}
void writevectorpict(int, double, double) {}
void saveview(int) {}
void writewinpict(const qd::Raster&, int) {}
int addpictpreview(double, double, const char*) { return 1; }

}  // namespace vx
