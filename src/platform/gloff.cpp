// Off-screen OpenGL through EGL on Mesa's surfaceless platform, drawing into a
// framebuffer object. The gl* calls go through glvnd's libGL, the same dispatch the
// window's canvas uses, so the canvas and these contexts never capture each other's
// functions.
#include "platform/gloff.h"

#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>
#include <EGL/eglext.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace vx::gl {

std::function<bool(const char* step)> gloffail;

struct GlOff {
  int width = 0, height = 0;
  EGLContext context = EGL_NO_CONTEXT;
  GLuint fbo = 0, colour = 0, depth = 0;
  // The pixels bound by gloffcreate until gloffdestroy.
  void* pixels = nullptr;
  int rowbytes = 0;
  int bits = 0;
};

namespace {

EGLDisplay display = EGL_NO_DISPLAY;
EGLConfig config = nullptr;
std::vector<std::unique_ptr<GlOff>> kept;

bool failing(const char* step) { return gloffail && gloffail(step); }

bool hasext(const char* list, const char* name)
{
  if (!list) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// The surfaceless display, initialised once, with a config for an OpenGL context.
bool opendisplay()
{
  if (display != EGL_NO_DISPLAY) return true;
  if (failing("display")) return false;
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!hasext(client, "EGL_EXT_platform_base") || !hasext(client, "EGL_MESA_platform_surfaceless"))
    return false;
  auto getdisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getdisplay) return false;
  EGLDisplay d = getdisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (d == EGL_NO_DISPLAY) return false;
  EGLint major = 0, minor = 0;
  if (failing("init") || !eglInitialize(d, &major, &minor)) return false;
  // No surface is ever made: the context is current without one and draws into its
  // framebuffer object.
  const char* ext = eglQueryString(d, EGL_EXTENSIONS);
  const EGLint attrs[] = {EGL_SURFACE_TYPE, 0,  // any: no surface is made
                          EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                          EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                          EGL_NONE};
  EGLint n = 0;
  if (!hasext(ext, "EGL_KHR_surfaceless_context") || failing("config") ||
      !eglChooseConfig(d, attrs, &config, 1, &n) || n < 1 || !eglBindAPI(EGL_OPENGL_API)) {
    eglTerminate(d);
    return false;
  }
  display = d;
  return true;
}

void nocurrent()
{
  if (display != EGL_NO_DISPLAY) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void freecontext(GlOff& c)
{
  if (c.context == EGL_NO_CONTEXT) return;
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, c.context)) {
    if (c.fbo) glDeleteFramebuffers(1, &c.fbo);
    if (c.colour) glDeleteRenderbuffers(1, &c.colour);
    if (c.depth) glDeleteRenderbuffers(1, &c.depth);
  }
  nocurrent();
  eglDestroyContext(display, c.context);
  c.context = EGL_NO_CONTEXT;
}

// A new context of the size with its framebuffer object, current; null on failure.
std::unique_ptr<GlOff> makecontext(int width, int height)
{
  const EGLint attrs[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                          EGL_NONE};
  auto c = std::make_unique<GlOff>();
  c->width = width;
  c->height = height;
  if (failing("context")) return nullptr;
  c->context = eglCreateContext(display, config, EGL_NO_CONTEXT, attrs);
  if (c->context == EGL_NO_CONTEXT) return nullptr;
  if (failing("current") || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, c->context)) {
    freecontext(*c);
    return nullptr;
  }
  GLint maxsize = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxsize);
  if (width > maxsize || height > maxsize || failing("framebuffer")) {
    freecontext(*c);
    return nullptr;
  }
  glGenFramebuffers(1, &c->fbo);
  glGenRenderbuffers(1, &c->colour);
  glGenRenderbuffers(1, &c->depth);
  glBindRenderbuffer(GL_RENDERBUFFER, c->colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, c->depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, c->fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, c->colour);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, c->depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE || glGetError() != GL_NO_ERROR) {
    freecontext(*c);
    return nullptr;
  }
  glDrawBuffer(GL_COLOR_ATTACHMENT0);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  return c;
}

// The drawing state a band may change is saved on the context's stacks when it is bound
// and restored when it is let go, so the next band of the size starts from the same
// state as a new context.
const GLenum matrixmodes[] = {GL_PROJECTION, GL_TEXTURE, GL_MODELVIEW};

