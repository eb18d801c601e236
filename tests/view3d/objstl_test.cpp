// The Wavefront OBJ and StereoLithography writers (and, for the file handling, the
// POV-Ray writer beside them), read back by independent programs:
// numpy-stl and admesh for the solids, scipy for the volume, assimp for the OBJ files.
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/freshstart.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "core/twinops.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "dialogs/crystal/revform_data.h"
#include "dialogs/crystal/spgrpdlg_data.h"
#include "dialogs/crystal/sympoint_data.h"
#include "files/datafile.h"
#include "support/edgecuts.h"
#include "support/filesize.h"
#include "support/oracle_halfspace.h"
#include "support/oracle_union.h"
#include "support/polytope.h"
#include "view3d/export3d.h"
#include "view3d/export3d_fixture.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

using dev::lines;

bool starts(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The number after "label :" in a report (admesh: "Number of parts  :  1   Volume  :  8.0";
// assimp: "Faces:     12").
double reportvalue(const std::string& report, const std::string& label)
{
  for (const std::string& l : lines(report)) {
    const auto at = l.find(label);
    if (at == std::string::npos) continue;
    const auto colon = l.find(':', at);
    if (colon != std::string::npos) return std::stod(l.substr(colon + 1));
  }
  return std::nan("");
}

// Each solid of each ASCII STL file named, checked by numpy-stl: a line "file" before
// the file's solids, then "closed TRIANGLES VERTICES" (unique vertices) or "open ..."
// per solid, one line each.
constexpr const char* kSolids = R"(
import sys, tempfile, os
from stl import mesh
for path in sys.argv[1:]:
    print('file')
    text = open(path).read()
    parts = text.split('endsolid')
    for part in parts:
        if 'solid' not in part:
            continue
        with tempfile.NamedTemporaryFile('w', suffix='.stl', delete=False) as f:
            f.write(part.lstrip() + 'endsolid\n')
            name = f.name
        m = mesh.Mesh.from_file(name)
        os.unlink(name)
        verts = {tuple(p) for p in m.vectors.reshape(-1, 3).tolist()}
        print('closed' if m.is_closed() else 'open', len(m.vectors), len(verts))
)";

// Volume of the convex hull of the corners vxdump prints, one line for each dump named.
constexpr const char* kHull = R"(
import sys
from scipy.spatial import ConvexHull
for path in sys.argv[1:]:
    pts = []
    for line in open(path):
        w = line.split()
        if w and w[0] == 'corner':
            pts.append([float(w[3]), float(w[4]), float(w[5])])
    print('%.12g' % ConvexHull(pts).volume)
)";

class ObjStlTest : public test::Export3dTest {
protected:
  std::string stl() const { return dir + "/out.stl"; }
  std::string obj() const { return dir + "/out.obj"; }
  std::string mtl() const { return dir + "/out.mtl"; }

  // The "closed TRIANGLES VERTICES" line of each solid of each file, one python
  // process for all the files.
  std::vector<std::vector<std::string>> solids(const std::vector<std::string>& paths)
  {
    std::string args;
    for (const std::string& p : paths) args += " '" + p + "'";
    const dev::Run r = dev::runpython(kSolids, args);
    EXPECT_TRUE(r.ok) << "numpy-stl did not read" << args;
    std::vector<std::vector<std::string>> out;
    for (const std::string& l : lines(r.out)) {
      if (l == "file")
        out.emplace_back();
      else if (!out.empty())
        out.back().push_back(l);
    }
    EXPECT_EQ(out.size(), paths.size()) << r.out;
    out.resize(paths.size());
    return out;
  }

  std::vector<std::string> solids(const std::string& path) { return solids(std::vector<std::string>{path})[0]; }

