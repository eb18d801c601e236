// A data set put in place takes nothing of the one before that its file or its dialogs
// do not set: every road (Open, Open Recent, New, Import, Epitaxy > Add) starts such
// fields afresh, after a data set that had set each of them.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/filehistory.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/newdataset.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/crystal/epidat.h"
#include "dialogs/crystal/epilist.h"
#include "dialogs/dlg_support.h"
#include "files/datafile.h"
#include "files/datafiletext.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

// The space group and the Donnay-Harker settings a data set carries.
struct SpaceGroup {
  int number;
  std::string numbertext, hm, hall;
  int entry, func;
  double k;
  int hmax, kmax, lmax, forms;
  bool operator==(const SpaceGroup&) const = default;
};

void PrintTo(const SpaceGroup& s, std::ostream* os)
{
  *os << s.number << " '" << s.numbertext << "' '" << s.hm << "' '" << s.hall << "' entry " << s.entry << " func "
      << s.func << " k " << s.k << " max " << s.hmax << " " << s.kmax << " " << s.lmax << " forms " << s.forms;
}

SpaceGroup spacegroup()
{
  return {cb.sgnum, cb.sgnumstr.c_str(), cb.sghm.c_str(), cb.sghall.c_str(), cb.sgentry, cb.dhfunc,
          cb.dhk,   cb.dhmax[0],         cb.dhmax[1],     cb.dhmax[2],       cb.dhnforms};
}

// The displacement and zoom of the C 2/m zircon's drawing.
constexpr double kOrigin[2] = {3.5, -2.0};
constexpr double kZoom = 1.5;

// What a crystal without a space group has.
const SpaceGroup kNoGroup{0, "", "P1", "", 0, 0, 1.0, 6, 6, 6, 20};
// A C 2/m crystal's, with Donnay-Harker settings of its own.
const SpaceGroup kC2m{12, "12:b1", "C_1_2/m_1", "-C_2y", 2, 1, 2.5, 3, 4, 5, 12};

void setspacegroup(const SpaceGroup& s)
{
  cb.sgnum = s.number;
  cb.sgnumstr = s.numbertext.c_str();
  cb.sghm = s.hm.c_str();
  cb.sghall = s.hall.c_str();
  cb.sgentry = s.entry;
  cb.dhfunc = s.func;
  cb.dhk = s.k;
  cb.dhmax[0] = s.hmax;
  cb.dhmax[1] = s.kmax;
  cb.dhmax[2] = s.lmax;
  cb.dhnforms = s.forms;
}

// What a guest slot holds beyond its forms: title, symmetry, cell and relation.
struct Guest {
  std::string title, pgsym;
  int xtlclass, rhombax, type;
  double cell[6], dist;
  int rel[12];
  bool operator==(const Guest&) const = default;
};

void PrintTo(const Guest& g, std::ostream* os)
{
  *os << "'" << g.title << "' '" << g.pgsym << "' class " << g.xtlclass << " rhomb " << g.rhombax << " type " << g.type
      << " dist " << g.dist << " cell";
  for (double c : g.cell) *os << " " << c;
  *os << " relation";
  for (int r : g.rel) *os << " " << r;
}

Guest guest(int n)
{
  Guest g{cb.xtltitle(n).c_str(), cb.xtlpgsym(n).c_str(),
          cb.xtlclass(n),         cb.rhombax(n),
          cb.epitype(n),          {cb.cella(n), cb.cellb(n), cb.cellc(n), cb.cellal(n), cb.cellbe(n), cb.cellga(n)},
          cb.epidist(n),          {}};
  int i = 0;
  for (int side = 1; side <= 2; side++)
    for (int kind = 1; kind <= 2; kind++)
      for (int k = 1; k <= 3; k++) g.rel[i++] = cb.epirel(k, kind, side, n);
  return g;
}

// A guest as Add makes it: a unit cubic cell and nothing else; the relations dialog
// shows a type never set as interpenetration.
const Guest kFreshGuest{"", "", 0, 0, 2, {1, 1, 1, 90, 90, 90}, 0.0, {}};

class FreshData : public AppTest {
protected:
  GraxFrame* g = nullptr;
  std::string guests, c2m, inp;
  CubeEntry cube;

