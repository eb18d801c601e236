// The 3D materials without a window: each row of the grid edits its own element of
// its own record, what OK stores, and the ranges of the coefficients and shininess.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "dialogs/view/mater3d_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using Mater3d = ModelTest;

// Records as the view reads them: diffuse, specular, emission, ambient, shininess.
constexpr double kEdge[5] = {0.9, 0.3, 0.1, 0.2, 20};
constexpr double kFace[5] = {0.8, 0.4, 0.05, 0.15, 64};

void storerecords()
{
  for (int k = 0; k < 5; k++) {
    cb.matedge[k] = kEdge[k];
    cb.matface[k] = kFace[k];
  }
}

const MaterRow& row(const char* label)
{
  for (const MaterRow& r : mater3d_rows())
    if (std::string(r.label) == label) return r;
  ADD_FAILURE() << "no row " << label;
  return mater3d_rows()[0];
}

}  // namespace

TEST_F(Mater3d, EachRowEditsItsOwnElementOfItsOwnRecord)
{
  // Label, element of the records (0-based), the field of each column.
  struct Case {
    const char* label;
    int element, edgeid, faceid;
  } cases[] = {
      {"Ambient", 3, 6528, 6529},
      {"Diffuse", 0, 6530, 6531},
      {"Emission", 2, 6534, 6535},
      {"Specular", 1, 6532, 6533},
      {"Shininess (0 - 128)", 4, 6536, 6537},
  };
  ASSERT_EQ(mater3d_rows().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const MaterRow& r = row(c.label);
    EXPECT_EQ(r.element, c.element);
    EXPECT_EQ(r.edgeid, c.edgeid);
    EXPECT_EQ(r.faceid, c.faceid);
    // A value typed in the "Edges/Axes" column changes that element of matedge only.
    storerecords();
    Mater3dFields f = mater3d_copyin();
    f.edge[r.element] = 0.625;
    mater3d_ok(f);
    for (int k = 0; k < 5; k++) {
      EXPECT_EQ(cb.matedge[k], k == c.element ? 0.625 : kEdge[k]) << k;
      EXPECT_EQ(cb.matface[k], kFace[k]) << k;
    }
    // And one in "Faces/Planes" that of matface only.
    storerecords();
    f = mater3d_copyin();
    f.face[r.element] = 0.375;
    mater3d_ok(f);
    for (int k = 0; k < 5; k++) {
      EXPECT_EQ(cb.matedge[k], kEdge[k]) << k;
      EXPECT_EQ(cb.matface[k], k == c.element ? 0.375 : kFace[k]) << k;
    }
  }
  // Every element has exactly one row.
  std::set<int> elements;
  for (const MaterRow& r : mater3d_rows()) elements.insert(r.element);
  EXPECT_EQ(elements, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(Mater3d, RefusesCoefficientsAndShininessOutOfRange)
{
  struct Case {
    bool face;
    int element;
    double value;
    std::string why;
  } cases[] = {
      {false, 4, 128.5, "Value of 128.5 is higher than limit of 128"},
      {true, 4, -1, "Value of -1 is lower than limit of 0"},
      {false, 2, 1.0001, "Value of 1.0001 is higher than limit of 1"},
      {true, 3, -0.1, "Value of -0.1 is lower than limit of 0"},
      {false, 0, 2, "Value of 2 is higher than limit of 1"},
      {true, 1, 1.5, "Value of 1.5 is higher than limit of 1"},
      // A coefficient may not reach the shininess's range.
      {true, 2, 128, "Value of 128 is higher than limit of 1"},
      {false, 1, 0, ""},
      {true, 0, 1, ""},
      {false, 4, 128, ""},
      {true, 4, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    storerecords();
    Mater3dFields f = mater3d_copyin();
    (c.face ? f.face : f.edge)[c.element] = c.value;
    EXPECT_EQ(mater3d_refusal(f), c.why);
  }
}

}  // namespace vx::test
