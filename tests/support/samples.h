// The sample crystals of data/samples and other data files read into the model as the
// program opens them.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace vx::test {

// The path of data/samples/name.
std::string samplepath(const std::string& name);

// Reads the data file at path into the model as Open does (readcryst); a failure
// names the file and the read status.
::testing::AssertionResult readdata(const std::string& path);

// readdata, then calculates the model; a failure names the file and the step that
// stopped.
::testing::AssertionResult loaddata(const std::string& path);

// The sample data/samples/name read (readsample), read and calculated (loadsample),
// or read and calculated into a cleared model with the start-up defaults
// (opensample).
::testing::AssertionResult readsample(const std::string& name);
::testing::AssertionResult loadsample(const std::string& name);
::testing::AssertionResult opensample(const std::string& name);

// quartz.vxm opened (opensample) as a Dauphine twin: a second individual turned 180
// degrees about [001] interpenetrating the first (twinmode 1), so that the prism
// faces of the two lie in the same planes; calculated.
::testing::AssertionResult opendauphine();

}  // namespace vx::test
