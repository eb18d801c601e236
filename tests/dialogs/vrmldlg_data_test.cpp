// The VRML file dialog without its window: what it shows of the 3D settings, what OK
// stores before the VRML writer runs, and the colour components it refuses.
#include <gtest/gtest.h>

#include <vector>

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "dialogs/output/vrmldlg_data.h"
#include "dlg_records.h"
#include "output/writers.h"
#include "support/fixture.h"
#include "view3d/glstate.h"

namespace vx::test {

namespace {

// The settings as the writer found them.
struct Seen {
  int color, facecol, transp;
  double opacity, radius;
  int cyl, edges, faces;
};

// Stands in for the output side: the entries for the VRML, STL, OBJ and POV writers are replaced
// by lambdas that record or count, so a test can call vrml_ok without a file being written and
// then see what the writer would have read.
class VrmlData : public ModelTest {
protected:
  // Holds one entry for each run of the VRML writer, copied at that moment. A setting stored only
  // after the writer had started would show here with its old value.
  std::vector<Seen> calls;
  int others = 0;  // calls of the other writers

  void SetUp() override
  {
    ModelTest::SetUp();
    calls.clear();
    others = 0;
    r3.gltransp = 0;
    cb.xtlcolor(1) = rgbpack(10, 20, 30);
    // Crystal 2 gets a colour of its own so that a store into the wrong crystal can be told from
    // one into crystal 1.
    cb.xtlcolor(2) = rgbpack(1, 2, 3);
    cb.glfacecol = 0;
    cb.glopacity = 1.0;
    cb.glradius = 0.02;
    cb.glcyl = 0;
    cb.gledges = 1;
    cb.glfaces = 1;
    // The lambda keeps a pointer to this fixture, while the writer table lives on after it.
    // TearDown must therefore put the real writers back, or a later call would reach a destroyed
    // object.
    writers().vrml = [this] {
      calls.push_back({cb.xtlcolor(1), cb.glfacecol, r3.gltransp, cb.glopacity, cb.glradius, cb.glcyl, cb.gledges,
                       cb.glfaces});
    };
    writers().stl = writers().obj = writers().pov = [this] { others++; };
  }
  void TearDown() override
  {
    restorewriters();
    r3.gltransp = 0;
    ModelTest::TearDown();
  }
};

}  // namespace

// Each row sets the settings directly and compares the fields copy-in makes of them. The opacity
// of -2.0 and radius of -1.0 in the last row come through unchanged, so copy-in does not limit
// numbers; it only turns flags into ticks and the edge type into 0 or 1.
TEST_F(VrmlData, CopyInShowsEachSetting)
{
  struct Row {
    int color, facecol, transp;
    double opacity, radius;
    int cyl, edges, faces;
    // Filled by position: fills, transp, colour, opacity, radius, edgetype, edges, faces. This
    // differs from the order of the settings before it, which matters when a row is added.
    VrmlFields shown;
  } rows[] = {
      {rgbpack(10, 20, 30), 0, 0, 1.0, 0.02, 0, 1, 0, {false, false, {10, 20, 30}, 1.0, 0.02, 0, true, false}},
      {rgbpack(255, 0, 128), 1, 1, 0.5, 0.1, 1, 0, 1, {true, true, {255, 0, 128}, 0.5, 0.1, 1, false, true}},
      // Flags not 0 are ticked; a stray edge type shows as cylinders.
      {rgbpack(0, 255, 0), 2, 3, -2.0, -1.0, 4, -1, 9, {true, true, {0, 255, 0}, -2.0, -1.0, 1, true, true}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.color);
    cb.xtlcolor(1) = r.color;
    cb.glfacecol = r.facecol;
    r3.gltransp = r.transp;
    cb.glopacity = r.opacity;
    cb.glradius = r.radius;
    cb.glcyl = r.cyl;
    cb.gledges = r.edges;
    cb.glfaces = r.faces;
    // Taken after the row's settings are in place, so the comparison at the end sees only what
    // copy-in itself did.
    const auto before = cbsnapshot();
    VrmlFields f = vrml_copyin();
    EXPECT_EQ(f.fills, r.shown.fills);
    EXPECT_EQ(f.transp, r.shown.transp);
    EXPECT_EQ(f.colour.red, r.shown.colour.red);
    EXPECT_EQ(f.colour.green, r.shown.colour.green);
    EXPECT_EQ(f.colour.blue, r.shown.colour.blue);
    EXPECT_EQ(f.opacity, r.shown.opacity);
    EXPECT_EQ(f.radius, r.shown.radius);
    EXPECT_EQ(f.edgetype, r.shown.edgetype);
    EXPECT_EQ(f.edges, r.shown.edges);
    EXPECT_EQ(f.faces, r.shown.faces);
    EXPECT_EQ(cbsnapshot(), before) << "copy-in changed the settings";
  }
}

// Everything is stored before the writer runs, once; the transparency flag and the
// opacity are stored as given, neither derived from the other.
TEST_F(VrmlData, OkStoresThenStartsTheVrmlWriter)
{
  struct Row {
    VrmlFields f;
    Seen stored;
  } rows[] = {
      {{true, false, {128, 255, 0}, 0.5, 0.05, 1, true, false}, {rgbpack(128, 255, 0), 1, 0, 0.5, 0.05, 1, 1, 0}},
      {{false, true, {50, 100, 200}, 1.0, 0.0, 0, false, true}, {rgbpack(50, 100, 200), 0, 1, 1.0, 0.0, 0, 0, 1}},
      {{false, false, {255, 255, 255}, 0.0, -3.0, 1, true, true}, {rgbpack(255, 255, 255), 0, 0, 0.0, -3.0, 1, 1, 1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored.color);
    // Rewinds the settings and the record for each row. Without it calls would hold two entries in
    // the second row and the size check would fail.
    SetUp();
    // A Refusal that tests false means the fields were accepted.
    EXPECT_FALSE(vrml_ok(r.f));
    // Has to be an ASSERT, because calls[0] below does not exist if the writer never ran.
    ASSERT_EQ(calls.size(), 1u);
    const Seen& s = calls[0];
    EXPECT_EQ(s.color, r.stored.color);
    EXPECT_EQ(s.facecol, r.stored.facecol);
    EXPECT_EQ(s.transp, r.stored.transp);
    EXPECT_EQ(s.opacity, r.stored.opacity);
    EXPECT_EQ(s.radius, r.stored.radius);
    EXPECT_EQ(s.cyl, r.stored.cyl);
    EXPECT_EQ(s.edges, r.stored.edges);
    EXPECT_EQ(s.faces, r.stored.faces);
    EXPECT_EQ(cb.xtlcolor(2), rgbpack(1, 2, 3)) << "only the main crystal's colour is set";
    EXPECT_EQ(others, 0);
    EXPECT_EQ(ui.count("message"), 0);
  }
}

// A component outside 0..255 would spill into its neighbour in the packed colour.
TEST_F(VrmlData, ComponentOutsideABytesIsRefused)
{
  // The last row has two bad components, -5 and 999, and expects the message for red: the first
  // bad one in the order red, green, blue is the one reported.
  struct Row {
    int red, green, blue;
    const char* message;
  } rows[] = {
      {256, 0, 0, "Value of 256 is higher than limit of 255"},
      {0, -1, 0, "Value of -1 is lower than limit of 0"},
      {0, 0, 300, "Value of 300 is higher than limit of 255"},
      {-5, 999, 0, "Value of -5 is lower than limit of 0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message);
    SetUp();
    ui.clear();
    VrmlFields f = vrml_copyin();
    f.colour.red = r.red;
    f.colour.green = r.green;
    f.colour.blue = r.blue;
    // Differs from the 1.0 of SetUp, so a store that took the opacity before refusing the colour
    // would show in the snapshot.
    f.opacity = 0.25;
    EXPECT_EQ(vrml_refusal(f), r.message);
    const auto before = cbsnapshot();
    const Refusal why = vrml_ok(f);
    // vrml_ok hands back the reason and ShowRefusal turns it into the message box, which is why
    // exactly one box is expected after both calls.
    ShowRefusal(why);
    EXPECT_TRUE(why);
    EXPECT_EQ(cbsnapshot(), before);
    EXPECT_TRUE(calls.empty());
    auto shown = ui.of("message");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Error");
    EXPECT_EQ(shown[0].text, r.message);
  }
  // Both ends of the range, 0 and 255, are accepted; an empty text means there is nothing to
  // refuse.
  EXPECT_EQ(vrml_refusal({false, false, {0, 0, 255}, 1.0, 0.0, 0, false, false}), "");
}

}  // namespace vx::test
