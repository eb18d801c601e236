// Inputs the fuzz targets found (tests/data/fuzz/TARGET), replayed through the same
// entry functions as the targets, and the faults they showed, each tested directly.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "entries.h"
#include "files/datafile.h"
#include "files/defaults.h"
#include "files/deroda.h"
#include "files/settings_support.h"
#include "files/settingsio.h"
#include "spacegroup/sg_lib.h"
#include "support/fixture.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  void (*entry)(const std::uint8_t*, std::size_t);
};

// One row per target of fuzz/CMakeLists.txt, in its order.
const Target kTargets[] = {
    {"datafile", fuzz::datafile}, {"deroda", fuzz::deroda}, {"defaults", fuzz::defaults},
    {"hall", fuzz::hall}, {"halldat", fuzz::halldat}, {"symfile", fuzz::symfile}, {"xyz", fuzz::xyz},
    {"record", fuzz::record}, {"inp", fuzz::inp}, {"cif", fuzz::cif}, {"shelx", fuzz::shelx},
    {"wien2k", fuzz::wien2k}, {"iza", fuzz::iza}, {"rietan", fuzz::rietan},
    {"gsas", fuzz::gsas}, {"fullprof", fuzz::fullprof},
    {"xtlview", fuzz::xtlview}, {"ammin", fuzz::ammin}, {"tremlox", fuzz::tremlox}, {"icsd", fuzz::icsd},
    {"kelbo", fuzz::kelbo}, {"pellor", fuzz::pellor},
    {"dbws", fuzz::dbws}, {"fdat", fuzz::fdat}, {"ortep", fuzz::ortep},
    {"pplot", fuzz::pplot}, {"palette", fuzz::palette}, {"zmat", fuzz::zmat},
};

const fs::path kFixtures = fs::path(VORIX_TEST_DATA) / "fuzz";

// The fixture folder of a target: whether it could be read, how many entries it holds
// and its files, sorted.
struct Folder {
  bool read = false;
  int entries = 0;
  std::vector<std::string> files;
};

Folder fixtures(const char* target)
{
  Folder f;
  std::error_code ec;
  fs::directory_iterator it(kFixtures / target, ec);
  if (ec) return f;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return f;
    f.entries++;
    if (it->is_regular_file()) f.files.push_back(it->path().string());
  }
  std::sort(f.files.begin(), f.files.end());
  f.read = true;
  return f;
}

// What no input may break: every count inside its table.
void expectBounded()
{
  EXPECT_GE(cb.nxtl, 0);
  EXPECT_LE(cb.nxtl, cb.maxxtl);
  EXPECT_LE(cb.nform, cb.maxform);
  EXPECT_LE(cb.nface, cb.maxface);
  EXPECT_LE(cb.ncorn, cb.maxcorn);
  EXPECT_LE(cb.nedge, cb.maxedge);
  EXPECT_LE(cb.nsymxyz, kMaxSymXyz);
  EXPECT_LE(sb.nkeyword, 100);
}

class FuzzReplay : public test::ModelTest {};

// Each found input runs to its end (under the sanitizers in the asan build), leaves
// the model inside its tables and passes what its entry checks. Every target has its folder with at least one input,
// and every entry of a folder is an input that ran.
TEST_F(FuzzReplay, EveryFoundInputRunsThroughItsEntry)
{
  // What an entry checks beyond its end (a settings record reading back as written)
  // fails the test here.
  struct Faults {
    Faults()
    {
      old = fuzz::fault;
      fuzz::fault = [](const char* what) { ADD_FAILURE() << what; };
    }
    ~Faults() { fuzz::fault = old; }
    void (*old)(const char*);
  } faults;
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    const Folder f = fixtures(t.name);
    EXPECT_TRUE(f.read) << "no fixture folder " << (kFixtures / t.name).string();
    EXPECT_GT(f.entries, 0) << "no input in " << (kFixtures / t.name).string();
    int ran = 0;
    for (const std::string& path : f.files) {
      SCOPED_TRACE(path);
      std::string bytes = test::slurp(path);
      t.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      expectBounded();
      ran++;
    }
    EXPECT_EQ(ran, f.entries) << "entries of " << (kFixtures / t.name).string() << " that are not inputs";
  }
}

// The rows name each target of the fuzz build once, and each fixture folder belongs to
// a row: a folder under another name would never be replayed.
TEST(FuzzTargets, RowsMatchTheFuzzBuildAndTheFolders)
{
  std::vector<std::string> rows;
  for (const Target& t : kTargets) rows.push_back(t.name);

  const std::string cmake = test::slurp(std::string(VORIX_SOURCE_DIR) + "/fuzz/CMakeLists.txt");
  const std::string key = "set(VORIX_FUZZ_ENTRIES ";
  const std::size_t at = cmake.find(key);
  ASSERT_NE(at, std::string::npos);
  std::istringstream list(cmake.substr(at + key.size(), cmake.find(')', at) - at - key.size()));
  std::vector<std::string> built;
  for (std::string name; list >> name;) built.push_back(name);
  EXPECT_EQ(rows, built);

  std::vector<std::string> folders;
  for (const auto& e : fs::directory_iterator(kFixtures))
    if (e.is_directory()) folders.push_back(e.path().filename().string());
  std::sort(rows.begin(), rows.end());
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, rows);
}

std::string readable(const std::string& path) { return std::string(VORIX_TEST_DATA) + "/fuzz/" + path; }

