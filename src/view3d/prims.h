// OpenGL drawing primitives of the 3D view: materials from packed colours, quadrics,
// spheres, rods, line segments and text labels. Each issues OpenGL calls into the
// current context.
//
// glsegment, gltext and gllabel take model points and reorder them to OpenGL's frame
// themselves; glsphere and glrod take points already in OpenGL order.
#pragma once

#include "view3d/glstate.h"

namespace vx {

// The light direction cb.lightdir normalised, in OpenGL order (y, z, x). A zero or
// unusable direction gives the default (-0.2, 0.2, 0.6) normalised.
P3 gllightdir();

// Emissive material for lines: ambient, diffuse and specular black, emission the colour.
void glmatcolor(int colour);
// Lit material, front and back: the record is diffuse, specular, emission, ambient
// (0..1), shininess (0..128); every vector carries r3.glalpha.
void glmaterial(int colour, const double mat[5]);

// Makes the three quadric objects of r3, writes the light direction into the first
// record of the light table, sets the quadric detail and clears the projection centre
// and centre depth (band renderer).
void glquadrics();
// Makes the three quadric objects of r3 (frame renderer; the light table is left alone).
void glmakequadrics();
// Deletes the quadric objects of r3.
void glfreequadrics();
// Quadric detail 20, 20, 10, 1; clears the projection centre and the centre depth.
void gldefaults();

void glsphere(double r, double x, double y, double z);
// A cylinder from point 2 to point 1; ends != 0 closes both ends with discs.
// slices 0 uses r3.cylslices.
void glrod(double x1, double y1, double z1, double x2, double y2, double z2, double radius,
           double length, int ends, int slices = 0);
// One line between model points, lifted by 1.002 while faces are shown. Returns 1.
int glsegment(double x1, double y1, double z1, double x2, double y2, double z2);

// Label at model point (x, y, z), nudged dx towards the viewer, in the font of the
// current list base.
void gltext(double x, double y, double z, double dx, const char* text, int boxcolour,
            int textcolour, double offright, double offup, int opaque, int count, int centred);
// Face label with an optional bar line one line above it (Miller indices with bars).
void gllabel(double x, double y, double z, double dx, const char* text, const char* bars,
             int unused, int textcolour, double offright, double offup, int opaque, int count,
             int centred);

// The label fonts: face labels (lists 1000..1127) when labels are on, axis labels
// (2000..2127) when labelled axes are shown; list base 1000. Returns 1.
int glfonts();
// Deletes the font lists glfonts made.
void glfreefonts();
// Sets the display-list base of the label text (1000 face labels, 2000 axis labels);
// qdtextsize then measures in that font.
void gllistbase(int base);

// Model units of one inch of the output: its dots per inch over its dots per model
// unit, as the label sizes take them (scrres, scrscale). The face labels' offsets are
// inches.
double glinchunits();

// Label font sizes in pixels: face labels labfontsize x scrres / 72, axis labels that
// times axlabscale, to the nearest integer (halves away from zero).
int glfacefontpixels();
int glaxisfontpixels();

}  // namespace vx
