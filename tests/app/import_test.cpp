// Import through the real windows: the start-up panel's Import button and File >
// Import... of the graphics window, replacing the data set or adding an epitaxial
// crystal, and every way an import can end early leaving the data set as it was.
// Each case is one import format with a small file of it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filehistory.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/utils.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/leftbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "dialogs/dlg_support.h"
#include "dialogs/import/butimport.h"
#include "dialogs/import/ciflst.h"
#include "files/datafiletext.h"
#include "import/import.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

// One import format: its type, a file of it, and a damaged copy of that file with the
// message its reader gives.
struct ImportCase {
  const char* name;
  int type;
  const char* fixture;   // below tests/data
  double cella;          // the cell edge a the file gives
  int damagedline;       // a line of control characters goes in as this line (from 1)
  const char* damagedcaption;
  const char* damagedtext;
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

const ImportCase kCases[] = {
    {"inp", 0, "import/rutile.inp", 4.5937, 7, "Error",
     "Line 7 holds characters that are not text - the file is not read"},
    {"cif", 3, "import/quartz-current-names.cif", 4.9134, 5, "Error",
     "Line 5 holds characters that are not text - the file is not read"},
    {"shelx", 2, "import/caf2.res", 5.450952, 5, "Error",
     "Line 5 holds characters that are not text - the file is not read"},
};

constexpr const char* kReplaceOrAdd =
    "Crystal(s) are already present - do you want to replace them (Yes) or add an epitaxial crystal (No) ?";
constexpr const char* kToStandard =
    "VORIX is in DUZUVA mode and imports are crystallographic - do you want to switch to standard mode ?";
constexpr int kFormatChoice = Cbutimport::kIdFormat;  // the format list of "Import a File"
constexpr int kSetList = Cciflst::kIdList;       // the list of "Data Sets in Import File"

using dev::slurp;

// The object representation of the crystal block.
std::string cbimage() { return std::string(reinterpret_cast<const char*>(&cb), sizeof cb); }

class ImportCmd : public AppTest, public ::testing::WithParamInterface<ImportCase> {
public:
  std::string file;     // the case's file, copied into the test folder
  std::string vxmpath;  // the data path an import of it gives
  std::string vxmname;

  void SetUp() override
  {
    AppTest::SetUp();
    const fs::path from = fs::path(VORIX_TEST_DATA) / GetParam().fixture;
    file = dir + "/" + from.filename().string();
    fs::copy_file(from, file, fs::copy_options::overwrite_existing);
    vxmname = from.stem().string() + ".vxm";
    vxmpath = dir + "/" + vxmname;
  }

  // The position of the case's format in the import choice.
  int position() const
  {
    for (int k = 0; k < sb.nimplabel; k++)
      if (sb.impmap[static_cast<std::size_t>(k)] == GetParam().type) return k;
    ADD_FAILURE() << "no position for import type " << GetParam().type;
    return 0;
  }

  // The damaged copy of the file.
  std::string damaged()
  {
    std::istringstream in(slurp(file));
    std::string out, line;
    int n = 0;
    while (std::getline(in, line)) {
      if (++n == GetParam().damagedline) out += "\x01\x02\x03 \x04\n";
      out += line + "\n";
    }
    std::string path = dir + "/damaged" + fs::path(file).extension().string();
    std::ofstream(path, std::ios::binary) << out;
    return path;
  }

  // The start-up panel's Import button with the case's format chosen.
  void panelImport()
  {
    auto* f = initwindow();
    ASSERT_NE(f, nullptr);
    f->panel->importChoice->SetSelection(position());
    command(f, id::PanelImport, true);
  }

