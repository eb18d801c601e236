#include "dialogs/base/recnav_data.h"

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

bool RecordNavigator::stored()
{
  const std::string why = table.store(rec, newflag);
  if (!why.empty()) msgbox(why.c_str());
  return why.empty() && !table.staysafterstore();
}

bool RecordNavigator::next()
{
  if (!view.ReadFields()) return false;
  bool appended = false;
  if (rec >= table.last()) {
    if (!table.append()) return false;
    beep();
    addcount++;
    appended = true;
  }
  if (newflag || table.changed(rec)) {
    if (view.AskSave()) {
      if (!stored()) {
        if (appended) {
          table.remove(table.last());
          addcount--;
        }
        view.ShowFields();  // the Next label goes back with the appended record
        return false;
      }
    }
    newflag = false;
  }
  // The record reached is the appended one while appended records are pending.
  if (addcount != 0) newflag = true;
  moveto(rec + 1);
  return true;
}

bool RecordNavigator::previous()
{
  if (rec <= table.first()) return false;
  if (!view.ReadFields()) return false;
  if (newflag || table.changed(rec)) {
    if (view.AskSave()) {
      if (!stored()) return false;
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
  return true;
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
