// Off-screen pictures for the OpenGL tests: a 32-bit raster with a context bound to it,
// and probes of its pixels (top row first, 0x00RRGGBB).
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/gloff.h"
#include "platform/qd_raster.h"

namespace vx::test {

constexpr int kGlW = 120, kGlH = 90;

// A context on a fresh raster; finish() reads the OpenGL error flag, then copies the
// picture into the raster.
class GlPicture {
public:
  explicit GlPicture(int w = kGlW, int h = kGlH)
  {
    raster.create(w, h, 32);
    ctx = gl::gloffcreate(raster.pixels(), raster.rowbytes(), w, h, 32);
  }
  ~GlPicture()
  {
    if (ctx) gl::gloffdestroy(ctx);
  }
  bool ok() const { return ctx != nullptr; }
  // The error flag at the end of the drawing (0 none); the context is let go.
  GLenum finish()
  {
    const GLenum e = glGetError();
    gl::gloffdestroy(ctx);
    ctx = nullptr;
    return e;
  }
  std::uint32_t at(int x, int y) const { return raster.rgb(x, y); }

  qd::Raster raster;
  gl::GlOff* ctx = nullptr;
};

inline int red(std::uint32_t c) { return (c >> 16) & 255; }
inline int green(std::uint32_t c) { return (c >> 8) & 255; }
inline int blue(std::uint32_t c) { return c & 255; }

// Colours within tol per component.
inline bool near(std::uint32_t a, std::uint32_t b, int tol = 2)
{
  return std::abs(red(a) - red(b)) <= tol && std::abs(green(a) - green(b)) <= tol &&
         std::abs(blue(a) - blue(b)) <= tol;
}

inline std::string hex(std::uint32_t c)
{
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", c);
  return buf;
}

}  // namespace vx::test