  // Writes the model's STL with a solid per crystal into a file of its own, with no
  // message; expectClosed then checks that each crystal is a closed solid.
  void writeClosedPerCrystal(const std::string& what)
  {
    cb.p3dsepstl = 1;
    const std::string path = dir + "/closed" + std::to_string(closing.size()) + ".stl";
    ASSERT_EQ(writestl(path), 1);
    EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());
    closing.push_back({what, path, cb.nxtl});
  }

  // numpy-stl on every file writeClosedPerCrystal wrote: a closed solid for each crystal.
  void expectClosed()
  {
    std::vector<std::string> paths;
    for (const Closing& c : closing) paths.push_back(c.path);
    const std::vector<std::vector<std::string>> s = solids(paths);
    for (std::size_t i = 0; i < closing.size(); i++) {
      SCOPED_TRACE(closing[i].what);
      EXPECT_EQ(static_cast<int>(s[i].size()), closing[i].crystals);
      for (const std::string& line : s[i]) EXPECT_TRUE(starts(line, "closed ")) << line;
    }
    closing.clear();
  }

  struct Closing {
    std::string what, path;
    int crystals;
  };
  std::vector<Closing> closing;

  // The "x y z" of every vertex line of an STL file.
  static std::vector<std::array<double, 3>> stlvertices(const std::string& path)
  {
    std::vector<std::array<double, 3>> v;
    for (const std::string& l : lines(dev::slurp(path))) {
      std::array<double, 3> p{};
      if (std::sscanf(l.c_str(), " vertex %lf %lf %lf", &p[0], &p[1], &p[2]) == 3) v.push_back(p);
    }
    return v;
  }

  // The corner numbers of each "f" line of an OBJ file, with the material in use.
  struct Tri {
    std::array<int, 3> c;
    std::string material;
  };
  static std::vector<Tri> objfaces(const std::string& path)
  {
    std::vector<Tri> t;
    std::string material;
    for (const std::string& l : lines(dev::slurp(path))) {
      if (starts(l, "usemtl ")) material = l.substr(7);
      Tri tri;
      tri.material = material;
      if (std::sscanf(l.c_str(), "f %d %d %d", &tri.c[0], &tri.c[1], &tri.c[2]) == 3) t.push_back(tri);
    }
    return t;
  }

  // An empty model with the start-up defaults, for a crystal entered in code.
  void fresh()
  {
    clearmodel();
    initdefaults();
    ui.clear();
  }

  // Twice the area of each facet of an STL file, from its vertex lines.
  static std::vector<double> stlareas(const std::string& path)
  {
    const auto v = stlvertices(path);
    std::vector<double> a;
    for (size_t i = 0; i + 2 < v.size(); i += 3) a.push_back(twicearea(v[i], v[i + 1], v[i + 2]));
    return a;
  }

  // Twice the area of each triangle of an OBJ file, from its vertex and face lines.
  static std::vector<double> objareas(const std::string& path)
  {
    std::vector<std::array<double, 3>> v;
    for (const std::string& l : lines(dev::slurp(path))) {
      std::array<double, 3> p{};
      if (std::sscanf(l.c_str(), "v %lf %lf %lf", &p[0], &p[1], &p[2]) == 3) v.push_back(p);
    }
    std::vector<double> a;
    for (const Tri& t : objfaces(path)) {
      bool known = true;
      for (int c : t.c) known = known && c >= 1 && c <= static_cast<int>(v.size());
      EXPECT_TRUE(known) << "a face of " << path << " names a vertex it does not have";
      if (!known) break;
      a.push_back(twicearea(v[t.c[0] - 1], v[t.c[1] - 1], v[t.c[2] - 1]));
    }
    return a;
  }

  static double twicearea(const std::array<double, 3>& p, const std::array<double, 3>& q,
                          const std::array<double, 3>& r)
  {
    const double u[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]}, w[3] = {r[0] - p[0], r[1] - p[1], r[2] - p[2]};
    return std::sqrt(std::pow(u[1] * w[2] - u[2] * w[1], 2) + std::pow(u[2] * w[0] - u[0] * w[2], 2) +
                     std::pow(u[0] * w[1] - u[1] * w[0], 2));
  }

  // The facets of a file without area: three points on one line as written (the six
  // decimals leave such points a rounding's worth off the line at most).
  static int flat(const std::vector<double>& areas)
  {
    int n = 0;
    for (double a : areas) n += a <= 1e-9 ? 1 : 0;
    return n;
  }

  // admesh's report of an STL file.
  std::string admesh(const std::string& path)
  {
    const dev::Run a = dev::runcommand("admesh '" + path + "' 2>&1");
    EXPECT_TRUE(a.ok) << a.out;
    return a.out;
  }

  std::string assimp(const std::string& path)
  {
    const dev::Run r = dev::runcommand("cd '" + dir + "' && assimp info '" + path + "' 2>&1");
    EXPECT_TRUE(r.ok) << "assimp did not read " << path << "\n" << r.out;
    return r.out;
  }
};

// --- StereoLithography ------------------------------------------------------------------------

TEST_F(ObjStlTest, EverySampleIsAClosedSolidPerCrystal)
{
  for (const std::string& name : samples()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(load(name));
    writeClosedPerCrystal(name);
  }
  expectClosed();
}

