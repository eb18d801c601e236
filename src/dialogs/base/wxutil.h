// Small conversions between the program's values and the toolkit's, shared by every
// window: UTF-8 text, packed and 16-bit colours, a window's rectangle in the
// settings, and the dialogs' button size.
#pragma once

#include <string>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "platform/qd_types.h"

class wxWindow;

namespace vx {

// The program keeps text as UTF-8; a null pointer converts to an empty text.
wxString wxs(const std::string& s);
wxString wxs(const char* s);
std::string utf8(const wxString& s);

// A packed colour (R + 256 G + 65536 B), opaque.
wxColour MakeWxColour(int color);
// 16-bit components go to the toolkit as their high bytes and come back as
// bytes x 257 (high byte = low byte).
wxColour MakeWxColour(const qd::RGBColor& c);
qd::RGBColor RGBColorOf(const wxColour& c);

// Stores the window's place and size into rect[0..3] (x, y, width, height), as the
// settings keep them.
void SaveWindowRect(const wxWindow* win, int* rect);

// The dialogs' button size from the dialog metrics (`btnsize`), or the toolkit's
// default in each direction that is not set yet.
wxSize ButtonSize();

}  // namespace vx
