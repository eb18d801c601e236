// Validialog: the base class of the program's modal dialogs, and the kit they are
// built with.
//
// How to add a dialog (example: Cfacecurs, facecurs.h/.cpp and facecurs_data.h/.cpp):
//  1. Window-free half in <name>_data.h/.cpp beside the dialog: a struct of what it
//     shows, a copy-in and a copy-back function with the conversions and clamps.
//     Every *_data.cpp is compiled into the headless library (no wx header in it) and
//     tested in tests/dialogs/<name>_data_test.cpp by vorix_tests, without a display.
//     Field parsing and range messages are in validators_data.h.
//  2. The class derives from Validialog, its event table at the top of its file;
//     its control ids are named in the class (kId...), and the tests use the names.
//     Only the kit binds handlers at run time (Bind), for the controls it builds.
//  3. RunDialog: copy in; Create(parent, title, "STR_KEY") (the key names the page
//     hidd_key.htm: list the key in validialog_data.cpp, the page in data/html and
//     wxVorix.hhp); build the controls; ShowModalWithDefault(); copy back on kIdOk only.
//     Callers open it with runone<D> (modedialog.h).
//  4. Sizers only, with kitlayout.h's spacing: AddRow for a line, AddToRow for a
//     control on it or in a grid (its border on some sides only: sides),
//     AddStretchedToRow for one that takes the room its line has left, CreateLabelled
//     for a label before a field or fields of a line, CreateSizedButton for a button
//     with a width of its own, SetMinWidth for a least width; LayoutDialog(body) adds
//     the OK / Cancel / Help row and fits the window.
//  5. Every field is the kit's, as wide as its digits (FieldWidth), and is built and
//     bound in one call: a label and its number CreateNumField (one item) or
//     AddNumberRow (two cells of a line or grid), with limits or without; the indices
//     of a face or direction AddIndexRow (CreateIndexField in a grid the kit does not
//     build; IndexVars for the mode); a colour CreateColourRow, or AddColourGridRow
//     in a CreateColourGrid, bound to an Rgb (the kit paints the swatch and answers
//     Select: ColourPick); a check box CreateCheckBox; a choice CreateRadioGroup,
//     CreateUntitledRadioGroup (no title) or CreateChoice; a pattern
//     CreatePatternChoice; a whole number stepped by arrows CreateSpinField
//     (spinfield.h). Any other field is a CreateField, labelled by CreateLabelled on
//     a line, and, like any other control, is bound with Attach* (an id the dialog
//     does not have asserts).
//  6. Enable rules in one EVT_UPDATE_UI handler (run again before OK validates).
//  7. A refusal has one road: the check (window-free half, core store, the field
//     validators, the Z-matrix's orientation rule and conversion, the twins' Add,
//     the settings the bars store) returns its text, empty when nothing is refused,
//     or a Refusal with its title when the box is not titled kRefusalTitle and its
//     sign when the title does not call for it (validators_data.h), and the caller
//     shows it (ShowRefusal); nothing that checks opens a box. A check across fields
//     that the validators cannot make goes into OkRefusal: OK runs the enable rules,
//     validates and takes every field, then asks it, and a refusal keeps the dialog
//     open. No dialog handles kIdOk or overrides TransferDataFromWindow: a record
//     dialog's OkRefusal stores the record, and Next and Last return the store's
//     refusal the same way (Recordialog), as Next does a record the table refuses to
//     append. A notice a store keeps for later takes the same road.
//     A core act gives its refusal in one of two shapes, and its header says which:
//     - An act that is either done or refused returns its refusal: the text, empty
//       when it was done (storetwinop, storestriation, applytwinsettings), or the
//       texts of every fault its check finds, in order, one box each (storerelation).
//     - An act that asks a question or warns of a full table before it acts, or that
//       gives something besides (the new crystal, whether a fill's face was found),
//       returns that; its refusal is a function of its own, which the caller asks and
//       shows first (nostriation before deletestriation, twinaddrefusal before
//       addtwinop, duplicaterefusal before duplicateguest, fillrefusal before
//       storefill). Called against its refusal, the act does nothing, without a word.
//     No act returns a refusal beside another result, and none shows one. A refusal
//     that names and focuses one field is that field's check, asked as the field is
//     read (epibarrefusal and epitransrefusal before epibarstore).
//  8. Taking the fields: TakeFields, every field read and in range (stopping at the
//     first that is not), for OK and a button that acts on the values before OK (Get
//     Angle, Apply, Done); TakeFieldValues, as typed without the range check, for a
//     change that fills the fields again (another unit: BindRefill, refill.h) and for
//     a button that keeps what stands in the fields (the palette's Save and Defaults,
//     the pen plotter's Get Data). A number typed into a field of the graphics
//     window's bars is read under its field's rule (barfield_data.h): readbarnumber
//     returns the number or the refusal for the bar to show (the stereo angle, read
//     at each keystroke); readbarfield reads it and shows its refusal at once (the
//     rescale and rotation buttons, the perspective field, the epitaxy bar's
//     Calculate).
//  9. A list of records with Add, Revise and Delete derives from Listdialog
//     (listdialog.h): it gives ListLines and the record openers (AddRecord,
//     ReviseRecord, DeleteRecord), names its ids with BindList, and the kit fills
//     the list, keeps the selection and takes the fields before each action (a
//     field that does not read refuses it). The record dialog derives from
//     Recordialog (recordialog.h).
// 10. A dialog that differs in the Cartesian mode only in its fields (indices or a
//     vector) is a C class with hooks for them and a Q class beside it that
//     overrides them; the mode picks the class (modedialog.h).
// 11. Add the dialog to tests/dialogs/gallery_test.cpp (layout check, picture).
//
// OK and Cancel are the toolkit's ids wxID_OK and wxID_CANCEL (kIdOk, kIdCancel). OK
// is the kit's own (OnOk, step 7): the enable rules run, TakeFields validates and
// takes every field, OkRefusal is asked, and the dialog ends with kIdOk only when
// nothing refuses. Cancel, the close box and Escape are the toolkit's: the dialog
// ends with kIdCancel and no field is taken.
//
// Also here: the help viewer the dialogs show their pages in.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/dialog.h>
#include <wx/string.h>

