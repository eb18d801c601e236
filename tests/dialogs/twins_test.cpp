// "Twins", "Twin Operator", "Composition Planes" and "Composition Plane Data" driven as
// the user would: the kind of twin and the scale series stored on OK, the operators
// and planes added, stepped through and removed, the guests asked about first, and
// the Cartesian mode's dialogs opened from the lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/display.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>

#include "app/helpviewer.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "dialogs/base/recordialog.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/crystal/cpdat.h"
#include "dialogs/crystal/cplanes.h"
#include "dialogs/crystal/topdat.h"
#include "dialogs/crystal/twins.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kType = Ctwins::kIdType, kX = Ctwins::kIdX, kRevise = Ctwins::kIdRevise, kDelete = Ctwins::kIdDelete,
              kAdd = Ctwins::kIdAdd;
constexpr int kPlanes = Ctwins::kIdPlanes, kPlaneRevise = Ccplanes::kIdRevise, kPlaneTitle = Ccpdat::kIdTitle;
constexpr int kPlaneType = Ccpdat::kIdType, kPlaneH = Ccpdat::kIdH, kPlaneK = Ccpdat::kIdK, kPlaneL = Ccpdat::kIdL;
constexpr int kTitle = Ctopdat::kIdTitle, kLast = kIdRecordLast, kNext = kIdRecordNext, kH = Ctopdat::kIdH,
              kK = Ctopdat::kIdK, kL = Ctopdat::kIdL, kParent = Ctopdat::kIdParent, kAngle = Ctopdat::kIdAngle;

void emptymodel()
{
  clearmodel();
  cb.ixtl = 1;
  cb.nxtl = 1;
  cb.curitem = 0;
  cb.twinscalex = 1e-5;
  sb.nosave = 0;
}

int runtwins(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> after = {},
             std::vector<ExpectedModal> before = {})
{
  Ctwins dlg;
  ModalScript script;
  for (auto& e : before) script.expect(e.title, e.text, e.answer, e.act);
  script.expect("Twins", "", wxID_NONE, live(std::move(act)));
  for (auto& e : after) script.expect(e.title, e.text, e.answer, e.act);
  return dlg.RunDialog(nullptr);
}

int runplanes(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> after = {})
{
  Ccplanes dlg;
  ModalScript script;
  script.expect("Composition Planes", "", wxID_NONE, live(std::move(act)));
  for (auto& e : after) script.expect(e.title, e.text, e.answer, e.act);
  return dlg.RunDialog(nullptr);
}

}  // namespace

TEST(TwinsDialog, RadioPositionsStoreTheirTwinModesAndShowThemAgain)
{
  for (int pos : {1, 2}) {
    emptymodel();
    EXPECT_EQ(runtwins([pos](wxDialog* d) {
                control<wxRadioBox>(d, kType)->SetSelection(pos);
                click(d, wxID_OK);
              }),
              1);
    EXPECT_EQ(cb.twinmode, pos == 1 ? 2 : 1);
    runtwins([pos](wxDialog* d) {
      EXPECT_EQ(control<wxRadioBox>(d, kType)->GetSelection(), pos);
      click(d, wxID_CANCEL);
    });
  }
}

TEST(TwinsDialog, ScaleStepGivesALinearSeriesAndAnXTooLargeIsRefused)
{
  emptymodel();
  EXPECT_EQ(runtwins([](wxDialog* d) {
              type(d, kX, "0.001");
              click(d, wxID_OK);
            }),
            1);
  const double want[20] = {0.999, 0.998, 0.997, 0.996, 0.995, 0.994, 0.993, 0.992, 0.991, 0.990,
                           0.989, 0.988, 0.987, 0.986, 0.985, 0.984, 0.983, 0.982, 0.981, 0.980};
  for (int t = 1; t <= 20; t++) EXPECT_NEAR(cb.twinscale(t), want[t - 1], 1e-12) << t;

  // 17 operators: 1 - 17 x reaches zero and below for x = 0.06; the dialog stays open.
  cb.ntwin = 17;
  for (int t = 1; t <= 17; t++) cb.twinhkl(1, t) = 1;
  EXPECT_EQ(runtwins(
                [](wxDialog* d) {
                  type(d, kX, "0.06");
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  type(d, kX, "0.2");  // outside the field's range
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_CANCEL);
                },
                {{kRefusalTitle, "With 17 twin operators x must be below 0.0588235, so that 1 - 17 x stays above zero",
                  wxID_OK},
                 {"Error", "Value of 0.2 is higher than limit of 0.1", wxID_OK}}),
            0);
  EXPECT_EQ(cb.twinscalex, 0.001);
}

