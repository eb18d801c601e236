// The local time and date as the program prints them.
#pragma once

#include <cstddef>
#include <ctime>
#include <functional>

namespace vx {

// Local time as "%02d:%02d:%02d" (hour, minute, second: "05:07:59") and date as
// "%2d/%2d/%2d" (month, day, year modulo 100): 8 characters and a NUL each, cut to the
// buffer sizes.
// The clock: fixedclock when set (tests and golden files fix the time), else the
// system's local time.
void timedate(char* tim, int timsize, char* dat, int datsize);
extern std::function<std::tm()> fixedclock;
void timedate(char* tim, int timsize, char* dat, int datsize, const std::tm& now);
template <std::size_t A, std::size_t B>
void timedate(char (&tim)[A], char (&dat)[B])
{
  static_assert(A >= 9 && B >= 9, "timedate writes 8 characters and a NUL");
  timedate(tim, static_cast<int>(A), dat, static_cast<int>(B));
}

}  // namespace vx
