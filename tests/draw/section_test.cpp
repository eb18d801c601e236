// The section polygon: corners from the crossings of the model's edges with the plane
// x = sechgt, edges from the faces corners share, the overlap rule between crystals,
// the inside test and the hiding between interpenetrating crystals; checked on hand
// built solids and, through tools/vxsection and tools/vxdump, against shapely.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "draw/boxes.h"
#include "draw/section.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx::test {

namespace {

using P3 = std::array<double, 3>;

struct HandFace {
  P3 n;      // outward normal (any length)
  double d;  // n . x = d on the face, for the normal as given
};

// A convex solid entered by hand as crystal 1 (where no box will do): its faces and
// its vertices; edges join the vertex pairs that lie on two common faces.
void handsolid(const std::vector<HandFace>& faces, const std::vector<P3>& verts)
{
  cb.nxtl = 1;
  cb.ixtl = 1;
  cb.nface = static_cast<int>(faces.size());
  for (int f = 1; f <= cb.nface; f++) {
    const HandFace& hf = faces[f - 1];
    const double len = std::sqrt(hf.n[0] * hf.n[0] + hf.n[1] * hf.n[1] + hf.n[2] * hf.n[2]);
    for (int k = 1; k <= 3; k++) {
      cb.facenorm(k, f) = hf.n[k - 1] / len;
      cb.facehkl(f, k) = static_cast<int>(std::lround(hf.n[k - 1]));
      cb.facecart(f, k) = hf.n[k - 1] / len;
    }
    cb.facedist(f) = hf.d / len;
    cb.facextl(f) = 1;
  }
  cb.ncorn = static_cast<int>(verts.size());
  for (int c = 1; c <= cb.ncorn; c++)
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, c) = verts[c - 1][k - 1];
  auto on = [&](int c, int f) {
    double s = 0;
    for (int k = 1; k <= 3; k++) s += cb.facenorm(k, f) * cb.cornxyz(k, c);
    return std::fabs(s - cb.facedist(f)) < 1e-9;
  };
  cb.nedge = 0;
  for (int a = 1; a <= cb.ncorn; a++)
    for (int b = a + 1; b <= cb.ncorn; b++) {
      std::vector<int> common;
      for (int f = 1; f <= cb.nface; f++)
        if (on(a, f) && on(b, f)) common.push_back(f);
      if (common.size() < 2) continue;
      const int e = ++cb.nedge;
      cb.edgecf(1, e) = a;
      cb.edgecf(2, e) = b;
      cb.edgecf(3, e) = common[0];
      cb.edgecf(4, e) = common[1];
    }
}

// The cube |x|, |y|, |z| <= 1 as crystal 1.
void cube()
{
  cb.nface = cb.ncorn = cb.nedge = 0;
  addbox(1, {0, 0, 0}, 1);
}

// The octahedron |x| + |y| + |z| <= 1, faces (hkl) with h, k, l = +-1.
void octahedron()
{
  std::vector<HandFace> f;
  for (int i = 0; i < 8; i++) f.push_back({{i & 1 ? -1.0 : 1.0, i & 2 ? -1.0 : 1.0, i & 4 ? -1.0 : 1.0}, 1});
  handsolid(f, {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}});
}

struct Corner2 {
  double y, z;
  int nf;
};

std::vector<Corner2> sectioncorners()
{
  std::vector<Corner2> v;
  for (int c = 1; c <= cb.nseccorn; c++) v.push_back({cb.secy(c, 1), cb.secz(c, 1), cb.secnface(c, 1)});
  std::sort(v.begin(), v.end(), [](const Corner2& a, const Corner2& b) { return a.y != b.y ? a.y < b.y : a.z < b.z; });
  return v;
}

