// The FULLPROF control-file reader (.pcr): the title, and of one phase its symbol,
// centre flag, symmetry operators and cell. The file is free-format text whose line
// count each number decides, so every line is walked to reach the phase; atom lines
// are parsed and handed to the atom hook, which keeps nothing.
#pragma once

namespace vx {

// The reader of import type 14. False when the options, the file or the phase choice
// was cancelled, or a line is missing, short or longer than 127 characters (the
// message has been shown); the model is then as it was.
bool readfullprof(const char* file);

}  // namespace vx
