// The slot routines of the model tables: each takes the next slot or, on a full table,
// shows its limit, holds the count at the capacity and stops the calculation.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "support/fixture.h"

namespace vx {
namespace {

class Slots : public test::ModelTest {};

struct Routine {
  const char* name;
  std::function<bool()> take;
  std::function<int&()> count;
  int cap;
  const char* warning;
};

TEST_F(Slots, EachTableFillsToItsCapacityThenStops)
{
  const int corner = 5;
  const Routine routines[] = {
      {"face", [] { return newface(); }, []() -> int& { return cb.nface; }, kMaxFace,
       "Limit reached for faces: 700\nReduce the number of forms, or remove forms with large indices."},
      {"sector face", [] { return newface(cb.nface, "faces (adding sectors)"); }, []() -> int& { return cb.nface; },
       kMaxFace,
       "Limit reached for faces (adding sectors): 700\nReduce the number of forms, or remove forms with large "
       "indices."},
      {"expanded face", [] { return newface(cb.jwk); }, []() -> int& { return cb.jwk; }, kMaxFace,
       "Limit reached for faces: 700\nReduce the number of forms, or remove forms with large indices."},
      {"corner", [] { return newcorner(); }, []() -> int& { return cb.ncorn; }, kMaxCorn,
       "Limit reached for corners: 800\nReduce the number of forms, or remove forms with large indices."},
      {"sector corner", [] { return newcorner(cb.ncwk); }, []() -> int& { return cb.ncwk; }, kMaxCorn,
       "Limit reached for corners: 800\nReduce the number of forms, or remove forms with large indices."},
      {"edge", [] { return newedge(); }, []() -> int& { return cb.nedge; }, kMaxEdge,
       "Limit reached for edges: 1600\nReduce the number of forms, or remove forms with large indices."},
      {"face on corner", [&] { return addcornface(corner, 9); }, [&]() -> int& { return cb.cornnf(corner); }, kMaxFpc,
       "Limit reached for faces on corner: 24\nReduce the number of forms, or remove forms with large indices."},
      {"symmetry element", [] { return newsymel(); }, []() -> int& { return cb.jwk; }, kMaxSymEl,
       "Limit reached for symmetry elements: 120"},
      {"composition-plane face", [] { return newcpface(); }, []() -> int& { return cb.ncpface; }, kMaxCpFace,
       "Limit reached for composition-plane faces: 420"},
  };
  for (const Routine& r : routines) {
    SCOPED_TRACE(r.name);
    ui.clear();
    sb.iabort = 0;
    // The last free slot is taken silently.
    r.count() = r.cap - 1;
    EXPECT_TRUE(r.take());
    EXPECT_EQ(r.count(), r.cap);
    EXPECT_EQ(ui.count("message"), 0);
    EXPECT_EQ(sb.iabort, 0);
    // A full table: the warning, the count held, the calculation stopped.
    EXPECT_FALSE(r.take());
    EXPECT_EQ(r.count(), r.cap);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Warning");
    EXPECT_EQ(ui.of("message")[0].text, r.warning);
    EXPECT_EQ(sb.iabort, 1);
    // A count run past the capacity comes back to it.
    r.count() = r.cap + 3;
    EXPECT_FALSE(r.take());
    EXPECT_EQ(r.count(), r.cap);
  }
}

TEST_F(Slots, CornerFacesAppendOnce)
{
  cb.cornnf(3) = 0;
  EXPECT_FALSE(oncorner(3, 12));
  ASSERT_TRUE(addcornface(3, 12));
  ASSERT_TRUE(addcornface(3, 40));
  EXPECT_EQ(cb.cornnf(3), 2);
  EXPECT_EQ(cb.cornface(1, 3), 12);
  EXPECT_EQ(cb.cornface(2, 3), 40);
  EXPECT_TRUE(oncorner(3, 40));
  EXPECT_FALSE(oncorner(3, 41));
  // A full corner keeps its faces.
  cb.cornnf(3) = kMaxFpc;
  EXPECT_FALSE(addcornface(3, 77));
  EXPECT_NE(cb.cornface(kMaxFpc, 3), 77);
}

// Room in the form table: the warning counts the capacity, or the form reached for
// the data file's list; a full table changes nothing else.
TEST_F(Slots, FormRoomWarnsWithTheCountItReports)
{
  struct Case {
    const char* name;
    int nform, need;
    const char* what;
    Report report;
    bool room;
    const char* warning;  // empty: none
  } cases[] = {
      {"the last form", kMaxForm - 1, 1, "input forms", Report::Capacity, true, ""},
      {"a full table", kMaxForm, 1, "input forms", Report::Capacity, false, "Limit reached for input forms: 200"},
      {"a slot to open", kMaxForm, 1, "forms", Report::Capacity, false, "Limit reached for forms: 200"},
      {"a crystal's three forms fit", kMaxForm - 3, 3, "input forms", Report::Capacity, true, ""},
      {"a crystal's three forms, one too many", kMaxForm - 2, 3, "input forms", Report::Capacity, false,
       "Limit reached for input forms: 200"},
      {"the data file's form 201", kMaxForm, 1, "input forms", Report::Reached, false,
       "Limit reached for input forms: 201"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.clear();
    sb.iabort = 0;
    cb.nform = c.nform;
    EXPECT_EQ(formroom(c.what, c.need, c.report), c.room);
    EXPECT_EQ(cb.nform, c.nform);
    EXPECT_EQ(sb.iabort, 0);
    if (*c.warning) {
      ASSERT_EQ(ui.count("message"), 1);
      EXPECT_EQ(ui.of("message")[0].text, c.warning);
    } else {
      EXPECT_EQ(ui.count("message"), 0);
    }
  }
}

}  // namespace
}  // namespace vx