// Every face listed at a section corner passes through the corner's point (sechgt, y,
// z); every edge's common faces are listed at both of its corners.
void expectfacesthroughcorners(const std::string& what)
{
  for (int c = 1; c <= cb.nseccorn; c++) {
    ASSERT_GE(cb.secnface(c, 1), 2) << what << " corner " << c;
    for (int s = 1; s <= cb.secnface(c, 1); s++) {
      const int f = cb.secface(s, c, 1);
      const double v = cb.facenorm(1, f) * cb.sechgt + cb.facenorm(2, f) * cb.secy(c, 1) +
                       cb.facenorm(3, f) * cb.secz(c, 1) - cb.facedist(f);
      EXPECT_NEAR(v, 0.0, 1e-6) << what << " corner " << c << " face " << f;
    }
  }
  for (int k = 1; k <= cb.nsecedge; k++) {
    ASSERT_GE(cb.secedgenf(k), 1);
    ASSERT_LE(cb.secedgenf(k), 2);
    for (int s = 1; s <= cb.secedgenf(k); s++)
      for (int end = 1; end <= 2; end++) {
        const int c = cb.secedgecorn(end, k);
        bool listed = false;
        for (int t = 1; t <= cb.secnface(c, 1); t++) listed |= cb.secface(t, c, 1) == cb.secedgeface(s, k);
        EXPECT_TRUE(listed) << what << " edge " << k;
      }
  }
}

class Section : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    sb.iabort = 0;
  }
};

}  // namespace

// --- hand-made solids ----------------------------------------------------------------------

struct HandCase {
  const char* name;
  bool octa;
  double h;
  std::vector<Corner2> corners;  // sorted by y, then z
  int edges, twoface;            // section edges, of them lying on two faces
};

TEST_F(Section, HandSolidsGiveTheirOutlines)
{
  const HandCase cases[] = {
      {"cube through the centre", false, 0, {{-1, -1, 2}, {-1, 1, 2}, {1, -1, 2}, {1, 1, 2}}, 4, 0},
      {"cube off centre", false, 0.6, {{-1, -1, 2}, {-1, 1, 2}, {1, -1, 2}, {1, 1, 2}}, 4, 0},
      // In the face x = 1: its own edges lie in the plane and give no crossing; the
      // edges leaving it cross at its corners, each with the two side faces.
      {"cube in its face", false, 1, {{-1, -1, 2}, {-1, 1, 2}, {1, -1, 2}, {1, 1, 2}}, 4, 0},
      {"cube missed", false, 1.5, {}, 0, 0},
      {"a height that is not a number", false, NAN, {}, 0, 0},
      {"an infinite height", false, INFINITY, {}, 0, 0},
      {"octahedron off centre", true, 0.5, {{-0.5, 0, 2}, {0, -0.5, 2}, {0, 0.5, 2}, {0.5, 0, 2}}, 4, 0},
      // Through four vertices: the crossings of all edges at a vertex make one corner
      // with the four faces there; the section's sides are crystal edges in the plane.
      {"octahedron through its vertices", true, 0, {{-1, 0, 4}, {0, -1, 4}, {0, 1, 4}, {1, 0, 4}}, 4, 4},
      {"octahedron apex", true, 1, {{0, 0, 4}}, 0, 0},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.octa ? octahedron() : cube();
    cb.sechgt = c.h;
    sectpoly();
    EXPECT_EQ(sb.iabort, 0);
    std::vector<Corner2> got = sectioncorners();
    ASSERT_EQ(got.size(), c.corners.size());
    for (std::size_t i = 0; i < got.size(); i++) {
      EXPECT_NEAR(got[i].y, c.corners[i].y, 1e-12);
      EXPECT_NEAR(got[i].z, c.corners[i].z, 1e-12);
      EXPECT_EQ(got[i].nf, c.corners[i].nf);
    }
    EXPECT_EQ(cb.nsecedge, c.edges);
    int two = 0;
    for (int k = 1; k <= cb.nsecedge; k++) two += cb.secedgenf(k) == 2;
    EXPECT_EQ(two, c.twoface);
    expectfacesthroughcorners(c.name);
    EXPECT_EQ(ui.count("message"), 0);
  }
}

TEST_F(Section, NothingIsComputedWhileAborted)
{
  cube();
  cb.nseccorn = 5;
  sb.iabort = 1;
  sectpoly();
  EXPECT_EQ(cb.nseccorn, 5);
}

// --- tables full ---------------------------------------------------------------------------

