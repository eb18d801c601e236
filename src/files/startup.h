// Start-up settings: the empty model a new data set starts from (core/freshstart.h),
// built-in defaults of every program-wide setting and crystal display setting, then
// the stored DERODA and DEFAULTS records, then the values no record may change
// (tolerances, constants, capacities) and the clinographic view.
#pragma once

namespace vx {

// Runs once, after sb.config exists and sb.startdir is known.
void initsettings();

// The crystal display defaults from the configuration, or else from the DEFAULTS
// file, which then go into the configuration.
void readstoreddefaults();

// The fonts' faces and sizes made usable after settings were read.
void fontfixups();

// Every setting at its built-in value, as initsettings leaves them on a first run, but
// without reading or writing any stored record or changing the current folder: for
// the headless tools that read and calculate data files.
void initdefaults();

}  // namespace vx
