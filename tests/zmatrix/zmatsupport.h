// Z-matrices entered in code for the tests of the tool: rows in the order of a file
// line, a fresh set of tool data, and the molecules the tests share.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "zmatrix/zmatrix.h"

namespace vx::test {

// A row in the field order of a Z-matrix file line.
inline ZmatRow zrow(const char* label, int bond = 0, double dist = 0.0, int ang = 0, double angle = 0.0,
                    int dih = 0, double dihed = 0.0, int type = 0)
{
  ZmatRow r;
  std::strncpy(r.label, label, sizeof r.label - 1);
  r.bondatom = bond;
  r.dist = dist;
  r.angatom = ang;
  r.angle = angle;
  r.dihatom = dih;
  r.dihed = dihed;
  r.type = type;
  return r;
}

using ZRows = std::vector<ZmatRow>;

// The tool's data as the dialog's first opening leaves them (20 empty rows, the
// default orientation), then the rows and, when given, the orientation.
inline void setzmat(const ZRows& rows, const std::vector<double>& orient = {})
{
  zm = ZmatData{};
  zmatdefaults(zm.zmatorient);
  zm.zmatfirst = false;
  while (zm.maxzmat < static_cast<int>(rows.size()) || zm.maxzmat == 0) zmatgrow();
  std::copy(rows.begin(), rows.end(), zm.zmatrow.begin());
  zm.nzmat = static_cast<int>(rows.size());
  if (orient.size() == 9) std::copy(orient.begin(), orient.end(), zm.zmatorient);
}

// Water: O; H at 0.96; H at 0.96, angle 104.5 with atom 2.
inline ZRows water()
{
  return {zrow("O", 0, 0, 0, 0, 0, 0, 8), zrow("H", 1, 0.96, 0, 0, 0, 0, 1), zrow("H", 1, 0.96, 2, 104.5, 0, 0, 1)};
}

// Hydrogen peroxide: O1; O2 at 1.45; H1 on O1 at 0.97, 100 degrees; H2 on O2 at 0.97,
// 100 degrees, dihedral 120 with H1.
inline ZRows peroxide()
{
  return {zrow("O1", 0, 0, 0, 0, 0, 0, 8), zrow("O2", 1, 1.45, 0, 0, 0, 0, 8),
          zrow("H1", 1, 0.97, 2, 100, 0, 0, 1), zrow("H2", 2, 0.97, 1, 100, 3, 120, 1)};
}

}  // namespace vx::test