// n edges crossing x = 0 at distinct points (y = i, z = 0 for edge i). Edge i lies on
// faces (1, i + 1) when shared, else on faces (2i - 1, 2i).
void crossings(int n, bool shared)
{
  cb.nxtl = 1;
  cb.nface = shared ? n + 1 : 2 * n;
  for (int f = 1; f <= cb.nface; f++) cb.facextl(f) = 1;
  cb.ncorn = 2 * n;
  cb.nedge = n;
  for (int i = 1; i <= n; i++) {
    cb.cornxyz(1, 2 * i - 1) = -1;
    cb.cornxyz(1, 2 * i) = 1;
    for (int c : {2 * i - 1, 2 * i}) {
      cb.cornxyz(2, c) = i;
      cb.cornxyz(3, c) = 0;
    }
    cb.edgecf(1, i) = 2 * i - 1;
    cb.edgecf(2, i) = 2 * i;
    cb.edgecf(3, i) = shared ? 1 : 2 * i - 1;
    cb.edgecf(4, i) = shared ? i + 1 : 2 * i;
  }
  cb.sechgt = 0;
}

struct LimitCase {
  const char* name;
  int crossings;
  bool shared;
  int maxseccorn;
  const char* warning;  // empty: none
  int corners, edges;   // afterwards
};

TEST_F(Section, FullTablesWarnAndStop)
{
  const LimitCase cases[] = {
      {"98 corners fit", 98, false, 198, "", 98, 0},
      {"the 99th corner", 99, false, 198, "Limit reached for corners in section: 99", 0, 0},
      {"a smaller corner limit", 11, false, 10, "Limit reached for corners in section: 11", 0, 0},
      // All corners on face 1: every pair is an edge.
      {"190 edges fit", 20, true, 198, "", 20, 190},
      {"the 201st edge", 21, true, 198, "Limit reached for edges in section: 201", 21, 200},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ui.clear();
    sb.iabort = 0;
    sb.maxseccorn = c.maxseccorn;
    crossings(c.crossings, c.shared);
    sectpoly();
    EXPECT_EQ(cb.nseccorn, c.corners);
    EXPECT_EQ(cb.nsecedge, c.edges);
    if (*c.warning) {
      ASSERT_EQ(ui.count("message"), 1);
      EXPECT_EQ(ui.of("message")[0].title, "Warning");
      EXPECT_EQ(ui.of("message")[0].text, c.warning);
      EXPECT_EQ(sb.iabort, 1);
    } else {
      EXPECT_EQ(ui.count("message"), 0);
      EXPECT_EQ(sb.iabort, 0);
    }
  }
}

// Several edges crossing the plane at one point: their faces join one corner's list.
void fan(int edges, double y)
{
  const int c0 = cb.ncorn, e0 = cb.nedge;
  for (int i = 1; i <= edges; i++) {
    const int a = c0 + 2 * i - 1, b = c0 + 2 * i, e = e0 + i;
    cb.cornxyz(1, a) = -1, cb.cornxyz(2, a) = y - i, cb.cornxyz(3, a) = -i;
    cb.cornxyz(1, b) = 1, cb.cornxyz(2, b) = y + i, cb.cornxyz(3, b) = i;
    cb.edgecf(1, e) = a, cb.edgecf(2, e) = b;
  }
  cb.ncorn = c0 + 2 * edges;
  cb.nedge = e0 + edges;
}

TEST_F(Section, ThirteenFacesAtACornerKeepTwelve)
{
  cb.nxtl = 1;
  cb.nface = 14;
  fan(7, 0);
  for (int i = 1; i <= 7; i++) cb.edgecf(3, i) = 2 * i - 1, cb.edgecf(4, i) = 2 * i;
  cb.sechgt = 0;
  sectpoly();
  ASSERT_EQ(cb.nseccorn, 1);
  ASSERT_EQ(cb.secnface(1, 1), 12);
  for (int s = 1; s <= 12; s++) EXPECT_EQ(cb.secface(s, 1, 1), s);
  EXPECT_EQ(sb.iabort, 0);
}

TEST_F(Section, ThreeCommonFacesAreReportedAndTheFirstTwoKept)
{
  // Two corners, each where edges on faces (1, 2) and (2, 3) cross the plane.
  cb.nxtl = 1;
  cb.nface = 3;
  fan(2, 0);
  fan(2, 5);
  for (int e : {1, 3}) cb.edgecf(3, e) = 1, cb.edgecf(4, e) = 2;
  for (int e : {2, 4}) cb.edgecf(3, e) = 2, cb.edgecf(4, e) = 3;
  cb.sechgt = 0;
  sectpoly();
  ASSERT_EQ(cb.nseccorn, 2);
  ASSERT_EQ(cb.nsecedge, 1);
  EXPECT_EQ(cb.secedgenf(1), 2);
  EXPECT_EQ(cb.secedgeface(1, 1), 1);
  EXPECT_EQ(cb.secedgeface(2, 1), 2);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "MCOMM GT TWO");
  EXPECT_EQ(sb.iabort, 0);
}

