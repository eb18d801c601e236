/*
 * Derives help page names from dialog title keys, answers whether a page is among the known ones,
 * and supplies the texts and the opening index of a pattern choice. Two constant tables feed the
 * page list: command pages stand there as finished file names, while title keys pass through
 * helppagename first. ishelppage searches that combined list. Nothing is kept between calls, so
 * they can come in any order.
 */
#include "dialogs/base/validialog_data.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vx {

namespace {

// Pages named by the Help commands: Help Topics, the text window's Help Topics and
// the Help buttons of the left, right and epitaxy bars.
// clang-format off
const char* const kCommandPages[] = {
    "index.htm",
    "main_index.htm",
    "hidd_dlgbar2.htm",
    "hidd_dlgbar3.htm",
    "dialog_bar_epitaxial.htm",
};
// clang-format on
// Title keys of the dialogs (Validialog::Create, Chelpdialog::RunDialog), one a line in
// alphabetical order.
// clang-format off
const char* const kTitleKeys[] = {
    "CIF_LIST",
    "FULLSCRN",
    "HIDD_PRINTGRAPH",
    "IMPLIST",
    "Rotation_Movie",
    "STR_3D",
    "STR_COLORS",
    "STR_DISPLAY_ANAGLYPH",
    "STR_DISPLAY_CURSOR",
    "STR_DISPLAY_GRID",
    "STR_DISPLAY_LABELS",
    "STR_FILE_IMPGEN",
    "STR_FILE_LISTINPUT",
    "STR_FILE_VRML",
    "STR_GLMATER",
    "STR_INPUT1_ANGLE",
    "STR_INPUT1_BNDFORMS",
    "STR_INPUT1_CARTFORM",
    "STR_INPUT1_CPDAT",
    "STR_INPUT1_CPDATCART",
    "STR_INPUT1_CPLANES",
    "STR_INPUT1_EPIDATA",
    "STR_INPUT1_EPIDATACART",
    "STR_INPUT1_EPILIST",
    "STR_INPUT1_EPITIMES",
    "STR_INPUT1_FILLDAT",
    "STR_INPUT1_FILLDATCART",
    "STR_INPUT1_FILLS",
    "STR_INPUT1_FORMINT",
    "STR_INPUT1_FORMRCON",
    "STR_INPUT1_PATSECT",
    "STR_INPUT1_RCONST",
    "STR_INPUT1_REVISEFORM",
    "STR_INPUT1_SECCOL",
    "STR_INPUT1_SECTIONS",
    "STR_INPUT1_STRIAT",
    "STR_INPUT1_STRIATIONS",
    "STR_INPUT1_SYMCART",
    "STR_INPUT1_SYMPOINT",
    "STR_INPUT1_SYMSPACE",
    "STR_INPUT1_TITLEAXES",
    "STR_INPUT1_TWINOP",
    "STR_INPUT1_TWINOPCART",
    "STR_INPUT1_TWINS",
    "STR_INPUT1_ZONES",
    "STR_INPUT2_AXESUNIT",
    "STR_INPUT2_BCKGRND",
    "STR_INPUT2_CENTERING",
    "STR_INPUT2_CRYSEDGES",
    "STR_INPUT2_INITOR",
    "STR_INPUT2_LINCOL",
    "STR_INPUT2_LINPAT",
    "STR_INPUT2_PERSPEC",
    "STR_INPUT2_SCALING",
    "STR_INPUT2_SHADING",
    "STR_INPUT2_STPAIRS",
    "STR_MACMARG",
    "STR_OUTPUT_PENPLOT",
    "STR_OUTPUT_PICT",
    "STR_OUTPUT_POSTSCRIPT",
    "STR_OUTPUT_PSSET",
    "STR_OUTPUT_RASTER",
    "STR_PPCOMMAND",
    "STR_PPSETTINGS",
    "STR_PRINT3D",
    "STR_RESETSC",
    "STR_ROTATE_ALIGN",
    "STR_ROTATE_ALIGNCART",
    "STR_ROTATE_CARTROT",
    "STR_ROTATE_CLINO",
    "STR_ROTATE_CONTIN",
    "STR_ROTATE_ORIENT",
    "STR_ROTATE_REMOVE",
    "STR_ROTATE_STEREO",
    "STR_ROTATE_VECROT",
    "STR_SAVECHANGES",
    "STR_SETTINGSFILES",
    "STR_SETTINGS_PALETTES",
    "STR_SETTINGS_PREF",
    "STR_SYM3D",
    "STR_TRANSFER",
    "STR_XTLCOLORS",
    "ZMATRIX",
};
// clang-format on

}  // namespace

std::string helppagename(const std::string& titlekey)
{
  std::string page = titlekey;
  std::size_t at = page.find("STR_");
  // A key without "STR_" keeps its whole name: "ZMATRIX" gives "zmatrix.htm".
  if (at != std::string::npos) page.replace(at, 4, "HIDD_");
  page += ".HTM";
  // Lower-casing comes last because the search above matches capitals only and the inserted
  // "HIDD_" and ".HTM" are capitals too. The cast to unsigned char is needed since tolower is
  // undefined for negative values other than EOF.
  for (char& c : page) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return page;
}

std::vector<std::string> helppages()
{
  std::vector<std::string> pages(std::begin(kCommandPages), std::end(kCommandPages));
  // Keys are converted here rather than stored as pages, so a change to the naming rule reaches
  // the list as well.
  for (const char* key : kTitleKeys) pages.push_back(helppagename(key));
  return pages;
}

bool ishelppage(const std::string& page)
{
  std::vector<std::string> pages = helppages();
  // The match is exact and case-sensitive, so a page must be passed in lower case, as helppagename
  // returns it.
  return std::find(pages.begin(), pages.end(), page) != pages.end();
}

std::string patternentry(int n)
{
  if (n == 0) return "0 white";
  // The number in this text is fixed, so it must be changed together with kPatternEntries.
  if (n == kPatternEntries - 1) return "15 black";
  return std::to_string(n);
}

// A stored 20 gives 15 and -3 gives 0, so the result is a valid index into the 16 entries.
int patternchoice(int stored) { return std::clamp(stored, 0, kPatternEntries - 1); }

}  // namespace vx
