// Every file the program writes holds its numbers with the decimal point, whatever
// locale the program runs in: each writer run under a locale with the decimal comma
// writes the bytes it writes in the C locale, and a data file written there reads back
// there with its numbers.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "dialogs/output/penplot_data.h"
#include "dialogs/output/pict_data.h"
#include "dialogs/output/postsc_data.h"
#include "dialogs/output/raster_data.h"
#include "draw/device.h"
#include "draw/psprims.h"
#include "draw/section.h"
#include "files/datafile.h"
#include "files/defaults.h"
#include "files/deroda.h"
#include "files/palettefile.h"
#include "files/startup.h"
#include "output/outseams.h"
#include "output/printpage.h"
#include "output/results.h"
#include "output/sectfile.h"
#include "platform/qd_recordport.h"
#include "support/commalocale.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "view3d/export3d.h"
#include "zmatrix/zmatsupport.h"
#include "zmatrix/zmtfile.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

const std::string kCartesian = std::string(VORIX_SOURCE_DIR) + "/data/cartesian/quasicrystal-dodecahedron.vxm";

// One writer, and how the user has it write into the folder. The crystal is the
// quartz sample unless it is the Cartesian one; the writer asks that many questions,
// answered with OK (the bands of a large bitmap).
struct Writer {
  const char* name;
  std::function<void(const std::string& dir)> write;
  bool cartesian = false;
  int questions = 0;
};

// The lines a Direct PostScript page sends to the printer.
std::vector<std::string> joblines;

PsJob recordingjob()
{
  joblines.clear();
  return PsJob{[] {
                 setpsjobsink([](const char* text) { joblines.emplace_back(text); });
                 return true;
               },
               [](bool) { setpsjobsink(nullptr); }};
}

// A Z-matrix of three atoms with bond lengths and an angle that are not whole numbers,
// converted as Show converts it.
void water()
{
  setzmat({zrow("O1", 0, 0, 0, 0, 0, 0, 8), zrow("H1", 1, 0.9572, 0, 0, 0, 0, 1),
           zrow("H2", 1, 0.9572, 2, 104.52, 0, 0, 1)});
  ASSERT_EQ(zmatconv(), "");
}

// The files written, by name, in the order of their names.
using Written = std::vector<std::pair<std::string, std::string>>;

Written filesin(const std::string& dir)
{
  Written out;
  for (const auto& e : fs::directory_iterator(dir))
    out.emplace_back(e.path().filename().string(), dev::slurp(e.path().string()));
  std::sort(out.begin(), out.end());
  return out;
}

class CommaLocaleWriters : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    std::string why;
    if (commalocale(&why).empty()) GTEST_SKIP() << why;
    savedjob = psjob();
    fixclock(clockat(2026, 3, 7, 9, 5, 30));
  }
  void TearDown() override
  {
    outseams() = OutSeams{};
    psjob() = savedjob;
    sb.config = nullptr;
    zm = ZmatData{};
    ModelTest::TearDown();
  }

  // The crystal opened and calculated as the program starts from its defaults, then
  // the writer run into a fresh folder (of one name, which DERODA holds); what it
  // wrote there.
  Written run(const Writer& w)
  {
    clearmodel();
    initdefaults();
    sb.version = "VORIX V7.4.0 ";
    sb.verdate = "(02/01/2016)";
    sb.sounds = 0;
    if (w.cartesian) {
      ui.answers.push_back(ui::Answer::Ok);  // the switch to the Cartesian mode
      EXPECT_TRUE(loaddata(kCartesian));
    } else {
      EXPECT_TRUE(opensample("quartz.vxm"));
    }
    const std::string dir = tempDir("clocale-writers");
    sb.startdir = dir.c_str();
    sb.workdir = dir.c_str();
    outseams().savefile = [dir](const std::string&, const std::string&, const std::string& name, const std::string&,
                                const std::string&, std::string& path) {
      path = dir + "/" + name;
      return true;
    };
    ui.clear();
    ui.answers.assign(static_cast<std::size_t>(w.questions), ui::Answer::Ok);
    w.write(dir);
    EXPECT_EQ(ui.count("message"), 0) << testing::PrintToString(ui.said());
    EXPECT_EQ(ui.count("question"), w.questions) << testing::PrintToString(ui.said());
    return filesin(dir);
  }

  PsJob savedjob;
};

