// The forms list without a window: its lines, the delete question and scaling the
// crystal by a factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/crystal/formslist_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class FormsList : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    // Main crystal: cubic a = 5 with {100} 1.0 and {111} 1.5; crystal 2 (b = 4):
    // forms 3..4 {110} 2.0 and {-1 2 0} 0.25.
    for (int x = 1; x <= 2; x++) {
      cb.cella(x) = cb.cellb(x) = cb.cellc(x) = x == 1 ? 5.0 : 4.0;
      cb.cellal(x) = cb.cellbe(x) = cb.cellga(x) = 90.0;
    }
    const int hkl[4][3] = {{1, 0, 0}, {1, 1, 1}, {1, 1, 0}, {-1, 2, 0}};
    const double dist[4] = {1.0, 1.5, 2.0, 0.25};
    for (int n = 1; n <= 4; n++) {
      for (int k = 1; k <= 3; k++) cb.formhkl(n, k) = hkl[n - 1][k - 1];
      cb.formdist(n) = dist[n - 1];
    }
    cb.nform = 4;
    cb.nxtl = 2;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 2;
    cb.formfirst(2) = 3;
    cb.formlast(2) = 4;
    cb.ixtl = 1;
  }
};

}  // namespace

TEST_F(FormsList, LinesNumberFormsByTablePosition)
{
  EXPECT_EQ(formlines(false), (std::vector<std::string>{
                                  "    1       1     0     0         1.0000       5.0000",
                                  "    2       1     1     1         1.5000       2.8868",
                              }));
  cb.ixtl = 2;
  EXPECT_EQ(formlines(false), (std::vector<std::string>{
                                  "    3       1     1     0         2.0000       2.8284",
                                  "    4      -1     2     0         0.2500       1.7889",
                              }));
  cb.formcart(3, 1) = 0.6;
  cb.formcart(3, 2) = -0.8;
  EXPECT_EQ(formline(3, true), "    3    0.6000 -0.8000  0.0000       2.0000    1.0000");
  // A component that rounds to zero shows no sign.
  cb.formcart(3, 3) = -0.00004;
  EXPECT_EQ(formline(3, true), "    3    0.6000 -0.8000  0.0000       2.0000    1.0000");
  // The headings stand over the columns of their lines.
  EXPECT_EQ(std::string(formsheading(false)), "  No.         Indices        Cent. dist.    d-spacing");
  EXPECT_EQ(std::string(formsheading(true)), "  No.            Normal          Cent. dist. d-spacing");
  // A crystal without forms has no lines.
  cb.formfirst(2) = 5;
  cb.formlast(2) = 4;
  EXPECT_TRUE(formlines(false).empty());
}

TEST_F(FormsList, DeleteQuestionNamesTheFormShown)
{
  EXPECT_EQ(deleteformquestion(1), "Delete form number 2 ?");
  cb.ixtl = 2;
  EXPECT_EQ(deleteformquestion(0), "Delete form number 3 for crystal number 2?");
  // A guest starting at table position 7.
  cb.formfirst(2) = 7;
  cb.formlast(2) = 8;
  EXPECT_EQ(deleteformquestion(0), "Delete form number 7 for crystal number 2?");
}

TEST_F(FormsList, SelectedLineFallsBackToTheFirst)
{
  struct Row {
    int curitem, lines, line;
  } rows[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {-1, 3, 0}, {0, 0, -1}, {5, 0, -1}};
  for (const Row& r : rows) EXPECT_EQ(listline(r.curitem, r.lines), r.line) << r.curitem << " of " << r.lines;
}

TEST_F(FormsList, MultiplyScalesDistancesAndWithTheBoxEveryLength)
{
  auto setlengths = [] {
    cb.epion = 1;
    cb.epidist(2) = 1.0;
    cb.epitrans(1, 2) = 2.0;
    cb.epitrans(2, 2) = -3.0;
    cb.strigap = cb.strilen = cb.sechgt = cb.axdispz = cb.laboffx = cb.laboffy = 0.5;
    cb.glradius = cb.symaxrad = cb.mirthick = cb.symsize = 0.25;
    sb.perspdist = 10.0;
    sb.axdisp[0] = sb.axdisp[1] = sb.origin[0] = sb.origin[1] = 1.0;
    sb.scalescr = 4.0;
    sb.scalepr = 2.0;
    sb.scalepl = 1.0;
    cb.growrate(3, 1, 4) = 1.5;
    cb.growrate(3, 2, 4) = 6.0;
    cb.epitstart(2) = 1.0;
    cb.epitend(20) = 3.0;
  };
  for (bool all : {false, true}) {
    SCOPED_TRACE(all ? "all parameters" : "distances only");
    SetUp();
    setlengths();
    EXPECT_EQ(multiplyforms(2.0, all), "");
    const double dist[4] = {2.0, 3.0, 4.0, 0.5};
    for (int n = 1; n <= 4; n++) EXPECT_EQ(cb.formdist(n), dist[n - 1]);
    double k = all ? 2.0 : 1.0;
    EXPECT_EQ(cb.epidist(2), 1.0 * k);
    EXPECT_EQ(cb.epitrans(1, 2), 2.0 * k);
    EXPECT_EQ(cb.epitrans(2, 2), -3.0 * k);
    for (double v : {cb.strigap, cb.strilen, cb.sechgt, cb.axdispz, cb.laboffx, cb.laboffy}) EXPECT_EQ(v, 0.5 * k);
    for (double v : {cb.glradius, cb.symaxrad, cb.mirthick, cb.symsize}) EXPECT_EQ(v, 0.25 * k);
    EXPECT_EQ(sb.perspdist, 10.0 * k);
    for (double v : {sb.axdisp[0], sb.axdisp[1], sb.origin[0], sb.origin[1]}) EXPECT_EQ(v, k);
    EXPECT_EQ(cb.growrate(3, 1, 4), 1.5 * k);
    EXPECT_EQ(cb.growrate(3, 2, 4), 6.0 * k);
    EXPECT_EQ(cb.epitstart(2), k);
    EXPECT_EQ(cb.epitend(20), 3.0 * k);
    EXPECT_EQ(sb.scalescr, 4.0 / k);
    EXPECT_EQ(sb.scalepr, 2.0 / k);
    EXPECT_EQ(sb.scalepl, 1.0 / k);
    EXPECT_EQ(ui.count("message"), 0);
  }
}

