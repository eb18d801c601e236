#include "draw/section.h"

#include "core/crystal_block.h"

namespace vx {

// Placeholder until the section polygon lands: no corners, no edges.
void sectpoly() { cb.nseccorn = cb.nsecedge = 0; }

bool sectinside(int, double, double) { return false; }

void sectionhiding() {}

}  // namespace vx
