// Crystals entered in code into the crystal block, as the crystal dialogs would enter
// them: used by the tests, the sample generators and the benchmarks.
#pragma once

#include <vector>

namespace vx::dev {

// One form: Miller indices and central distance; optionally its letter, colour
// (r < 0: left as it is) and pattern (pat < 0: left as it is).
struct Form {
  int h, k, l;
  double d;
  const char* letter = nullptr;
  int r = -1, g = 0, b = 0;
  int pat = -1;
};

struct Cell {
  double a, b, c, al, be, ga;  // edges and angles (degrees)
};

// Crystal n := point-group class cls, the cell and rhombohedral-axes flag, with its
// forms appended to the shared form table (formfirst(n)..formlast(n)). The counters
// nxtl and ixtl, the title and the point-group symbol are the caller's.
void entercrystal(int n, int cls, const Cell& cell, const std::vector<Form>& forms, bool rhomb = false);

// Crystal n as an epitaxial guest: type 1 contact or 2 interpenetration, the host's
// face and direction, the guest's face and direction (indices) and the distance; sets
// epion. Its forms and cell come from entercrystal.
void enterguest(int n, int type, const int hostface[3], const int hostdir[3], const int guestface[3],
                const int guestdir[3], double dist);

// n forms (h k l) with indices 1..9 drawn from a Mersenne twister seeded with seed, no
// two along one direction, all at central distance 1. In class 222 (and any class
// whose faces of positive indices stay apart) every face touches the unit sphere, so
// every face shows and every corner joins three faces: 4n faces, 8n - 4 corners and
// 12n - 6 edges. The crystal at the face capacity that merges close corners wrongly.
std::vector<Form> tangentforms(int n, unsigned seed = 1);

// A twin law: kind 1 reflection in (h k l), 2 rotation about [u v w]; the angle in
// degrees; the law it follows (0: the main crystal).
struct Law {
  int kind;
  int i[3];
  double angle;
  int parent = 0;
};

// The twin laws of crystal 1, in twinmode mode (0 contact, 1 interpenetration, 2 with
// intercrystal edges); sets twinon.
void setlaws(const std::vector<Law>& laws, int mode);

// Turns the whole model by deg degrees about the axis (x, y, z) from a straight view,
// as the mouse or the rotation bar does.
void turnmodel(double x, double y, double z, double deg);

}  // namespace vx::dev