  // "Import a File" answered with the format at position, or cancelled.
  void chooseFormat(ModalScript& s, int pos, bool ok = true)
  {
    s.expect("Import a File", "", wxID_NONE, live([pos, ok](wxDialog* d) {
               auto* formats = control<wxChoice>(d, kFormatChoice);
               ASSERT_NE(formats, nullptr);
               formats->SetSelection(pos);
               click(d, ok ? wxID_OK : wxID_CANCEL);
             }));
  }
};

// The screen's picture of the rectangle r, saved to path (ImageMagick) and read back;
// an image that is not IsOk, with a failure, when it cannot be taken.
wxImage screenimage(const wxRect& r, const std::string& path)
{
  const wxString cmd = wxString::Format("import -window root -crop %dx%d+%d+%d +repage %s", r.width, r.height, r.x, r.y,
                                        wxString::FromUTF8(path));
  if (wxExecute(cmd, wxEXEC_SYNC) != 0) {
    ADD_FAILURE() << cmd.utf8_string();
    return wxImage();
  }
  wxImage img;
  if (!img.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) ADD_FAILURE() << "cannot read " << path;
  return img;
}

// What a user can see of the data set besides the crystal block.
struct Outside {
  int calcstate;
  bool changed;
  std::string datapath, dataname, imppath, title, recent;
  bool operator==(const Outside&) const = default;
};

Outside outside()
{
  GraxFrame* g = graxframe();
  return {sb.calcstate,
          datasetchanged(),
          sb.datapath.c_str(),
          sb.dataname.c_str(),
          sb.imppath.c_str(),
          g ? g->GetTitle().utf8_string() : "",
          sb.recentfiles && sb.recentfiles->GetCount() ? sb.recentfiles->GetHistoryFile(0).utf8_string() : ""};
}

// The forms of crystal x: a run inside the table with indices that are not all zero.
void expectformsof(int x)
{
  EXPECT_GE(cb.formfirst(x), 1) << x;
  EXPECT_LE(cb.formfirst(x), cb.formlast(x)) << x;
  EXPECT_LE(cb.formlast(x), cb.nform) << x;
  for (int f = std::max(cb.formfirst(x), 1); f <= cb.formlast(x) && f <= cb.nform; f++)
    EXPECT_FALSE(cb.formhkl(f, 1) == 0 && cb.formhkl(f, 2) == 0 && cb.formhkl(f, 3) == 0) << "form " << f;
}

}  // namespace

TEST_P(ImportCmd, PanelImportCalculatesAndOpensTheGraphicsWindow)
{
  start();
  {
    ModalScript script;
    // The first import after start-up replaces without asking.
    script.expect("Import File", "", wxID_OK)
        .expect("VORIX", "The file " + vxmname + " has been imported - calculate now ?", wxID_YES);
    chosenPath = file;
    panelImport();
  }
  GraxFrame* g = graxframe();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(sb.impchoice, position());
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_EQ(cb.nxtl, 1);
  expectformsof(1);
  EXPECT_GT(cb.nface, 0);
  EXPECT_NEAR(cb.cella(1), GetParam().cella, 1e-9);
  EXPECT_STREQ(sb.imppath.c_str(), file.c_str());
  EXPECT_EQ(g->GetTitle(), "VORIX [" + vxmname + "]");
  EXPECT_STREQ(sb.datapath.c_str(), vxmpath.c_str());
  EXPECT_STREQ(sb.workdir.c_str(), dir.c_str());
  // No data file holds it yet: changed, and not in the recent files, which Open Recent
  // could not open.
  EXPECT_TRUE(datasetchanged());
  EXPECT_EQ(sb.recentfiles->GetCount(), 0u);
  EXPECT_TRUE(paint(g));
}

TEST_P(ImportCmd, CalculateAnsweredNoLeavesTheDataEntered)
{
  start();
  {
    ModalScript script;
    script.expect("Import File", "", wxID_OK)
        .expect("VORIX", "The file " + vxmname + " has been imported - calculate now ?", wxID_NO);
    chosenPath = file;
    panelImport();
  }
  ASSERT_NE(graxframe(), nullptr);
  EXPECT_EQ(sb.calcstate, 1);
  EXPECT_EQ(cb.nface, 0);
  expectformsof(1);
}