// A single crystal is one part, every normal and winding right, and encloses the
// convex hull of its corners as the model dump prints them (written ten times larger,
// so that the six decimals of the file are no limit).
TEST_F(ObjStlTest, SingleCrystalsAreSoundSolidsOfTheRightVolume)
{
  struct Single {
    std::string name, dump;
    double volume;  // admesh's
  };
  std::vector<Single> singles;
  for (const std::string& name : samples()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(load(name));
    if (cb.nxtl != 1) continue;
    cb.p3dapply = 1;
    cb.p3dscale = 10;
    ASSERT_EQ(writestl(stl()), 1);
    const dev::Run a = dev::runcommand("admesh '" + stl() + "' 2>&1");
    ASSERT_TRUE(a.ok) << a.out;
    EXPECT_EQ(reportvalue(a.out, "Number of parts"), 1) << a.out;
    EXPECT_EQ(reportvalue(a.out, "Backwards edges"), 0) << a.out;
    EXPECT_EQ(reportvalue(a.out, "Normals fixed"), 0) << a.out;
    const std::string dump = dir + "/dump" + std::to_string(singles.size()) + ".txt";
    ASSERT_TRUE(dev::runcommand("'" + std::string(VORIX_TOOLS_DIR) + "/vxdump' '" + sample(name) + "' > '" + dump +
                                "'")
                    .ok);
    singles.push_back({name, dump, reportvalue(a.out, "Volume")});
  }
  EXPECT_GT(singles.size(), 5u);
  // The hulls of all the dumps in one python process.
  std::string args;
  for (const Single& one : singles) args += " '" + one.dump + "'";
  const dev::Run h = dev::runpython(kHull, args);
  ASSERT_TRUE(h.ok) << h.out;
  const std::vector<double> hulls = dev::numbers(h.out);
  ASSERT_EQ(hulls.size(), singles.size()) << h.out;
  for (std::size_t i = 0; i < singles.size(); i++) {
    SCOPED_TRACE(singles[i].name);
    const double hull = hulls[i] * 1000;
    EXPECT_NEAR(singles[i].volume, hull, 1e-6 * hull);
  }
}

// The fluorite twin's two cubes, each chained from its own edges: two closed solids of
// 12 triangles on 8 corners. Without separate solids they make one.
TEST_F(ObjStlTest, TwinGivesOneClosedCubePerIndividual)
{
  ASSERT_TRUE(load("fluorite-twin.vxm"));
  ASSERT_EQ(cb.nxtl, 2);
  cb.p3dsepstl = 1;
  ASSERT_EQ(writestl(stl()), 1);
  EXPECT_EQ(solids(stl()), (std::vector<std::string>{"closed 12 8", "closed 12 8"}));
  cb.p3dsepstl = 0;
  ASSERT_EQ(writestl(stl()), 1);
  // The cubes share the two corners on the twin axis.
  EXPECT_EQ(solids(stl()), (std::vector<std::string>{"closed 24 14"}));
  EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());
}

// Contact twins whose composition planes hold edges of an individual, and a guest cut
// in the plane of its own face: each individual a closed solid (numpy-stl), and written
// as one (admesh) the sum of the volumes of the individuals' half-spaces (the tests' own
// clipper, whose corners of these solids EdgeCut checks against qhull). The
// Carlsbad law as a contact twin on (010) has the volume of the untwinned orthoclase,
// 8.4827.
TEST_F(ObjStlTest, ContactTwinsCutThroughEdgesAreClosedSolidsOfTheirVolume)
{
  for (const test::EdgeCut& c : test::edgecuts()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.build());
    ui.clear();
    writeClosedPerCrystal(c.name);
    double volume = 0;
    for (const std::vector<test::Plane>& one : test::individualPlanes()) {
      const test::Polytope solid = test::solidof(one);
      ASSERT_TRUE(solid.bounded);
      volume += test::volume(solid);
    }
    // Ten times larger, so that the six decimals of the file are no limit.
    cb.p3dsepstl = 0;
    cb.p3dapply = 1;
    cb.p3dscale = 10;
    ASSERT_EQ(writestl(stl()), 1);
    const std::string a = admesh(stl());
    EXPECT_EQ(reportvalue(a, "Backwards edges"), 0) << a;
    EXPECT_NEAR(reportvalue(a, "Volume"), 1000 * volume, 1e-4 * 1000 * volume) << a;
    if (c.name == test::kCarlsbadContact) {
      EXPECT_NEAR(volume, 8.4827, 1e-4);
    }
    // The other writers that chain the faces' outlines close every face too.
    ASSERT_EQ(writeobj(obj()), 1);
    ASSERT_EQ(writevrml(dir + "/out.wrl"), 1);
    EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());
  }
  expectClosed();
}

TEST_F(ObjStlTest, FacetNormalsAreOutwardUnitVectors)
{
  ASSERT_TRUE(load("beryl.vxm"));
  ASSERT_EQ(writestl(stl()), 1);
  const std::vector<std::string> text = lines(dev::slurp(stl()));
  const std::vector<std::array<double, 3>> v = stlvertices(stl());
  int facet = 0;
  for (const std::string& l : text) {
    double n[3];
    if (std::sscanf(l.c_str(), " facet normal %lf %lf %lf", &n[0], &n[1], &n[2]) != 3) continue;
    ASSERT_LT(3 * facet + 2, static_cast<int>(v.size()));
    EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1, 1e-5) << l;
    // The crystal contains the origin: an outward normal points away from it.
    const auto& p = v[3 * facet];
    EXPECT_GT(n[0] * p[0] + n[1] * p[1] + n[2] * p[2], 0) << l;
    facet++;
  }
  EXPECT_GT(facet, 20);
}