// Add, then Next answered No, then Cancel: the first new operator stays with its
// defaults and is listed so; Add, Next answered Yes (indices typed), Cancel keeps it too.
TEST(TwinsDialog, AddNextCancelKeepsOneOperator)
{
  for (int answer : {wxID_CANCEL, wxID_OK}) {
    emptymodel();
    runtwins(
        [answer](wxDialog* d) {
          click(d, kAdd);
          EXPECT_EQ(cb.ntwin, 1);
          ASSERT_EQ(listof(d)->GetCount(), 1u);
          if (answer == wxID_CANCEL)
            EXPECT_EQ(listof(d)->GetString(0), "   1  Reflection      0     0     0     180.00");
          else
            EXPECT_EQ(listof(d)->GetString(0), "   1  Reflection      1     1     1     180.00");
          click(d, wxID_CANCEL);
        },
        {{"Twin Operator", "", wxID_NONE, live([answer](wxDialog* r) {
            EXPECT_EQ(label(r, kTitle), "Add twin operator number 1");
            EXPECT_EQ(label(r, kNext), "New");
            if (answer == wxID_OK)
              for (int id : {kH, kK, kL}) type(r, id, "1");
            click(r, kNext);
            EXPECT_EQ(cb.ntwin, 2);
            EXPECT_EQ(label(r, kTitle), "Add twin operator number 2");
            click(r, wxID_CANCEL);
          })},
         {"Save Changes", "", answer}});
    EXPECT_EQ(cb.ntwin, 1);
    EXPECT_EQ(cb.twinon, 0);  // brought up to date on OK only
  }
}

TEST(TwinsDialog, OperatorDialogRefusesABadParentAndStaysOnTheOperator)
{
  emptymodel();
  cb.ntwin = 2;
  for (int t = 1; t <= 2; t++) {
    cb.twinkind(t) = 1;
    cb.twinhkl(1, t) = 1;
    cb.twinangle(t) = 180.0;
  }
  Ctopdat dlg;
  ModalScript script;
  script.expect("Twin Operator", "", wxID_NONE, live([](wxDialog* r) {
                  EXPECT_EQ(label(r, kTitle), "Revise twin operator number 2");
                  type(r, kParent, "2");
                  click(r, wxID_OK);
                  EXPECT_TRUE(r->IsModal());
                  type(r, kParent, "1");
                  click(r, wxID_OK);
                }));
  script.expect("Error", "Parent twin of operator 2 must be 0 (the main crystal) or an earlier operator (1 to 1)",
                wxID_OK);
  EXPECT_EQ(dlg.RunDialog(2, 0, nullptr), 1);
  EXPECT_EQ(cb.twinparent(2), 1);
}

// Next and Last store the changed operator first: a refused store is shown once, in
// the box OK shows it in, and the dialog stays on the operator as typed, nothing
// stored; the operator Next appended on the last one goes again.
TEST(TwinsDialog, NextAndLastShowTheStoresRefusalOnceAndStay)
{
  emptymodel();
  cb.ntwin = 2;
  for (int t = 1; t <= 2; t++) {
    cb.twinkind(t) = 1;
    cb.twinhkl(1, t) = 1;
    cb.twinangle(t) = 180.0;
  }
  const char* refusal = "Parent twin of operator 2 must be 0 (the main crystal) or an earlier operator (1 to 1)";
  Ctopdat dlg;
  ModalScript script;
  script.expect("Twin Operator", "", wxID_NONE, live([](wxDialog* r) {
                  type(r, kParent, "2");
                  for (int button : {kNext, kLast}) {
                    click(r, button);
                    EXPECT_TRUE(r->IsModal());
                    EXPECT_EQ(cb.ntwin, 2);
                    EXPECT_EQ(label(r, kTitle), "Revise twin operator number 2");
                    EXPECT_EQ(label(r, kNext), "New");
                    EXPECT_EQ(fieldtext(r, kParent), "2");
                  }
                  click(r, wxID_CANCEL);
                }));
  for (int press = 0; press < 2; press++) {
    script.expect("Save Changes", "", wxID_OK);
    script.expect(kRefusalTitle, refusal, wxID_OK);
  }
  EXPECT_EQ(dlg.RunDialog(2, 0, nullptr), 0);
  EXPECT_EQ(cb.twinparent(2), 0);
}

