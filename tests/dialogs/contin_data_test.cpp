// The continuous-rotation settings without the window: what the dialog copies in and
// stores, and the step rotation applied once per frame (checked against rotations
// from scipy), about the viewer axes or the clinographic frame.
#include <cmath>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "core/view.h"
#include "dialogs/view/contin_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using Columns = double[3][3];  // the images of viewer x, y and z

class ContinData : public ModelTest {};

}  // namespace

TEST_F(ContinData, OkStoresTheThreeSettingsAndCopyInShowsThem)
{
  struct Row {
    int axis;
    double increment;
    int delay;
  } rows[] = {{2, 1, 0}, {0, -7.5, 3}, {1, 0, -65535}, {2, 1e6, 65535}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.increment);
    ContinFields f;
    f.axis = r.axis;
    f.increment = r.increment;
    f.delay = r.delay;
    contin_ok(f);
    EXPECT_EQ(cb.contaxis, r.axis);
    EXPECT_EQ(sb.continc, r.increment);
    EXPECT_EQ(cb.contdelay, r.delay);
    const ContinFields back = contin_copyin();
    EXPECT_EQ(back.axis, r.axis);
    EXPECT_EQ(back.increment, r.increment);
    EXPECT_EQ(back.delay, r.delay);
  }
}

TEST_F(ContinData, TheStepTurnsByTheIncrementAboutTheChosenAxis)
{
  // clinoaxes of the clinographic rows: a turn of 30 degrees about z, so that its
  // y axis is (-0.5, 0.866, 0).
  const double c30 = std::sqrt(3.0) / 2;
  const double clinoframe[9] = {c30, 0.5, 0, -0.5, c30, 0, 0, 0, 1};
  struct Row {
    const char* what;
    int clino, axis;
    double increment;
    Columns expected;  // scipy Rotation.from_euler / from_rotvec, as_matrix columns
  } rows[] = {
      {"z by 5", 0, 2, 5,
       {{0.9961946980917457, 0.08715574274765818, 0}, {-0.08715574274765818, 0.9961946980917457, 0}, {0, 0, 1}}},
      {"x by 1", 0, 0, 1,
       {{1, 0, 0}, {0, 0.9998476951563913, 0.01745240643728351}, {0, -0.01745240643728351, 0.9998476951563913}}},
      {"y by -2.5", 0, 1, -2.5,
       {{0.9990482215818578, 0, 0.043619387365336}, {0, 1, 0}, {-0.043619387365336, 0, 0.9990482215818578}}},
      {"x by -4", 0, 0, -4,
       {{1, 0, 0}, {0, 0.9975640502598243, -0.0697564737441253}, {0, 0.0697564737441253, 0.9975640502598243}}},
      {"zero increment: the identity", 0, 2, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {"clinographic y by 10", 1, 1, 10,
       {{0.9886058147591561, -0.006578435915997717, -0.15038373318043527},
        {-0.006578435915997717, 0.996201938253052, -0.08682408883346517},
        {0.15038373318043527, 0.08682408883346517, 0.9848077530122081}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    sb.clino = r.clino;
    if (r.clino)
      for (int k = 0; k < 9; k++) sb.clinoaxes[k] = clinoframe[k];
    else
      unitmat(sb.clinoaxes);
    cb.contaxis = r.axis;
    sb.continc = r.increment;
    for (double& v : sb.viewmat) v = 0.25;  // a turn left over must not count
    double step[9];
    continstep(step);
    for (int j = 0; j < 3; j++)
      for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(step[i + 3 * j], r.expected[j][i], 1e-6) << "column " << j << " row " << i;
        EXPECT_EQ(sb.viewmat[i + 3 * j], step[i + 3 * j]);
      }
  }
}

}  // namespace vx::test
