// Placeholder until the PostScript stream is built: replaced whole by its owner.
#include "draw/psprims.h"

namespace vx {

void psbegin() {}
void psprolog() {}
void psfontcmd() {}
void pspage(double&, double&) {}
void psend() {}
void pssave() {}
void psrestore() {}
void psclip() {}

}  // namespace vx