// The angle field's messages name it by the label beside it, as every number field's do.
TEST(TwinsDialog, TheAngleFieldsMessagesNameTheField)
{
  emptymodel();
  cb.ntwin = 1;
  cb.twinkind(1) = 2;
  cb.twinhkl(3, 1) = 1;
  cb.twinangle(1) = 60.0;
  Ctopdat dlg;
  ModalScript script;
  script.expect("Twin Operator", "", wxID_NONE, live([](wxDialog* r) {
                  for (const char* text : {"abc", "400", "-360"}) {
                    type(r, kAngle, text);
                    click(r, wxID_OK);
                    EXPECT_TRUE(r->IsModal()) << text;
                  }
                  type(r, kAngle, "90");
                  click(r, wxID_OK);
                }));
  script.expect(kRefusalTitle, "Rotation - Angle (deg.): 'abc' is invalid", wxID_OK);
  script.expect(kRefusalTitle, "Rotation - Angle (deg.): Value of 400 is higher than limit of 359.9", wxID_OK);
  script.expect(kRefusalTitle, "Rotation - Angle (deg.): Value of -360 is lower than limit of -359", wxID_OK);
  EXPECT_EQ(dlg.RunDialog(1, 0, nullptr), 1);
  EXPECT_EQ(cb.twinangle(1), 90.0);
}

TEST(TwinsDialog, DeleteRenumbersAndSetsOneCrystal)
{
  emptymodel();
  cb.ntwin = 3;
  for (int t = 1; t <= 3; t++) {
    cb.twinkind(t) = 2;
    cb.twinhkl(3, t) = t;
    cb.twinangle(t) = 30.0 * t;
    cb.twinparent(t) = t - 1;
  }
  cb.nxtl = 4;
  runtwins(
      [](wxDialog* d) {
        listof(d)->SetSelection(1);
        click(d, kDelete);
        ASSERT_EQ(listof(d)->GetCount(), 2u);
        EXPECT_EQ(listof(d)->GetString(1), "   2  Rotation        0     0     3      90.00");
        click(d, wxID_OK);
      },
      {{"VORIX", "Delete twin operator number 2 ?", wxID_YES}});
  EXPECT_EQ(cb.ntwin, 2);
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.twinparent(2), 1);
  EXPECT_EQ(cb.twinon, 1);
}

TEST(TwinsDialog, GuestsAreAskedAboutFirst)
{
  for (int answer : {wxID_NO, wxID_YES}) {
    emptymodel();
    cb.nxtl = 2;
    cb.epion = 1;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 1;
    cb.formfirst(2) = 2;
    cb.formlast(2) = 2;
    cb.nform = 2;
    cb.twinmode = 1;
    const ExpectedModal ask{"VORIX", "Epitaxial crystals are present - do you want to delete them ?", answer};
    if (answer == wxID_NO) {
      Ctwins dlg;
      ModalScript script;
      script.expect(ask.title, ask.text, ask.answer);
      EXPECT_EQ(dlg.RunDialog(nullptr), 0);
      EXPECT_EQ(cb.epion, 1);
      EXPECT_EQ(cb.nxtl, 2);
      EXPECT_EQ(cb.nform, 2);
    } else {
      EXPECT_EQ(runtwins([](wxDialog* d) { click(d, wxID_CANCEL); }, {}, {ask}), 0);
      EXPECT_EQ(cb.epion, 0);
      EXPECT_EQ(cb.nxtl, 1);
      EXPECT_EQ(cb.nform, 1);
    }
    EXPECT_EQ(cb.twinmode, 1);
  }
}

