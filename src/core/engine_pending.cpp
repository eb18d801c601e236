// Stages of the engine that are not in place yet. Each one is removed from this file
// when its real definition lands; the driver calls them in order.
#include "core/engine.h"

namespace vx {

void setpgnum() {}
void expandforms() {}
void setupfaces() {}
void dropsectors() {}
void cartforms() {}
void cartreset() {}
void setsymel() {}
void cartsymel() {}
void findcorners() {}
void findedges() {}
void closetest(int& open) { open = 0; }
void addbounds() {}
void cutplanes() {}
void twinxtl() {}
void interpen() {}
void epitaxy() {}
void rotview(double&) {}
void rotmodel(int) {}
void initrot() {}

}  // namespace vx
