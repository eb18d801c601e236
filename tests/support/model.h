// What the tests read off the model, and the view turn they give it as the rotation
// buttons do.
#pragma once

#include <array>
#include <functional>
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

// The angle between the normals of faces f and g as the tables hold them, in the
// program's degrees (its pi is 3.1415927): from the lengths of their cross and dot
// products, which hold their digits near 0 and 180 degrees alike.
double normalangle(int f, int g);

// Where the relation of epitaxial crystal x puts its centre, as the relation says: on
// the normal of its host face (the first face of crystal 1 with the relation's
// indices), beyond the face by the relation's distance, a contact also by the host
// face's distance and the gap of 0.001 between the two. A relation moved along the
// face (epitrflag) or a missing host face fails the test.
std::array<double, 3> guestcentre(int x);

// The first face towards the viewer (its normal's x above 0.2) that fits and whose
// middle on the drawing (facecen) a press picks; 0 when none.
int shownface(const std::function<bool(int)>& fits);
// The same of crystal x, with the indices hkl when given.
int shownface(int x, const int* hkl = nullptr);

}  // namespace vx::test