// The list holds the operators a calculation can use: 19, one individual each beside
// the main crystal in the 20 crystals of the tables.
TEST(TwinsDialog, AddAtTheLimitWarnsAndOpensNothing)
{
  emptymodel();
  cb.ntwin = 19;
  for (int t = 1; t <= 19; t++) cb.twinhkl(1, t) = 1;
  runtwins(
      [](wxDialog* d) {
        click(d, kAdd);
        EXPECT_EQ(cb.ntwin, 19);
        click(d, wxID_CANCEL);
      },
      {{"Warning", "Limit reached for twin operators: 19", wxID_OK}});
}

// With scaling on, a new operator the scaling would leave without size is refused by
// Add and by Next on the last operator, in the box the operators' refusals come in:
// nothing is appended, and the operator shown stays as typed.
TEST(TwinsDialog, AnOperatorTheScalingLeavesWithoutSizeIsRefused)
{
  emptymodel();
  cb.ntwin = 16;
  for (int t = 1; t <= 16; t++) {
    cb.twinkind(t) = 1;
    cb.twinhkl(1, t) = 1;
    cb.twinangle(t) = 180.0;
  }
  cb.twinscaleon = 1;
  cb.twinscalex = 0.06;
  const char* refusal =
      "With scaling by 1 - t x and x = 0.06 there is no room for twin operator 17: make x smaller first";
  runtwins(
      [](wxDialog* d) {
        click(d, kAdd);
        EXPECT_EQ(cb.ntwin, 16);
        EXPECT_EQ(listof(d)->GetCount(), 16u);
        click(d, wxID_CANCEL);
      },
      {{kRefusalTitle, refusal, wxID_OK}});

  Ctopdat dlg;
  ModalScript script;
  script.expect("Twin Operator", "", wxID_NONE, live([](wxDialog* r) {
                  EXPECT_EQ(label(r, kNext), "New");
                  type(r, kParent, "00");
                  click(r, kNext);
                  EXPECT_TRUE(r->IsModal());
                  EXPECT_EQ(cb.ntwin, 16);
                  EXPECT_EQ(label(r, kTitle), "Revise twin operator number 16");
                  EXPECT_EQ(fieldtext(r, kParent), "00");  // not shown again: nothing changed
                  click(r, wxID_CANCEL);
                }));
  script.expect(kRefusalTitle, refusal, wxID_OK);
  EXPECT_EQ(dlg.RunDialog(16, 0, nullptr), 0);
  EXPECT_EQ(cb.ntwin, 16);
}

// Revise opens the Cartesian operator dialog, which shows the vector; Cancel there
// changes nothing.
TEST(TwinsDialog, CartesianModeListsDirectionsAndRevisesThemInTheCartesianDialog)
{
  emptymodel();
  cb.cartmode = 1;
  cb.ntwin = 1;
  cb.twinkind(1) = 2;
  cb.twincart(3, 1) = 1.0;
  cb.twinangle(1) = 90.0;
  runtwins(
      [](wxDialog* d) {
        EXPECT_EQ(label(d, Ctwins::kIdCaption), "  No.    Type            Vector              Angle");
        EXPECT_EQ(listof(d)->GetString(0), "   1  Rotation     0.0000  0.0000  1.0000     90.00");
        EXPECT_TRUE(d->FindWindow(kAdd)->IsEnabled());
        EXPECT_TRUE(d->FindWindow(kRevise)->IsEnabled());
        EXPECT_TRUE(d->FindWindow(kDelete)->IsEnabled());
        click(d, kRevise);
        EXPECT_EQ(listof(d)->GetString(0), "   1  Rotation     0.0000  0.0000  1.0000     90.00");
        click(d, wxID_CANCEL);
      },
      {{"Twin Operator (Cartesian)", "", wxID_NONE, live([](wxDialog* r) {
          EXPECT_EQ(label(r, kTitle), "Revise twin operator number 1");
          EXPECT_EQ(fieldtext(r, kL), "1");
          EXPECT_EQ(r->FindWindow(kParent), nullptr);
          type(r, kK, "5");
          click(r, wxID_CANCEL);
        })}});
  EXPECT_EQ(cb.twincart(2, 1), 0.0);
  cb.cartmode = 0;
}