#include "dialogs/base/kitlayout.h"
#include "dialogs/base/rgb_data.h"
#include "dialogs/base/validators_data.h"

class wxCheckBox;
class wxChoice;
class wxDC;
class wxFlexGridSizer;
class wxHtmlHelpController;
class wxListBox;
class wxPaintEvent;
class wxRadioBox;
class wxSizer;
class wxSizerItem;
class wxStaticText;
class wxTextCtrl;

namespace vx {

// Control ids shared by every dialog. The OK id is also the end code of a confirmed dialog.
inline constexpr int kIdOk = wxID_OK;          // 5100
inline constexpr int kIdCancel = wxID_CANCEL;  // 5101
inline constexpr int kIdHelp = 18435;
static_assert(kIdOk == 5100 && kIdCancel == 5101, "the dialogs' ids are the toolkit's OK and Cancel");

// The labels of the standard button row; help false leaves the Help button out, a
// null ok the OK button (Cancel then closes a dialog that only shows results), a
// null cancel the Cancel button (Escape and the close box then press OK).
struct ButtonRow {
  const char* ok = "OK";
  const char* cancel = "Cancel";
  bool help = true;
};

// Ids of a colour row: the three component fields, the swatch and the Select button.
struct ColourRowIds {
  int label, red, green, blue, swatch, select;
};

// What a colour row's Select button gives the picker and does after a pick: `what`
// names the colour being chosen ("fill"); `after`, when set, runs once a pick has
// filled the row and the dialog has been repainted (a colour stored at once, a title).
struct ColourPick {
  ColourPick(std::string what, std::function<void()> after = {}) : what(std::move(what)), after(std::move(after)) {}
  std::string what;
  std::function<void()> after;
};

// The two cells of a label and its number field in a grid or on a line
// (Validialog::AddNumberRow): the label and the field `chars` digits wide (FieldWidth)
// named name, both centred across the row with `border` pixels around them.
struct NumberCells {
  int labelid;  // wxID_ANY when nothing refers to the label
  wxString label;
  int id;
  int chars;
  wxString name = "text";
  int border = 0;
};

// The variables of the index fields of a face or direction, in the mode of the dialog:
// whole indices shown `chars` digits wide, or the real components of a Cartesian
// vector (kCartChars digits). Component k is hkl[k] or cart[k]; a dialog of two
// triples or more binds them from one array.
struct IndexVars {
  IndexVars(int* hkl, int chars) : hkl(hkl), chars(chars) {}
  IndexVars(double* cart) : cart(cart), chars(kCartChars) {}

