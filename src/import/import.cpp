// The import driver: the table of import types and the services shared by the readers.
#include "import/import.h"

#include <array>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "core/capacity.h"
#include "core/cstrings.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/scanfields.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "files/modeltxn.h"
#include "import/imp_ammin.h"
#include "import/imp_cif.h"
#include "import/imp_dbws.h"
#include "import/imp_fdat.h"
#include "import/imp_fullprof.h"
#include "import/imp_gsas.h"
#include "import/imp_icsd.h"
#include "import/imp_inp.h"
#include "import/imp_iza.h"
#include "import/imp_kelbo.h"
#include "import/imp_ortep.h"
#include "import/imp_pellor.h"
#include "import/imp_rietan.h"
#include "import/imp_shelx.h"
#include "import/imp_tremlox.h"
#include "import/imp_wien2k.h"
#include "import/imp_xtlview.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/imprecord.h"

namespace vx {

std::FILE* impfile = nullptr;

namespace {

constexpr int kLastType = 26;  // the highest type readimport dispatches

// Display name and default extension of each import type.
struct ImportType {
  const char* name;
  const char* ext;
};
constexpr ImportType kTypes[kImpTypes] = {
    {"FreeForm (.INP)", ".inp"}, {"CCDC FDAT", ".fdt"},     {"SHELX-93", ".ins"},
    {"CIF", ".cif"},             {"DBWS", ".dbw"},          {"LHPM", ".lhp"},
    {"ICSD-RETRIEVE", ".ret"},   {"ICSD-CAN/SND", ".cry"},  {"ICSD-Original", ".ret"},
    {"ORTEP", ".ort"},           {"XTLVIEW", ".xtl"},       {"RIETAN", ".xyz"},
    {"GSAS", ".exp"},            {"Am Mineral", ".amc"},    {"FULLPROF", ".pcr"},
    {"PDB", ".pdb"},             {"KELBO", ".str"},         {"TREMLOX (.MOT)", ".mot"},
    {"TREMLOX (.TLX)", ".tlx"},  {"ICSD-FINDIT", ".fnd"},   {"Pellor KELBO", ".inp"},
    {"WIEN2K", ".stw"},          {"IZA (zeolites)", ".iza"}, {"GAUSSIAN .FCHK", ".fch"},
    {"GAUSSIAN .LOG", ".log"},   {"ADF .ADF", ".adf"},
};

// Extensions that files of a type carry besides the one set for it (SHELX results
// files, WIEN2k's own name of its structure files): the file dialog shows them too.
const char* alsoext(int type)
{
  switch (type) {
    case 2: return "res";
    case 21: return "struct";
    default: return "";
  }
}

// The formats whose file types the program knows but does not read.
bool readnothing(const char*) { return false; }

// The reader of each type 0..26 (24 and 25 are never read).
constexpr std::array<ImportReader, kLastType + 1> kReaders = {
    readinp,          readfdat,       readshelx,        readcif,          readdbwsfile,
    readlhpmfile,     readicsdretrieve, readicsdcansnd, readicsdoriginal, readortep,
    readxtlview,      readrietan,     readgsas,         readammin,        readfullprof,
    readnothing,      readkelbo,      readnothing,      readtlx,          readicsdfindit,
    readpellor,       readwien2k,     readiza,          readnothing,      readnothing,
    readnothing,      readnothing,
};
std::array<ImportReader, kLastType + 1> readers = kReaders;
static_assert(std::string_view(kTypes[kImportTremlox].ext) == ".tlx" && kReaders[kImportTremlox] == readtlx);

// The import choice: label and import type by position.
struct ChoiceEntry {
  const char* label;
  int type;
};
constexpr ChoiceEntry kChoice[] = {
    {"Free-Form .INP", 0},   {"CCDC FDAT", 1},     {"SHELX .INS", 2},    {"CIF", 3},
    {"DBWS", 4},             {"LHPM", 5},          {"ICSD - RETRIEVE", 6}, {"ICSD - CANSND", 7},
    {"ICSD - Original", 8},  {"ICSD - FINDIT", 19}, {"ORTEP", 9},        {"XTLVIEW", 10},
    {"RIETAN", 11},          {"GSAS", 12},         {"AM MINERAL", 13},   {"FULLPROF", 14},
    {"KELBO", 16},           {"TREMLO .TLX", 18},  {"WIEN2K", 21},       {"Pellor KELBO", 20},
    {"IZA zeolites", 22},
};

ImportSeams seams;

}  // namespace

void setimportlabels()
{
  sb.nimplabel = static_cast<int>(std::size(kChoice));
  for (int k = 0; k < sb.nimplabel; k++) {
    sb.implabel[static_cast<std::size_t>(k)] = kChoice[k].label;
    sb.impmap[static_cast<std::size_t>(k)] = kChoice[k].type;
  }
}

int importtypeoflabel(int position)
{
  if (position < 0 || position >= sb.nimplabel || position >= kImpLabels) return -1;
  return sb.impmap[static_cast<std::size_t>(position)];
}

void setimportseams(ImportSeams s) { seams = std::move(s); }

void setimportreader(int type, ImportReader reader)
{
  if (type >= 0 && type <= kLastType)
    readers[static_cast<std::size_t>(type)] = reader ? reader : kReaders[static_cast<std::size_t>(type)];
}

void initimport()
{
  for (int t = 0; t < kImpTypes; t++) {
    sb.impname[static_cast<std::size_t>(t)] = kTypes[t].name;
    sb.impext[static_cast<std::size_t>(t)] = kTypes[t].ext;
  }
  sb.txtfont.size = -10;
  sb.txtfont.face = "Monaco";
  sb.txtfont.par[0] = 40;
  sb.txtfont.par[1] = sb.txtfont.par[2] = sb.txtfont.par[3] = 0;
}

bool readimport(int type)
{
  if (type < 0 || type > kLastType || type == 24 || type == 25) return false;
  ImportReader reader = readers[static_cast<std::size_t>(type)];
  // The reader changes the model from its first step on; Cancel or a failed read puts
  // it back as it was. The file it read, as text or through the record reader, is
  // closed here however it left.
  ModelTxn txn;
  bool ok = reader(nullptr);
  if (impfile) {
    std::fclose(impfile);
    impfile = nullptr;
  }
  CloseRecordFile(0);
  if (ok) txn.commit();
  return ok;
}

void SetImportType(int type)
{
  sb.imptype = type;
  sb.nimpset = 0;
  for (auto& s : sb.impsets) s = "";
  resetimportlimits();
  resetatomcount();
}

bool OpenImportFile(bool open)
{
  const int t = sb.imptype;
  const char* name = t >= 0 && t < kImpTypes ? sb.impname[static_cast<std::size_t>(t)].c_str() : "";
  const char* ext = t >= 0 && t < kImpTypes ? sb.impext[static_cast<std::size_t>(t)].c_str() : "";
  if (ext[0] == '.') ext++;
  std::string exts = ext;
  if (const char* also = alsoext(t); also[0] && !(startsi(ext, also) && std::strlen(ext) == std::strlen(also))) exts += std::string(";") + also;
  std::string path;
  if (!seams.selectfile ||
      !seams.selectfile(std::string("Import ") + name + " File", exts, std::string(name) + " files", path))
    return false;
  if (std::string why = pathrefusaltext(path, Str<224>::capacity()); !why.empty()) {
    ui::message(kRefusalTitle, why);
    return false;
  }
  sb.imppath = path.c_str();
  if (!open) return true;
  if (impfile) std::fclose(impfile);
  impfile = openregular(sb.imppath.c_str());
  if (!impfile) {
    ui::message(kRefusalTitle, "File open failed");
    return false;
  }
  return true;
}

bool ShowCimpgen() { return seams.options ? seams.options() : true; }

int ChooseDataSet() { return seams.chooseset ? seams.chooseset() : 0; }

const char* datasetname(int index)
{
  if (index < 0 || index >= kMaxDataSets) return "";
  return sb.impsets[static_cast<std::size_t>(index)].c_str();
}

LineRead skipcomment(char* buf)
{
  constexpr std::size_t kBuf = 128;  // the callers' buffer: 127 characters, the line end, a NUL
  std::string line;
  // Each line whole, so that a comment or a blank line is passed over whatever its length.
  while (readtextline(impfile, line) != TextLine::End) {
    if (!line.empty() && line[0] == '!') continue;
    // Blank up to its end or its first NUL.
    if (line.find_first_not_of(' ', 0) >= std::strlen(line.c_str())) continue;
    if (line.size() > kBuf - 1) {
      ui::message(kRefusalTitle, longlinetext(importline(), kBuf - 1));
      return LineRead::TooLong;
    }
    std::memset(buf, 0, kBuf);
    std::memcpy(buf, line.data(), line.size());
    if (line.size() <= kBuf - 2) buf[line.size()] = '\n';
    return LineRead::Line;
  }
  return LineRead::End;
}

LineRead readimportline(char* buf, int size, std::FILE* f)
{
  const std::size_t most = static_cast<std::size_t>(size - 2);
  std::string line;
  const TextLine got = readtextline(f, line, most);
  if (size > 0) buf[0] = 0;
  if (got == TextLine::End) return LineRead::End;
  if (got == TextLine::Long) {
    ui::message(kRefusalTitle, longlinetext(textlinenumber(f), most));
    return LineRead::TooLong;
  }
  std::memset(buf, 0, static_cast<std::size_t>(size));
  std::memcpy(buf, line.data(), line.size());
  buf[line.size()] = '\n';
  return LineRead::Line;
}

void invert3(double m[3][3])
{
  double a[9];
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) a[3 * r + c] = m[r][c];
  double d = 0.0;
  int l[3], w[3];
  matinv(a, 3, d, l, w);
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) m[r][c] = a[3 * r + c];
}

}  // namespace vx