// The scale applies only when asked for and positive; the stored factor is kept.
TEST_F(ObjStlTest, ScaleMultipliesEveryCoordinateOnlyWhenApplied)
{
  ASSERT_TRUE(load("beryl.vxm"));
  ASSERT_EQ(writestl(stl()), 1);
  const auto plain = stlvertices(stl());
  ASSERT_FALSE(plain.empty());
  struct Case {
    int apply;
    double scale, factor;
  };
  for (const Case c : {Case{0, 10, 1}, Case{1, 10, 10}, Case{1, 0, 1}, Case{1, -2, 1}, Case{1, 2.5, 2.5}}) {
    SCOPED_TRACE(::testing::Message() << "apply " << c.apply << " scale " << c.scale);
    cb.p3dapply = c.apply;
    cb.p3dscale = c.scale;
    ASSERT_EQ(writestl(stl()), 1);
    const auto v = stlvertices(stl());
    ASSERT_EQ(v.size(), plain.size());
    for (size_t i = 0; i < v.size(); i++)
      for (int k = 0; k < 3; k++) ASSERT_NEAR(v[i][k], plain[i][k] * c.factor, 1e-5 * c.factor) << i;
    ASSERT_EQ(writeobj(obj()), 1);
    int corner = 0;
    for (const std::string& l : lines(dev::slurp(obj()))) {
      double p[3];
      if (std::sscanf(l.c_str(), "v %lf %lf %lf", &p[0], &p[1], &p[2]) != 3) continue;
      corner++;
      for (int k = 0; k < 3; k++) ASSERT_NEAR(p[k], cb.cornxyz(k + 1, corner) * c.factor, 1e-5 * c.factor);
    }
    EXPECT_EQ(corner, cb.ncorn);
    EXPECT_EQ(cb.p3dscale, c.scale);
    EXPECT_TRUE(messages().empty());
  }
}

// --- Wavefront OBJ ---------------------------------------------------------------------------

TEST_F(ObjStlTest, CubeWithCrystalColoursHasOneMaterial)
{
  ASSERT_TRUE(load("halite.vxm"));
  cb.p3dsepobj = 1;
  cb.xtlcolors = 1;
  ASSERT_EQ(writeobj(obj()), 1);
  const std::string info = assimp(obj());
  EXPECT_EQ(reportvalue(info, "Vertices:"), 8) << info;
  EXPECT_EQ(reportvalue(info, "Faces:"), 12) << info;
  EXPECT_EQ(reportvalue(info, "Materials:"), 1) << info;
  EXPECT_NE(info.find("'Object_1'"), std::string::npos) << info;
  EXPECT_EQ(lines(dev::slurp(obj()))[0], "mtllib out.mtl");
  const std::vector<std::string> m = lines(dev::slurp(mtl()));
  ASSERT_GE(m.size(), 3u);
  EXPECT_EQ(m[0], "newmtl Object_1");
  EXPECT_TRUE(messages().empty());
}

// A material: the crystal's colour times the diffuse and ambient factors; the specular
// level and shininess only when there is a specular level.
TEST_F(ObjStlTest, MaterialCarriesTheFaceMaterialInTheCrystalColour)
{
  ASSERT_TRUE(load("halite.vxm"));
  cb.p3dsepobj = cb.xtlcolors = 1;
  cb.xtlcolor(1) = rgbpack(255, 0, 128);
  struct Case {
    double mat[5];
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {{0.8, 0.5, 0, 0.25, 64},
       {"newmtl Object_1", " Kd 0.800000 0.000000 0.401569", " Ka 0.250000 0.000000 0.125490",
        " Ks 0.500000 0.500000 0.500000", " Ns 500.000000"}},
      {{1, 0, 0.3, 0.5, 128}, {"newmtl Object_1", " Kd 1.000000 0.000000 0.501961", " Ka 0.500000 0.000000 0.250980"}},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 5; k++) cb.matface[k] = c.mat[k];
    ASSERT_EQ(writeobj(obj()), 1);
    EXPECT_EQ(lines(dev::slurp(mtl())), c.want);
  }
}

