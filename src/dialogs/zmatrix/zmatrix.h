// Czmatrix, "Construct Molecule from Z-matrix": the Z-matrix molecule tool's dialog. A
// grid of ten rows scrolls over the tool's Z-matrix (zmatrix/zmatrix.h); commands insert,
// delete, clear and move rows; the nine orientation fields place the molecule; Read
// and Write keep the Z-matrix in .zmt files, Show converts it, writes ZMAT.KBD into
// the start-up folder and shows the listing. Every command works on the tool's
// program-wide data at once: the dialog has no OK and nothing to copy back ("Done").
#pragma once

#include <functional>

#include "dialogs/base/validialog.h"
#include "dialogs/zmatrix/zmatrix_data.h"

class wxSpinEvent;

namespace vx {

class Czmatrix : public Validialog {
public:
  static constexpr int kIdAdd = 10128, kIdReplace = 10119;
  static constexpr int kIdRead = 10120, kIdWrite = 10121, kIdShow = 10124;
  // The orientation fields: atom 1's position, the 1-2 bond vector, the plane normal,
  // each x, y, z, in the order of zmatorient.
  static constexpr int kIdOrient = 10110;  // .. 10118
  static constexpr int kIdDefaults = 18558, kIdClear = 10129;
  static constexpr int kIdMoveUp = 10130, kIdMoveDown = 10126, kIdInsert = 10127, kIdDelete = 10131;
  static constexpr int kIdSpin = 10125;
  // The grid: the check box of grid row r (its label the atom number), and text field
  // f (ZmatField) of grid row r.
  static constexpr int kIdCheck = 10132;  // .. 10141
  static constexpr int kIdCellFirst = 10150;
  static constexpr int cellid(int field, int row) { return kIdCellFirst + 10 * field + row; }

  // Shows the listing file at path in its text window over parent (the dialog).
  using ListingShow = std::function<void(wxWindow* parent, const wxString& path)>;

  // Shows the dialog until Done; every command has acted on zm by then.
  void RunDialog(wxWindow* parent, ListingShow show = {});

  const ZmatView& View() const { return view; }

protected:
  // The hooks through which a derived dialog would put the converted atoms into a
  // list; nothing here (the buttons are greyed).
  virtual void OnAddToList(wxCommandEvent& event);
  virtual void OnReplaceList(wxCommandEvent& event);

private:
  void CreateControls();
  wxSizer* CreateGrid();
  // Takes the orientation fields (the orientation rule) and the grid into zm. False,
  // zm and the fields as they were, when a field does not read or the vector or the
  // normal is zero (the message has been shown), or when the tables could not grow.
  bool GetGrid();
  ZmatGrid ReadGrid() const;
  // Widens each grid column whose fields are narrower than a text they show; true when
  // one widened. A widened field keeps the height the grid's fields were made with.
  bool WidenColumns();
  // The one way the grid is drawn again: the text fields of its rows from zm
  // (kRedrawCells) and the orientation fields from zm (kRedrawOrientation) when asked;
  // then always each grid row's atom number, its check box set on the selected row, the
  // fields its atom uses shown, the layout and the paint.
  static constexpr int kRedrawCells = 1, kRedrawOrientation = 2;
  void Redraw(int what);

  void OnSelectRow(wxCommandEvent& event);
  void OnScrollUp(wxSpinEvent& event);
  void OnScrollDown(wxSpinEvent& event);
  bool ScrollUp();
  bool ScrollDown();
  void OnInsert(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnClear(wxCommandEvent& event);
  void OnMoveUp(wxCommandEvent& event);
  void OnMoveDown(wxCommandEvent& event);
  void OnDefaults(wxCommandEvent& event);
  void OnRead(wxCommandEvent& event);
  void OnWrite(wxCommandEvent& event);
  void OnShow(wxCommandEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);

  ZmatView view;
  double orient[9] = {};  // the orientation fields
  ListingShow showlisting;
  int cellheight = -1;  // pixels: the height of a grid field as made

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
