// The 3D file exports: VRML 1.0, POV-Ray scene, Wavefront OBJ (with its MTL file) and
// ASCII StereoLithography, each written to the given path from the calculated model
// and the current 3D settings. Each reports its own failures ("File open failed",
// "File write failed", ..., all titled "Message": through msgbox, as output/writers.h
// says of every writer) and returns 1 when the file was written, 0 otherwise. The
// output writers ask for the path (output/writers.cpp).
#pragma once

#include <string>

namespace vx {

int writevrml(const std::string& path);
int writepov(const std::string& path);
// The MTL file, when written, is the OBJ path with its extension set to "mtl".
int writeobj(const std::string& path);
int writestl(const std::string& path);

}  // namespace vx
