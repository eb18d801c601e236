// The IZA zeolite reader. Every line is tried in order: a blank first character is
// passed over, inside the coordinates section it is an atom line, the first line is
// the title, then the keywords below (compared from the first column, case ignored).
#include "import/imp_iza.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/cstrings.h"
#include "core/scanfields.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"
#include "spacegroup/sg_lib.h"

namespace vx {

namespace {

constexpr const char* kMaterial = "Material name:";
constexpr const char* kCrystal = "Crystal data:";
constexpr const char* kCoordinates = "Atomic coordinates";

constexpr const char* kEndOfFile = "End of file or read error";
constexpr const char* kGroupError = "Error reading Space Group line";

constexpr int kLine = 128;
constexpr int kTitleMax = 75;
constexpr int kMaterialMax = 60;
constexpr int kMaterialColumn = 15;  // the name from column 16
constexpr int kWord = 128;
constexpr int kLabelMax = 7;
constexpr int kElementMax = 3;

// The two lines after "Crystal data:": their messages and where their values go.
constexpr struct {
  const char* missing;
  const char* unread;
  int first;  // index in cell
} kCellLines[] = {
    {"a, b, c line not found", "Error reading a, b, c line", 0},
    {"alpha, beta, gamma line not found", "Error reading alpha, beta, gamma line", 3},
};


// Appends text to the title as far as the title holds.
void addtitle(ImportHeader* h, const char* text)
{
  const std::size_t len = std::strlen(h->title);
  std::snprintf(h->title + len, sizeof h->title - len, "%s", text);
}

// A line "a = 8.87 A b = 8.87 A c = 8.87": the 3rd, 7th and 11th fields into
// cell[first..first+2]. A value that does not convert (or is no finite number) is 0,
// which the cell check refuses.
void rdcellline(ImportHeader* h, const char* line, int first, const char* unread)
{
  char w[8][kWord];
  double v[3] = {NAN, NAN, NAN};
  const int n = scanfields(line, " %s %s %lf %s %s %s %lf %s %s %s %lf", w[0], w[1], &v[0], w[2], w[3], w[4], &v[1],
                           w[5], w[6], w[7], &v[2]);
  if (n == 0) importerror(unread);
  for (int k = 0; k < 3; k++) h->cell[first + k] = std::isfinite(v[k]) ? v[k] : 0.0;
}

// "Crystal data:" with the space group, then the a, b, c and alpha, beta, gamma lines.
// False after a line too long, which refuses the file (the message has been shown).
bool rdcrystal(ImportHeader* h, const char* line)
{
  char w[5][kWord];
  h->hmsymbol[0] = h->numbertext[0] = '\0';
  if (scanfields(line, " %s %s %s %s %s %s %s ", w[0], w[1], w[2], w[3], h->hmsymbol, w[4], h->numbertext) == 0)
    importerror(kGroupError);
  // The number is written "(# 218)": its closing bracket goes, and the group is the
  // file's number when the rest is one (a symbol the tables do not hold gives way to it).
  const std::size_t len = std::strlen(h->numbertext);
  if (len > 0 && h->numbertext[len - 1] == ')') h->numbertext[len - 1] = '\0';
  h->sgnumber = 0;
  intfield(h->numbertext, h->sgnumber, 1, kLastSgNumber);
  for (const auto& c : kCellLines) {
    char buf[kLine];
    const LineRead got = readimportline(buf, kLine, impfile);
    if (got == LineRead::TooLong) return false;
    if (got == LineRead::End) {
      importerror(c.missing);
      for (int k = 0; k < 3; k++) h->cell[c.first + k] = 0.0;
      continue;
    }
    rdcellline(h, buf, c.first, c.unread);
  }
  return true;
}

// An atom line: label, element, x, y, z, occupancy, B; handed to the atom hook.
void rdatom(const char* line)
{
  ImportAtom atom{};
  char label[kWord] = {}, element[kWord] = {};
  double b = 0.0;
  scanfields(line, " %s %s %lf %lf %lf %lf %lf", label, element, &atom.x, &atom.y, &atom.z, &atom.occupancy, &b);
  trimblanks(label, 0, 0, 1, kWord - 1);
  std::snprintf(atom.label, sizeof atom.label, "%.*s", kLabelMax, label);
  std::snprintf(atom.element, sizeof atom.element, "%.*s", kElementMax, element);
  atomlistadd(atom, nullptr, nullptr);
}

}  // namespace

bool readizabody(ImportHeader* h)
{
  // No group is preset: a file without "Crystal data:" names none, and the back end
  // refuses one that gives no cell either.
  *h = ImportHeader{};
  std::snprintf(h->latletter, sizeof h->latletter, "P");
  h->lattype = 1;
  h->nocentre = 0;
  h->rhombaxes = 0;
  h->uniqueaxis = 1;
  h->havecell = true;

  bool titled = false, coordinates = false;
  char line[kLine];
  LineRead got;
  while ((got = readimportline(line, kLine, impfile)) == LineRead::Line) {
    if (line[0] == '\0' || line[0] == '\n') continue;
    if (coordinates) {
      rdatom(line);
    } else if (!titled) {
      std::snprintf(h->title, sizeof h->title, "%.*s", kTitleMax, line);
      cutlineend(h->title);
      titled = true;
    } else if (startsi(line, kMaterial)) {
      char name[kMaterialMax + 1] = {};
      colfield(line, static_cast<int>(std::strlen(line)), kMaterialColumn, kMaterialMax).copy(name, kMaterialMax);
      addtitle(h, "-");
      addtitle(h, name);
    } else if (startsi(line, kCrystal)) {
      if (!rdcrystal(h, line)) return false;
    } else if (startsi(line, kCoordinates)) {
      coordinates = true;
    }
  }
  if (got == LineRead::TooLong) return false;
  if (!coordinates) importerror(kEndOfFile);
  return true;
}

bool readiza(const char*)
{
  if (!beginimport(22, 2)) return false;
  if (!atomlistbegin(20)) return false;
  ImportHeader h;
  if (!readizabody(&h)) return false;  // the message has been shown; the model goes back
  return importfinish(true, h);
}

}  // namespace vx
