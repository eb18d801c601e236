// The group choice of an import: for each input the choice decides on, the road that
// gives the group and the messages said on the way. Each source of a group gives one
// of its own (the operators P-1, the Hermann-Mauguin symbol P 1 21/c 1, the Hall
// symbol P 2y, the number 10), so the group the crystal gets names the road. The
// faults of the operators are said in the same words on both roads that take the
// group from them. P-1, the group of the operators and of a file without symmetry, is
// no group of the monoclinic cell: that is said whichever road gives it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/fixture.h"

namespace vx {
namespace {

enum class Road {
  Symbol,     // the Hermann-Mauguin symbol: 14
  Hall,       // the Hall symbol: 3
  Number,     // the number: 10
  Operators,  // the operators: 2
  Default,    // no symmetry given: P-1
  Refused,    // nothing imported
};

int numberof(Road r)
{
  switch (r) {
    case Road::Symbol: return 14;
    case Road::Hall: return 3;
    case Road::Number: return 10;
    case Road::Operators:
    case Road::Default: return 2;
    case Road::Refused: break;
  }
  return 0;
}

const std::string kAxes = "Message|Warning: space group does not match axis type";
const std::string kOffered = "|Conversion of operators as XYZ failed - do you want to try using the symbol?";
const std::string kOpsNone = "Error|Symmetry operators give no space group - nothing imported";
const std::string kUnknown = "Space group symbol P 9 9 9 not in the tables";
const std::string kHallNone = "Hall symbol Q 9 9 gives no space group (Error: Illegal lattice code)";
const std::string kNotCrystal = "ymmetry operator x+y,y,z is not a symmetry operation of a crystal";
// Longer than an operator slot, and no operator: refused when it is stored.
const std::string kTooLong = "x+0.000000000, -y+0.000000000, z+0.0416667";
const std::string kDropped =
    "Symmetry operator " + kTooLong + " cannot be read: the translation 0.0416667 is not a multiple of 1/12";
const std::string kCentring = "he lattice centring R does not fit the symmetry operators";

const std::vector<std::string> kP1 = {"x,y,z", "-x,-y,-z"};
const std::vector<std::string> kNoCrystal = {"x,y,z", "x+y,y,z"};
const std::vector<std::string> kIgnored = {"x,y,z", kTooLong};
// Operators that cannot be read, one of them too long to be stored.
const std::vector<std::string> kFaults = {"x,y,z", "-x+1/24,-y,z", kTooLong, "2*x,y,-z", "-x+1/24,-y,z"};
const std::string kFaultsSaid =
    "Symmetry operator -x+1/24,-y,z cannot be read: the translation 1/24 is not a multiple of 1/12\n" + kDropped +
    "\nSymmetry operator 2*x,y,-z cannot be read: the coefficient 2 of x is not 1 or -1";
const std::vector<std::string> kReverse = {"x,y,z", "x+1/3,y+2/3,z+1/3", "x+2/3,y+1/3,z+2/3"};

class GroupChoiceTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    resetnewmodel();
    SetImportType(3);
  }
  std::vector<std::string> messages() const { return ui.said(); }
};

