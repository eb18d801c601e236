/*
 * Builds the section listing and the report headers as strings and leaves writing them to the
 * caller. Formatted text goes through add onto the end of one growing string, and face supplies
 * the columns of a face for corners and edges alike. Counts from the section tables are clamped
 * before they drive a loop, so a damaged count cannot lead it past the table. The headers take the
 * time as an argument, so one reportclock value can serve a whole report.
 */
#include "core/sectout.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "core/timedate.h"

namespace vx {

namespace {

// Declared apart from its body to carry the format attribute, which lets the compiler check the
// arguments against the format string.
void add(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

void add(std::string& out, const char* format, ...)
{
  char buf[512];
  va_list ap;
  va_start(ap, format);
  const int n = std::vsnprintf(buf, sizeof buf, format, ap);
  va_end(ap);
  // vsnprintf returns the length of the uncut text: a 600-character result adds the 511 characters
  // that fit in buf, and a negative return (an error) adds nothing.
  if (n > 0) out.append(buf, static_cast<std::size_t>(std::min<int>(n, sizeof buf - 1)));
}

// One face as the listing names it: its indices, or its normal in the Cartesian mode.
// A face number outside the table (a damaged section) lists as zeros.
void face(std::string& out, int f)
{
  const bool valid = f >= 1 && f <= kMaxFace;
  if (cb.cartmode)
    add(out, "%7.3f %7.3f %7.3f    ", valid ? cb.facecart(f, 1) : 0.0, valid ? cb.facecart(f, 2) : 0.0,
        valid ? cb.facecart(f, 3) : 0.0);
  else
    add(out, "%4d %4d %4d    ", valid ? cb.facehkl(f, 1) : 0, valid ? cb.facehkl(f, 2) : 0,
        valid ? cb.facehkl(f, 3) : 0);
}

}  // namespace

std::string sectout()
{
  std::string out;
  add(out, "\n    Zone %4ld\n", static_cast<long>(cb.izone));
  out += "\n Corner     Coordinates         Faces\n";
  const int nc = std::clamp(cb.nseccorn, 0, kSecCornSlots);
  // Without corners the listing ends here, and the edge part is not written even when nsecedge is
  // above zero.
  if (nc == 0) {
    out += "\n   *** NO SECTION CORNERS FOUND ***\n";
    return out;
  }
  for (int i = 1; i <= nc; i++) {
    add(out, "%5ld%10.4f%10.4f", static_cast<long>(i), cb.secy(i, 1), cb.secz(i, 1));
    out += "   ";
    const int nf = std::clamp(cb.secnface(i, 1), 0, kSecCornFaces);
    for (int s = 1; s <= nf; s++) face(out, cb.secface(s, i, 1));
    out += "\n";
  }
  const int ne = std::clamp(cb.nsecedge, 0, kMaxSecEdge);
  if (ne == 0) {
    out += "\n   *** NO SECTION EDGES FOUND ***\n";
    return out;
  }
  out += "\n   Edge    Corners         Common faces\n";
  for (int k = 1; k <= ne; k++) {
    add(out, "%5ld   %5ld%5ld", static_cast<long>(k), static_cast<long>(cb.secedgecorn(1, k)),
        static_cast<long>(cb.secedgecorn(2, k)));
    out += "    ";
    const int nf = std::clamp(cb.secedgenf(k), 0, 2);
    for (int s = 1; s <= nf; s++) face(out, cb.secedgeface(s, k));
    out += "\n";
  }
  return out;
}

std::string reportheader(const std::tm& now)
{
  char tim[16], dat[16];
  timedate(tim, sizeof tim, dat, sizeof dat, now);
  std::string out;
  add(out, " %s %s  Date: %s  Time: %s\n\n File:  %s\n", sb.version.c_str(), sb.verdate.c_str(), dat, tim,
      sb.dataname.c_str());
  return out;
}

std::string sectheader(const std::tm& now)
{
  std::string out = reportheader(now);
  add(out, " Title: %s\n", cb.xtltitle(1).c_str());
  return out;
}

std::tm reportclock()
{
  // A set fixedclock makes the date and time in the headers repeatable from run to run.
  if (fixedclock) return fixedclock();
  std::tm now{};
  const std::time_t t = std::time(nullptr);
  localtime_r(&t, &now);
  return now;
}

}  // namespace vx