// --- overlapping edges of different crystals -----------------------------------------------

struct OverlapCase {
  const char* name;
  std::array<double, 4> cand;      // candidate A -> B: y1 z1 y2 z2
  std::array<double, 4> existing;  // edge already found
  int face;                        // existing edge's face (the candidate has face 1)
  bool skip;                       // the candidate is dropped
  bool kept;                       // the existing edge stays
};

TEST_F(Section, CollinearOverlapsKeepOneEdge)
{
  const OverlapCase cases[] = {
      {"existing inside the candidate", {0, 0, 1, 0}, {0.2, 0, 0.8, 0}, 1, true, true},
      {"the same edge", {0, 0, 1, 0}, {1, 0, 0, 0}, 1, true, true},
      {"existing from A to inside", {0, 0, 1, 0}, {0, 0, 0.5, 0}, 1, true, true},
      {"existing longer both ways", {0, 0, 1, 0}, {-0.5, 0, 1.5, 0}, 1, false, false},
      {"existing from before A to B", {0, 0, 1, 0}, {-0.5, 0, 1, 0}, 1, false, false},
      {"existing from A beyond B", {0, 0, 1, 0}, {1.5, 0, 0, 0}, 1, false, false},
      {"existing a point at A", {0, 0, 1, 0}, {0, 0, 0, 0}, 1, false, false},
      {"existing a point at B", {0, 0, 1, 0}, {1, 0, 1, 0}, 1, false, false},
      {"partial beyond B", {0, 0, 1, 0}, {0.5, 0, 1.5, 0}, 1, true, false},
      {"partial before A", {0, 0, 1, 0}, {-0.5, 0, 0.5, 0}, 1, true, false},
      {"touching at B", {0, 0, 1, 0}, {1, 0, 2, 0}, 1, false, true},
      {"parallel", {0, 0, 1, 0}, {0.2, 0.1, 0.8, 0.1}, 1, false, true},
      {"no common face", {0, 0, 1, 0}, {0.2, 0, 0.8, 0}, 2, false, true},
      {"diagonal, inside", {0, 0, 1, 2}, {0.25, 0.5, 0.75, 1.5}, 1, true, true},
      {"diagonal, partial", {0, 0, 1, 2}, {0.5, 1, 2, 4}, 1, true, false},
      {"diagonal, off the line", {0, 0, 1, 2}, {0.25, 0.6, 0.75, 1.6}, 1, false, true},
      {"vertical, longer", {3, 0, 3, 1}, {3, -1, 3, 2}, 1, false, false},
      {"vertical, beside", {3, 0, 3, 1}, {3.001, 0.2, 3.001, 0.8}, 1, false, true},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    cb.nxtl = 2;
    cb.nseccorn = 6;
    const double pts[6][2] = {{c.cand[0], c.cand[1]},         {c.cand[2], c.cand[3]},
                              {c.existing[0], c.existing[1]}, {c.existing[2], c.existing[3]},
                              {10, 10},                        {11, 11}};
    for (int k = 1; k <= 6; k++) cb.secy(k, 1) = pts[k - 1][0], cb.secz(k, 1) = pts[k - 1][1];
    // Edge 1 the existing one, edge 2 an unrelated edge after it that must survive.
    cb.nsecedge = 2;
    cb.secedgecorn(1, 1) = 3, cb.secedgecorn(2, 1) = 4, cb.secedgenf(1) = 1, cb.secedgeface(1, 1) = c.face;
    cb.secedgecorn(1, 2) = 5, cb.secedgecorn(2, 2) = 6, cb.secedgenf(2) = 1, cb.secedgeface(1, 2) = 7;
    const int comm[2] = {1, 0};
    EXPECT_EQ(secoverlap(1, 2, 1, comm), c.skip);
    ASSERT_EQ(cb.nsecedge, c.kept ? 2 : 1);
    EXPECT_EQ(cb.secedgecorn(1, cb.nsecedge), 5);
    EXPECT_EQ(cb.secedgecorn(2, cb.nsecedge), 6);
    EXPECT_EQ(cb.secedgeface(1, cb.nsecedge), 7);
  }
}

