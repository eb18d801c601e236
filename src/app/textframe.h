// TextFrame: a window showing one text file (the results report, the section listing,
// or a report named on the command line) in an editable text control, with saving,
// printing, the text font and the clipboard.
#pragma once

#include <functional>

#include <wx/frame.h>

class wxTextCtrl;

namespace vx {

class TextFrame : public wxFrame {
public:
  // rect: the opener's rectangle record (x, y, width, height), read now and written
  // back when the window goes away; open: the opener's flag, true while it is shown.
  // place, when given, takes the rectangle the record gives and returns the one the
  // window opens in.
  TextFrame(int* rect, bool* open, const wxString& path, wxWindow* parent, wxWindowID id, const wxString& title,
            const std::function<wxRect(const wxRect&)>& place = {});
  ~TextFrame() override;

  // Loads another file, replacing the text without a question (callers ask
  // AskSaveEdits first). A file that cannot be read is reported; false then, and the
  // window keeps its text, its file and its unsaved edits.
  bool LoadFile(const wxString& path);
  // Unsaved edits: asks "Save changes to file:" (Yes, No and, with canCancel, Cancel)
  // and saves on Yes. True when the text may go: no edits, No, or a successful save.
  bool AskSaveEdits(bool canCancel);
  const wxString& Path() const { return path; }
  // The window's width (pixels) in which every line of its text is read whole at the
  // text's font, beside a vertical scroll bar.
  int LinesWidth() const;
  wxTextCtrl* Text() { return text; }

  // Writes the text to path; reports a failure ("Error writing file: " and the path).
  bool SaveTo(const wxString& target);

private:
  void OnCloseCommand(wxCommandEvent& event);
  void OnSave(wxCommandEvent& event);
  void OnSaveAs(wxCommandEvent& event);
  void OnFont(wxCommandEvent& event);
  void OnPrint(wxCommandEvent& event);
  void OnPageSetup(wxCommandEvent& event);
  void OnPageMargins(wxCommandEvent& event);
  void OnHelpTopics(wxCommandEvent& event);
  void OnAbout(wxCommandEvent& event);
  void OnCut(wxCommandEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnPaste(wxCommandEvent& event);
  void OnSelectAll(wxCommandEvent& event);
  void OnWindowCommand(wxCommandEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);
  void OnCloseWindow(wxCloseEvent& event);
  void ApplyFont();
  void Forget();

  wxTextCtrl* text = nullptr;
  wxString path;
  int* rect;
  bool* open;
  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
