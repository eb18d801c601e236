// Contact twins whose composition plane runs through edges or corners of an individual,
// made as a user makes them: a crystal, a twin law and a composition plane entered,
// then calculated. The plane holds an edge of the main crystal or of the individual's
// uncut crystal, so faces on the far side touch the kept half along that edge only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vx::test {

struct EdgeCut {
  std::string name;
  std::function<::testing::AssertionResult()> build;
};

// Every such twin, each built into a cleared model with the start-up defaults.
const std::vector<EdgeCut>& edgecuts();

// The name of the Carlsbad law as a contact twin among them: orthoclase.vxm, a half turn
// about [001], the composition plane (010) through the edges where the prism faces meet.
inline constexpr const char* kCarlsbadContact = "orthoclase, rotation 180 about [001], plane (010)";

}  // namespace vx::test
