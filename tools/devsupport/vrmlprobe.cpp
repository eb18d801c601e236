// vrmlprobe: reads a VRML 1.0 file with Coin and tells what Coin found in it, for the
// tests of the VRML writer. Not part of the program.
//
//   vrmlprobe FILE.wrl
//
// Prints, one item a line:
//   info NAME STRING          every Info node in file order (name and string)
//   facesets N, cylinders N, spheres N, linesets N
//   bbox XMIN YMIN ZMIN XMAX YMAX ZMAX     the scene's bounding box
//   face I ccw|cw             whether face set I (from 0, in file order) runs
//                             counter-clockwise seen from outside: its normal points
//                             away from the centre of the scene
// Exit status: 0 read, 1 Coin could not read the file, 2 bad arguments.
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoCylinder.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoIndexedLineSet.h>
#include <Inventor/nodes/SoInfo.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>

#include <cstdio>
#include <vector>

#include "toolhelp.h"

namespace {

int count(SoNode* root, SoType type)
{
  SoSearchAction sa;
  sa.setType(type);
  sa.setInterest(SoSearchAction::ALL);
  sa.setSearchingAll(TRUE);
  sa.apply(root);
  return sa.getPaths().getLength();
}

struct Faces {
  SbVec3f centre;
  std::vector<bool> ccw;
};

// Each face set's Newell normal (of its first polygon, in world coordinates) against
// the direction from the scene centre to the polygon's centroid.
SoCallbackAction::Response faceset(void* data, SoCallbackAction* action, const SoNode* node)
{
  Faces& faces = *static_cast<Faces*>(data);
  const auto* fs = static_cast<const SoIndexedFaceSet*>(node);
  const SbMatrix& m = action->getModelMatrix();
  std::vector<SbVec3f> pts;
  const int n = fs->coordIndex.getNum();
  for (int i = 0; i < n; i++) {
    const int k = fs->coordIndex[i];
    if (k < 0) break;
    if (k >= action->getNumCoordinates()) break;
    SbVec3f p;
    m.multVecMatrix(action->getCoordinate3(k), p);
    pts.push_back(p);
  }
  SbVec3f normal(0, 0, 0), centroid(0, 0, 0);
  for (size_t i = 0; i < pts.size(); i++) {
    const SbVec3f& a = pts[i];
    const SbVec3f& b = pts[(i + 1) % pts.size()];
    normal[0] += (a[1] - b[1]) * (a[2] + b[2]);
    normal[1] += (a[2] - b[2]) * (a[0] + b[0]);
    normal[2] += (a[0] - b[0]) * (a[1] + b[1]);
    centroid += a;
  }
  if (!pts.empty()) centroid /= static_cast<float>(pts.size());
  faces.ccw.push_back(pts.size() >= 3 && normal.dot(centroid - faces.centre) > 0);
  return SoCallbackAction::CONTINUE;
}

}  // namespace

int main(int argc, char** argv)
{
  if (vx::dev::askshelp(argc, argv)) {
    std::fprintf(stdout, "usage: vrmlprobe FILE.wrl\n");
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: vrmlprobe FILE.wrl\n");
    return 2;
  }
  SoDB::init();
  SoInput in;
  if (!in.openFile(argv[1])) return 1;
  SoSeparator* root = SoDB::readAll(&in);
  if (!root) return 1;
  root->ref();

  SoSearchAction infos;
  infos.setType(SoInfo::getClassTypeId());
  infos.setInterest(SoSearchAction::ALL);
  infos.apply(root);
  const SoPathList& paths = infos.getPaths();
  for (int i = 0; i < paths.getLength(); i++) {
    const auto* info = static_cast<const SoInfo*>(paths[i]->getTail());
    std::printf("info %s %s\n", info->getName().getString(), info->string.getValue().getString());
  }

  std::printf("facesets %d\n", count(root, SoIndexedFaceSet::getClassTypeId()));
  std::printf("cylinders %d\n", count(root, SoCylinder::getClassTypeId()));
  std::printf("spheres %d\n", count(root, SoSphere::getClassTypeId()));
  std::printf("linesets %d\n", count(root, SoIndexedLineSet::getClassTypeId()));

  SoGetBoundingBoxAction bb(SbViewportRegion(640, 480));
  bb.apply(root);
  const SbBox3f box = bb.getBoundingBox();
  Faces faces;
  if (box.isEmpty()) {
    std::printf("bbox empty\n");
  } else {
    const SbVec3f& lo = box.getMin();
    const SbVec3f& hi = box.getMax();
    std::printf("bbox %f %f %f %f %f %f\n", lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
    faces.centre = box.getCenter();
  }

  SoCallbackAction cb;
  cb.addPreCallback(SoIndexedFaceSet::getClassTypeId(), faceset, &faces);
  cb.apply(root);
  for (size_t i = 0; i < faces.ccw.size(); i++) std::printf("face %zu %s\n", i, faces.ccw[i] ? "ccw" : "cw");
  root->unref();
  return 0;
}
