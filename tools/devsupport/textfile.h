// Whole files as text, for the tests, tools and benchmarks.
#pragma once

#include <string>
#include <vector>

namespace vx::dev {

// The whole file, byte for byte; empty when it cannot be read.
std::string slurp(const std::string& path);

// Writes text as the whole file, byte for byte. False when it could not be written.
bool spill(const std::string& path, const std::string& text);

// The lines of a text without their line ends ("\n"; a last line without one counts).
std::vector<std::string> lines(const std::string& text);

}  // namespace vx::dev