// --- inside test and hiding ----------------------------------------------------------------

// Two overlapping section outlines: crystal 1 the square [-1, 1]^2 (faces 1-4), crystal 2
// the rectangle [0, 2] x [-0.5, 0.5] (faces 5-8).
void tworects()
{
  cb.nxtl = 2;
  cb.nface = 8;
  for (int f = 1; f <= 8; f++) cb.facextl(f) = f <= 4 ? 1 : 2;
  const double pts[8][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -0.5}, {2, -0.5}, {2, 0.5}, {0, 0.5}};
  cb.nseccorn = 8;
  for (int c = 1; c <= 8; c++) cb.secy(c, 1) = pts[c - 1][0], cb.secz(c, 1) = pts[c - 1][1];
  cb.nsecedge = 8;
  for (int k = 1; k <= 8; k++) {
    const int first = k <= 4 ? 1 : 5;
    cb.secedgecorn(1, k) = k;
    cb.secedgecorn(2, k) = first + (k - first + 1) % 4;
    cb.secedgenf(k) = 1;
    cb.secedgeface(1, k) = k;
  }
}

TEST_F(Section, InsideMeansWithinSomeCrystalsOutline)
{
  tworects();
  struct {
    double y, z;
    bool inside;
  } pts[] = {
      {0.5, 0, true},   {-0.5, 0.9, true}, {1.5, 0.2, true},  {1.5, 0.8, false},
      {3, 0, false},    {-1, 0, false},    {1, 0, true},      {0.5, 1, false},
      {-1.2, 0, false}, {1.99, 0.49, true}, {0, -0.5, true},  {2, 0, false},
  };
  for (const auto& p : pts) EXPECT_EQ(sectinside(-9, p.y, p.z), p.inside) << p.y << " " << p.z;
  // Without its top side crystal 2's band no longer closes above (1.5, 0.2).
  EXPECT_FALSE(sectinside(7, 1.5, 0.2));
}

TEST_F(Section, HidingMarksWhatLiesInsideAnotherCrystal)
{
  tworects();
  cb.twinmode = 2;
  for (int c = 1; c <= 8; c++) cb.sechide(c, 1) = 1;
  sectionhiding();
  const int corners[8] = {0, 0, 0, 0, 1, 0, 0, 1};  // (0, -0.5) and (0, 0.5) lie in crystal 1
  for (int c = 1; c <= 8; c++) EXPECT_EQ(cb.sechide(c, 1), corners[c - 1]) << "corner " << c;
  // Crystal 1's right side has its midpoint (1, 0) in crystal 2; crystal 2's sides at
  // its hidden corners are hidden with them.
  const int edges[8] = {0, 1, 0, 0, 1, 0, 1, 1};
  for (int k = 1; k <= 8; k++) EXPECT_EQ(cb.secedgehide(k), edges[k - 1]) << "edge " << k;

  for (int mode : {0, 1}) {
    cb.twinmode = mode;
    sectionhiding();
    for (int c = 1; c <= 8; c++) EXPECT_EQ(cb.sechide(c, 1), 0);
    for (int k = 1; k <= 8; k++) EXPECT_EQ(cb.secedgehide(k), 0);
  }
}

// --- the samples ---------------------------------------------------------------------------

namespace {

const std::string kSamples = std::string(VORIX_SOURCE_DIR) + "/data/samples/";

double maxcornerx()
{
  double m = -1e300;
  for (int c = 1; c <= cb.ncorn; c++) m = std::max(m, cb.cornxyz(1, c));
  return m;
}

}  // namespace

TEST_F(Section, EveryCornersFacesPassThroughItInTheSamples)
{
  for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".vxm") continue;
    SCOPED_TRACE(name);
    ASSERT_TRUE(test::opensample(name));
    const double top = maxcornerx();
    for (double h : {0.0, 0.31 * top, -0.47 * top, cb.cornxyz(1, 1)}) {
      cb.sechgt = h;
      sectpoly();
      ASSERT_EQ(sb.iabort, 0);
      EXPECT_GT(cb.nseccorn, 0) << h;
      expectfacesthroughcorners(name + " at " + std::to_string(h));
    }
  }
}

