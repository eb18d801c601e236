/*
 * Formats a clock reading into the caller's buffers; the overload without a time takes it from
 * fixedclock or the system first.
 */
#include "core/timedate.h"

#include <cstdio>

namespace vx {

void timedate(char* tim, int timsize, char* dat, int datsize, const std::tm& now)
{
  if (tim && timsize > 0)
    std::snprintf(tim, static_cast<size_t>(timsize), "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
  // tm_mon counts from 0 and tm_year from 1900: 2005 is stored as 105 and prints as " 5".
  if (dat && datsize > 0)
    std::snprintf(dat, static_cast<size_t>(datsize), "%2d/%2d/%2d", now.tm_mon + 1, now.tm_mday,
                  now.tm_year % 100);
}

std::function<std::tm()> fixedclock;

void timedate(char* tim, int timsize, char* dat, int datsize)
{
  std::tm now{};
  if (fixedclock) {
    now = fixedclock();
  } else {
    const std::time_t t = std::time(nullptr);
    localtime_r(&t, &now);
  }
  timedate(tim, timsize, dat, datsize, now);
}

}  // namespace vx