// The material file is the OBJ file's name with the extension "mtl"; an OBJ file that
// is itself named so keeps its own name beside the material file.
TEST_F(ObjStlTest, MaterialFileIsNamedAfterTheObjFile)
{
  ASSERT_TRUE(load("halite.vxm"));
  cb.p3dsepobj = cb.xtlcolors = 1;
  struct Case {
    const char *name, *mtl;
  };
  for (const Case c : {Case{"a.obj", "a.mtl"}, Case{"b", "b.mtl"}, Case{"c.d.OBJ", "c.d.mtl"}, Case{"e.mtl", "e.mtl.mtl"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(writeobj(dir + "/" + c.name), 1);
    EXPECT_EQ(lines(dev::slurp(dir + "/" + c.name))[0], std::string("mtllib ") + c.mtl);
    EXPECT_EQ(lines(dev::slurp(dir + "/" + c.mtl))[0], "newmtl Object_1");
  }
  EXPECT_EQ(entries().size(), 8u);
}

// Without crystal colours there is no material file, even with separate objects.
TEST_F(ObjStlTest, NoMaterialFileWithoutCrystalColours)
{
  ASSERT_TRUE(load("halite.vxm"));
  cb.p3dsepobj = 1;
  cb.xtlcolors = 0;
  ASSERT_EQ(writeobj(obj()), 1);
  const std::string text = dev::slurp(obj());
  EXPECT_EQ(text.find("mtllib"), std::string::npos);
  EXPECT_EQ(text.find("usemtl"), std::string::npos);
  EXPECT_EQ(entries(), (std::vector<std::string>{"out.obj"}));
  const std::vector<std::string> l = lines(text);
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[0], "#File written by VORIX");
  EXPECT_EQ(l[1], "#VORIX V7.4.0  (02/01/2016)  Date: 12/ 3/26  Time: 09:05:07");
  const std::string info = assimp(obj());
  EXPECT_EQ(reportvalue(info, "Faces:"), 12) << info;
}

// Object_2 starts at the first face of crystal 2; each triangle uses corners of its
// own individual only.
TEST_F(ObjStlTest, TwinSwitchesMaterialAtTheSecondIndividual)
{
  ASSERT_TRUE(load("fluorite-twin.vxm"));
  cb.p3dsepobj = 1;
  cb.xtlcolors = 1;
  cb.xtlcolor(1) = 0x0000ff;
  cb.xtlcolor(2) = 0x00ff00;
  ASSERT_EQ(writeobj(obj()), 1);
  const std::vector<Tri> t = objfaces(obj());
  ASSERT_EQ(t.size(), 24u);
  for (size_t i = 0; i < t.size(); i++) {
    const int x = i < 12 ? 1 : 2;
    EXPECT_EQ(t[i].material, x == 1 ? "Object_1" : "Object_2") << i;
    for (int c : t[i].c) {
      bool own = false;
      for (int k = 1; k <= cb.cornnf(c); k++) own = own || cb.facextl(cb.cornface(k, c)) == x;
      EXPECT_TRUE(own) << "triangle " << i << " corner " << c;
    }
  }
  const std::vector<std::string> m = lines(dev::slurp(mtl()));
  std::map<std::string, std::string> kd;
  std::string cur;
  for (const std::string& l : m) {
    if (starts(l, "newmtl ")) cur = l.substr(7);
    if (starts(l, " Kd ")) kd[cur] = l;
  }
  char red[64], green[64];
  std::snprintf(red, sizeof red, " Kd %f %f %f", 1.0 * cb.matface[0], 0.0, 0.0);
  std::snprintf(green, sizeof green, " Kd %f %f %f", 0.0, 1.0 * cb.matface[0], 0.0);
  EXPECT_EQ(kd["Object_1"], red);
  EXPECT_EQ(kd["Object_2"], green);
  const std::string info = assimp(obj());
  EXPECT_NE(info.find("'Object_2'"), std::string::npos) << info;
}

// Beryl's basal pinacoid is a hexagon: four triangles fanned from one corner, wound
// counter-clockwise seen from outside and covering the hexagon.
TEST_F(ObjStlTest, HexagonalFaceGivesFourTrianglesFannedFromOneCorner)
{
  ASSERT_TRUE(load("beryl.vxm"));
  ASSERT_EQ(writeobj(obj()), 1);
  const std::vector<Tri> tris = objfaces(obj());
  int hexagons = 0;
  for (int f = 1; f <= cb.nface; f++) {
    std::set<int> corners;
    for (int e = 1; e <= cb.nedge; e++)
      if (cb.edgecf(3, e) == f || cb.edgecf(4, e) == f) corners.insert({cb.edgecf(1, e), cb.edgecf(2, e)});
    if (corners.size() != 6) continue;
    hexagons++;
    SCOPED_TRACE(::testing::Message() << "face " << f);
    std::vector<Tri> mine;
    for (const Tri& t : tris)
      if (corners.count(t.c[0]) && corners.count(t.c[1]) && corners.count(t.c[2])) mine.push_back(t);
    ASSERT_EQ(mine.size(), 4u);
    std::map<int, int> uses;
    double area = 0;
    for (const Tri& t : mine) {
      double p[3][3];
      for (int i = 0; i < 3; i++)
        for (int k = 0; k < 3; k++) p[i][k] = cb.cornxyz(k + 1, t.c[i]);
      double u[3], v[3];
      for (int k = 0; k < 3; k++) u[k] = p[1][k] - p[0][k], v[k] = p[2][k] - p[0][k];
      const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
      const double along = n[0] * cb.facenorm(1, f) + n[1] * cb.facenorm(2, f) + n[2] * cb.facenorm(3, f);
      EXPECT_GT(along, 0);
      area += along / 2;
      for (int c : t.c) uses[c]++;
    }
    int shared = 0;
    for (const auto& [c, n] : uses) shared += n == 4 ? 1 : 0;
    EXPECT_EQ(shared, 1);
    // The hexagon's area from its corners' angular order about the face centre.
    double cen[3] = {0, 0, 0};
    for (int c : corners)
      for (int k = 0; k < 3; k++) cen[k] += cb.cornxyz(k + 1, c) / 6;
    double hex = 0;
    for (int c : corners)
      for (int d : corners) {
        // each side once: a pair of corners joined by an edge of the face
        bool side = false;
        for (int e = 1; e <= cb.nedge; e++)
          side = side || ((cb.edgecf(3, e) == f || cb.edgecf(4, e) == f) && cb.edgecf(1, e) == c && cb.edgecf(2, e) == d);
        if (!side) continue;
        double a[3], b[3];
        for (int k = 0; k < 3; k++) a[k] = cb.cornxyz(k + 1, c) - cen[k], b[k] = cb.cornxyz(k + 1, d) - cen[k];
        hex += 0.5 * std::sqrt(std::pow(a[1] * b[2] - a[2] * b[1], 2) + std::pow(a[2] * b[0] - a[0] * b[2], 2) +
                               std::pow(a[0] * b[1] - a[1] * b[0], 2));
      }
    EXPECT_NEAR(area, hex, 1e-9);
  }
  EXPECT_EQ(hexagons, 2);
}

// --- faces a hair apart -----------------------------------------------------------------------

// The vertices of an STL file, each once (points within tol of one another are one).
std::vector<std::array<double, 3>> distinct(const std::vector<std::array<double, 3>>& v, double tol)
{
  std::vector<std::array<double, 3>> out;
  for (const auto& p : v) {
    bool seen = false;
    for (const auto& q : out)
      seen = seen || (std::fabs(p[0] - q[0]) <= tol && std::fabs(p[1] - q[1]) <= tol && std::fabs(p[2] - q[2]) <= tol);
    if (!seen) out.push_back(p);
  }
  return out;
}

// The crystal of the New wizard, entered with the functions its dialogs run: the class
// 2/m, the Donnay-Harker list of C 1 2/m 1 on the unit cell the wizard starts with,
// calculated; then the form {100} at 0.95 added (the forms bar's Add) and the twin law,
// a turn of 180 degrees about [001] with intercrystal edges, each calculated. The list's
// spacings carry the rounding of the program's degrees-to-radians factor, so planes
// that meet in one point on that cell pass one another by a few 1e-8: the crystal keeps
// slivers narrower than the six decimals of a file. The data file holds the distances
// to five decimals, which moves those planes apart.
void donnayharkertwin()
{
  resetnewmodel();
  storeclass(classposition(5));
  SpgpFields sg = spgpin();
  sg.hm = "C 1 2/m 1";
  sg.kind = 0;
  ASSERT_TRUE(spgpapply(sg));
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  cb.ixtl = 1;
  ASSERT_TRUE(appendform("input forms"));
  FormAdapter form;
  form.load(cb.formlast(1));
  form.edit.hkl[0] = 1;
  form.edit.hkl[1] = form.edit.hkl[2] = 0;
  form.edit.dist = 0.95;
  ASSERT_EQ(form.store(cb.formlast(1), true), "");
  calcxtl();
  ASSERT_TRUE(addtwinop());
  TwinOp op;
  op.kind = 2;
  op.hkl[2] = 1;
  ASSERT_EQ(storetwinop(1, op), "");
  TwinSettings twins;
  twins.mode = 2;
  ASSERT_EQ(applytwinsettings(twins), "");
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nxtl, 2);
}