// Forms of a data file with one form line put in before the end-of-forms line.
std::string withform(const std::string& sample, const std::string& line)
{
  std::string text = test::slurp(std::string(VORIX_SOURCE_DIR) + "/data/samples/" + sample);
  std::size_t at = text.find("        99        99        99");
  text.insert(at, line + "\n");
  return text;
}

class MillerLimit : public test::ModelTest {};

// An index beyond three digits is refused with its value named, the forms after it
// are passed over and the crystal calculates as without them; three digits are read.
TEST_F(MillerLimit, IndexBeyondThreeDigitsIsRefused)
{
  struct Case {
    const char* line;
    const char* message;  // "" when the form is read
  };
  const Case cases[] = {
      {"       999      -999         1     2.00000 235 235 240   0", ""},
      {"      1000         0         1     2.00000 235 235 240   0",
       "Miller index 1000 in the form list out of range (-999 to 999) - forms up to its end line skipped"},
      {"         0     -1000         1     2.00000 235 235 240   0",
       "Miller index -1000 in the form list out of range (-999 to 999) - forms up to its end line skipped"},
      {"2147483647 2147483647         1     2.00000 235 235 240   0",
       "Miller index 2147483647 in the form list out of range (-999 to 999) - forms up to its end line skipped"},
  };
  test::SettingsDir d("miller-limit");
  const std::string path = d.path("quartz.vxm");
  test::spill(path, test::slurp(std::string(VORIX_SOURCE_DIR) + "/data/samples/quartz.vxm"));
  int status = -1;
  readcryst(0, path.c_str(), status);
  ASSERT_EQ(status, 0);
  const int forms = cb.nform;
  calcxtl();
  const int faces = cb.nface;
  ASSERT_GT(faces, 0);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ui.clear();
    test::spill(path, withform("quartz.vxm", c.line));
    status = -1;
    readcryst(0, path.c_str(), status);
    ASSERT_EQ(status, 0);
    if (c.message[0] == 0) {
      EXPECT_EQ(ui.count("message"), 0);
      EXPECT_EQ(cb.nform, forms + 1);
      EXPECT_EQ(cb.formhkl(cb.nform, 1), 999);
      EXPECT_EQ(cb.formhkl(cb.nform, 2), -999);
      continue;
    }
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].text, c.message);
    EXPECT_EQ(cb.nform, forms);
    sb.iabort = 0;
    calcxtl();
    EXPECT_EQ(sb.iabort, 0);
    EXPECT_EQ(cb.nface, faces);
  }
}

class MarkerReal : public test::ModelTest {};

// The real of the display markers is not used: one beyond the range of int changes
// nothing, and the integers of the same line are read.
TEST_F(MarkerReal, UnusedRealBeyondIntIsPassedOver)
{
  test::SettingsDir d("marker-real");
  int status = -1;
  readcryst(0, readable("datafile/marker-real-1e30.vxm").c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(sb.scalemode, 1);  // -111
  EXPECT_EQ(sb.drawmode, 2);   // -110
  EXPECT_EQ(cb.labfontsize, 12);  // -112
  EXPECT_EQ(ui.count("message"), 0);
}

class HugeReals : public test::ModelTest {};

// A real of 1e19 (beyond the range of long) read from each record is written back as
// itself, by its own conversion.
TEST_F(HugeReals, WrittenBackAsRead)
{
  test::SettingsDir d("huge-reals");
  const std::string big = "10000000000000000000.";

  // The data file: the first value of the fifth -111 line (scalepr, "%8.5f").
  int status = -1;
  readcryst(0, readable("datafile/real-1e19-written-back.vxm").c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(sb.scalepr, 1e19);
  writecryst(d.path("back.vxm").c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_NE(test::slurp(d.path("back.vxm")).find(" " + big + "00000  1.00000"), std::string::npos);

  // DERODA and DEFAULTS, the text files: the first value of their second lines.
  struct Settings {
    const char* fixture;
    const char* name;
    void (*read)();
    void (*write)();
    const char* after;
  };
  const Settings files[] = {
      {"deroda/real-1e19-written-back", "DERODA", readderoda, writederoda, "000000 300.000000 8.500000"},
      {"defaults/real-1e19-written-back", "DEFAULTS", readdefaults, writedefaults, "000000 1.000000 1.000000"},
  };
  for (const Settings& s : files) {
    SCOPED_TRACE(s.name);
    test::spill(d.path(s.name), test::slurp(readable(s.fixture)));
    s.read();
    std::remove(d.path(s.name).c_str());
    s.write();
    std::vector<std::string> lines = test::lines(test::slurp(d.path(s.name)));
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[1].rfind(big + s.after, 0), 0u) << lines[1];
  }

  // The configuration copies, written back into the configuration.
  ui.clear();
  sb.devresx = 1e19;
  cfgwritescr();
  std::string v;
  ASSERT_TRUE(cfgget("deroda/line02", v));
  EXPECT_EQ(v.rfind(big + "000000 ", 0), 0u) << v;
  EXPECT_EQ(ui.count("message"), 0);
}

// An operator with a fourth part fails before any of it is stored.
TEST(XyzOperators, FourthPartFails)
{
  struct Case {
    const char* text;
    int result;
  };
  const Case cases[] = {
      {"x,y,z", 0}, {"x,y,z,y", -1}, {"-y,x,z,x+1/2", -1}, {"x,y,z;z", -1}, {"x,y,z,", -1},
  };
  for (const Case& c : cases) {
    SeitzMx s;
    EXPECT_EQ(ParseSymXYZ(c.text, s, STBF), c.result) << c.text;
  }
}

}  // namespace
}  // namespace vx