namespace {

struct OracleOut {
  std::map<int, double> area;                        // crystal -> section area
  std::map<int, std::vector<std::array<double, 2>>> vertex;
  double unionarea = -1, edgesarea = -1;
  std::map<std::string, std::pair<double, int>> segment;  // id -> boundary distance, inside
};

// Runs the shapely oracle on the cases of the input (each from its "case NAME" line;
// one unnamed case without one), keyed by name.
std::map<std::string, OracleOut> runoracle(const std::string& input, const std::string& dir)
{
  const std::string in = dir + "/oracle.txt";
  EXPECT_TRUE(dev::spill(in, input));
  const std::string program = dev::slurp(std::string(VORIX_TEST_DATA) + "/section_oracle.py");
  EXPECT_FALSE(program.empty());
  dev::Run run = dev::runpython(program, "'" + in + "'");
  EXPECT_TRUE(run.ok) << run.out;
  std::map<std::string, OracleOut> all;
  OracleOut* o = nullptr;
  std::istringstream lines(run.out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream s(line);
    std::string w;
    s >> w;
    if (w == "case") {
      std::string name;
      s >> name;
      o = &all[name];
    } else if (!o) {
      ADD_FAILURE() << "oracle output before its case: " << line;
      break;
    } else if (w == "crystal") {
      int k;
      double a;
      s >> k >> w >> a;
      o->area[k] = a;
    } else if (w == "vertex") {
      int k;
      double y, z;
      s >> k >> y >> z;
      o->vertex[k].push_back({y, z});
    } else if (w == "union") {
      s >> w >> o->unionarea;
    } else if (w == "edges") {
      s >> w >> o->edgesarea;
    } else if (w == "segment") {
      std::string id;
      double b;
      int in;
      s >> id >> w >> b >> w >> in;
      o->segment[id] = {b, in};
    }
  }
  return all;
}

}  // namespace

// Fluorite's interpenetration twin with intercrystal edges: the section edges that
// stay visible lie on the outline of the union of the two individuals' sections, the
// hidden ones inside it.
TEST_F(Section, TwinHidingAgreesWithTheUnionOfTheIndividuals)
{
  const std::string dir = tempDir("section-twin");
  clearmodel();
  initdefaults();
  ASSERT_TRUE(test::readsample("fluorite-twin.vxm"));
  cb.twinmode = 2;
  sb.iabort = 0;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nxtl, 2);
  const double top = maxcornerx();
  struct Cut {
    std::string name;
    std::vector<int> hidden;  // per section edge
  };
  std::vector<Cut> cuts;
  std::ostringstream in;
  in.precision(17);
  for (double h : {0.0, 0.23 * top, -0.41 * top}) {
    cb.sechgt = h;
    sectpoly();
    ASSERT_EQ(sb.iabort, 0);
    sectionhiding();
    Cut cut{"h" + std::to_string(cuts.size()), {}};
    in << "case " << cut.name << "\nheight " << h << "\n";
    for (int n = 1; n <= cb.nxtl; n++)
      for (int f = cb.facefirst(n); f <= cb.facelast(n); f++)
        in << "face " << n << " " << cb.facenorm(1, f) << " " << cb.facenorm(2, f) << " " << cb.facenorm(3, f) << " "
           << cb.facedist(f) << "\n";
    for (int k = 1; k <= cb.nsecedge; k++) {
      const int p = cb.secedgecorn(1, k), q = cb.secedgecorn(2, k);
      in << "segment " << k << " " << cb.secy(p, 1) << " " << cb.secz(p, 1) << " " << cb.secy(q, 1) << " "
         << cb.secz(q, 1) << "\n";
      cut.hidden.push_back(cb.secedgehide(k));
    }
    cuts.push_back(cut);
  }

  std::map<std::string, OracleOut> all = runoracle(in.str(), dir);
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.name);
    ASSERT_EQ(all.count(cut.name), 1u);
    const OracleOut& o = all.at(cut.name);
    const int edges = static_cast<int>(cut.hidden.size());
    ASSERT_EQ(static_cast<int>(o.segment.size()), edges);
    int hidden = 0;
    for (int hid : cut.hidden) hidden += hid;
    EXPECT_GT(hidden, 0);
    EXPECT_LT(hidden, edges);
    // Both individuals are cut, and each covers part of the other.
    ASSERT_GT(o.area.at(1), 0);
    ASSERT_GT(o.area.at(2), 0);
    EXPECT_LT(o.unionarea, o.area.at(1) + o.area.at(2) - 1e-6);
    for (int k = 1; k <= edges; k++) {
      const auto& [boundary, inside] = o.segment.at(std::to_string(k));
      if (cut.hidden[k - 1]) {
        EXPECT_EQ(inside, 1) << "hidden edge " << k;
      } else {
        EXPECT_LT(boundary, 1e-6) << "visible edge " << k;
      }
    }
  }
}

}  // namespace vx::test

