// The program's space-group layer: setspgrp with its Donnay-Harker list, and spgfromops.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/packedcolour.h"
#include "devsupport/oracle.h"
#include "sg_oracle.h"
#include "spacegroup/spacegroup.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

class SgLayer : public ModelTest {
protected:
  // Crystal 1 with a cell and crystal system (xtlsys numbering), no class yet, and the
  // start-up Donnay-Harker settings.
  void crystal(int sys, double a, double b, double c, double al, double be, double ga, int rhomb = 0)
  {
    cb.ixtl = 1;
    cb.nxtl = 1;
    cb.xtlsys(1) = sys;
    cb.rhombax(1) = rhomb;
    cb.cella(1) = a;
    cb.cellb(1) = b;
    cb.cellc(1) = c;
    cb.cellal(1) = al;
    cb.cellbe(1) = be;
    cb.cellga(1) = ga;
    cb.dhmax[0] = cb.dhmax[1] = cb.dhmax[2] = 6;
    cb.dhnforms = 20;
    cb.dhfunc = 0;
    cb.dhk = 1.0;
  }
  std::vector<std::string> messages() const
  {
    std::vector<std::string> m;
    for (const UiEvent& e : ui.of("message")) {
      EXPECT_EQ(e.title, "Message");
      m.push_back(e.text);
    }
    return m;
  }
  bool hasform(int h, int k, int l) const
  {
    for (int f = 1; f <= cb.nform; f++)
      if (cb.formhkl(f, 1) == h && cb.formhkl(f, 2) == k && cb.formhkl(f, 3) == l) return true;
    return false;
  }
};

// Operators into the import's slots.
void setops(std::initializer_list<const char*> ops, int latcode, int acentric)
{
  cb.nsymxyz = 0;
  for (const char* o : ops) cb.symxyz(++cb.nsymxyz) = o;
  cb.latcode = latcode;
  cb.acentric(cb.ixtl) = acentric;
}

