// Type and creator in the Finder information attribute of a file.
#include "platform/macfile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/xattr.h>

#include "devsupport/textfile.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

constexpr const char* attr = "user.com.apple.FinderInfo";

using dev::slurp;

std::string writefile(const std::string& dir, const char* name, const std::string& body)
{
  const std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary) << body;
  return path;
}

// Whether the folder's file system keeps user attributes at all.
bool xattrswork(const std::string& dir)
{
  const std::string probe = writefile(dir, "probe", "x");
  return setxattr(probe.c_str(), "user.vorix.probe", "1", 1, 0) == 0;
}

TEST(Setftype, WritesTypeAndCreatorAndKeepsTheRest)
{
  const std::string dir = tempDir("setftype");
  const std::string body = "line one\nline two\n";
  const std::string path = writefile(dir, "RESULTS.VXO", body);

  if (!xattrswork(dir)) {
    // No attributes here: the call reports it and leaves the file alone.
    EXPECT_NE(setftype(0, "TEXT", "VORX", path.c_str()), 0);
    EXPECT_EQ(slurp(path), body);
    RecordProperty("xattr", "the temporary folder keeps no user attributes: fallback only");
    return;
  }

  ASSERT_EQ(setftype(0, "TEXT", "VORX", path.c_str()), 0);
  unsigned char info[64];
  ASSERT_EQ(getxattr(path.c_str(), attr, info, sizeof info), 32);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(info), 8), "TEXTVORX");
  for (int k = 8; k < 32; k++) EXPECT_EQ(info[k], 0) << k;
  EXPECT_EQ(slurp(path), body);

  // Finder flags and the rest of an existing record survive a new type.
  for (int k = 8; k < 32; k++) info[k] = static_cast<unsigned char>(k);
  ASSERT_EQ(setxattr(path.c_str(), attr, info, 32, 0), 0);
  ASSERT_EQ(setftype(0, "EPSF", "ttxt", path.c_str()), 0);
  unsigned char again[32];
  ASSERT_EQ(getxattr(path.c_str(), attr, again, sizeof again), 32);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(again), 8), "EPSFttxt");
  for (int k = 8; k < 32; k++) EXPECT_EQ(again[k], k) << k;

  // A short code is padded with blanks; an attribute of the wrong size is replaced.
  ASSERT_EQ(setxattr(path.c_str(), attr, "junk", 4, 0), 0);
  ASSERT_EQ(setftype(0, "PDF", "POV3", path.c_str()), 0);
  ASSERT_EQ(getxattr(path.c_str(), attr, again, sizeof again), 32);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(again), 8), "PDF POV3");
  for (int k = 8; k < 32; k++) EXPECT_EQ(again[k], 0) << k;
}

TEST(Setftype, MissingFileFailsQuietly)
{
  const std::string dir = tempDir("setftype-missing");
  const std::string path = dir + "/nothing.vxm";
  EXPECT_NE(setftype(0, "TEXT", "VORX", path.c_str()), 0);
  std::ifstream in(path);
  EXPECT_FALSE(in.good());  // no file was created
  EXPECT_NE(setftype(0, "TEXT", "VORX", ""), 0);
  EXPECT_NE(setftype(0, "TEXT", "VORX", nullptr), 0);
}

}  // namespace
}  // namespace vx::test
