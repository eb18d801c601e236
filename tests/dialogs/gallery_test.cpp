// Every dialog of the kit as the user sees it at the toolkit's default font: the OK /
// Cancel / Help row in the same place, every label at its full size and inside the
// window, every untitled group's border whole. With VORIX_SHOTS set to a folder, each
// dialog is also saved there as a picture to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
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
#include "core/lastface.h"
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
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "zmatrix/zmatsupport.h"

namespace vx::test {

namespace {

constexpr int kMargin = 8;  // pixels from the row to the window's edges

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
void checkuntitledboxes(wxWindow* parent)
{
  for (wxWindow* w : parent->GetChildren()) {
    checkuntitledboxes(w);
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
    yielduntil(
        [&] {
          px = screenpixels(r);
          for (int y = 1; y < static_cast<int>(px.size()) && top < 0; y++)
            if (px[y][mid] != px[0][mid]) top = y;
          return px.empty() || top >= 0;
        },
        "the frame of the untitled radio box " + box->GetName().utf8_string());
    if (px.empty()) return;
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

// The untitled radio boxes of d, once the dialog has been drawn.
void checkuntitledborders(wxDialog* d)
{
  drawn(d);
  checkuntitledboxes(d);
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

// --- the states the dialogs open on ---------------------------------------------------------

// A cleared model with the start-up defaults.
void defaults()
{
  clearmodel();
  initdefaults();
}

// Main crystal with {100} and {111} on a cubic cell of edge 5; crystal 2 owns {110}.
void twoforms()
{
  clearmodel();
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
  cb.formcolor(1) = 255;
  cb.formletter(1) = "a";
}

// One striation of {100} along [001].
void onestriation()
{
  clearmodel();
  cb.maxstri = kMaxStri;
  cb.nstri = 1;
  cb.strihkl(1, 1) = 1;
  cb.stridir(3, 1) = 1;
  cb.strispace(1) = 0.1;
}

// A rotation twin about [111] and a reflection twin on (111).
void twotwins()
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
}

// A contact plane (111) and a plane of the second kind.
void twoplanes()
{
  clearmodel();
  cb.ncp = 2;
  cb.cpkind(1) = 1;
  for (int k = 1; k <= 3; k++) cb.cphkl(k, 1) = 1;
  cb.cpkind(2) = 2;
}

// A twin operator and a composition plane in the Cartesian mode.
void cartesianrecords()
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
}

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

// The import of a file of the given type (with or without the symmetry source).
void importof(int type)
{
  clearmodel();
  initimport();
  sb.imptype = type;
}

// The output dialogs in the OpenGL draw mode, where every control of theirs shows.
void outputsettings()
{
  clearmodel();
  lengthunits();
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

// The 3D export settings: a printer file, half transparent faces with edges.
void export3d()
{
  clearmodel();
  cb.p3dtype = 1;
  cb.p3dscale = 10.0;
  cb.xtlcolor(1) = 200 + 256 * 220 + 65536 * 255;
  cb.glopacity = 0.5;
  cb.glradius = 0.02;
  cb.gledges = cb.glfaces = cb.glcyl = 1;
}

// Three crystals under the growth law of zones 1, each form with its default growth.
void growthzones()
{
  twoforms();
  cb.nxtl = 3;
  cb.zonegrowth = 1;
  for (int k = 1; k <= cb.nform; k++) formgrowdef(k);
}

// The colours of the sections and zones on the start-up defaults.
void sectioncolours()
{
  defaults();
  cb.colsec1 = 255;
  cb.colsecback = 32 + 256 * 64 + 65536 * 128;
}

// --- the gallery ---------------------------------------------------------------------

// One dialog of the gallery: its picture's name (also the name of its case), the
// caption it shows, the state it opens on and how it is opened (with the checks of
// what it returns). A dialog without Help says so; one with checks of its own, or
// closed otherwise than by Cancel, has them in act (run in its modal loop).
struct Shot {
  const char* name;
  const char* caption;
  std::function<void()> state;
  std::function<void()> open;
  bool help = true;
  std::function<void(wxDialog*)> act = {};
};

void PrintTo(const Shot& s, std::ostream* os) { *os << s.name; }

std::vector<Shot> shots()
{
  return {
      {"facecurs", "Face at Cursor",
       [] {
         clearmodel();
         loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
         calcxtl();
         ASSERT_GT(cb.nface, 0);
         forgetlastface();
       },
       [] { Cfacecurs().RunDialog(0, 0, 1, nullptr); }},
      {"titleaxes", "Title - Axes",
       [] {
         clearmodel();
         cb.ixtl = 1;
         cb.xtlsys(1) = 1;
         cb.cella(1) = 4.9133;
         cb.cellb(1) = 5.2;
         cb.cellc(1) = 5.4053;
         cb.cellal(1) = cb.cellbe(1) = 90.0;
         cb.cellga(1) = 120.0;
         cb.xtltitle(1) = "Quartz";
       },
       [] { CTitleAxes().RunDialog(nullptr); }},
      {"sympoint", "Point Symmetry",
       [] {
         clearmodel();
         cb.ixtl = 1;
         cb.xtlclass(1) = 119;
       },
       [] { Csympt().RunDialog(nullptr); }},
      {"spgrpdlg", "Bravais/Donnay/Harker Morphology",
       [] {
         clearmodel();
         sb.startdir = (std::string(VORIX_SOURCE_DIR) + "/data").c_str();
         cb.sgnumstr = "14:b1";
       },
       [] { Cspgp().RunDialog(nullptr); }},
      {"shading", "Shading",
       [] {
         clearmodel();
         cb.darkangle = 110.0;
         cb.darkshade = 0.25;
         cb.lightdir[0] = 0.904534;
         cb.lightdir[1] = -0.301511;
         cb.lightdir[2] = 0.301511;
         cb.shadezones = 16;
         cb.xtlcolor(1) = 200 + 256 * 220 + 65536 * 255;
       },
       [] { Cshading().RunDialog(nullptr); }},
      {"threed", "3D Mode Settings",
       [] {
         defaults();
         cb.xtlcolor(1) = 200 + 256 * 220 + 65536 * 255;
       },
       [] { ShowCthreed(nullptr); }},
      {"scaling", "Scaling",
       [] {
         defaults();
         setlengthunit(1);
         // A crystal in a drawing of 800 x 600: the universal mode's factors are shown.
         loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
         calcxtl();
         sb.drawwh[0] = 800;
         sb.drawwh[1] = 600;
       },
       [] { Cscaling().RunDialog(nullptr); }},
      {"initor", "Initial Orientation", defaults, [] { Cinitor().RunDialog(nullptr); }},
      {"perspec", "Perspective", defaults, [] { Cperspec().RunDialog(nullptr); }},
      {"stpairs", "Stereopair Angle", defaults, [] { Cstpairs().RunDialog(nullptr); }},
      {"cartrot", "Rotate on Cartesian Axes", defaults, [] { Ccartrot().RunDialog(nullptr); }},
      {"vecrot", "Rotate on Crystal Vector", defaults, [] { Cvecrot().RunDialog(nullptr); }},
      {"align", "Align Face or Vector", defaults, [] { Calign().RunDialog(nullptr); }},
      {"clino", "Clinographic Viewing", defaults, [] { Cclino().RunDialog(nullptr); }},
      {"qvecrot", "Rotate on Cartesian Crystal Vector", defaults, [] { Qvecrot().RunDialog(nullptr); }},
      {"qalign", "Align Cartesian Face or Vector", defaults, [] { Qalign().RunDialog(nullptr); }},
      {"contin", "Continuous Rotation", defaults, [] { Ccontin().RunDialog(nullptr); }},
      // Only OK closes it.
      {"curorient", "Current Orientation",
       [] {
         defaults();
         loadCrystal(5, {1, 1.3, 1.7, 90, 105, 90}, false, {{1, 0, 0, 1.0}, {0, 1, 0, 1.0}, {0, 0, 1, 1.0}});
         calcxtl();
       },
       [] { Ccurorient().RunDialog(nullptr); }, true,
       [](wxDialog* d) {
         checklayout(d, true);
         checkuntitledborders(d);
         shoot(d, "curorient");
         click(d, wxID_OK);
       }},
      {"strot", "Stereopair Rotation",
       [] {
         defaults();
         cb.strotang = -180.22;
       },
       [] { Cstrot().RunDialog(nullptr); }},
      {"remrot", "Save/Recover Orientation", defaults, [] { Cremrot().RunDialog(nullptr); }},
      {"centering", "Centering and Displacement", defaults, [] { Ccentering().RunDialog(nullptr); }},
      {"resetsc", "Reset Scaling and Centering",
       [] {
         defaults();
         setlengthunit(1);
         sb.scalemode = 2;
       },
       [] { Cresetsc().RunDialog(nullptr); }},
      {"sym3d", "Symmetry Element Display (3D Mode)",
       [] {
         defaults();
         cb.colsymax = 255;
         cb.colmirror = 255 * 256;
       },
       [] { Csym3d().RunDialog(nullptr); }},
      {"mater3d", "3D Material Parameters", defaults, [] { Cmater3d().RunDialog(nullptr); }},
      {"linpat", "Line Patterns and Pen Numbers", defaults, [] { EXPECT_FALSE(Clinpat().RunDialog(nullptr)); }},
      {"crysedges", "Line Attributes",
       [] {
         defaults();
         sb.metric = 1;
         sb.unitfac = 2.54;
       },
       [] { EXPECT_FALSE(Ccrysedges().RunDialog(nullptr)); }},
      {"labels", "Face Index Labels",
       [] {
         defaults();
         cb.collabback = 255;
       },
       [] { EXPECT_FALSE(Clabels().RunDialog(nullptr)); }},
      {"axesunit", "Crystal Axes",
       [] {
         defaults();
         cb.colaxes = 0xFF0000;  // blue
       },
       [] { EXPECT_FALSE(Caxesunit().RunDialog(nullptr)); }},
      {"scgrid", "Scale Grid",
       [] {
         defaults();
         sb.colgrid = 128;
       },
       [] { EXPECT_FALSE(Cscgrid().RunDialog(nullptr)); }},
      {"gprint", "Print Structure Image",
       [] {
         clearmodel();
         sb.units = 2;
         sb.prframe[0] = 4;
         sb.prframe[1] = 3;
         sb.nprres = 2;
         sb.prresx[0] = sb.prresy[0] = 300;
         sb.prresx[1] = sb.prresy[1] = 600;
       },
       [] { Cgprint().RunDialog(nullptr); }},
      {"angle", "Interfacial Angle", clearmodel, [] { Cangle().RunDialog(nullptr); }},
      {"qangle", "Interfacial Angle (Cartesian)", clearmodel, [] { Qangle().RunDialog(nullptr); }},
      {"palcols", "Select Color", defpalette, [] { Cpalcols().RunDialog("fill", nullptr); }},
      {"fontdlg", "Text Font", nullptr,
       [] {
         FontRec rec{};
         rec.size = 12;
         rec.face.set("DejaVu Sans Mono");
         ChooseFont("Text Font", rec, nullptr);
       },
       false},
      {"savechanges", "Save Changes", [] { sb.nosave = 0; },
       [] { ShowSaveChanges(nullptr, "Save changes to current fill?"); }},
      {"savedefaults", "VORIX", nullptr,
       [] { Chelpdialog().RunDialog(nullptr, "Save default crystal display settings?", "STR_SETTINGSFILES"); }},
      {"symct", "Symmetry - Cartesian Matrices",
       [] {
         clearmodel();
         cb.cartmode = 1;
         cb.ixtl = cb.nxtl = 1;
         cb.xtlsys(1) = 8;
         std::string path = std::string(VORIX_SOURCE_DIR) + "/data/symmetry/m-3-5.sym";
         ASSERT_EQ(readsymfile(path, 1), 1);
         cb.symfile(1) = path.c_str();
       },
       [] { Csymct().RunDialog(nullptr); }},
      {"revform", "Add/Revise Form", twoforms, [] { Crevform().RunDialog(1, 0, nullptr); }},
      {"qrevform", "Add/Revise Form (Cartesian)",
       [] {
         twoforms();
         cb.cartmode = 1;
         cb.formcart(1, 1) = 1.0;
       },
       [] { Qrevform().RunDialog(1, 0, nullptr); }},
      {"formslist", "Forms List",
       [] {
         twoforms();
         cb.ixtl = 1;
       },
       [] { Cformlist().RunDialog(nullptr); }},
      // An epitaxial crystal: no Multiply.
      {"formslist_guest", "Forms List",
       [] {
         twoforms();
         cb.nxtl = 2;
         cb.formlast(1) = 1;
         cb.formfirst(2) = 2;
         cb.formlast(2) = 2;
         cb.ixtl = 2;
       },
       [] { Cformlist().RunDialog(nullptr); }},
      {"striations", "Striations", onestriation, [] { CStriations().RunDialog(nullptr); }},
      {"striate", "Striation Data", onestriation, [] { CStriate().RunDialog(1, 0, nullptr); }},
      {"fills", "Face or Form Fills",
       [] {
         twoforms();
         addfacefill(1, 0, 0, 255, 3);
       },
       [] { Cfills().RunDialog(nullptr); }},
      {"fills_cartesian", "Face or Form Fills",
       [] {
         twoforms();
         cb.cartmode = 1;
         addfacefill(1, 0, 0, 255, 3);
       },
       [] { Cfills().RunDialog(nullptr); }},
      {"filldat", "Face or Form Fill Data",
       [] {
         twoforms();
         addfacefill(1, 0, 0, 255, 3);
       },
       [] { Cfilldat().RunDialog(1, 0, nullptr); }},
      {"twins", "Twins", twotwins, [] { Ctwins().RunDialog(nullptr); }},
      {"topdat", "Twin Operator", twotwins, [] { Ctopdat().RunDialog(2, 0, nullptr); }},
      {"cplanes", "Composition Planes", twoplanes, [] { Ccplanes().RunDialog(nullptr); }},
      {"cpdat", "Composition Plane Data", twoplanes, [] { Ccpdat().RunDialog(1, 0, nullptr); }},
      {"qtopdat", "Twin Operator (Cartesian)", cartesianrecords, [] { Qtopdat().RunDialog(1, 0, nullptr); }},
      {"qcpdat", "Composition Plane (Cartesian)", cartesianrecords, [] { Qcpdat().RunDialog(1, 0, nullptr); }},
      {"qfilldat", "Face or Form Fill Data (Cartesian)",
       [] {
         twoforms();
         cb.cartmode = 1;
         addfacefill(0, 0, 0, 255, 3);
         cb.fillcart(1, 1) = -0.57735;
         cb.fillcart(2, 1) = 0.57735;
         cb.fillcart(3, 1) = 0.57735;
       },
       [] { Qfilldat().RunDialog(1, 0, nullptr); }},
      {"epilist", "Epitaxial Crystals", twoguests, [] { Cepilist().RunDialog(nullptr); }},
      {"epidat", "Epitaxial Relations",
       [] {
         twoguests();
         cb.ixtl = 2;
       },
       [] { Cepidat().RunDialog(nullptr); }},
      // Unit vectors as the Cartesian dialog shows them: the widest a component field holds.
      {"qepidat", "Epitaxial Relations (Cartesian)",
       [] {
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
       },
       [] { Qepidat().RunDialog(nullptr); }},
      // A box without Cancel: Quit, Help and Continue head it, the actions follow.
      {"fullscrn", "Fullscreen Options", nullptr,
       [] {
         int code = -1;
         EXPECT_FALSE(Cfullscrn().RunDialog(code, nullptr));
         EXPECT_EQ(code, 6);
       },
       true,
       [](wxDialog* d) {
         wxWindow* ok = d->FindWindow(wxID_OK);
         ASSERT_NE(ok, nullptr);
         EXPECT_EQ(ok->GetLabel(), "Continue");
         ASSERT_NE(d->FindWindow(kIdHelp), nullptr);
         EXPECT_EQ(d->FindWindow(wxID_CANCEL), nullptr);
         checkcontrols(d, d, d->GetClientSize().y);
         checkuntitledborders(d);
         shoot(d, "fullscrn");
         click(d, kFullCloserId);
       }},
      {"savegraphics", "Save Graphics Window", {}, [] { SaveGraphicsWindow(nullptr, nullptr); }},
      {"butimport", "Import a File",
       [] {
         clearmodel();
         initimport();
         setimportlabels();
         sb.impchoice = 9;
       },
       [] { EXPECT_EQ(Cbutimport().RunDialog(nullptr), -1); }},
      {"impgen", "Import File", [] { importof(3); }, [] { EXPECT_FALSE(Cimpgen().RunDialog(nullptr)); }},
      {"impgen-shelx", "Import File", [] { importof(2); }, [] { EXPECT_FALSE(Cimpgen().RunDialog(nullptr)); }},
      {"ciflst", "Data Sets in Import File",
       [] {
         clearmodel();
         initimport();
         SetImportType(3);
         // A file name wider than the list: shown whole, on several lines.
         sb.imppath = "/home/user/structures/feldspars/plagioclase_series_refined_at_low_temperature/an40.cif";
         const char* names[] = {"albite", "anorthite_low_temperature_phase", "orthoclase"};
         for (int k = 0; k < 3; k++) sb.impsets[static_cast<std::size_t>(k + 1)] = names[k];
         sb.nimpset = 3;
       },
       [] { EXPECT_EQ(Cciflst().RunDialog(nullptr), 0); }},
      {"postsc", "EPS File Output", outputsettings, [] { Cpostsc().RunDialog(nullptr); }},
      {"pict", "PICT File/Clipboard", outputsettings, [] { Cpict().RunDialog(nullptr); }},
      {"raster", "PNG Raster (Bitmap) File", outputsettings, [] { Craster().RunDialog(nullptr); }},
      {"psset", "PostScript Settings", outputsettings, [] { ShowCpsset(nullptr); }},
      {"transfer", "PostScript Transfer Function", outputsettings, [] { Ctransfer().RunDialog(nullptr); }},
      {"movie", "Rotation Movie File", defaults, [] { Cmovie().RunDialog(nullptr); }},
      {"penplot", "Pen Plotter (Vector) File", defaults, [] { EXPECT_EQ(Cpenplot().RunDialog(nullptr), 0); }},
      {"prefer", "Preferences", defaults, [] { EXPECT_FALSE(ShowCprefer()); }},
      {"palet", "Main Palette", defaults, [] { EXPECT_EQ(ShowCpalet(), 0); }},
      {"ppset", "Pen Plotter Settings", defaults, [] { EXPECT_EQ(Cppset().RunDialog(nullptr), 0); }},
      {"ppcomm", "Pen Plotter Commands", defaults, [] { EXPECT_EQ(Cppcomm().RunDialog(nullptr), 0); }},
      {"macmarg", "Print Page Margins", clearmodel, [] { EXPECT_FALSE(Cmacmarg().RunDialog(nullptr)); }},
      {"lstinp", "List Input",
       [] {
         clearmodel();
         cb.listdetail = 1;
       },
       [] { EXPECT_FALSE(Clstinp().RunDialog(nullptr)); }},
      {"print3d", "3D Printer File", export3d, [] { EXPECT_FALSE(ShowCPrint3D(nullptr)); }},
      {"vrmldlg", "VRML File", export3d, [] { EXPECT_FALSE(ShowCvrml(nullptr)); }},
      {"rconst", "Forms List for Growth Rate Constants", growthzones,
       [] { EXPECT_EQ(Crconst().RunDialog(nullptr), 0); }},
      {"formrcon", "Exponential Growth Rate Constants", growthzones,
       [] { EXPECT_EQ(Cformrcon().RunDialog(2, nullptr), 0); }},
      {"formint", "Growth Intervals", growthzones, [] { EXPECT_EQ(Cformint().RunDialog(1, nullptr), 0); }},
      {"epitimes", "Start and End Times for Epitaxial Crystals", growthzones,
       [] { EXPECT_EQ(Cepitimes().RunDialog(nullptr), 0); }},
      {"section", "Sections and Growth Zones", sectioncolours, [] { EXPECT_FALSE(Csection().RunDialog(nullptr)); }},
      {"zone", "Growth Zone Settings", sectioncolours, [] { EXPECT_EQ(Czone().RunDialog(nullptr), 0); }},
      {"seccol", "Colors for Sections and Growth Zones", sectioncolours,
       [] { EXPECT_FALSE(Cseccol().RunDialog(nullptr)); }},
      {"sectpat", "Line Patterns and Pen Numbers for Sections", sectioncolours,
       [] { EXPECT_FALSE(Csectpat().RunDialog(nullptr)); }},
      {"lincol", "Line Colors", defaults, [] { EXPECT_FALSE(Clincol().RunDialog(nullptr)); }},
      {"bckgrnd", "Background Color", defaults, [] { EXPECT_FALSE(Cbckgrnd().RunDialog(nullptr)); }},
      {"anaglyph", "Anaglyph Settings", defaults, [] { EXPECT_FALSE(Canaglyph().RunDialog(nullptr)); }},
      {"xtlcols", "Crystal Colors", defaults, [] { EXPECT_FALSE(Cxtlcols().RunDialog(nullptr)); }},
      {"zmatrix", "Construct Molecule from Z-matrix", [] { setzmat(peroxide()); },
       [] { Czmatrix().RunDialog(nullptr); }},
  };
}

// Each dialog opened on its state, looked at and closed; what the dialog leaves of the
// Cartesian mode and the molecule goes with it.
class DialogGallery : public ::testing::TestWithParam<Shot> {
protected:
  void TearDown() override
  {
    cb.cartmode = 0;
    zm = ZmatData{};
  }
};

}  // namespace

TEST_P(DialogGallery, Looks)
{
  const Shot& s = GetParam();
  if (s.state) s.state();
  if (HasFatalFailure()) return;
  ModalScript script;
  script.expect(s.caption, "", wxID_NONE, s.act ? live(s.act) : look(s.name, s.help));
  s.open();
}

INSTANTIATE_TEST_SUITE_P(Kit, DialogGallery, ::testing::ValuesIn(shots()), [](const auto& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace vx::test
