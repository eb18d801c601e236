// The dialogs' spacing and the small layout helpers built from it: a line of
// controls, a control on a line, a control taking the room its line has left, a
// label before its fields, a button sized like the standard ones, a least width.
#pragma once

#include <wx/defs.h>
#include <wx/sizer.h>
#include <wx/string.h>

class wxButton;
class wxWindow;

namespace vx {

// Spacing, in pixels. Every dialog places its controls with these. A new dialog uses
// kControlBorder around its controls (kTightBorder in a dense form or grid), kGroupGap
// between the groups of a row and kColumnGap between its columns; the other four keep
// the sizes of the dialogs laid out with them.
inline constexpr int kTightBorder = 2;    // around each control of a dense form or grid
inline constexpr int kSnugBorder = 3;     // around each control of a form of many small groups (print)
inline constexpr int kControlBorder = 4;  // around each control; between the controls of a line
inline constexpr int kLooseBorder = 5;    // around each control of the roomier forms
inline constexpr int kGroupGap = 10;      // between the groups or columns of a row; around a message
inline constexpr int kSnugGroupGap = 12;  // between the groups of a row of such a form
inline constexpr int kWideGroupGap = 16;  // between the large groups of a line
inline constexpr int kColumnGap = 20;     // between the columns of a dialog or its blocks of buttons

// Digits a Cartesian component field shows.
inline constexpr int kCartChars = 9;

// A control (or a group of them) on a line or in a grid, `border` pixels around it,
// centred across the line (align wxALIGN_CENTER centres it along the line too, as a
// grid cell; align takes the item's other flags too, wxRESERVE_SPACE_EVEN_IF_HIDDEN).
// sides limits the border to some sides (wxRIGHT: a gap after the control only; 0:
// none); a control centred across a column takes align wxALIGN_CENTER_HORIZONTAL.
void AddToRow(wxSizer* row, wxWindow* w, int border = kControlBorder, int align = wxALIGN_CENTER_VERTICAL,
              int sides = wxALL);
void AddToRow(wxSizer* row, wxSizer* group, int border = kControlBorder, int align = wxALIGN_CENTER_VERTICAL,
              int sides = wxALL);
// A control that takes the room its line has left (a text before the line's button),
// `border` pixels on the sides given around it.
void AddStretchedToRow(wxSizer* row, wxWindow* w, int border = kControlBorder, int sides = wxALL);
// A new line of controls below the others of body, `border` pixels around it.
wxBoxSizer* AddRow(wxSizer* body, int border = 0);

// A label before its field or fields, as one group: a line of its own, or put on a
// line with AddToRow. Each field given to Field stands `gap` pixels after what stands
// before it, all centred across the line; a field of proportion 1 takes the room the
// group has left (the group added with wxEXPAND). CreateLabelled makes the group and
// its label at once, so that the fields made in the same expression,
//   AddToRow(row, CreateLabelled(this, kIdLetterText, "Form letter:")->Field(CreateField(this, kIdLetter, 1)));
// come after the label among the windows as they do on the line. The fields are bound
// by their own calls (CreatePatternChoice, CreateChoice, Attach* for a CreateField).
class LabelledFields : public wxBoxSizer {
public:
  LabelledFields(wxWindow* parent, int labelid, const wxString& label, int gap);
  // The next field; returns the group, for the field after it.
  LabelledFields* Field(wxWindow* field, int proportion = 0);

private:
  int gap;
};
LabelledFields* CreateLabelled(wxWindow* parent, int labelid, const wxString& label, int gap = kControlBorder);

// A button at least as high as the standard ones (ButtonSize) and at least `width`
// device-independent pixels wide: the standard width when width is 0, its label's
// width alone when width is negative. A label longer than that widens it.
wxButton* CreateSizedButton(wxWindow* parent, int id, const wxString& label, int width = 0);
// Makes w at least `width` device-independent pixels wide, wider when its contents need
// it (its best width), so that what stands after it lines up; its height stays its own.
void SetMinWidth(wxWindow* w, int width);

}  // namespace vx
