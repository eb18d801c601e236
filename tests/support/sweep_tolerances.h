// The tolerances of the sweep's oracle (support/sweep_oracle.h, polytope.h, crossings.h
// and the sweep's checks), its own. Where the oracle must decide as the engine does (a
// corner the cut puts on a plane, a point strictly inside a crystal, a plane a law
// leaves in place, a face the alignment leaves where it is), the figure is the
// engine's, and Sweep.TheOraclesTolerancesAreTheEnginesWhereTheyMustAgree pins each
// against the engine's: a change of one side alone fails there, not in the sweep.
#pragma once

namespace vx::test {

// A corner within this of a composition plane, relative to the largest face distance
// (at least 1), lies on the plane: the contact cut takes it so.
inline constexpr double kOracleTouch = 2e-7;

// A point lies strictly inside a crystal when it lies beyond all its planes by more
// than this.
inline constexpr double kOracleStrict = 1e-5;

// Faces of two crystals lie in one plane when their unit normals and their distances
// agree within this in each component: the line where a face of one crystal meets a
// face of another that lies in the plane of a further face of the first is that
// crystal's own edge, no intercrystal edge.
inline constexpr double kOracleSamePlane = 5e-7;

// A law leaves a composition plane in place when the plane's turned unit normal agrees
// with its own within this in each component.
inline constexpr double kOracleSameTurn = 1e-5;

// The alignment of a guest turns its face normal into the y-z plane only when the
// normal's x-z part is longer than this.
inline constexpr double kOracleAlignSkip = 1e-4;

// A contact guest rests this far beyond the host face (0.001 as the program holds it,
// in single precision).
inline const double kOracleContactGap = static_cast<double>(0.001f);

// How closely the oracle's planes of a twin are the program's, per unit of the distance
// from the centre: both turn by the same formula and pi, and differ by their rounding.
inline constexpr double kTwinRounding = 1e-9;

// The noise in the turns of an intergrowth's crystals: the program aligns a face by the
// arc cosine of its normal's component along an axis, which a rounding of a cosine of 1
// makes some 1.5e-8 rad; the crystals of an intergrowth go through some ten such turns.
inline constexpr double kAlignNoise = 1e-7;

}  // namespace vx::test
