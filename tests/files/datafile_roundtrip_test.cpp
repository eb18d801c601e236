// Round trips of whole data sets: every field kept in the data file is set to its own
// value, written (W1), overwritten with values no file holds, read back and compared;
// writing again must give W2 byte for byte equal to W1.
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/datafiletext.h"
#include "support/fixture.h"

namespace vx {
namespace {

using dev::slurp;

// Every field that goes through the file, with the value the test gave it. Values
// are exact in every format the file uses (multiples of 1/8, colour bytes, small ints).
class Fields {
public:
  // The address and value go on the list before the field is set, so scramble() and expect() can
  // reach it later. Register a field once only: a second call with another value leaves the first
  // entry in place, and expect() then fails on it.
  void i(int& x, int v) { ints.push_back({&x, v}); x = v; }
  void d(double& x, double v) { dbls.push_back({&x, v}); x = v; }
  // Turns a small number into a colour; k = 1 gives the bytes 47, 101, 163. Each byte wraps at
  // 256, and since 7 is odd the first byte differs for every k from 0 to 255. The packed colour
  // joins the int list.
  void c(int& x, int k) { i(x, rgbpack((40 + 7 * k) % 256, (90 + 11 * k) % 256, (150 + 13 * k) % 256)); }
  // The full text is kept as a std::string while snprintf cuts the field's copy to size - 1
  // characters, so a value too long for its field makes expect() fail. The copy also lets a caller
  // pass a local buffer.
  void s(char* p, int size, const char* v) { strs.push_back({p, size, v}); std::snprintf(p, size, "%s", v); }
  template <int N> void s(Str<N>& x, const char* v) { s(x.data(), N, v); }

