#include "core/guests.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/addform.h"
#include "core/cartvec.h"
#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/crystaltables.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/fills.h"
#include "core/formlist.h"
#include "core/freshstart.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/striations.h"
#include "core/ui.h"
#include "core/vec3.h"

namespace vx {

namespace {

// One crystal's slice of a per-crystal table (the crystal is the last index): a
// plain entry, or the run of entries in front of it (a matrix, a relation).
template <class T, TabName N, int Lo, int X>
void slot(BasicTab<T, N, Lo, X>& t, int dst, int src)
{
  t(dst) = t(src);
}

template <class T, TabName N, int A, int X>
void slot(BasicTab<T, N, 1, A, X>& t, int dst, int src)
{
  std::copy_n(t.ptr(1, src), A, t.ptr(1, dst));
}

template <class T, TabName N, int A, int B, int X>
void slot(BasicTab<T, N, 1, A, B, X>& t, int dst, int src)
{
  std::copy_n(t.ptr(1, 1, src), A * B, t.ptr(1, 1, dst));
}

template <class T, TabName N, int A, int B, int C, int X>
void slot(BasicTab<T, N, 1, A, B, C, X>& t, int dst, int src)
{
  std::copy_n(t.ptr(1, 1, 1, src), A * B * C, t.ptr(1, 1, 1, dst));
}

int formcount(int n) { return std::max(cb.formlast(n) - cb.formfirst(n) + 1, 0); }

// The relation Duplicate gives a new guest: the copy stands on the host's (1 0 0)
// face with its own (-1 0 0) face, [0 0 1] in both.
void presetrelation(int n)
{
  const int face[2][3] = {{1, 0, 0}, {-1, 0, 0}};
  for (int side = 1; side <= 2; side++)
    for (int k = 1; k <= 3; k++) {
      cb.epirel(k, 1, side, n) = face[side - 1][k - 1];
      cb.epirel(k, 2, side, n) = k == 3 ? 1 : 0;
      cb.epicart(k, 1, side, n) = face[side - 1][k - 1];
      cb.epicart(k, 2, side, n) = k == 3 ? 1.0 : 0.0;
    }
  cb.epidist(n) = 0.0;
  cb.epitrans(1, n) = 1.0;
  cb.epitrans(2, n) = 0.0;
  // The engine applies the translations only under this flag.
  cb.epitrflag(n) = 1;
}

using vx::dot3;  // the real vectors' product beside the indices' below

template <class T>
bool zero3(const T* v)
{
  return v[0] == 0 && v[1] == 0 && v[2] == 0;
}

// Wide enough for any indices a field can hold.
long long dot3(const int* a, const int* b)
{
  return static_cast<long long>(a[0]) * b[0] + static_cast<long long>(a[1]) * b[1] +
         static_cast<long long>(a[2]) * b[2];
}

// Whether the vector of a pair leaves the plane of its face: indices exactly; real
// vectors within eps of the product of their lengths, so that the unit vectors a
// relation is stored with (perpendicular only to rounding) pass again when it is
// opened once more.
bool offface(const int* face, const int* vec) { return dot3(face, vec) != 0; }

bool offface(const double* face, const double* vec)
{
  return std::fabs(dot3(face, vec)) > sb.eps * std::sqrt(dot3(face, face) * dot3(vec, vec));
}

constexpr const char* kZeroText[4] = {"Host face: all indices equal zero", "Host vector: all indices equal zero",
                                      "Guest face: all indices equal zero", "Guest vector: all indices equal zero"};
constexpr const char* kPairText[2] = {"Host crystal: hu + kv + lw does not equal zero",
                                      "Guest crystal: hu + kv + lw does not equal zero"};
// The contact plane is a face of the guest: at 0 through its centre (half the
// guest), below 0 it leaves the centre outside the guest, and beyond its far side
// nothing of it at all.
constexpr const char* kContactBelowZero = "The distance must be zero or greater";
constexpr const char* kContactTooFar = "The distance must be at most %g";
constexpr const char* kCentresTooFar = "The distance must lie between -%g and %g";
// A guest moved along the host plane further than it may stand from the host leaves
// as little to see.
constexpr const char* kTransTooFar[2] = {
    "The translation parallel to the host vector must lie between -%g and %g",
    "The translation perpendicular to the host vector must lie between -%g and %g"};

// The four vectors of a relation (host face, host vector, guest face, guest vector)
// as tested: its indices, or its Cartesian vectors as typed (zero exactly). Each
// failure adds its text to faults.
template <class T>
void checkvectors(const T* v, std::vector<std::string>& faults)
{
  for (int i = 0; i < 4; i++)
    if (zero3(v + 3 * i)) faults.push_back(kZeroText[i]);
  for (int side = 0; side < 2; side++)
    if (offface(v + 6 * side, v + 6 * side + 3)) faults.push_back(kPairText[side]);
}

// The Cartesian pairs again as unit vectors (into unit), each product within eps; a
// pair holding a zero vector was refused already and is left out. Each failure adds
// its text to faults: a vector without direction (cartzero) kZeroIndices.
void checkunits(const double* cart, double* unit, std::vector<std::string>& faults)
{
  for (int side = 0; side < 2; side++) {
    const double* face = cart + 6 * side;
    const double* vec = face + 3;
    if (zero3(face) || zero3(vec)) continue;
    if (cartzero(face) || cartzero(vec)) {
      faults.push_back(kZeroIndices);
      continue;
    }
    cartunit(face, unit + 6 * side);  // both have a direction: nothing is shown
    cartunit(vec, unit + 6 * side + 3);
    if (std::fabs(dot3(unit + 6 * side, unit + 6 * side + 3)) > sb.eps) faults.push_back(kPairText[side]);
  }
}

// Each text once, where it first came: a pair that leaves its face as typed leaves it
// as unit vectors too.
void once(std::vector<std::string>& faults)
{
  std::vector<std::string> kept;
  for (std::string& f : faults)
    if (std::find(kept.begin(), kept.end(), f) == kept.end()) kept.push_back(std::move(f));
  faults.swap(kept);
}

// The failures of checkrelation, in order, each once; in the Cartesian mode the unit
// vectors go into unit.
std::vector<std::string> checked(const EpiRelation& r, bool cartesian, double* unit)
{
  std::vector<std::string> faults;
  if (!cartesian) {
    checkvectors(r.rel, faults);
  } else {
    checkvectors(r.cart, faults);
    checkunits(r.cart, unit, faults);
    once(faults);
  }
  if (std::string why = epidistrefusal(r.type, r.dist); !why.empty()) faults.push_back(why);
  for (int k = 1; k <= 2; k++)
    if (std::string why = epitransrefusal(k, r.trans[k - 1]); !why.empty()) faults.push_back(why);
  return faults;
}

}  // namespace

void dropguests()
{
  if (cb.nxtl > 1) {
    int keep = cb.formlast(1);
    for (int k = keep + 1; k <= cb.nform; k++) clearform(k);
    cb.nform = keep;
  }
  // Fills and striations of a guest go with it.
  for (int i = cb.nfill; i >= 1; i--)
    if (cb.fillxtl(i) > 1) deletefill(i);
  for (int i = cb.nstri; i >= 1; i--)
    if (cb.strixtl(i) > 1) dropstriation(i);
  cb.nxtl = 1;
  cb.epion = 0;
  cb.ixtl = 1;
}

void copycrystal(int dst, int src)
{
  if (dst == src) return;
  crystaltables([dst, src](auto& t) { slot(t, dst, src); });
  slot(cb.xtlcolor, dst, src);
  // The Cartesian matrices exist for the first crystals only; a crystal beyond them
  // has none.
  if (dst <= kSymMatXtl) {
    if (src <= kSymMatXtl) {
      slot(cb.nsymmat, dst, src);
      slot(cb.symmat, dst, src);
    } else {
      cb.nsymmat(dst) = 0;
    }
  }
}

bool asktwins()
{
  if (cb.twinon == 0) return true;
  if (ui::question(ui::Ask::YesNo, "", "Twins are present - do you want to delete them ?") != ui::Answer::Yes)
    return false;
  cb.ntwin = 0;
  cb.twinon = 0;
  cb.nxtl = 1;
  return true;
}

std::string guestaddrefusal()
{
  if (cb.nxtl + 1 > cb.maxxtl || !cb.cartmode || cb.nxtl + 1 <= kSymMatXtl) return {};
  char text[160];
  std::snprintf(text, sizeof text,
                "Symmetry matrices are kept for crystals 1 to %d only - crystal %d cannot be added in the "
                "Cartesian mode",
                kSymMatXtl, cb.nxtl + 1);
  return text;
}

bool guestroom()
{
  if (cb.nxtl + 1 > cb.maxxtl) {
    limitwarn(cb.nxtl, "epitaxial crystals");
    return false;
  }
  return guestaddrefusal().empty();
}

int addguest()
{
  if (!guestroom()) return 0;
  int n = ++cb.nxtl;
  clearcrystal(n);
  cb.ixtl = n;
  setpgnum();
  return n;
}

void endadd(int n, bool kept)
{
  if (!kept && n >= 2 && n == cb.nxtl) {
    // The guest is the last crystal: every form from its first one on is its own,
    // including those added through the relations dialog's forms list.
    int keep = std::clamp(cb.formfirst(n) - 1, 0, cb.nform);
    for (int f = keep + 1; f <= cb.nform; f++) clearform(f);
    cb.nform = keep;
    cb.nxtl = n - 1;
    cb.ixtl = 1;
    setpgnum();
  }
  cb.epion = cb.nxtl > 1 ? 1 : 0;
}

std::string duplicaterefusal(int m)
{
  // The crystal table full, m no crystal and the form table full come first in
  // duplicateguest, the first two warned.
  if (cb.nxtl + 1 > cb.maxxtl || m < 1 || m > cb.nxtl || cb.nform + formcount(m) > cb.maxform) return {};
  return guestaddrefusal();
}

int duplicateguest(int m)
{
  if (cb.nxtl + 1 > cb.maxxtl) {
    limitwarn(cb.nxtl, "epitaxial crystals");
    return 0;
  }
  if (m < 1 || m > cb.nxtl) return 0;
  int k = formcount(m);
  if (!formroom("input forms", k) || !guestaddrefusal().empty()) return 0;
  char text[64];
  if (m == 1)
    std::snprintf(text, sizeof text, "Duplicate main crystal ?");
  else
    std::snprintf(text, sizeof text, "Duplicate epitaxial crystal no. %d ?", m - 1);
  if (ui::question(ui::Ask::OkCancel, "", text) != ui::Answer::Ok) return 0;

  int n = cb.nxtl + 1;
  copycrystal(n, m);
  cb.nxtl = n;
  int from = cb.formfirst(m);
  cb.formfirst(n) = cb.nform + 1;
  for (int i = 0; i < k; i++) copyform(cb.nform + 1 + i, from + i);
  cb.nform += k;
  cb.formlast(n) = cb.nform;
  cb.epitstart(n) = 0.0;
  cb.epitend(n) = 1.0;
  presetrelation(n);
  cb.ixtl = n;
  setpgnum();
  cb.epion = 1;
  return n;
}

bool deleteguest(int n)
{
  if (n < 2 || n > cb.nxtl) return false;
  char text[64];
  std::snprintf(text, sizeof text, "Delete epitaxial crystal number %d ?", n);
  if (ui::question(ui::Ask::YesNo, "", text) != ui::Answer::Yes) return false;

  // 1. The guest's forms leave the table; the forms behind them close the gap.
  int k = formcount(n);
  int last = cb.formlast(n);
  if (k > 0) {
    for (int f = last + 1; f <= cb.nform; f++) copyform(f - k, f);
    for (int f = cb.nform - k + 1; f <= cb.nform; f++) clearform(f);
    cb.nform -= k;
  }
  // 2. The later crystals move down one place, their form runs with their forms.
  for (int x = n + 1; x <= cb.nxtl; x++) {
    copycrystal(x - 1, x);
    if (k > 0 && cb.formfirst(x - 1) > last) {
      cb.formfirst(x - 1) -= k;
      cb.formlast(x - 1) -= k;
    }
  }
  // 3. Fills and striations of the deleted crystal go with it; those of the later
  // crystals follow their crystal's new number (0 stands for every crystal).
  for (int i = cb.nfill; i >= 1; i--) {
    if (cb.fillxtl(i) == n)
      deletefill(i);
    else if (cb.fillxtl(i) > n)
      cb.fillxtl(i)--;
  }
  for (int i = cb.nstri; i >= 1; i--) {
    if (cb.strixtl(i) == n)
      dropstriation(i);
    else if (cb.strixtl(i) > n)
      cb.strixtl(i)--;
  }
  cb.nxtl--;
  cb.ixtl = 1;
  setpgnum();
  if (cb.nxtl == 1) cb.epion = 0;
  return true;
}

int readguest(const std::function<int()>& read)
{
  if (!guestroom()) return 0;
  int before = cb.nxtl;
  if (read() == 0 || cb.nxtl != before + 1) return 0;
  int n = cb.nxtl;
  cb.epitstart(n) = 0.0;
  cb.epitend(n) = 1.0;
  cb.ixtl = n;
  setpgnum();
  cb.epion = 1;
  return n;
}

void zonesetup()
{
  cb.epitstart(1) = 0.0;
  cb.epitend(1) = 1.0;
}

std::string epidistrefusal(int type, double dist)
{
  // A contact distance is measured in the guest, from its centre; that of an
  // interpenetration guest from centre to centre, either way.
  if (type == 1 && !(dist >= 0.0)) return kContactBelowZero;
  if (type == 1 && !(dist <= kMaxEpiDistance)) return strformat(kContactTooFar, kMaxEpiDistance);
  if (type != 1 && !(std::fabs(dist) <= kMaxEpiDistance))
    return strformat(kCentresTooFar, kMaxEpiDistance, kMaxEpiDistance);
  return {};
}

std::string epitransrefusal(int k, double trans)
{
  if (std::fabs(trans) <= kMaxEpiDistance) return {};
  return strformat(kTransTooFar[k == 1 ? 0 : 1], kMaxEpiDistance, kMaxEpiDistance);
}

EpiRelation getrelation(int n)
{
  EpiRelation r;
  for (int side = 1; side <= 2; side++)
    for (int kind = 1; kind <= 2; kind++)
      for (int k = 1; k <= 3; k++) {
        r.rel[6 * (side - 1) + 3 * (kind - 1) + k - 1] = cb.epirel(k, kind, side, n);
        r.cart[6 * (side - 1) + 3 * (kind - 1) + k - 1] = cb.epicart(k, kind, side, n);
      }
  r.dist = cb.epidist(n);
  r.type = cb.epitype(n) == 0 ? 2 : cb.epitype(n);
  r.trans[0] = cb.epitrans(1, n);
  r.trans[1] = cb.epitrans(2, n);
  return r;
}

std::vector<std::string> checkrelation(const EpiRelation& r, bool cartesian)
{
  double unit[12];
  return checked(r, cartesian, unit);
}

std::vector<std::string> storerelation(int n, const EpiRelation& r, bool cartesian)
{
  if (n < 2 || n > cb.nxtl) return {strformat("There is no epitaxial crystal number %d", n)};
  if (r.type != 1 && r.type != 2) return {"The type must be 1 (contact) or 2 (interpenetration)"};
  double unit[12];
  std::vector<std::string> faults = checked(r, cartesian, unit);
  if (!faults.empty()) return faults;
  for (int side = 1; side <= 2; side++)
    for (int kind = 1; kind <= 2; kind++)
      for (int k = 1; k <= 3; k++) {
        int i = 6 * (side - 1) + 3 * (kind - 1) + k - 1;
        if (cartesian)
          cb.epicart(k, kind, side, n) = unit[i];
        else
          cb.epirel(k, kind, side, n) = r.rel[i];
      }
  cb.epidist(n) = r.dist;
  cb.epitype(n) = r.type;
  cb.epitrans(1, n) = r.trans[0];
  cb.epitrans(2, n) = r.trans[1];
  cb.epitrflag(n) = r.trans[0] != 0.0 || r.trans[1] != 0.0 ? 1 : 0;
  return {};
}

std::string rescalerefusal(int n, double factor)
{
  if (n < 1 || n > cb.nxtl) return {};
  return factorrefusal(factor, cb.formfirst(n), cb.formlast(n));
}

bool rescaleguest(int n, double factor)
{
  if (n < 1 || n > cb.nxtl || !rescalerefusal(n, factor).empty()) return false;
  char text[96];
  std::snprintf(text, sizeof text, "Multiply all central distances of crystal %d by %f ?", n, factor);
  if (ui::question(ui::Ask::OkCancel, "", text) != ui::Answer::Ok) return false;
  for (int f = cb.formfirst(n); f >= 1 && f <= cb.formlast(n); f++) cb.formdist(f) *= factor;
  return true;
}

}  // namespace vx
