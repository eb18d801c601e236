// Striated faces: sets of parallel lines on the faces of one form, running along the
// edge each meets a face of a second form, whole or as random strokes.
#pragma once

#include <functional>

namespace vx {

// Output types of the striations.
enum StriOut { kStri2D = 0, kStriGL = 1, kStriHook = 2 };

// Where output type 1 sends its lines: the OpenGL material of the striation colour,
// then one segment per line or stroke (model coordinates).
struct StrokeSink {
  virtual ~StrokeSink() = default;
  virtual void material(int colour) = 0;
  virtual void segment(const double* p1, const double* p2) = 0;
};

// Draws every striation definition on the current calculated model for output type
// `type` (type 1 through `sink`). The model is unchanged afterwards.
void striations(int type, StrokeSink* sink = nullptr);

// The generator of random fractions in [0, 1) of the random strokes; an empty function
// restores the default (unseeded) one. Tests install a seeded one.
void setstrokerandom(std::function<double()> fraction);

}  // namespace vx
