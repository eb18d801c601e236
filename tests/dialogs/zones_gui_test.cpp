// The section and growth-zone dialogs on screen: one real OK flow each, the refusals
// that keep a dialog open, untouched numbers kept to the last digit, the nested
// dialogs' OK surviving the outer Cancel, and "Add Section Edges to Whole Crystal"
// ending the sections dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/utils.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/secedges.h"
#include "core/state_block.h"
#include "dialogs/zones/seccol.h"
#include "dialogs/zones/section.h"
#include "dialogs/zones/sectpat.h"
#include "dialogs/zones/zone.h"
#include "files/startup.h"
#include "dialogs/base/palcols.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "section_records.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

namespace {

// The settings the dialogs edit, as a file would leave them.
void zonesettings()
{
  clearmodel();
  initdefaults();
  cb.sechgt = 0.0;
  cb.sectype = 0;
  cb.secscale = 0;
  cb.zonegrowth = 0;
  cb.nzones = 10;
  cb.zonetotal = 1.0;
  cb.zoneinterval = 0.1;
  cb.markzones = 0;
  cb.markzint = 10;
  cb.zonesectors = 1;
  cb.onefaceform = 0;
}

class ZoneDialogs : public ::testing::Test {
protected:
  void SetUp() override { zonesettings(); }
};

}  // namespace

TEST_F(ZoneDialogs, SectionOkStoresTypeHeightAndScaling)
{
  Csection dlg;
  ModalScript script;
  script.expect("Sections and Growth Zones", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, Csection::kIdHeight), "0");
    EXPECT_EQ(radio(d, Csection::kIdType)->GetSelection(), 0);
    EXPECT_EQ(radio(d, Csection::kIdScaling)->GetSelection(), 0);
    type(d, Csection::kIdHeight, "-5");
    radio(d, Csection::kIdType)->SetSelection(1);
    radio(d, Csection::kIdScaling)->SetSelection(1);
    click(d, wxID_OK);
  }));
  EXPECT_TRUE(dlg.RunDialog(nullptr));
  EXPECT_EQ(cb.sechgt, -5.0);
  EXPECT_EQ(cb.sectype, 1);
  EXPECT_EQ(cb.secscale, 1);
}

TEST_F(ZoneDialogs, CancelStoresNothing)
{
  const auto before = cbsnapshot();
  ModalScript script;
  script.expect("Sections and Growth Zones", "", wxID_NONE, live([](wxDialog* d) {
    type(d, Csection::kIdHeight, "3");
    click(d, wxID_CANCEL);
  }));
  script.expect("Growth Zone Settings", "", wxID_NONE, live([](wxDialog* d) {
    type(d, Czone::kIdZones, "20");
    click(d, wxID_CANCEL);
  }));
  EXPECT_FALSE(Csection().RunDialog(nullptr));
  EXPECT_EQ(Czone().RunDialog(nullptr), 0);
  EXPECT_EQ(cbsnapshot(), before);
}

// The fields show six digits; a number nobody typed over keeps all of its digits.
TEST_F(ZoneDialogs, UntouchedOkKeepsEveryDigit)
{
  cb.sechgt = 0.123456789;
  cb.zonetotal = 2.123456789;
  cb.zoneinterval = 0.123456789;
  ModalScript script;
  script.expect("Sections and Growth Zones", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, Csection::kIdHeight), "0.123457");
    click(d, wxID_OK);
  }));
  script.expect("Growth Zone Settings", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_EQ(fieldtext(d, Czone::kIdTotal), "2.12346");
    click(d, wxID_OK);
  }));
  EXPECT_TRUE(Csection().RunDialog(nullptr));
  EXPECT_EQ(Czone().RunDialog(nullptr), 1);
  EXPECT_EQ(cb.sechgt, 0.123456789);
  EXPECT_EQ(cb.zonetotal, 2.123456789);
  EXPECT_EQ(cb.zoneinterval, 0.123456789);
}

