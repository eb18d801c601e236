#include "core/deferred.h"

#include <utility>
#include <vector>

#include "core/messages.h"
#include "core/ui.h"

namespace vx {

namespace {

std::vector<std::pair<std::string, std::string>> waiting;

}  // namespace

void defermessage(const char* title, const char* text)
{
  std::string t = title ? title : "", m = text ? text : "";
  for (const auto& w : waiting)
    if (w.first == t && w.second == m) return;
  if (static_cast<int>(waiting.size()) >= kMaxDeferred) return;
  waiting.emplace_back(std::move(t), std::move(m));
}

void showdeferred()
{
  if (boxnow(BoxKind::Always) == BoxNow::Wait) return;
  // A box may start another paint that defers again: show a copy, then drop only it.
  auto boxes = std::move(waiting);
  waiting.clear();
  for (const auto& b : boxes) ui::message(b.first, b.second);
}

int ndeferred() { return static_cast<int>(waiting.size()); }

}  // namespace vx
