#include "draw/zones.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "draw/device.h"
#include "draw/growth.h"
#include "draw/plotprims.h"
#include "draw/section.h"
#include "files/modeltxn.h"

namespace vx {

namespace {

constexpr double kReentryMargin = 0.0001;  // a vanished form re-enters just outside the crystal

bool plotter() { return sb.devcode == kDevPlotter; }

// The zones of one run: which of them are drawn, and where the run stops.
struct Run {
  ZoneWindow window;
  ZoneRun result;

  bool inwindow() const { return cb.izone >= window.first && cb.izone <= window.last; }
  // The zone just computed was the window's last: later zones need not be computed.
  bool pastwindow() const { return cb.izone > window.last; }
};

// Line style of the section: the plotter records the pen with the following scratch
// lines when pens are changed; the other devices set colour and pattern.
void secstyle(int colour, int pattern, int pen)
{
  if (plotter()) {
    if (sb.plpenmode != 0) hpgladdpen(pen);
    return;
  }
  setpen(colour, pattern);
}

// A section line from (y1, z1) to (y2, z2) in drawing coordinates.
void secline(double y1, double z1, double y2, double z2)
{
  switch (sb.devcode) {
  case kDevScreen:
    scrline(y1, z1, y2, z2, 0);
    break;
  case kDevPlotter:
    scratchline(y1, z1, y2, z2);
    break;
  default:
    prtline(y1, z1, y2, z2, 0);
    break;
  }
}

bool markerzone() { return cb.markzones && cb.markzint >= 1 && cb.izone % cb.markzint == 0; }

// Style of section edge e outside marker zones.
void edgestyle(int e)
{
  if (cb.secedgenf(e) >= 2) {
    secstyle(cb.colsec2, cb.patsec2, cb.pensec2);
    return;
  }
  int f = cb.secedgeface(1, e);
  int form = f >= 1 && f <= cb.nface ? cb.faceform(f) : 0;
  if (cb.onefaceform && form >= 1 && form <= cb.nform)
    secstyle(cb.formcolor(form), cb.formpat(form), cb.formpen(form));
  else
    secstyle(cb.colsec1, cb.patsec1, cb.pensec1);
}

int facecount(int c, int zone) { return std::clamp(cb.secnface(c, zone), 0, kSecCornFaces); }

// Corner c of the current zone lies on the same faces, in the same order, as corner p
// of the previous zone.
bool samefaces(int c, int p)
{
  if (cb.secnface(c, 1) != cb.secnface(p, 2)) return false;
  int n = facecount(c, 1);
  for (int s = 1; s <= n; s++)
    if (cb.secface(s, c, 1) != cb.secface(s, p, 2)) return false;
  return true;
}

// The current corners become the previous zone's.
void keepasprevious()
{
  cb.nprevcorn = cb.nseccorn;
  for (int c = 1; c <= cb.nseccorn; c++) {
    cb.secy(c, 2) = cb.secy(c, 1);
    cb.secz(c, 2) = cb.secz(c, 1);
    cb.secnface(c, 2) = cb.secnface(c, 1);
    cb.sechide(c, 2) = cb.sechide(c, 1);
    for (int s = 1; s <= kSecCornFaces; s++) cb.secface(s, c, 2) = cb.secface(s, c, 1);
  }
}

// The section just computed: hiding, its edges and the sector boundaries to the
// previous zone when draw is set, and then it becomes the previous zone.
void drawsection(bool draw)
{
  if (sb.iabort) return;
  sectionhiding();
  if (draw) {
    const bool marker = markerzone();
    if (!(marker && plotter() && cb.markzpen == 0)) {
      for (int e = 1; e <= cb.nsecedge; e++) {
        if (cb.secedgehide(e)) continue;
        if (marker)
          secstyle(cb.markzcol, cb.markzpat, cb.markzpen);
        else
          edgestyle(e);
        int a = cb.secedgecorn(1, e), b = cb.secedgecorn(2, e);
        secline(cb.secy(a, 1), cb.secz(a, 1), cb.secy(b, 1), cb.secz(b, 1));
        if (sb.iabort) return;
      }
    }
    if (cb.izone != 1 && cb.zonesectors) {
      secstyle(cb.colsector, cb.patsector, cb.pensector);
      for (int p = 1; p <= cb.nprevcorn; p++) {
        if (cb.sechide(p, 2)) continue;
        for (int c = 1; c <= cb.nseccorn; c++) {
          if (cb.sechide(c, 1) || !samefaces(c, p)) continue;
          secline(cb.secy(p, 2), cb.secz(p, 2), cb.secy(c, 1), cb.secz(c, 1));
          if (sb.iabort) return;
        }
      }
    }
  }
  keepasprevious();
}

// The section of the model as it is now, drawn when it has corners; the zone count
// advances with it.
void zonesection(Run& run)
{
  sectpoly();
  if (sb.iabort || cb.nseccorn <= 0) return;
  const bool draw = run.inwindow();
  drawsection(draw);
  if (draw && !sb.iabort) run.result.drawn++;
  cb.izone++;
}

// The plotter's scratch file is open for the lines of one drawing.
class Scratch {
public:
  Scratch() : on_(plotter())
  {
    if (on_) scratchopen();
  }
  ~Scratch() { play(); }
  void play()
  {
    if (on_) scratchplay();
    on_ = false;
  }

private:
  bool on_;
};

void drawonesection(Run& run)
{
  cb.izone = 1;
  Scratch scratch;
  sectpoly();
  if (sb.iabort || cb.nseccorn <= 0) return;
  const bool draw = run.inwindow();
  drawsection(draw);
  if (draw && !sb.iabort) run.result.drawn++;
  run.result.zones = 1;
}

// The corners of the model, put back exactly as they were however the zones end.
class KeepCorners {
public:
  KeepCorners() : xyz_(3 * std::max(cb.ncorn, 0))
  {
    for (int c = 1; c <= cb.ncorn; c++)
      for (int k = 1; k <= 3; k++) xyz_[3 * (c - 1) + k - 1] = cb.cornxyz(k, c);
  }
  ~KeepCorners() { scale(1, 1, true); }
  // Every corner at num / den of its full size (the full size itself for num = den).
  void scale(int num, int den, bool exact = false) const
  {
    const int n = static_cast<int>(xyz_.size() / 3);
    for (int c = 1; c <= n; c++)
      for (int k = 1; k <= 3; k++) {
        double v = xyz_[3 * (c - 1) + k - 1];
        cb.cornxyz(k, c) = exact || num == den ? v : v * num / den;
      }
  }

private:
  std::vector<double> xyz_;
};

void homozones(Run& run)
{
  cb.izone = 1;
  Scratch scratch;
  KeepCorners corners;
  const int n = growth::homocount(cb.nzones);
  for (int i = 1; i <= n; i++) {
    corners.scale(i, n);
    zonesection(run);
    if (sb.iabort) break;
    if (run.pastwindow()) {
      run.result.more = i < n;
      break;
    }
  }
  run.result.zones = cb.izone - 1;
}

growth::FormParams formparams(int k)
{
  growth::FormParams p;
  for (int j = 1; j <= kGrowSlots; j++) {
    p.rate[j - 1] = cb.growrate(j, 1, k);
    p.endt[j - 1] = cb.growrate(j, 2, k);
  }
  p.nintv = cb.nintv(k);
  return p;
}

// The distance at which form k of crystal n re-enters after it vanished: just outside
// the crystal's farthest corner along the form's normal. False when the form has no
// face or the crystal no corners.
bool reentry(int k, int n, double& d)
{
  int f = cb.formface(k);
  if (f < 1 || f > cb.nface) return false;
  int first = 1, last = cb.ncorn;
  if (n <= cb.nxtl) {
    first = cb.cornfirst(n);
    last = cb.cornlast(n);
  }
  first = std::max(first, 1);
  last = std::min(last, cb.ncorn);
  if (last < first) return false;
  double best = 0;
  for (int c = first; c <= last; c++) {
    double v = 0;
    for (int j = 1; j <= 3; j++) v += cb.facenorm(j, f) * cb.cornxyz(j, c);
    if (c == first || v > best) best = v;
  }
  d = best + kReentryMargin;
  return true;
}

bool validform(int k) { return k >= 1 && k <= cb.nform && k <= kMaxForm; }

// The notice of a form whose growth under law 1 has no finite value.
void infinitegrowth(int k, double t)
{
  char text[200];
  std::snprintf(text, sizeof text,
                "The growth of form %d up to time %g is not finite: a rate exponent of -1 or less cannot be "
                "integrated from time 0",
                k, t);
  msgbox(text);
}

// The central distances of every crystal's forms at zone time t. False (after a
// notice) when a form's growth has no finite value: the zones then end.
bool growforms(int law, const growth::Frame& frame, int ncryst, double t)
{
  for (int n = 1; n <= ncryst; n++) {
    const double start = cb.epion ? cb.epitstart(n) : 0.0;
    const double end = cb.epion ? cb.epitend(n) : frame.end;
    const int k1 = std::max(cb.formfirst(n), 1), k2 = std::min(cb.formlast(n), cb.nform);
    bool notyet = false;
    if (law == growth::kLinear) {
      growth::lineardist(t, start, end, 0, sb.eps, notyet);
      cb.epinotyet(n) = notyet;
      for (int k = k1; k <= k2; k++) {
        bool unused;
        if (validform(k)) cb.formdist(k) = growth::lineardist(t, start, end, cb.formdist0(k), sb.eps, unused);
      }
      continue;
    }
    const double v = growth::stepgrowth(t, frame.step, start, end, sb.eps, notyet);
    cb.epinotyet(n) = notyet;
    // The crystal grows in this step for the time v that ends at t, or at its end time
    // when that came first.
    const double b = t > end + sb.eps ? end : t;
    if (!notyet && v > 0)
      for (int k = k1; k <= k2; k++) {
        if (!validform(k)) continue;
        double d;
        if (cb.izone > 1 && !cb.formon(k) && reentry(k, n, d)) cb.formdist(k) = d;
        const double g = growth::stepdistance(law, formparams(k), t, b - v, b, sb.eps, cb.maxgrow);
        if (!std::isfinite(g)) {
          infinitegrowth(k, t);
          return false;
        }
        cb.formdist(k) += g;
      }
    // A crystal that has not grown at all (its end time at or before its start, or no
    // rates) is left out like one that has not started: as a point it has no section
    // and the engine would stop at it.
    bool grown = false;
    for (int k = k1; k <= k2; k++) grown = grown || (validform(k) && cb.formdist(k) > 0);
    if (!grown) cb.epinotyet(n) = 1;
  }
  return true;
}

// Steps 4.2 to 4.4: the model at the distances now set, oriented as it is shown.
void zonemodel()
{
  sb.iabort = 0;
  if (cb.epinotyet(1)) {
    // The host has not grown: no tables, and its runs empty (not those of the last zone).
    cb.ncorn = cb.nedge = cb.nface = 0;
    cb.ixtl = 1;
    cb.facefirst(1) = cb.cornfirst(1) = cb.edgefirst(1) = 1;
    cb.facelast(1) = cb.cornlast(1) = cb.edgelast(1) = 0;
  } else {
    calcmain();
    if (sb.iabort) return;
  }
  if (!modelstages()) return;
  std::memcpy(sb.viewmat, cb.filemat, sizeof sb.viewmat);
  rotmodel(0);
  unitmat(sb.keptmat);
  std::memcpy(sb.viewmat, cb.zonemat, sizeof sb.viewmat);
  rotmodel(0);
}

void habitzones(Run& run)
{
  // The zones recalculate the model: it goes back as it was on every way out, all but
  // the section tables of the last zone, the abort flag and the plotter's pen.
  ModelTxn txn;
  {
    Scratch scratch;
    std::memcpy(cb.zonemat, sb.keptmat, sizeof cb.zonemat);
    for (int k = 1; k <= cb.nform && k <= kMaxForm; k++) cb.formdist0(k) = cb.formdist(k);
    const int law = cb.zonegrowth == growth::kLinear ? growth::kLinear
                    : cb.zonegrowth == growth::kPowers ? growth::kPowers
                                                       : growth::kIntervals;
    const int ncryst = cb.epion ? std::clamp(cb.nxtl, 1, kXtlSlots - 1) : 1;
    std::vector<double> starts, ends;
    if (cb.epion)
      for (int n = 1; n <= ncryst; n++) {
        starts.push_back(cb.epitstart(n));
        ends.push_back(cb.epitend(n));
      }
    const growth::Frame frame = growth::habitframe(law, cb.nzones, cb.zonetotal, cb.zoneinterval, starts, ends);
    if (law != growth::kLinear)
      for (int k = 1; k <= cb.nform && k <= kMaxForm; k++) cb.formdist(k) = 0;
    const std::vector<double> times = growth::zonetimes(frame, sb.eps);
    cb.izone = 1;
    for (size_t i = 0; i < times.size(); i++) {
      if (!growforms(law, frame, ncryst, times[i])) {
        sb.iabort = 1;
        break;
      }
      zonemodel();
      if (sb.iabort) break;
      zonesection(run);
      if (sb.iabort) break;
      if (run.pastwindow()) {
        run.result.more = i + 1 < times.size();
        break;
      }
    }
    run.result.zones = cb.izone - 1;
    scratch.play();
  }
  Restore kept(cb.nseccorn, cb.nsecedge, cb.izone, cb.nprevcorn, cb.secy, cb.secz, cb.secnface, cb.secface,
               cb.sechide, cb.secedgecorn, cb.secedgenf, cb.secedgeface, cb.secedgehide, sb.iabort, sb.plcurpen);
  txn.rollback();
}

}  // namespace

ZoneRun drawzones(const ZoneWindow& window)
{
  Run run;
  run.window = window;
  // The engine runs of the zones pass over crystals that have not started growing and
  // end quietly at the intercrystal edge limit while this is set.
  Restore keep(cb.zoning);
  cb.zoning = 1;
  // A cause met in one zone is likely met again in the next: each text shows once.
  MessageOnce once;
  cb.naddcorn = cb.naddedge = 0;
  setpenwidth(sb.devcode != kDevScreen ? cb.linewout : cb.linewscr);
  if (cb.sectype == 0)
    drawonesection(run);
  else if (cb.epion || cb.zonegrowth != growth::kLinear)
    habitzones(run);
  else
    homozones(run);
  // The zone runs leave izone one past the last zone computed: the listing names the
  // zone the section tables hold.
  if (cb.izone > 1 && cb.sectype != 0) cb.izone--;
  return run.result;
}

bool zonepausing() { return cb.modelmode == kModelSection && cb.sectype != 0 && cb.zonepause != 0; }

bool askzonepause()
{
  return ui::question(ui::Ask::OkCancel, "", "VORIX will pause between zones and wait for you to press any key") ==
         ui::Answer::Ok;
}

}  // namespace vx
