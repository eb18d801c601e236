// The window-free half of "Clinographic Viewing": switching the clinographic view on
// turns the model by cb.clinomat (a turn of -18.4 degrees about z, then 9.5 about y)
// and makes its triples the clinographic axes; switching it off turns the model back
// by the transpose.
#pragma once

namespace vx {

// The radio choices.
enum ClinoChoice { kClinoOn = 0, kClinoOff = 1 };

struct ClinoFields {
  bool replot = true;
  int choice = kClinoOff;  // the current state at opening
};

ClinoFields clino_copyin();
// OK: the turn into or out of the clinographic view, which the kept orientation
// takes up. False when the choice is the current state (nothing turned).
bool clino_ok(const ClinoFields& f);

}  // namespace vx