// The help page names, with a link to its page, the dialog in which Revise and Add
// open an operator, for the standard mode (its item of the buttons) and the Cartesian
// mode (its paragraph); in each mode both buttons open the dialog of that page, and
// Cancel there keeps the operators.
TEST(TwinsDialog, HelpPageNamesTheOperatorDialogOfEachMode)
{
  const std::string page = dev::slurp(std::string(VORIX_SOURCE_DIR) + "/data/html/hidd_input1_twins.htm");
  ASSERT_FALSE(page.empty());
  const struct {
    int cartmode;
    const char* part;  // where the page speaks of the mode, up to the next tag closing it
    const char* end;
    const char* title;
  } modes[] = {{0, "<LI><B>Revise...</B>", "</LI>", "Twin Operator"},
               {1, "<P>In the Cartesian mode", "</P>", "Twin Operator (Cartesian)"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.title);
    const std::size_t from = page.find(m.part);
    ASSERT_NE(from, std::string::npos);
    const std::string part = page.substr(from, page.find(m.end, from) - from);
    const std::size_t href = part.find("HREF=\"");
    ASSERT_NE(href, std::string::npos) << part;
    const std::string link = part.substr(href + 6, part.find('"', href + 6) - href - 6);

    emptymodel();
    cb.cartmode = m.cartmode;
    cb.ntwin = 1;
    cb.twinkind(1) = 1;
    cb.twinhkl(3, 1) = 1;
    cb.twincart(3, 1) = 1.0;
    std::vector<wxString> opened;
    auto look = live([&opened](wxDialog* r) {
      opened.push_back(static_cast<Validialog*>(r)->HelpPage());
      click(r, wxID_CANCEL);
    });
    runtwins(
        [](wxDialog* d) {
          click(d, kRevise);
          click(d, kAdd);
          click(d, wxID_CANCEL);
        },
        {{m.title, "", wxID_NONE, look}, {m.title, "", wxID_NONE, look}});
    EXPECT_EQ(opened, (std::vector<wxString>{link, link}));
    EXPECT_EQ(cb.ntwin, 1);
    cb.cartmode = 0;
  }
}

// The Twin Operator's help page, opened from the operator over the Twins dialog, covers
// neither dialog (the Twins dialog's Help, Cancel and OK above all) and, once the
// operator has closed, none of the Twins dialog: the two dialogs as the program places
// them (the operator over the middle of the Twins dialog), at the middle of the screen
// and at its left edge, where the page, dragged over the Twins dialog, moves off it as
// the operator closes.
TEST(TwinsDialog, OperatorHelpCoversNoDialogOpen)
{
  sb.startdir.set((std::string(VORIX_SOURCE_DIR) + "/data").c_str());
  HelpViewer help;
  ASSERT_TRUE(help.AddBook(wxFileName(wxString::FromUTF8(VORIX_SOURCE_DIR "/data/html"), "wxVorix.hhp"), false));
  SetHelpController(&help);
  auto rect = [](const wxRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
  };
  // The page's rectangle clear of the dialog and of its buttons.
  auto clear = [&](const wxRect& page, wxDialog* d, const char* what) {
    EXPECT_FALSE(page.Intersects(d->GetScreenRect()))
        << "help " << rect(page) << " over " << what << " " << rect(d->GetScreenRect());
    for (int id : {kIdHelp, int(wxID_OK), int(wxID_CANCEL)}) {
      wxWindow* b = d->FindWindow(id);
      ASSERT_NE(b, nullptr) << what << " " << id;
      EXPECT_FALSE(page.Intersects(b->GetScreenRect())) << what << " button " << id;
    }
  };
  for (bool leftedge : {false, true}) {
    SCOPED_TRACE(leftedge ? "at the left edge" : "in the middle");
    emptymodel();
    wxDialog* twins = nullptr;
    runtwins(
        [&](wxDialog* d) {
          twins = d;
          const wxRect area = wxDisplay(0u).GetClientArea();
          d->Move(leftedge ? area.GetTopLeft() : area.GetTopLeft() + (area.GetSize() - d->GetSize()) / 2);
          click(d, kAdd);
          ASSERT_NE(help.GetFrame(), nullptr);
          EXPECT_TRUE(help.GetFrame()->IsShown());
          clear(help.GetFrame()->GetScreenRect(), d, "Twins, the operator closed");
          EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(help.GetFrame()->GetScreenRect()));
          click(d, wxID_CANCEL);
        },
        {{"Twin Operator", "", wxID_NONE, live([&](wxDialog* r) {
            ASSERT_NE(twins, nullptr);
            r->CentreOnParent();
            EXPECT_TRUE(r->GetScreenRect().Intersects(twins->GetScreenRect()));
            click(r, kIdHelp);
            wxFrame* frame = help.GetFrame();
            ASSERT_NE(frame, nullptr);
            ASSERT_TRUE(yielduntil([&] { return frame->IsShownOnScreen(); }, "the help window shown"));
            const wxRect page = frame->GetScreenRect();
            clear(page, r, "Twin Operator");
            clear(page, twins, "Twins");
            EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(page)) << rect(page);
            // Dragged over the Twins dialog's buttons, the page moves off it when the
            // operator closes.
            if (leftedge) frame->Move(twins->FindWindow(wxID_OK)->GetScreenPosition() - wxPoint(20, 20));
            click(r, wxID_CANCEL);
          })}});
  }
  SetHelpController(nullptr);  // the viewer's end closes its window
}

