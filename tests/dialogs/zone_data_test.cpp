// "Growth Zone Settings" without a window: what the dialog opens with, the
// corrections and refusals of OK, and the growth law the "Rate Constants" and
// "Intervals" buttons store, with the reset of every form's growth parameters.
#include <string>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "dialogs/zones/zone_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using ZoneData = ModelTest;

TEST_F(ZoneData, CopyInShowsTheSettings)
{
  struct Case {
    int growth, showlaw;  // zonegrowth and the radio button ticked
    int flag, oneface, showoneface;
  } cases[] = {
      {0, 0, 1, 0, 0},
      {1, 1, 0, 1, 1},
      {2, 2, 7, 0, 0},
      // Laws a file may carry that no button names: the drawing takes them as
      // growth intervals.
      {3, 2, 1, 2, 1},
      {-1, 2, 0, -4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.growth);
    cb.zonegrowth = c.growth;
    cb.zonesectors = c.flag;
    cb.markzones = c.flag;
    cb.zonepause = c.flag;
    cb.markzint = 7;
    cb.zoneinterval = 0.123456789;
    cb.zonetotal = 2.5;
    cb.nzones = 33;
    cb.onefaceform = c.oneface;
    ZoneFields f = zone_copyin();
    EXPECT_EQ(f.type, c.showlaw);
    EXPECT_EQ(f.remembered, c.growth) << "the forms were settled for the law stored";
    EXPECT_EQ(f.sectors, c.flag != 0);
    EXPECT_EQ(f.markers, c.flag != 0);
    EXPECT_EQ(f.pause, c.flag != 0);
    EXPECT_EQ(f.markint, 7);
    EXPECT_EQ(f.interval, 0.123456789);
    EXPECT_EQ(f.total, 2.5);
    EXPECT_EQ(f.nzones, 33);
    EXPECT_EQ(f.oneface, c.showoneface);
  }
}

// OK sets the zones up as reading a data file does: the host grows from time 0 to 1
// (times nothing had set before); the guests keep theirs.
TEST_F(ZoneData, OkSetsUpTheHostsGrowthTimes)
{
  cb.nxtl = 2;
  cb.epitstart(2) = 0.25;
  cb.epitend(2) = 0.75;
  zone_ok(zone_copyin());
  EXPECT_EQ(cb.epitstart(1), 0.0);
  EXPECT_EQ(cb.epitend(1), 1.0);
  EXPECT_EQ(cb.epitstart(2), 0.25);
  EXPECT_EQ(cb.epitend(2), 0.75);
}

TEST_F(ZoneData, OkCorrectsTimesAndZones)
{
  struct Case {
    double total, interval;
    int nzones;
    double wanttotal, wantinterval;
    int wantzones;
  } cases[] = {
      {2.0, 0.25, 4, 2.0, 0.25, 4},
      {0.0, 0.1, 10, 1.0, 0.1, 10},
      {-3.0, 0.5, 1, 1.0, 0.5, 1},
      // The interval's correction is 0.1 in single precision.
      {1.0, -3.0, 10, 1.0, 0.10000000149011612, 10},
      {1.0, 0.0, 10, 1.0, 0.10000000149011612, 10},
      // An interval above the total: the total becomes the interval + 0.001 (single).
      {0.2, 0.5, 10, 0.5 + 0.0010000000474974513, 0.5, 10},
      // In order: the total first becomes 1.0, then the interval + 0.001.
      {-1.0, 2.0, 10, 2.0 + 0.0010000000474974513, 2.0, 10},
      {1.0, 0.1, 0, 1.0, 0.1, 10},
      {1.0, 0.1, -7, 1.0, 0.1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " " << c.interval << " " << c.nzones);
    ZoneFields f;
    f.total = c.total;
    f.interval = c.interval;
    f.nzones = c.nzones;
    f.sectors = false;
    f.markers = true;
    f.pause = true;
    f.markint = 3;
    f.type = 1;
    f.oneface = 1;
    EXPECT_EQ(zone_refusal(f), "");
    zone_ok(f);
    EXPECT_EQ(cb.zonetotal, c.wanttotal);
    EXPECT_EQ(cb.zoneinterval, c.wantinterval);
    EXPECT_EQ(cb.nzones, c.wantzones);
    EXPECT_EQ(cb.zonesectors, 0);
    EXPECT_EQ(cb.markzones, 1);
    EXPECT_EQ(cb.zonepause, 1) << "not shown, kept";
    EXPECT_EQ(cb.markzint, 3);
    EXPECT_EQ(cb.zonegrowth, 1);
    EXPECT_EQ(cb.onefaceform, 1);
  }
}