// The cube {100} calculated in the unturned view and its section at x = 0.25 as the
// section-zoning drawing leaves it.
class AddSectionEdges : public ZoneDialogs {
protected:
  void SetUp() override
  {
    ZoneDialogs::SetUp();
    loadCrystal(32, {1, 1, 1, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
    cb.clinoinit = 0;
    cb.initang[0] = cb.initang[1] = cb.initang[2] = 0.0;
    calcxtl();
    ASSERT_EQ(cb.ncorn, 8);
    std::vector<int> side = sidefaces();
    ASSERT_EQ(side.size(), 4u);
    cb.modelmode = kModelSection;
    cb.sechgt = 0.25;
    cubesquare(side);
  }
};

// The button appends the section drawn at the stored height, drops what was typed,
// and ends the dialog: the run returns false, so the opener does not recalculate.
TEST_F(AddSectionEdges, AppendsTheSectionAndEndsTheDialog)
{
  Csection dlg;
  ModalScript script;
  script.expect("Sections and Growth Zones", "", wxID_NONE, live([](wxDialog* d) {
    type(d, Csection::kIdHeight, "2.5");
    radio(d, Csection::kIdType)->SetSelection(1);
    click(d, Csection::kIdAddEdges);
  }));
  script.expect("Message", kSectionEdgesAdded, wxID_OK);
  EXPECT_FALSE(dlg.RunDialog(nullptr));
  EXPECT_EQ(dlg.GetReturnCode(), Csection::kEndAdded);
  EXPECT_EQ(cb.sechgt, 0.25);
  EXPECT_EQ(cb.sectype, 0);
  EXPECT_EQ(cb.naddcorn, 4);
  EXPECT_EQ(cb.naddedge, 4);
  EXPECT_EQ(cb.cornxyz(1, 9), 0.25);
  EXPECT_EQ(cb.edgecf(1, 13), 9);
  EXPECT_EQ(cb.modelmode, kModelStandard);
}

// Without a section drawn in section zoning: the message, and the dialog stays open;
// a second press after an append does nothing at all.
TEST_F(AddSectionEdges, RefusalKeepsTheDialogOpen)
{
  cb.modelmode = kModelStandard;
  ModalScript script;
  script.expect("Sections and Growth Zones", "", wxID_NONE, live([](wxDialog* d) {
    click(d, Csection::kIdAddEdges);
    EXPECT_TRUE(d->IsModal());
    cb.naddcorn = 4;
    click(d, Csection::kIdAddEdges);
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  }));
  script.expect("Message", kNoSectionEdges, wxID_OK);
  EXPECT_FALSE(Csection().RunDialog(nullptr));
  EXPECT_EQ(script.shown(), 2);
  EXPECT_EQ(cb.modelmode, kModelStandard);
}

// Each button opens its dialog with the sections dialog as parent; what that dialog
// stores on its OK stays after the sections dialog's Cancel.
TEST_F(ZoneDialogs, NestedOkSurvivesTheOuterCancel)
{
  struct Case {
    int button;
    const char* title;
    std::function<void(wxDialog*)> act;
    std::function<void()> check;
  } cases[] = {
      {Csection::kIdZoneSettings, "Growth Zone Settings",
       [](wxDialog* d) {
         type(d, Czone::kIdZones, "25");
         click(d, wxID_OK);
       },
       [] { EXPECT_EQ(cb.nzones, 25); }},
      {Csection::kIdLineColors, "Colors for Sections and Growth Zones",
       [](wxDialog* d) {
         type(d, Cseccol::kRowIds[kRowMarker].red, "200");
         click(d, wxID_OK);
       },
       [] { EXPECT_EQ(cb.markzcol, rgbpack(200, 0, 0)); }},
      {Csection::kIdPatterns, "Line Patterns and Pen Numbers for Sections",
       [](wxDialog* d) {
         type(d, Csectpat::kIdPen[kRowSector], "7");
         click(d, wxID_OK);
       },
       [] { EXPECT_EQ(cb.pensector, 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    zonesettings();
    cb.markzcol = 0;
    ModalScript script;
    script.expect("Sections and Growth Zones", "", wxID_NONE, live([&c](wxDialog* d) {
      type(d, Csection::kIdHeight, "4");
      click(d, c.button);
      EXPECT_TRUE(d->IsModal());
      click(d, wxID_CANCEL);
    }));
    script.expect(c.title, "", wxID_NONE, live([&c](wxDialog* d) {
                    auto* parent = as<wxDialog>(d->GetParent(), "the parent");
                    EXPECT_EQ(parent ? parent->GetTitle() : wxString(), "Sections and Growth Zones");
                    c.act(d);
                  }));
    EXPECT_FALSE(Csection().RunDialog(nullptr));
    c.check();
    EXPECT_EQ(cb.sechgt, 0.0);
  }
}

TEST_F(ZoneDialogs, ZoneOkStoresTheCorrectedSettings)
{
  cb.zonegrowth = 2;
  ModalScript script;
  script.expect("Growth Zone Settings", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_TRUE(ticked(d, Czone::kIdDiscontinuous));
    EXPECT_EQ(fieldtext(d, Czone::kIdZones), "10");
    EXPECT_EQ(fieldtext(d, Czone::kIdMarkInterval), "10");
    EXPECT_TRUE(checkbox(d, Czone::kIdSectors)->GetValue());
    EXPECT_FALSE(checkbox(d, Czone::kIdMarkers)->GetValue());
    pick(d, Czone::kIdExponential);
    type(d, Czone::kIdZones, "0");
    type(d, Czone::kIdInterval, "-3");
    type(d, Czone::kIdTotal, "2");
    type(d, Czone::kIdMarkInterval, "4");
    checkbox(d, Czone::kIdMarkers)->SetValue(true);
    checkbox(d, Czone::kIdSectors)->SetValue(false);
    radio(d, Czone::kIdOneFace)->SetSelection(1);
    click(d, wxID_OK);
  }));
  EXPECT_EQ(Czone().RunDialog(nullptr), 1);
  EXPECT_EQ(cb.zonegrowth, 1);
  EXPECT_EQ(cb.nzones, 10);
  EXPECT_EQ(cb.zoneinterval, 0.10000000149011612);
  EXPECT_EQ(cb.zonetotal, 2.0);
  EXPECT_EQ(cb.markzint, 4);
  EXPECT_EQ(cb.markzones, 1);
  EXPECT_EQ(cb.zonesectors, 0);
  EXPECT_EQ(cb.onefaceform, 1);
}

// A law no button names (3, from a file) shows as "Discontinuous".
TEST_F(ZoneDialogs, ZoneShowsAnUnnamedLawAsDiscontinuous)
{
  cb.zonegrowth = 3;
  ModalScript script;
  script.expect("Growth Zone Settings", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_FALSE(ticked(d, Czone::kIdLinear));
    EXPECT_FALSE(ticked(d, Czone::kIdExponential));
    EXPECT_TRUE(ticked(d, Czone::kIdDiscontinuous));
    click(d, wxID_OK);
  }));
  EXPECT_EQ(Czone().RunDialog(nullptr), 1);
  EXPECT_EQ(cb.zonegrowth, 2);
}

// A marker interval below 1 and too many zones are refused with their message; the
// dialog stays open and stores nothing until the value is mended.
TEST_F(ZoneDialogs, ZoneRefusalsKeepTheDialogOpen)
{
  struct Case {
    int field;
    const char* bad;
    const char* good;
    const char* message;
  } cases[] = {
      {Czone::kIdMarkInterval, "0", "5", kMarkerIntervalMsg},
      {Czone::kIdZones, "1001", "1000", kTooManyZonesMsg},
      {Czone::kIdInterval, "1e-7", "0.01", kTooManyTimesMsg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    zonesettings();
    const auto before = cbsnapshot();
    ModalScript script;
    script.expect("Growth Zone Settings", "", wxID_NONE, live([&c, &before](wxDialog* d) {
      type(d, c.field, c.bad);
      click(d, wxID_OK);
      EXPECT_TRUE(d->IsModal());
      EXPECT_EQ(cbsnapshot(), before);
      type(d, c.field, c.good);
      click(d, wxID_OK);
    }));
    script.expect(kRefusalTitle, c.message, wxID_OK);
    EXPECT_EQ(Czone().RunDialog(nullptr), 1);
  }
  EXPECT_EQ(cb.zoneinterval, 0.01);
}

// "Intervals" with "Discontinuous" ticked stores the law at once and, on Yes, resets
// every form; Cancel afterwards keeps both, while the typed fields are dropped.
TEST_F(ZoneDialogs, IntervalsStoresTheLawBeforeTheForms)
{
  cb.maxgrow = 16;
  cb.nxtl = 1;
  cb.nform = 2;
  cb.formfirst(1) = 1;
  cb.formlast(1) = 2;
  for (int k = 1; k <= 2; k++) {
    cb.formdist(k) = k;
    cb.nintv(k) = 3;
    cb.growrate(2, 1, k) = 5.0;
  }
  ModalScript script;
  script.expect("Growth Zone Settings", "", wxID_NONE, live([](wxDialog* d) {
    type(d, Czone::kIdZones, "30");
    pick(d, Czone::kIdDiscontinuous);
    click(d, Czone::kIdIntervals);
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  }));
  script.expect("VORIX", "Set growth-rate parameters of all forms to default values ?", wxID_YES);
  // The forms list opens on the law and forms just stored.
  script.expect("Forms List for Growth Rate Constants", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_EQ(cb.zonegrowth, 2);
    EXPECT_EQ(cb.nintv(1), 1);
    auto* parent = as<wxDialog>(d->GetParent(), "the parent");
    EXPECT_EQ(parent ? parent->GetTitle() : wxString(), "Growth Zone Settings");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(Czone().RunDialog(nullptr), 0);
  EXPECT_EQ(cb.zonegrowth, 2);
  EXPECT_EQ(cb.nzones, 10);
  for (int k = 1; k <= 2; k++) {
    EXPECT_EQ(cb.nintv(k), 1);
    EXPECT_EQ(cb.growrate(1, 1, k), k);
    EXPECT_EQ(cb.growrate(1, 2, k), 1.0);
    EXPECT_EQ(cb.growrate(2, 1, k), 0.0);
  }
}

// "Rate Constants" with "Linear" ticked stores law 0 and asks nothing before the forms
// list; "Times" opens the epitaxial times. Both with this dialog as parent.
TEST_F(ZoneDialogs, ButtonsOpenTheirDialogs)
{
  struct Case {
    int button;
    const char* title;
  } cases[] = {
      {Czone::kIdRateConstants, "Forms List for Growth Rate Constants"},
      {Czone::kIdTimes, "Start and End Times for Epitaxial Crystals"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    zonesettings();
    cb.zonegrowth = 1;
    ModalScript script;
    script.expect("Growth Zone Settings", "", wxID_NONE, live([&c](wxDialog* d) {
      pick(d, Czone::kIdLinear);
      click(d, c.button);
      EXPECT_TRUE(d->IsModal());
      click(d, wxID_CANCEL);
    }));
    script.expect(c.title, "", wxID_NONE, live([](wxDialog* d) {
                    auto* parent = as<wxDialog>(d->GetParent(), "the parent");
                    EXPECT_EQ(parent ? parent->GetTitle() : wxString(), "Growth Zone Settings");
                    click(d, wxID_CANCEL);
                  }));
    EXPECT_EQ(Czone().RunDialog(nullptr), 0);
    EXPECT_EQ(cb.zonegrowth, c.button == Czone::kIdRateConstants ? 0 : 1);
  }
}

TEST_F(ZoneDialogs, ColoursOkWithReplot)
{
  cb.colsec1 = rgbpack(1, 2, 3);
  cb.colsec2 = rgbpack(4, 5, 6);
  cb.colsector = rgbpack(7, 8, 9);
  cb.colsecback = rgbpack(32, 64, 128);
  cb.markzcol = rgbpack(10, 11, 12);
  ModalScript script;
  script.expect("Colors for Sections and Growth Zones", "", wxID_NONE, live([](wxDialog* d) {
    auto* dlg = static_cast<Cseccol*>(d);
    const ColourRowIds& back = Cseccol::kRowIds[kRowBack];
    EXPECT_EQ(fieldtext(d, back.red), "32");
    EXPECT_EQ(fieldtext(d, back.green), "64");
    EXPECT_EQ(fieldtext(d, back.blue), "128");
    EXPECT_FALSE(checkbox(d, Cseccol::kIdReplot)->GetValue());
    drawn(d);
    EXPECT_EQ(dlg->SwatchColour(Cseccol::kRowIds[kRowBack]), rgbpack(32, 64, 128));
    // The swatch follows the typing, a component clamped to a byte.
    type(d, Cseccol::kRowIds[kRowMarker].red, "300");
    drawn(d);
    EXPECT_EQ(dlg->SwatchColour(Cseccol::kRowIds[kRowMarker]), rgbpack(255, 11, 12));
    EXPECT_EQ(dlg->SwatchColour(Cseccol::kRowIds[kRowOneFace]), rgbpack(1, 2, 3));
    click(d, wxID_OK);
    EXPECT_TRUE(d->IsModal());
    type(d, Cseccol::kRowIds[kRowMarker].red, "200");
    type(d, Cseccol::kRowIds[kRowTwoFace].blue, "255");
    checkbox(d, Cseccol::kIdReplot)->SetValue(true);
    click(d, wxID_OK);
  }));
  script.expect("Error", "Marker zones, Red: Value of 300 is higher than limit of 255", wxID_OK);
  Cseccol dlg;
  EXPECT_TRUE(dlg.RunDialog(nullptr));
  EXPECT_EQ(cb.markzcol, rgbpack(200, 11, 12));
  EXPECT_EQ(cb.colsec2, rgbpack(4, 5, 255));
  EXPECT_EQ(cb.colsec1, rgbpack(1, 2, 3));
  EXPECT_EQ(cb.colsecback, rgbpack(32, 64, 128));
}

// "Select..." of one row opens the picker on that row's colour as typed; the pick
// fills that row alone, and every swatch is painted again.
TEST_F(ZoneDialogs, SelectFillsItsOwnRow)
{
  defpalette();
  cb.colsec1 = rgbpack(1, 2, 3);
  cb.colsector = rgbpack(7, 8, 9);
  cb.markzcol = rgbpack(10, 11, 12);
  ModalScript script;
  script.expect("Colors for Sections and Growth Zones", "", wxID_NONE, live([](wxDialog* d) {
    const ColourRowIds& sector = Cseccol::kRowIds[kRowSector];
    type(d, sector.green, "80");
    click(d, sector.select);
    EXPECT_EQ(fieldtext(d, sector.red), "255");
    EXPECT_EQ(fieldtext(d, sector.green), "255");
    EXPECT_EQ(fieldtext(d, sector.blue), "0");
    EXPECT_EQ(fieldtext(d, Cseccol::kRowIds[kRowMarker].red), "10");
    drawn(d);
    auto* dlg = static_cast<Cseccol*>(d);
    EXPECT_EQ(dlg->SwatchColour(Cseccol::kRowIds[kRowSector]), rgbpack(255, 255, 0));
    EXPECT_EQ(dlg->SwatchColour(Cseccol::kRowIds[kRowOneFace]), rgbpack(1, 2, 3));
    click(d, wxID_OK);
  }));
  // Palette entry 6 is yellow.
  script.expect("Select Color", "", wxID_NONE, live([](wxDialog* d) {
    EXPECT_EQ(sb.pickcolor, rgbpack(7, 80, 9)) << "the picker starts from the typed colour";
    auto* yellow = control<wxRadioButton>(d, Cpalcols::kIdRadio + 6);
    ASSERT_NE(yellow, nullptr);
    pick(d, Cpalcols::kIdRadio + 6);
    click(d, wxID_OK);
  }));
  EXPECT_FALSE(Cseccol().RunDialog(nullptr));
  EXPECT_EQ(cb.colsector, rgbpack(255, 255, 0));
  EXPECT_EQ(cb.colsec1, rgbpack(1, 2, 3));
  EXPECT_EQ(cb.markzcol, rgbpack(10, 11, 12));
}

TEST_F(ZoneDialogs, PatternsOkStoresChoicesAndPens)
{
  cb.patsec1 = 5;
  cb.patsec2 = 20;  // from a file: no entry of its own
  ModalScript script;
  script.expect("Line Patterns and Pen Numbers for Sections", "", wxID_NONE, live([](wxDialog* d) {
                  auto* first = control<wxChoice>(d, Csectpat::kIdPattern[kRowOneFace]);
                  auto* second = control<wxChoice>(d, Csectpat::kIdPattern[kRowTwoFace]);
                  ASSERT_TRUE(first && second);
                  EXPECT_EQ(first->GetCount(), 16u);
                  EXPECT_EQ(first->GetString(0), "0 white");
                  EXPECT_EQ(first->GetString(15), "15 black");
                  EXPECT_EQ(first->GetSelection(), 5);
                  EXPECT_EQ(second->GetSelection(), 15);
                  first->SetSelection(15);
                  control<wxChoice>(d, Csectpat::kIdPattern[kRowMarker])->SetSelection(0);
                  type(d, Csectpat::kIdPen[kRowOneFace], "0");
                  type(d, Csectpat::kIdPen[kRowBack], "-3");
                  type(d, Csectpat::kIdPen[kRowMarker], "40000");
                  click(d, wxID_OK);
                }));
  EXPECT_TRUE(Csectpat().RunDialog(nullptr));
  EXPECT_EQ(cb.patsec1, 15);
  EXPECT_EQ(cb.patsec2, 15);
  EXPECT_EQ(cb.markzpat, 0);
  EXPECT_EQ(cb.pensec1, 0);
  EXPECT_EQ(cb.pensecback, -3);
  EXPECT_EQ(cb.markzpen, 40000);
}

}  // namespace vx::test