  // Values no data file contains.
  void scramble()
  {
    // Only registered fields are overwritten. Those assigned directly, such as cb.nform and
    // cb.formfirst, keep their values unless the test resets them itself.
    for (auto& e : ints) *e.p = -7777;
    for (auto& e : dbls) *e.p = -7777.5;
    for (auto& e : strs) std::snprintf(e.p, e.size, "%s", "scrambled");
  }
  void expect() const
  {
    // The index printed on failure is the order of registration, counting i() and c() calls
    // together. Doubles are compared exactly, which holds only for values the file's formats keep
    // in full.
    for (std::size_t k = 0; k < ints.size(); k++) EXPECT_EQ(*ints[k].p, ints[k].v) << "int field " << k;
    for (std::size_t k = 0; k < dbls.size(); k++) EXPECT_EQ(*dbls[k].p, dbls[k].v) << "double field " << k;
    for (auto& e : strs) EXPECT_EQ(std::string(e.p), e.v);
  }

private:
  // The pointers refer to fields owned elsewhere, mostly in the global blocks cb and sb, so
  // nothing is freed here.
  template <class T> struct E { T* p; T v; };
  struct S { char* p; int size; std::string v; };
  std::vector<E<int>> ints;
  std::vector<E<double>> dbls;
  std::vector<S> strs;
};

// Display records (-111, -110, -112, -311, -322, -326, -329, -332, -333, -998 tail).
void display(Fields& f)
{
  // This counter runs on through both loops below. The 27 patterns and pens cycle through 1 to 15,
  // the sixteenth being 1 again, and the colours then start at k = 27, clear of the numbers used
  // for forms (1 to 21), crystals (from 51) and fills (81 and 82).
  int k = 0;
  f.i(sb.scalemode, 2); f.i(sb.autocen, 1); f.i(sb.persp, 1); f.i(cb.backedges, 2); f.i(cb.showaxes, 1);
  f.i(cb.shadezones, 32); f.i(sb.patoff, 32); f.i(cb.axdashed, 1);
  for (int* p : {&cb.patfront, &cb.patback, &cb.pataxes, &cb.penfront, &cb.penback, &cb.penaxes, &cb.patnet,
                 &cb.patlower, &cb.patupper, &cb.pennet, &cb.penupper, &cb.penlower, &cb.patstri, &cb.penstri,
                 &cb.patimag, &cb.penimag, &cb.patsec1, &cb.patsec2, &cb.patsector, &cb.patsecback, &cb.markzpat,
                 &cb.pensec1, &cb.pensec2, &cb.pensector, &cb.pensecback, &cb.markzpen, &cb.labelpen})
    f.i(*p, 1 + k++ % 15);
  for (int* p : {&cb.colfront, &cb.colback, &cb.colaxes, &sb.bgcolor, &cb.colnet, &cb.colupper, &cb.collower,
                 &cb.collabfront, &cb.collabback, &sb.anabg, &sb.anacol[0], &sb.anacol[1], &cb.colstri,
                 &cb.colimag, &cb.colsec1, &cb.colsec2, &cb.colsector, &cb.colsecback, &cb.markzcol,
                 &cb.colmirror, &cb.colsymax})
    f.c(*p, k++);
  // Steps of 1.375 give each double its own value (0.125, 1.5, 2.875 and so on up to 73), so two
  // fields swapped in the file show up. All are multiples of 1/8.
  double x = 0.125;
  for (double* p : {&sb.scalepr, &sb.scalepl, &sb.scalescr, &cb.linewscr, &cb.linewout, &sb.axdisp[0],
                    &sb.axdisp[1], &sb.perspdist, &sb.dashlength, &sb.dashratio, &sb.stangle, &cb.axislen,
                    &cb.axscale, &cb.laboffx, &cb.laboffy, &cb.symsize, &cb.axdispz, &sb.rescale, &cb.axlabscale,
                    &cb.darkangle, &cb.lightdir[0], &cb.lightdir[1], &cb.lightdir[2], &cb.darkshade, &cb.sechgt,
                    &cb.zonetotal, &cb.zoneinterval, &cb.strilen, &cb.strigap, &cb.glradius, &cb.matedge[0],
                    &cb.matedge[1], &cb.matedge[2], &cb.matedge[3], &cb.matedge[4], &cb.matface[0], &cb.matface[1],
                    &cb.matface[2], &cb.matface[3], &cb.matface[4], &cb.glopacity, &cb.mirropacity, &cb.symaxrad,
                    &cb.symaxscale, &cb.mirscale, &cb.xtlscale3d, &cb.mirthick, &cb.twinscalex, &cb.p3dscale,
                    &cb.initang[0], &cb.initang[1], &cb.initang[2], &sb.origin[0], &sb.origin[1]}) {
    f.d(*p, x);
    x += 1.375;
  }
  f.i(sb.drawmode, 3); f.i(cb.modelmode, 2);
  f.i(cb.labels, 2); f.i(cb.labparen, 1); f.i(cb.labback, 1); f.i(cb.dispmode, 6); f.i(cb.labfontsize, 14);
  f.i(cb.labsigns, 1); f.s(cb.labfontname, "Helvetica Neue Bold"); f.i(sb.anawhite, 1);
  f.i(cb.axpersp, 1); f.i(cb.axinscale, 1); f.i(cb.axlabels, 1); f.i(cb.mirsymb, 1);
  f.i(cb.noedges, 1); f.i(cb.shadeon, 1);
  f.i(cb.sectype, 1); f.i(cb.secscale, 1); f.i(cb.secflag, 3);
  f.i(cb.zonesectors, 1); f.i(cb.zonepause, 1); f.i(cb.nzones, 12); f.i(cb.markzones, 1); f.i(cb.markzint, 4);
  f.i(cb.onefaceform, 1);
  f.i(cb.nstri, 2); f.i(cb.strirand, 1);
  // Both indices count from 1, and the upper bound matches the cb.nstri of 2 set above. For s = 1
  // the strihkl values are 2, 3, 4; for s = 2 they are 3, 4, 5.
  for (int s = 1; s <= 2; s++) {
    for (int c = 1; c <= 3; c++) {
      f.i(cb.strihkl(c, s), s + c);
      f.i(cb.stridir(c, s), -c);
    }
    f.i(cb.strixtl(s), s - 1);
    f.d(cb.strispace(s), 0.25 * s);
  }
  f.i(cb.glfaces, 1); f.i(cb.gledges, 1); f.i(cb.glcyl, 1); f.i(cb.glfacecol, 1); f.i(cb.showsym, 1);
  f.i(cb.symaxcyl, 1); f.i(cb.xtlcolors, 1);
  f.i(cb.twinscaleon, 1);
  f.i(cb.p3dtype, 1); f.i(cb.p3dapply, 1); f.i(cb.p3dsepstl, 1); f.i(cb.p3dsepobj, 1);
  f.i(cb.clinoinit, 1); f.i(cb.labelopaque, 1);
  // Depends on the final crystal count, so display() must run after epitaxy(), which raises
  // cb.nxtl from 1 to 3.
  for (int n = 1; n <= cb.nxtl; n++) f.c(cb.xtlcolor(n), 50 + n);
}

// Main crystal: title, header, cell and forms with letters, fills and growth data.
void maincrystal(Fields& f, bool cart, int nforms)
{
  f.s(cb.xtltitle(1), "Round trip crystal");
  f.i(cb.xtlclass(1), cart ? 0 : 27);
  f.s(cb.xtlpgsym(1), cart ? "" : "6/mmm");
  f.i(cb.rhombax(1), 0);
  f.d(cb.cella(1), 4.75); f.d(cb.cellb(1), 4.75); f.d(cb.cellc(1), 12.5);
  f.d(cb.cellal(1), 90); f.d(cb.cellbe(1), 90); f.d(cb.cellga(1), 120);
  // Assigned directly because epitaxy() raises the count afterwards; a registered 21 would no
  // longer match the 25 forms then present.
  cb.nform = nforms;
  cb.formfirst(1) = 1;
  f.i(cb.formlast(1), nforms);
  for (int k = 1; k <= nforms; k++) {
    for (int c = 1; c <= 3; c++) {
      // Only the set of indices that fits the mode is registered. Form 1 gets (1, 2, -1) in the
      // integer case, and since three consecutive sums modulo 4 hold at most one zero after the
      // shift, no form is (0, 0, 0).
      if (cart)
        f.d(cb.formcart(k, c), 0.125 * (k + c));
      else
        f.i(cb.formhkl(k, c), (k + c) % 4 - 1);
    }
    f.d(cb.formdist(k), 1.0 + 0.125 * k);
    f.c(cb.formcolor(k), k);
    f.i(cb.formpat(k), k % 16);
    // Form 2 gets an empty letter, so the list has a gap between 'b' for form 1 and 'd' for form
    // 3. Form 21 gets 'v'.
    char letter[2] = {static_cast<char>(k == 2 ? 0 : 'a' + k), 0};
    f.s(cb.formletter(k), letter);
  }
  f.i(cb.nfill, 2);
  f.i(cb.fillcolmode, 2);
  for (int i = 1; i <= 2; i++) {
    for (int c = 1; c <= 3; c++) {
      if (cart)
        f.d(cb.fillcart(c, i), 0.5 * c - i);
      else
        f.i(cb.fillhkl(c, i), c - i);
    }
    // The first fill has type and crystal 0, the second 1, so zero and non-zero values both pass
    // through the file.
    f.i(cb.filltype(i), i - 1); f.i(cb.fillform(i), i); f.i(cb.fillpat(i), 3 + i); f.i(cb.fillxtl(i), i - 1);
    f.c(cb.fillcolor(i), 80 + i);
  }
}

// Loops over cb.nform, so it must follow maincrystal() and epitaxy() to reach the guests' forms
// too.
void growth(Fields& f, int law)
{
  f.i(cb.zonegrowth, law);
  for (int k = 1; k <= cb.nform; k++) {
    if (law == 1) {
      for (int j = 1; j <= 4; j++) f.d(cb.growrate(j, 1, k), 0.5 * j + k);
      // Starts at 2: under law 1 the entry (1, 2, k) is neither set nor compared.
      for (int j = 2; j <= 4; j++) f.d(cb.growrate(j, 2, k), 0.25 * j);
    } else {
      // The interval count varies from form to form: 2 for form 1, 3 for form 2, 1 for form 3.
      // Only the entries within that count are registered.
      f.i(cb.nintv(k), 1 + k % 3);
      for (int j = 1; j <= cb.nintv(k); j++) {
        f.d(cb.growrate(j, 1, k), 0.125 * j + k);
        f.d(cb.growrate(j, 2, k), 0.25 * j);
      }
    }
  }
}

void spacegroup(Fields& f)
{
  f.i(cb.sgnum, 194); f.i(cb.sgentry, 1); f.i(cb.dhfunc, 2); f.d(cb.dhk, 0.375); f.i(cb.dhnforms, 17);
  f.s(cb.sgnumstr, "194"); f.s(cb.sghm, "P_63/m_m_c"); f.s(cb.sghall, "-P_6c_2c");
  for (int c = 0; c < 3; c++) f.i(cb.dhmax[c], 4 + c);
  f.i(cb.sgvol1, 0);
}

void cartsym(Fields& f, int n, int nmat)
{
  // The first name contains blanks, so reading it only up to a blank would fail the comparison.
  f.s(cb.symfile(n), n == 1 ? "/home/user/my symmetry files/hexagonal axes.sym" : "cubic.sym");
  f.i(cb.nsymmat(n), nmat);
  f.i(cb.acentric(n), 1);
  // These are test values, not real symmetry matrices. The nine elements of a matrix are all
  // different, from -0.5 to 0.5, and each matrix is the previous one shifted by a place, so
  // mixed-up elements or matrices are noticed.
  for (int m = 1; m <= nmat; m++)
    for (int e = 1; e <= 9; e++) f.d(cb.symmat(e, m, n), 0.125 * ((e + m) % 9) - 0.5);
}

void twins(Fields& f, bool cart)
{
  f.i(cb.twinon, 1);
  f.i(cb.ntwin, 7);
  f.i(cb.twinmode, 2);
  f.i(cb.edgesinfaces, 1);
  for (int t = 1; t <= 7; t++) {
    // Odd twins get kind 2 with angles 61, 63, 65 and 67; even ones get kind 1 with 180 degrees.
    int kind = t % 2 + 1;
    f.i(cb.twinkind(t), kind);
    f.d(cb.twinangle(t), kind == 1 ? 180.0 : 60.0 + t);
    for (int c = 1; c <= 3; c++) {
      if (cart)
        f.d(cb.twincart(c, t), 0.25 * c - 0.125 * t);
      else
        f.i(cb.twinhkl(c, t), (t + c) % 3);
    }
  }
  f.i(cb.ncp, 2);
  for (int p = 1; p <= 2; p++) {
    f.i(cb.cpkind(p), 1);
    for (int c = 1; c <= 3; c++) {
      // Gives (1, 0, 0) for the first and (0, 1, 0) for the second. Unlike the twin indices above,
      // the integer ones are set in Cartesian mode as well, next to cpcart.
      f.i(cb.cphkl(c, p), c == p);
      if (cart) f.d(cb.cpcart(c, p), 0.5 * (c == p));
    }
  }
  // All 20 entries are set although only 7 twins exist; the values repeat as 7, 14, 0.
  for (int t = 1; t <= 20; t++) f.i(cb.twinparent(t), (t * 7) % 21);
}

// Two epitaxial crystals with their forms after the main crystal's.
void epitaxy(Fields& f, bool cart)
{
  f.i(cb.epion, 1);
  f.i(cb.twinmode, 1);
  f.i(cb.interedges, 1);
  f.i(cb.edgesinfaces, 1);
  for (int k = 2; k <= 3; k++) {
    f.s(cb.xtltitle(k), k == 2 ? "Guest one" : "Guest two");
    f.i(cb.epitype(k), k - 1);
    f.d(cb.epidist(k), 1.5 + k);
    for (int c = 1; c <= 3; c++)
      for (int item = 1; item <= 2; item++)
        for (int side = 1; side <= 2; side++) {
          if (cart)
            f.d(cb.epicart(c, item, side, k), 0.125 * (c + item + side + k));
          else
            f.i(cb.epirel(c, item, side, k), (c + item + side + k) % 3);
        }
    f.i(cb.xtlclass(k), cart ? 0 : 20 + k);
    f.s(cb.xtlpgsym(k), cart ? "" : (k == 2 ? "4/mmm" : "mmm"));
    f.i(cb.rhombax(k), k == 3);
    f.d(cb.cella(k), 3.0 + k); f.d(cb.cellb(k), 4.0 + k); f.d(cb.cellc(k), 5.0 + k);
    f.d(cb.cellal(k), 90); f.d(cb.cellbe(k), 90 + k); f.d(cb.cellga(k), 90);
    // Must be taken before the loop below raises the count. With 21 main forms, crystal 2 gets
    // forms 22 and 23 and crystal 3 gets 24 and 25.
    cb.formfirst(k) = cb.nform + 1;
    for (int j = 1; j <= 2; j++) {
      int fm = ++cb.nform;
      for (int c = 1; c <= 3; c++) {
        if (cart)
          f.d(cb.formcart(fm, c), 0.25 * c + j);
        else
          f.i(cb.formhkl(fm, c), (c + j) % 2);
      }
      f.d(cb.formdist(fm), 0.5 + j);
    }
    f.i(cb.formlast(k), cb.nform);
    f.d(cb.epitrans(1, k), 0.25 * k);
    // One guest has a zero shift and the other a negative one.
    f.d(cb.epitrans(2, k), k == 2 ? 0.0 : -0.5);
    f.d(cb.epitstart(k), 0.125 * k);
    f.d(cb.epitend(k), 0.5 * k);
  }
  f.i(cb.nxtl, 3);
}

void symops(Fields& f)
{
  f.i(cb.nsymop, 12);
  for (int i = 1; i <= 12; i++) {
    for (int c = 1; c <= 3; c++) f.d(cb.symopdir(c, i), 0.5 * ((i + c) % 3) - 0.5);
    // Even operations get the negative code -2; odd ones get i % 7, which is 0 for i = 7.
    f.i(cb.symopcode(i), i % 2 ? i % 7 : -2);
  }
}

enum class Kind { Standard, Cartesian, Twins, CartTwins, Epitaxy, CartEpitaxy };

class RoundTrip : public test::ModelTest, public ::testing::WithParamInterface<Kind> {};

// Every stored field of a data set of the kind given its own value.
void fill(Fields& f, Kind kind)
{
  bool cart = kind == Kind::Cartesian || kind == Kind::CartTwins || kind == Kind::CartEpitaxy;
  bool epi = kind == Kind::Epitaxy || kind == Kind::CartEpitaxy;
  bool twin = kind == Kind::Twins || kind == Kind::CartTwins;
  // Assigned directly: epitaxy() registers nxtl as 3 later, and an earlier entry of 1 for the same
  // field would fail in expect().
  cb.cartmode = cart;
  cb.nxtl = 1;
  maincrystal(f, cart, 21);  // 21 forms: the letters take two lines
  if (epi) epitaxy(f, cart);
  if (twin) twins(f, cart);
  display(f);
  // Law 1 is covered by the Twins kind alone; the other five use law 2.
  growth(f, kind == Kind::Twins ? 1 : 2);
  spacegroup(f);
  if (cart) {
    cartsym(f, 1, 4);
    if (epi) {
      cartsym(f, 2, 2);
      cartsym(f, 3, 3);
    }
    symops(f);
  }
}

TEST_P(RoundTrip, EveryStoredFieldComesBack)
{
  Kind kind = GetParam();
  bool epi = kind == Kind::Epitaxy || kind == Kind::CartEpitaxy;
  Fields f;
  fill(f, kind);

  std::string dir = test::tempDir("roundtrip");
  std::string w1 = dir + "/w1.vxm", w2 = dir + "/w2.vxm";
  int status = -1;
  writecryst(w1.c_str(), status);
  ASSERT_EQ(status, 0);
  // Comes after the write and before the read, so a field that compares equal afterwards was
  // restored by readcryst and is not left over. The count is not registered and is cleared by
  // hand.
  f.scramble();
  cb.nform = 0;
  readcryst(0, w1.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ui.count("message"), 0);
  f.expect();
  // The file's light is also the one a reset of the stereo turn goes back to.
  for (int k = 0; k < 3; k++) EXPECT_EQ(cb.lightdir0[k], cb.lightdir[k]) << k;
  EXPECT_EQ(cb.nxtl, epi ? 3 : 1);
  // 21 main forms, plus two for each of the two guests in the epitaxial kinds.
  EXPECT_EQ(cb.nform, epi ? 25 : 21);
  EXPECT_EQ(sb.calcstate, 1);
  writecryst(w2.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(slurp(w1), slurp(w2));
}

// The text gathered in memory is the file writecryst writes, and gathering it leaves
// the data set as it was (the writer itself takes the main crystal and its version).
TEST_P(RoundTrip, TheTextInMemoryIsTheFileWritten)
{
  Fields f;
  fill(f, GetParam());
  // Values set apart from the rest of the data set, so that the checks below notice if gathering
  // the text leaves its own behind.
  cb.ixtl = 2;
  cb.filever = 5.5;
  const std::optional<std::string> text = datafiletext();
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(cb.ixtl, 2);
  EXPECT_EQ(cb.filever, 5.5);
  f.expect();
  const std::string path = test::tempDir("datatext") + "/w.vxm";
  int status = -1;
  writecryst(path.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(*text, slurp(path));
  // A form slot beyond the count is in no file.
  cb.formdist(cb.nform + 1) = 7.25;
  EXPECT_EQ(datafiletext(), text);
  // A form's central distance is.
  cb.formdist(1) += 1.0;
  EXPECT_NE(datafiletext(), text);
}

// Left out, the fields each drawing derives are written as zeros and the rest is the
// file; the data set keeps them. The centre of a drawing placed by hand is no derived
// field.
TEST_P(RoundTrip, TheDerivedFieldsLeftOutAreWrittenAsZeros)
{
  Fields f;
  fill(f, GetParam());
  // With autocen 1 the origin counts as derived and is zeroed; with 0 it was placed by hand and
  // must stay in the text.
  for (int autocen : {1, 0}) {
    SCOPED_TRACE(autocen);
    sb.autocen = autocen;
    cb.axislen = 3.25;
    sb.origin[0] = 1.5;
    sb.origin[1] = -2.5;
    const std::optional<std::string> leftout = datafiletext(DerivedFields::kLeftOut);
    ASSERT_TRUE(leftout.has_value());
    EXPECT_EQ(cb.axislen, 3.25);
    EXPECT_EQ(sb.origin[0], 1.5);
    EXPECT_EQ(sb.origin[1], -2.5);
    EXPECT_NE(datafiletext(), leftout);
    // Zeroing the same fields by hand and gathering the full text must give the left-out text,
    // which shows that nothing else was dropped.
    cb.axislen = 0.0;
    if (autocen) sb.origin[0] = sb.origin[1] = 0.0;
    EXPECT_EQ(datafiletext(), leftout);
  }
}

// Each of the three tests runs once per kind, 18 runs in all. A new Kind must be added here and in
// the tests on kind in fill().
INSTANTIATE_TEST_SUITE_P(DataFile, RoundTrip,
                         ::testing::Values(Kind::Standard, Kind::Cartesian, Kind::Twins, Kind::CartTwins, Kind::Epitaxy,
                                           Kind::CartEpitaxy));

}  // namespace
}  // namespace vx