  int* hkl = nullptr;
  double* cart = nullptr;
  int chars;
};

// A dialog's title and the key of its help page, as Create takes them: what a dialog of
// two modes (modedialog.h) has of each.
struct DialogTitle {
  const char* text;
  const char* key;
};

class Validialog : public wxDialog {
public:
  Validialog() = default;
  ~Validialog() override = default;

  // Creates the window at (30, 30) with caption, system menu and close box, and sets
  // the help page from the title key. Controls inside static boxes and panels are
  // validated too. False when the window cannot be created.
  bool Create(wxWindow* parent, const wxString& title, const wxString& titlekey);
  // Makes OK (when the dialog has one) the default button, and gives it the focus when
  // no control above the button row takes it; applies the enable rules, shows the
  // dialog modally and returns its end code.
  int ShowModalWithDefault();

  // Layout: the body above the standard button row (Help on the left, Cancel and OK
  // on the right, the same place in every dialog); the window fits its contents and
  // is at least as wide as its title needs (TitleWidth).
  void LayoutDialog(wxSizer* body, const ButtonRow& buttons = {});

  // Binding of a control, looked up by id among all descendants. The control keeps
  // its own copy of the validator. An id no control has asserts. A number field with
  // limits refuses a number outside [min, max]; one without (the overloads without
  // min and max) takes any number.
  void AttachIntValidator(int id, int* value, int min, int max);
  void AttachIntValidator(int id, int* value);
  void AttachDoubleValidator(int id, double* value, double min, double max);
  void AttachDoubleValidator(int id, double* value);
  // A component of a Cartesian vector (wxCartValidator), unchecked.
  void AttachCartValidator(int id, double* value);
  // The label the number validator of control id names its field by in its messages,
  // where the label beside the field (FieldLabel) would not say which field it is.
  void SetFieldLabel(int id, const wxString& label);
  // These set the control at once, before the dialog is shown.
  void AttachChoiceValidator(int id, int* value);
  void AttachRadioBoxValidator(int id, int* value);
  void AttachCheckBoxValidator(int id, bool* value);
  // A text field without a character filter (titles, names, paths); maxlength > 0
  // keeps the user from typing more characters than the record the text goes to holds.
  void AttachTextValidator(int id, wxString* value, int maxlength = 0);

