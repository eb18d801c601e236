// Shared by the tests of the plotter description file and the pen-plotter settings:
// the plotter settings a PPLOT entry fills, taken as one value, and a start-up
// folder of their own with a PPLOT in it.
#pragma once

#include <ostream>
#include <string>

#include "core/state_block.h"
#include "support/fixture.h"

namespace vx::test {

struct PlotterState {
  std::string name;
  double maxx, maxy, units, finx, finy;
  int type;
  std::string up, down, term, raise, speed, pen, start, end;

  bool operator==(const PlotterState&) const = default;
  friend void PrintTo(const PlotterState& p, std::ostream* os)
  {
    *os << p.name << " " << p.maxx << " " << p.maxy << " " << p.units << " | " << p.finx << " " << p.finy << " | "
        << p.type << " " << p.up << " " << p.down << " " << p.term << " " << p.raise << " " << p.speed << " " << p.pen
        << " | " << p.start << " " << p.end;
  }
};

inline PlotterState plotterstate()
{
  return {sb.plname.c_str(), sb.plmax[0],     sb.plmax[1],      sb.plunits,       sb.plfinish[0],
          sb.plfinish[1],     sb.pltype,       sb.hpup.c_str(),  sb.hpdown.c_str(), sb.hpterm.c_str(),
          sb.hpraise.c_str(), sb.hpspeed.c_str(), sb.hppen.c_str(), sb.hpstart.c_str(), sb.hpend.c_str()};
}

// Settings no entry of the test files holds, so that every stored field shows.
inline void setplotter(const PlotterState& p)
{
  sb.plname = p.name.c_str();
  sb.plmax[0] = p.maxx;
  sb.plmax[1] = p.maxy;
  sb.plunits = p.units;
  sb.plfinish[0] = p.finx;
  sb.plfinish[1] = p.finy;
  sb.pltype = p.type;
  sb.hpup = p.up.c_str();
  sb.hpdown = p.down.c_str();
  sb.hpterm = p.term.c_str();
  sb.hpraise = p.raise.c_str();
  sb.hpspeed = p.speed.c_str();
  sb.hppen = p.pen.c_str();
  sb.hpstart = p.start.c_str();
  sb.hpend = p.end.c_str();
}

inline const PlotterState kBefore = {"BEFORE", 1, 2, 3, 4, 5, 1, "u", "d", "t", "r", "s", "p", "st", "en"};

}  // namespace vx::test
