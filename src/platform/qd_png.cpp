// PNG files of rasters, through libpng.
#include "platform/qd_png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace vx::qd {

namespace {

// Longest message text (the path is cut to fit).
constexpr int msglen = 1200;

void failed(const char* path, const char* reason, std::string& why)
{
  char text[msglen];
  std::snprintf(text, sizeof text, "Could not write the picture file %s: %s", path, reason);
  why = text;
}

// libpng reports errors through this: keep the text and jump back to writepng.
struct PngError {
  std::jmp_buf jump;
  std::string text;
};

void onerror(png_structp png, png_const_charp msg)
{
  auto* e = static_cast<PngError*>(png_get_error_ptr(png));
  e->text = msg;
  std::longjmp(e->jump, 1);
}

void onwarning(png_structp, png_const_charp) {}

// The libpng part, free of C++ objects with destructors between setjmp and longjmp.
// Returns 0 on a libpng error, whose text is in err.
int pngbody(std::FILE* f, const Raster& r, std::vector<png_byte>& line, PngError& err)
{
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &err, onerror, onwarning);
  if (png == nullptr) {
    err.text = "out of memory";
    return 0;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(err.jump)) {
    if (err.text.empty())
      err.text = "out of memory";
    png_destroy_write_struct(&png, &info);
    return 0;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, r.width(), r.height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < r.height(); y++) {
    for (int x = 0; x < r.width(); x++) {
      const std::uint32_t c = r.rgb(x, y);
      line[3 * x] = static_cast<png_byte>(c >> 16);
      line[3 * x + 1] = static_cast<png_byte>(c >> 8);
      line[3 * x + 2] = static_cast<png_byte>(c);
    }
    png_write_row(png, line.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return 1;
}

}  // namespace

int writepng(const Raster& raster, const char* path, std::string& why)
{
  why.clear();
  if (raster.empty()) {
    failed(path, "the picture is empty", why);
    return 0;
  }
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) {
    failed(path, std::strerror(errno), why);
    return 0;
  }
  std::vector<png_byte> line(static_cast<std::size_t>(raster.width()) * 3);
  PngError err;
  const int ok = pngbody(f, raster, line, err);
  const bool writeerr = std::ferror(f) != 0;
  const int saved = errno;
  const bool closeerr = std::fclose(f) != 0;
  if (!ok || writeerr || closeerr) {
    failed(path, !ok ? err.text.c_str() : std::strerror(saved ? saved : EIO), why);
    std::remove(path);
    return 0;
  }
  return 1;
}

}  // namespace vx::qd