TEST_F(FormsList, MultiplyRefusesFactorsThatAreNotPositive)
{
  sb.scalescr = 4.0;
  for (double f : {0.0, -1.0}) {
    ui.clear();
    EXPECT_EQ(multiplyforms(f, true), "The factor must be greater than zero");
    EXPECT_EQ(cb.formdist(1), 1.0);
    EXPECT_EQ(cb.formdist(4), 0.25);
    EXPECT_EQ(sb.scalescr, 4.0);
    EXPECT_EQ(ui.count("message"), 0);  // the caller shows it
  }
}

// A factor that would take a central distance above the largest the forms take is
// refused, naming the largest factor that keeps them all within it (here 100000 over
// crystal 2's 2.0); nothing changes. A distance above the limit already (a file's)
// may shrink but not grow.
TEST_F(FormsList, MultiplyRefusesAFactorThatTakesADistanceAboveTheLargest)
{
  struct Row {
    double largest;  // form 3's distance, the largest
    double factor;
    const char* refusal;  // empty: taken
  } rows[] = {{2.0, 1e300, "The factor must be at most 50000"},
              {2.0, 50000.5, "The factor must be at most 50000"},
              {2.0, 50000.0, ""},
              {3.0, 33333.4, "The factor must be at most 33333.3"},
              {3.0, 33333.3, ""},
              {2e5, 1.5, "The factor must be at most 1"},
              {2e5, 0.25, ""},
              // At the largest distance a form takes: 1 is the bound, and it is taken.
              {1e5, 2.0, "The factor must be at most 1"},
              {1e5, 1.0, ""},
              {1e5, 0.5, ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.factor);
    SetUp();
    cb.formdist(3) = r.largest;
    sb.scalescr = 4.0;
    EXPECT_EQ(multiplyforms(r.factor, true), r.refusal);
    const double k = *r.refusal ? 1.0 : r.factor;
    EXPECT_EQ(cb.formdist(1), 1.0 * k);
    EXPECT_EQ(cb.formdist(3), r.largest * k);
    EXPECT_LE(cb.formdist(3), std::max(r.largest, 1e5));
    EXPECT_EQ(sb.scalescr, 4.0 / k);
    EXPECT_EQ(ui.count("message"), 0);  // the caller shows it
  }
}

// The bound a refusal names is taken when typed back as it is shown, and keeps the
// largest distance within 1e5; a factor one step of its last digit larger is refused.
TEST_F(FormsList, MultiplyTakesTheBoundItsRefusalNames)
{
  for (double largest : {1e5, 99999.9, 50000.0, 12345.678, 3.0, 7.0, 0.3, 1e-3}) {
    SCOPED_TRACE(largest);
    SetUp();
    cb.formdist(3) = largest;
    const std::string why = multiplyforms(1e300, false);
    const std::string head = "The factor must be at most ";
    ASSERT_EQ(why.rfind(head, 0), 0u) << why;
    const std::string shown = why.substr(head.size());
    const double most = std::strtod(shown.c_str(), nullptr);
    EXPECT_GE(most, 1.0);
    const double step = std::pow(10.0, std::floor(std::log10(most)) - 5);
    EXPECT_EQ(multiplyforms(most + step, false), why);
    EXPECT_EQ(cb.formdist(3), largest);
    EXPECT_EQ(multiplyforms(most, false), "") << shown;
    EXPECT_LE(cb.formdist(3), 1e5);
  }
}

// The widest numbers the fields take stand in their columns: a central distance of
// 1e5 and a d-spacing of a cell edge of 1e5 end under their headings.
TEST_F(FormsList, WidestNumbersStayInTheirColumns)
{
  cb.formdist(1) = 1e5;
  cb.cella(1) = 1e5;
  cb.formhkl(1, 1) = 1;
  for (bool cartesian : {false, true}) {
    SCOPED_TRACE(cartesian ? "Cartesian" : "standard");
    const std::string heading = formsheading(cartesian);
    const std::string line = formline(1, cartesian);
    const auto under = [&](const std::string& title, const std::string& number) {
      const auto at = line.find(number);
      ASSERT_NE(at, std::string::npos) << line;
      EXPECT_EQ(at + number.size(), heading.find(title) + title.size()) << "\n" << heading << "\n" << line;
    };
    under("Cent. dist.", "100000.0000");
    // The d-spacing, the last number, ends the line under the end of its heading.
    const std::string d = line.substr(line.find_last_of(' ') + 1);
    EXPECT_NEAR(std::strtod(d.c_str(), nullptr), cartesian ? 1.0 : 1e5, 1e-3) << line;
    EXPECT_EQ(line.size(), heading.size()) << "\n" << heading << "\n" << line;
    EXPECT_EQ(heading.size(), heading.find("d-spacing") + 9);
  }
}

}  // namespace vx::test
