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
//
// The symmetry-equivalent primary and secondary faces come from expanding both forms
// (repeated faces kept) on two temporary crystals; when the model has no room for
// them the striations are not drawn and a message says which table is full. Lines
// per face and individual are at most 100; a definition whose spacing is not a
// positive number draws nothing. A primary or secondary face or the edge between them
// not found on the crystal is reported naming the definition ("Striation number 2:
// Secondary face not found"), and that face is passed over.
void striations(int type, StrokeSink* sink = nullptr);

// The generator of random fractions in [0, 1) of the random strokes; an empty function
// restores the default (unseeded) one. Tests install a seeded one. Either way the
// next line starts with a gap again.
void setstrokerandom(std::function<double()> fraction);

// The line p1-p2 as random strokes for output type `type`: strokes of at most
// strilen and gaps of at most strigap, alternating; successive lines start with a gap
// and with a stroke in turn. With strilen or strigap not a positive number the line
// is drawn whole. Returns 0 when a stroke failed (plotter), else 1.
int randstrokes(const double* p1, const double* p2, int type, StrokeSink* sink = nullptr);

// Faces one form makes when it is expanded in point group ipg (rhombohedral axes
// when rhomb) with repeated faces kept: every generator doubles the faces once per
// image it adds.
int keptformfaces(int ipg, bool rhomb);

}  // namespace vx
