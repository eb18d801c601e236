// The tables of twin operators (twin laws) and composition planes as the Twins
// dialogs and vxedit change them: appending, storing with its checks, deleting, and
// the settings that apply to all twins. No window: a refusal is returned for the
// caller to show, or, for an act that asks or warns, given by a function of its own
// that the caller asks first; the limit warnings and the questions go through the ui
// seam.
#pragma once

#include <string>

namespace vx {

// One twin operator: a reflection on the plane (h k l) or a rotation about [u v w] by
// angle degrees, acting on the main crystal (parent 0) or on the individual of an
// earlier operator. In the Cartesian mode the plane normal or the axis is cart.
struct TwinOp {
  int kind = 1;  // 1 reflection, 2 rotation
  int hkl[3] = {0, 0, 0};
  double angle = 180.0;
  int parent = 0;
  double cart[3] = {0.0, 0.0, 1.0};
};

// The settings of all twins.
struct TwinSettings {
  int mode = 0;  // twinmode: 0 contact, 1 interpenetration, 2 with intercrystal edges
  bool showcpedges = false;
  bool edgesinfaces = false;
  bool scaleon = false;
  double x = 1e-5;  // scaling step: individual t is scaled by 1 - t x
};

// One composition plane.
struct CompPlane {
  int kind = 1;  // 1 indexed plane, 2 rhombic section
  int hkl[3] = {0, 0, 0};
  double cart[3] = {0.0, 0.0, 0.0};  // the normal in the Cartesian mode
};

// Limits of the numbers the dialogs accept.
inline constexpr double kTwinAngleMin = -359.0, kTwinAngleMax = 359.9;
inline constexpr double kTwinScaleMin = 1e-8, kTwinScaleMax = 0.1;

// Before the Twins dialog: twins and epitaxial crystals exclude each other. With
// guests present asks "Epitaxial crystals are present - do you want to delete them ?";
// Yes removes them with their forms. False when the guests stay (nothing may open).
bool twinsmayopen();

// --- twin operators ---------------------------------------------------------------

// The operators a calculation can use: each makes one individual, and the individuals,
// the main crystal among them, are crystals of the per-crystal tables (maxxtl), so one
// fewer than those: 19. The operator table (maxcp) is not filled beyond it.
int maxtwinops();

// What refuses a new operator while the table has room: with scaling on, one whose
// individual the scaling 1 - t x would leave without size ("With scaling by 1 - t x
// and x = 0.06 there is no room for twin operator 17: make x smaller first"), for the
// caller to show (titled kRefusalTitle); empty when nothing does.
std::string twinaddrefusal();
// Appends an operator with the defaults (reflection, 0 0 0, 180 degrees, parent 0).
// A full table (maxtwinops) warns "Limit reached for twin operators: 19" and gives false;
// so does, without a word, an operator twinaddrefusal refuses.
bool addtwinop();
// Operator t as stored.
TwinOp twinop(int t);
// What refuses op as operator t, empty when nothing does: t outside the table, a kind
// other than 1 or 2, indices all zero, an angle outside kTwinAngleMin..kTwinAngleMax,
// a parent outside 0..t-1.
std::string twinoprefusal(int t, const TwinOp& op);
// Stores op as operator t (an angle of exactly 0 becomes 180): an empty text. When
// refused, nothing is stored and twinoprefusal's text is returned for the caller to
// show (titled kRefusalTitle).
std::string storetwinop(int t, const TwinOp& op);
// The Cartesian mode's operators (cartmode 1) are given by the unit vector twincart;
// their indices and parents are left alone.
// addtwinop, the new operator a reflection on the plane of normal (0, 0, 1).
bool addtwincart();
// What refuses op's kind, angle and vector for operator t: as twinoprefusal, with the
// vector in place of the indices (cartzerotext for one without direction) and
// operator t's own parent.
std::string twincartrefusal(int t, const TwinOp& op);
// Stores kind, angle and the unit vector of op.cart as operator t: an empty text, or
// twincartrefusal's, nothing stored.
std::string storetwincart(int t, const TwinOp& op);
// Removes operator t: the later ones move down, their parents following (a parent
// that was t becomes t's own parent). The individuals made so far are stale.
void removetwinop(int t);
// What refuses Delete of operator t, empty when nothing does: "There is no twin
// operator number <t>" for t outside 1..ntwin, for the caller to show (titled
// kRefusalTitle) before deletetwinop asks.
std::string notwinop(int t);
// Delete: asks "Delete twin operator number <t> ?" and on Yes removes operator t and
// leaves one crystal until the next calculation; true when removed. False, without a
// word, for a number notwinop refuses.
bool deletetwinop(int t);

// The Twins dialog's OK: refuses a kind outside 0..2, an x outside
// kTwinScaleMin..kTwinScaleMax or one that would bring 1 - ntwin x to zero or below,
// returning the message (shown by the caller in a box titled kRefusalTitle) with
// nothing stored; otherwise stores the settings, twinon and the scale series, then,
// for interpenetration twins with composition planes, asks whether to delete the
// planes, and returns an empty text.
std::string applytwinsettings(const TwinSettings& s);
TwinSettings twinsettings();

// --- composition planes -----------------------------------------------------------

// Appends p, a plane of kind 1 or 2 (default: indexed 0 0 0; its Cartesian normal is
// left alone). A full table warns "Limit reached for composition planes: 20" and gives
// false.
bool addplane(const CompPlane& p = {});
CompPlane plane(int n);
// What refuses p as plane n, empty when nothing does: n outside the table, a kind
// other than 1 or 2, indices all zero ("Indices cannot all be zero": the plane would
// have no normal).
std::string planerefusal(int n, const CompPlane& p);
// Stores plane n: an empty text, or planerefusal's, nothing stored.
std::string storeplane(int n, const CompPlane& p);
// The Cartesian mode's planes, given by the unit normal cpcart (their indices stay):
// addplane with the normal p.cart as it is.
bool addplanecart(const CompPlane& p);
// planerefusal with the normal p.cart in place of the indices: cartzerotext for a
// normal without direction.
std::string planecartrefusal(int n, const CompPlane& p);
// Stores the kind and the unit vector of p.cart as plane n: an empty text, or
// planecartrefusal's, nothing stored.
std::string storeplanecart(int n, const CompPlane& p);
// Removes plane n: the later planes (kind, indices, Cartesian normal) move down.
void removeplane(int n);
// What refuses Delete of plane n, empty when nothing does: "There is no composition
// plane number <n>" for n outside 1..ncp, for the caller to show (titled
// kRefusalTitle) before deleteplane asks.
std::string noplane(int n);
// Delete: asks "Delete composition plane number <n> ?" and on Yes removes plane n
// (removeplane); true when removed. False, without a word, for a number noplane
// refuses.
bool deleteplane(int n);

}  // namespace vx
