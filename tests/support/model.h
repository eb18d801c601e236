// What the tests read off the model, and the view turn they give it as the rotation
// buttons do.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vx::test {

// The bytes of CrystalBlock and StateBlock: equal images mean nothing in the model changed.
std::string image();

// The corners of the calculated model (cornxyz 1..ncorn), each as x, y, z.
std::vector<std::array<double, 3>> corners();

// The same corners as one list: x, y, z of the first, then of the second, ...
std::vector<double> cornercoords();

// A view turn as the rotation buttons make it: the whole model turned by deg degrees
// about the viewer's axis (1 x, 2 y, 3 z); the view matrix is the unit one afterwards.
void turn(int axis, double deg);

}  // namespace vx::test
