#include "app/pointercursor.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <X11/extensions/XInput2.h>

namespace vx {

void showcursornow()
{
  GdkDisplay* display = gdk_display_get_default();
  if (!display || !GDK_IS_X11_DISPLAY(display)) return;
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  // Asked of the display: a window of this program, or none.
  GdkWindow* under = pointer ? gdk_device_get_window_at_position(pointer, nullptr, nullptr) : nullptr;
  if (!under) return;
  // A window without a cursor of its own shows its parent's; GTK defines the cursor the
  // pointer shows on the toplevel window, for the pointer device.
  GdkCursor* cursor = nullptr;
  for (GdkWindow* w = under; w && !cursor && gdk_window_get_window_type(w) != GDK_WINDOW_ROOT;
       w = gdk_window_get_parent(w))
    cursor = gdk_window_get_cursor(w);
  if (!cursor) return;
  Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
  const ::Window toplevel = GDK_WINDOW_XID(gdk_window_get_toplevel(under));
  const ::Cursor shape = gdk_x11_cursor_get_xcursor(cursor);
  if (GDK_IS_X11_DEVICE_XI2(pointer))
    XIDefineCursor(xdisplay, gdk_x11_device_get_id(pointer), toplevel, shape);
  else
    XDefineCursor(xdisplay, toplevel, shape);
  gdk_display_flush(display);
}

}  // namespace vx