TEST_F(GroupChoiceTest, EachInputTakesItsRoadAndSaysSo)
{
  struct Case {
    const char* what;
    const char* hm;
    const char* hall;
    int number;
    std::vector<std::string> ops;
    int impsym;
    bool forceops;
    char lattice;  // given apart from the symbol (0: read from it)
    Road road;
    std::vector<std::string> said;
    ui::Answer answer = ui::Answer::Cancel;
  };
  // clang-format off
  const Case cases[] = {
      {"a known symbol beside everything", "P 1 21/c 1", "P 2y", 10, kP1, 0, false, 0, Road::Symbol, {}},
      {"a known symbol, operators by the setting", "P 1 21/c 1", "P 2y", 10, kP1, 1, false, 0, Road::Operators, {kAxes}},
      {"a known symbol, operators by the reader", "P 1 21/c 1", "", 0, kP1, 0, true, 0, Road::Operators, {kAxes}},
      {"an unknown symbol with a Hall symbol", "P 9 9 9", "P 2y", 10, kP1, 0, false, 0, Road::Hall, {}},
      {"an unknown symbol with operators", "P 9 9 9", "", 10, kP1, 0, false, 0, Road::Operators,
       {"Message|" + kUnknown + " - group taken from the symmetry operators", kAxes}},
      {"an unknown symbol, a Hall symbol that gives none, operators", "P 9 9 9", "Q 9 9", 0, kP1, 0, false, 0,
       Road::Operators, {"Message|" + kUnknown + ", " + kHallNone + " - group taken from the symmetry operators", kAxes}},
      {"an unknown symbol with a number", "P 9 9 9", "", 10, {}, 0, false, 0, Road::Number, {}},
      {"an unknown symbol, a Hall symbol that gives none, a number", "P 9 9 9", "Q 9 9", 10, {}, 0, false, 0,
       Road::Number, {"Message|" + kHallNone + " - group taken from the space-group number"}},
      {"an unknown symbol alone", "P 9 9 9", "", 0, {}, 0, false, 0, Road::Refused,
       {"Error|" + kUnknown + " and the file gives no symmetry operators - nothing imported"}},
      {"an unknown symbol and a Hall symbol that gives none", "P 9 9 9", "Q 9 9", 0, {}, 0, false, 0, Road::Refused,
       {"Error|" + kUnknown + ", " + kHallNone + " and the file gives no symmetry operators - nothing imported"}},
      {"a Hall symbol that gives none alone", "", "Q 9 9", 0, {}, 0, false, 0, Road::Refused,
       {"Error|" + kHallNone + " and the file gives no space-group number - nothing imported"}},
      {"a Hall symbol and a number", "", "P 2y", 10, {}, 0, false, 0, Road::Hall, {}},
      {"a number and operators", "", "", 10, kP1, 0, false, 0, Road::Number, {}},
      {"a number and operators, operators by the setting", "", "", 10, kP1, 1, false, 0, Road::Operators, {kAxes}},
      {"operators alone", "", "", 0, kP1, 0, false, 0, Road::Operators, {kAxes}},
      {"nothing", "", "", 0, {}, 0, false, 0, Road::Default,
       {"Message|Insufficient information to assign symmetry - default P-1 will be used", kAxes}},
      // The faults of the operators, on both roads.
      {"operators no crystal has, the symbol declined", "P 1 21/c 1", "", 0, kNoCrystal, 1, false, 0, Road::Refused,
       {"Message|S" + kNotCrystal, kOffered, kOpsNone}},
      {"operators no crystal has, the symbol taken", "P 1 21/c 1", "", 0, kNoCrystal, 1, false, 0, Road::Symbol,
       {"Message|S" + kNotCrystal, kOffered}, ui::Answer::Ok},
      {"operators no crystal has, an unknown symbol", "P 9 9 9", "", 0, kNoCrystal, 0, false, 0, Road::Refused,
       {"Error|" + kUnknown + " and s" + kNotCrystal + " - nothing imported"}},
      {"an operator ignored, the symbol declined", "P 1 21/c 1", "", 0, kIgnored, 1, false, 0, Road::Refused,
       {"Message|" + kDropped, kOffered, kOpsNone}},
      {"an operator ignored, an unknown symbol", "P 9 9 9", "", 0, kIgnored, 0, false, 0, Road::Refused,
       {"Error|" + kUnknown + " and s" + kDropped.substr(1) + " - nothing imported"}},
      {"an operator ignored, the symbol taken", "P 1 21/c 1", "", 0, kIgnored, 0, false, 0, Road::Symbol,
       {"Message|" + kDropped + " - ignored"}},
      // Every operator that cannot be read is named, each once, in file order.
      {"operators that cannot be read, the symbol declined", "P 1 21/c 1", "", 0, kFaults, 1, false, 0,
       Road::Refused, {"Message|" + kFaultsSaid, kOffered, kOpsNone}},
      {"operators that cannot be read, the operators alone", "", "", 0,
       {"x,y,z", "-x+1/24,-y,z", "2*x,y,-z"}, 0, false, 0, Road::Refused,
       {"Message|Symmetry operator -x+1/24,-y,z cannot be read: the translation 1/24 is not a multiple of 1/12\n"
        "Symmetry operator 2*x,y,-z cannot be read: the coefficient 2 of x is not 1 or -1", kOpsNone}},
      {"a centring given apart that does not fit the operators", "", "", 0, kReverse, 0, false, 'R', Road::Refused,
       {"Message|T" + kCentring, kOpsNone}},
      {"such a centring, an unknown symbol", "P 9 9 9", "", 0, kReverse, 0, false, 'R', Road::Refused,
       {"Error|" + kUnknown + " and t" + kCentring + " - nothing imported"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetnewmodel();
    begindataset(0);
    ui.clear();
    sb.impsym = c.impsym;
    ImportHeader h{};
    std::snprintf(h.title, sizeof h.title, "%s", "choice");
    std::snprintf(h.hmsymbol, sizeof h.hmsymbol, "%s", c.hm);
    std::snprintf(h.hallsymbol, sizeof h.hallsymbol, "%s", c.hall);
    h.sgnumber = c.number;
    const double cell[6] = {5, 6, 7, 90, 100, 90};
    std::copy(cell, cell + 6, h.cell);
    h.havecell = true;
    h.nocentre = 1;  // the centre comes with the operators or the symbol
    if (c.lattice) {
      h.latletter[0] = c.lattice;
      h.lattype = latcodeorprimitive(c.lattice);
    }
    for (const std::string& op : c.ops) addsymop(op.c_str());
    h.haveops = !c.ops.empty();
    ui.answers.push_back(c.answer);
    EXPECT_EQ(importfinish(c.forceops, h), c.road != Road::Refused);
    if (c.road != Road::Refused) {
      EXPECT_EQ(cb.sgnum, numberof(c.road));
    }
    EXPECT_EQ(messages(), c.said);
  }
}

}  // namespace
}  // namespace vx