const Writer kWriters[] = {
    {"data file",
     [](const std::string& dir) {
       int status = -1;
       writecryst((dir + "/quartz.vxm").c_str(), status);
       EXPECT_EQ(status, 0);
     }},
    {"Cartesian data file",
     [](const std::string& dir) {
       int status = -1;
       writecryst((dir + "/dodecahedron.vxm").c_str(), status);
       EXPECT_EQ(status, 0);
     },
     true},
    {"DERODA and DEFAULTS",
     [](const std::string&) {
       sb.derodaok = 1;
       writederoda();
       writedefaults();
     }},
    {"configuration sections",
     [](const std::string& dir) {
       wxFileConfig cfg(wxEmptyString, wxEmptyString, wxString(dir + "/vorix.cfg"), wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
       cfg.SetExpandEnvVars(false);
       sb.config = &cfg;
       cfgwritescr();
       EXPECT_TRUE(cfgwritedef());
       sb.config = nullptr;
     }},
    {"palette file",
     [](const std::string& dir) {
       PaletteRows rows{};
       for (int i = 0; i < 16; i++)
         for (int k = 0; k < 3; k++) rows[i][k] = cb.palette[0][i][k];
       EXPECT_EQ(writepalettefile((dir + "/main.pal").c_str(), rows), PalStatus::Ok);
     }},
    {"RESULTS", [](const std::string&) { writeresults(); }},
    {"SECTOUT",
     [](const std::string& dir) {
       cb.sechgt = 0.3;
       sectpoly();
       ASSERT_GT(cb.nseccorn, 0);
       EXPECT_EQ(writesectfile(dir + "/SECTOUT.VXO", clockat(2026, 3, 7, 9, 5, 30)), SectFile::Written);
     }},
    {"EPS",
     [](const std::string&) {
       PostscFields f = postsc_copyin();
       f.dest = 1;
       EXPECT_FALSE(postsc_ok(f, false));
     }},
    {"bitmap EPS",
     [](const std::string&) {
       PostscFields f = postsc_copyin();
       f.dest = 1;
       EXPECT_FALSE(postsc_ok(f, true));
     },
     false, 1},
    {"Direct PostScript with face labels",
     [](const std::string& dir) {
       cb.labels = 1;  // Miller indices: each label sets its font size
       psjob() = recordingjob();
       sb.prdirectps = 1;
       sb.prbitmap = 0;
       sb.proutype = 0;
       storeresolutions({{300, 300}});
       sb.prresidx = 1;
       qd::RecordingPort port;
       PortScope scope(&port);
       pmdrawpage({0, 0, 720, 576});
       std::string text;
       for (const std::string& l : joblines) text += l + "\n";
       dev::spill(dir + "/job.ps", text);
     }},
    {"pen plotter", [](const std::string&) { EXPECT_FALSE(penplot_ok(penplot_copyin())); }},
    {"PICT",
     [](const std::string&) {
       PictFields f = pict_copyin();
       f.dest = 0;
       EXPECT_FALSE(pict_ok(f));
     }},
    {"PNG", [](const std::string&) { EXPECT_FALSE(raster_ok(raster_copyin(32))); }},
    {"VRML", [](const std::string& dir) { EXPECT_EQ(writevrml(dir + "/quartz.wrl"), 1); }},
    {"POV-Ray", [](const std::string& dir) { EXPECT_EQ(writepov(dir + "/quartz.pov"), 1); }},
    {"OBJ and MTL",
     [](const std::string& dir) {
       cb.p3dsepobj = 1;  // one material for each crystal, in the material file
       cb.xtlcolors = 1;
       EXPECT_EQ(writeobj(dir + "/quartz.obj"), 1);
     }},
    {"STL", [](const std::string& dir) { EXPECT_EQ(writestl(dir + "/quartz.stl"), 1); }},
    {"Z-matrix file and ZMAT.KBD",
     [](const std::string& dir) {
       water();
       EXPECT_TRUE(writezmt((dir + "/water.zmt").c_str(), zm));
       EXPECT_TRUE(writezmatkbd((dir + "/ZMAT.KBD").c_str(), zm));
     }},
};

// The first line where two texts differ, for the failure message.
std::string firstdifference(const std::string& a, const std::string& b)
{
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) at++;
  const std::size_t end = at == 0 ? std::string::npos : a.rfind('\n', at - 1);  // of the line before
  const std::size_t from = end == std::string::npos ? 0 : end + 1;
  auto line = [from](const std::string& s) { return s.substr(from, s.find('\n', from) - from); };
  return "C locale:     " + line(a) + "\ncomma locale: " + line(b);
}

}  // namespace

TEST_F(CommaLocaleWriters, EachWritesWhatItWritesInTheCLocale)
{
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    const Written c = run(w);
    Written comma;
    {
      const InCommaLocale locale;
      ASSERT_TRUE(locale.active()) << locale.why();
      comma = run(w);
    }
    ASSERT_FALSE(c.empty()) << "nothing was written";
    ASSERT_EQ(comma.size(), c.size());
    for (std::size_t k = 0; k < c.size(); k++) {
      SCOPED_TRACE(c[k].first);
      ASSERT_EQ(comma[k].first, c[k].first);
      ASSERT_FALSE(c[k].second.empty()) << "an empty file";
      EXPECT_TRUE(comma[k].second == c[k].second) << firstdifference(c[k].second, comma[k].second);
    }
  }
}

// The data file of an import saved under the comma locale, as vximport --save saves it,
// opens there with its cell: quartz's a of 4.916 and c of 5.4054.
TEST_F(CommaLocaleWriters, ADataFileReadsBackWithItsNumbers)
{
  const InCommaLocale locale;
  ASSERT_TRUE(locale.active()) << locale.why();
  initdefaults();
  ASSERT_TRUE(opensample("quartz.vxm"));
  const double a = cb.cella(1), c = cb.cellc(1);
  const int forms = cb.nform;
  const std::string path = tempDir("clocale-back") + "/quartz.vxm";
  int status = -1;
  writecryst(path.c_str(), status);
  ASSERT_EQ(status, 0);
  clearmodel();
  initdefaults();
  ASSERT_TRUE(loaddata(path));
  EXPECT_EQ(cb.cella(1), a);
  EXPECT_EQ(cb.cellc(1), c);
  EXPECT_EQ(cb.nform, forms);
  EXPECT_EQ(ui.said(), std::vector<std::string>{});
}

}  // namespace vx::test
