#include "dialogs/base/besidemodal.h"

#include <dlfcn.h>

#include <wx/toplevel.h>

namespace vx {

namespace {

// The few GTK calls needed, looked up in the toolkit the program runs on (the
// toolkit's library is loaded by wxWidgets; its headers are not needed for them).
using GroupNew = void* (*)();
using GroupAdd = void (*)(void* group, void* window);
using HasGroup = int (*)(void* window);
using Unref = void (*)(void* object);

template <class F>
F gtkcall(const char* name)
{
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

void KeepUsableBesideModal(wxTopLevelWindow* win)
{
  static const auto groupnew = gtkcall<GroupNew>("gtk_window_group_new");
  static const auto groupadd = gtkcall<GroupAdd>("gtk_window_group_add_window");
  static const auto unref = gtkcall<Unref>("g_object_unref");
  void* window = win ? static_cast<void*>(win->GetHandle()) : nullptr;
  if (!window || !groupnew || !groupadd || !unref || UsableBesideModal(win)) return;
  void* group = groupnew();
  groupadd(group, window);  // the window keeps the group
  unref(group);
}

bool UsableBesideModal(wxTopLevelWindow* win)
{
  static const auto hasgroup = gtkcall<HasGroup>("gtk_window_has_group");
  void* window = win ? static_cast<void*>(win->GetHandle()) : nullptr;
  return window && hasgroup && hasgroup(window) != 0;
}

}  // namespace vx
