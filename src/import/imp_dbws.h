// The DBWS and LHPM control-file reader: a fixed sequence of cards, then one block of
// cards per phase; the chosen phase gives title, space-group symbol and cell. Atom
// cards are parsed and handed to the atom hooks; every other card is read and dropped.
#pragma once

namespace vx {

// kind 0 reads a DBWS file (import type 4), 1 an LHPM file (type 5). False when a
// dialog or the phase chooser was cancelled, the file does not open or a card cannot
// be read (the message has been shown).
bool readdbws(int kind);

// The readers of the import table: DBWS and LHPM.
bool readdbwsfile(const char* file);
bool readlhpmfile(const char* file);

}  // namespace vx
