// The two global records: the capacities set at start-up, the storage behind them,
// the 21-slot per-crystal tables, a clean clear of StateBlock, and the abort that
// names a table when an index leaves its range (checked builds).
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "support/fixture.h"

namespace vx::test {

using RecordsTest = ModelTest;

// The capacities of the model as the program defines them (700 faces, 800 corners, ...),
// each with the storage of every table that is filled up to it.
TEST_F(RecordsTest, CapacitiesAfterClearmodelAndTheirStorage)
{
  clearmodel();
  struct Row {
    const char* what;
    int field;               // the capacity field the code compares against
    int expect;              // the capacity the program defines
    std::vector<int> storage;  // capacity of each table dimension filled up to it
  };
  const Row rows[] = {
      {"faces", cb.maxface, 700,
       {cb.facedist.size(), cb.facehkl.size(0), cb.facecart.size(0), cb.facenorm.size(1),
        cb.facecen.size(0), cb.facextl.size(), cb.faceform.size(), cb.iactive.size()}},
      {"corners", cb.maxcorn, 800,
       {cb.cornxyz.size(1), cb.cornnf.size(), cb.cornface.size(1)}},
      {"edges", cb.maxedge, 1600, {cb.edgecf.size(1)}},
      {"faces per corner", cb.maxfpc, 24, {cb.cornface.size(0), cb.facescr.size()}},
      {"forms", cb.maxform, 200,
       {cb.formhkl.size(0), cb.formletter.size(), cb.formcart.size(0), cb.formdist.size(),
        cb.formdist0.size(), cb.growrate.size(2), cb.formcolor.size(), cb.formpat.size(),
        cb.formpen.size(), cb.formface.size(), cb.formon.size(), cb.nintv.size()}},
      {"crystals", cb.maxxtl, 20,
       {cb.formfirst.size(), cb.facelast.size(), cb.cella.size(), cb.axismat.size(2),
        cb.epirel.size(3), cb.xtlclass.size(), cb.symfile.size()}},
      {"twin laws", cb.maxcp, 20,
       {cb.twinvec.size(1), cb.twinangle.size(), cb.twinscale.size(), cb.twinparent.size(),
        cb.twinkind.size(), cb.twinhkl.size(1), cb.twincart.size(1)}},
      {"composition planes", cb.maxcp, 20,
       {cb.cphkl.size(1), cb.cpkind.size(), cb.cpcart.size(1)}},
      {"fills", cb.maxfill, 50,
       {cb.filltype.size(), cb.fillcolor.size(), cb.fillpat.size(), cb.fillhkl.size(1),
        cb.fillxtl.size(), cb.fillcart.size(1), cb.fillform.size()}},
      {"growth intervals", cb.maxgrow, 16, {cb.growrate.size(0)}},
      {"line intersections", cb.maxlint, 50,
       {cb.lintkind.size(), cb.lintfrac.size(), cb.lintdepth.size(), cb.linty.size(),
        cb.lintz.size(), cb.lintorder.size()}},
      {"section edges", sb.maxsecedge, 200,
       {cb.secedgecorn.size(1), cb.secedgenf.size(), cb.secedgeface.size(1),
        cb.secedgehide.size()}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.field, r.expect);
    for (std::size_t k = 0; k < r.storage.size(); k++)
      EXPECT_GE(r.storage[k], r.field) << "table " << k + 1 << " of the row";
  }
}

// Every per-crystal table holds the 20 crystals and the work slot nxtl + 1 that the
// alignment of a further crystal uses.
TEST_F(RecordsTest, PerCrystalTablesHave21Slots)
{
  const std::pair<const char*, int> slots[] = {
      {"formfirst", cb.formfirst.size()},   {"formlast", cb.formlast.size()},
      {"facefirst", cb.facefirst.size()},   {"facelast", cb.facelast.size()},
      {"cornfirst", cb.cornfirst.size()},   {"cornlast", cb.cornlast.size()},
      {"edgefirst", cb.edgefirst.size()},   {"edgelast", cb.edgelast.size()},
      {"epirel", cb.epirel.size(3)},        {"epivec", cb.epivec.size(3)},
      {"epicart", cb.epicart.size(3)},      {"axismat", cb.axismat.size(2)},
      {"axisinv", cb.axisinv.size(2)},      {"epidist", cb.epidist.size()},
      {"cella", cb.cella.size()},           {"cellb", cb.cellb.size()},
      {"cellc", cb.cellc.size()},           {"cellal", cb.cellal.size()},
      {"cellbe", cb.cellbe.size()},         {"cellga", cb.cellga.size()},
      {"rhombax", cb.rhombax.size()},       {"xtlsys", cb.xtlsys.size()},
      {"epitype", cb.epitype.size()},       {"epitrans", cb.epitrans.size(1)},
      {"epitrflag", cb.epitrflag.size()},   {"epihostd", cb.epihostd.size()},
      {"xtlclass", cb.xtlclass.size()},     {"epinotyet", cb.epinotyet.size()},
      {"xtlpgsym", cb.xtlpgsym.size()},     {"symfile", cb.symfile.size()},
      {"acentric", cb.acentric.size()},
  };
  for (const auto& [name, n] : slots)
    EXPECT_EQ(n, 21) << name;
}

// StateBlock::clear() is how clearmodel() resets the application state: every field,
// whatever its area, must come back as zero, empty text or a null pointer.
TEST_F(RecordsTest, ClearLeavesEveryStateFieldZero)
{
  std::memset(static_cast<void*>(static_cast<StateData*>(&sb)), 0xA5, sizeof(StateData));
  sb.clear();
  EXPECT_EQ(sb.config, nullptr);
  EXPECT_EQ(sb.cursors[6], nullptr);
  EXPECT_EQ(sb.gworld, nullptr);
  EXPECT_EQ(sb.psbprog, nullptr);
  EXPECT_EQ(sb.outfile, nullptr);
  EXPECT_EQ(sb.pixbase, nullptr);
  EXPECT_TRUE(sb.version.empty());
  EXPECT_TRUE(sb.lastdir.empty());
  EXPECT_TRUE(sb.hpend.empty());
  EXPECT_TRUE(sb.impext[kImpTypes - 1].empty());
  EXPECT_TRUE(sb.keywords[kMaxKeyword].empty());
  EXPECT_TRUE(sb.txtfont.face.empty());
  EXPECT_EQ(sb.txtfont.par[3], 0);
  EXPECT_EQ(sb.pstransfer(11), 0.0);
  EXPECT_EQ(sb.plpens[kMaxPlPens], 0);
  EXPECT_EQ(sb.patstore[kPatterns - 1][7], 0);
  EXPECT_EQ(sb.prresy[kMaxPrRes - 1], 0);
  EXPECT_EQ(sb.txtwin[4], 0);
  EXPECT_EQ(sb.movwh[1], 0);
  EXPECT_EQ(sb.sclsave.autocen, 0);
  EXPECT_EQ(sb.glpointdist, 0.0);
  initconstants();  // leave the state as the fixture expects it
}

#ifdef VORIX_CHECKED

using RecordsDeathTest = RecordsTest;

// An index outside a table aborts and the message names the table and the range.
TEST_F(RecordsDeathTest, IndexOutsideATableAbortsNamingIt)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Row {
    std::function<void()> touch;
    const char* message;  // regular expression of the abort text
  };
  const Row rows[] = {
      {[] { cb.facedist[0] = 1; }, "table facedist: index 0 outside 1\\.\\.700"},
      {[] { cb.facedist[701] = 1; }, "table facedist: index 701 outside 1\\.\\.700"},
      {[] { cb.facenorm(4, 1) = 1; }, "table facenorm: index 4 outside 1\\.\\.3"},
      {[] { cb.facenorm(1, 701) = 1; }, "table facenorm: index 701 outside 1\\.\\.700"},
      {[] { cb.cornxyz(1, 801) = 1; }, "table cornxyz: index 801 outside 1\\.\\.800"},
      {[] { cb.cornface(25, 1) = 1; }, "table cornface: index 25 outside 1\\.\\.24"},
      {[] { cb.edgecf(1, 1601) = 1; }, "table edgecf: index 1601 outside 1\\.\\.1600"},
      {[] { cb.formdist[201] = 1; }, "table formdist: index 201 outside 1\\.\\.200"},
      {[] { cb.growrate(21, 1, 1) = 1; }, "table growrate: index 21 outside 1\\.\\.20"},
      {[] { cb.formfirst[22] = 1; }, "table formfirst: index 22 outside 1\\.\\.21"},
      {[] { cb.axismat(1, 1, 0) = 1; }, "table axismat: index 0 outside 1\\.\\.21"},
      {[] { cb.twinhkl(1, 21) = 1; }, "table twinhkl: index 21 outside 1\\.\\.20"},
      {[] { cb.cpkind[21] = 1; }, "table cpkind: index 21 outside 1\\.\\.20"},
      {[] { cb.fillhkl(1, 51) = 1; }, "table fillhkl: index 51 outside 1\\.\\.50"},
      {[] { cb.lintfrac[51] = 1; }, "table lintfrac: index 51 outside 1\\.\\.50"},
      {[] { cb.secface(13, 1, 1) = 1; }, "table secface: index 13 outside 1\\.\\.12"},
      {[] { cb.secedgenf[201] = 1; }, "table secedgenf: index 201 outside 1\\.\\.200"},
      {[] { sb.pstransfer(12) = 1; }, "table pstransfer: index 12 outside 1\\.\\.11"},
      {[] { sb.keywords[101].set("ZERR"); }, "table keywords: index 101 outside 1\\.\\.100"},
      {[] { sb.plpens[0] = 1; }, "table plpens: index 0 outside 1\\.\\.50"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message);
    EXPECT_DEATH(r.touch(), r.message);
  }
}

#endif  // VORIX_CHECKED

}  // namespace vx::test