  // Titled controls, each bound to its variable. A labelled number field of `chars`
  // digits (FieldWidth) with its range, or without limits; the sizer holds the label
  // (id labelid) and the field on one line.
  wxSizer* CreateNumField(wxWindow* parent, int labelid, int id, const wxString& label, int* value, int min,
                          int max, int chars);
  wxSizer* CreateNumField(wxWindow* parent, int labelid, int id, const wxString& label, int* value, int chars);
  wxSizer* CreateNumField(wxWindow* parent, int labelid, int id, const wxString& label, double* value, double min,
                          double max, int chars);
  wxSizer* CreateNumField(wxWindow* parent, int labelid, int id, const wxString& label, double* value, int chars);
  // A label and its number field as two cells of a grid or a line, bound to value
  // with its range or without limits; a grid lists each field once.
  void AddNumberRow(wxWindow* parent, wxSizer* grid, const NumberCells& cells, int* value, int min, int max);
  void AddNumberRow(wxWindow* parent, wxSizer* grid, const NumberCells& cells, int* value);
  void AddNumberRow(wxWindow* parent, wxSizer* grid, const NumberCells& cells, double* value, double min, double max);
  void AddNumberRow(wxWindow* parent, wxSizer* grid, const NumberCells& cells, double* value);
  // The indices of a face or direction: the label (id labelid), then the three fields
  // ids bound to vars in its mode (IndexVars), each centred across the row with `gap`
  // pixels after it.
  void AddIndexRow(wxWindow* parent, wxSizer* row, int labelid, const wxString& label, const int (&ids)[3],
                   const IndexVars& vars, int gap = 0);
  // Field id for component k of vars, as wide as its mode shows and bound to it, named
  // name; for the index fields of a grid the kit does not build.
  wxTextCtrl* CreateIndexField(wxWindow* parent, int id, const IndexVars& vars, int k, const wxString& name = "text");
  // A check box labelled label, bound to value (it shows value at once).
  wxCheckBox* CreateCheckBox(wxWindow* parent, int id, const wxString& label, bool* value);
  // A choice of entries bound to value, the index of the entry chosen (shown at once).
  wxChoice* CreateChoice(wxWindow* parent, int id, const wxArrayString& entries, int* value);
  // A titled group of radio buttons, laid out in `columns` columns.
  wxRadioBox* CreateRadioGroup(wxWindow* parent, int id, const wxString& title, const wxArrayString& choices,
                               int columns, int* value);
  // The same group without a title, for a choice its place and its buttons explain
  // (a "-" in a layout): the border is drawn whole, where any title, however short,
  // would be drawn across it.
  wxRadioBox* CreateUntitledRadioGroup(wxWindow* parent, int id, const wxArrayString& choices, int columns, int* value);
  // "Color (RGB):", the three component fields (0..255) bound to the components of
  // colour, the swatch and "Select...". The kit paints the swatch in the colour typed
  // so far (a component that does not read shows its variable) and repaints it alone,
  // without erasing, at each component typed. It answers the button itself: the
  // picker opens on the row as typed (PickColour, with pick.what; a field that does
  // not read at its variable), and a confirmed pick goes into the colour and the
  // fields, repaints the dialog and runs pick.after. A cancelled pick changes nothing.
  wxSizer* CreateColourRow(wxWindow* parent, const ColourRowIds& ids, Rgb& colour, ColourPick pick);
  // The same row as the six cells of a grid of six columns (label, R, G, B, swatch,
  // the Select button, "Select..." unless select names it), for a dialog that lists
  // several colours under one header.
  void AddColourGridRow(wxWindow* parent, wxFlexGridSizer* grid, const ColourRowIds& ids, const wxString& label,
                        Rgb& colour, ColourPick pick, const wxString& select = "Select...");
  // The grid AddColourGridRow fills, with its line of column heads: blank, the three
  // component names, blank, blank.
  static wxFlexGridSizer* CreateColourGrid(wxWindow* parent, const wxString& red = "R", const wxString& green = "G",
                                           const wxString& blue = "B");
  // The colour row's three fields to (or from) their variables, and nothing else: the
  // swatch and the picker need the colour only. A field holding no number leaves its
  // variable.
  void TransferColour(const ColourRowIds& ids, bool toWindow);
  // The colour picker opens on colour for `what` ("form"); on OK colour takes its
  // pick. False when the picker was cancelled. The caller puts the pick into the
  // row's colour and shows it with TransferColour, so that the validators stand for
  // the texts shown (typing an earlier text back is a change). A colour row's Select
  // button runs it itself; a dialog calls it for a pick that starts elsewhere (a
  // double-clicked list line).
  bool PickColour(Rgb& colour, const char* what);
  // The packed colour the row's swatch was last painted in, -1 before its first paint.
  int SwatchColour(const ColourRowIds& ids) const;
  // A black-and-white pattern choice (entries patternentry) bound to *pattern; a
  // stored pattern outside the entries opens on the nearest one (patternchoice), so
  // OK never stores a pattern the choice lacks.
  wxChoice* CreatePatternChoice(wxWindow* parent, int id, int* pattern);
  // A grid of three columns for the pattern and pen of several line kinds, its
  // header row (" ", "B/w pattern", "Pen no.") filled: the blank cell has id blankid,
  // the two titles labelid. AddPatternPenRow adds the line kinds.
  wxFlexGridSizer* CreatePatternPenGrid(wxWindow* parent, int blankid, int labelid);
  // One line kind of a pattern and pen grid of three columns: its label (id
  // labelid), its pattern choice (at least 72 pixels wide) and its pen field, which
  // takes any whole number.
  void AddPatternPenRow(wxWindow* parent, wxFlexGridSizer* grid, int labelid, const wxString& label, int choiceid,
                        int penid, int* pattern, int* pen);
  // A caption above a single-selection list as wide as the caption; returns the
  // sizer holding both (the caller adds it to its layout and fills the list).
  wxSizer* CreateTitledListBox(wxWindow* parent, int capid, int listid, const wxString& caption, int listheight);
  // Sets the label of a control; a null text sets an empty label.
  void SetChildLabel(int id, const char* text);

  // Every validated field below the dialog into its variable, going on past a field
  // that does not read (its variable keeps the value last taken): before a change
  // that fills the fields again (another unit, another axis system) and must not be
  // refused. Returns the fields that did not read, (id, text) in window order.
  std::vector<std::pair<int, wxString>> TakeFieldValues();

  // Integer typed into field id as far as it reads, else fallback (a swatch follows
  // the typing without touching the variable).
  int TypedInt(int id, int fallback) const;
  // Text of text field id, empty when there is none.
  wxString FieldText(int id) const;

