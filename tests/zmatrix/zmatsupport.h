// Z-matrices entered in code for the tests of the tool: rows in the order of a file
// line, a fresh set of tool data, the fixture that resets it, and the molecules the
// tests share.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/fixture.h"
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

// A model test with the tool's data fresh before and after each test.
class ZmatModelTest : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    zm = ZmatData{};
  }
  void TearDown() override
  {
    zm = ZmatData{};
    ModelTest::TearDown();
  }
};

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

// Five atoms A..E, each with its own atom numbers (bond atom k, angle atom 10 + k,
// dihedral atom 20 + k for atom k + 1), so that a moved row shows by its numbers.
inline ZRows fiveatoms()
{
  ZRows rows;
  const char* names[] = {"A", "B", "C", "D", "E"};
  for (int k = 0; k < 5; k++) rows.push_back(zrow(names[k], k, 1.0 + k, 10 + k, 90.0, 20 + k, 5.0 * k, k));
  return rows;
}

// Whether every field of the row is zero or empty.
inline bool zerorow(const ZmatRow& r)
{
  return r.label[0] == 0 && r.type == 0 && r.bondatom == 0 && r.angatom == 0 && r.dihatom == 0 && r.dist == 0.0 &&
         r.angle == 0.0 && r.dihed == 0.0;
}

}  // namespace vx::test
