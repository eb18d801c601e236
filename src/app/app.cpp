#include "app/app.h"

#include <cstring>
#include <iterator>
#include <memory>

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/fileconf.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/sysopt.h>
#include <wx/toplevel.h>

#include "app/datasets.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/messagelog.h"
#include "app/outseams_wx.h"
#include "app/printing.h"
#include "app/program.h"
#include "app/shellstate.h"
#include "app/ui_wx.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/keepscale.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/import/importdlgs.h"
#include "files/datafiletext.h"
#include "files/deroda.h"
#include "files/startup.h"
#include "import/import.h"
#include "output/bands.h"
#include "output/outseams.h"
#include "platform/fontmap.h"
#include "platform/gloff.h"

namespace vx {

ShellState shell;
wxString pendingpath;

namespace {

constexpr const char* kProgName = kProgramName;
constexpr const char* kVendor = "VorixSoftware";
constexpr int kRecentFiles = 9;

// Cursor pictures, 16 x 16: 'a' black, 'b' grey #C0C0C0; hot spot (8, 8).
constexpr const char* kCircular[16] = {
    "bbbbbbbbbbbbbbbb", "bbbbaabbbaabbbbb", "baaaaabbbbbabbbb", "bbbaabbbbbbbabbb",
    "bbababbbbbbbbabb", "bbababbbbbbbbabb", "babbabbbbbbbbbab", "babbbbbbbbbbbbab",
    "babbbbbbbbbbbbab", "babbbbbbbbbbbbab", "bbabbbbbbbbbbabb", "bbabbbbbbbbbbabb",
    "bbbabbbbbbbbabbb", "bbbbabbbbbbabbbb", "bbbbbaaaaaabbbbb", "bbbbbbbbbbbbbbbb"};
constexpr const char* kFourArrow[16] = {
    "bbbbbbbbabbbbbbb", "bbbbbbbaabbbbbbb", "bbbbbbaaaabbbbbb", "bbbbbbbababbbbbb",
    "bbbbbbbabbbbbbbb", "bbbbbbbabbbbbbbb", "bbaabbbabbbbaabb", "aaabbbbabbbbbaaa",
    "baaaaaaaaaaaaaab", "bbabbbbabbbbbabb", "bbbbbbbabbbbbbbb", "bbbbbbbabbbbbbbb",
    "bbbbbbbabbbbbbbb", "bbbbbbaaaabbbbbb", "bbbbbbbaaabbbbbb", "bbbbbbbbabbbbbbb"};

wxCursor* picturecursor(const char* const rows[16])
{
  wxImage img(16, 16);
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 16; x++) {
      unsigned char v = rows[y][x] == 'a' ? 0 : 0xC0;
      img.SetRGB(x, y, v, v, v);
    }
  img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 8);
  img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 8);
  return new wxCursor(img);
}

}  // namespace

GraxFrame* graxframe() { return static_cast<GraxFrame*>(sb.grafframe); }
InitFrame* initwindow() { return static_cast<InitFrame*>(sb.initframe); }

void GetProgramName(wxString& name) { name = kProgName; }

void InitCursors()
{
  DeleteCursors();
  sb.cursors[kCurGraphics] = new wxCursor(wxCURSOR_CROSS);
  sb.cursors[kCurNormal] = new wxCursor(wxCURSOR_ARROW);
  sb.cursors[kCurBusy] = new wxCursor(wxCURSOR_WAIT);
  sb.cursors[kCurEdge] = picturecursor(kCircular);
  sb.cursors[kCurRotate] = picturecursor(kFourArrow);
  sb.cursors[kCurResize] = new wxCursor(wxCURSOR_SIZING);
}

void DeleteCursors()
{
  for (wxCursor*& c : sb.cursors) {
    delete c;
    c = nullptr;
  }
}

void ClampRect(const int* r, int wdef, int hdef, int out[4])
{
  for (int k = 0; k < 2; k++) out[k] = r[k] < 0 ? 0 : r[k] > 1000 ? 20 : r[k];
  out[2] = r[2] < 100 || r[2] > 4000 ? wdef : r[2];
  out[3] = r[3] < 100 || r[3] > 4000 ? hdef : r[3];
}

void ShowInPlace(wxTopLevelWindow* win)
{
  // 0 while Show runs, 1 when the window was held back and is not mapped yet, 2 once
  // it is mapped.
  auto stage = std::make_shared<int>(0);
  const wxPoint place = win->GetPosition();
  win->Bind(wxEVT_SHOW, [win, stage, place](wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown() || *stage == 2) return;
    if (*stage == 1) {
      // The toolkit passes a move on only when the place it records changes, and it
      // still records this one.
      win->Move(place.x + 1, place.y);
      win->Move(place);
    }
    *stage = 2;
  });
  win->Show(true);
  if (*stage == 0) *stage = 1;
}