TEST_P(ImportCmd, GraphicsImportReplacesTheCrystalInTheSameWindow)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  {
    ModalScript script;
    chooseFormat(script, position());
    script.expect("VORIX", kReplaceOrAdd, wxID_YES)
        .expect("Import File", "", wxID_OK)
        .expect("VORIX", "The file " + vxmname + " has been imported - calculate now ?", wxID_YES);
    chosenPath = file;
    command(g, id::Import);
  }
  EXPECT_EQ(graxframe(), g);
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.epion, 0);
  EXPECT_EQ(sb.calcstate, 2);
  expectformsof(1);
  EXPECT_NEAR(cb.cella(1), GetParam().cella, 1e-9);
  EXPECT_EQ(g->GetTitle(), "VORIX [" + vxmname + "]");
  // The cube's file stays first in the recent files: the import has no data file yet.
  ASSERT_GE(sb.recentfiles->GetCount(), 1u);
  EXPECT_EQ(sb.recentfiles->GetHistoryFile(0).utf8_string(), dir + "/cube.vxm");
  for (size_t k = 0; k < sb.recentfiles->GetCount(); k++) EXPECT_NE(sb.recentfiles->GetHistoryFile(k).utf8_string(), vxmpath);
}

TEST_P(ImportCmd, AddRoadAddsAnEpitaxialCrystalWithoutAPhantomForm)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  const int hostforms = cb.nform;
  const std::string cube = sb.datapath.c_str();
  const std::string title = g->GetTitle().utf8_string();
  {
    ModalScript script;
    chooseFormat(script, position());
    script.expect("VORIX", kReplaceOrAdd, wxID_NO).expect("Import File", "", wxID_OK);
    script.expect("Epitaxial Relations", "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_OK); }));
    chosenPath = file;
    command(g, id::Import);
  }
  ASSERT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.epion, 1);
  // The host keeps its forms; the guest's run starts right after them and ends with
  // the last form read, every one of them a real form.
  EXPECT_EQ(cb.formfirst(1), 1);
  EXPECT_EQ(cb.formlast(1), hostforms);
  EXPECT_EQ(cb.formfirst(2), hostforms + 1);
  EXPECT_EQ(cb.formlast(2), cb.nform);
  expectformsof(2);
  EXPECT_NEAR(cb.cella(2), GetParam().cella, 1e-9);
  EXPECT_NEAR(cb.cella(1), 5.0, 1e-9);
  // The relation the import presets, stored by the dialog's OK.
  const int rel[2][2][3] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}};
  for (int side = 1; side <= 2; side++)
    for (int kind = 1; kind <= 2; kind++)
      for (int k = 1; k <= 3; k++)
        EXPECT_EQ(cb.epirel(k, kind, side, 2), rel[side - 1][kind - 1][k - 1]) << side << kind << k;
  EXPECT_EQ(cb.epidist(2), 0.0);
  EXPECT_EQ(cb.epitrflag(2), 0);
  // Nothing calculated, the window keeps its title; the host's file, which does not
  // hold the guest, is marked changed and stays first in the recent files.
  EXPECT_EQ(g->GetTitle().utf8_string(), title);
  EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
  EXPECT_EQ(sb.recentfiles->GetHistoryFile(0).utf8_string(), cube);
  EXPECT_TRUE(datasetchanged());
}

// An imported crystal has no data file: the data file named after the structure file
// (here one that was there before) is only proposed. Save asks for the name; Cancel
// writes nothing, and the name chosen becomes the data set's file and enters the
// recent files.
TEST_P(ImportCmd, FirstSaveOfAnImportAsksForItsName)
{
  start();
  std::ofstream(vxmpath) << "a data file there before\n";
  {
    ModalScript script;
    script.expect("Import File", "", wxID_OK)
        .expect("VORIX", "The file " + vxmname + " has been imported - calculate now ?", wxID_YES);
    chosenPath = file;
    panelImport();
  }
  GraxFrame* g = graxframe();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(sb.calcstate, 2);
  chosenPath = "";  // Cancel in the name dialog
  command(g, id::Save);
  EXPECT_EQ(slurp(vxmpath), "a data file there before\n");
  EXPECT_TRUE(datasetchanged());
  EXPECT_EQ(g->GetTitle(), "VORIX [" + vxmname + "]");
  const std::string named = dir + "/named.vxm";
  chosenPath = named;
  command(g, id::Save);
  EXPECT_EQ(slurp(vxmpath), "a data file there before\n");
  EXPECT_TRUE(fs::exists(named));
  EXPECT_FALSE(datasetchanged());
  EXPECT_EQ(g->GetTitle(), "VORIX [named.vxm]");
  ASSERT_GE(sb.recentfiles->GetCount(), 1u);
  EXPECT_EQ(sb.recentfiles->GetHistoryFile(0).utf8_string(), named);
}

