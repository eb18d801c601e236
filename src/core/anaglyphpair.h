// The colours of the anaglyph picture: red with blue, green or cyan, red drawn first
// on a black background and second on a white one.
#pragma once

namespace vx {

// The pairs, as numbered by the anaglyph settings: red with blue, green or cyan.
enum AnaglyphPair { kRedBlue = 0, kRedGreen = 1, kRedCyan = 2 };

// The pair the stored colours stand for: the colour beside red (the second picture's
// on black, the first's on white); blue and green name their pair, any other colour
// gives red/cyan.
int anaglyphpair();

// Stores the background colour (white or black) in anabg and the pair in anacol in
// the order the background wants; anawhite is the caller's.
void setanaglyph(bool white, int pair);

}  // namespace vx
