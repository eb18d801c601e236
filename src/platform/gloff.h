// Off-screen OpenGL contexts for the bitmap outputs of the OpenGL draw modes.
//
// A context renders into a framebuffer object (RGBA8 colour, 16-bit depth) of the band's
// size, made through EGL on Mesa's surfaceless platform: no window, no display server.
// gloffcreate binds a context to the caller's pixels and makes it current; the scene is
// drawn with plain gl* calls; gloffdestroy copies the picture into the pixels (top row
// first) and releases the context. Making a context is slow, so one is kept per size and
// reused by the next band of that size.
//
// Nothing here shows a message: every failure returns null or false and the caller says
// "OpenGL setup failed".
//
// glvnd lets a thread have a current context of one window-system API at a time: while
// the window canvas's GLX context is current, gloffcreate fails (and leaves that context
// current). Release the canvas's context first; make it current again after gloffdestroy.
#pragma once

#include <cstdint>
#include <functional>

namespace vx::gl {

struct GlOff;

// A context of width x height bound to pixels (rows of rowbytes bytes, top row first) at
// bits per pixel 32 (native-endian 0x00RRGGBB) or 16 (native-endian x-5-5-5), made
// current with a viewport over the whole band. Null when any step fails; then no
// off-screen context is current.
GlOff* gloffcreate(void* pixels, int rowbytes, int width, int height, int bits);

// Copies what was drawn into the bound pixels: framebuffer row 0 (the bottom) goes to
// the last row. False when the context is not current or OpenGL reports an error.
bool gloffread(GlOff* ctx);

// Copies the picture into the bound pixels (as gloffread), then makes no context current
// and unbinds the pixels. The context stays kept for its size. Null does nothing.
void gloffdestroy(GlOff* ctx);

// Destroys every kept context and lets EGL go (at exit, and in tests).
void gloffreleaseall();

// Number of contexts kept (one per size made so far).
int gloffkept();

// The largest viewport OpenGL can render off screen: width and height in pixels into
// dims. Queried with a small context current; false, dims as they were, without a
// context. The caller keeps the limits (storemaxviewport in output/bands.h).
bool glmaxviewport(int dims[2]);

// Test hook: when set and returning true for a step ("display", "init", "config",
// "context", "current", "framebuffer"), that step fails as if EGL or OpenGL refused it.
extern std::function<bool(const char* step)> gloffail;

}  // namespace vx::gl
