// Start-up settings: built-in defaults of every program-wide setting and crystal
// display setting, then the stored DERODA and DEFAULTS records, then the values no
// record may change (tolerances, constants, capacities) and the clinographic view.
#pragma once

namespace vx {

// Runs once, after sb.config exists and sb.startdir is known.
void initsettings();

}  // namespace vx