// 3D Print of that twin right after it is built writes what the file saved then gives
// (through vxexport): two bodies of 20 triangles each on the same corners, and no
// facet without area in either file, STL or OBJ.
TEST_F(ObjStlTest, TwinBuiltInTheProgramWritesWhatItsSavedFileWrites)
{
  fresh();
  donnayharkertwin();
  if (HasFatalFailure()) return;
  // The class's Donnay-Harker list on the wizard's unit Cartesian axes.
  EXPECT_EQ(messages(), (std::vector<std::string>{"Message: Warning: space group does not match axis type"}));
  ui.clear();
  cb.p3dapply = 1;
  cb.p3dscale = 10;
  ASSERT_EQ(writestl(stl()), 1);
  ASSERT_EQ(writeobj(obj()), 1);
  EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());
  const std::string saved = dir + "/twin.vxm", stl2 = dir + "/saved.stl", obj2 = dir + "/saved.obj";
  int status = 1;
  writecryst(saved.c_str(), status);
  ASSERT_EQ(status, 0);
  for (const std::string& out : {stl2, obj2}) {
    const std::string format = out.substr(out.size() - 3);
    const dev::Run r = dev::runcommand("'" + std::string(VORIX_TOOLS_DIR) + "/vxexport' '" + saved + "' " + format +
                                       " '" + out + "' 2>&1");
    ASSERT_TRUE(r.ok) << r.out;
  }

  const std::vector<double> here = stlareas(stl()), there = stlareas(stl2);
  EXPECT_EQ(flat(here), 0);
  EXPECT_EQ(flat(there), 0);
  EXPECT_EQ(reportvalue(admesh(stl()), "Degenerate facets"), 0);
  EXPECT_EQ(here.size(), 40u);
  EXPECT_EQ(here.size(), there.size());
  const std::string a = admesh(stl()), b = admesh(stl2);
  EXPECT_EQ(reportvalue(a, "Number of parts"), reportvalue(b, "Number of parts"));
  EXPECT_NEAR(reportvalue(a, "Volume"), reportvalue(b, "Volume"), 1e-4 * reportvalue(b, "Volume"));
  // The same corners: the file's distances moved them by a few 1e-6 (times 10).
  const auto mine = distinct(stlvertices(stl()), 1e-3), theirs = distinct(stlvertices(stl2), 1e-3);
  auto both = mine;
  both.insert(both.end(), theirs.begin(), theirs.end());
  EXPECT_EQ(mine.size(), theirs.size());
  EXPECT_EQ(distinct(both, 1e-3).size(), theirs.size());

  const std::vector<double> objhere = objareas(obj()), objthere = objareas(obj2);
  EXPECT_EQ(flat(objhere), 0);
  EXPECT_EQ(flat(objthere), 0);
  EXPECT_EQ(objhere.size(), objthere.size());
  EXPECT_EQ(objhere.size(), here.size());
}

