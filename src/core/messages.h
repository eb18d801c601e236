// The plain functions through which the core reaches the user: message box, limit
// warning, busy cursor, beep.
#pragma once

namespace vx {

// While one lives, msgbox and limitwarn show a text once: the same text again (the same
// cause met again, as in the later zones of one growth-zone drawing) is passed over.
// Scopes nest; what was shown is forgotten when the outermost one ends.
class MessageOnce {
public:
  MessageOnce();
  ~MessageOnce();
  MessageOnce(const MessageOnce&) = delete;
  MessageOnce& operator=(const MessageOnce&) = delete;
};

// Title of the box msgbox shows.
inline constexpr const char* kMessageTitle = "Message";

// The program's name: the title of every box and question that names none of its own,
// so that no window stands on the screen untitled.
inline constexpr const char* kProgramName = "VORIX";

// The refusal of a factor for central distances that is not greater than zero (the
// forms list's Multiply, the epitaxial relations' Rescale).
inline constexpr const char* kFactorNotPositive = "The factor must be greater than zero";

// Which boxes a state holds back: msgbox's notices say nothing while a rotation or a
// drag runs; the limit warnings and the boxes waiting for the end of a paint
// (core/deferred.h) are always shown.
enum class BoxKind { Notice, Always };

// What a box of a kind asked for now does.
enum class BoxNow {
  Open,  // it opens: no paint runs, nor (for a notice) a rotation or a drag
  Wait,  // the graphics window is painted: it waits for the end of the paint (the
         // error log for a notice, the deferred list for the others)
  Drop,  // a notice while a rotation or a drag runs: nothing (a text already waiting
         // in the log goes on waiting)
};

// The one answer to whether a box may open now: msgbox and limitwarn ask it, and so
// do the deferred list before it shows its boxes, the error log before it shows its
// texts (app/messagelog.h), the fill question of checkfill and the OpenGL band
// renderer's "OpenGL setup failed". A running output (sb.outbusy: a file, a print, a
// movie) changes nothing: no paint runs then.
BoxNow boxnow(BoxKind kind);

// Message box titled kMessageTitle; sent to the error log while the graphics window is
// painted; nothing at all while a rotation or a drag runs, nor for a text already shown
// inside the present MessageOnce (boxnow with BoxKind::Notice).
//
// Which road, msgbox or ui::message (core/ui.h). The two differ only when a box may
// not open (a paint, a rotation, a drag) and for repeats inside a MessageOnce; in any
// other state both show the same box at once.
// - msgbox carries the notices, titled "Message", of the layers that calculate, draw,
//   read and write: the engine and the core's model functions, the 2D drawing, the 3D
//   view and its exports, the data and settings files, the import back end
//   (import/import.h) and the writers of the output layer (output/writers.h). Such a
//   notice may come up inside a paint, a rotation or a drag (the menus stay usable
//   while the model spins), or once for each zone of one drawing: a face it cannot
//   fill, a corrected perspective, a file that does not open, a notice after a store.
// - ui::message carries every box titled otherwise ("Error", "Warning", a field's
//   caption), which is shown at once whatever runs, also inside those layers; the
//   refusals and results of what the user has just asked for (a dialog's OK, Next,
//   Last or button through the kit's ShowRefusal, with the notice a dialog's store
//   keeps for later, as the growth steps' "Times must increase ..."; an application
//   command, also one chosen while the model spins, as Save Graphics Window's "There
//   is no drawing in the graphics window to save" after its dialog's OK; an import
//   reader, symtoforms after its question); and the notices shown at once by design:
//   the space-group layer's symbol and operation notices, the symmetry-element code's
//   duplicate operations (deleted as they are reported, so they come up at the user's
//   calculation only) and the movie writers' (a movie started while the model spins
//   still says why it wrote nothing).
// - One call keeps a road the lines above do not give it, since the other would
//   change what the user sees: the Cartesian symmetry elements' "Too many symmetry
//   elements" stays on msgbox (it comes up again at every calculation of the crystal,
//   every zone of a growth-zone drawing, which runs inside a paint).
void msgbox(const char* text);

// "Limit reached for %s: %d" titled "Warning", always shown (once per text inside a
// MessageOnce); beeps when sounds are on. For a capacity of the calculated crystal
// (what beginning with "corners", "edges" or "faces", not of a section) a
// second line says what to do: "Reduce the number of forms, or remove forms with
// large indices." (of twins: "... forms or of twin laws, ...").
// It only warns: the caller clamps its counter and sets iabort. While the graphics
// window is painted (boxnow with BoxKind::Always says Wait) the box waits for
// showdeferred (core/deferred.h).
void limitwarn(int count, const char* what);

// Busy cursor on the graphics and start-up windows (nothing while spinning).
void busyon();
// Restores the windows' own cursors (nothing while spinning).
void busyoff();

// The system beep when sounds are on (start of an output, dialogs); beepdone at the end of an output.
void beep();
void beepdone();

}  // namespace vx
