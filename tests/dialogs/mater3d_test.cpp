// "3D Material Parameters": every field reaches its element of its record on OK,
// Cancel stores nothing, and a shininess above 128 keeps the dialog open.
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "dialogs/view/mater3d.h"
#include "dialogs/view/mater3d_data.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

class Mater3dDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
  }

  // Queues the dialog and then the boxes it is expected to raise, so an Error box passed in more
  // is matched after the dialog has opened. The act must close the dialog, as RunDialog returns
  // only then.
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> more = {})
  {
    Cmater3d dlg;
    ModalScript script;
    script.expect("3D Material Parameters", "", wxID_NONE, live(std::move(act)));
    for (auto& m : more) script.expect(m.title, m.text, m.answer, m.act);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(Mater3dDialog, EveryFieldReachesItsElement)
{
  // Field id, its window name, what is typed, and where it must land.
  struct Case {
    int id;
    const char* name;
    const char* text;
    bool face;
    // Zero-based index into the record that face selects: matface when true, matedge when false.
    int element;
    double value;
  } cases[] = {
      {kIdAmbientEdge, "IDC_EDITAF", "0.11", false, 3, 0.11},
      {kIdAmbientFace, "IDC_EDITAF3", "0.12", true, 3, 0.12},
      {kIdDiffuseEdge, "IDC_EDITDF", "0.21", false, 0, 0.21},
      {kIdDiffuseFace, "IDC_EDITDF3", "0.22", true, 0, 0.22},
      {kIdEmissionEdge, "IDC_EDITEF", "0.31", false, 2, 0.31},
      {kIdEmissionFace, "IDC_EDITEF3", "0.32", true, 2, 0.32},
      {kIdSpecularEdge, "IDC_EDITSF", "0.41", false, 1, 0.41},
      {kIdSpecularFace, "IDC_EDITSF3", "0.42", true, 1, 0.42},
      {kIdShininessEdge, "IDC_EDITSHIN", "128", false, 4, 128.0},
      {kIdShininessFace, "IDC_EDITSHIN3", "0", true, 4, 0.0},
  };
  // All ten fields are filled in one run with values that differ from each other, so two swapped
  // fields cannot pass unnoticed. The shininess pair takes both ends of its range, 128 and 0,
  // which must be accepted.
  EXPECT_TRUE(run([&cases](wxDialog* d) {
    // Opens with the defaults: diffuse 1, specular 0.3, emission 0, ambient 0.2, shininess 20.
    EXPECT_EQ(fieldtext(d, kIdAmbientEdge), "0.2");
    EXPECT_EQ(fieldtext(d, kIdDiffuseFace), "1");
    EXPECT_EQ(fieldtext(d, kIdSpecularFace), "0.3");
    EXPECT_EQ(fieldtext(d, kIdEmissionFace), "0");
    EXPECT_EQ(fieldtext(d, kIdShininessEdge), "20");
    for (const Case& c : cases) {
      EXPECT_EQ(d->FindWindow(c.id)->GetName(), c.name);
      type(d, c.id, c.text);
    }
    click(d, wxID_OK);
  }));
  // An exact comparison works here because the typed text and the literal in the table stand for
  // the same decimal, as "0.11" and 0.11 do.
  for (const Case& c : cases) EXPECT_EQ((c.face ? cb.matface : cb.matedge)[c.element], c.value) << c.name;
}

TEST_F(Mater3dDialog, CancelStoresNothing)
{
  // Comparing snapshots also catches a store into a field other than the two typed below.
  auto before = cbsnapshot();
  EXPECT_FALSE(run([](wxDialog* d) {
    type(d, kIdEmissionEdge, "0.9");
    type(d, kIdShininessFace, "100");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cbsnapshot(), before);
}

TEST_F(Mater3dDialog, OutOfRangeKeepsTheDialogOpen)
{
  struct Case {
    int id;
    const char* text;
    // The expected text is made of the row label, the column title and the reason, so it also
    // proves that the refusal names the right field.
    const char* message;
  } cases[] = {
      {kIdShininessEdge, "128.5", "Shininess (0 - 128), Edges/Axes: Value of 128.5 is higher than limit of 128"},
      {kIdEmissionFace, "1.01", "Emission, Faces/Planes: Value of 1.01 is higher than limit of 1"},
      {kIdAmbientFace, "-0.1", "Ambient, Faces/Planes: Value of -0.1 is lower than limit of 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Every case starts from the defaults, which are all in range; only the one field typed can
    // then cause the refusal. The snapshot has to be taken after this reset, or it would describe
    // the wrong starting state.
    SetUp();
    auto before = cbsnapshot();
    EXPECT_FALSE(run(
        [&c](wxDialog* d) {
          type(d, c.id, c.text);
          click(d, wxID_OK);
          // OK was refused, so the dialog must still be modal once the Error box has been
          // answered; the Cancel that follows ends the run and gives the false expected above.
          EXPECT_TRUE(d->IsModal());
          click(d, wxID_CANCEL);
        },
        {{"Error", c.message, wxID_OK}}));
    EXPECT_EQ(cbsnapshot(), before);
  }
}

}  // namespace vx::test