// A crystal imported in place of one shown as a stereonet or in sections starts in
// the plain model mode, and the left bar's choice says so.
TEST_P(ImportCmd, ReplacingStartsInThePlainModelMode)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  ASSERT_NE(g->LeftBar(), nullptr);
  // The stereonet's view from above is no turn of the crystal: no orientation question.
  const struct {
    const char* name;
    int command;
  } modes[] = {{"Sector Zones", id::ModelSection}, {"Stereonet", id::ModelStereonet}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.name);
    command(g, m.command);
    ASSERT_NE(cb.modelmode, kModelStandard);
    markunchanged();
    {
      ModalScript script;
      chooseFormat(script, position());
      script.expect("VORIX", kReplaceOrAdd, wxID_YES)
          .expect("Import File", "", wxID_OK)
          .expect("VORIX", "The file " + vxmname + " has been imported - calculate now ?", wxID_YES);
      chosenPath = file;
      command(g, id::Import);
    }
    EXPECT_EQ(sb.calcstate, 2);
    EXPECT_EQ(cb.modelmode, kModelStandard);
    EXPECT_EQ(control<wxChoice>(g->LeftBar(), id::BarModel)->GetSelection(), kModelStandard);
  }
  markunchanged();
}

// In the start-up window no crystal is present, also after a graphics window was
// closed: Import replaces without asking whether to add an epitaxial crystal.
TEST_P(ImportCmd, PanelImportAfterClosingTheGraphicsWindowDoesNotAskToAdd)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  g->Close(true);
  idle();
  ASSERT_EQ(graxframe(), nullptr);
  {
    ModalScript script;
    script.expect("Import File", "", wxID_OK)
        .expect("VORIX", "The file " + vxmname + " has been imported - calculate now ?", wxID_YES);
    chosenPath = file;
    panelImport();
  }
  ASSERT_NE(graxframe(), nullptr);
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.epion, 0);
  EXPECT_NEAR(cb.cella(1), GetParam().cella, 1e-9);
  markunchanged();
}

