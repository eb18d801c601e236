// The name the save chooser of every output proposes: the data set's own, with the
// output's extension ("quartz.vxm": "quartz.eps"); "untitled" while it has no name.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/modes.h"
#include "core/state_block.h"
#include "files/startup.h"
#include "output/outseams.h"
#include "output/writers.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx::test {

namespace {

class SaveNames : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    restorewriters();
    outseams() = OutSeams{};
  }
  void TearDown() override
  {
    outseams() = OutSeams{};
    ModelTest::TearDown();
  }
};

}  // namespace

TEST_F(SaveNames, TheDataSetsNameWithTheOutputsExtension)
{
  const struct {
    const char* dataname;
    const char* ext;
    const char* proposed;
  } rows[] = {
      {"quartz.vxm", "eps", "quartz.eps"},
      {"Untitled.vxm", "png", "Untitled.png"},  // a new data set before its first save
      {"quartz", "pict", "quartz.pict"},        // a name without an extension
      {"twin.v2.vxm", "wrl", "twin.v2.wrl"},    // only the last extension is replaced
      {".vxm", "stl", ".vxm.stl"},              // a dot that begins the name is no extension
      {"quartz.vxm", "MOV", "quartz.MOV"},      // the extension as the output spells it
      {"", "eps", "untitled.eps"},              // no data set name yet
      {"  ", "pgl", "untitled.pgl"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.dataname);
    sb.dataname = r.dataname;
    EXPECT_EQ(outputname(r.ext), r.proposed);
  }
}

// Each output's chooser, cancelled: what it proposed, and nothing written.
TEST_F(SaveNames, EveryOutputProposesTheDataSetsName)
{
  ASSERT_TRUE(loadsample("quartz.vxm"));
  sb.dataname = "quartz.vxm";
  sb.psdest = 1;   // the PostScript outputs to a file, not to the printer
  sb.pldest = 1;   // the plotter output to a file
  sb.movfps = 15;  // a frame rate the movie writers take
  sb.movwh[0] = sb.movwh[1] = 64;
  std::vector<std::string> proposed;
  outseams().savefile = [&proposed](const std::string&, const std::string&, const std::string& name, const std::string&,
                                    const std::string&, std::string&) {
    proposed.push_back(name);
    return false;
  };
  outseams().moviefile = [&proposed](const std::string&, const std::string&, const std::string& name) {
    proposed.push_back(name);
    return std::string();
  };
  const struct {
    const char* output;
    std::function<void()> write;
    const char* name;
  } outputs[] = {
      {"EPS", [] { writers().eps(0, 0, 1200, 1200); }, "quartz.eps"},
      {"EPS bitmap", [] { writers().epsimage(0, 0, 400, 400); }, "quartz.eps"},
      {"pen plotter", [] { writers().plot(0, 0, 4000, 4000); }, "quartz.pgl"},
      {"PICT bitmap", [] { writers().bitmappict(0, 100, 100, 8); }, "quartz.pict"},
      {"PICT vector", [] { writers().vectorpict(0, 100, 100); }, "quartz.pict"},
      {"PNG", [] { writers().raster(100, 100, 8); }, "quartz.png"},
      {"QuickTime movie", [] { writers().movie(); }, "quartz.mov"},
      {"Flash movie", [] { writers().flash(64, 64, 8); }, "quartz.swf"},
      {"VRML", [] { writers().vrml(); }, "quartz.wrl"},
      {"POV-Ray", [] { writers().pov(); }, "quartz.pov"},
      {"Wavefront", [] { writers().obj(); }, "quartz.obj"},
      {"StereoLithography", [] { writers().stl(); }, "quartz.stl"},
  };
  for (const auto& o : outputs) {
    SCOPED_TRACE(o.output);
    proposed.clear();
    sb.devcode = kDevScreen;
    o.write();
    EXPECT_EQ(proposed, std::vector<std::string>{o.name});
  }
}

}  // namespace vx::test