  void SetUp() override
  {
    AppTest::SetUp();
    const fs::path samples = fs::path(VORIX_SOURCE_DIR) / "data" / "samples";
    guests = dir + "/rutile-on-hematite.vxm";
    fs::copy_file(samples / "rutile-on-hematite.vxm", guests);
    const std::string zircon = dir + "/zircon.vxm";
    fs::copy_file(samples / "zircon.vxm", zircon);
    inp = dir + "/rutile.inp";
    fs::copy_file(fs::path(VORIX_TEST_DATA) / "import" / "rutile.inp", inp);
    cube.title = "Cube";
    SetNewDialogs(&cube);
    start();
    // A data file of zircon saved with the space group C 2/m.
    openFile(zircon);
    g = graxframe();
    ASSERT_NE(g, nullptr);
    setspacegroup(kC2m);
    // Centred by hand, the drawing displaced.
    sb.autocen = 0;
    sb.origin[0] = kOrigin[0];
    sb.origin[1] = kOrigin[1];
    c2m = dir + "/c2m.vxm";
    int status = 1;
    writecryst(c2m.c_str(), status);
    ASSERT_EQ(status, 0);
    sb.impdefaults = 0;
  }

  void TearDown() override
  {
    SetNewDialogs(nullptr);
    AppTest::TearDown();
  }

  void open(const std::string& path)
  {
    chosenPath = path;
    command(g, id::Open);
    ASSERT_EQ(graxframe(), g);
    ASSERT_EQ(std::string(sb.datapath.c_str()), path);
  }

  // The data set before each road: the hematite with its three rutile guests, then the
  // C 2/m zircon, which leaves the guests' slots as they were read.
  void before()
  {
    markunchanged();
    open(guests);
    ASSERT_EQ(cb.nxtl, 4);
    ASSERT_EQ(std::string(cb.xtltitle(2).c_str()), "Rutile TiO2");
    open(c2m);
    ASSERT_EQ(cb.nxtl, 1);
    ASSERT_EQ(spacegroup(), kC2m);
    ASSERT_EQ(sb.origin[0], kOrigin[0]);
    ASSERT_EQ(sb.origin[1], kOrigin[1]);
    sb.rescale = kZoom;  // as the rescale buttons leave it
    markunchanged();
  }
};

}  // namespace

// The C 2/m zircon's space group and Donnay-Harker settings, its drawing's
// displacement and zoom, and the rutile guests in the slots behind its crystal reach
// no data set that does not set them itself: the hematite's file gives its own group
// (none), New starts with none, the import with the file's group and the list's
// settings afresh; each starts its drawing undisplaced and unzoomed. Add keeps the
// data set and makes a guest with nothing of the rutile.
TEST_F(FreshData, EveryRoadStartsWhatItDoesNotSetAfresh)
{
  const struct Road {
    const char* name;
    std::function<void()> run;
    std::function<SpaceGroup()> group;  // the data set's after the road
    bool own = false;                   // the data set stays: its drawing is displaced and zoomed as it was
  } roads[] = {
      {"File > Open", [&] { open(guests); }, [] { return kNoGroup; }},
      {"File > Open Recent",
       [&] {
         ASSERT_EQ(sb.recentfiles->GetHistoryFile(1).utf8_string(), guests);
         command(g, id::RecentFirst + 1);
         ASSERT_EQ(std::string(sb.datapath.c_str()), guests);
       },
       [] { return kNoGroup; }},
      {"File > New",
       [&] {
         newCalculated(g);
         ASSERT_EQ(std::string(cb.xtltitle(1).c_str()), "Cube");
       },
       [] { return kNoGroup; }},
      {"File > Import replacing", [&] { importReplacing(g, inp); },
       [] {
         // The file's group, the list's settings afresh.
         SpaceGroup s = kNoGroup;
         s.number = 136;
         s.numbertext = cb.sgnumstr.c_str();
         s.hm = cb.sghm.c_str();
         s.hall = cb.sghall.c_str();
         s.entry = cb.sgentry;
         return s;
       }},
      {"Input1 > Epitaxy > Add",
       [&] {
         Guest added{};
         ModalScript script;
         script.expect("Epitaxial Crystals", "", wxID_NONE, live([](wxDialog* d) {
                         click(d, Cepilist::kIdAdd);
                         click(d, wxID_OK);
                       }));
         script.expect("Epitaxial Relations", "", wxID_NONE, live([&added](wxDialog* d) {
                         EXPECT_EQ(label(d, Cepidat::kIdTitle), "Title: ");
                         added = guest(2);
                         click(d, wxID_CANCEL);
                       }));
         command(g, id::Epitaxy);
         EXPECT_EQ(added, kFreshGuest);
       },
       [] { return kC2m; },  // the data set's own
       true},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.name);
    before();
    r.run();
    EXPECT_EQ(spacegroup(), r.group());
    EXPECT_EQ(sb.rescale, r.own ? kZoom : 1.0);
    // The hematite's file centres its drawing automatically; by hand, a new data set
    // starts undisplaced.
    if (sb.autocen) continue;
    EXPECT_EQ(sb.origin[0], r.own ? kOrigin[0] : 0.0);
    EXPECT_EQ(sb.origin[1], r.own ? kOrigin[1] : 0.0);
  }
  markunchanged();
}

}  // namespace vx::test