TEST_F(SgLayer, P21cOnMonoclinicCrystal)
{
  crystal(2, 5.0, 6.0, 7.0, 90.0, 100.0, 90.0);
  cb.sghm = "P21/c";
  ASSERT_EQ(setspgrp("P21/c", 0, 0, 0), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(cb.sgnum, 14);
  EXPECT_STREQ(cb.sgnumstr.c_str(), "14:b1");
  EXPECT_STREQ(cb.sghall.c_str(), "-P 2ybc");
  EXPECT_STREQ(cb.sghm.c_str(), "P21/c");
  EXPECT_EQ(cb.xtlclass(1), 5);
  EXPECT_EQ(cb.acentric(1), 0);
  ASSERT_EQ(cb.nform, 20);
  EXPECT_EQ(cb.formfirst(1), 1);
  EXPECT_EQ(cb.formlast(1), 20);
  EXPECT_DOUBLE_EQ(cb.formdist(1), 1.0);
  // Forms up to 2/m equivalence: the loop meets (0 1 -1) before (0 1 1).
  auto hasequiv = [this](int h, int k, int l) {
    return hasform(h, k, l) || hasform(-h, k, -l) || hasform(-h, -k, -l) || hasform(h, -k, l);
  };
  for (auto [h, k, l] : {std::tuple{1, 0, 0}, {0, 1, 1}, {0, 0, 2}}) EXPECT_TRUE(hasequiv(h, k, l)) << h << k << l;
  for (auto [h, k, l] : {std::tuple{0, 1, 0}, {0, 0, 1}, {1, 0, 1}}) EXPECT_FALSE(hasequiv(h, k, l)) << h << k << l;
  EXPECT_TRUE(hasform(0, 1, -1));
  EXPECT_EQ(cb.formcolor(1), 255 + 256 * 255 + 65536 * 255);
}

// The order of the list against a recomputation from gemmi's absences and spacings.
TEST_F(SgLayer, DonnayHarkerOrderAgreesWithGemmi)
{
  struct Case {
    const char* symbol;
    int sys;
    double cell[6];
    const char* gemmi;
  } cases[] = {
      {"P21/c", 2, {5.0, 6.0, 7.0, 90.0, 100.0, 90.0}, "P 1 21/c 1"},
      {"Pbca", 3, {5.0, 6.5, 8.0, 90.0, 90.0, 90.0}, "P b c a"},
      {"I41/amd", 5, {4.0, 4.0, 9.0, 90.0, 90.0, 90.0}, "I 41/a m d :2"},
      {"Fd-3m", 7, {8.0, 8.0, 8.0, 90.0, 90.0, 90.0}, "F d -3 m :2"},
      {"P63/mmc", 6, {3.0, 3.0, 5.0, 90.0, 90.0, 120.0}, "P 63/m m c"},
  };
  // One program for all the cases, each printing "case" and then its forms; the
  // engine's forms of each case, to be set against them.
  std::string program;
  struct Form {
    int h, k, l;
    double d;
  };
  std::vector<std::vector<Form>> engine;
  for (const Case& c : cases) {
    clearmodel();
    crystal(c.sys, c.cell[0], c.cell[1], c.cell[2], c.cell[3], c.cell[4], c.cell[5]);
    ASSERT_EQ(setspgrp(c.symbol, 0, 0, 0), 0) << c.symbol;
    SgGroup g;
    ClearSgError();
    ASSERT_EQ(SgFromSymbol(g, c.symbol, 0, 0), 0);
    char head[512];
    std::snprintf(head, sizeof head,
                  "import gemmi\nsg = gemmi.SpaceGroup('%s')\ncell = gemmi.UnitCell(%g, %g, %g, %g, %g, %g)\n"
                  "kmin, lmin = %d, %d\n",
                  c.gemmi, c.cell[0], c.cell[1], c.cell[2], c.cell[3], c.cell[4], c.cell[5],
                  g.rec.CrystalSystem == 1 || (g.rec.CrystalSystem == 2 && g.rec.UniqueAxis == 'z') ? -6 : 0,
                  g.rec.CrystalSystem == 1 || (g.rec.CrystalSystem == 2 && g.rec.UniqueAxis != 'z') ? -6 : 0);
    program += "print('case')\n" + std::string(head) + R"PY(
ops = sg.operations()
# The rotation parts of the point group, the inversion of a centric group included.
rots = sorted({tuple(tuple(v // 24 for v in row) for row in op.rot) for op in ops})
def image(f, r):
    return tuple(sum(f[i] * r[i][j] for i in range(3)) for j in range(3))
forms = []  # [hkl, value]
def parallel(a, b):
    ratios = []
    for x, y in zip(a, b):
        if y == 0:
            if x != 0: return False
            continue
        if x == 0 or (x > 0) != (y > 0): return False
        ratios.append(x / y)
    return all(abs(r - ratios[0]) <= 0.001 for r in ratios)
def dup(hkl, v):
    for i, (f, fv) in enumerate(forms):
        if parallel(f, hkl):
            if v >= fv: return True
            del forms[i]
            return False
    return False
def divisor(hkl):
    for m in range(max(abs(x) for x in hkl), 0, -1):
        if any(x % m for x in hkl): continue
        q = tuple(x // m for x in hkl)
        if any(image(f, r) == q for f, _ in forms for r in rots): return True
    return False
for h in range(0, 7):
    for k in range(kmin, 7):
        for l in range(lmin, 7):
            if (h, k, l) == (0, 0, 0) or ops.is_systematically_absent([h, k, l]): continue
            v = 1.0 / cell.calculate_d([h, k, l])
            if not dup((h, k, l), v) and not divisor((h, k, l)):
                pos = next((i for i, (_, fv) in enumerate(forms) if fv >= v), len(forms))
                forms.insert(pos, [(h, k, l), v])
                # 20 forms, and those of the 20th value (a set of equal values whole).
                keep = min(len(forms), 20)
                while keep < len(forms) and abs(forms[keep][1] - forms[19][1]) <= 1e-9 * forms[19][1]:
                    keep += 1
                del forms[keep:]
for f, v in forms:
    print(f[0], f[1], f[2], '%.9f' % (v / forms[0][1]))
)PY";
    engine.emplace_back();
    for (int f = 1; f <= cb.nform; f++)
      engine.back().push_back({cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3), cb.formdist(f)});
  }
  dev::Run r = dev::runpython(program);
  ASSERT_TRUE(r.ok) << "gemmi oracle failed: " << r.out;
  std::istringstream in(r.out);
  std::string word;
  for (std::size_t n = 0; n < engine.size(); n++) {
    const char* symbol = cases[n].symbol;
    ASSERT_TRUE(in >> word && word == "case") << symbol << ": " << r.out;
    const std::vector<Form>& forms = engine[n];
    int f = 0, h, k, l;
    double v;
    while (in >> h >> k >> l >> v) {
      f++;
      ASSERT_LE(f, static_cast<int>(forms.size())) << symbol;
      const Form& e = forms[static_cast<std::size_t>(f - 1)];
      EXPECT_EQ(e.h, h) << symbol << " form " << f;
      EXPECT_EQ(e.k, k) << symbol << " form " << f;
      EXPECT_EQ(e.l, l) << symbol << " form " << f;
      EXPECT_NEAR(e.d, v, 1e-6) << symbol << " form " << f;
    }
    in.clear();  // the next case's word stopped the numbers
    EXPECT_EQ(f, static_cast<int>(forms.size())) << symbol;
  }
}

TEST_F(SgLayer, NumberAndHallKinds)
{
  crystal(2, 5.0, 6.0, 7.0, 90.0, 100.0, 90.0);
  ASSERT_EQ(setspgrp("14", 2, 1, 0), 0);  // numbers always use the Volume A conventions
  EXPECT_STREQ(cb.sghm.c_str(), "P_1_21/c_1");
  EXPECT_STREQ(cb.sghall.c_str(), "-P 2ybc");
  cb.sghall = "-P 2ybc";
  ASSERT_EQ(setspgrp("-P 2yc", 1, 0, 0), 0);
  EXPECT_STREQ(cb.sghall.c_str(), "-P 2ybc");  // kind 1 leaves the typed symbol alone
  EXPECT_STREQ(cb.sghm.c_str(), "P_1_2/c_1");
  EXPECT_STREQ(cb.sgnumstr.c_str(), "13:b1");
  ASSERT_EQ(setspgrp("Pnnn:1", 0, 0, 1), 0);
  ASSERT_EQ(setspgrp("48", 2, 0, 1), 0);
  EXPECT_STREQ(cb.sghm.c_str(), "P_n_n_n:2");
  EXPECT_STREQ(cb.sgnumstr.c_str(), "48:2");
  // The labels from the second alternative on, the abbreviation after a second '=' kept.
  ASSERT_EQ(setspgrp("5:c2", 2, 0, 1), 0);
  EXPECT_STREQ(cb.sghm.c_str(), "B_1_1_2 = B_2");
  ASSERT_EQ(setspgrp(" B 2", 1, 0, 1), 0);
  EXPECT_STREQ(cb.sghm.c_str(), "B_1_1_2 = B_2");
  EXPECT_STREQ(cb.sgnumstr.c_str(), "5:c2");
  // A typed Hermann-Mauguin symbol stays as typed.
  cb.sghm = "B112";
  ASSERT_EQ(setspgrp("B112", 0, 0, 1), 0);
  EXPECT_STREQ(cb.sghm.c_str(), "B112");
}

TEST_F(SgLayer, SymbolsOfATableRow)
{
  // The setting's full symbol (kept by the operators) and the labels from the second
  // alternative on (kept by a Hall symbol or a number).
  struct Case {
    SgNameRow row;
    const char* setting;
    const char* label;
  } cases[] = {
      {{" B 2", 5, "c2", "C_2 = B_1_1_2 = B_2"}, "B_1_1_2", "B_1_1_2 = B_2"},
      {{"-B 2b", 15, "-c1", "C_2/c = B_1_1_2/b = B_2/b"}, "B_1_1_2/b", "B_1_1_2/b = B_2/b"},
      {{" P 2y", 3, "b", "P_2 = P_1_2_1"}, "P_1_2_1", "P_1_2_1"},
      {{"-P 2ybc", 14, "b1", "P_21/c = P_1_21/c_1"}, "P_1_21/c_1", "P_1_21/c_1"},
      {{" P 1", 1, "", "P_1"}, "P_1", "P_1"},
      {{"-P 2ab 2bc", 48, "2", "P_n_n_n"}, "P_n_n_n:2", "P_n_n_n:2"},
      {{" P 2 2 -1n", 48, "1", "P_n_n_n"}, "P_n_n_n:1", "P_n_n_n:1"},
      {{"-R 3 2\"", 166, "H", "R_-3_m"}, "R_-3_m:H", "R_-3_m:H"},
      {{"-P 3* 2", 166, "R", "R_-3_m"}, "R_-3_m:R", "R_-3_m:R"},
      {{" A 2", 5, "c1", "C_2 = A_1_1_2"}, "A_1_1_2", "A_1_1_2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settingsymbol(c.row), c.setting) << c.row.SgLabels;
    EXPECT_EQ(labelsymbol(c.row), c.label) << c.row.SgLabels;
  }

  // Every row's label begins with the setting's full symbol and fits the field.
  for (int i = 0; i < kSgTableRows; i++) {
    const SgNameRow& row = TabSgName[i];
    std::string label = labelsymbol(row);
    std::string full = settingsymbol(row);
    std::string::size_type more = label.find(" =");
    std::string head = label.substr(0, more);
    std::erase(head, ' ');
    if (more != std::string::npos && full.find(':') != std::string::npos) head += full.substr(full.find(':'));
    EXPECT_EQ(head, full) << i << " '" << label << "'";
    EXPECT_LT(label.size(), static_cast<size_t>(cb.sghm.capacity())) << i;
  }

  // The symbol kept for every row finds that setting again when it is typed in.
  for (int i = 0; i < kSgTableRows; i++) {
    const SgNameRow& row = TabSgName[i];
    std::string symbol = settingsymbol(row);
    const SgNameRow* found = LookupSgTable(symbol.c_str(), 'A');
    ASSERT_NE(found, nullptr) << i << " '" << symbol << "'";
    EXPECT_STREQ(found->HallSymbol, row.HallSymbol) << i << " '" << symbol << "'";
  }

  // The label kept for a number or Hall symbol reads back as that setting when the
  // field is confirmed as a Hermann-Mauguin symbol.
  for (int i = 0; i < kSgTableRows; i++) {
    const SgNameRow& row = TabSgName[i];
    std::string label = labelsymbol(row);
    SgGroup g;
    ASSERT_EQ(SgFromSymbol(g, label.c_str(), 0, 1), 0) << i << " '" << label << "'";
    ASSERT_NE(g.rec.TableRow, nullptr) << i;
    EXPECT_STREQ(g.rec.TableRow->HallSymbol, row.HallSymbol) << i << " '" << label << "'";
  }

  // The operators keep that symbol; the number keeps the labels from the second
  // alternative on.
  crystal(2, 5.0, 6.0, 7.0, 90.0, 90.0, 100.0);
  ASSERT_EQ(setspgrp("5:c2", 2, 0, 1), 0);
  EXPECT_STREQ(cb.sghm.c_str(), "B_1_1_2 = B_2");
  cb.sghm = "";
  setops({"x,y,z", "-x,-y,z", "x+1/2,y,z+1/2", "-x+1/2,-y,z+1/2"}, 1, 1);
  ASSERT_EQ(spgfromops(), 1);
  EXPECT_STREQ(cb.sgnumstr.c_str(), "5:c2");
  EXPECT_STREQ(cb.sghm.c_str(), "B_1_1_2");
}

// Every per-form field of the stale table, in every slot the list can use.
void stalefields()
{
  for (int f = 1; f <= cb.maxform; f++) {
    for (int k = 1; k <= 3; k++) {
      cb.formhkl(f, k) = 7;
      cb.formcart(f, k) = 0.5;
    }
    cb.formdist(f) = 3.0;
    cb.formdist0(f) = 4.0;
    cb.formletter(f) = "Q";
    cb.formcolor(f) = rgbpack(1, 2, 3);
    cb.formpat(f) = 9;
    cb.formpen(f) = 5;
    cb.formface(f) = 11;
    cb.formon(f) = 1;
    cb.nintv(f) = 6;
    for (int j = 1; j <= kGrowSlots; j++) {
      cb.growrate(j, 1, f) = 8.5;
      cb.growrate(j, 2, f) = 9.5;
    }
  }
}

TEST_F(SgLayer, ListFormsStartClean)
{
  for (int zone : {0, 2}) {
    SCOPED_TRACE(zone);
    clearmodel();
    crystal(5, 5.0, 5.0, 7.0, 90.0, 90.0, 90.0);
    cb.zonegrowth = zone;
    stalefields();
    cb.nform = 6;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 6;
    ASSERT_EQ(setspgrp("P4/mmm", 0, 0, 0), 0);
    ASSERT_EQ(cb.nform, 20);
    EXPECT_EQ(cb.formdist(1), 1.0);
    for (int f = 1; f <= cb.nform; f++) {
      SCOPED_TRACE(f);
      EXPECT_STREQ(cb.formletter(f).c_str(), "");
      EXPECT_EQ(cb.formcolor(f), rgbpack(255, 255, 255));
      EXPECT_EQ(cb.formpat(f), 0);
      EXPECT_EQ(cb.formpen(f), 0);
      EXPECT_EQ(cb.formface(f), 0);
      EXPECT_EQ(cb.formon(f), 0);
      EXPECT_EQ(cb.formdist0(f), 0.0);
      for (int k = 1; k <= 3; k++) EXPECT_EQ(cb.formcart(f, k), 0.0);
      EXPECT_GE(cb.formdist(f), 1.0);
      if (f > 1) {
        EXPECT_GE(cb.formdist(f), cb.formdist(f - 1));
      }
      // Growth defaults of the form's own distance.
      EXPECT_EQ(cb.growrate(1, 1, f), cb.formdist(f));
      EXPECT_EQ(cb.nintv(f), zone == 2 ? 1 : 0);
      const double ends[4] = {zone == 2 ? 1.0 : 0.0, zone == 2 ? 0.0 : 1.0, zone == 2 ? 0.0 : 2.0,
                              zone == 2 ? 0.0 : 3.0};
      for (int j = 1; j <= 4; j++) EXPECT_EQ(cb.growrate(j, 2, f), ends[j - 1]) << "interval " << j;
      for (int j = 2; j <= kGrowSlots; j++) EXPECT_EQ(cb.growrate(j, 1, f), 0.0) << "interval " << j;
      for (int j = 5; j <= kGrowSlots; j++) EXPECT_EQ(cb.growrate(j, 2, f), 0.0) << "interval " << j;
    }
  }
}

TEST_F(SgLayer, ListValuesOutOfRangeKeepTheForms)
{
  struct Case {
    int func;
    double k;
    const char* message;  // nullptr: the list is made
  } cases[] = {
      {1, 1000.0,
       "The Donnay-Harker values are out of range with the constant 1000 - choose a constant closer to 0.  "
       "The forms are unchanged."},
      {2, 1000.0,
       "The Donnay-Harker values are out of range with the constant 1000 - choose a constant closer to 0.  "
       "The forms are unchanged."},
      {1, -1000.0,
       "The Donnay-Harker values are out of range with the constant -1000 - choose a constant closer to 0.  "
       "The forms are unchanged."},
      {1, 1.5, nullptr},
      {2, 1.0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.func) + " " + std::to_string(c.k));
    clearmodel();
    ui.clear();
    crystal(7, 5.0, 5.0, 5.0, 90.0, 90.0, 90.0);
    cb.dhfunc = c.func;
    cb.dhk = c.k;
    // The user's forms: a cube and an octahedron with their letters and growth data.
    stalefields();
    cb.nform = 2;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 2;
    cb.formhkl(1, 1) = 1, cb.formhkl(1, 2) = cb.formhkl(1, 3) = 0;
    cb.formhkl(2, 1) = cb.formhkl(2, 2) = cb.formhkl(2, 3) = 1;
    cb.formdist(2) = 1.2;
    cb.formletter(2) = "o";
    ASSERT_EQ(setspgrp("Fm-3m", 0, 0, 0), 0);  // the group itself is assigned
    EXPECT_EQ(cb.sgnum, 225);
    if (c.message) {
      EXPECT_EQ(messages(), std::vector<std::string>{c.message});
      ASSERT_EQ(cb.nform, 2);
      EXPECT_EQ(cb.formlast(1), 2);
      EXPECT_EQ(cb.formhkl(1, 1), 1);
      EXPECT_EQ(cb.formhkl(2, 3), 1);
      EXPECT_EQ(cb.formdist(1), 3.0);
      EXPECT_EQ(cb.formdist(2), 1.2);
      EXPECT_STREQ(cb.formletter(1).c_str(), "Q");
      EXPECT_STREQ(cb.formletter(2).c_str(), "o");
      EXPECT_EQ(cb.growrate(3, 2, 2), 9.5);
    } else {
      EXPECT_EQ(messages(), std::vector<std::string>{});
      ASSERT_GT(cb.nform, 3);
      EXPECT_EQ(cb.formdist(1), 1.0);
      for (int f = 1; f <= cb.nform; f++) {
        EXPECT_TRUE(std::isfinite(cb.formdist(f))) << f;
        EXPECT_GE(cb.formdist(f), 1.0) << f;
      }
      // (1 1 1), the largest spacing (d = 2.887), has the smallest value of both
      // functions here (d exp(-d) is 0.161 there, at least 0.205 for d from 0.48 to 2.5).
      EXPECT_EQ(cb.formhkl(1, 1), 1);
      EXPECT_EQ(cb.formhkl(1, 2), 1);
      EXPECT_EQ(cb.formhkl(1, 3), 1);
    }
  }
}

// The symbols of a symbol's group, made aside; a symbol that gives none leaves them and
// returns the layer's message for its caller to show.
TEST_F(SgLayer, SymbolsOfAGroupOrTheLayersMessage)
{
  crystal(2, 5.0, 6.0, 7.0, 90.0, 100.0, 90.0);
  std::string hm = "kept", number = "kept", hall = "kept";
  EXPECT_EQ(sgsymbols("X12", 0, 0, hm, number, hall), "Space-group symbol not found in Int. Tables list");
  EXPECT_EQ(hm + number + hall, "keptkeptkept");
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(sgsymbols("P21/c", 0, 0, hm, number, hall), "");
  EXPECT_EQ(hm, "kept");  // an H-M symbol keeps its typed form
  EXPECT_EQ(number, "14:b1");
  EXPECT_NE(hall.find("P 2ybc"), std::string::npos) << hall;
  EXPECT_EQ(cb.sgnum, 0);  // the crystal is not changed
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(SgLayer, Notices)
{
  struct Case {
    const char* symbol;
    int sys, rhomb, xtlclass;
    int vol1;
    int result;
    std::vector<std::string> msgs;
    int classafter;
  } cases[] = {
      {"Pmm2", 3, 0, 7, 0, 0, {"Space group does not match point group"}, 7},
      {"Pmm2", 3, 0, 0, 0, 0, {}, 6},
      {"P-4m2", 5, 0, 0, 0, 0, {"This space group will use orientation b4m2 instead of the standard b42m"}, 119},
      {"P-3c1", 4, 0, 0, 0, 0, {}, 13},
      {"P-31c", 4, 0, 0, 0, 0, {"This space group will use orientation b31m instead of the standard b3m1"}, 113},
      {"X12", 2, 0, 0, 0, 1, {"Space-group symbol not found in Int. Tables list"}, 0},
      {"R-3m", 4, 1, 0, 0, 0, {"Error - crystal axes are rhombohedral and space group is non-rhombohedral"}, 13},
      {"R-3m", 4, 1, 0, 1, 0, {}, 13},
      {"P3221", 6, 0, 0, 0, 0, {}, 11},  // trigonal on hexagonal axes
      {"R-3m", 6, 0, 0, 0, 0, {}, 13},
      {"P4mm", 6, 0, 0, 0, 0, {"Warning: space group does not match axis type"}, 18},
      {"R-3m:R", 7, 0, 0, 0, 0,
       {"Warning: space group does not match axis type",
        "Error - space group is rhombohedral and crystal axes are non-rhombohedral"}, 13},
      {"Fm-3m", 7, 0, 140, 0, 0, {"jgrp out of range", "Space group does not match point group"}, 140},
  };
  for (const Case& c : cases) {
    clearmodel();
    ui.clear();
    bool rhombic = c.rhomb || c.symbol == std::string("R-3m:R");
    crystal(c.sys, 5.0, 5.0, rhombic ? 5.0 : 7.0, rhombic ? 80.0 : 90.0, rhombic ? 80.0 : 90.0,
            rhombic ? 80.0 : c.sys == 4 || c.sys == 6 ? 120.0 : 90.0, c.rhomb);
    cb.xtlclass(1) = c.xtlclass;
    EXPECT_EQ(setspgrp(c.symbol, 0, c.vol1, 0), c.result) << c.symbol;
    EXPECT_EQ(messages(), c.msgs) << c.symbol;
    EXPECT_EQ(cb.xtlclass(1), c.classafter) << c.symbol;
  }
}

// The forms of a point group from spglib's operations: a reflection's images h R
// (indices as a row vector) under the rotations of every operation, and its absence
// when an operation fixes it and shifts its planes by a fraction of their spacing.
struct SpglibClass {
  std::vector<std::array<int, 9>> rots;
  std::vector<OpKey> ops;
  explicit SpglibClass(const std::vector<OpKey>& all) : ops(all)
  {
    std::set<std::array<int, 9>> seen;
    for (const OpKey& k : all) {
      std::array<int, 9> r;
      std::copy(k.begin(), k.begin() + 9, r.begin());
      if (seen.insert(r).second) rots.push_back(r);
    }
  }
  static std::array<int, 3> image(const std::array<int, 3>& h, const int* r)
  {
    return {h[0] * r[0] + h[1] * r[3] + h[2] * r[6], h[0] * r[1] + h[1] * r[4] + h[2] * r[7],
            h[0] * r[2] + h[1] * r[5] + h[2] * r[8]};
  }
  bool equivalent(const std::array<int, 3>& a, const std::array<int, 3>& b) const
  {
    return std::any_of(rots.begin(), rots.end(), [&](const std::array<int, 9>& r) { return image(a, r.data()) == b; });
  }
  bool absent(const std::array<int, 3>& h) const
  {
    for (const OpKey& k : ops)
      if (image(h, k.data()) == h && (h[0] * k[9] + h[1] * k[10] + h[2] * k[11]) % STBF != 0) return true;
    return false;
  }
};

// The face normal of a reflection: its indices over their greatest common divisor.
std::array<int, 3> primitive(std::array<int, 3> h)
{
  const int g = std::gcd(std::gcd(std::abs(h[0]), std::abs(h[1])), std::abs(h[2]));
  for (int& v : h) v /= g;
  return h;
}

// Every setting of the table, so every one of the 32 classes, its monoclinic unique
// axes, rhombohedral and hexagonal axes: no two forms of the list are one form of the
// class (spglib's rotations, the inversion of a centric group included), and every
// reflection within the index limits that spglib's operations do not extinguish is a
// form of the list or parallel to one.
TEST_F(SgLayer, DonnayHarkerListHoldsEachFormOfTheClassOnce)
{
  std::set<int> classes;
  for (int i = 0; i < kSgTableRows; i++) {
    const SgNameRow& row = TabSgName[i];
    SCOPED_TRACE(testing::Message() << "row " << i << " " << row.SgNumber << ":" << row.Extension << " '"
                                    << row.HallSymbol << "'");
    const SpglibClass cls(spglibops(row.SgNumber, row.Extension));
    ASSERT_FALSE(cls.ops.empty());
    SgGroup g;
    ClearSgError();
    ASSERT_EQ(SgFromSymbol(g, row.HallSymbol, 1, 0), 0) << SgErrorText();
    const int system = g.rec.CrystalSystem;
    const char axis = g.rec.UniqueAxis;
    clearmodel();
    ui.clear();
    if (row.Extension[0] == 'R')
      crystal(4, 6.0, 6.0, 6.0, 80.0, 80.0, 80.0, 1);
    else
      switch (system) {
        case 1: crystal(1, 5.0, 6.0, 7.0, 80.0, 85.0, 95.0); break;
        case 2:
          crystal(2, 5.0, 6.0, 7.0, axis == 'x' ? 100.0 : 90.0, axis == 'y' ? 100.0 : 90.0, axis == 'z' ? 100.0 : 90.0);
          break;
        case 3: crystal(3, 5.0, 6.0, 7.0, 90.0, 90.0, 90.0); break;
        case 4: crystal(5, 5.0, 5.0, 7.0, 90.0, 90.0, 90.0); break;
        case 5: crystal(4, 5.0, 5.0, 7.0, 90.0, 90.0, 120.0); break;
        case 6: crystal(6, 5.0, 5.0, 7.0, 90.0, 90.0, 120.0); break;
        default: crystal(7, 8.0, 8.0, 8.0, 90.0, 90.0, 90.0); break;
      }
    // Limits small enough that the list keeps every form it finds.
    const int limit = system <= 2 ? 2 : 3;
    cb.dhmax[0] = cb.dhmax[1] = cb.dhmax[2] = limit;
    cb.dhnforms = cb.maxform - 2;
    ASSERT_EQ(setspgrp(row.HallSymbol, 1, 0, 0), 0);
    classes.insert(cb.xtlclass(1) % 100);
    ASSERT_GT(cb.nform, 0);
    ASSERT_LT(cb.nform, cb.dhnforms);
    std::vector<std::array<int, 3>> forms;
    for (int f = 1; f <= cb.nform; f++)
      forms.push_back(primitive({cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3)}));
    for (std::size_t a = 0; a < forms.size(); a++)
      for (std::size_t b = a + 1; b < forms.size(); b++)
        EXPECT_FALSE(cls.equivalent(forms[a], forms[b]))
            << "forms " << a + 1 << " and " << b + 1 << ": " << forms[a][0] << " " << forms[a][1] << " " << forms[a][2]
            << " and " << forms[b][0] << " " << forms[b][1] << " " << forms[b][2];
    for (int h = -limit; h <= limit; h++)
      for (int k = -limit; k <= limit; k++)
        for (int l = -limit; l <= limit; l++) {
          if ((h == 0 && k == 0 && l == 0) || cls.absent({h, k, l})) continue;
          const std::array<int, 3> n = primitive({h, k, l});
          EXPECT_TRUE(std::any_of(forms.begin(), forms.end(), [&](const auto& f) { return cls.equivalent(f, n); }))
              << "no form of " << h << " " << k << " " << l;
        }
  }
  EXPECT_EQ(classes.size(), 32u);
}

// A garnet's list with the dialog's defaults: each general form of m-3m once ({1 3 2}
// beside {1 2 3} gave one message "Form 1 2 3 matches face 1 2 3 of form 1 3 2 -
// delete new one" each in the calculation), so the calculation keeps every form.
TEST_F(SgLayer, GarnetListCalculatesWithoutDuplicateForms)
{
  crystal(7, 12.1877, 12.1877, 12.1877, 90.0, 90.0, 90.0);
  ASSERT_EQ(setspgrp("I a -3 d", 0, 0, 0), 0);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  ASSERT_EQ(cb.nform, 20);
  for (auto [h, k, l] : {std::tuple{1, 1, 2}, {1, 2, 3}, {0, 0, 4}}) EXPECT_TRUE(hasform(h, k, l)) << h << k << l;
  for (auto [h, k, l] : {std::tuple{1, 3, 2}, {1, 4, 3}, {1, 5, 2}, {2, 5, 3}, {1, 5, 4}, {1, 6, 3}})
    EXPECT_FALSE(hasform(h, k, l)) << h << k << l;
  calcxtl();
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(cb.nform, 20);
}

// The list's cut never falls inside a set of equal values: it keeps the forms of the
// full list up to the last kept one and every form that shares that form's value.
TEST_F(SgLayer, DonnayHarkerCutKeepsEqualValuesTogether)
{
  struct Case {
    const char* symbol;
    int sys;
    double cell[6];
  } cases[] = {
      {"P3221", 4, {4.916, 4.916, 5.4054, 90.0, 90.0, 120.0}},
      {"P1", 1, {5.0, 6.0, 7.0, 80.0, 85.0, 95.0}},
      {"P4/mmm", 5, {4.0, 4.0, 4.0, 90.0, 90.0, 90.0}},
  };
  using Form = std::pair<std::array<int, 3>, double>;
  auto list = [](const Case& c, int n) {
    cb.dhnforms = n;
    EXPECT_EQ(setspgrp(c.symbol, 0, 0, 0), 0) << c.symbol;
    std::vector<Form> forms;
    for (int f = 1; f <= cb.nform; f++)
      forms.push_back({{cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3)}, cb.formdist(f)});
    return forms;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    clearmodel();
    crystal(c.sys, c.cell[0], c.cell[1], c.cell[2], c.cell[3], c.cell[4], c.cell[5]);
    const std::vector<Form> all = list(c, cb.maxform - 2);
    ASSERT_GT(all.size(), 25u);  // beyond the cuts tried
    for (int n : {1, 2, 5, 19, 20, 21}) {
      SCOPED_TRACE(n);
      const std::vector<Form> cut = list(c, n);
      ASSERT_GE(cut.size(), static_cast<std::size_t>(n));
      // The distances are relative to the first form, which both lists share.
      const double edge = all[n - 1].second;
      std::size_t expect = n;
      while (expect < all.size() && std::fabs(all[expect].second - edge) < 1e-9 * edge) expect++;
      ASSERT_EQ(cut.size(), expect);
      std::vector<std::array<int, 3>> a, b;
      for (std::size_t i = 0; i < expect; i++) {
        a.push_back(all[i].first);
        b.push_back(cut[i].first);
        EXPECT_NEAR(cut[i].second, all[i].second, 1e-12);
      }
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      EXPECT_EQ(a, b);
    }
  }
  // The case a user met: quartz keeps all four forms at the 20th value, two of which
  // fell beyond the cut.
  clearmodel();
  crystal(4, 4.916, 4.916, 5.4054, 90.0, 90.0, 120.0);
  ASSERT_EQ(setspgrp("P3221", 0, 0, 0), 0);
  EXPECT_EQ(cb.nform, 22);
  for (auto [h, k, l] : {std::tuple{-2, -1, -1}, {2, 1, 1}, {-1, -2, -1}, {1, 2, 1}})
    EXPECT_TRUE(hasform(h, k, l)) << h << " " << k << " " << l;
}

TEST_F(SgLayer, OppositeFormsAndBounds)
{
  crystal(1, 5.0, 6.0, 7.0, 80.0, 85.0, 95.0);
  cb.dhnforms = 200;
  ASSERT_EQ(setspgrp("P1", 0, 0, 0), 0);
  EXPECT_EQ(cb.acentric(1), 1);
  auto find = [](int h, int k, int l) {
    for (int f = 1; f <= cb.nform; f++)
      if (cb.formhkl(f, 1) == h && cb.formhkl(f, 2) == k && cb.formhkl(f, 3) == l) return f;
    return 0;
  };
  ASSERT_GT(find(1, 0, 0), 0);
  ASSERT_GT(find(-1, 0, 0), 0);
  EXPECT_DOUBLE_EQ(cb.formdist(find(1, 0, 0)), cb.formdist(find(-1, 0, 0)));
  EXPECT_LE(cb.nform, cb.maxform - 2);  // 200 asked, bounded by the form table

  ASSERT_EQ(setspgrp("P-1", 0, 0, 0), 0);
  EXPECT_GT(find(1, 0, 0), 0);
  EXPECT_EQ(find(-1, 0, 0), 0);
  // One face of each pinacoid: the loop meets (0 -1 0) first.
  EXPECT_GT(find(0, -1, 0), 0);
  EXPECT_EQ(find(0, 1, 0), 0);

  cb.dhnforms = 1;
  ASSERT_EQ(setspgrp("P-1", 0, 0, 0), 0);
  ASSERT_EQ(cb.nform, 1);
  EXPECT_DOUBLE_EQ(cb.formdist(1), 1.0);

  // Values from a damaged settings file: at least one form, indices at most 20.
  for (int n : {0, -5}) {
    cb.dhnforms = n;
    ASSERT_EQ(setspgrp("P-1", 0, 0, 0), 0);
    EXPECT_EQ(cb.nform, 1);
  }
  cb.dhnforms = 100000;
  cb.dhmax[0] = cb.dhmax[1] = cb.dhmax[2] = 1000000;
  ASSERT_EQ(setspgrp("Fm-3m", 0, 0, 0), 0);
  EXPECT_EQ(cb.nform, cb.maxform - 2);
  for (int f = 1; f <= cb.nform; f++)
    for (int i = 1; i <= 3; i++) EXPECT_LE(std::abs(cb.formhkl(f, i)), 20);
  cb.dhmax[0] = -3;
  ASSERT_EQ(setspgrp("Fm-3m", 0, 0, 0), 0);
  for (int f = 1; f <= cb.nform; f++) EXPECT_EQ(cb.formhkl(f, 1), 0);
}

TEST_F(SgLayer, FromOperators)
{
  crystal(2, 5.0, 6.0, 7.0, 90.0, 100.0, 90.0);
  setops({"x,y,z", "-x,y+1/2,-z+1/2", "-x,-y,-z", "x,-y+1/2,z+1/2"}, 1, 0);
  ASSERT_EQ(spgfromops(), 1);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(cb.sgnum, 14);
  EXPECT_STREQ(cb.sghm.c_str(), "P_1_21/c_1");
  EXPECT_STREQ(cb.sghall.c_str(), "-P 2ybc");
  EXPECT_STREQ(cb.sgnumstr.c_str(), "14:b1");
  EXPECT_EQ(cb.xtlclass(1), 5);
  EXPECT_EQ(cb.nform, 0);  // no Donnay-Harker list from an import

  // Operators the completion cannot take show nothing: an unreadable one is named in
  // the reason; a lattice the completion does not know (a quarter of a, an inversion
  // beside the one given) leaves the reason empty, for the type search to take over.
  struct Case {
    std::vector<const char*> ops;
    int latcode, acentric, result;
    std::vector<std::string> msgs;
    std::string why;
  } cases[] = {
      // The proper half with the centre given apart (as SHELX files do): complete.
      {{"x,y,z", "-x,y+1/2,-z+1/2"}, 1, 0, 1, {}, ""},
      {{"x,y,z", "-x,y+1/2,-z+1/2", "-x,-y,-z"}, 1, 0, 1, {"Space-group symmetry operations apparently invalid"}, ""},
      {{"x,y,z", "-x,y,-z+1/2"}, 4, 0, 1, {}, ""},
      {{"x,y,z", "-x,y,-z+1/2", "-x,-y,-z", "x,-y,z+1/2", "x+1/2,y+1/2,z", "-x+1/2,y+1/2,-z+1/2", "-x+1/2,-y+1/2,-z",
        "x+1/2,-y+1/2,z+1/2"},
       4,
       0,
       1,
       {},
       ""},  // every operator with its centring translation: a complete list
      {{"x,y,z", "-x,y,-z+1/2", "-x,-y,-z", "x,-y,z+1/2", "x+1/2,y+1/2,z", "-x+1/2,y+1/2,-z+1/2"},
       4,
       0,
       1,
       {"Space-group symmetry operations apparently invalid"},
       ""},
      {{"x,y,z", "-x,y,-z+1/2;", "-x,-y,-z", "x,-y,z+1/2"}, 4, 0, 1, {}, ""},
      {{"x,y"}, 1, 0, 0, {}, "Symmetry operator x,y cannot be read: it has 2 parts, not 3"},
      // The text is cut at its last ';' once: what stands before it is the operator.
      {{"x,y,z", "x,y,z;w;"}, 1, 1, 0, {}, "Symmetry operator x,y,z;w; cannot be read: it has 5 parts, not 3"},
      // The reasons the reader names: translations are read in twelfths, coefficients
      // of x, y and z are 1 and -1.
      {{"x,y,z", "x,-y+z+7/24,-y+1/3"},
       1,
       1,
       0,
       {},
       "Symmetry operator x,-y+z+7/24,-y+1/3 cannot be read: the translation 7/24 is not a multiple of 1/12"},
      {{"x,y,z", "-x+y,-2*x+y,z"},
       1,
       1,
       0,
       {},
       "Symmetry operator -x+y,-2*x+y,z cannot be read: the coefficient -2 of x is not 1 or -1"},
      {{"x,y,z", "x+1/4,y,z"}, 1, 1, 0, {}, ""},
      // Coefficients written out that are 1 or -1 are the signs they say.
      {{"x,y,z", "-1.0*x,y+1/2,-1*z+1/2", "-x,-y,-z", "+1*x,-y+1/2,1.0z+1/2"}, 1, 1, 1, {}, ""},
      {{"x,y,z", "2/2*x,-3/3*y,-z"}, 1, 1, 1, {}, ""},
      {{"x,y,z", "x,+2*y,-z"},
       1,
       1,
       0,
       {},
       "Symmetry operator x,+2*y,-z cannot be read: the coefficient 2 of y is not 1 or -1"},
      // Every operator that cannot be read is named, each once, in the list's order.
      {{"x,y,z", "-x+1/24,-y,z", "2*x,y,-z", "-x+1/24,-y,z", "x,y"},
       1,
       1,
       0,
       {},
       "Symmetry operator -x+1/24,-y,z cannot be read: the translation 1/24 is not a multiple of 1/12\n"
       "Symmetry operator 2*x,y,-z cannot be read: the coefficient 2 of x is not 1 or -1\n"
       "Symmetry operator x,y cannot be read: it has 2 parts, not 3"},
      {{"x,y,z", "-x+1/2,-y+1/2,-z+1/2"},
       1,
       1,
       1,
       {"Unable to assign space-group symbols", "Off-origin inversion detected"},
       ""},
      {{"x,y,z", "-x+1/2,-y,-z"}, 1, 0, 0, {}, ""},
  };
  for (const Case& c : cases) {
    clearmodel();
    ui.clear();
    crystal(2, 5.0, 6.0, 7.0, 90.0, 100.0, 90.0);
    cb.nsymxyz = 0;
    for (const char* o : c.ops) cb.symxyz(++cb.nsymxyz) = o;
    cb.latcode = c.latcode;
    cb.acentric(1) = c.acentric;
    std::string why = "unset";
    EXPECT_EQ(spgfromops(nullptr, false, nullptr, &why), c.result) << c.ops.back();
    EXPECT_EQ(messages(), c.msgs) << c.ops.back();
    EXPECT_EQ(why, c.why) << c.ops.back();
    EXPECT_STREQ(SgErrorText(), "") << c.ops.back();  // a later look-up starts clean
    if (c.result == 0) {
      EXPECT_EQ(cb.sgnum, 0) << c.ops.back();
    }
  }
  // The off-origin inversion is P -1 all the same (it once gave number 1, no centre):
  // number 2, centric, point group -1, the Hall symbol of the operators.
  EXPECT_EQ(cb.sgnum, 0);
  clearmodel();
  crystal(1, 5.0, 6.0, 7.0, 80.0, 85.0, 95.0);
  setops({"x,y,z", "-x+1/2,-y+1/2,-z+1/2"}, 1, 1);
  ASSERT_EQ(spgfromops(), 1);
  EXPECT_EQ(cb.sgnum, 2);
  EXPECT_STREQ(cb.sgnumstr.c_str(), "2");
  EXPECT_STREQ(cb.sghall.c_str(), " P -1n");
  EXPECT_EQ(cb.acentric(1), 0);
  EXPECT_EQ(cb.xtlclass(1), 2);
  // An operator count beyond the table (a damaged import record) is bounded.
  setops({"x,y,z"}, 1, 1);
  cb.nsymxyz = 5000;
  EXPECT_EQ(spgfromops(), 0);
}

// The type of operators the completion cannot take (a quarter of a as a translation):
// a list that is not a listing of its group is said whether or not a reason is asked
// for, in the words of spgfromops; the centre given apart halves the listing.
TEST_F(SgLayer, TypeOfOperatorsSaysAListThatIsNoListing)
{
  const std::vector<std::string> kSaid = {"Space-group symmetry operations apparently invalid"};
  const struct {
    std::vector<const char*> ops;
    int acentric;
    bool said;
  } cases[] = {
      {{"x,y,z", "x+1/4,y,z"}, 1, true},
      {{"x,y,z", "x+1/4,y,z", "x+1/2,y,z", "x+3/4,y,z"}, 1, false},
      {{"x,y,z", "x+1/4,y,z"}, 0, false},  // the proper half of every operation
      {{"x,y,z", "x+1/4,y,z", "-x,-y,-z"}, 0, true},
  };
  for (const auto& c : cases) {
    for (bool withwhy : {false, true}) {
      SCOPED_TRACE(c.ops.back());
      clearmodel();
      ui.clear();
      crystal(2, 5.0, 6.0, 7.0, 90.0, 100.0, 90.0);
      cb.nsymxyz = 0;
      for (const char* o : c.ops) cb.symxyz(++cb.nsymxyz) = o;
      cb.latcode = 1;
      cb.acentric(1) = c.acentric;
      SgOpsType t;
      std::string why;
      ASSERT_EQ(spgfromops(), 0);
      ASSERT_EQ(spgtypefromops(t, true, nullptr, withwhy ? &why : nullptr), 1);
      EXPECT_EQ(messages(), c.said ? kSaid : std::vector<std::string>{}) << withwhy;
      EXPECT_EQ(why, "");
    }
  }
}

// Every setting from spglib's full operator list, as an import gives it.
TEST_F(SgLayer, EverySettingFromSpglibOperators)
{
  std::vector<std::string> missed;
  for (int i = 0; i < kSgTableRows; i++) {
    const SgNameRow& row = TabSgName[i];
    std::vector<OpKey> ops = spglibops(row.SgNumber, row.Extension);
    ASSERT_FALSE(ops.empty());
    clearmodel();
    ui.clear();
    cb.ixtl = 1;
    cb.nxtl = 1;
    cb.nsymxyz = 0;
    for (const OpKey& k : ops) cb.symxyz(++cb.nsymxyz) = xyztext(k).c_str();
    cb.latcode = 1;
    cb.acentric(1) = 1;
    SgGroup g;
    ASSERT_EQ(spgfromops(&g), 1) << i << ": " << (ui.events.empty() ? "" : ui.events[0].text);
    std::string got = std::to_string(cb.sgnum) + ":" + (g.rec.TableRow ? g.rec.TableRow->Extension : "?");
    if (got != std::to_string(row.SgNumber) + ":" + row.Extension) missed.push_back(std::string(row.HallSymbol) + " -> " + got);
    // Notices that fit the setting: a centred list holds more operators than one set
    // per lattice point; origin choice 1 has its centre of symmetry off the origin.
    std::string hall = row.HallSymbol;
    for (const std::string& m : messages())
      EXPECT_TRUE((m == "Space-group symmetry operations apparently invalid" && hall[1] != 'P') ||
                  (m == "Off-origin inversion detected" && hall[0] == ' ' && hall.find("-1") != std::string::npos))
          << i << " " << m;
  }
  // Three settings of 68 have the same operations (and Hall symbol) as an earlier one.
  EXPECT_EQ(missed, (std::vector<std::string>{" C 2 2 -1bc -> 68:1", " A 2 2 -1ac -> 68:1cab", " B 2 2 -1bc -> 68:1bca"}));
}

// --- groups carried into other cells and origins ----------------------------------

// The operators in the import's slots, as a file in that cell lists them.
void setopkeys(const std::vector<OpKey>& ops)
{
  cb.ixtl = 1;
  cb.nxtl = 1;
  cb.nsymxyz = 0;
  for (const OpKey& k : ops) cb.symxyz(++cb.nsymxyz) = xyztext(k).c_str();
  cb.latcode = 1;
  cb.acentric(1) = 1;
}

// The operations of a Hall symbol as the program reads it; none when it gives no group.
std::vector<OpKey> hallops(const char* hall)
{
  SgGroup g;
  ClearSgError();
  if (SgFromSymbol(g, hall, 1, 0) != 0) return {};
  return ourops(g.rec);
}

// C-centred monoclinic groups given in the primitive cell b, (a-b)/2, -c (a = 6.10,
// b = 5.94, c = 7.30, alpha = 78.0, beta 90, gamma 120.9): their mirrors and 2-folds
// (-x+y,y,z and x-y,-y,-z) are rotations about a, which the Hall symbol of a table
// setting with the same text (P m, P 2, ...) puts about c. Each is its C group, as
// spglib finds for the same operators in that cell, with the table's notice, and
// keeps no Hall symbol (none names that setting) rather than the P group's.
TEST_F(SgLayer, CentredMonoclinicInAPrimitiveCell)
{
  const double cell[6] = {6.10, 5.94, 7.30, 78.0, 90.0, 120.9};
  struct Case {
    const char* group;
    std::vector<const char*> ops;
    int number;
  } cases[] = {
      {"C 2", {"x,y,z", "x-y,-y,-z"}, 5},
      {"C m", {"x,y,z", "-x+y,y,z"}, 8},
      {"C c", {"x,y,z", "-x+y,y,z+1/2"}, 9},
      {"C 2/m", {"x,y,z", "-x+y,y,z", "-x,-y,-z", "x-y,-y,-z"}, 12},
      {"C 2/c", {"x,y,z", "-x+y,y,z+1/2", "-x,-y,-z", "x-y,-y,-z+1/2"}, 15},
      // Other origins of C m and C 2.
      {"C m, origin at 1/4 0 0", {"x,y,z", "-x+y+1/2,y,z"}, 8},
      {"C 2, origin at 0 1/4 1/4", {"x,y,z", "x-y+1/4,-y+1/2,-z+1/2"}, 5},
      {"C 2 given by a 21 axis", {"x,y,z", "x-y+3/4,-y+1/2,-z"}, 5},  // kept " P 2abu": -x+3/4,-y+1/2,z
  };
  for (const Case& c : cases) {
    clearmodel();
    ui.clear();
    std::vector<OpKey> ops;
    for (const char* t : c.ops) {
      SeitzMx s;
      ASSERT_EQ(ParseSymXYZ(t, s, STBF), 0) << t;
      ops.push_back(opkey(s));
    }
    ASSERT_EQ(spglibtype(ops, cell), c.number) << c.group;
    cb.ixtl = 1;
    cb.nxtl = 1;
    setops({}, 1, 1);
    for (const char* t : c.ops) cb.symxyz(++cb.nsymxyz) = t;
    SgGroup g;
    ASSERT_EQ(spgfromops(&g), 1) << c.group;
    EXPECT_EQ(cb.sgnum, c.number) << c.group;
    EXPECT_STREQ(cb.sgnumstr.c_str(), std::to_string(c.number).c_str()) << c.group;
    EXPECT_EQ(g.rec.TableRow, nullptr) << c.group;
    EXPECT_STREQ(cb.sghall.c_str(), "") << c.group;
    EXPECT_EQ(messages(), std::vector<std::string>{"Unable to assign space-group symbols"}) << c.group;
  }
}

// Every type (its first table setting, with spglib's operations) carried into primitive
// cells of its lattice, in several bases and at two origins, as a file in such a cell
// lists its operators. A group the library completes gets the type's number (the
// 2-folds about a of a C-centred monoclinic group in the cell b, (a-b)/2, -c once
// took the number of the P group whose table symbol has the same text), and the Hall
// symbol kept reads back as the operators, or there is none. Many of these cells the
// completion cannot take at all: it then changes nothing and says nothing, and the
// type found from the operators alone is the type's.
TEST_F(SgLayer, EveryTypeInOtherCellsAndOrigins)
{
  static const int bases[][9] = {
      {1, 0, 0, 0, 1, 0, 0, 0, 1},
      {1, 0, 0, 1, 1, 0, 0, 0, 1},
      {0, 0, 1, 1, 0, 0, 0, 1, 0},
      {1, 1, 1, 0, 1, 1, 0, 0, 1},
  };
  static const int origins[][3] = {{0, 0, 0}, {1, 2, 3}};
  std::vector<std::string> wrong, unread, touched;
  std::set<int> tried;
  int number = 0, solved = 0;
  for (const SgNameRow& row : TabSgName) {
    if (row.SgNumber == number) continue;
    number = row.SgNumber;
    const std::vector<OpKey> standard = spglibops(row.SgNumber, row.Extension);
    ASSERT_FALSE(standard.empty()) << row.HallSymbol;
    for (const int* m : bases)
      for (const int* s : origins) {
        int a[9];
        mul3(a, m, primitivecell(row.HallSymbol[1]));
        if (det3(a) < 0)
          for (int& e : a) e = -e;
        const std::vector<OpKey> ops = carried(standard, a, s);
        ASSERT_FALSE(ops.empty()) << row.HallSymbol;
        if (!writable(ops)) continue;  // no file gives these
        tried.insert(number);
        clearmodel();
        ui.clear();
        setopkeys(ops);
        std::string what = std::to_string(number) + " as";
        for (const OpKey& k : ops) what += " " + xyztext(k);
        if (spgfromops() != 1) {
          if (cb.sgnum != 0 || cb.sgnumstr[0] != 0 || !messages().empty()) touched.push_back(what);
          SgOpsType t;
          std::string why;
          if (spgtypefromops(t, true, nullptr, &why) != 1 || t.number != number)
            wrong.push_back(what + " -> type " + std::to_string(t.number) + " " + why);
          continue;
        }
        solved++;
        const std::string hall = cb.sghall.c_str();
        if (cb.sgnum != number) wrong.push_back(what + " -> " + std::to_string(cb.sgnum) + " " + hall);
        if (!hall.empty() && hallops(hall.c_str()) != ops) unread.push_back(what + " -> " + hall);
      }
  }
  EXPECT_EQ(tried.size(), 230u);
  // The cases the completion takes, as counted when this was written (652): fewer is a
  // completion that lost cells it could take.
  EXPECT_EQ(solved, 652);
  EXPECT_EQ(wrong, std::vector<std::string>{});
  EXPECT_EQ(unread, std::vector<std::string>{});
  EXPECT_EQ(touched, std::vector<std::string>{});
}

}  // namespace
}  // namespace vx::test
