#include "dialogs/base/besidemodal.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

namespace vx {

void KeepUsableBesideModal(wxTopLevelWindow* win)
{
  GtkWidget* window = win ? win->GetHandle() : nullptr;
  if (!window || UsableBesideModal(win)) return;
  GtkWindowGroup* group = gtk_window_group_new();
  gtk_window_group_add_window(group, GTK_WINDOW(window));  // the window keeps the group
  g_object_unref(group);
}

bool UsableBesideModal(wxTopLevelWindow* win)
{
  GtkWidget* window = win ? win->GetHandle() : nullptr;
  return window && gtk_window_has_group(GTK_WINDOW(window));
}

}  // namespace vx
