#include "app/pointercursor.h"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/cursor.h>
#include <wx/window.h>

#include <X11/extensions/XInput2.h>

namespace vx {

namespace {

// The display when it is an X11 one, else null.
GdkDisplay* x11display()
{
  GdkDisplay* display = gdk_display_get_default();
  return display && GDK_IS_X11_DISPLAY(display) ? display : nullptr;
}

GdkDevice* pointerof(GdkDisplay* display) { return gdk_seat_get_pointer(gdk_display_get_default_seat(display)); }

// Defines shape as the cursor of the toplevel X window of window, for the pointer
// device where GTK defines it so (XInput 2), else for the core pointer: GTK defines the
// cursor the pointer shows over a toplevel window and all its parts there.
void define(GdkDisplay* display, GdkDevice* pointer, GdkWindow* window, ::Cursor shape)
{
  Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
  const ::Window toplevel = GDK_WINDOW_XID(gdk_window_get_toplevel(window));
  if (pointer && GDK_IS_X11_DEVICE_XI2(pointer))
    XIDefineCursor(xdisplay, gdk_x11_device_get_id(pointer), toplevel, shape);
  else
    XDefineCursor(xdisplay, toplevel, shape);
}

}  // namespace

void showbusynow(std::initializer_list<wxWindow*> windows, const wxCursor& busy)
{
  GdkDisplay* display = x11display();
  if (!display || !busy.IsOk() || !busy.GetCursor()) return;
  GdkDevice* pointer = pointerof(display);
  const ::Cursor shape = gdk_x11_cursor_get_xcursor(busy.GetCursor());
  for (wxWindow* win : windows) {
    GtkWidget* widget = win ? win->GetHandle() : nullptr;
    GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
    if (window) define(display, pointer, window, shape);
  }
  // A round trip: the server has the cursor before the work starts.
  gdk_display_sync(display);
}

void showcursornow()
{
  GdkDisplay* display = x11display();
  if (!display) return;
  GdkDevice* pointer = pointerof(display);
  // Asked of the display: a window of this program, or none.
  GdkWindow* under = pointer ? gdk_device_get_window_at_position(pointer, nullptr, nullptr) : nullptr;
  if (!under) return;
  // A window without a cursor of its own shows its parent's.
  GdkCursor* cursor = nullptr;
  for (GdkWindow* w = under; w && !cursor && gdk_window_get_window_type(w) != GDK_WINDOW_ROOT;
       w = gdk_window_get_parent(w))
    cursor = gdk_window_get_cursor(w);
  if (!cursor) return;
  define(display, pointer, under, gdk_x11_cursor_get_xcursor(cursor));
  gdk_display_sync(display);
}

}  // namespace vx
