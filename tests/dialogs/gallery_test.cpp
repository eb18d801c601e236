// Every dialog of the kit as the user sees it at the toolkit's default font: the OK /
// Cancel / Help row in the same place, every label at its full size and inside the
// window, every untitled group's border whole. With VORIX_SHOTS set to a folder, each
// dialog is also saved there as a picture to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "app/savegraphics.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/formlist.h"
#include "core/lengthunit.h"
#include "core/messages.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "core/symfile.h"
#include "dialogs/base/facecurs.h"
#include "dialogs/base/facecurs_data.h"
#include "dialogs/base/fontdlg.h"
#include "dialogs/base/palcols.h"
#include "dialogs/base/questions.h"
#include "dialogs/crystal/angle.h"
#include "dialogs/crystal/cpdat.h"
#include "dialogs/crystal/cplanes.h"
#include "dialogs/crystal/epidat.h"
#include "dialogs/crystal/epilist.h"
#include "dialogs/crystal/filldat.h"
#include "dialogs/crystal/fills.h"
#include "dialogs/crystal/formslist.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/crystal/shading.h"
#include "dialogs/crystal/spgrpdlg.h"
#include "dialogs/crystal/striate.h"
#include "dialogs/crystal/striations.h"
#include "dialogs/crystal/symct.h"
#include "dialogs/crystal/sympoint.h"
#include "dialogs/crystal/titleaxes.h"
#include "dialogs/crystal/topdat.h"
#include "dialogs/crystal/twins.h"
#include "dialogs/import/butimport.h"
#include "dialogs/import/ciflst.h"
#include "dialogs/import/impgen.h"
#include "dialogs/output/gprint.h"
#include "dialogs/output/lstinp.h"
#include "dialogs/output/macmarg.h"
#include "dialogs/output/movie.h"
#include "dialogs/output/palet.h"
#include "dialogs/output/penplot.h"
#include "dialogs/output/pict.h"
#include "dialogs/output/postsc.h"
#include "dialogs/output/ppcomm.h"
#include "dialogs/output/ppset.h"
#include "dialogs/output/prefer.h"
#include "dialogs/output/print3d.h"
#include "dialogs/output/psset.h"
#include "dialogs/output/raster.h"
#include "dialogs/output/transfer.h"
#include "dialogs/output/vrmldlg.h"
#include "dialogs/view/align.h"
#include "dialogs/view/anaglyph.h"
#include "dialogs/view/axesunit.h"
#include "dialogs/view/bckgrnd.h"
#include "dialogs/view/cartrot.h"
#include "dialogs/view/centering.h"
#include "dialogs/view/clino.h"
#include "dialogs/view/contin.h"
#include "dialogs/view/crysedges.h"
#include "dialogs/view/curorient.h"
#include "dialogs/view/fullscrn.h"
#include "dialogs/view/fullscrn_data.h"
#include "dialogs/view/initor.h"
#include "dialogs/view/labels.h"
#include "dialogs/view/lincol.h"
#include "dialogs/view/linpat.h"
#include "dialogs/view/mater3d.h"
#include "dialogs/view/perspec.h"
#include "dialogs/view/remrot.h"
#include "dialogs/view/resetsc.h"
#include "dialogs/view/scaling.h"
#include "dialogs/view/scgrid.h"
#include "dialogs/view/stpairs.h"
#include "dialogs/view/strot.h"
#include "dialogs/view/sym3d.h"
#include "dialogs/view/threed.h"
#include "dialogs/view/vecrot.h"
#include "dialogs/view/xtlcols.h"
#include "dialogs/zmatrix/zmatrix.h"
#include "dialogs/zones/epitimes.h"
#include "dialogs/zones/formint.h"
#include "dialogs/zones/formrcon.h"
#include "dialogs/zones/rconst.h"
#include "dialogs/zones/seccol.h"
#include "dialogs/zones/section.h"
#include "dialogs/zones/sectpat.h"
#include "dialogs/zones/zone.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"
#include "import/import.h"
#include "support/oracle_halfspace.h"
#include "zmatrix/zmatsupport.h"

