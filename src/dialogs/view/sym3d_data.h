// The window-free half of "Symmetry Element Display (3D Mode)": how the 3D view draws
// the symmetry axes and mirror planes, the ranges of the fields, the crystal scale the
// view divides by, and what OK stores.
#pragma once

#include <string>

#include "dialogs/base/rgb_data.h"

namespace vx {

inline constexpr double kMinSymSize = 0.001;

struct Sym3dFields {
  Rgb axes;                // colsymax
  Rgb planes;              // colmirror
  double opacity = 0.4;    // mirror planes, 0..1
  double radius = 0.02;    // axis cylinders (any number)
  double axscale = 1.0;    // axis length factor, 0..1
  double mirscale = 0.7;   // plane size factor, 0..1
  double xtlscale = 0.6;   // crystal scale, above 0 up to 1
  double thickness = 0.01; // plane thickness (any number)
  int axstyle = 1;         // 0 lines, 1 cylinders
  double symsize = 0.24;   // symbol size, 0.001..1
  int outline = 0;         // 0 circular, 1 square
};

// "The scale factor for the crystal must be greater than zero": the view divides by it.
extern const char* const kZeroCrystalScale;

Sym3dFields sym3d_copyin();

// Why OK must not store these fields: the validator's message of the first field out
// of its range (in the order of the dialog's fields) or the zero crystal scale; empty
// when they are acceptable.
std::string sym3d_refusal(const Sym3dFields& f);

// OK: stores every setting as typed (colours packed).
void sym3d_ok(const Sym3dFields& f);

}  // namespace vx
