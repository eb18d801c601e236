// The stereographic projection of the face poles and crystal axes, drawn beside the
// crystal in the stereonet model mode. The projection axis is the viewing direction
// (model x), so the stereonet turns with the crystal.
#pragma once

namespace vx {

// Draws the primitive circle with its cross, a symbol for every face normal and one
// for each axis a, b, c of crystal 1, in page units about the drawing centre (the
// drivers move the centre to the right half and zero the origin around the call).
void drawstereogram();

// Stereographic position of the direction (x, y, z) on a primitive circle of radius
// r: across and up. Projected from the point of the sphere opposite the direction's
// hemisphere, so both hemispheres plot inside the circle.
void stereopos(const double* dir, double r, double& across, double& up);

}  // namespace vx
