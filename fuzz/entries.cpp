/*
 * Turns a buffer of arbitrary bytes into one run of a reader, parser or import of the program. A
 * run calls begin(), which resets the shared blocks cb and sb and installs a silent message seam,
 * and then usually stores the bytes with put() in a private folder for the code under test to
 * open. Several entries go on to calculate the crystal, or write the data out, read it again and
 * end the process when the two differ. The import formats share importbytes(), the settings
 * records settings(). Globals and file names are the same from run to run, so runs in one process
 * must follow one another, never overlap.
 */
#include "entries.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "core/capacity.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "core/symfile.h"
#include "core/ui.h"
#include "dialogs/output/penplot_data.h"
#include "dialogs/output/ppcomm_data.h"
#include "dialogs/output/ppset_data.h"
#include "files/datafile.h"
#include "files/defaults.h"
#include "files/deroda.h"
#include "files/halldat.h"
#include "files/palettefile.h"
#include "files/startup.h"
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
#include "import/import.h"
#include "import/imprecord.h"
#include "spacegroup/spacegroup.h"
#include "zmatrix/zmatrix.h"
#include "zmatrix/zmtfile.h"

namespace vx::fuzz {

// Called by settings() when a round trip differs. It is a pointer so that a caller can put another
// handler in place of the abort; with one that returns, settings() carries on with its remaining
// checks.
void (*fault)(const char* what) = [](const char* what) {
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
};

namespace {

constexpr std::size_t kMaxSymbol = 200;  // longer symbols only repeat what a short one finds

// Answers Yes / OK and only counts: a message must cost nothing in a run of millions.
class QuietSeam : public ui::Backend {
public:
  int count = 0;
  void message(const std::string&, const std::string&) override { count++; }
  ui::Answer question(ui::Ask kind, const std::string&, const std::string&) override
  {
    // Agreeing to every question takes the run past the prompt and on into the code behind it.
    count++;
    return kind == ui::Ask::OkCancel ? ui::Answer::Ok : ui::Answer::Yes;
  }
  void log(const std::string&) override { count++; }
  void busy(bool) override {}
  void beep() override {}
  void redraw() override {}
};

// One object for the whole process: begin() installs it again and sets its count to zero, and
// messages() reads it.
QuietSeam seam;

// A private start-up directory, removed at exit.
class Folder {
public:
  Folder()
  {
    // Memory-backed when there is such a folder: every settings write ends in fsync.
    std::error_code ec;
    // The error_code overload returns false instead of throwing where /dev/shm does not exist, and
    // the temporary directory is taken then.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                              : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vorix-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs a writable copy of the pattern with its
    // own terminating zero.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    if (mkdtemp(buf.data())) dir_ = buf.data();
  }
  ~Folder()
  {
    // remove_all reports through ec because an exception leaving a destructor would end the
    // program.
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  const std::string& dir() const { return dir_; }

private:
  std::string dir_;
};

// Created on first use and kept until exit, so all runs of a process share one folder. Files of an
// earlier run stay there until a later one writes the same name.
const Folder& folder()
{
  static Folder f;
  return f;
}

// Stores the bytes under a fixed name and returns the path. Mode "wb" cuts off what an earlier,
// longer input left in the file. An empty input still makes an empty file; fwrite is skipped then
// because data may be null.
std::string put(const char* name, const std::uint8_t* data, std::size_t size)
{
  std::string path = folder().path(name);
  if (std::FILE* fp = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, fp);
    std::fclose(fp);
  }
  return path;
}

// The model before the first file is opened, with every setting at its built-in
// value and the private folder as the start-up directory.
void begin()
{
  ui::install(&seam);
  seam.count = 0;
  clearmodel();
  initdefaults();
  sb.startdir = folder().dir().c_str();
  sb.workdir = folder().dir().c_str();
  // Config sets this pointer afterwards, so a Config must be made after begin(), not before it.
  sb.config = nullptr;
}

// The input as the text of a configuration file, installed as sb.config for the
// scope of the object.
class Config {
public:
  Config(const std::uint8_t* data, std::size_t size)
  {
    wxLogNull quiet;  // the toolkit's complaints about lines that are no entries
    wxMemoryInputStream in(data, size);
    cfg_ = std::make_unique<wxFileConfig>(in);
    // With expansion on, a value such as $HOME would be read as the content of the environment
    // variable, and the outcome would depend on the machine as well as on the input.
    cfg_->SetExpandEnvVars(false);
    sb.config = cfg_.get();
  }
  // sb.config is a plain pointer to the object cfg_ owns. It is cleared here, before cfg_ is
  // destroyed, so it does not point to a dead configuration.
  ~Config() { sb.config = nullptr; }
  wxFileConfig& get() { return *cfg_; }

private:
  std::unique_ptr<wxFileConfig> cfg_;
};

// Crystal 1 on a cell of system sys (the xtlsys numbering, 1 triclinic .. 8 unit cube).
void crystal(int sys)
{
  // Row 0 is only filler that lets sys index the table directly. There is no range check, so
  // callers must pass 1 to 8: hall() gets there by a remainder, xyz() by clamping.
  static const double cells[9][6] = {
      {},
      {5, 6, 7, 80, 85, 95},   {5, 6, 7, 90, 100, 90}, {5, 6, 7, 90, 90, 90},  {5, 5, 5, 70, 70, 70},
      {5, 5, 7, 90, 90, 90},   {5, 5, 7, 90, 90, 120}, {5, 5, 5, 90, 90, 90},  {1, 1, 1, 90, 90, 90},
  };
  cb.nxtl = cb.ixtl = 1;
  cb.xtlsys(1) = sys;
  // System 4 is the row with three equal edges and three equal angles of 70 degrees, and it alone
  // sets the rhombohedral axes flag.
  cb.rhombax(1) = sys == 4 ? 1 : 0;
  const double* c = cells[sys];
  cb.cella(1) = c[0];
  cb.cellb(1) = c[1];
  cb.cellc(1) = c[2];
  cb.cellal(1) = c[3];
  cb.cellbe(1) = c[4];
  cb.cellga(1) = c[5];
}

// Splits at newlines only, so a carriage return stays in its line. Empty lines inside the text are
// kept, but a final newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> splitlines(const std::uint8_t* data, std::size_t size)
{
  std::vector<std::string> out;
  std::string cur;
  for (std::size_t i = 0; i < size; i++) {
    char c = static_cast<char>(data[i]);
    if (c == '\n') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string slurpfile(const std::string& path)
{
  std::string text;
  if (std::FILE* fp = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) text.append(buf, n);
    std::fclose(fp);
  }
  return text;
}

// The entries of a configuration group, in stored order, and the configuration's text.
std::vector<std::pair<wxString, wxString>> groupentries(wxFileConfig& cfg, const char* group)
{
  std::vector<std::pair<wxString, wxString>> out;
  // The current path belongs to the configuration object and is put back after the loop, so that
  // code using the object later finds it unchanged.
  const wxString old = cfg.GetPath();
  cfg.SetPath(wxString("/") + group);
  wxString key;
  long idx = 0;
  for (bool more = cfg.GetFirstEntry(key, idx); more; more = cfg.GetNextEntry(key, idx))
    out.emplace_back(key, cfg.Read(key, wxString()));
  cfg.SetPath(old);
  return out;
}

// Saves into memory, so that the text can be fed to a second Config without a file between them.
std::string configtext(wxFileConfig& cfg)
{
  wxMemoryOutputStream out;
  cfg.Save(out);
  std::string text(out.GetLength(), '\0');
  if (!text.empty()) out.CopyTo(text.data(), text.size());
  return text;
}

// A settings record: the input as its text file in the start-up directory (read and
// written back), then as the text of the configuration (its group read and written).
// Each copy written back is read again as at the next start and written once more: the
// same bytes, the same entries.
void settings(const char* name, const char* group, const std::uint8_t* data, std::size_t size, void (*readfile)(),
              void (*writefile)(), bool (*readcfg)(), void (*writecfg)())
{
  begin();
  put(name, data, size);
  readfile();
  writefile();
  // The comparison starts from this first written copy, not from the input. Arbitrary input may
  // hold values that reading drops or alters, while a file the program wrote itself has to come
  // back byte for byte.
  const std::string written = slurpfile(folder().path(name));
  begin();
  put(name, reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
  readfile();
  writefile();
  // The second write went to the same file name, so the file now holds the second copy and written
  // still holds the first.
  if (slurpfile(folder().path(name)) != written) fault("the text file written back reads back otherwise");

  begin();
  std::string text;
  // Both results are declared outside the block because they must outlive the first Config, whose
  // destructor clears sb.config before the second one is made.
  std::vector<std::pair<wxString, wxString>> entries;
  {
    Config cfg(data, size);
    readcfg();
    writecfg();
    entries = groupentries(cfg.get(), group);
    text = configtext(cfg.get());
  }
  begin();
  Config again(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  readcfg();
  writecfg();
  // Only the group's keys and values are compared, in their order. Other groups or comments that
  // the input carried in the text do not count.
  if (groupentries(again.get(), group) != entries) fault("the configuration written back reads back otherwise");
}

}  // namespace

void datafile(const std::uint8_t* data, std::size_t size)
{
  begin();
  std::string in = put("input.vxm", data, size);
  // Starts as a failure, so a reader that returned without setting it would not pass for a
  // success.
  int status = 1;
  readcryst(0, in.c_str(), status);
  if (status != 0) return;
  // Clears a stop left over from reading, so that the test after calcxtl() speaks of this
  // calculation alone. The file is written even if the calculation stopped, just without calcstate
  // being set to 2.
  sb.iabort = 0;
  calcxtl();
  if (sb.iabort == 0) sb.calcstate = 2;
  writecryst(folder().path("output.vxm").c_str(), status);
}

void deroda(const std::uint8_t* data, std::size_t size)
{
  settings("DERODA", "deroda", data, size, readderoda, writederoda, cfgreadscr, cfgwritescr);
}

void defaults(const std::uint8_t* data, std::size_t size)
{
  // The lambda gives cfgwritedef the plain void() form that settings() takes.
  settings("DEFAULTS", "defaults", data, size, readdefaults, writedefaults, cfgreaddef, [] { cfgwritedef(); });
}

// The first byte picks the kind of symbol, the second the crystal system and vol1, and the rest is
// the symbol. The low three bits of the second byte give the system and bit 3 gives vol1, so they
// vary independently: 13 gives system 13 % 8 + 1 = 6 and vol1 = 1.
void hall(const std::uint8_t* data, std::size_t size)
{
  begin();
  if (size < 2) return;
  int kind = data[0] % 3;
  int sys = data[1] % 8 + 1;
  int vol1 = (data[1] >> 3) & 1;
  std::string symbol(reinterpret_cast<const char*>(data + 2), std::min(size - 2, kMaxSymbol));
  crystal(sys);
  cb.dhmax[0] = cb.dhmax[1] = cb.dhmax[2] = 6;
  cb.dhnforms = 20;
  cb.dhk = 1.0;
  setspgrp(symbol.c_str(), kind, vol1, 0);
}

void halldat(const std::uint8_t* data, std::size_t size)
{
  begin();
  std::string in = put("HALL.DAT", data, size);
  std::vector<std::string> lines;
  if (!readhalllines(in.c_str(), lines)) return;
  for (const std::string& l : lines) hallsymbols(l);
  // Searches for the number taken from the first line, so the search is given a number that comes
  // from the file itself. An empty list has no first line, hence the test.
  if (!lines.empty()) hallfind(lines, hallsymbols(lines[0]).number, 0);
}

void pplot(const std::uint8_t* data, std::size_t size)
{
  begin();
  put("PPLOT", data, size);
  for (int choice = kPlotHpgl; choice <= kPlotNone; choice++) {
    // Reset on every turn, so that each choice starts from the same value and not from the one the
    // choice before it left.
    sb.plkind = -1;
    readplotterdata(choice);
    ppset_copyin();
    ppcomm_ok(ppcomm_copyin());
    penplot_refusal(penplot_copyin());
  }
}

void palette(const std::uint8_t* data, std::size_t size)
{
  begin();
  const std::string in = put("in.pal", data, size);
  PaletteRows rows{};
  // Refusing the input is a normal outcome. Once it has been accepted, failing to write it,
  // failing to read it back or getting different rows ends the process.
  if (readpalettefile(in.c_str(), rows) != PalStatus::Ok) return;
  const std::string out = folder().path("out.pal");
  if (writepalettefile(out.c_str(), rows) != PalStatus::Ok) std::abort();
  PaletteRows again{};
  if (readpalettefile(out.c_str(), again) != PalStatus::Ok || again != rows) std::abort();
}

void zmat(const std::uint8_t* data, std::size_t size)
{
  begin();
  const std::string in = put("in.zmt", data, size);
  zm = ZmatData{};
  zmatdefaults(zm.zmatorient);
  if (!readzmt(in.c_str(), zm)) return;
  // Any result except Refused counts as taken here, but the check after rereading accepts only
  // Taken. A refused orientation skips conversion and listing, yet the data are still written and
  // read back.
  const bool taken = zmatorientrule(zm.zmatorient).result != ZmatOrientResult::Refused;
  if (taken && zmatconv().empty()) zmatlisting(zm);
  const std::string out = folder().path("out.zmt");
  if (!writezmt(out.c_str(), zm)) std::abort();
  ZmatData again;
  if (!readzmt(out.c_str(), again) || again.nzmat != zm.nzmat) std::abort();
  // An orientation the rule has taken reads back as one it takes as it stands.
  if (taken && zmatorientrule(again.zmatorient).result != ZmatOrientResult::Taken) std::abort();
}

void symfile(const std::uint8_t* data, std::size_t size)
{
  begin();
  std::string in = put("input.sym", data, size);
  cb.cartmode = 1;
  cb.nxtl = cb.ixtl = 1;
  readsymfile(in, 1);
}

// Each line is one operator. An optional first line such as "@3 0 6" sets lattice code, acentric
// flag and crystal system; numbers it lacks keep the default 1, so "@3" means 3, 1, 1.
void xyz(const std::uint8_t* data, std::size_t size)
{
  begin();
  std::vector<std::string> ops = splitlines(data, size);
  int latcode = 1, acentric = 1, sys = 1;
  if (!ops.empty() && !ops[0].empty() && ops[0][0] == '@') {
    std::sscanf(ops[0].c_str() + 1, "%d %d %d", &latcode, &acentric, &sys);
    // Removed so that the header is not parsed as an operator below.
    ops.erase(ops.begin());
  }
  crystal(std::clamp(sys, 1, 8));
  // Out-of-range header numbers are pulled to the nearest limit: "@12 0 9" gives lattice code 9
  // and system 8.
  cb.latcode = std::clamp(latcode, 1, 9);
  cb.acentric(1) = acentric != 0;
  // Each operator alone: read, and written back when it was read.
  for (const std::string& op : ops) {
    SeitzMx s;
    char text[80];
    if (ParseSymXYZ(op.c_str(), s, STBF) == 0) RTMx2XYZ(s, 1, STBF, 0, 0, 1, ",", text, sizeof text);
  }
  // All of them as the import's operator slots.
  cb.nsymxyz = 0;
  for (const std::string& op : ops) {
    // Slots count from 1 and the counter is raised before storing, so this test keeps the last
    // index at kMaxSymXyz. Operators beyond it are dropped.
    if (cb.nsymxyz >= kMaxSymXyz) break;
    cb.symxyz(++cb.nsymxyz) = op.c_str();
  }
  spgfromops();
}

// The first line of the input is the record format and everything after it the record file, so one
// input can vary both together.
void record(const std::uint8_t* data, std::size_t size)
{
  begin();
  std::size_t eol = 0;
  while (eol < size && data[eol] != '\n') eol++;
  const std::string format(reinterpret_cast<const char*>(data), std::min<std::size_t>(eol, 200));
  // The records begin after the whole first line, even where the format was cut to 200 characters:
  // a line of 300 leaves the records starting at byte 301. Without a newline the record file is
  // empty.
  const std::size_t rest = eol < size ? eol + 1 : size;
  const std::string in = put("records.txt", data + rest, size - rest);
  if (!OpenImportUnit(4, in.c_str())) return;
  char text[32];
  char chars[4];
  short h;
  std::int64_t big;
  int ints[3];
  double reals[4];
  long double ld;
  for (;;) {
    const int n = ReadFormattedRecord(4, format.c_str(), "");
    if (RecordStatus() == 1) break;
    const RecState& s = recstate();
    for (int i = 0; i <= n; i++) {
      // Beyond the last field of the format the kind is taken as text, so the field table is not
      // indexed past its count.
      const int kind = s.recfield < s.fmtcount[0] ? s.fmtfields[0][s.recfield].kind : kFieldText;
      // Reads 2, 5, 8 and so on take the kind after the field's own, so that fields also meet a
      // reader that does not suit them. The remainder brings the sum back into 0 to 3.
      switch ((kind + (i % 3 == 2 ? 1 : 0)) % 4) {
        case kFieldText: ReadTextField(text); break;
        case kFieldInt: ReadIntField(); break;
        default: ReadRealField(); break;
      }
    }
    const std::string card(s.recbuffer, static_cast<std::size_t>(s.reclength));
    ReadFormattedString(card.c_str(), 80, format.c_str());
    ReadRecordFields(4, "%s %Ad %Af %Ac %hd %Ld %Lf %q", text, 5, ints, 3, reals, 4, chars, &h, &big, &ld);
  }
  RewindRecordFile(4);
  ReadFormattedRecord(4, "(A80)", "%s", text);
  CloseRecordFile(4);
}

// Counts since the last begin(). settings() calls begin() four times, so after it the figure
// covers only the second pass through the configuration.
int messages() { return seam.count; }

namespace {

// The bytes imported as the import menu would: options and file dialog answered, the
// data set of `dataset` chosen where there are several, then the crystal computed.
void importbytes(int type, ImportReader reader, const char* name, const std::uint8_t* data, std::size_t size,
                 int dataset = 1)
{
  begin();
  // A static initialiser runs once per process, so the import tables are set up by the first
  // import and reused by later ones.
  static const bool tables = [] {
    initimport();
    setimportlabels();
    return true;
  }();
  (void)tables;
  resetnewmodel();
  const std::string in = put(name, data, size);
  ImportSeams seams;
  seams.options = [] { return true; };
  seams.selectfile = [&in](const std::string&, const std::string&, const std::string&, std::string& path) {
    path = in;
    return true;
  };
  seams.chooseset = [dataset] { return dataset; };
  setimportseams(seams);
  setimportreader(type, reader);
  const bool ok = readimport(type);
  // The selectfile answer holds a reference to the local string in, so the seams must be replaced
  // before this function returns, whether the import succeeded or not.
  setimportseams({});
  if (!ok) return;
  sb.iabort = 0;
  calcxtl();
}

}  // namespace

void inp(const std::uint8_t* data, std::size_t size) { importbytes(0, readinp, "input.inp", data, size); }

void cif(const std::uint8_t* data, std::size_t size) { importbytes(3, readcif, "input.cif", data, size, 2); }

void shelx(const std::uint8_t* data, std::size_t size)
{
  // Switched off for this import only and back on afterwards, since the setting outlasts the call.
  setshelxincludes(false);
  importbytes(2, readshelx, "input.ins", data, size);
  setshelxincludes(true);
}

void wien2k(const std::uint8_t* data, std::size_t size) { importbytes(21, readwien2k, "input.struct", data, size); }

void iza(const std::uint8_t* data, std::size_t size) { importbytes(22, readiza, "input.iza", data, size); }

void rietan(const std::uint8_t* data, std::size_t size) { importbytes(11, readrietan, "input.xyz", data, size); }
void gsas(const std::uint8_t* data, std::size_t size) { importbytes(12, readgsas, "input.exp", data, size, 2); }

void fullprof(const std::uint8_t* data, std::size_t size) { importbytes(14, readfullprof, "input.pcr", data, size, 2); }
void xtlview(const std::uint8_t* data, std::size_t size) { importbytes(10, readxtlview, "input.xtl", data, size, 2); }

void ammin(const std::uint8_t* data, std::size_t size) { importbytes(13, readammin, "input.amc", data, size, 2); }

void tremlox(const std::uint8_t* data, std::size_t size) { importbytes(18, readtlx, "input.tlx", data, size); }
void icsd(const std::uint8_t* data, std::size_t size)
{
  static constexpr struct {
    int type;
    ImportReader reader;
  } kTypes[] = {{6, readicsdretrieve}, {7, readicsdcansnd}, {8, readicsdoriginal}, {19, readicsdfindit}};
  if (size == 0) return;
  // The first byte chooses among the four readers and is not part of the file: a byte of 6 gives 6
  // % 4 = 2, the reader of type 8.
  const auto& t = kTypes[data[0] % 4];
  importbytes(t.type, t.reader, "input.ret", data + 1, size - 1, 2);
}
void kelbo(const std::uint8_t* data, std::size_t size) { importbytes(16, readkelbo, "input.str", data, size); }

void pellor(const std::uint8_t* data, std::size_t size) { importbytes(20, readpellor, "input.inp", data, size); }
void dbws(const std::uint8_t* data, std::size_t size)
{
  const bool lhpm = size > 0 && data[0] == 'L';
  // The first byte is used up whether or not it is L, so the file starts at the second byte for
  // both readers. An empty input stays empty and goes to readdbwsfile.
  if (size > 0) data++, size--;
  importbytes(4, lhpm ? readlhpmfile : readdbwsfile, lhpm ? "input.lhp" : "input.dbw", data, size, 2);
}

void fdat(const std::uint8_t* data, std::size_t size) { importbytes(1, readfdat, "input.fdt", data, size, 2); }

void ortep(const std::uint8_t* data, std::size_t size) { importbytes(9, readortep, "input.ort", data, size); }

}  // namespace vx::fuzz