// --- tools/vxsection against shapely ---------------------------------------------------------

namespace vx::test {

namespace {

struct Dumped {
  int crystals = 0;
  std::vector<std::array<double, 5>> faces;  // crystal, nx, ny, nz, d
  std::vector<double> cornerx;
};

Dumped vxdump(const std::string& file)
{
  dev::Run run = dev::runcommand(std::string("'") + VORIX_TOOLS_DIR + "/vxdump' '" + file + "' 2>/dev/null");
  EXPECT_TRUE(run.ok) << file;
  Dumped d;
  std::istringstream s(run.out);
  std::string line;
  while (std::getline(s, line)) {
    std::istringstream l(line);
    std::string w;
    l >> w;
    if (w == "crystals") {
      l >> d.crystals;
    } else if (w == "face") {
      int f, k;
      std::array<double, 5> r{};
      std::string t;
      l >> f >> t >> k;
      r[0] = k;
      while (l >> t && t != "normal") {
      }
      l >> r[1] >> r[2] >> r[3] >> t >> r[4];
      d.faces.push_back(r);
    } else if (w == "corner") {
      int c;
      std::string t;
      double x;
      l >> c >> t >> x;
      d.cornerx.push_back(x);
    }
  }
  return d;
}

struct Listed {
  int code = -1;
  std::string text;
  std::vector<std::array<double, 2>> corners;
  std::vector<std::array<int, 2>> edges;
};

Listed vxsection(const std::string& file, double h)
{
  char height[64];
  std::snprintf(height, sizeof height, "%.17g", h);
  dev::Run run = dev::runcommand(std::string("'") + VORIX_TOOLS_DIR + "/vxsection' '" + file + "' --height " + height +
                                 " --precise 2>/dev/null");
  Listed r;
  r.code = run.code;
  std::istringstream s(run.out);
  std::string line;
  while (std::getline(s, line)) {
    std::istringstream l(line);
    std::string w;
    l >> w;
    if (w == "corner") {
      int c;
      double y, z;
      l >> c >> y >> z;
      r.corners.push_back({y, z});
    } else if (w == "edge") {
      int k, a, b;
      std::string t;
      l >> k >> t >> a >> b;
      r.edges.push_back({a, b});
    } else {
      r.text += line + "\n";
    }
  }
  return r;
}

// Every point of a within tol of some point of b.
bool covers(const std::vector<std::array<double, 2>>& a, const std::vector<std::array<double, 2>>& b, double tol)
{
  for (const auto& p : a) {
    bool found = false;
    for (const auto& q : b) found |= std::fabs(p[0] - q[0]) <= tol && std::fabs(p[1] - q[1]) <= tol;
    if (!found) return false;
  }
  return true;
}

}  // namespace

TEST(VxSection, SingleCrystalSectionsMatchTheCutOfTheirHalfPlanes)
{
  const std::string dir = tempDir("vxsection");
  struct Cut {
    std::string name;
    Listed got;
  };
  std::vector<Cut> cuts;
  std::ostringstream in;
  in.precision(17);
  for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
    if (entry.path().extension() != ".vxm") continue;
    const std::string file = entry.path().string(), sample = entry.path().filename().string();
    SCOPED_TRACE(sample);
    Dumped d = vxdump(file);
    if (d.crystals != 1) continue;  // twins and guests: not one convex solid
    ASSERT_FALSE(d.cornerx.empty());
    const double top = *std::max_element(d.cornerx.begin(), d.cornerx.end());
    const double bottom = *std::min_element(d.cornerx.begin(), d.cornerx.end());
    // A corner between the extremes, nearest to half way up.
    double through = top;
    for (double x : d.cornerx)
      if (x > bottom + 0.05 * (top - bottom) && x < top - 0.05 * (top - bottom) &&
          std::fabs(x - 0.5 * top) < std::fabs(through - 0.5 * top))
        through = x;
    EXPECT_NE(through, top) << "no corner between the extremes";
    const double heights[] = {0.0, 0.37 * top, through};
    for (int i = 0; i < 3; i++) {
      Cut cut{sample + "@" + std::to_string(i), vxsection(file, heights[i])};
      EXPECT_EQ(cut.got.code, 0) << cut.name << "\n" << cut.got.text;
      in << "case " << cut.name << "\nheight " << heights[i] << "\n";
      for (const auto& f : d.faces) in << "face 1 " << f[1] << " " << f[2] << " " << f[3] << " " << f[4] << "\n";
      for (std::size_t k = 0; k < cut.got.edges.size(); k++) {
        const auto& p = cut.got.corners.at(cut.got.edges[k][0] - 1);
        const auto& q = cut.got.corners.at(cut.got.edges[k][1] - 1);
        in << "segment " << k + 1 << " " << p[0] << " " << p[1] << " " << q[0] << " " << q[1] << "\n";
      }
      cuts.push_back(cut);
    }
    Listed miss = vxsection(file, top + 1);
    EXPECT_EQ(miss.code, 1);
    EXPECT_NE(miss.text.find("\n    Zone    1\n\n Corner     Coordinates         Faces\n\n"
                             "   *** NO SECTION CORNERS FOUND ***\n"),
              std::string::npos)
        << miss.text;
  }
  ASSERT_FALSE(cuts.empty());

