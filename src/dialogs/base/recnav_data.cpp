#include "dialogs/base/recnav_data.h"

#include <utility>

#include "core/crystal_block.h"
#include "core/messages.h"

namespace vx {

void RecordNavigator::open(int n, bool adding, bool fresh)
{
  rec = n;
  addcount = adding ? 1 : 0;
  newflag = adding && fresh;
  table.load(rec);
}

void RecordNavigator::moveto(int n)
{
  rec = n;
  // The list that opened the dialog comes back on the record shown last.
  cb.curitem = rec - table.first();
  table.load(rec);
  view.ShowFields();
}

void RecordNavigator::unappend()
{
  table.remove(table.last());
  addcount--;
}

RecordMove RecordNavigator::next()
{
  if (!view.ReadFields()) return {};
  bool appended = false;
  if (rec >= table.last()) {
    if (std::string why = table.appendrefusal(); !why.empty()) return {false, std::move(why), false};
    if (!table.append()) return {};
    beep();
    addcount++;
    appended = true;
  }
  bool stored = false, declined = false;
  if (newflag || table.changed(rec)) {
    declined = true;
    if (view.AskSave()) {
      declined = false;
      std::string why = table.store(rec, newflag);
      if (!why.empty() || table.staysafterstore()) {
        if (appended) unappend();
        // The Next label goes back with the appended record; after a refusal the
        // dialog shows the record again once the refusal has been shown.
        if (why.empty()) view.ShowFields();
        const bool again = !why.empty();
        return {false, std::move(why), again};
      }
      stored = true;
    }
  }
  // A record left as it stands (unchanged, or No) stays only when OK would take it.
  // One appended in this opening and declined with No goes, as Last gives it up: the
  // record appended now takes its place.
  if (!stored) {
    if (std::string why = table.refusal(rec); !why.empty()) {
      if (declined && appended && addcount > 1) {
        table.remove(rec);
        addcount--;
        newflag = true;
        moveto(rec);
        return {true, {}};
      }
      if (appended) unappend();
      return {false, std::move(why), true};
    }
  }
  newflag = false;
  // The record reached is the appended one while appended records are pending.
  if (addcount != 0) newflag = true;
  moveto(rec + 1);
  return {true, {}};
}

RecordMove RecordNavigator::previous()
{
  if (rec <= table.first()) return {};
  if (!view.ReadFields()) return {};
  if (newflag || table.changed(rec)) {
    if (view.AskSave()) {
      std::string why = table.store(rec, newflag);
      if (!why.empty() || table.staysafterstore()) return {false, std::move(why)};
    } else if (addcount != 0) {
      table.remove(rec);
    }
    newflag = false;
  } else if (addcount != 0) {
    // An appended record is only kept by storing it.
    table.remove(rec);
  }
  addcount = 0;
  moveto(rec - 1);
  return {true, {}};
}

std::string RecordNavigator::ok() { return table.store(rec, newflag); }

void RecordNavigator::cancel()
{
  if (addcount != 0) table.remove(rec);
}

int listline(int curitem, int lines)
{
  if (lines <= 0) return -1;
  return curitem >= 0 && curitem < lines ? curitem : 0;
}

}  // namespace vx
