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
  // The plane holds the edges or corners it meets (to the rounding of the law's turn);
  // false where it passes them a hair off, closer than a check of which corners lie on
  // a face can tell (some 1e-6).
  bool exact = true;
};

// Every such twin, each built into a cleared model with the start-up defaults; also
// twins whose planes pass a hair off edges and corners, and those of twoplanecuts with
// "Edges in faces" off.
const std::vector<EdgeCut>& edgecuts();

// Contact twins of two composition planes, "Edges in faces" on or off as asked: the
// corners where the planes meet faces of the crystal bound each individual whatever
// that drawing setting.
struct TwoPlaneCut {
  std::string name;
  std::function<::testing::AssertionResult(bool edgesinfaces)> build;
};
const std::vector<TwoPlaneCut>& twoplanecuts();

// The name of the Carlsbad law as a contact twin among them: orthoclase.vxm, a half turn
// about [001], the composition plane (010) through the edges where the prism faces meet.
inline constexpr const char* kCarlsbadContact = "orthoclase, rotation 180 about [001], plane (010)";

}  // namespace vx::test
