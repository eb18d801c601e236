// DERODA, the program-wide settings record (output devices, preferences, window
// positions, import tables, movie settings, fonts, b/w patterns, palettes,
// directories), in its two copies: the text file "DERODA" in the start-up directory
// and the "deroda/" section of the per-user configuration.
#pragma once

namespace vx {

// The record as read when neither copy exists: built-in patterns and palettes, copied
// into the drawing's tables.
void derodabuiltin();
// Reads the text file; never reports. Fields after the last line read keep their values.
void readderoda();
// Writes the text file, only once a DERODA copy was read since start-up.
void writederoda();
// Reads the configuration section; false (nothing changed) when there is none.
bool cfgreadscr();
// Writes the configuration section.
void cfgwritescr();

// The stereo angle of Preferences as the records left it (stangpref) becomes the stereo
// angle, over what the display defaults gave: when it is a number within the
// Preferences' range. Otherwise the angle as it stands becomes the one kept. Runs
// after the records have been read.
void keepstereoangle();

// Device resolutions, plotter units, screen resolution and circle step that are zero
// (or negative, or not finite) become their working values (300, 300 dpi, 250 units per inch, 72 dpi, 8 degrees), and
// devaspect and circstep follow; no stored record may leave a zero here.
void settingsfallbacks();

}  // namespace vx
