#include "files/startup.h"

#include <cstring>
#include <iterator>
#include <limits>

#include "core/anaglyphpair.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/fonts.h"
#include "core/freshstart.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/pathtext.h"
#include "core/project.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "files/defaults.h"
#include "files/deroda.h"

namespace vx {

namespace {

// The SHELX instruction keywords the structure import skips, in the import's order.
constexpr const char* kShelxKeywords[] = {
    "ZERR", "SFAC", "DISP", "UNIT", "L.S.", "ACTA", "OMIT", "ANIS", "WGHT", "DFIX", "EXTI", "CONF",
    "FMAP", "PLAN", "HFIX", "EQIV", "RTAB", "MPLA", "FVAR", "LAUE", "REM",  "MORE", "TIME", "EADP",
    "RESI", "MOVE", "AFIX", "LIST", "SIZE", "TEMP", "WPDB", "BOND", "SPEC", "DELU", "CHIV", "SAME",
    "SAMU", "BIND", "FREE", "PART", "SUMP", "SWAT", "BASF", "FRAG", "FEND", "GRID", "MOLE", "TWIN",
    "MERG", "SHEL", "CGLS", "DAMP", "SLIM", "FLAT", "BLOC", "SIMU", "ISOR", "SADI", "CONN", "BUMP",
    "DEFS", "FACE", "EMPI", "HOPE", "DMAT", "SKIP", "$H"};

// Clinographic view: turned about the vertical by -18.4 degrees, then tipped about
// the horizontal by 9.5 degrees (the textbook clinographic projection).
constexpr double kClinoTurn = -18.4;
constexpr double kClinoTip = 9.5;

void set4(double* v, double a, double b, double c, double d)
{
  v[0] = a;
  v[1] = b;
  v[2] = c;
  v[3] = d;
}

void setwin(int* w)
{
  const int r[5] = {30, 30, 500, 400, 0};
  std::memcpy(w, r, sizeof r);
}

void keywordsandtwins()
{
  sb.nkeyword = static_cast<int>(std::size(kShelxKeywords));
  for (int k = 1; k <= sb.nkeyword; k++) sb.keywords(k) = kShelxKeywords[k - 1];
  cb.twinscaleon = 0;
  cb.twinscalex = 1e-5;
  settwinscales();
  sb.colblack = rgbpack(0, 0, 0);
  cb.colwhite = rgbpack(255, 255, 255);
  for (int p = 0; p <= 15; p++) cb.patgrey[static_cast<std::size_t>(p)] = 255 - 17 * p;
}

void view3d()
{
  sb.movaxis = 2;
  sb.movfps = 15;
  sb.movstep = 1.0;
  sb.movtotal = 9.1;
  sb.movdpu = 72;
  sb.movpix = 3;
  sb.movsize[0] = sb.movsize[1] = 4.0;
  cb.axlabscale = 1.3;
  cb.altorient = 0;
  cb.symsize = 0.24;
  sb.glsubdiv = 3;
  sb.glpointdist = 6.0;
  sb.glpointlight = 0;
  // A white directional light from the front above and a white ambient light.
  sb.nlight = 2;
  for (int i = 0; i < 2; i++) {
    double* l = sb.lights[i];
    l[3] = l[4] = l[5] = 1.0;
    l[9] = 1.0;
    l[10] = l[11] = 0.0;
    l[12] = -0.2;
    l[13] = 0.2;
    l[14] = 0.6;
    l[15] = i == 0 ? 0.0 : 2.0;
  }
  sb.fitmarg = 0.96;
  cb.axinscale = 1;
  cb.axlabels = 0;
  cb.axdispz = 0.0;
  cb.axpersp = 0;
  sb.spherefit = 1;
  cb.mirsymb = 0;
  // Mirror planes light and faint: several of them cross in front of the crystal.
  cb.mirropacity = 0.15;
  cb.colmirror = rgbpack(170, 190, 230);
  cb.symaxrad = 0.02;
  cb.symaxcyl = 1;
  cb.showsym = 0;  // the elements cover the crystal: shown when asked for
  cb.xtlcolors = 1;
  cb.symaxscale = 1.0;
  cb.mirscale = 0.7;
  cb.xtlscale3d = 0.6;
  cb.mirthick = 0.01;
  const double mat[5] = {1.0, 0.3, 0.0, 0.2, 20.0};  // diffuse, specular, emission, ambient, shininess
  std::memcpy(cb.matedge, mat, sizeof mat);
  std::memcpy(cb.matface, mat, sizeof mat);
  cb.glfacecol = 0;
  cb.glopacity = 0.5;
  cb.glradius = 0.02;
  cb.glcyl = 0;
  cb.gledges = 1;
  cb.glfaces = 1;
  cb.rotpending = 0;
  sb.quadstereo = 0;

  cb.strilen = 0.3;
  cb.strigap = 0.2;
  cb.strirand = 1;
  cb.strixtl(1) = 0;
  cb.strispace(1) = 0.1;
  cb.strihkl(1, 1) = 1;
  cb.strihkl(2, 1) = 0;
  cb.strihkl(3, 1) = 0;
  cb.stridir(1, 1) = 0;
  cb.stridir(2, 1) = 1;
  cb.stridir(3, 1) = 0;
  cb.maxstri = kMaxStri;
  cb.keeprep = 0;
}

void frames()
{
  sb.maxmem = 4000;
  set4(sb.prframe, 4.0, 4.0, 0.0, 0.0);
  sb.pictsize[0] = sb.pictsize[1] = 4.0;
  sb.rastsize[0] = sb.rastsize[1] = 4.0;
  set4(sb.plframe, 4.0, 4.0, 0.0, 0.0);
  set4(sb.psframe, 4.0, 4.0, 0.0, 0.0);
  sb.scalemode = 1;
  sb.autocen = 0;
  sb.scalepr = sb.scalepl = sb.scalescr = 1.0;
  cb.linewscr = cb.linewout = 0.0;
}

void crystaldisplay()
{
  const int white = rgbpack(255, 255, 255);
  cb.clinoinit = 1;
  sb.persp = 0;
  cb.backedges = 0;
  cb.showaxes = 0;
  cb.shadezones = 16;
  cb.axdashed = 0;
  cb.zonesectors = 1;
  cb.secflag = 0;
  cb.secscale = 0;
  cb.zonegrowth = 0;
  cb.zonepause = 0;
  cb.sectype = 0;
  cb.markzones = 0;
  cb.markzint = 10;
  for (int* p : {&cb.patfront, &cb.patback, &cb.pataxes, &cb.penfront, &cb.penback, &cb.penaxes, &cb.patnet,
                 &cb.patlower, &cb.patupper, &cb.pennet, &cb.penupper, &cb.penlower, &cb.patsec1, &cb.patsec2,
                 &cb.patsector, &cb.pensec1, &cb.pensec2, &cb.pensector, &cb.patsecback, &cb.pensecback,
                 &cb.markzpat, &cb.markzpen})
    *p = 15;
  cb.patimag = 6;
  cb.penimag = 1;
  sb.bgcolor = white;
  sb.perspdist = 40.0;
  sb.dashlength = 0.2;
  sb.dashratio = 0.5;
  sb.stangle = 3.0;
  cb.axislen = 0.5;
  cb.axscale = 0.5;
  cb.darkangle = 110.0;
  cb.darkshade = 0.0;
  cb.sechgt = 0.0;
  cb.lightdir[0] = 0.904534;  // (3, -1, 1) / sqrt(11)
  cb.lightdir[1] = -0.301511;
  cb.lightdir[2] = 0.301511;
  for (int k = 0; k < 3; k++) cb.lightdir0[k] = cb.lightdir[k];
  cb.labels = 0;
  cb.labfontsize = 12;
  cb.labparen = 0;
  cb.labsigns = 0;
  cb.labback = 0;
  cb.labelpen = 1;
  cb.labelopaque = 0;
  cb.laboffx = cb.laboffy = 0.0;
  cb.collabfront = cb.collabback = rgbpack(0, 0, 0);
  cb.labfontname = "Monaco";
  cb.interedges = 1;
  cb.nzones = 10;
  cb.zonetotal = 1.0;
  cb.zoneinterval = 0.1;
  sb.axdisp[0] = sb.axdisp[1] = 0.0;

  // Crystal colours for shading and the 3D view: a light grey for the main crystal and
  // light tints that tell twinned individuals and epitaxial guests apart. Left black, a
  // shaded crystal would be a black silhouette.
  static const int tints[][3] = {{240, 240, 240}, {250, 215, 160}, {175, 210, 250}, {190, 235, 180},
                                 {245, 190, 200}, {220, 200, 245}, {250, 245, 170}, {175, 230, 225}};
  constexpr int ntints = sizeof tints / sizeof tints[0];
  for (int n = 1; n <= cb.xtlcolor.size(); n++) {
    const int* t = tints[(n - 1) % ntints];
    cb.xtlcolor(n) = rgbpack(t[0], t[1], t[2]);
  }
}

void devices()
{
  sb.pslandscape = 1;
  sb.psdest = 0;
  sb.psmono = 1;
  sb.pspreview = 0;
  sb.psoutype = 1;
  sb.pscustom = 0;
  sb.psbackgr = 0;
  sb.psres = 300.0;
  set4(sb.pspaper, 8.5, 11.0, 0.25, 0.5);
  // Custom transfer starts as the identity: entry k holds the grey sent for the level
  // (k - 1) / 10, so 0.9 and white do not print black.
  for (int k = 1; k <= 11; k++) sb.pstransfer(k) = (k - 1) / 10.0;
  sb.psport = "LPT1";

  sb.prland = 0;
  sb.proutype = 1;
  sb.prcolor = 0;
  sb.prbackgr = 0;
  sb.prdirectps = 0;
  sb.prbitmap = 0;
  sb.prpatterns = 1;

  sb.pictmono = 1;
  sb.picttype = 0;
  sb.pictdest = 0;
  sb.pictbackgr = 1;
  sb.pictdepth = 0;
  sb.pictres = 2540.0;
  sb.rastfmt = kRastFmtStartup;
  sb.rastbits = 1;
  sb.rastres = 300.0;

  sb.units = 2;
  sb.metric = 0;
  sb.cmperin = 2.54;
  sb.unitfac = 1.0;
  sb.unitname[0] = "in.";
  sb.unitname[1] = "cm.";

  sb.pltype = 2;
  sb.plpen = 1;  // HPGL's pen 0 is no pen at all: a plot with it draws nothing
  sb.plpenmode = 0;
  sb.plspeed = 30;
  sb.pldest = 1;
  sb.plorient = 1;
  sb.plkind = 0;
  sb.plmax[0] = 5182.0;
  sb.plmax[1] = 3981.0;
  sb.plfinish[0] = 0.0;
  sb.plfinish[1] = 7962.0;
  sb.plunits = 1021.0;
  sb.plborder = 0.0;
  sb.ploutype = 1;
  sb.plname = "HPGL";
  sb.hpup = "PU";
  sb.hpdown = "PD";
  sb.hpterm = ";";
  sb.hpraise = "PU";
  sb.hpspeed = "VS";
  sb.hppen = "SP";
  sb.hpstart = "IN";
  sb.hpend = "SP0";
  sb.plport = "COM1";
  cb.plotclip = 1;
}

void preferences()
{
  const int black = rgbpack(0, 0, 0);
  cb.rotinc = 90.0;
  cb.dispinc = 1.0;
  cb.rescinc = 5.0;
  sb.hidelines = 0;
  cb.dispmode = 0;
  cb.cartmode = 0;
  cb.edgesinfaces = 0;
  sb.mono = 0;
  cb.startmono = 0;
  sb.sounds = 0;
  sb.gridpat = 15;
  cb.gridpen = 1;
  sb.colgrid = black;
  sb.gridint = 1.0;
  sb.gridcen[0] = 1200.0;
  sb.gridcen[1] = 1500.0;
  sb.listangles = 0;
  cb.listdetail = 0;
  sb.listextra = 0;
  sb.barleft = sb.barright = sb.barepi = sb.barxtl = 1;
  sb.dblbuf = 1;
  sb.hwgl = 0;
  sb.stangbar = 1.5;
  sb.stangpref = std::numeric_limits<double>::quiet_NaN();
  sb.autoreplot = 0;
  cb.contdelay = 0;
  sb.continc = 1.0;
  cb.contaxis = 2;
  sb.anawhite = 0;
  sb.anabg = black;
  sb.anacol[0] = rgbpack(255, 0, 0);
  sb.anacol[1] = rgbpack(0, 0, 255);
  cb.cursorfac = 1.02;
  cb.netrad[0] = cb.netrad[1] = cb.netrad[2] = 0.05;
  sb.cursormode = kCursorModeIndex;
  sb.cursorkind = kCursorStandard;
  sb.lstfsize = 10;
  sb.dlgborder = 4;
  sb.labfontsize2 = 12;
  cb.xtltitle(0) = "Monaco";

  sb.spare01 = 0;
  sb.spare07 = 1;
  sb.spare14 = 0;
  sb.spare17[0] = sb.spare17[1] = 1;
  const int s22[8] = {100, 100, 110, 110, 120, 120, 130, 130};
  std::memcpy(sb.spare22, s22, sizeof s22);
  sb.spare23[0] = sb.spare23[1] = sb.spare23[2] = 0;
  sb.spare32 = 400;

  setwin(sb.initwin);
  setwin(sb.grxwin);
  setwin(sb.outwin);
  setwin(sb.secwin);
  setwin(sb.txtwin);

  cb.p3dscale = 10.0;
  cb.p3dapply = cb.p3dsepstl = cb.p3dsepobj = cb.p3dtype = 0;
}

void modelstate()
{
  cb.nxtl = 0;
  cb.curitem = 0;
  cb.orifile = 0;
  // Alignment face (1 0 0) and vector [0 0 1] of the first relation.
  cb.epirel(1, 1, 1, 1) = 1;
  cb.epirel(2, 1, 1, 1) = 0;
  cb.epirel(3, 1, 1, 1) = 0;
  cb.epirel(1, 2, 1, 1) = 0;
  cb.epirel(2, 2, 1, 1) = 0;
  cb.epirel(3, 2, 1, 1) = 1;
  cb.rotuvw[0] = 1;
  cb.rotuvw[1] = cb.rotuvw[2] = 0;
  sb.qrotvec[0] = 1.0;
  sb.qrotvec[1] = sb.qrotvec[2] = 0.0;
  cb.pghm = "1";
  cb.pgschoen = "C1";
  cb.symfile(1) = "";
  sb.redraw = 0;
  sb.calcstate = 0;
  sb.devcode = kDevScreen;
  sb.offscreen = 0;
  sb.spinning = 0;
  sb.outbusy = 0;
  cb.rotlight = 0;
  cb.strotang = 0.0;
  cb.uniqaxis = 0;
  sb.rotorig = 0;
  sb.rotorigoff = 0;
  cb.maxgrow = kMaxGrow;
  cb.maxpatidx = 31;
  cb.greysteps = 15.0;
  sb.depthlevels = kDepthLevels;
  cb.fillbright = 1.0;
  sb.derodaok = 0;
}

}  // namespace

namespace {

// Every built-in default.
void builtins()
{
  resetnewmodel();  // the model a new data set starts from
  keywordsandtwins();
  view3d();
  frames();
  crystaldisplay();
  devices();
  preferences();
  modelstate();
}

// What follows the stored records.
void finish()
{
  fontfixups();

  // Not kept from one run to the next.
  sb.dblbuf = 1;
  cb.zonepause = 0;
  cb.nxtl = 0;

  // Tolerances, constants and capacities.
  initconstants();

  // Picture origin and aspect, fallbacks for unusable stored values, portrait.
  sb.origin[0] = sb.origin[1] = 0.0;
  cb.aspect = 1.0;
  settingsfallbacks();
  sb.landscape = 0;

  // Device dash lengths: after the fallbacks, since they scale by the resolutions
  // (before them a first run would get dashes of length 0).
  dashlen();

  // Clinographic matrix.
  unitmat(sb.viewmat);
  sb.rotaxis[0] = 0.0;
  sb.rotaxis[1] = 0.0;
  sb.rotaxis[2] = 1.0;
  double turn = kClinoTurn;
  rotview(turn);
  sb.rotaxis[0] = 0.0;
  sb.rotaxis[1] = 1.0;
  sb.rotaxis[2] = 0.0;
  double tip = kClinoTip;
  rotview(tip);
  // clinomat is this rotation itself (stored column by column like every matrix): turned
  // by it, a crystal shows its right (+y) and top (+z) faces as in a textbook drawing.
  std::memcpy(cb.clinomat, sb.viewmat, sizeof cb.clinomat);

  // The anaglyph pair of colours, in the order its background wants.
  setanaglyph(sb.anawhite != 0, anaglyphpair());
}

}  // namespace

void readstoreddefaults()
{
  if (!cfgreaddef()) {
    readdefaults();
    cfgwritedef();
  }
}

void fontfixups()
{
  deffont(sb.lblfont, 0);
  deffont(sb.txtfont, 1);
  cb.labfontsize = fontpoints(cb.labfontsize);
  sb.labfontsize2 = fontpoints(sb.labfontsize2);
}

void initsettings()
{
  builtins();

  // The stored records.
  if (!cfgreadscr()) readderoda();
  readstoreddefaults();
  keepstereoangle();

  // The data directory as stored (after the other steps, which do not depend on it).
  finish();
  cddata();
}

void initdefaults()
{
  builtins();
  derodabuiltin();
  keepstereoangle();
  finish();
}

}  // namespace vx