// Every way the import ends early, from the graphics window showing a calculated
// cube: the crystal block byte for byte, the state, the title and the recent files are
// as they were.
TEST_P(ImportCmd, EndingEarlyLeavesTheDataSetAsItWas)
{
  struct Ending {
    const char* what;
    std::function<void(ImportCmd&, ModalScript&)> script;
    std::string path;  // what the file dialog answers ("": Cancel)
  };
  const std::string bad = damaged();
  const ImportCase& c = GetParam();
  const std::vector<Ending> endings = {
      {"format chooser cancelled", [](ImportCmd& t, ModalScript& s) { t.chooseFormat(s, t.position(), false); }, file},
      {"options cancelled (replacing)",
       [](ImportCmd& t, ModalScript& s) {
         t.chooseFormat(s, t.position());
         s.expect("VORIX", kReplaceOrAdd, wxID_YES).expect("Import File", "", wxID_CANCEL);
       },
       file},
      {"options cancelled (adding)",
       [](ImportCmd& t, ModalScript& s) {
         t.chooseFormat(s, t.position());
         s.expect("VORIX", kReplaceOrAdd, wxID_NO).expect("Import File", "", wxID_CANCEL);
       },
       file},
      {"file dialog cancelled",
       [](ImportCmd& t, ModalScript& s) {
         t.chooseFormat(s, t.position());
         s.expect("VORIX", kReplaceOrAdd, wxID_YES).expect("Import File", "", wxID_OK);
       },
       ""},
      {"damaged file (replacing)",
       [&c](ImportCmd& t, ModalScript& s) {
         t.chooseFormat(s, t.position());
         s.expect("VORIX", kReplaceOrAdd, wxID_YES)
             .expect("Import File", "", wxID_OK)
             .expect(c.damagedcaption, c.damagedtext, wxID_OK);
       },
       bad},
      {"damaged file (adding)",
       [&c](ImportCmd& t, ModalScript& s) {
         t.chooseFormat(s, t.position());
         s.expect("VORIX", kReplaceOrAdd, wxID_NO)
             .expect("Import File", "", wxID_OK)
             .expect(c.damagedcaption, c.damagedtext, wxID_OK);
       },
       bad},
      {"relations dialog cancelled",
       [](ImportCmd& t, ModalScript& s) {
         t.chooseFormat(s, t.position());
         s.expect("VORIX", kReplaceOrAdd, wxID_NO).expect("Import File", "", wxID_OK);
         s.expect("Epitaxial Relations", "", wxID_CANCEL);
       },
       file},
  };
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  idle();
  const std::string before = cbimage();
  const Outside seen = outside();
  for (const Ending& e : endings) {
    {
      ModalScript script;
      e.script(*this, script);
      chosenPath = e.path;
      command(g, id::Import);
    }
    EXPECT_EQ(graxframe(), g) << e.what;
    EXPECT_TRUE(cbimage() == before) << e.what;
    EXPECT_TRUE(outside() == seen) << e.what;
    EXPECT_FALSE(shell.busy) << e.what;
  }
  // And the next import goes through.
  {
    ModalScript script;
    chooseFormat(script, position());
    script.expect("VORIX", kReplaceOrAdd, wxID_YES)
        .expect("Import File", "", wxID_OK)
        .expect("VORIX", "The file " + vxmname + " has been imported - calculate now ?", wxID_YES);
    chosenPath = file;
    command(g, id::Import);
  }
  EXPECT_NEAR(cb.cella(1), c.cella, 1e-9);
  EXPECT_EQ(sb.calcstate, 2);
}

// The left bar's axes picture after an import that ends in a refusal: the refusal's
// box stood over the graphics window while the model was emptied for the file, and
// the bar was painted then (as the display has it painted when a box uncovers it).
// Afterwards it shows the axes of the crystal that stayed, as before the import.
TEST_P(ImportCmd, ARefusedImportLeavesTheAxesPictureOfTheCrystal)
{
  const std::string bad = damaged();
  const ImportCase& c = GetParam();
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  DBLPanel* left = g->LeftBar();
  ASSERT_NE(left, nullptr);
  ASSERT_TRUE(drawn(left));
  const wxRect picture(left->ClientToScreen(wxPoint(shell.indrect[0], shell.indrect[1])),
                       wxSize(shell.indrect[2], shell.indrect[3]));
  const wxImage before = screenimage(picture, dir + "/before.png");
  ASSERT_TRUE(before.IsOk());
  for (int answer : {wxID_YES, wxID_NO}) {  // replacing, adding
    SCOPED_TRACE(answer == wxID_YES ? "replacing" : "adding");
    {
      ModalScript script;
      chooseFormat(script, position());
      script.expect("VORIX", kReplaceOrAdd, answer)
          .expect("Import File", "", wxID_OK)
          .expect(c.damagedcaption, c.damagedtext, wxID_OK, [left](wxDialog*) { EXPECT_TRUE(painted(left)); });
      chosenPath = bad;
      command(g, id::Import);
    }
    ASSERT_TRUE(drawn(left));
    const wxImage after = screenimage(picture, dir + "/after.png");
    ASSERT_TRUE(after.IsOk());
    ASSERT_EQ(after.GetSize(), before.GetSize());
    int differ = 0;
    for (int y = 0; y < after.GetHeight(); y++)
      for (int x = 0; x < after.GetWidth(); x++)
        if (after.GetRed(x, y) != before.GetRed(x, y) || after.GetGreen(x, y) != before.GetGreen(x, y) ||
            after.GetBlue(x, y) != before.GetBlue(x, y))
          differ++;
    EXPECT_EQ(differ, 0) << "pixels of the axes picture changed";
    shoot(left, "leftbar_after_refused_import");
  }
}