// Models whose face outlines the engine leaves with sides far below the file's six
// decimals, or running straight through a corner: every facet written has an area,
// and each body stays closed.
TEST_F(ObjStlTest, NoFacetWithoutArea)
{
  struct Case {
    const char* name;
    void (*build)();
    size_t facets;
    std::vector<std::string> solids;  // numpy-stl's line of each solid
  };
  const Case cases[] = {
      // Each corner of the cube cut off by 1e-8: eight triangles of that size, and
      // every square an octagon of four sides that short.
      {"cube cut at its corners by 1e-8",
       [] {
         test::loadCrystal(32, {1, 1, 1, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, std::sqrt(3.0) - 1e-8}});
         calcxtl();
       },
       12,
       {"closed 12 8"}},
      // A square, both sides of it, whose first side is split at its middle: the fan
      // from the first corner would begin with three points on one line.
      {"square with a side split at its middle",
       [] {
         const double c[5][3] = {{0, -1, -1}, {0, 0, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}};
         cb.ncorn = 5;
         for (int i = 0; i < 5; i++)
           for (int k = 0; k < 3; k++) cb.cornxyz(k + 1, i + 1) = c[i][k];
         cb.nedge = 5;
         cb.nxedge = 0;
         for (int e = 1; e <= 5; e++) {
           cb.edgecf(1, e) = e;
           cb.edgecf(2, e) = e % 5 + 1;
           cb.edgecf(3, e) = 1;
           cb.edgecf(4, e) = 2;
         }
         cb.nface = 2;
         cb.nxtl = 1;
         cb.facextl(1) = cb.facextl(2) = 1;
         cb.facenorm(1, 1) = 1;
         cb.facenorm(1, 2) = -1;
       },
       6,
       {"closed 6 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    c.build();
    ASSERT_EQ(sb.iabort, 0);
    cb.p3dsepstl = 1;
    ASSERT_EQ(writestl(stl()), 1);
    ASSERT_EQ(writeobj(obj()), 1);
    EXPECT_TRUE(messages().empty()) << ::testing::PrintToString(messages());
    const std::vector<double> areas = stlareas(stl());
    EXPECT_EQ(areas.size(), c.facets);
    EXPECT_EQ(flat(areas), 0);
    EXPECT_EQ(reportvalue(admesh(stl()), "Degenerate facets"), 0);
    EXPECT_EQ(solids(stl()), c.solids);
    const std::vector<double> objs = objareas(obj());
    EXPECT_EQ(objs.size(), c.facets);
    EXPECT_EQ(flat(objs), 0);
  }
}

// --- damaged models ----------------------------------------------------------------------------

// A regular n-gon in the plane x = 1 as face 1 of an otherwise empty model.
void polygonface(int n)
{
  cb.nface = 1;
  cb.nrealface = 1;
  cb.nxtl = 1;
  cb.facextl(1) = 1;
  cb.facenorm(1, 1) = 1;
  cb.facenorm(2, 1) = cb.facenorm(3, 1) = 0;
  cb.facedist(1) = 1;
  cb.ncorn = cb.nedge = n;
  cb.nxedge = 0;
  for (int i = 1; i <= n; i++) {
    const double a = 2 * M_PI * i / n;
    cb.cornxyz(1, i) = 1;
    cb.cornxyz(2, i) = std::cos(a);
    cb.cornxyz(3, i) = std::sin(a);
    cb.edgecf(1, i) = i;
    cb.edgecf(2, i) = i % n + 1;
    cb.edgecf(3, i) = 1;
    cb.edgecf(4, i) = 2;
  }
}

// Up to 100 edges a face is written whole; one more is told and left out.
TEST_F(ObjStlTest, FaceOfMoreThanAHundredEdgesIsToldAndLeftOut)
{
  struct Case {
    int edges, triangles;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {64, 62, {}},
      {100, 98, {}},
      {101, 0, {"Message: Too many edges on face for fill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edges);
    ui.clear();
    polygonface(c.edges);
    ASSERT_EQ(writestl(stl()), 1);
    EXPECT_EQ(static_cast<int>(stlvertices(stl()).size()), 3 * c.triangles);
    ASSERT_EQ(writeobj(obj()), 1);
    EXPECT_EQ(static_cast<int>(objfaces(obj()).size()), c.triangles);
    std::vector<std::string> twice = c.said;
    twice.insert(twice.end(), c.said.begin(), c.said.end());
    EXPECT_EQ(messages(), twice);
  }
}

// Faces whose edges do not close are left out and counted in one warning.
TEST_F(ObjStlTest, FacesThatDoNotCloseAreCountedInOneWarning)
{
  ASSERT_TRUE(load("halite.vxm"));
  ASSERT_EQ(cb.nface, 6);
  // One edge moved off its corner: its two faces no longer close.
  cb.edgecf(2, 1) = cb.edgecf(1, 1);
  ASSERT_EQ(writestl(stl()), 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Message: 2 faces could not be closed and were left out"}));
  EXPECT_EQ(stlvertices(stl()).size(), 3u * 8);
}

// --- files ------------------------------------------------------------------------------------

TEST_F(ObjStlTest, UnwritablePlaceIsToldAndChangesNothing)
{
  ASSERT_TRUE(load("halite.vxm"));
  cb.p3dsepobj = cb.xtlcolors = 1;
  for (int (*write)(const std::string&) : {writeobj, writestl, writepov}) {
    ui.clear();
    EXPECT_EQ(write(dir + "/missing/out.x"), 0);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Message: File open failed"}));
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_TRUE(entries().empty());
  }
}

// A write that fails half way keeps the old files whole and says so once.
TEST_F(ObjStlTest, FailedWriteKeepsTheOldFiles)
{
  ASSERT_TRUE(load("beryl.vxm"));
  cb.p3dsepobj = cb.xtlcolors = 1;
  ASSERT_TRUE(dev::spill(stl(), "old stl\n"));
  ASSERT_TRUE(dev::spill(obj(), "old obj\n"));
  ASSERT_TRUE(dev::spill(mtl(), "old mtl\n"));
  ASSERT_TRUE(dev::spill(dir + "/out.pov", "old pov\n"));
  for (int (*write)(const std::string&) : {writeobj, writestl, writepov}) {
    ui.clear();
    const std::string path = write == writeobj ? obj() : write == writestl ? stl() : dir + "/out.pov";
    {
      test::FileSizeLimit limit(600);
      EXPECT_EQ(write(path), 0);
    }
    EXPECT_EQ(messages(), (std::vector<std::string>{"Message: File write failed"}));
    EXPECT_EQ(ui.busyDepth(), 0);
  }
  EXPECT_EQ(dev::slurp(stl()), "old stl\n");
  EXPECT_EQ(dev::slurp(obj()), "old obj\n");
  EXPECT_EQ(dev::slurp(mtl()), "old mtl\n");
  EXPECT_EQ(dev::slurp(dir + "/out.pov"), "old pov\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"out.mtl", "out.obj", "out.pov", "out.stl"}));
}

// The OBJ file and its material file are put in place both or neither: a material file
// that cannot replace what is there (a folder) keeps the OBJ file out too.
TEST_F(ObjStlTest, ObjAndMaterialFileArePutInPlaceTogether)
{
  ASSERT_TRUE(load("halite.vxm"));
  cb.p3dsepobj = cb.xtlcolors = 1;
  fs::create_directory(mtl());
  ASSERT_TRUE(dev::spill(mtl() + "/keep", "x"));
  EXPECT_EQ(writeobj(obj()), 0);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Message: File write failed"}));
  EXPECT_EQ(entries(), (std::vector<std::string>{"out.mtl"}));
  EXPECT_EQ(dev::slurp(mtl() + "/keep"), "x");
}

// The material file cannot be created (no descriptor left for it): told, and no OBJ
// file is left behind.
TEST_F(ObjStlTest, MaterialFileThatCannotBeCreatedIsTold)
{
  ASSERT_TRUE(load("halite.vxm"));
  cb.p3dsepobj = cb.xtlcolors = 1;
  // The lowest free descriptor goes to the OBJ file; the limit leaves none after it.
  const int next = dup(0);
  ASSERT_GE(next, 0);
  close(next);
  // The path is taken before: under the limit, the sanitizer's check of a member call
  // finds no descriptor for its probe and reports the call.
  const std::string path = obj();
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit r = saved;
  r.rlim_cur = next + 1;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &r), 0);
  const int written = writeobj(path);
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Message: Mtl file open failed"}));
  EXPECT_TRUE(entries().empty());
}

}  // namespace
}  // namespace vx
