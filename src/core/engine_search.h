// The corner search over plane triples: every triple of active faces of the current
// crystal solved through iloop, in the order i < j < k of their active positions.
// Same contract as findcorners (cornfirst/cornlast of the current crystal, corners in
// the order of their first triple). It is the reference the faster search reproduces,
// the way open crystals are still searched, and a second oracle in the tests.
#pragma once

namespace vx {

void triplesearch();

}  // namespace vx