void InitAppDefaults()
{
  sb.version = "VORIX V7.4.0 ";
  sb.verdate = "(02/01/2016)";
  sb.creator = "VORX";
  wxSystemOptions::SetOption("window-default-variant", 1);
  sb.glmaxwh[0] = sb.glmaxwh[1] = 2048;
  int maxdims[2];  // raises the limits to what OpenGL renders off screen
  if (gl::glmaxviewport(maxdims)) storemaxviewport(maxdims);
  InitCursors();
  unitmat(sb.keptmat);
  setimportlabels();
  initsettings();
  keepscale(0);
}

bool StartProgram()
{
  ui::install(&wxui());
  // What is logged from here on is shown in the program's own boxes.
  InstallMessageLog();
  // 1. The configuration: one local file named after the program, no vendor.
  wxString name;
  GetProgramName(name);
  auto* config = new wxFileConfig(name, wxEmptyString, wxEmptyString, wxEmptyString,
                                  wxCONFIG_USE_LOCAL_FILE);
  config->SetExpandEnvVars(false);
  sb.config = config;
  // 2. Dialog metrics.
  sb.btnsize[0] = 60;
  sb.btnsize[1] = 20;
  sb.btnsize2[0] = -1;
  sb.btnsize2[1] = 20;
  sb.swatchsize[0] = 40;
  sb.swatchsize[1] = 20;
  sb.ctlheight = 20;
  // 3. The start-up directory: where the program was started.
  sb.startdir.set(wxGetCwd().utf8_string().c_str());
  // 4, 5.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  sb.paperid = 1;
  for (double& m : sb.margins) m = 0.0;
  // 6, 7. Program defaults, then the stored settings (which change to the data folder).
  initimport();
  InitAppDefaults();
  // 8 - 11.
  sb.calcstate = 0;
  wxTheApp->SetVendorName(kVendor);
  wxTheApp->SetAppName(name);
  delete sb.recentfiles;
  sb.recentfiles = new wxFileHistory(kRecentFiles, id::RecentFirst);
  // Every entry by its whole path: the toolkit's own rule shows some by name alone.
  sb.recentfiles->SetMenuPathStyle(wxFH_PATH_SHOW_ALWAYS);
  sb.recentfiles->Load(*config);
  markunchanged();
  // 12. Dialog font.
  delete sb.dlgfont;
  sb.dlgfont = new wxFont(sb.lstfsize > 0 ? sb.lstfsize : 10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL,
                          wxFONTWEIGHT_NORMAL, false, qd::mapfont("Monaco"));
  // 13 - 16. The start-up window at its saved, clamped place.
  int r[4];
  ClampRect(sb.initwin, 400, 300, r);
  auto* frame = new InitFrame(nullptr, name + " Startup Window", wxPoint(r[0], r[1]), wxSize(r[2], r[3]));
  sb.initframe = frame;
  // The import's options, file dialog and data-set chooser open over it.
  installimportdialogs(frame);
  // The output writers' save chooser, clipboard and progress box; a new start-up
  // window starts without a kept page format.
  installoutseams();
  forgetpageformat();
  ShowInPlace(frame);
  return true;
}

int EndProgram()
{
  if (sb.config) {
    cfgwritescr();
    if (sb.recentfiles) sb.recentfiles->Save(*sb.config);
    sb.config->Flush();
    delete sb.config;
    sb.config = nullptr;
  }
  delete sb.recentfiles;
  sb.recentfiles = nullptr;
  delete sb.dlgfont;
  sb.dlgfont = nullptr;
  setimportseams({});  // their parent, the start-up window, is gone
  outseams() = {};
  RemoveMessageLog();
  ui::install(nullptr);
  return 0;
}

MyApp::~MyApp() { DeleteCursors(); }

bool MyApp::OnInit()
{
  // Documents named on the command line, made absolute before the start-up changes
  // to the data folder.
  std::vector<wxString> docs;
  for (int k = 1; k < argc; k++) {
    wxFileName f(argv[k]);
    f.MakeAbsolute();
    docs.push_back(f.GetFullPath());
  }
  StartProgram();
  for (const wxString& d : docs) CallAfter([this, d] { MacOpenFile(d); });
  return true;
}

int MyApp::OnExit() { return EndProgram(); }

void MyApp::MacOpenFile(const wxString& path)
{
  pendingpath = path;
  if (sb.initframe) OpenFinderFile();
}

}  // namespace vx
