// vxedit commands of the forms list.
#include "vxedit.h"

#include "dialogs/crystal/formslist_data.h"

namespace vx::edit {
namespace {

// The forms list's Multiply button: every central distance (with "all", every length
// of the model) times the factor.
const Register kMultiply{"multiply", "FACTOR [all]", "multiplies the central distances (all: every length)",
                         [](const Args& a) {
                           if (a.size() != 1 && !(a.size() == 2 && a[1] == "all")) return argcount(a, 99, "multiply");
                           double f = 0;
                           if (!realarg(a, 0, f)) return false;
                           return done(multiplyforms(f, a.size() == 2));
                         }};

}  // namespace
}  // namespace vx::edit
