// The Cartesian-mode samples of data/cartesian: what the generator writes, byte for
// byte, and the quasicrystal's pentagonal dodecahedron as it opens (from the
// standard mode, after the question to switch) and calculates.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

const std::string kCartSamples = std::string(VORIX_SOURCE_DIR) + "/data/cartesian";

std::vector<std::string> vxmfiles(const std::string& dir)
{
  std::vector<std::string> v;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".vxm") v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}

class CartSamples : public test::ModelTest {};

TEST_F(CartSamples, TheGeneratorWritesTheCommittedFilesByteForByte)
{
  const std::string out = test::tempDir("mksamples_cart");
  const std::string cmd = std::string("'") + VORIX_TOOLS_DIR + "/mksamples_cart' '" + out + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const std::vector<std::string> made = vxmfiles(out);
  EXPECT_EQ(made, vxmfiles(kCartSamples)) << "a sample without a generator, or not committed";
  for (const std::string& name : made) {
    const std::string a = dev::slurp(out + "/" + name), b = dev::slurp(kCartSamples + "/" + name);
    EXPECT_FALSE(a.empty()) << name;
    EXPECT_TRUE(a == b) << "data/cartesian/" << name << " differs from the generator's output";
  }
}

// Opened from the standard mode (OK to switching), the quasicrystal has the 60
// icosahedral matrices, and its one form along a five-fold axis makes the pentagonal
// dodecahedron: 12 faces of 5 corners, 20 corners of 3 faces, 30 edges, every corner
// on its faces and inside the others.
TEST_F(CartSamples, TheQuasicrystalIsAPentagonalDodecahedron)
{
  clearmodel();
  initdefaults();
  ui.answers.push_back(ui::Answer::Ok);
  int status = -1;
  readcryst(0, (kCartSamples + "/quasicrystal-dodecahedron.vxm").c_str(), status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(ui.count("question"), 1);
  EXPECT_EQ(ui.of("question")[0].text,
            "VORIX is in standard mode and this is a DUZUVA file - do you want to switch to DUZUVA mode ?");
  EXPECT_EQ(cb.cartmode, 1);
  EXPECT_EQ(cb.nsymmat(1), 60);
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(cb.facelast(1) - cb.facefirst(1) + 1, 12);
  EXPECT_EQ(cb.cornlast(1) - cb.cornfirst(1) + 1, 20);
  EXPECT_EQ(cb.edgelast(1) - cb.edgefirst(1) + 1, 30);
  std::vector<int> cornersof(cb.facelast(1) + 1, 0);
  for (int c = cb.cornfirst(1); c <= cb.cornlast(1); c++) {
    std::set<int> on;
    for (int s = 1; s <= cb.cornnf(c); s++) on.insert(cb.cornface(s, c));
    EXPECT_EQ(on.size(), 3u) << "corner " << c;
    for (int f = cb.facefirst(1); f <= cb.facelast(1); f++) {
      const double s = cb.facenorm(1, f) * cb.cornxyz(1, c) + cb.facenorm(2, f) * cb.cornxyz(2, c) +
                       cb.facenorm(3, f) * cb.cornxyz(3, c) - cb.facedist(f);
      if (on.count(f)) {
        EXPECT_NEAR(s, 0.0, 1e-7) << "corner " << c << " face " << f;
        cornersof[f]++;
      } else {
        EXPECT_LT(s, 1e-7) << "corner " << c << " outside face " << f;
      }
    }
  }
  for (int f = cb.facefirst(1); f <= cb.facelast(1); f++) EXPECT_EQ(cornersof[f], 5) << "face " << f;
}

}  // namespace
}  // namespace vx
