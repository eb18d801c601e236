// Changes of the view that the graphics window's commands make to the model: the
// zoom step of the Shift+= and Shift+- keys, the clinographic view switched on and
// off, and the return to the initial or the file's orientation.
#pragma once

namespace vx {

// One zoom step of the drawing (1.05, smaller: 1 / 1.05): the three fixed factors
// and the device scales they give in scale mode 2, the relative scale otherwise.
void zoomdrawing(bool smaller);
// Zooms the drawing by factor as one step does (the right bar's rescale buttons).
void zoomby(double factor);

// Switches the clinographic view: on, the model turns by the clinographic matrix,
// whose axes become the viewing frame; off, the turn is undone and the frame is the
// unit frame again.
void toggleclinoview();

// Undoes the turns made since the orientation was set up (keptmat), then takes the
// clinographic setting of the data set. initial 0 also undoes the file's orientation
// (filemat) and leaves the clinographic view off. A stereo-pair turn in force ends:
// strotang 0 and the light direction as the shading settings last set it.
void resetorientation(int initial);

// Sets rotaxis to axis a (0 x, 1 y, 2 z; clamped) of the viewing frame: the viewer's
// axis, or that axis of the clinographic frame while the clinographic view is on. The
// continuous rotation and the rotation movies turn about it.
void frameaxis(int a);

// The step of the continuous rotation: continc degrees about frame axis contaxis
// (frameaxis). Leaves the step in viewmat (and its axis in rotaxis) and copies it into
// step.
void continstep(double step[9]);

}  // namespace vx
