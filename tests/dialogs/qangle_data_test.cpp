// "Interfacial Angle (Cartesian)" without its window: the angle between two face
// normals typed as Cartesian vectors, the same on a crystal turned since it was set
// up; a vector without direction is refused and leaves no number.
#include <cmath>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/crystal/qangle_data.h"
#include "files/startup.h"
#include "rodrigues.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class CartAngle : public CartModelTest {
protected:
  void SetUp() override
  {
    CartModelTest::SetUp();
    initdefaults();
    cb.cartmode = 1;
    cb.nxtl = 2;
    // A guest whose axes would give other angles: crystal 1's are the ones used.
    for (int a = 1; a <= 3; a++)
      for (int k = 1; k <= 3; k++) cb.axisinv(a, k, 2) = a == k ? a : 0.5;
  }
  static QangleData faces(const V3& v1, const V3& v2)
  {
    QangleData d;
    for (int k = 0; k < 3; k++) {
      d.v1[k] = v1[k];
      d.v2[k] = v2[k];
    }
    return d;
  }
};

}  // namespace

TEST_F(CartAngle, AngleBetweenTheNormalsWhateverTheOrientation)
{
  struct Row {
    V3 v1, v2;
    double degrees;
  } rows[] = {
      {{1, 0, 0}, {0, 1, 0}, 90},   {{1, 1, 0}, {1, 0, 0}, 45},     {{1, 2, 3}, {2, 4, 6}, 0},
      {{0, 0, 1}, {0, 0, -1}, 180}, {{0.2, 0, 0}, {0, 0, 7.5}, 90}, {{1, 1, 1}, {1, 0, 0}, 54.735610317},
  };
  for (const M3* start : {&kUnturned, &kTurned3030})
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << (start == &kUnturned ? "unturned" : "turned") << ", (" << r.v1[0] << " "
                                      << r.v1[1] << " " << r.v1[2] << ") (" << r.v2[0] << " " << r.v2[1] << " "
                                      << r.v2[2] << ")");
      turnedaxes(*start);
      cb.ixtl = 2;
      QangleData d = faces(r.v1, r.v2);
      ASSERT_EQ(qgetangle(d), "");
      // The program's pi of 3.1415927 leaves a few millionths of a degree.
      EXPECT_NEAR(d.angle, r.degrees, 1e-5);
      EXPECT_EQ(cb.ixtl, 1);
      EXPECT_EQ(ui.count("message"), 0);
    }
}

// A vector whose components are all (nearly) zero has no direction: the refusal is
// returned once for the dialog to show, no box opened here, the angle left as it was,
// no "nan" anywhere.
TEST_F(CartAngle, VectorWithoutDirectionIsRefused)
{
  turnedaxes(kTurned3030);
  struct Row {
    const char* what;
    V3 v1, v2;
    const char* message;  // names the face, face 1 first
  } rows[] = {
      {"face 1 zero", {0, 0, 0}, {1, 0, 0}, "Face 1 indices: Indices cannot all be zero"},
      {"face 2 zero", {0, 1, 0}, {0, 0, 0}, "Face 2 indices: Indices cannot all be zero"},
      {"both zero", {0, 0, 0}, {0, 0, 0}, "Face 1 indices: Indices cannot all be zero"},
      {"below the smallest component taken",
       {0.0004, -0.0009, 0},
       {1, 1, 1},
       "Face 1 indices: Indices cannot all be zero"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ui.clear();
    QangleData d = faces(r.v1, r.v2);
    d.angle = 33.5;
    EXPECT_EQ(qgetangle(d), r.message);
    EXPECT_EQ(d.angle, 33.5);
    EXPECT_EQ(ui.count("message"), 0);
  }
  // The smallest component that counts gives a direction.
  QangleData d = faces({0.001, 0, 0}, {0, 0, 1});
  EXPECT_EQ(qgetangle(d), "");
  EXPECT_NEAR(d.angle, 90, 1e-5);
  EXPECT_FALSE(std::isnan(d.angle));
}

}  // namespace vx::test
