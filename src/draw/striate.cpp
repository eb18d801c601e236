#include "draw/striate.h"

namespace vx {

// Placeholder until the striation drawing lands.
void striations(int, StrokeSink*) {}

void setstrokerandom(std::function<double()>) {}

}  // namespace vx
