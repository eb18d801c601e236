// The application shell's own record, shared by the start-up window, the graphics
// window, its left dialog bar and the text windows, and the windows it reaches by name.
#pragma once

#include <functional>

#include <wx/string.h>

namespace vx {

class GraxFrame;
class InitFrame;
class TextFrame;

struct ShellState {
  // Continuous rotation (the loop runs inside a command handler).
  bool rotating = false;
  bool haltflag = false;
  // What a close or quit asked for while a rotation ran; done once the loop has ended.
  std::function<void()> afterrotation;
  bool edgecursor = false;  // the circular-arrow cursor of the edge strip shows
  bool busy = false;        // a data-set command (open, save, close) runs

  // Text windows owned by the graphics window, and the one opened from the command line.
  bool resultsopen = false, sectopen = false, txtopen = false;
  TextFrame* resultswin = nullptr;
  TextFrame* sectwin = nullptr;
  TextFrame* txtframe = nullptr;
  // The Z-matrix listing's window (a child of the Z-matrix dialog) and where it was
  // last (x, y, width, height; all zero until one has closed; never saved).
  bool zmatwinopen = false;
  TextFrame* zmatwin = nullptr;
  int zmatwinrect[5] = {};

  // Drawing area of the graphics window (pixels).
  int drawleft = 0;    // left edge: the left bar's width when it shows
  int barwidths = 0;   // total width of the shown bars
  int winwh[2] = {0, 0};
  int drawrect[4] = {0, 0, 0, 0};
  int edgemargin = 16;  // width of the edge strip where a drag turns about x

  // Continuous-rotation step, column by column.
  double stepmat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  // Orientation indicator of the left bar: rows a, b, c of crystal 1 (row i at [3 i]),
  // read from the model at each paint of the bar.
  double indaxes[9] = {};
  double indcentre = 47.0, indlen = 32.9, indscale = 1.0;
  int indrect[4] = {0, 0, 94, 94};

  // Mouse drag.
  int dragx = 0, dragy = 0;

  // Mouse picking: whether the press was the right button (or an Option-click).
  int rightbutton = 0;

  // Full-screen display, and what entering it saved: the cursor mode, the bar flags
  // (left, right, epitaxy) and the frame's x, y, width and height.
  int fullscreen = 0;
  int cursorsaved = 0;
  int barsaved[3] = {0, 0, 0};
  int framerect[4] = {0, 0, 0, 0};

  // The remembered line of the right bar's forms list.
  int formsel = 0;
};

extern ShellState shell;

// The windows, typed (sb keeps them as plain frames).
GraxFrame* graxframe();
InitFrame* initwindow();

// The path a document handed over on the command line waits in until the start-up
// window exists (absolute: the program changes folder while it starts).
extern wxString pendingpath;

}  // namespace vx
