// One entry function per reader, shared by the libFuzzer targets (target.cpp) and by
// the test that replays the inputs they found (tests/files/fuzz_replay_test.cpp).
//
// Each entry starts from the model the program has before its first file is opened,
// runs one input through its reader the way the program does, and writes back what
// the program would write. Messages and questions go to a quiet user seam (questions
// answered Yes / OK), so nothing waits for a user; the seam stays installed.
//
// A new reader gets its entry here, its name in VORIX_FUZZ_ENTRIES (fuzz/CMakeLists.txt),
// its seeds in the seed step of scripts/fuzz, and its row in kTargets of the replay
// test; what a run finds goes to tests/data/fuzz/NAME.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx::fuzz {

// Called when an input breaks what an entry checks beyond running to its end (a
// settings record written back that reads back otherwise), naming what: prints it and
// aborts, so that the fuzzer keeps the input. The replay test puts a failure there.
extern void (*fault)(const char* what);

// A crystal data file: read (readcryst), calculated as after Open (calcxtl) and
// saved again (writecryst), all in a private temporary folder.
void datafile(const std::uint8_t* data, std::size_t size);

// DERODA: the input as the text file of the start-up directory (read, written back)
// and as the text of a configuration file (its "deroda/" section read and written).
// Each copy written back must read back the same: read at the next start and written
// again, it is the same byte for byte (fault otherwise).
void deroda(const std::uint8_t* data, std::size_t size);

// DEFAULTS: the same two copies as DERODA, checked the same way; a text file that
// fails is written anew.
void defaults(const std::uint8_t* data, std::size_t size);

// A space-group symbol: byte 0 gives the kind (modulo 3: Hermann-Mauguin or
// Schoenflies, Hall, number), byte 1 the crystal system of the crystal (modulo 8) and
// the Volume I convention (bit 3); the rest is the symbol given to setspgrp.
void hall(const std::uint8_t* data, std::size_t size);

// HALL.DAT: the input as the space-group list file, its lines read, each line's three
// symbols taken and the search of Select run for the first line's number.
void halldat(const std::uint8_t* data, std::size_t size);

// A Cartesian symmetry file (.sym) read into the main crystal in the Cartesian mode.
void symfile(const std::uint8_t* data, std::size_t size);

// Operators as xyz text, one per line, each parsed and written back, then the space
// group from all of them (spgfromops). A first line "@L A S" sets the lattice code,
// the acentric flag and the crystal system of the crystal.
void xyz(const std::uint8_t* data, std::size_t size);

// Fixed-column records: the first line of the input is a record format, the rest the
// file. Every record is read with that format and each field by its descriptor (every
// third one by a reader of another kind), then through a conversion list of every
// destination type, and again as a formatted string; the file is then rewound.
void record(const std::uint8_t* data, std::size_t size);

// A free-form INP file imported as the import menu would (options and file dialog
// answered, every question OK), then the crystal computed.
void inp(const std::uint8_t* data, std::size_t size);

// A CIF file imported as the import menu would (options and file dialog answered, the
// second data block chosen where there are several, every question OK), then the
// crystal computed.
void cif(const std::uint8_t* data, std::size_t size);

// A SHELX instruction file imported as the import menu would (options and file dialog
// answered, every question Yes), then the crystal computed. Include lines open
// nothing: the input is its own bytes only.
void shelx(const std::uint8_t* data, std::size_t size);

// A WIEN2K structure file imported as the import menu would, then the crystal computed.
void wien2k(const std::uint8_t* data, std::size_t size);

// An IZA zeolite framework text imported as the import menu would, then the crystal
// computed.
void iza(const std::uint8_t* data, std::size_t size);

// A RIETAN structure file imported as the import menu would, then the crystal computed.
void rietan(const std::uint8_t* data, std::size_t size);
// A GSAS experiment file imported as the import menu would (the second phase chosen
// where there are several), then the crystal computed.
void gsas(const std::uint8_t* data, std::size_t size);

// A FULLPROF control file imported as the import menu would (the second phase chosen
// where there are several), then the crystal computed.
void fullprof(const std::uint8_t* data, std::size_t size);
// An XTLVIEW file imported as the import menu would (the second data set chosen
// where there are several), then the crystal computed.
void xtlview(const std::uint8_t* data, std::size_t size);

// An AM MINERAL file imported as the import menu would (the second data set chosen
// where there are several), then the crystal computed.
void ammin(const std::uint8_t* data, std::size_t size);

// A TREMLOX .tlx file imported as the import menu would, then the crystal computed.
void tremlox(const std::uint8_t* data, std::size_t size);
// An ICSD file imported as the import menu would (options and file dialog answered,
// the second data set chosen where there are several, every question OK), then the
// crystal computed. Byte 0 picks the import type (modulo 4: RETRIEVE, CAN/SND,
// Original, FINDIT); the rest is the file, whose layout comes from its content.
void icsd(const std::uint8_t* data, std::size_t size);
// A KELBO universal file (either version) imported as the import menu would.
void kelbo(const std::uint8_t* data, std::size_t size);

// A Pellor KELBO input file imported as the import menu would.
void pellor(const std::uint8_t* data, std::size_t size);
// A DBWS control file imported as the import menu would (options and file dialog
// answered, the second phase chosen where there are several, every question OK), then
// the crystal computed; a first byte "L" reads the rest as an LHPM file instead.
void dbws(const std::uint8_t* data, std::size_t size);

// A CCDC FDAT file imported as the import menu would (the second entry chosen where
// there are several), then the crystal computed.
void fdat(const std::uint8_t* data, std::size_t size);

// An ORTEP instruction file imported as the import menu would, then the crystal
// computed.
void ortep(const std::uint8_t* data, std::size_t size);

// PPLOT: the input as the plotter description file of the start-up directory, each
// plotter choice read by Get Data, the settings then shown by the pen-plotter dialogs.
void pplot(const std::uint8_t* data, std::size_t size);

// A palette file (.pal) read as the palette dialog's Read File does; one that reads is
// saved again and read back, which must give the same colours.
void palette(const std::uint8_t* data, std::size_t size);

// A Z-matrix file (.zmt) read as the Z-matrix dialog's Read does; one that reads is
// converted with its orientation, its listing made, and saved and read back, which
// must give the same number of rows and an orientation the rule takes without a
// warning.
void zmat(const std::uint8_t* data, std::size_t size);

// Number of messages and questions the seam has received since the last entry began
// (for the tests; cheap to keep).
int messages();

}  // namespace vx::fuzz
