// The window half of a record dialog as the window-free tests drive it: the cases type
// into the adapter's copy themselves; a refused field is simulated by fieldsok.
#pragma once

#include <string>

#include "core/messages.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/base/validators_data.h"

namespace vx::test {

inline constexpr const char* kSaveQuestion = "Save changes to current form?";

class FakeView : public RecordView {
public:
  FakeView() = default;
  explicit FakeView(const char* q) : question(q) {}
  const char* question = kSaveQuestion;
  bool fieldsok = true;
  int shows = 0;
  bool ReadFields() override { return fieldsok; }
  void ShowFields() override { shows++; }
  bool AskSave() override
  {
    if (sb.nosave) return true;
    return ui::question(ui::Ask::YesNo, "Save Changes", question) == ui::Answer::Yes;
  }
};

// OK as a record dialog gives it once its fields are read: the driver's ok(), whose
// refusal the dialog shows in a box titled kMessageTitle. True when it stored.
template <class Driver>
bool pressok(Driver& d)
{
  const std::string why = d.ok();
  ShowRefusal(Refusal(why, kMessageTitle));
  return why.empty();
}

// Next and Last as a record dialog gives them: the driver's move, whose refusal the
// dialog shows as OK's. True when it moved.
inline bool showmove(const RecordMove& move)
{
  ShowRefusal(Refusal(move.refusal, kMessageTitle));
  return move.moved;
}
template <class Driver>
bool pressnext(Driver& d)
{
  return showmove(d.next());
}
template <class Driver>
bool presslast(Driver& d)
{
  return showmove(d.previous());
}

}  // namespace vx::test