// On the last plane New asks nothing for an unchanged plane and appends a rhombic
// section, stored with OK.
TEST(PlanesDialog, NewGivesARhombicSection)
{
  emptymodel();
  cb.ncp = 1;
  cb.cpkind(1) = 1;
  cb.cphkl(1, 1) = 1;
  EXPECT_EQ(runplanes(
                [](wxDialog* d) {
                  listof(d)->SetSelection(0);
                  click(d, kPlaneRevise);
                  ASSERT_EQ(listof(d)->GetCount(), 2u);
                  EXPECT_EQ(listof(d)->GetString(0), "    1       1     0     0");
                  EXPECT_EQ(listof(d)->GetString(1), "    2     Rhombic section");
                  click(d, wxID_OK);
                },
                {{"Composition Plane Data", "", wxID_NONE, live([](wxDialog* r) {
                    EXPECT_EQ(label(r, kPlaneTitle), "Revise composition plane number 1");
                    EXPECT_EQ(label(r, kNext), "New");
                    click(r, kNext);
                    EXPECT_EQ(label(r, kPlaneTitle), "Add composition plane number 2");
                    EXPECT_EQ(control<wxRadioBox>(r, kPlaneType)->GetSelection(), 0);
                    EXPECT_EQ(fieldtext(r, kPlaneL), "1");
                    click(r, wxID_OK);
                  })}}),
            1);
  EXPECT_EQ(cb.ncp, 2);
  EXPECT_EQ(cb.cpkind(2), 2);
}

// Add, then New: the plane Add made (0 0 0) is refused as OK refuses it, without a
// question, and nothing is appended. Made a rhombic section with the dialog's 0 0 0,
// New asks to save it: Yes is refused the same way; No gives the plane up and the
// rhombic section New appends takes its place (before, No gave "Indices cannot all be
// zero" again, and again at every New). OK stores that one.
TEST(PlanesDialog, NewRefusesIndicesAllZeroAsOkDoesAndNoGivesThePlaneUp)
{
  emptymodel();
  EXPECT_EQ(runplanes(
                [](wxDialog* d) {
                  click(d, kAdd);
                  ASSERT_EQ(listof(d)->GetCount(), 1u);
                  EXPECT_EQ(listof(d)->GetString(0), "    1     Rhombic section");
                  click(d, wxID_OK);
                },
                {{"Composition Plane Data", "", wxID_NONE, live([](wxDialog* r) {
                    click(r, kNext);  // as Add left it: 0 0 0
                    EXPECT_TRUE(r->IsModal());
                    EXPECT_EQ(cb.ncp, 1);
                    EXPECT_EQ(label(r, kPlaneTitle), "Add composition plane number 1");
                    EXPECT_EQ(label(r, kNext), "New");
                    pick(r, kPlaneType, 0);  // "Rhombic section", indices 0 0 0
                    click(r, kNext);         // Yes
                    EXPECT_EQ(cb.ncp, 1);
                    EXPECT_EQ(cb.cpkind(1), 1);
                    EXPECT_EQ(fieldtext(r, kPlaneL), "0");
                    click(r, kNext);  // No
                    EXPECT_EQ(cb.ncp, 1);
                    EXPECT_EQ(label(r, kPlaneTitle), "Add composition plane number 1");
                    EXPECT_EQ(label(r, kNext), "New");
                    EXPECT_EQ(control<wxRadioBox>(r, kPlaneType)->GetSelection(), 0);
                    EXPECT_EQ(fieldtext(r, kPlaneL), "1");
                    shoot(r, "cpdat-after-no");
                    click(r, wxID_OK);
                  })},
                 {"Error", "Indices cannot all be zero", wxID_OK},
                 {"Save Changes", "", wxID_OK},
                 {"Error", "Indices cannot all be zero", wxID_OK},
                 {"Save Changes", "", wxID_CANCEL}}),
            1);
  ASSERT_EQ(cb.ncp, 1);
  EXPECT_EQ(cb.cpkind(1), 2);
  EXPECT_EQ(cb.cphkl(1, 1), 0);
  EXPECT_EQ(cb.cphkl(3, 1), 1);
}

