/*
 * Asks for a save path and hands it to the writer of the chosen 3D format, writing nothing when
 * choosesavefile returns false or the path is empty.
 */
#include "view3d/export3d.h"

#include "output/outseams.h"

namespace vx {

void ask3d(Export3d kind)
{
  struct Ask {
    const char* title;
    const char* name;
    const char* ext;
    const char* filter;
    int (*write)(const std::string&);
  };
  // The Export3d value indexes this table directly, so the rows must keep the enumerators' order.
  static const Ask asks[] = {
      {"Write a VRML file", "untitled.wrl", "wrl", "VRML files (*.wrl)|*.wrl;*.WRL", writevrml},
      {"Write a POV-Ray file", "untitled.pov", "pov", "POV-Ray files (*.pov)|*.pov;*.POV", writepov},
      {"Write a WaveFront file", "untitled.obj", "obj", "Wavefront files (*.obj)|*.obj;*.OBJ", writeobj},
      {"Write a StereoLithography file", "untitled.stl", "stl",
       "StereoLithography files (*.stl)|*.stl;*.STL", writestl},
  };
  const Ask& a = asks[static_cast<int>(kind)];
  std::string path;
  if (!choosesavefile(a.title, a.name, a.ext, a.filter, path) || path.empty()) return;
  a.write(path);
}

}  // namespace vx
