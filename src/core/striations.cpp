/*
 * Keeps the striation table, which lives in parallel arrays of the global `cb` with `cb.nstri` as
 * its count, and moves records in and out as Striation values. An edit passes through
 * striationrefusal before putstriation writes it, so a refused record leaves the table as it was.
 * Numbers run from 1 and are positions, so a deletion renumbers the striations after it.
 */
#include "core/striations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/capacity.h"
#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/messages.h"
#include "core/ui.h"

namespace vx {

namespace {

// The table holds kMaxStri entries whatever maxstri says.
int capacity() { return std::min(cb.maxstri, kMaxStri); }

// The second bound keeps n inside the arrays even when nstri is larger than the table.
bool exists(int n) { return n >= 1 && n <= cb.nstri && n <= kMaxStri; }

// Does not test n: callers must pass a slot within the table.
void putstriation(int n, const Striation& s)
{
  for (int k = 1; k <= 3; k++) {
    cb.strihkl(k, n) = s.hkl[k - 1];
    cb.stridir(k, n) = s.dir[k - 1];
  }
  cb.strispace(n) = s.space;
  cb.strixtl(n) = s.xtl;
}

// "Face defining direction: Indices cannot all be zero": the message of the index
// fields, named by the dialog's group as the field messages are.
std::string zeroface(const char* face) { return std::string(face) + ": " + kZeroIndices; }

}  // namespace

Striation getstriation(int n)
{
  Striation s;
  // Tests the table size, not nstri; outside the table the caller gets the default striation.
  if (n < 1 || n > kMaxStri) return s;
  for (int k = 1; k <= 3; k++) {
    s.hkl[k - 1] = cb.strihkl(k, n);
    s.dir[k - 1] = cb.stridir(k, n);
  }
  s.space = cb.strispace(n);
  s.xtl = cb.strixtl(n);
  return s;
}

bool addstriation()
{
  if (cb.nstri + 1 > capacity()) {
    limitwarn(cb.nstri, "striated forms");
    return false;
  }
  putstriation(++cb.nstri, Striation{});
  return true;
}

std::string nostriation(int n)
{
  if (exists(n)) return {};
  char text[64];
  std::snprintf(text, sizeof text, "There is no striation number %d", n);
  return text;
}

std::string striationrefusal(int n, const Striation& s)
{
  if (std::string why = nostriation(n); !why.empty()) return why;
  // Without either face the lines have no direction, without a spacing no places.
  if (hklzero(s.hkl)) return zeroface(kStriFaceTitle);
  if (hklzero(s.dir)) return zeroface(kStriDirTitle);
  // Written as a negation so that a NaN spacing is refused too.
  if (!(s.space > 0.0)) return "Spacing must be greater than zero";
  return outsiderange("Crystal number", s.xtl, 0, std::min(kStriXtlMax, xtlcount()));
}

std::string storestriation(int n, const Striation& s)
{
  if (std::string why = striationrefusal(n, s); !why.empty()) return why;
  putstriation(n, s);
  return {};
}

bool dropstriation(int n)
{
  if (!exists(n)) return false;
  // Ascending order reads each record before it is overwritten: with nstri 4 and n 2, 3 goes to 2,
  // then 4 to 3, and the count becomes 3.
  for (int i = n; i < cb.nstri; i++) putstriation(i, getstriation(i + 1));
  cb.nstri--;
  return true;
}

bool deletestriation(int n)
{
  if (!exists(n)) return false;
  char text[64];
  std::snprintf(text, sizeof text, "Delete striation number %d ?", n);
  if (ui::question(ui::Ask::YesNo, "", text) != ui::Answer::Yes) return false;
  return dropstriation(n);
}

void setstrirandom(bool on, double maxlength, double maxgap)
{
  cb.strirand = on ? 1 : 0;
  cb.strilen = maxlength;
  cb.strigap = maxgap;
}

std::string striationline(int n)
{
  Striation s = getstriation(n);
  char line[96];
  std::snprintf(line, sizeof line, " %2d %5d %5d %5d   %5d %5d %5d %8.4f", n, s.hkl[0], s.hkl[1], s.hkl[2], s.dir[0],
                s.dir[1], s.dir[2], s.space);
  return line;
}

bool striationdiffers(int n, const Striation& s)
{
  Striation t = getstriation(n);
  for (int k = 0; k < 3; k++)
    if (s.hkl[k] != t.hkl[k] || s.dir[k] != t.dir[k]) return true;
  // The tolerance is half a unit of the fourth decimal, the last that striationline prints:
  // 0.10004 equals 0.1, 0.1001 differs.
  return s.xtl != t.xtl || std::fabs(s.space - t.space) > 5e-5;
}

}  // namespace vx