void savestate()
{
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  for (GLenum m : matrixmodes) {
    glMatrixMode(m);
    glPushMatrix();
  }
}

void restorestate()
{
  for (GLenum m : matrixmodes) {
    glMatrixMode(m);
    glPopMatrix();
  }
  glPopClientAttrib();
  glPopAttrib();
  while (glGetError() != GL_NO_ERROR) {
  }
}

}  // namespace

GlOff* gloffcreate(void* pixels, int rowbytes, int width, int height, int bits)
{
  if (!pixels || width < 1 || height < 1 || (bits != 16 && bits != 32)) return nullptr;
  if (static_cast<long long>(rowbytes) < static_cast<long long>(width) * (bits / 8)) return nullptr;
  if (!opendisplay()) return nullptr;
  auto it = std::find_if(kept.begin(), kept.end(),
                         [&](const auto& c) { return c->width == width && c->height == height; });
  GlOff* c = nullptr;
  if (it != kept.end()) {
    c = it->get();
    if (failing("current") || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, c->context)) {
      nocurrent();
      return nullptr;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, c->fbo);
  } else {
    auto made = makecontext(width, height);
    if (!made) return nullptr;
    c = made.get();
    kept.push_back(std::move(made));
  }
  while (glGetError() != GL_NO_ERROR) {
  }
  savestate();
  glViewport(0, 0, width, height);
  c->pixels = pixels;
  c->rowbytes = rowbytes;
  c->bits = bits;
  return c;
}

bool gloffread(GlOff* c)
{
  if (!c || !c->pixels || eglGetCurrentContext() != c->context) return false;
  while (glGetError() != GL_NO_ERROR) {
  }
  const int w = c->width, h = c->height;
  std::vector<std::uint32_t> buf(static_cast<std::size_t>(w) * h);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, c->fbo);
  // BGRA as 8-8-8-8 reversed: each pixel a native 0xAARRGGBB word.
  glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, buf.data());
  if (glGetError() != GL_NO_ERROR) return false;
  auto* base = static_cast<std::uint8_t*>(c->pixels);
  for (int y = 0; y < h; y++) {
    const std::uint32_t* src = buf.data() + static_cast<std::size_t>(h - 1 - y) * w;
    std::uint8_t* dst = base + static_cast<std::size_t>(y) * c->rowbytes;
    if (c->bits == 32) {
      for (int x = 0; x < w; x++) {
        const std::uint32_t v = src[x] & 0xFFFFFFu;
        std::memcpy(dst + 4 * x, &v, 4);
      }
    } else {
      for (int x = 0; x < w; x++) {
        const std::uint32_t p = src[x];
        const auto v = static_cast<std::uint16_t>((((p >> 19) & 31) << 10) | (((p >> 11) & 31) << 5) |
                                                  ((p >> 3) & 31));
        std::memcpy(dst + 2 * x, &v, 2);
      }
    }
  }
  return true;
}

void gloffdestroy(GlOff* c)
{
  if (!c) return;
  if (eglGetCurrentContext() == c->context) {
    gloffread(c);
    restorestate();
  }
  c->pixels = nullptr;
  nocurrent();
}

void gloffreleaseall()
{
  if (display == EGL_NO_DISPLAY) return;
  for (auto& c : kept) freecontext(*c);
  kept.clear();
  nocurrent();
  eglTerminate(display);
  eglReleaseThread();
  display = EGL_NO_DISPLAY;
  config = nullptr;
}

int gloffkept() { return static_cast<int>(kept.size()); }

bool glmaxviewport(int dims[2])
{
  // A small context made for the query alone and let go afterwards, so it does not
  // stay kept beside the bands' sizes.
  std::uint32_t px[16 * 16];
  const bool existed = std::any_of(kept.begin(), kept.end(),
                                   [](const auto& c) { return c->width == 16 && c->height == 16; });
  GlOff* c = gloffcreate(px, 16 * 4, 16, 16, 32);
  if (!c) return false;
  GLint got[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, got);
  const bool ok = glGetError() == GL_NO_ERROR;
  restorestate();
  c->pixels = nullptr;
  nocurrent();
  if (!existed) {
    freecontext(*c);
    std::erase_if(kept, [c](const auto& k) { return k.get() == c; });
  }
  if (!ok) return false;
  dims[0] = got[0];
  dims[1] = got[1];
  return true;
}

}  // namespace vx::gl
