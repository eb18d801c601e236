// Restore: the kept fields come back however the scope ends.
#include <array>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/restore.h"

namespace vx {
namespace {

struct Fields {
  int n = 1;
  double d = 2.5;
  std::string s = "kept";
  std::array<int, 4> table = {1, 2, 3, 4};
  double matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

void change(Fields& f)
{
  f.n = 10;
  f.d = -7.0;
  f.s = "changed";
  f.table[2] = 99;
  f.matrix[4] = -1;
}

void expectkept(const Fields& f)
{
  EXPECT_EQ(f.n, 1);
  EXPECT_EQ(f.d, 2.5);
  EXPECT_EQ(f.s, "kept");
  EXPECT_EQ(f.table[2], 3);
  EXPECT_EQ(f.matrix[4], 1);
}

// Changes the fields under a Restore and leaves by the way asked.
enum class Exit { End, Return, Throw };
int leave(Fields& f, Exit how)
{
  Restore keep(f.n, f.d, f.s, f.table, f.matrix);
  change(f);
  if (how == Exit::Return) return 1;
  if (how == Exit::Throw) throw std::runtime_error("out");
  f.n = 11;
  return 0;
}

TEST(Restore, EveryWayOutPutsTheFieldsBack)
{
  for (Exit how : {Exit::End, Exit::Return, Exit::Throw}) {
    SCOPED_TRACE(static_cast<int>(how));
    Fields f;
    if (how == Exit::Throw)
      EXPECT_THROW(leave(f, how), std::runtime_error);
    else
      leave(f, how);
    expectkept(f);
  }
}

TEST(Restore, RestoreNowAndAgainAtTheEnd)
{
  Fields f;
  {
    Restore keep(f.n, f.d);
    change(f);
    keep.restore();
    EXPECT_EQ(f.n, 1);
    EXPECT_EQ(f.d, 2.5);
    EXPECT_EQ(f.s, "changed");  // not kept
    f.n = 5;
  }
  EXPECT_EQ(f.n, 1);
}

TEST(Restore, FieldsKeptLaterAndTwice)
{
  Fields f;
  {
    Restore keep;
    keep.keep(f.n);
    f.n = 2;
    keep.keep(f.n, f.table[0]);  // kept again with 2: the first value wins
    f.n = 3;
    f.table[0] = 8;
  }
  EXPECT_EQ(f.n, 1);
  EXPECT_EQ(f.table[0], 1);
}

}  // namespace
}  // namespace vx