// The Cartesian mode: Cancel at the switch question changes nothing; OK switches, and
// an import that then ends early switches back.
TEST_P(ImportCmd, CartesianModeAsksToSwitchToStandard)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  cb.cartmode = 1;
  markunchanged();  // as if the cube had been read in the Cartesian mode
  idle();
  const std::string before = cbimage();
  const Outside seen = outside();
  {
    ModalScript script;
    chooseFormat(script, position());
    script.expect("VORIX", kToStandard, wxID_CANCEL);
    chosenPath = file;
    command(g, id::Import);
  }
  EXPECT_EQ(cb.cartmode, 1);
  EXPECT_TRUE(cbimage() == before);
  EXPECT_TRUE(outside() == seen);
  {
    ModalScript script;
    chooseFormat(script, position());
    script.expect("VORIX", kToStandard, wxID_OK)
        .expect("VORIX", kReplaceOrAdd, wxID_YES)
        .expect("Import File", "", wxID_CANCEL);
    command(g, id::Import);
  }
  EXPECT_EQ(cb.cartmode, 1);
  EXPECT_TRUE(cbimage() == before);
  {
    ModalScript script;
    chooseFormat(script, position());
    script.expect("VORIX", kToStandard, wxID_OK)
        .expect("VORIX", kReplaceOrAdd, wxID_YES)
        .expect("Import File", "", wxID_OK)
        .expect("VORIX", "The file " + vxmname + " has been imported - calculate now ?", wxID_YES);
    chosenPath = file;
    command(g, id::Import);
  }
  EXPECT_EQ(cb.cartmode, 0);
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_NEAR(cb.cella(1), GetParam().cella, 1e-9);
}

// Twins and epitaxial crystals exclude each other: adding to a twin first offers to
// drop the twin laws; No ends the import with the twin as it was.
TEST_P(ImportCmd, AddingToATwinOffersToDropTheTwinLaws)
{
  const std::string twin = dir + "/fluorite-twin.vxm";
  fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "samples" / "fluorite-twin.vxm", twin);
  start();
  openFile(twin);
  GraxFrame* g = graxframe();
  ASSERT_NE(g, nullptr);
  ASSERT_NE(cb.twinon, 0);
  idle();
  const std::string before = cbimage();
  const Outside seen = outside();
  {
    ModalScript script;
    chooseFormat(script, position());
    script.expect("VORIX", kReplaceOrAdd, wxID_NO)
        .expect("VORIX", "Twins are present - do you want to delete them ?", wxID_NO);
    chosenPath = file;
    command(g, id::Import);
  }
  EXPECT_TRUE(cbimage() == before);
  EXPECT_TRUE(outside() == seen);
  {
    ModalScript script;
    chooseFormat(script, position());
    script.expect("VORIX", kReplaceOrAdd, wxID_NO)
        .expect("VORIX", "Twins are present - do you want to delete them ?", wxID_YES)
        .expect("Import File", "", wxID_OK);
    script.expect("Epitaxial Relations", "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_OK); }));
    chosenPath = file;
    command(g, id::Import);
  }
  EXPECT_EQ(cb.twinon, 0);
  EXPECT_EQ(cb.ntwin, 0);
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.epion, 1);
  expectformsof(2);
}

