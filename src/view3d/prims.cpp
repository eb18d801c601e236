// PLACEHOLDER: the 3D primitives' owner replaces this file whole.
#include "view3d/prims.h"

namespace vx {

void glmatcolor(int) {}
void glmaterial(int, const double*) {}
void glquadrics() {}
void glmakequadrics() {}
void glfreequadrics() {}
void gldefaults() {}
void glsphere(double, double, double, double) {}
void glrod(double, double, double, double, double, double, double, double, int, int) {}
int glsegment(double, double, double, double, double, double) { return 1; }
void gltext(double, double, double, double, const char*, int, int, double, double, int, int, int) {}
void gllabel(double, double, double, double, const char*, const char*, int, int, double, double,
             int, int, int) {}
int glfonts() { return 1; }
void glfreefonts() {}
void gllistbase(int) {}

}  // namespace vx
