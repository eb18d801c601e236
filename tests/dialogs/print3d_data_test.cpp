// The 3D printer file dialog without its window: what it shows of the stored
// settings, what OK stores before the STL or OBJ writer runs, and the scales it
// refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "dialogs/output/print3d_data.h"
#include "dlg_records.h"
#include "output/writers.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// A writer call and the settings it found.
struct Call {
  std::string writer;
  int type, apply, sepstl, sepobj;
  double scale;
};

class Print3dData : public ModelTest {
protected:
  std::vector<Call> calls;

  void SetUp() override
  {
    ModelTest::SetUp();
    calls.clear();
    cb.p3dtype = 0;
    cb.p3dapply = 0;
    cb.p3dscale = 10.0;
    cb.p3dsepstl = 0;
    cb.p3dsepobj = 0;
    auto record = [this](const char* name) {
      return [this, name] {
        calls.push_back({name, cb.p3dtype, cb.p3dapply, cb.p3dsepstl, cb.p3dsepobj, cb.p3dscale});
      };
    };
    writers().stl = record("stl");
    writers().obj = record("obj");
    writers().vrml = record("vrml");
    writers().pov = record("pov");
  }
  void TearDown() override
  {
    restorewriters();
    ModelTest::TearDown();
  }
};

}  // namespace

TEST_F(Print3dData, CopyInShowsEachSetting)
{
  struct Row {
    int type, apply, sepstl, sepobj;
    double scale;
    int shown;  // radio choice
    bool apply_, sepstl_, sepobj_;
  } rows[] = {
      {0, 0, 0, 0, 10.0, 0, false, false, false},
      {1, 1, 0, 1, 25.0, 1, true, false, true},
      {0, 0, 1, 0, 0.5, 0, false, true, false},
      // Any type not 0 is Wavefront; any flag not 0 is ticked; a stored factor that is
      // no scale shows the built-in 10.
      {3, 7, -1, 2, -4.0, 1, true, true, true},
      {0, 0, 0, 0, 0.0, 0, false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "type " << r.type << " apply " << r.apply);
    cb.p3dtype = r.type;
    cb.p3dapply = r.apply;
    cb.p3dsepstl = r.sepstl;
    cb.p3dsepobj = r.sepobj;
    cb.p3dscale = r.scale;
    const auto before = cbsnapshot();
    Print3dFields f = print3d_copyin();
    EXPECT_EQ(f.type, r.shown);
    EXPECT_EQ(f.apply, r.apply_);
    EXPECT_EQ(f.sepstl, r.sepstl_);
    EXPECT_EQ(f.sepobj, r.sepobj_);
    EXPECT_EQ(f.scale, r.scale > 0 ? r.scale : 10.0);
    EXPECT_EQ(cbsnapshot(), before) << "copy-in changed the settings";
  }
}

// The settings are all stored before the writer of the chosen type runs, flags as
// exactly 0 or 1; the scale is kept even when it is not applied.
TEST_F(Print3dData, OkStoresThenStartsTheWriterOfTheType)
{
  struct Row {
    Print3dFields f;
    const char* writer;
    int apply, sepstl, sepobj;
  } rows[] = {
      {{false, false, false, 0, 25.0}, "stl", 0, 0, 0},
      {{true, true, false, 0, 2.5}, "stl", 1, 1, 0},
      {{true, false, true, 1, 100.0}, "obj", 1, 0, 1},
      {{false, true, true, 1, 1e-3}, "obj", 0, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.writer);
    SetUp();
    cb.p3dsepstl = 5;  // replaced by exactly 0 or 1
    EXPECT_FALSE(print3d_ok(r.f));
    ASSERT_EQ(calls.size(), 1u);
    const Call& c = calls[0];
    EXPECT_EQ(c.writer, r.writer);
    EXPECT_EQ(c.type, r.f.type);
    EXPECT_EQ(c.apply, r.apply);
    EXPECT_EQ(c.sepstl, r.sepstl);
    EXPECT_EQ(c.sepobj, r.sepobj);
    EXPECT_EQ(c.scale, r.f.scale);
    EXPECT_EQ(ui.count("message"), 0);
  }
}

// A scale of 0 or below (or no number at all) would write a flat or inside-out
// solid: refused whether or not it is applied, with nothing stored or written.
TEST_F(Print3dData, ScaleAtOrBelowZeroIsRefused)
{
  const double bad[] = {0.0, -1.0, -0.0, -1e-12, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()};
  for (bool apply : {true, false})
    for (double scale : bad) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << " apply " << apply);
      SetUp();
      ui.clear();
      Print3dFields f{apply, true, true, 1, scale};
      EXPECT_EQ(print3d_refusal(f), "The scale factor must be greater than zero");
      const auto before = cbsnapshot();
      const Refusal why = print3d_ok(f);
      ShowRefusal(why);
      EXPECT_TRUE(why);
      EXPECT_EQ(cbsnapshot(), before);
      EXPECT_TRUE(calls.empty());
      auto shown = ui.of("message");
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].title, "Error");
      EXPECT_EQ(shown[0].text, "The scale factor must be greater than zero");
    }
  for (double scale : {1e-9, 1.0, 1e10}) EXPECT_EQ(print3d_refusal({true, false, false, 0, scale}), "") << scale;
}

}  // namespace vx::test