// With one plane present: Add, then Last drops the appended plane and shows plane 1.
TEST(PlanesDialog, AddLastDropsThePlane)
{
  emptymodel();
  cb.ncp = 1;
  cb.cpkind(1) = 1;
  cb.cphkl(1, 1) = 1;
  runplanes([](wxDialog* d) {
    click(d, kAdd);
    ASSERT_EQ(listof(d)->GetCount(), 1u);
    EXPECT_EQ(listof(d)->GetString(0), "    1       1     0     0");
    click(d, wxID_CANCEL);
  }, {{"Composition Plane Data", "", wxID_NONE, live([](wxDialog* r) {
        EXPECT_EQ(cb.ncp, 2);
        click(r, kLast);
        EXPECT_EQ(cb.ncp, 1);
        EXPECT_EQ(label(r, kPlaneTitle), "Revise composition plane number 1");
        EXPECT_EQ(fieldtext(r, kPlaneH), "1");
        click(r, wxID_CANCEL);
      })}});
  EXPECT_EQ(cb.ncp, 1);
}

// Indices 0 0 0 give a plane no normal: OK refuses them and stays on the plane.
TEST(PlanesDialog, IndicesAllZeroAreRefused)
{
  emptymodel();
  EXPECT_EQ(runplanes(
                [](wxDialog* d) {
                  click(d, kAdd);
                  ASSERT_EQ(listof(d)->GetCount(), 1u);
                  EXPECT_EQ(listof(d)->GetString(0), "    1       1     1     0");
                  click(d, wxID_OK);
                },
                {{"Composition Plane Data", "", wxID_NONE, live([](wxDialog* r) {
                    click(r, wxID_OK);  // as Add left it: 0 0 0
                    EXPECT_TRUE(r->IsModal());
                    EXPECT_EQ(label(r, kPlaneTitle), "Add composition plane number 1");
                    for (int id : {kPlaneH, kPlaneK}) type(r, id, "1");
                    click(r, wxID_OK);
                  })},
                 {"Error", "Indices cannot all be zero", wxID_OK}}),
            1);
  ASSERT_EQ(cb.ncp, 1);
  EXPECT_EQ(cb.cpkind(1), 1);
  EXPECT_EQ(cb.cphkl(2, 1), 1);
}

TEST(PlanesDialog, DeleteMovesTheLaterPlaneDownAndTwinsOpenTheList)
{
  emptymodel();
  cb.ncp = 2;
  cb.cpkind(1) = 1;
  cb.cphkl(1, 1) = 1;
  cb.cpkind(2) = 1;
  cb.cphkl(2, 2) = 1;
  cb.cpcart(2, 2) = 0.5;
  runtwins(
      [](wxDialog* d) {
        click(d, kPlanes);
        click(d, wxID_CANCEL);
      },
      {{"Composition Planes", "", wxID_NONE, live([](wxDialog* p) {
          EXPECT_EQ(p->GetParent()->GetLabel(), "Twins");
          listof(p)->SetSelection(0);
          click(p, kDelete);
          ASSERT_EQ(listof(p)->GetCount(), 1u);
          EXPECT_EQ(listof(p)->GetString(0), "    1       0     1     0");
          EXPECT_TRUE(p->FindWindow(kPlaneRevise)->IsEnabled());
          click(p, wxID_CANCEL);
        })},
       {"VORIX", "Delete composition plane number 1 ?", wxID_YES}});
  EXPECT_EQ(cb.ncp, 1);
  EXPECT_EQ(cb.cpcart(2, 1), 0.5);
}

}  // namespace vx::test
