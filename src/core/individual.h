// The crystals and individuals of the last calculation, answered for in one place:
// crystal 1; its twin individuals, copies of crystal 1 turned or reflected by a twin
// law, which have no axes of their own; and the epitaxial crystals, which have cells
// of their own. Which faces and edges belong to an individual, the normals of its
// faces as the engine calculated them, which way each face looks and which faces are
// composition planes, and how the individual lies against the crystal whose axes,
// indices and forms its faces carry.
//
//   const Individual x = individual(cb.facextl(f));
//   for (int e = x.edges.first; e <= x.edges.last; e++) ...   // its own edges
//   const Placement p = placement(x.xtl);                      // where crystal x.axes lies in it
#pragma once

#include <vector>

namespace vx {

// Table entries first..last, 1-based; empty when last < first.
struct Run {
  int first = 1, last = 0;
  bool has(int i) const { return i >= first && i <= last; }
};

struct Individual {
  int xtl = 0;   // its number, 1..nxtl
  Run faces;     // its faces
  Run corners;   // its own corners: the intercrystal corners belong to no individual
                 // (crosscorners)
  Run edges;     // its own edges: the intercrystal edges, where the bodies of a twin or
                 // an intergrowth cross, belong to no individual (crossedges)
  int axes = 0;  // the crystal whose axes, indices and forms its faces carry: crystal 1
                 // for a twin individual, itself for the others
};

// The crystals and individuals of the last calculation are 1..lastxtl(): nxtl, kept
// within the per-crystal tables (kMaxXtl); 0 before the first calculation.
int lastxtl();

// Crystal or individual x of the last calculation. Outside 1..nxtl: empty runs and
// axes 0.
Individual individual(int x);

// Whether x is a twin individual: a copy of crystal 1 made by a twin law.
bool twinindividual(int x);

// Every individual's own edges, one run from 1 (the runs follow each other).
Run ownedges();
// The intercrystal edges: those after every individual's own.
Run crossedges();
// The intercrystal corners, where the bodies of a twin or an intergrowth cross: those
// after every individual's own. Empty when the calculation made none.
Run crosscorners();

// The edges of face f in table order: those of its individual's own run that lie on
// it, then with crossings the intercrystal edges on it.
std::vector<int> faceedges(int f, bool crossings);

// Unit outward normal of face f as the engine calculated it (the normals RESULTS
// lists), in the current view frame.
void facenormal(int f, double* n);

// Which way face f looks, seen from the model point p: the cosine between its outward
// normal and the line of sight from p to the viewer, above 0 while the face's outer
// side is turned to the viewer. In parallel projection the viewer looks from far out on
// +x, and the value is the normal's x component wherever p lies. With perspective the
// eye stands at (perspdist, projcen), or at `eye` when one is given; the value depends
// on p, though its sign does not for a p of the face's plane. A p at the eye itself,
// with no line of sight, takes the parallel view's value. A face outside 1..nface
// looks away: -1.
double facing(int f, const double* p, const double* eye = nullptr);
// The same seen from the centre of face f (facecen), the point every drawing takes
// unless it says why it takes another.
double facing(int f);

// Whether face f was made from a composition plane (one of those cpface lists): the
// plane a contact twin's individuals, or a guest and its host, meet on.
bool iscpface(int f);

// The face of individual x made from face f of crystal 1: f itself for crystal 1, its
// copy for a twin individual; 0 when x has none (an epitaxial crystal, or f not a face
// of crystal 1).
int individualface(int x, int f);

// How individual x lies against crystal `axes` of individual(x), in the current view
// frame: a point p of that crystal lies at turn (scale p) + origin in x. The identity
// for crystal 1; for a twin individual the turn or reflection of its law (with the
// scale of an interpenetration twin scaled by individuals); for an epitaxial crystal
// the point its own centre has moved to.
struct Placement {
  double turn[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // column by column; orthogonal
  double scale = 1.0;
  double origin[3] = {0, 0, 0};
};
Placement placement(int x);

// The point p of an individual placed by pl where its own crystal has it: the
// inverse of the placement.
void intoaxes(const Placement& pl, const double* p, double* q);

// A direction r of the current view frame given by its components along crystal 1's
// axes a, b, c, and back: the components do not change when the view turns or the
// crystal is calculated again in another orientation. False, with r or v left alone,
// while crystal 1 has no axes.
bool tocrystalframe(const double* v, double* r);
bool fromcrystalframe(const double* r, double* v);

}  // namespace vx