  std::map<std::string, OracleOut> all = runoracle(in.str(), dir);
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.name);
    ASSERT_EQ(all.count(cut.name), 1u);
    const OracleOut& o = all.at(cut.name);
    const auto& vertices = o.vertex.at(1);
    ASSERT_GT(o.area.at(1), 1e-6);
    EXPECT_TRUE(covers(cut.got.corners, vertices, 1e-6)) << cut.got.text;
    EXPECT_TRUE(covers(vertices, cut.got.corners, 1e-6)) << cut.got.text;
    EXPECT_NEAR(o.edgesarea, o.area.at(1), 1e-6 * o.area.at(1));
    // The listing shows the same corners to four decimals.
    for (std::size_t c = 0; c < cut.got.corners.size(); c++) {
      char row[64];
      std::snprintf(row, sizeof row, "\n%5zu%10.4f%10.4f   ", c + 1, cut.got.corners[c][0], cut.got.corners[c][1]);
      EXPECT_NE(cut.got.text.find(row), std::string::npos) << row;
    }
  }
}

struct ToolCase {
  const char* sample;  // data file in the samples folder (empty: none)
  const char* args;    // after it
  int code;
  const char* out;     // text standard output holds (empty: none required)
  const char* err;     // text standard error holds
};

TEST(VxSection, ArgumentsZonesAndFailures)
{
  const std::string dir = tempDir("vxsection-args");
  const ToolCase cases[] = {
      {"halite.vxm", "--zone 1", 0, " File:  halite.vxm\n Title: Halite NaCl - cube {100}\n\n    Zone    1\n", ""},
      {"halite.vxm", "--height 0.5", 0, "\n   Edge    Corners         Common faces\n", ""},
      {"halite.vxm", "--zone 3", 4, "", "no zone 3"},
      {"missing.vxm", "", 2, "", "Message: File open for read failed"},
      {"halite.vxm", "--height abc", 3, "", "usage: vxsection"},
      {"halite.vxm", "--height inf", 3, "", "usage: vxsection"},
      {"halite.vxm", "--zone 0", 3, "", "usage: vxsection"},
      {"halite.vxm", "--frobnicate", 3, "", "usage: vxsection"},
      {"", "", 3, "", "usage: vxsection"},
  };
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(std::string(c.sample) + " " + c.args);
    const std::string args = (*c.sample ? "'" + kSamples + c.sample + "' " : std::string()) + c.args;
    const std::string err = dir + "/err.txt";
    dev::Run run =
        dev::runcommand(std::string("'") + VORIX_TOOLS_DIR + "/vxsection' " + args + " 2>'" + err + "'");
    EXPECT_EQ(run.code, c.code) << run.out;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    EXPECT_NE(dev::slurp(err).find(c.err), std::string::npos) << dev::slurp(err);
  }
}

}  // namespace vx::test