// "Read default display parameters" of the import options: the display defaults come
// back with the imported crystal; without it the settings stay as they are.
TEST_P(ImportCmd, DisplayDefaultsAreReadOnlyWhenAskedFor)
{
  start();
  const int stored = sb.scalemode;  // as the DEFAULTS file gives it
  for (int asked : {0, 1}) {
    sb.impdefaults = asked;
    sb.scalemode = stored == 2 ? 0 : 2;
    const int changed = sb.scalemode;
    {
      ModalScript script;
      if (graxframe()) script.expect("VORIX", kReplaceOrAdd, wxID_YES);
      script.expect("Import File", "", wxID_OK)
          .expect("VORIX", "The file " + vxmname + " has been imported - calculate now ?", wxID_NO);
      chosenPath = file;
      panelImport();
    }
    EXPECT_EQ(sb.scalemode, asked ? stored : changed) << asked;
    markunchanged();
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, ImportCmd, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ImportCase>& p) { return std::string(p.param.name); });

// A format whose reader is not in the program says so and changes nothing, before
// any option or file is asked for (the FDAT reader taken out for the test).
// A CIF file with two data blocks, the first named with the second's name as its
// prefix: the data-set chooser lists both, and the block picked there is the one read,
// calculated and drawn, under the name of the file. The first block is imported after
// the second, replacing it, so that neither result can pass for the other.
TEST_F(AppTest, ImportOfAFileWithSeveralDataSetsReadsTheOneChosen)
{
  // Files holding several structures, the names the chooser lists, and the cell edge
  // a of the structure picked (from 0, in the chooser's list).
  const struct Pick {
    int type;
    const char* file;
    std::vector<std::string> names;
    int item;
    double cella;
  } picks[] = {
      {3, "two-blocks-prefix.cif", {"ab", "a"}, 1, 5.4307},
      {3, "two-blocks-prefix.cif", {"ab", "a"}, 0, 7.0},
      {12, "si3n4-two-phases.exp", {"a-Si3N4", "b-Si3N4 contaminant"}, 1, 7.60173},
  };
  start();
  std::string previous;  // the data set imported before, not saved
  for (const Pick& pick : picks) {
    SCOPED_TRACE(std::string(pick.file) + " " + std::to_string(pick.item));
    const std::string file = dir + "/" + pick.file;
    if (!fs::exists(file)) fs::copy_file(fs::path(VORIX_TEST_DATA) / "import" / pick.file, file);
    const std::string vxm = fs::path(pick.file).replace_extension(".vxm").string();
    int pos = -1;
    for (int k = 0; k < sb.nimplabel; k++)
      if (sb.impmap[static_cast<std::size_t>(k)] == pick.type) pos = k;
    ASSERT_GE(pos, 0);
    {
      ModalScript script;
      if (graxframe()) {
        // The import before is not saved: the program offers to, and is told No.
        script.expect("Save changes to file:", previous, wxID_NO).expect("VORIX", kReplaceOrAdd, wxID_YES);
      }
      script.expect("Import File", "", wxID_OK);
      script.expect("Data Sets in Import File", "", wxID_NONE, live([&pick](wxDialog* d) {
                      auto* list = control<wxListBox>(d, kSetList);
                      ASSERT_NE(list, nullptr);
                      ASSERT_EQ(list->GetCount(), pick.names.size());
                      for (std::size_t k = 0; k < pick.names.size(); k++) {
                        // "  K   NAME": the number, then the name as the file gives it.
                        const std::string entry = list->GetString(static_cast<unsigned>(k)).utf8_string();
                        const std::string head = (k < 9 ? "  " : " ") + std::to_string(k + 1) + "   ";
                        EXPECT_EQ(entry.rfind(head, 0), 0u) << entry;
                        const std::string name = entry.substr(head.size());
                        EXPECT_EQ(name.substr(name.find_first_not_of(' ')), pick.names[k]);
                      }
                      // The first is offered: OK as the dialog opens takes it.
                      EXPECT_EQ(list->GetSelection(), 0);
                      if (pick.item != 0) list->SetSelection(pick.item);
                      click(d, wxID_OK);
                    }));
      script.expect("VORIX", "The file " + vxm + " has been imported - calculate now ?", wxID_YES);
      chosenPath = file;
      auto* f = initwindow();
      ASSERT_NE(f, nullptr);
      f->panel->importChoice->SetSelection(pos);
      command(f, id::PanelImport, true);
    }
    previous = vxm;
    GraxFrame* g = graxframe();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetTitle(), "VORIX [" + vxm + "]");
    EXPECT_STREQ(sb.datapath.c_str(), (dir + "/" + vxm).c_str());
    ASSERT_EQ(cb.nxtl, 1);
    EXPECT_NEAR(cb.cella(1), pick.cella, 1e-9);
    EXPECT_EQ(sb.calcstate, 2);
    expectformsof(1);
    EXPECT_GE(cb.nface, 6);
    // The drawing: the crystal's edges, dark on the light background.
    ASSERT_TRUE(paint(g));
    ASSERT_TRUE(g->keptbitmap);
    const wxImage img = g->keptbitmap->ConvertToImage();
    img.SaveFile(wxString::FromUTF8(dir + "/" + vxm + "-" + std::to_string(pick.item + 1) + ".png"),
                 wxBITMAP_TYPE_PNG);
    long dark = 0;
    for (int y = 0; y < img.GetHeight(); y++)
      for (int x = 0; x < img.GetWidth(); x++)
        if (img.GetRed(x, y) < 128 && img.GetGreen(x, y) < 128 && img.GetBlue(x, y) < 128) dark++;
    EXPECT_GT(dark, static_cast<long>(4 * sb.scrscale)) << "of " << img.GetWidth() * img.GetHeight() << " pixels";
    EXPECT_LT(dark, static_cast<long>(img.GetWidth()) * img.GetHeight() / 4);
  }
}

