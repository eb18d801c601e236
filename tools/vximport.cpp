// vximport FORMAT FILE [--impsym 1] [--dataset K] [--save OUT.vxm]: imports FILE as the
// program would from a fresh start, without reading or writing any configuration.
// FORMAT is the position of the format in the import choice, from 1, or its short name
// (cif, fullprof, ...; any case), as the usage lists them. The file dialog gives FILE,
// the options are the built-in ones, the data-set chooser gives K (1 unless told) and
// every question is answered Yes or OK. One record per line on standard output;
// messages and questions on standard error. --save writes the imported crystal to
// OUT.vxm with the data-file writer, after the records (which it does not change).
// Exit status 0 imported (and, with --save, written), 1 not, 2 bad arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/stderrseam.h"
#include "devsupport/toolhelp.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "import/impback.h"
#include "import/import.h"
#include "spacegroup/sg_lib.h"

using namespace vx;

namespace {

// The short names of the formats of the import choice, by position from 1.
constexpr const char* kFormatNames[] = {
    "inp",         "fdat",          "shelx",       "cif",     "dbws",    "lhpm",   "icsd-retrieve",
    "icsd-cansnd", "icsd-original", "icsd-findit", "ortep",   "xtlview", "rietan", "gsas",
    "ammin",       "fullprof",      "kelbo",       "tremlox", "wien2k",  "pellor", "iza"};
constexpr int kFormats = static_cast<int>(std::size(kFormatNames));

// The usage line and the formats of the import choice, each by its number and short
// name, with the name the program's import table gives it.
int usage(std::FILE* f = stderr)
{
  std::fprintf(f,
               "usage: vximport FORMAT FILE [--impsym 0|1] [--dataset K] [--save OUT.vxm]  (FORMAT 1..21 or its "
               "name)\n");
  initimport();
  setimportlabels();
  std::fprintf(f, "FORMAT:\n");
  for (int k = 0; k < sb.nimplabel; k++)
    std::fprintf(f, "  %2d  %-14s %s\n", k + 1, k < kFormats ? kFormatNames[k] : "",
                 sb.implabel[static_cast<std::size_t>(k)].c_str());
  return 2;
}

// The position of a format given by its short name (any case), or 0.
int formatnamed(const char* text)
{
  for (int k = 0; k < kFormats; k++)
    if (stricmp(text, kFormatNames[k]) == 0) return k + 1;
  return 0;
}

// A format that is neither a number nor a name of the list: what is allowed.
int unknownformat(const char* text)
{
  std::string names;
  for (int k = 0; k < kFormats; k++) names += std::string(k ? ", " : "") + kFormatNames[k];
  std::fprintf(stderr, "vximport: unknown format \"%s\": FORMAT is a number from 1 to %d or one of %s\n", text,
               kFormats, names.c_str());
  return 2;
}

// A whole decimal number, or false.
bool wholenumber(const char* text, int& value)
{
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!text[0] || *end || v < -1000000 || v > 1000000) return false;
  value = static_cast<int>(v);
  return true;
}

// The extension of the table row whose Hall symbol is the crystal's, or "-".
std::string hallextension(const std::string& hall)
{
  if (hall.empty()) return "-";
  for (const SgNameRow& row : TabSgName) {
    if (!row.HallSymbol) continue;
    char h[64];
    std::snprintf(h, sizeof h, "%s", row.HallSymbol);
    trimblanks(h, 1, 1, 0, 63);
    if (hall == h) return row.Extension && row.Extension[0] ? row.Extension : "-";
  }
  return "-";
}

}  // namespace

int main(int argc, char** argv)
{
  if (dev::askshelp(argc, argv)) {
    usage(stdout);
    return 0;
  }
  if (argc < 3) return usage();
  int format = 0, impsym = 0, dataset = 1;
  const char* save = nullptr;
  if (!wholenumber(argv[1], format)) {
    format = formatnamed(argv[1]);
    if (format == 0) return unknownformat(argv[1]);
  }
  if (format < 1) return usage();
  const char* file = argv[2];
  for (int k = 3; k < argc; k++) {
    if (!std::strcmp(argv[k], "--impsym") && k + 1 < argc) {
      if (!wholenumber(argv[++k], impsym) || impsym < 0 || impsym > 1) return usage();
    } else if (!std::strcmp(argv[k], "--dataset") && k + 1 < argc) {
      if (!wholenumber(argv[++k], dataset) || dataset < 1) return usage();
    } else if (!std::strcmp(argv[k], "--save") && k + 1 < argc && argv[k + 1][0]) {
      save = argv[++k];
    } else
      return usage();
  }

  dev::StderrSeam seam(true);
  ui::install(&seam);
  // A fresh start: the import tables first, then the built-in settings, one empty crystal.
  clearmodel();
  initimport();
  setimportlabels();
  initdefaults();
  resetnewmodel();
  sb.impsym = impsym;
  if (format > sb.nimplabel) return usage();
  const int type = importtypeoflabel(format - 1);

  ImportSeams seams;
  seams.options = [] { return true; };
  seams.selectfile = [file](const std::string&, const std::string&, const std::string&, std::string& path) {
    path = file;
    return true;
  };
  seams.chooseset = [dataset] { return dataset; };
  setimportseams(seams);

  const bool ok = readimport(type);
  if (!ok) std::fprintf(stderr, "vximport: nothing imported as %s\n", sb.implabel[static_cast<std::size_t>(format - 1)].c_str());
  std::printf("status %d\n", ok ? 0 : 1);
  if (ok) {
    const int x = cb.ixtl;
    std::string title = cb.xtltitle(x).c_str();
    for (char& ch : title)
      if (ch == '\n' || ch == '\r') ch = ' ';
    std::printf("title %s\n", title.c_str());
    std::printf("cell %.6g %.6g %.6g %.6g %.6g %.6g\n", cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x),
                cb.cellbe(x), cb.cellga(x));
    char hall[64];
    std::snprintf(hall, sizeof hall, "%s", cb.sghall.c_str());
    trimblanks(hall, 1, 1, 0, 63);
    std::printf("spacegroup %d %s %s\n", cb.sgnum, hallextension(hall).c_str(), hall[0] ? hall : "-");
    std::printf("atoms %d\n", atomcount());
    const int nforms = cb.formlast(x) - cb.formfirst(x) + 1;
    std::printf("forms %d\n", nforms > 0 ? nforms : 0);
  }
  bool saved = true;
  if (save) {
    std::fflush(stdout);
    int status = 1;
    if (ok) writecryst(save, status);  // says why on standard error when it cannot
    saved = status == 0;
    if (!saved) std::fprintf(stderr, "vximport: %s not written\n", save);
  }
  ui::install(nullptr);
  return ok && saved ? 0 : 1;
}
