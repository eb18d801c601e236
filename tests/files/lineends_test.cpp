// Every text reader of the program reads a file written with CR, LF, CR LF or LF CR
// line ends alike: one table over the readers, each fed its fixture with LF line ends
// and the same file with CR alone, with CR LF and with LF CR, what it leaves behind
// compared.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state_block.h"
#include "entries.h"
#include "files/defaults.h"
#include "files/deroda.h"
#include "files/halldat.h"
#include "files/palettefile.h"
#include "files/settings_support.h"
#include "files/startup.h"
#include "output/printpage.h"
#include "support/model.h"
#include "zmatrix/zmatrix.h"
#include "zmatrix/zmtfile.h"

namespace vx {
namespace {

// The text with every LF replaced by the line end given.
std::string withends(const std::string& text, const std::string& end)
{
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += end;
    else
      out += c;
  }
  return out;
}

std::string fixture(const std::string& path)
{
  const std::string text = test::slurp(path);
  EXPECT_FALSE(text.empty()) << path;
  return text;
}
std::string importfile(const std::string& name) { return fixture(std::string(VORIX_TEST_DATA) + "/import/" + name); }
std::string fuzzfile(const std::string& name) { return fixture(std::string(VORIX_TEST_DATA) + "/fuzz/" + name); }
std::string datafile(const std::string& name) { return fixture(std::string(VORIX_SOURCE_DIR) + "/data/" + name); }

// A shipped settings file with its first line and one text line changed, so that it
// differs from the built-in values in lines read by number and read whole.
std::string settingsof(const std::string& name, const std::string& text, const std::string& with)
{
  std::string s = datafile(name);
  s.replace(0, s.find('\n'), "0 1");
  const std::size_t at = s.find(text);
  EXPECT_NE(at, std::string::npos) << text;
  if (at != std::string::npos) s.replace(at, text.size(), with);
  return s;
}

// A reader run on the bytes, giving what it left behind as one text.
using Reader = std::function<std::string(const std::string&)>;

// An entry of the fuzz targets, which reads the bytes as the program does: the model
// and the number of messages afterwards.
Reader entry(void (*run)(const std::uint8_t*, std::size_t))
{
  return [run](const std::string& bytes) {
    run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return test::image() + "|messages " + std::to_string(fuzz::messages());
  };
}

// A settings file read from the start-up directory and written back: the text written.
Reader settingsfile(const char* name, void (*read)(), void (*write)())
{
  return [=](const std::string& bytes) {
    test::SettingsDir d(std::string("lineends-") + name);
    sb.config = nullptr;
    initsettings();
    test::spill(d.path(name), bytes);
    read();
    sb.derodaok = 1;
    write();
    return test::slurp(d.path(name));
  };
}

// The lines of HALL.DAT as the Select list takes them.
std::string halllines(const std::string& bytes)
{
  test::SettingsDir d("lineends-halldat");
  test::spill(d.path("HALL.DAT"), bytes);
  std::vector<std::string> lines;
  if (!readhalllines(d.path("HALL.DAT").c_str(), lines)) return "not read";
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// A Z-matrix file as the dialog reads it: its rows and orientation written out again.
std::string zmtrows(const std::string& bytes)
{
  test::SettingsDir d("lineends-zmt");
  test::spill(d.path("in.zmt"), bytes);
  ZmatData z;
  zmatdefaults(z.zmatorient);
  if (!readzmt(d.path("in.zmt").c_str(), z)) return "not read";
  return zmttext(z) + "|rows " + std::to_string(z.maxzmat);
}

// A palette file as Read File takes it.
std::string palette(const std::string& bytes)
{
  test::SettingsDir d("lineends-palette");
  test::spill(d.path("in.pal"), bytes);
  PaletteRows rows{};
  if (readpalettefile(d.path("in.pal").c_str(), rows) != PalStatus::Ok) return "not read";
  return palettetext(rows);
}

// A text file as File > Print takes it: its lines.
std::string printedlines(const std::string& bytes)
{
  test::SettingsDir d("lineends-print");
  test::spill(d.path("RESULTS.VXO"), bytes);
  std::vector<std::string> lines;
  if (!readtextlines(d.path("RESULTS.VXO"), lines)) return "not read";
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

struct Case {
  const char* name;
  std::string lf;  // the file with LF line ends
  Reader read;
};

class LineEnds : public test::ModelTest {};

// Each reader gives from the file with CR line ends, and from those with CR LF and with
// LF CR, what it gives from the file with LF; and the LF file gives something (not what
// an empty file gives), so that the comparison says something.
TEST_F(LineEnds, EveryTextReaderReadsCrLfCrLfAndLfCrAlike)
{
  const std::string icsdretrieve = std::string(1, '\0') + importfile("icsd-layout1.ret");
  const Case cases[] = {
      {"data file", datafile("samples/quartz.vxm"), entry(fuzz::datafile)},
      {"data file with epitaxy", datafile("samples/rutile-on-hematite.vxm"), entry(fuzz::datafile)},
      {"Cartesian data file", datafile("cartesian/quasicrystal-dodecahedron.vxm"), entry(fuzz::datafile)},
      {"DERODA", settingsof("DERODA", "\nHPGL\n", "\nPEN PLOTTER\n"), settingsfile("DERODA", readderoda, writederoda)},
      {"DEFAULTS", settingsof("DEFAULTS", "\nMonaco\n", "\nCourier\n"),
       settingsfile("DEFAULTS", readdefaults, writedefaults)},
      {"HALL.DAT", datafile("HALL.DAT"), halllines},
      {"PPLOT", datafile("PPLOT"), entry(fuzz::pplot)},
      {"symmetry file", datafile("symmetry/mmm.sym"), entry(fuzz::symfile)},
      {"palette", fuzzfile("palette/builtin.pal"), palette},
      {"Z-matrix", fuzzfile("zmat/water.zmt"), zmtrows},
      {"INP", importfile("rutile.inp"), entry(fuzz::inp)},
      {"CIF", importfile("quartz-current-names.cif"), entry(fuzz::cif)},
      {"SHELX", importfile("quartz.ins"), entry(fuzz::shelx)},
      {"WIEN2K", importfile("rutile.struct"), entry(fuzz::wien2k)},
      {"IZA", importfile("sodalite.iza"), entry(fuzz::iza)},
      {"RIETAN", importfile("rutile.xyz"), entry(fuzz::rietan)},
      {"GSAS", importfile("si3n4-two-phases.exp"), entry(fuzz::gsas)},
      {"FULLPROF", importfile("corundum.pcr"), entry(fuzz::fullprof)},
      {"XTLVIEW", importfile("xtlview-two-sets.xtl"), entry(fuzz::xtlview)},
      {"AM MINERAL", importfile("ammin-quartz.amc"), entry(fuzz::ammin)},
      {"TREMLOX", importfile("tremlox-monoclinic.tlx"), entry(fuzz::tremlox)},
      {"ICSD", icsdretrieve, entry(fuzz::icsd)},
      {"KELBO version 1", importfile("kelbo-v1.str"), entry(fuzz::kelbo)},
      {"KELBO version 2", importfile("kelbo-v2.str"), entry(fuzz::kelbo)},
      {"Pellor KELBO", importfile("pellor-quartz.inp"), entry(fuzz::pellor)},
      {"DBWS", "D" + importfile("titania.dbw"), entry(fuzz::dbws)},
      {"LHPM", "L" + importfile("corundum.lhp"), entry(fuzz::dbws)},
      {"CCDC FDAT", importfile("two-entries.fdt"), entry(fuzz::fdat)},
      {"ORTEP", importfile("quartz.ort"), entry(fuzz::ortep)},
      {"printed text file", fixture(std::string(VORIX_TEST_DATA) + "/output/results/truncated-cube.vxo"), printedlines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.lf.find('\r'), std::string::npos);
    const std::string empty = c.read("");
    const std::string lf = c.read(c.lf);
    EXPECT_FALSE(lf == empty) << "the LF file gives what an empty one gives";
    for (const char* end : {"\r", "\r\n", "\n\r"}) {
      SCOPED_TRACE(!end[1] ? "CR" : end[0] == '\r' ? "CR LF" : "LF CR");
      const std::string other = c.read(withends(c.lf, end));
      EXPECT_TRUE(other == lf) << (other.size() < 4000 && lf.size() < 4000 ? "\n" + other + "\nagainst\n" + lf : "");
    }
  }
}

}  // namespace
}  // namespace vx
