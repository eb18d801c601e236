// The epitaxial-crystal commands of vxedit, run as a program on the sample files: the
// data file it writes holds the guests as the list's buttons leave them, and what a
// button refuses the command refuses, with the program's message.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/guests.h"
#include "files/datafile.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "support/vxedit_run.h"

namespace vx {
namespace {

const std::string kSamples = std::string(VORIX_SOURCE_DIR) + "/data/samples/";
const std::string kHalite = kSamples + "halite.vxm";
const std::string kRutile = kSamples + "rutile.vxm";
// Hematite (2 forms) with three rutile needles (3 forms each).
const std::string kNeedles = kSamples + "rutile-on-hematite.vxm";

class GuestEdit : public test::ModelTest {
protected:
  // Reads the file vxedit wrote into the model.
  void load(const test::EditRun& r)
  {
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_TRUE(test::readdata(r.file));
  }
};

TEST_F(GuestEdit, AddReadsAGuestAndRelationStoresItsRelation)
{
  test::EditRun r = test::vxedit(kHalite, "guest-add " + kRutile +
                                              "\nguest-relation 2  0 0 1  1 0 0  1 0 0  0 0 1  2.5 0.5 0 contact\n");
  EXPECT_EQ(r.out, "crystal 2\n");
  load(r);
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.formlast(2) - cb.formfirst(2) + 1, 3);
  EXPECT_EQ(cb.formhkl(cb.formfirst(2), 1), 1);
  EpiRelation rel = getrelation(2);
  const int want[12] = {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 12; i++) EXPECT_EQ(rel.rel[i], want[i]) << i;
  EXPECT_EQ(rel.dist, 2.5);
  EXPECT_EQ(rel.type, 1);
  EXPECT_EQ(rel.trans[0], 0.5);
  EXPECT_EQ(cb.epitrflag(2), 1);
}

TEST_F(GuestEdit, DuplicateAndDeleteKeepEachGuestWithItsForms)
{
  // Needle 2 (crystal 3) is copied to crystal 5; then needle 1 (crystal 2) goes.
  test::EditRun r = test::vxedit(kNeedles, "guest-duplicate 3\nguest-delete 2\n");
  EXPECT_NE(r.err.find(": Duplicate epitaxial crystal no. 2 ? [OK]"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(": Delete epitaxial crystal number 2 ? [Yes]"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "crystal 5\n");
  load(r);
  EXPECT_EQ(cb.nxtl, 4);
  EXPECT_EQ(cb.nform, 2 + 3 * 3);
  // The former needle 2, now crystal 2, keeps its host vector [0 1 0]; the copy,
  // now crystal 4, has the preset relation.
  EXPECT_EQ(cb.epirel(2, 2, 1, 2), 1);
  EXPECT_EQ(getrelation(4).rel[0], 1);
  EXPECT_EQ(getrelation(4).rel[6], -1);
  for (int x = 2; x <= 4; x++) {
    EXPECT_EQ(cb.formfirst(x), 3 + 3 * (x - 2)) << x;
    EXPECT_EQ(cb.formlast(x), 5 + 3 * (x - 2)) << x;
    EXPECT_EQ(cb.formdist(cb.formlast(x)), 0.5) << x;  // {111} at 0.5, the last of each needle
  }
}

// Add... kept or cancelled, and the relations dialog's Rescale of one guest.
TEST_F(GuestEdit, NewGuestAndRescale)
{
  test::EditRun r = test::vxedit(kNeedles, "guest-new cancel\nguest-new\nguest-rescale 3 2\n");
  EXPECT_EQ(r.out, "crystal 5\n");
  EXPECT_NE(r.err.find("Multiply all central distances of crystal 3 by 2.000000 ?"), std::string::npos) << r.err;
  load(r);
  EXPECT_EQ(cb.nxtl, 5);
  EXPECT_EQ(cb.nform, 2 + 3 * 3);
  EXPECT_EQ(cb.formlast(5), cb.nform);  // no forms of its own
  EXPECT_EQ(cb.formdist(cb.formlast(3)), 1.0);  // {111} of needle 2, twice 0.5
  EXPECT_EQ(cb.formdist(cb.formlast(2)), 0.5);
  EXPECT_EQ(cb.formdist(cb.formlast(4)), 0.5);

  test::EditRun bad = test::vxedit(kNeedles, "guest-rescale 3 0\n");
  EXPECT_EQ(bad.code, 2);
  EXPECT_EQ(bad.err, "Message: The factor must be greater than zero\nvxedit: line 1: guest-rescale refused\n");
}

// Twins and guests exclude each other: a guest added to a twin (before its
// calculation or after it, when its individuals fill crystals 2 and on) is added after
// the question the epitaxial crystals list asks, Yes removing the twin laws; No keeps
// the twin, and the command is refused with its reason.
TEST_F(GuestEdit, AGuestOnATwinAsksAboutTheTwins)
{
  const std::string twin = kSamples + "spinel-twin.vxm";
  const std::string ask = ": Twins are present - do you want to delete them ? ";
  for (const char* calc : {"", "calc\n"}) {
    for (const std::string& add :
         {"guest-add " + kRutile, std::string("guest-new"), std::string("guest-duplicate 1")}) {
      SCOPED_TRACE(std::string(calc) + add);
      test::EditRun yes = test::vxedit(twin, calc + add + "\n");
      EXPECT_NE(yes.err.find(ask + "[Yes]"), std::string::npos) << yes.err;
      EXPECT_EQ(yes.out, "crystal 2\n");
      load(yes);
      EXPECT_EQ(cb.ntwin, 0);
      EXPECT_EQ(cb.nxtl, 2);
      EXPECT_EQ(cb.epion, 1);

      test::EditRun no = test::vxedit(twin, calc + add + "\n", "--answer no");
      EXPECT_EQ(no.code, 2);
      EXPECT_NE(no.err.find(ask + "[No]\nvxedit: the twins are kept: no epitaxial crystal is added\n"),
                std::string::npos)
          << no.err;
      EXPECT_FALSE(std::ifstream(no.file).good());
    }
  }
}

TEST_F(GuestEdit, RefusedCommandsWriteNothing)
{
  struct Case {
    std::string in, commands, extra, err;
  } cases[] = {
      {kHalite, "guest-add /nonexistent/guest.vxm\n", "", "Message: File open for read failed: /nonexistent/guest.vxm"},
      {kNeedles, "guest-delete 1\n", "", "no epitaxial crystal 1 (crystals 2 to 4)"},
      {kNeedles, "guest-duplicate 5\n", "", "no crystal 5 (crystals 1 to 4)"},
      {kNeedles, "guest-delete 2\n", "--answer no", "Delete epitaxial crystal number 2 ? [No]"},
      {kNeedles, "guest-relation 2  0 0 0  0 0 0  0 0 0  0 0 0  1 0 0 contact\n", "",
       "Message: Host face: all indices equal zero\nMessage: Host vector: all indices equal zero\n"
       "Message: Guest face: all indices equal zero\nMessage: Guest vector: all indices equal zero\n"},
      {kNeedles, "guest-relation 2  0 0 1  1 0 0  1 0 0  0 0 1  1 0 0 sideways\n", "", "'sideways' is no type"},
      {kNeedles, "guest-relation 2  0 0 1  1 0 0  1 0 0  0 0 1  x 0 0 contact\n", "", "'x' is not a number"},
      {kNeedles, "guest-relation 2 0 0 1\n", "", "usage: guest-relation"},
  };
  for (const Case& c : cases) {
    test::EditRun r = test::vxedit(c.in, c.commands, c.extra);
    EXPECT_EQ(r.code, 2) << c.commands;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.commands << r.err;
    EXPECT_FALSE(std::ifstream(r.file).good()) << "OUT written after: " << c.commands;
  }
}

}  // namespace
}  // namespace vx
