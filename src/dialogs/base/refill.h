// A radio box whose choice shows a dialog's fields again in another form (the frame in
// another unit): the fields are taken as typed, converted, and shown again.
#pragma once

#include <functional>

namespace vx {

class Validialog;

// Binds radio box id of dlg: at each choice the dialog's fields are taken without being
// refused (TakeFieldValues: a field that does not read keeps its variable), refill gets
// the selection (0 first) to convert the variables, and the fields show them again. An
// id that names no radio box of dlg asserts.
void BindRefill(Validialog& dlg, int id, std::function<void(int selection)> refill);

}  // namespace vx