namespace vx::test {

namespace {

constexpr int kMargin = 8;  // pixels from the row to the window's edges

// Lets the toolkit paint the dialog, then saves the screen's rectangle of it.
void shoot(wxDialog* d, const char* name)
{
  const char* dir = std::getenv("VORIX_SHOTS");
  if (!dir) return;
  drawn(d);
  // The client area: without a window manager the frame's place is only guessed.
  wxRect r(d->ClientToScreen(wxPoint(0, 0)), d->GetClientSize());
  wxString cmd = wxString::Format("import -window root -crop %dx%d+%d+%d +repage %s/%s.png", r.width, r.height, r.x,
                                  r.y, dir, name);
  EXPECT_EQ(wxExecute(cmd, wxEXEC_SYNC), 0) << cmd.utf8_string();
}

bool labelled(wxWindow* w)
{
  return dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxRadioButton*>(w) ||
         dynamic_cast<wxButton*>(w) || dynamic_cast<wxRadioBox*>(w) || dynamic_cast<wxChoice*>(w);
}

// Every shown control below the dialog: inside the window, above the button row, and
// a labelled one at least at the size its label needs.
void checkcontrols(wxDialog* d, wxWindow* parent, int rowtop)
{
  const wxRect client(wxPoint(0, 0), d->GetClientSize());
  for (wxWindow* w : parent->GetChildren()) {
    if (!w->IsShown() || w->IsTopLevel()) continue;
    int id = w->GetId();
    if (id != wxID_OK && id != wxID_CANCEL && id != kIdHelp) {
      // Inside a static box through the screen (GTK places a box's children in
      // the box); the box's own screen place is that of its inside, so its rectangle
      // is taken from the dialog.
      wxRect r = parent == d ? w->GetRect() : wxRect(d->ScreenToClient(w->GetScreenPosition()), w->GetSize());
      std::string what = (w->GetClassInfo()->GetClassName() + wxString(" ") + w->GetLabel()).utf8_string();
      EXPECT_TRUE(client.Contains(r)) << what.c_str();
      EXPECT_LE(r.GetBottom(), rowtop) << what.c_str();
      if (labelled(w)) {
        wxSize best = w->GetBestSize();
        EXPECT_GE(r.width, best.x) << what.c_str();
        EXPECT_GE(r.height, best.y) << what.c_str();
      }
    }
    checkcontrols(d, w, rowtop);
  }
}

// The standard row: OK in the bottom right corner, Cancel left of it, Help (when the
// dialog has one) in the bottom left corner, all on one line. A dialog without OK
// has Cancel in the corner, one without Cancel OK. The window is as wide as its
// title needs.
void checklayout(wxDialog* d, bool help)
{
  const wxSize client = d->GetClientSize();
  // The window manager shows the whole title.
  EXPECT_GE(d->GetSize().x, TitleWidth(d, d->GetTitle())) << d->GetTitle().utf8_string();
  wxWindow* cancel = d->FindWindow(wxID_CANCEL);
  wxWindow* ok = d->FindWindow(wxID_OK);
  ASSERT_TRUE(ok || cancel);
  wxWindow* corner = ok ? ok : cancel;
  wxRect o = corner->GetRect();
  EXPECT_NEAR(client.x - o.GetRight() - 1, kMargin, 1);
  EXPECT_NEAR(client.y - o.GetBottom() - 1, kMargin, 1);
  EXPECT_TRUE(corner->IsEnabled());
  if (cancel) {
    wxRect c = cancel->GetRect();
    EXPECT_TRUE(cancel->IsEnabled());
    EXPECT_EQ(c.y, o.y);
    if (ok) {
      EXPECT_LT(c.GetRight(), o.x);
    }
  }
  wxWindow* h = d->FindWindow(kIdHelp);
  EXPECT_EQ(h != nullptr, help);
  if (h) {
    EXPECT_NEAR(h->GetRect().x, kMargin + 4, 1);
    EXPECT_EQ(h->GetRect().y, o.y);
  }
  checkcontrols(d, d, o.y);
}

// The screen's pixels in r as 0xRRGGBB, row by row (read by ImageMagick's text format:
// "x,y: (r,g,b)  #RRGGBB  srgb(r,g,b)"); empty, with a failure, when they cannot be read.
std::vector<std::vector<unsigned>> screenpixels(const wxRect& r)
{
  wxString cmd =
      wxString::Format("import -window root -crop %dx%d+%d+%d +repage -depth 8 txt:-", r.width, r.height, r.x, r.y);
  wxArrayString out;
  if (wxExecute(cmd, out, wxEXEC_SYNC) != 0) {
    ADD_FAILURE() << cmd.utf8_string();
    return {};
  }
  std::vector<std::vector<unsigned>> px(static_cast<size_t>(r.height), std::vector<unsigned>(r.width));
  for (const wxString& line : out) {
    int x = 0, y = 0;
    unsigned rgb = 0;
    const int hash = line.Find('#');
    if (hash == wxNOT_FOUND || std::sscanf(line.utf8_string().c_str(), "%d,%d:", &x, &y) != 2 ||
        std::sscanf(line.Mid(static_cast<size_t>(hash) + 1, 6).utf8_string().c_str(), "%x", &rgb) != 1)
      continue;
    if (x >= 0 && x < r.width && y >= 0 && y < r.height) px[y][x] = rgb;
  }
  return px;
}

// A radio box with no title to read (none, or a placeholder such as "-") shows its
// border whole: the top line of its frame is one colour from corner to corner, with
// nothing drawn across it. The frame's top line is the first row below the box's top
// edge that differs, at the middle of the box, from the dialog's background just above.
void checkuntitledborders(wxWindow* parent)
{
  for (wxWindow* w : parent->GetChildren()) {
    checkuntitledborders(w);
    auto* box = dynamic_cast<wxRadioBox*>(w);
    if (!box || !box->IsShown()) continue;
    const wxString title = box->GetLabel();
    if (std::any_of(title.begin(), title.end(), [](wxUniChar c) { return wxIsalnum(c); })) continue;
    SCOPED_TRACE(("untitled radio box " + box->GetName() + " \"" + title + "\"").utf8_string());
    const wxSize size = box->GetSize();
    const int mid = size.x / 2;
    const wxRect r(box->GetScreenPosition() - wxPoint(0, 1), wxSize(size.x, std::min(size.y, 24) + 1));
    std::vector<std::vector<unsigned>> px;
    int top = -1;
    // Until the toolkit has drawn the frame.
    for (int tries = 0; tries < 50 && top < 0; tries++) {
      wxTheApp->Yield(true);
      px = screenpixels(r);
      if (px.empty()) return;
      for (int y = 1; y < r.height && top < 0; y++)
        if (px[y][mid] != px[0][mid]) top = y;
      if (top < 0) wxMilliSleep(10);
    }
    ASSERT_GE(top, 0) << "no frame drawn";
    const std::vector<unsigned>& row = px[top];
    int left = 0, right = r.width - 1;
    while (left < mid && row[left] == px[0][mid]) left++;
    while (right > mid && row[right] == px[0][mid]) right--;
    int broken = 0, first = -1;
    for (int x = left + 1; x < right; x++)
      if (row[x] != row[mid] && broken++ == 0) first = x;
    EXPECT_EQ(broken, 0) << "the frame's top line (x " << left << ".." << right << ") is crossed from x " << first;
  }
}

std::function<void(wxDialog*)> look(const char* name, bool help)
{
  return live([name, help](wxDialog* d) {
    checklayout(d, help);
    checkuntitledborders(d);
    shoot(d, name);
    click(d, wxID_CANCEL);
  });
}

}  // namespace

TEST(DialogGallery, FaceAtCursor)
{
  clearmodel();
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
  calcxtl();
  ASSERT_GT(cb.nface, 0);
  lastface() = LastFace{};
  Cfacecurs dlg;
  ModalScript script;
  script.expect("Face at Cursor", "", wxID_NONE, look("facecurs", true));
  dlg.RunDialog(0, 0, 1, nullptr);
}

TEST(DialogGallery, TitleAxes)
{
  clearmodel();
  cb.ixtl = 1;
  cb.xtlsys(1) = 1;
  cb.cella(1) = 4.9133;
  cb.cellb(1) = 5.2;
  cb.cellc(1) = 5.4053;
  cb.cellal(1) = cb.cellbe(1) = 90.0;
  cb.cellga(1) = 120.0;
  cb.xtltitle(1) = "Quartz";
  CTitleAxes dlg;
  ModalScript script;
  script.expect("Title - Axes", "", wxID_NONE, look("titleaxes", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, PointSymmetry)
{
  clearmodel();
  cb.ixtl = 1;
  cb.xtlclass(1) = 119;
  Csympt dlg;
  ModalScript script;
  script.expect("Point Symmetry", "", wxID_NONE, look("sympoint", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, SpaceGroupMorphology)
{
  clearmodel();
  sb.startdir = (std::string(VORIX_SOURCE_DIR) + "/data").c_str();
  cb.sgnumstr = "14:b1";
  Cspgp dlg;
  ModalScript script;
  script.expect("Bravais/Donnay/Harker Morphology", "", wxID_NONE, look("spgrpdlg", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, Shading)
{
  clearmodel();
  cb.darkangle = 110.0;
  cb.darkshade = 0.25;
  cb.lightdir[0] = 0.904534;
  cb.lightdir[1] = -0.301511;
  cb.lightdir[2] = 0.301511;
  cb.shadezones = 16;
  cb.xtlcolor(1) = 200 + 256 * 220 + 65536 * 255;
  Cshading dlg;
  ModalScript script;
  script.expect("Shading", "", wxID_NONE, look("shading", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, ThreedSettings)
{
  clearmodel();
  initdefaults();
  cb.xtlcolor(1) = 200 + 256 * 220 + 65536 * 255;
  ModalScript script;
  script.expect("3D Mode Settings", "", wxID_NONE, look("threed", true));
  ShowCthreed(nullptr);
}

TEST(DialogGallery, Scaling)
{
  clearmodel();
  initdefaults();
  setlengthunit(1);
  // A crystal in a drawing of 800 x 600: the universal mode's factors are shown.
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
  calcxtl();
  sb.drawwh[0] = 800;
  sb.drawwh[1] = 600;
  ModalScript script;
  script.expect("Scaling", "", wxID_NONE, look("scaling", true));
  Cscaling dlg;
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, InitialOrientation)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Initial Orientation", "", wxID_NONE, look("initor", true));
  Cinitor dlg;
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, Perspective)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Perspective", "", wxID_NONE, look("perspec", true));
  Cperspec dlg;
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, StereopairAngle)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Stereopair Angle", "", wxID_NONE, look("stpairs", true));
  Cstpairs dlg;
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, RotationDialogs)
{
  struct Shot {
    const char* title;
    const char* name;
    std::function<bool()> run;
  } shots[] = {
      {"Rotate on Cartesian Axes", "cartrot", [] { return Ccartrot().RunDialog(nullptr); }},
      {"Rotate on Crystal Vector", "vecrot", [] { return Cvecrot().RunDialog(nullptr); }},
      {"Align Face or Vector", "align", [] { return Calign().RunDialog(nullptr); }},
      {"Clinographic Viewing", "clino", [] { return Cclino().RunDialog(nullptr); }},
      {"Rotate on Cartesian Crystal Vector", "qvecrot", [] { return Qvecrot().RunDialog(nullptr); }},
      {"Align Cartesian Face or Vector", "qalign", [] { return Qalign().RunDialog(nullptr); }},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.title);
    clearmodel();
    initdefaults();
    ModalScript script;
    script.expect(s.title, "", wxID_NONE, look(s.name, true));
    s.run();
  }
}

TEST(DialogGallery, ContinuousRotation)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Continuous Rotation", "", wxID_NONE, look("contin", true));
  Ccontin dlg;
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, CurrentOrientation)
{
  clearmodel();
  initdefaults();
  loadCrystal(5, {1, 1.3, 1.7, 90, 105, 90}, false, {{1, 0, 0, 1.0}, {0, 1, 0, 1.0}, {0, 0, 1, 1.0}});
  calcxtl();
  ModalScript script;
  // Only OK closes it.
  script.expect("Current Orientation", "", wxID_NONE, live([](wxDialog* d) {
                  checklayout(d, true);
                  shoot(d, "curorient");
                  click(d, wxID_OK);
                }));
  Ccurorient dlg;
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, StereopairRotation)
{
  clearmodel();
  initdefaults();
  cb.strotang = -180.22;
  ModalScript script;
  script.expect("Stereopair Rotation", "", wxID_NONE, look("strot", true));
  Cstrot dlg;
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, SaveRecoverOrientation)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Save/Recover Orientation", "", wxID_NONE, look("remrot", true));
  Cremrot dlg;
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, CenteringAndDisplacement)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Centering and Displacement", "", wxID_NONE, look("centering", true));
  Ccentering dlg;
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, ResetScalingAndCentering)
{
  clearmodel();
  initdefaults();
  setlengthunit(1);
  sb.scalemode = 2;
  ModalScript script;
  script.expect("Reset Scaling and Centering", "", wxID_NONE, look("resetsc", true));
  Cresetsc dlg;
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, SymmetryElementDisplay)
{
  clearmodel();
  initdefaults();
  cb.colsymax = 255;
  cb.colmirror = 255 * 256;
  Csym3d dlg;
  ModalScript script;
  script.expect("Symmetry Element Display (3D Mode)", "", wxID_NONE, look("sym3d", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, MaterialParameters)
{
  clearmodel();
  initdefaults();
  Cmater3d dlg;
  ModalScript script;
  script.expect("3D Material Parameters", "", wxID_NONE, look("mater3d", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, LinePatterns)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Line Patterns and Pen Numbers", "", wxID_NONE, look("linpat", true));
  EXPECT_FALSE(Clinpat().RunDialog(nullptr));
}

TEST(DialogGallery, LineAttributes)
{
  clearmodel();
  initdefaults();
  sb.metric = 1;
  sb.unitfac = 2.54;
  ModalScript script;
  script.expect("Line Attributes", "", wxID_NONE, look("crysedges", true));
  EXPECT_FALSE(Ccrysedges().RunDialog(nullptr));
}

TEST(DialogGallery, FaceIndexLabels)
{
  clearmodel();
  initdefaults();
  cb.collabback = 255;
  ModalScript script;
  script.expect("Face Index Labels", "", wxID_NONE, look("labels", true));
  EXPECT_FALSE(Clabels().RunDialog(nullptr));
}

TEST(DialogGallery, CrystalAxes)
{
  clearmodel();
  initdefaults();
  cb.colaxes = 0xFF0000;  // blue
  ModalScript script;
  script.expect("Crystal Axes", "", wxID_NONE, look("axesunit", true));
  EXPECT_FALSE(Caxesunit().RunDialog(nullptr));
}

TEST(DialogGallery, ScaleGrid)
{
  clearmodel();
  initdefaults();
  sb.colgrid = 128;
  ModalScript script;
  script.expect("Scale Grid", "", wxID_NONE, look("scgrid", true));
  EXPECT_FALSE(Cscgrid().RunDialog(nullptr));
}

TEST(DialogGallery, PrintSettings)
{
  clearmodel();
  sb.units = 2;
  sb.prframe[0] = 4;
  sb.prframe[1] = 3;
  sb.nprres = 2;
  sb.prresx[0] = sb.prresy[0] = 300;
  sb.prresx[1] = sb.prresy[1] = 600;
  Cgprint dlg;
  ModalScript script;
  script.expect("Print Structure Image", "", wxID_NONE, look("gprint", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, InterfacialAngle)
{
  clearmodel();
  Cangle dlg;
  ModalScript script;
  script.expect("Interfacial Angle", "", wxID_NONE, look("angle", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, InterfacialAngleCartesian)
{
  clearmodel();
  Qangle dlg;
  ModalScript script;
  script.expect("Interfacial Angle (Cartesian)", "", wxID_NONE, look("qangle", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, SelectColor)
{
  defpalette();
  Cpalcols dlg;
  ModalScript script;
  script.expect("Select Color", "", wxID_NONE, look("palcols", true));
  dlg.RunDialog("fill", nullptr);
}

TEST(DialogGallery, Font)
{
  FontRec rec{};
  rec.size = 12;
  rec.face.set("DejaVu Sans Mono");
  ModalScript script;
  script.expect("Text Font", "", wxID_NONE, look("fontdlg", false));
  ChooseFont("Text Font", rec, nullptr);
}

TEST(DialogGallery, SaveChanges)
{
  sb.nosave = 0;
  ModalScript script;
  script.expect("Save Changes", "", wxID_NONE, look("savechanges", true));
  ShowSaveChanges(nullptr, "Save changes to current fill?");
}

TEST(DialogGallery, SaveDefaultsQuestion)
{
  Chelpdialog dlg;
  ModalScript script;
  script.expect("", "", wxID_NONE, look("savedefaults", true));
  dlg.RunDialog(nullptr, "Save default crystal display settings?", "STR_SETTINGSFILES");
}

TEST(DialogGallery, SymmetryCartesian)
{
  clearmodel();
  cb.cartmode = 1;
  cb.ixtl = cb.nxtl = 1;
  cb.xtlsys(1) = 8;
  std::string path = std::string(VORIX_SOURCE_DIR) + "/data/symmetry/m-3-5.sym";
  ASSERT_EQ(readsymfile(path, 1), 1);
  cb.symfile(1) = path.c_str();
  Csymct dlg;
  ModalScript script;
  script.expect("Symmetry - Cartesian Matrices", "", wxID_NONE, look("symct", true));
  dlg.RunDialog(nullptr);
}

namespace {

// Main crystal with {100} and {111} on a cubic cell of edge 5; crystal 2 owns {110}.
void twoforms()
{
  clearmodel();
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
  cb.formcolor(1) = 255;
  cb.formletter(1) = "a";
}

}  // namespace

TEST(DialogGallery, AddReviseForm)
{
  twoforms();
  Crevform dlg;
  ModalScript script;
  script.expect("Add/Revise Form", "", wxID_NONE, look("revform", true));
  dlg.RunDialog(1, 0, nullptr);
}

TEST(DialogGallery, AddReviseFormCartesian)
{
  twoforms();
  cb.cartmode = 1;
  cb.formcart(1, 1) = 1.0;
  Qrevform dlg;
  ModalScript script;
  script.expect("Add/Revise Form (Cartesian)", "", wxID_NONE, look("qrevform", true));
  dlg.RunDialog(1, 0, nullptr);
  cb.cartmode = 0;
}

TEST(DialogGallery, FormsList)
{
  for (int x : {1, 2}) {
    twoforms();
    if (x == 2) {  // an epitaxial crystal: no Multiply
      cb.nxtl = 2;
      cb.formlast(1) = 1;
      cb.formfirst(2) = 2;
      cb.formlast(2) = 2;
    }
    cb.ixtl = x;
    Cformlist dlg;
    ModalScript script;
    script.expect("Forms List", "", wxID_NONE, look(x == 1 ? "formslist" : "formslist_guest", true));
    dlg.RunDialog(nullptr);
  }
}

TEST(DialogGallery, Striations)
{
  clearmodel();
  cb.maxstri = kMaxStri;
  cb.nstri = 1;
  cb.strihkl(1, 1) = 1;
  cb.stridir(3, 1) = 1;
  cb.strispace(1) = 0.1;
  CStriations dlg;
  ModalScript script;
  script.expect("Striations", "", wxID_NONE, look("striations", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, StriationData)
{
  clearmodel();
  cb.maxstri = kMaxStri;
  cb.nstri = 1;
  cb.strihkl(1, 1) = 1;
  cb.stridir(3, 1) = 1;
  cb.strispace(1) = 0.1;
  CStriate dlg;
  ModalScript script;
  script.expect("Striation Data", "", wxID_NONE, look("striate", true));
  dlg.RunDialog(1, 0, nullptr);
}

TEST(DialogGallery, FaceOrFormFills)
{
  for (int cart : {0, 1}) {
    twoforms();
    cb.cartmode = cart;
    addfacefill(1, 0, 0, 255, 3);
    Cfills dlg;
    ModalScript script;
    script.expect("Face or Form Fills", "", wxID_NONE, look(cart ? "fills_cartesian" : "fills", true));
    dlg.RunDialog(nullptr);
  }
  cb.cartmode = 0;
}

TEST(DialogGallery, FaceOrFormFillData)
{
  twoforms();
  addfacefill(1, 0, 0, 255, 3);
  Cfilldat dlg;
  ModalScript script;
  script.expect("Face or Form Fill Data", "", wxID_NONE, look("filldat", true));
  dlg.RunDialog(1, 0, nullptr);
}

TEST(DialogGallery, TwinsAndTwinOperator)
{
  clearmodel();
  cb.twinscalex = 1e-5;
  cb.ntwin = 2;
  cb.twinkind(1) = 1;
  cb.twinkind(2) = 2;
  for (int t = 1; t <= 2; t++) {
    for (int k = 1; k <= 3; k++) cb.twinhkl(k, t) = 1;
    cb.twinangle(t) = 180.0;
  }
  {
    Ctwins dlg;
    ModalScript script;
    script.expect("Twins", "", wxID_NONE, look("twins", true));
    dlg.RunDialog(nullptr);
  }
  Ctopdat dlg;
  ModalScript script;
  script.expect("Twin Operator", "", wxID_NONE, look("topdat", true));
  dlg.RunDialog(2, 0, nullptr);
}

TEST(DialogGallery, CompositionPlanes)
{
  clearmodel();
  cb.ncp = 2;
  cb.cpkind(1) = 1;
  for (int k = 1; k <= 3; k++) cb.cphkl(k, 1) = 1;
  cb.cpkind(2) = 2;
  {
    Ccplanes dlg;
    ModalScript script;
    script.expect("Compositon Planes", "", wxID_NONE, look("cplanes", true));
    dlg.RunDialog(nullptr);
  }
  Ccpdat dlg;
  ModalScript script;
  script.expect("Composition Plane Data", "", wxID_NONE, look("cpdat", true));
  dlg.RunDialog(1, 0, nullptr);
}

TEST(DialogGallery, CartesianRecords)
{
  clearmodel();
  cb.cartmode = 1;
  cb.ntwin = 1;
  cb.twinkind(1) = 2;
  cb.twinangle(1) = 90.0;
  cb.twincart(2, 1) = 0.6;
  cb.twincart(3, 1) = 0.8;
  cb.ncp = 1;
  cb.cpkind(1) = 1;
  cb.cpcart(1, 1) = 0.6;
  cb.cpcart(3, 1) = 0.8;
  {
    Qtopdat dlg;
    ModalScript script;
    script.expect("Twin Operator (Cartesian)", "", wxID_NONE, look("qtopdat", true));
    dlg.RunDialog(1, 0, nullptr);
  }
  {
    Qcpdat dlg;
    ModalScript script;
    script.expect("Composition Plane (Cartesian)", "", wxID_NONE, look("qcpdat", true));
    dlg.RunDialog(1, 0, nullptr);
  }
  twoforms();
  cb.cartmode = 1;
  addfacefill(0, 0, 0, 255, 3);
  cb.fillcart(1, 1) = -0.57735;
  cb.fillcart(2, 1) = 0.57735;
  cb.fillcart(3, 1) = 0.57735;
  Qfilldat dlg;
  ModalScript script;
  script.expect("Face or Form Fill Data (Cartesian)", "", wxID_NONE, look("qfilldat", true));
  dlg.RunDialog(1, 0, nullptr);
  cb.cartmode = 0;
}

namespace {

// The main crystal and two guests on it, each with a title, a class and a relation.
void twoguests()
{
  clearmodel();
  cb.nxtl = 3;
  const char* titles[3] = {"Hematite", "Rutile TiO2", "Rutile TiO2 (second needle)"};
  for (int x = 1; x <= 3; x++) {
    cb.xtltitle(x) = titles[x - 1];
    cb.xtlpgsym(x) = x == 1 ? "-3m" : "4/mmm";
    cb.formfirst(x) = x;
    cb.formlast(x) = x;
    for (int k = 1; k <= 3; k++) {
      cb.epirel(k, 1, 1, x) = k == 3 ? 1 : 0;
      cb.epirel(k, 2, 1, x) = k == 1 ? 1 : 0;
      cb.epirel(k, 1, 2, x) = k == 1 ? 1 : 0;
      cb.epirel(k, 2, 2, x) = k == 3 ? 1 : 0;
    }
    cb.epitype(x) = 1;
  }
  cb.nform = 3;
  cb.epion = 1;
  cb.curitem = 1;
}

}  // namespace

TEST(DialogGallery, EpitaxialCrystals)
{
  twoguests();
  Cepilist dlg;
  ModalScript script;
  script.expect("Epitaxial Crystals", "", wxID_NONE, look("epilist", true));
  dlg.RunDialog(nullptr);
}

TEST(DialogGallery, EpitaxialRelations)
{
  twoguests();
  cb.ixtl = 2;
  Cepidat dlg;
  ModalScript script;
  script.expect("Epitaxial Relations", "", wxID_NONE, look("epidat", true));
  dlg.RunDialog(nullptr);
}

// Unit vectors as the Cartesian dialog shows them: the widest a component field holds.
TEST(DialogGallery, EpitaxialRelationsCartesian)
{
  twoguests();
  cb.cartmode = 1;
  cb.ixtl = 2;
  const double face[3] = {0.0, -0.6, 0.8}, vec[3] = {0.57735026918962573, 0.81649658092772603, 0.0};
  for (int k = 1; k <= 3; k++) {
    cb.epicart(k, 1, 1, 2) = face[k - 1];
    cb.epicart(k, 2, 1, 2) = k == 1 ? 1.0 : 0.0;
    cb.epicart(k, 1, 2, 2) = k == 3 ? -1.0 : 0.0;
    cb.epicart(k, 2, 2, 2) = vec[k - 1];
  }
  Qepidat dlg;
  ModalScript script;
  script.expect("Epitaxial Relations (Cartesian)", "", wxID_NONE, look("qepidat", true));
  dlg.RunDialog(nullptr);
  cb.cartmode = 0;
}

// A box without Cancel: Quit, Help and Continue head it, the actions follow.
TEST(DialogGallery, FullScreenOptions)
{
  Cfullscrn dlg;
  ModalScript script;
  script.expect("Fullscreen Options", "", wxID_NONE, live([](wxDialog* d) {
                  wxWindow* ok = d->FindWindow(wxID_OK);
                  ASSERT_NE(ok, nullptr);
                  EXPECT_EQ(ok->GetLabel(), "Continue");
                  ASSERT_NE(d->FindWindow(kIdHelp), nullptr);
                  EXPECT_EQ(d->FindWindow(wxID_CANCEL), nullptr);
                  checkcontrols(d, d, d->GetClientSize().y);
                  shoot(d, "fullscrn");
                  click(d, kFullCloserId);
                }));
  int code = -1;
  EXPECT_FALSE(dlg.RunDialog(code, nullptr));
  EXPECT_EQ(code, 6);
}

TEST(DialogGallery, SaveGraphicsWindow)
{
  ModalScript script;
  script.expect("Save Graphics Window", "", wxID_NONE, look("savegraphics", true));
  SaveGraphicsWindow(nullptr, nullptr);
}

TEST(DialogGallery, ImportFormat)
{
  clearmodel();
  initimport();
  setimportlabels();
  sb.impchoice = 9;
  Cbutimport dlg;
  ModalScript script;
  script.expect("Import a File", "", wxID_NONE, look("butimport", true));
  EXPECT_EQ(dlg.RunDialog(nullptr), -1);
}

TEST(DialogGallery, ImportOptions)
{
  clearmodel();
  initimport();
  for (int type : {3, 2}) {  // with and without the symmetry source
    sb.imptype = type;
    Cimpgen dlg;
    ModalScript script;
    script.expect("Import File", "", wxID_NONE, look(type == 3 ? "impgen" : "impgen-shelx", true));
    EXPECT_FALSE(dlg.RunDialog(nullptr));
  }
}

TEST(DialogGallery, ImportDataSets)
{
  clearmodel();
  initimport();
  SetImportType(3);
  sb.imppath = "/home/user/structures/feldspars.cif";
  const char* names[] = {"albite", "anorthite_low_temperature_phase", "orthoclase"};
  for (int k = 0; k < 3; k++) sb.impsets[static_cast<std::size_t>(k + 1)] = names[k];
  sb.nimpset = 3;
  Cciflst dlg;
  ModalScript script;
  script.expect("Data Sets in Import File", "", wxID_NONE, look("ciflst", true));
  EXPECT_EQ(dlg.RunDialog(nullptr), 0);
}

// The output dialogs in the OpenGL draw mode, where every control of theirs shows.
void outputsettings()
{
  clearmodel();
  sb.cmperin = 2.54;
  sb.unitname[0] = "in.";
  sb.unitname[1] = "cm.";
  sb.unitfac = 1;
  sb.units = 2;
  sb.drawmode = 2;
  sb.scrres = 72;
  sb.psres = 300;
  sb.psframe[0] = sb.pictsize[0] = sb.rastsize[0] = 4;
  sb.psframe[1] = sb.pictsize[1] = sb.rastsize[1] = 3;
  sb.pspaper[0] = 8.5;
  sb.pspaper[1] = 11;
  sb.pictres = sb.rastres = 300;
  sb.rastbits = 24;
  for (int k = 1; k <= 11; k++) sb.pstransfer(k) = (k - 1) / 10.0;
}

TEST(DialogGallery, OutputDialogs)
{
  outputsettings();
  ModalScript script;
  script.expect("EPS File Output", "", wxID_NONE, look("postsc", true));
  script.expect("PICT File/Clipboard", "", wxID_NONE, look("pict", true));
  script.expect("PNG Raster (Bitmap) File", "", wxID_NONE, look("raster", true));
  script.expect("PostScript Settings", "", wxID_NONE, look("psset", true));
  script.expect("PostScript Transfer Function", "", wxID_NONE, look("transfer", true));
  Cpostsc().RunDialog(nullptr);
  Cpict().RunDialog(nullptr);
  Craster().RunDialog(nullptr);
  ShowCpsset(nullptr);
  Ctransfer().RunDialog(nullptr);
}

TEST(DialogGallery, RotationMovie)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Rotation Movie File", "", wxID_NONE, look("movie", true));
  Cmovie().RunDialog(nullptr);
}

TEST(DialogGallery, PenPlotterFile)
{
  clearmodel();
  initdefaults();
  Cpenplot dlg;
  ModalScript script;
  script.expect("Pen Plotter (Vector) File", "", wxID_NONE, look("penplot", true));
  EXPECT_EQ(dlg.RunDialog(nullptr), 0);
}

TEST(DialogGallery, Preferences)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Preferences", "", wxID_NONE, look("prefer", true));
  EXPECT_FALSE(ShowCprefer());
}

TEST(DialogGallery, MainPalette)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Main Palette", "", wxID_NONE, look("palet", true));
  EXPECT_EQ(ShowCpalet(), 0);
}

TEST(DialogGallery, PenPlotterSettings)
{
  clearmodel();
  initdefaults();
  Cppset dlg;
  ModalScript script;
  script.expect("Pen Plotter Settings", "", wxID_NONE, look("ppset", true));
  EXPECT_EQ(dlg.RunDialog(nullptr), 0);
}

TEST(DialogGallery, PenPlotterCommands)
{
  clearmodel();
  initdefaults();
  Cppcomm dlg;
  ModalScript script;
  script.expect("Pen Plotter Commands", "", wxID_NONE, look("ppcomm", true));
  EXPECT_EQ(dlg.RunDialog(nullptr), 0);
}

TEST(DialogGallery, PrintPageMargins)
{
  clearmodel();
  Cmacmarg dlg;
  ModalScript script;
  script.expect("Print Page Margins", "", wxID_NONE, look("macmarg", true));
  EXPECT_FALSE(dlg.RunDialog(nullptr));
}

TEST(DialogGallery, ListInput)
{
  clearmodel();
  cb.listdetail = 1;
  Clstinp dlg;
  ModalScript script;
  script.expect("List Input", "", wxID_NONE, look("lstinp", true));
  EXPECT_FALSE(dlg.RunDialog(nullptr));
}

TEST(DialogGallery, ThreeDExportDialogs)
{
  clearmodel();
  cb.p3dtype = 1;
  cb.p3dscale = 10.0;
  cb.xtlcolor(1) = 200 + 256 * 220 + 65536 * 255;
  cb.glopacity = 0.5;
  cb.glradius = 0.02;
  cb.gledges = cb.glfaces = cb.glcyl = 1;
  ModalScript script;
  script.expect("3D Printer File", "", wxID_NONE, look("print3d", true));
  script.expect("VRML File", "", wxID_NONE, look("vrmldlg", true));
  EXPECT_FALSE(ShowCPrint3D(nullptr));
  EXPECT_FALSE(ShowCvrml(nullptr));
}

TEST(DialogGallery, GrowthZoneDialogs)
{
  twoforms();
  cb.nxtl = 3;
  cb.zonegrowth = 1;
  for (int k = 1; k <= cb.nform; k++) formgrowdef(k);
  ModalScript script;
  script.expect("Forms List for Growth Rate Constants", "", wxID_NONE, look("rconst", true));
  script.expect("Exponential Growth Rate Constants", "", wxID_NONE, look("formrcon", true));
  script.expect("Growth Invervals", "", wxID_NONE, look("formint", true));
  script.expect("Start and End Times for Epitaxial Crystals", "", wxID_NONE, look("epitimes", true));
  EXPECT_EQ(Crconst().RunDialog(nullptr), 0);
  EXPECT_EQ(Cformrcon().RunDialog(2, nullptr), 0);
  EXPECT_EQ(Cformint().RunDialog(1, nullptr), 0);
  EXPECT_EQ(Cepitimes().RunDialog(nullptr), 0);
}

TEST(DialogGallery, SectionsAndGrowthZones)
{
  clearmodel();
  initdefaults();
  cb.colsec1 = 255;
  cb.colsecback = 32 + 256 * 64 + 65536 * 128;
  ModalScript script;
  script.expect("Sections and Growth Zones", "", wxID_NONE, look("section", true));
  script.expect("Growth Zone Settings", "", wxID_NONE, look("zone", true));
  script.expect("Colors for Sections and Growth Zones", "", wxID_NONE, look("seccol", true));
  script.expect("Line Patterns and Pen Numbers for Sections", "", wxID_NONE, look("sectpat", true));
  EXPECT_FALSE(Csection().RunDialog(nullptr));
  EXPECT_EQ(Czone().RunDialog(nullptr), 0);
  EXPECT_FALSE(Cseccol().RunDialog(nullptr));
  EXPECT_FALSE(Csectpat().RunDialog(nullptr));
}

TEST(DialogGallery, ViewColours)
{
  clearmodel();
  initdefaults();
  ModalScript script;
  script.expect("Line Colors", "", wxID_NONE, look("lincol", true));
  script.expect("Background Color", "", wxID_NONE, look("bckgrnd", true));
  script.expect("Anaglyph Settings", "", wxID_NONE, look("anaglyph", true));
  script.expect("Crystal Colors", "", wxID_NONE, look("xtlcols", true));
  EXPECT_FALSE(Clincol().RunDialog(nullptr));
  EXPECT_FALSE(Cbckgrnd().RunDialog(nullptr));
  EXPECT_FALSE(Canaglyph().RunDialog(nullptr));
  EXPECT_FALSE(Cxtlcols().RunDialog(nullptr));
}

TEST(DialogGallery, ZmatrixMolecule)
{
  setzmat(peroxide());
  ModalScript script;
  script.expect("Construct Molecule from Z-matrix", "", wxID_NONE, look("zmatrix", true));
  Czmatrix().RunDialog(nullptr);
  zm = ZmatData{};
}

}  // namespace vx::test
