#include "dialogs/base/filedlg.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include "core/state_block.h"
#include "dialogs/base/filedlg_data.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

// Which files the open dialog shows: 0 the caller's kind, 1 all TEXT files, 2 all
// files. Only the user's choice in a dialog changes it.
int navfilter = 0;

FileChooser chooser = nullptr;

wxString modalchooser(wxFileDialog& dlg) { return dlg.ShowModal() == wxID_OK ? dlg.GetPath() : wxString(); }

wxString choose(wxFileDialog& dlg) { return (chooser ? chooser : modalchooser)(dlg); }

// The output state a repaint of the graphics window may change while a dialog is open.
struct OutputState {
  int curmono, devcode, outmode, drawwh[2];
  double scrres, scrdash, xcen, ycen;
};

OutputState keepoutput()
{
  return {sb.curmono, sb.devcode, sb.outmode, {sb.drawwh[0], sb.drawwh[1]}, sb.scrres, sb.scrdash, sb.xcen, sb.ycen};
}

void putoutput(const OutputState& s)
{
  sb.curmono = s.curmono;
  sb.devcode = s.devcode;
  sb.outmode = s.outmode;
  sb.drawwh[0] = s.drawwh[0];
  sb.drawwh[1] = s.drawwh[1];
  sb.scrres = s.scrres;
  sb.scrdash = s.scrdash;
  sb.xcen = s.xcen;
  sb.ycen = s.ycen;
}

bool enter(const wxString& dir)
{
  wxLogNull quiet;  // a folder that has gone is expected here, not an error to log
  return wxSetWorkingDirectory(dir);
}

// The folder the open dialog starts in: `workdir`, or the samples folder of the
// start-up directory when `workdir` cannot be entered.
wxString opendir()
{
  wxString work = wxs(sb.workdir.c_str());
  if (enter(work)) return work;
  std::string samples = std::string(sb.startdir.c_str()) + "/samples";
  // A folder name too long for the records is still offered, but not kept.
  if (const Refusal why = storepath(sb.workdir, samples); why)
    ShowRefusal(why);
  else
    storepath(sb.lastdir, samples);  // as long a record as workdir: it fits
  enter(wxs(samples.c_str()));
  return wxs(samples.c_str());
}

// Save dialog of the movie and PICT writers, showing the files of wildcard; the path,
// empty when cancelled, none when refused (its refusal shown).
std::optional<std::string> savespec(const char* message, const char* folder, const char* name, const wxString& wildcard)
{
  wxFileDialog dlg(nullptr, wxs(message), wxs(folder), wxs(name), wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  std::string path = utf8(choose(dlg));
  if (path.empty()) return path;
  if (const Refusal why = storepath(sb.moviespec, path); why) {
    ShowRefusal(why);
    return std::nullopt;
  }
  return path;
}

}  // namespace

void SetFileChooser(FileChooser c) { chooser = c; }

bool SelectFile(int mode, const char* prompt, const char* ext, const char* desc, std::string& path, const char* name)
{
  OutputState kept = keepoutput();
  std::string chosen;
  if (mode == 0 || mode == 3) {
    std::string label = openlabel(ext, desc);
    if (!NavOpenFile(prompt, ext, label.c_str(), chosen)) return false;
  } else {
    wxFileDialog dlg(nullptr, wxs(prompt), wxs(sb.lastdir.c_str()), wxs(name ? name : savename(ext).c_str()),
                     wxs(savefilter(ext, desc).c_str()), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    chosen = utf8(choose(dlg));
    if (chosen.empty()) return false;
  }
  putoutput(kept);
  path = chosen;
  return true;
}

bool NavOpenFile(const char* prompt, const char* ext, const char* label, std::string& path)
{
  wxString dir = opendir();
  wxFileDialog dlg(nullptr, wxs(prompt), dir, wxString(), wxs(openfilter(label, ext).c_str()),
                   wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  dlg.SetFilterIndex(navfilter);
  std::string chosen = utf8(choose(dlg));
  navfilter = dlg.GetFilterIndex();
  if (chosen.empty()) return false;
  path = chosen;
  return true;
}

std::optional<std::string> NavSaveMovieFile(const char* message, const char* folder, const char* name)
{
  return savespec(message, folder, name, wxs(savefilter("mov", "MOV files").c_str()));
}

bool NavSavePictFile(const char* message, const char* folder, const char* name, std::string& spec)
{
  const std::optional<std::string> path = savespec(message, folder, name, wxFileSelectorDefaultWildcardStr);
  if (!path || path->empty()) return false;
  spec = *path;
  return true;
}

}  // namespace vx
