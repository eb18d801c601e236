// Entering a sweep case (support/sweep.h) into the model, as the dialogs would: the
// crystal with the start-up defaults, its twin laws and composition planes, its guests.
#pragma once

#include "support/sweep.h"

namespace vx::test {

// The crystal of the case into a cleared model with the start-up defaults.
void enterbase(const SweepCase& c);

// The laws, composition planes and twin settings of the case.
void entertwins(const SweepCase& c);

// The guests of the case and their relations.
void enterguests(const SweepCase& c);

}  // namespace vx::test
