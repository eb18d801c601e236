// The record side of the list/record dialogs, without a window: the record shown,
// the records appended during one opening and the new flag, and what Next, Last, OK
// and Cancel do with them. A dialog supplies two halves: an adapter that knows its
// table (bounds, append, remove, load, compare, store) and a view that moves the
// edited copy between the fields and the adapter and asks the save question.
#pragma once

#include <string>

namespace vx {

// One table of records, seen through the copy the dialog edits. Records are 1-based
// table positions; first..last is the run the dialog steps through.
class RecordAdapter {
public:
  virtual ~RecordAdapter() = default;
  virtual int first() const = 0;
  virtual int last() const = 0;
  // What refuses a record appended now, empty when nothing does (always, by default):
  // Next shows it and stays. A full table is append's warning, not this refusal.
  virtual std::string appendrefusal() const { return {}; }
  // Appends a record with its defaults after last(); false (warned) when the table is full.
  virtual bool append() = 0;
  // Removes record n, a record appended during this opening (the last of the run).
  virtual void remove(int n) = 0;
  // The stored record n into the edited copy.
  virtual void load(int n) = 0;
  // Whether the edited copy differs from stored record n.
  virtual bool changed(int n) const = 0;
  // The edited copy into record n: an empty text when it is stored, else what refuses
  // it (nothing stored then).
  virtual std::string store(int n, bool isnew) = 0;
  // After a store that was not refused: whether Next and Last stay on the record all
  // the same; never by default.
  virtual bool staysafterstore() const { return false; }
  // What refuses stored record n as it stands, as store would refuse it: empty when
  // nothing does (always, by default). Next does not leave such a record in the table
  // unasked: a record appended with values that OK refuses, or one kept by No.
  virtual std::string refusal(int n) const { return {}; }
};

// What Next or Last did: moved to another record, or stayed. A refusal (nothing
// stored, nothing appended) kept the record shown; its text is here for the dialog to
// show, as it shows OK's (Recordialog: in a box titled kRefusalTitle). When showagain
// is set the dialog then shows the record again (ShowFields), its Next label as
// before the move: after a store or the record refused, not after a record that could
// not be appended (the fields keep what was typed).
struct RecordMove {
  bool moved = false;
  std::string refusal;
  bool showagain = false;
  explicit operator bool() const { return moved; }
};

// The window half: fields and the save question.
class RecordView {
public:
  virtual ~RecordView() = default;
  // Fields into the edited copy; false (with a message) when a field is refused, and
  // the dialog then stays on the record.
  virtual bool ReadFields() = 0;
  // The edited copy, the title line and the Next label into the window.
  virtual void ShowFields() = 0;
  // The save-changes question of the record's kind (Yes without asking under `nosave`).
  virtual bool AskSave() = 0;
};

class RecordNavigator {
public:
  RecordNavigator(RecordAdapter& table, RecordView& view) : table(table), view(view) {}

  // Starts on record n; adding means the caller has just appended it. The appended
  // record counts as new (asked about before it is left) unless fresh is false: a
  // caller that appended it with values of its own.
  void open(int n, bool adding) { open(n, adding, adding); }
  void open(int n, bool adding, bool fresh);

  // Next: appends a record when the shown one is the last of the run, asks about a
  // changed or new record and moves on. Stays on a refused field, a full table, a
  // record the table refuses to append (appendrefusal, before any question), a
  // refused store, or a record left unstored that the table refuses as it stands
  // (the refusal returned, nothing shown); but a record appended in this opening that
  // the table refuses, declined with No, is removed and the record appended now shown
  // in its place.
  RecordMove next();
  // Last: asks about a changed or new record (an appended one declined is removed)
  // and moves back. Stays on the first record, a refused field or a refused store.
  RecordMove previous();
  // OK, once the dialog has read the fields: the record stored. Empty when it is
  // (the dialog then ends), else the store's refusal for the dialog to show.
  std::string ok();
  // Cancel: the shown record goes again when it was appended during this opening.
  void cancel();

  int shown() const { return rec; }
  int added() const { return addcount; }
  bool isnew() const { return newflag; }
  // "Add" while appended records are pending, else "Revise".
  const char* verb() const { return addcount != 0 ? "Add" : "Revise"; }
  // Whether Next appends ("New ..." label) rather than moves.
  bool atend() const { return rec >= table.last(); }

private:
  void moveto(int n);
  // Next gives up the record it appended.
  void unappend();

  RecordAdapter& table;
  RecordView& view;
  int rec = 0;        // the record shown
  int addcount = 0;   // records appended in this opening and not yet given up
  bool newflag = false;  // the shown record was appended and has not been stored
};

// The line a list selects: curitem when the list has it, else the first line; -1
// for an empty list.
int listline(int curitem, int lines);

}  // namespace vx
