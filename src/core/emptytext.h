// The empty-text marker of the files: a text of nothing but blanks is stored as "*".
#pragma once

namespace vx {

// Copies src into dest (of destsize bytes) unless it holds nothing but blanks and
// newlines (or is empty): then dest becomes "*", the empty-text marker of the files.
void starblank(char* dest, int destsize, const char* src);

}  // namespace vx
