/*
 * Writes a setting only when the caller's range takes the value; otherwise the old value stands.
 */
#include "core/viewsettings.h"

#include "core/state_block.h"

namespace vx {

namespace {

bool store(double& setting, double value, const SettingRange& range)
{
  if (!range.holds(value)) return false;
  setting = value;
  return true;
}

}  // namespace

bool SettingRange::holds(double value) const
{
  constexpr double inf = std::numeric_limits<double>::infinity();
  // A NaN fails both comparisons below, so this early return alone lets it through.
  if (lo == -inf && hi == inf) return true;
  return value >= lo && value <= hi;
}

bool setstereoangle(double value, const SettingRange& range) { return store(sb.stangle, value, range); }

bool setperspdist(double value, const SettingRange& range) { return store(sb.perspdist, value, range); }

}  // namespace vx