  // Runs the dialog's EVT_UPDATE_UI handler over all its controls now.
  void ApplyEnableRules();
  // Every field of the dialog validated and taken into its variable; false (the
  // field's message shown) when one does not read.
  bool TakeFields();

  void OnHelp(wxCommandEvent& event);
  // OK: the enable rules run (a field they disable is not read), every field is
  // validated and taken, then OkRefusal is asked; it ends the dialog when nothing
  // refuses, else shows the refusal (ShowRefusal) and the dialog stays open.
  void OnOk(wxCommandEvent& event);

  const wxString& HelpPage() const { return helppage; }
  int CaptionWidth() const { return capwidth; }

  // A new title widens the window when the title needs more room than it has.
  void SetTitle(const wxString& title) override;

protected:
  // Checks across fields that the validators cannot make, asked by OK once every
  // field has been taken into its variable (after the enable rules); nothing by default.
  virtual Refusal OkRefusal() { return {}; }

  wxString helppage;  // file name of the dialog's page in the help book
  int capwidth = 0;   // pixels; set by CreateTitledListBox
  wxString caption;   // caption last passed to it
  wxSizerItem* titlespace = nullptr;  // LayoutDialog's spacer as wide as the title needs

private:
  // A colour row of the dialog: its ids, its colour, its picker's word and step, and
  // the colour last painted.
  struct ColourRow {
    ColourRowIds ids;
    Rgb* colour;
    ColourPick pick;
    int painted = -1;
  };

  // The colour row's three fields bound to their components, 0..255, and named by
  // the row's label and the component; their text repaints the row's swatch, the
  // dialog's paint paints every row's, and its Select button runs oncolourselect.
  void bindcolour(const ColourRowIds& ids, const wxString& label, Rgb& colour, ColourPick pick);
  // The row's colour as typed so far: a component that does not read is its variable's.
  Rgb typedcolour(const ColourRow& row) const;
  void oncolourtext(wxCommandEvent& event);
  void oncolourselect(wxCommandEvent& event);
  void paintswatches(wxPaintEvent& event);

  std::vector<ColourRow> colourrows;

  wxDECLARE_EVENT_TABLE();
};

// Shows a page of the help book ("hidd_colors.htm") in the start-up window's help
// viewer, after making the start-up directory current; with beside (the dialog whose
// Help button asked), the viewer is placed beside that window and the other dialogs
// open, not over them (PlaceBeside), and when that window closes, it moves off the
// dialogs still open if it covers one.
void ShowHelpTopic(const wxString& page, wxWindow* beside = nullptr);
// The start-up window installs its help controller here (not owned; null removes it).
void SetHelpController(wxHtmlHelpController* ctrl);
// Replaces the display of a help page (tests); an empty function restores the controller.
void SetHelpDisplay(std::function<void(const wxString&)> show);

// Width in pixels of the text in the dialog font.
int DialogTextWidth(wxWindow* win, const wxString& text);
// Width in pixels a window needs so that the window manager shows its whole title: the
// title in the bold system font and the room of the title bar's buttons either side
// of a centred title. Every dialog and message box is at least this wide.
int TitleWidth(wxWindow* win, const wxString& title);
// Width in pixels of a text field that shows `chars` digits in the dialog font, with
// the room the toolkit needs beside the text. Every field of the dialogs has its width
// from here.
int FieldWidth(wxWindow* win, int chars);
// Width in pixels of a text field that shows text whole in the field's own font, with
// the room the toolkit needs beside the text; known before the field is first shown.
int FieldWidthFor(const wxWindow* field, const wxString& text);
// A text field FieldWidth(chars) wide without a label, for the grids and rows the kit
// does not build (the caller binds it with Attach*): text stands in it until a
// validator fills it, name is the window's name.
wxTextCtrl* CreateField(wxWindow* parent, int id, int chars, const wxString& text = wxString(),
                        const wxString& name = "text");
// Fills the rectangle of control id of win with the colour (each component clamped
// to 0..255), outlined by the context's current pen. Dialogs place an empty static
// text where a swatch is to appear and call this from their paint handler.
void PaintColourSwatch(wxDC& dc, wxWindow* win, int r, int g, int b, int id);
// Selects index, clamped to the list; an empty list is left alone.
void SetListSelection(wxListBox* list, int index);

}  // namespace vx