// Files that hold no crystal, through File > Import of the graphics window: a CIF taken
// as SHELX is refused with one box naming the format (no question per line), and a CIF
// cut before its space group and cell with one box naming what is missing. The data set
// stays as it was.
TEST_F(AppTest, ImportOfAFileWithoutACrystalIsRefusedOnce)
{
  const struct Refusal {
    const char* what;
    int type;
    const char* file;
    std::vector<std::pair<std::string, std::string>> boxes;  // caption and text
  } refusals[] = {
      {"a CIF as SHELX",
       2,
       "cod-1011031-sic.cif",
       {{"Error", "The file looks like the CIF format, not SHELX (line 13: \"data_1011031\") - nothing imported"}}},
      {"a cut CIF",
       3,
       "cod-1011031-cut.cif",
       {{"Warning", " Cell dimension(s) missing!"},
        {"Error", "No unit cell and no space group or symmetry operators found in the file - nothing imported"}}},
  };
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  idle();
  const std::string before = cbimage();
  const Outside seen = outside();
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    const std::string file = dir + "/" + r.file;
    fs::copy_file(fs::path(VORIX_TEST_DATA) / "import" / r.file, file, fs::copy_options::overwrite_existing);
    int pos = -1;
    for (int k = 0; k < sb.nimplabel; k++)
      if (sb.impmap[static_cast<std::size_t>(k)] == r.type) pos = k;
    ASSERT_GE(pos, 0);
    {
      ModalScript script;
      script.expect("Import a File", "", wxID_NONE, live([pos](wxDialog* d) {
                      auto* formats = control<wxChoice>(d, kFormatChoice);
                      ASSERT_NE(formats, nullptr);
                      formats->SetSelection(pos);
                      click(d, wxID_OK);
                    }));
      script.expect("VORIX", kReplaceOrAdd, wxID_YES).expect("Import File", "", wxID_OK);
      for (std::size_t k = 0; k < r.boxes.size(); k++) {
        const std::string shot = std::string("import_refused_") + std::to_string(r.type) + "_" + std::to_string(k);
        script.expect(r.boxes[k].first, r.boxes[k].second, wxID_NONE, live([shot](wxDialog* d) {
                        shoot(d, shot.c_str());
                        click(d, wxID_OK);
                      }));
      }
      chosenPath = file;
      command(g, id::Import);
      EXPECT_EQ(script.shown(), static_cast<int>(r.boxes.size()) + 3);
    }
    EXPECT_EQ(graxframe(), g);
    EXPECT_TRUE(cbimage() == before);
    EXPECT_TRUE(outside() == seen);
  }
}

}  // namespace vx::test