// A marker interval below 1 (the drawing divides by it) and more than 1000 zones (each
// a run of the engine with a growth law) are refused; OK then stores nothing.
TEST_F(ZoneData, RefusesMarkerIntervalAndTooManyZones)
{
  struct Case {
    int markint, nzones;
    double total, interval;
    const char* why;
  } cases[] = {
      {0, 10, 1.0, 0.1, kMarkerIntervalMsg},
      {-2, 10, 1.0, 0.1, kMarkerIntervalMsg},
      {1, 10, 1.0, 0.1, ""},
      {10, 1000, 1.0, 0.1, ""},
      {10, 1001, 1.0, 0.1, kTooManyZonesMsg},
      {10, 10, 100.0, 0.1, ""},
      {10, 10, 100.2, 0.1, kTooManyTimesMsg},
      {10, 10, 1.0, 1e-7, kTooManyTimesMsg},
      // Counted after the corrections: interval 0 becomes 0.1.
      {10, 10, 200.0, 0.0, kTooManyTimesMsg},
      {10, 0, 1.0, 0.1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.markint << " " << c.nzones << " " << c.total << " " << c.interval);
    ZoneFields f;
    f.markint = c.markint;
    f.nzones = c.nzones;
    f.total = c.total;
    f.interval = c.interval;
    EXPECT_EQ(zone_refusal(f), c.why);
  }
}

// Two crystals' forms with growth data of their own.
void twoforms()
{
  cb.maxgrow = 16;
  cb.nxtl = 2;
  cb.nform = 3;
  cb.formfirst(1) = 1;
  cb.formlast(1) = 2;
  cb.formfirst(2) = cb.formlast(2) = 3;
  for (int k = 1; k <= 3; k++) {
    cb.formdist(k) = 0.5 * k;
    cb.nintv(k) = 4;
    for (int j = 1; j <= 16; j++) {
      cb.growrate(j, 1, k) = 10.0 * k + j;
      cb.growrate(j, 2, k) = 100.0 * k + j;
    }
  }
}

bool isdefault(int k, int law)
{
  bool ok = cb.growrate(1, 1, k) == cb.formdist(k);
  for (int j = 2; j <= 16; j++) ok = ok && cb.growrate(j, 1, k) == 0.0;
  if (law == 2) {
    ok = ok && cb.nintv(k) == 1 && cb.growrate(1, 2, k) == 1.0;
    for (int j = 2; j <= 16; j++) ok = ok && cb.growrate(j, 2, k) == 0.0;
  } else {
    ok = ok && cb.growrate(1, 2, k) == 0.0 && cb.growrate(2, 2, k) == 1.0 && cb.growrate(3, 2, k) == 2.0 &&
         cb.growrate(4, 2, k) == 3.0 && cb.nintv(k) == 4;
  }
  return ok;
}

TEST_F(ZoneData, LawChangeOffersToResetEveryForm)
{
  struct Case {
    int stored, ticked;
    bool asked;
    ui::Answer answer;
    bool reset;
  } cases[] = {
      {0, 2, true, ui::Answer::Yes, true},
      {0, 1, true, ui::Answer::Yes, true},
      {2, 1, true, ui::Answer::Yes, true},
      {0, 2, true, ui::Answer::No, false},
      // The law the forms were settled for: no question.
      {2, 2, false, ui::Answer::Yes, false},
      {1, 1, false, ui::Answer::Yes, false},
      // Linear growth reads no growth parameters.
      {2, 0, false, ui::Answer::Yes, false},
      // A law no button names, taken as intervals: ticking "Discontinuous" asks.
      {3, 2, true, ui::Answer::Yes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " -> " << c.ticked);
    clearmodel();
    ui.clear();
    twoforms();
    cb.zonegrowth = c.stored;
    ZoneFields f = zone_copyin();
    f.type = c.ticked;
    if (c.asked) ui.answers.push_back(c.answer);
    zone_storelaw(f);
    EXPECT_EQ(cb.zonegrowth, c.ticked);
    EXPECT_EQ(f.remembered, c.ticked);
    ASSERT_EQ(ui.count("question"), c.asked ? 1 : 0);
    if (c.asked) {
      EXPECT_EQ(ui.of("question")[0].title, "");
      EXPECT_EQ(ui.of("question")[0].text, kResetGrowthQuestion);
    }
    for (int k = 1; k <= 3; k++) {
      SCOPED_TRACE(k);
      if (c.reset) {
        EXPECT_TRUE(isdefault(k, c.ticked));
      } else {
        EXPECT_EQ(cb.growrate(5, 1, k), 10.0 * k + 5);
        EXPECT_EQ(cb.nintv(k), 4);
      }
    }
  }
}

// A second press without a change of law asks nothing, whatever the first answer was.
TEST_F(ZoneData, SecondPressWithTheSameLawAsksNothing)
{
  twoforms();
  cb.zonegrowth = 0;
  ZoneFields f = zone_copyin();
  f.type = 2;
  ui.answers.push_back(ui::Answer::No);
  zone_storelaw(f);
  zone_storelaw(f);
  EXPECT_EQ(ui.count("question"), 1);
  EXPECT_EQ(cb.nintv(1), 4);
  f.type = 1;
  ui.answers.push_back(ui::Answer::Yes);
  zone_storelaw(f);
  EXPECT_EQ(ui.count("question"), 2);
  for (int k = 1; k <= 3; k++) EXPECT_TRUE(isdefault(k, 1)) << k;
}

}  // namespace

}  // namespace vx::test
