#include "output/cupsprint.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/paths.h"
#include "core/ui.h"
#include "draw/psprims.h"

namespace vx {

namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kHmmPerPoint = 2540.0 / 72;  // hundredths of a millimetre, the unit of CUPS media
constexpr const char* kJobTitle = "VORIX";
constexpr std::size_t kMaxMimeBytes = 255;  // the type named in the refusal line

std::string destination;

struct DestFree {
  void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
struct InfoFree {
  void operator()(cups_dinfo_t* i) const { cupsFreeDestInfo(i); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestFree>;
using InfoPtr = std::unique_ptr<cups_dinfo_t, InfoFree>;

// The chosen destination, or when none is chosen the default one, else the first the
// server lists (a server whose printers have no default still prints); null when the
// server knows no such printer or cannot be reached.
DestPtr chosendest()
{
  if (!destination.empty()) return DestPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, destination.c_str(), nullptr));
  if (DestPtr dest{cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)}) return dest;
  cups_dest_t* dests = nullptr;
  const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  cups_dest_t* first = nullptr;
  if (n > 0 && cupsCopyDest(&dests[0], 0, &first) != 1) first = nullptr;
  cupsFreeDests(n, dests);
  return DestPtr(first);
}

// Whether the printer lists type among its "document-format-supported".
bool acceptsformat(cups_dest_t* dest, cups_dinfo_t* info, const char* type)
{
  ipp_attribute_t* formats = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "document-format");
  for (int i = 0, n = formats ? ippGetCount(formats) : 0; i < n; i++) {
    const char* f = ippGetString(formats, i, nullptr);
    if (f && std::strcmp(f, type) == 0) return true;
  }
  return false;
}

std::string destname() { return destination.empty() ? std::string("the default printer") : destination; }

// The job file of a Direct PostScript page, and the file it goes to instead of the
// printer.
std::string jobpath;
std::string jobtarget;
PsFileFormat jobformat = PsFileFormat::PostScript;
std::FILE* jobfile = nullptr;
bool jobfailed = false;

void jobsink(const char* text)
{
  if (!jobfile || jobfailed) return;
  if (std::fputs(text, jobfile) == EOF) jobfailed = true;
}

// Runs Ghostscript on the PostScript file ps, writing the PDF file pdf; its own
// arguments, no shell, its output discarded. The exit status, or -1 when it could not
// be run.
int ghostscriptpdf(const std::string& ps, const std::string& pdf)
{
  // Ghostscript reads a % in the output name as the place of a page number.
  std::string out;
  for (char c : pdf) out += c == '%' ? std::string("%%") : std::string(1, c);
  std::vector<std::string> args = {
      "gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite", "-sOutputFile=" + out, "-f", ps};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, "gs", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The PostScript job at ps written as the PDF file target, made by Ghostscript; a
// failure is told and leaves target as it was.
void writepdf(const std::string& ps, const std::string& target)
{
  const std::string pdf = maketempfile("vorixpdf");
  const int status = pdf.empty() ? -1 : ghostscriptpdf(ps, pdf);
  std::error_code ec;
  if (status == 0 && std::filesystem::file_size(pdf, ec) > 0 && !ec) {
    std::filesystem::copy_file(pdf, target, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) ui::message(kRefusalTitle, "Printing - the file " + target + " could not be written: " + ec.message());
  } else {
    ui::message(kRefusalTitle, "Printing - the file " + target +
                                   " could not be written as PDF: Ghostscript (gs) could not convert the PostScript");
  }
  if (!pdf.empty()) std::remove(pdf.c_str());
}

}  // namespace

void setprintdestination(const std::string& name) { destination = name; }
const std::string& printdestination() { return destination; }

bool printerexists(const std::string& name)
{
  return !name.empty() && DestPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr)) != nullptr;
}

std::string printername()
{
  DestPtr dest = chosendest();
  return dest && dest->name ? std::string(dest->name) : std::string();
}

void setpsjobfile(const std::string& path, PsFileFormat format)
{
  jobtarget = path;
  jobformat = format;
}

int printfiledirect(const char* path, const char* mime)
{
  DestPtr dest = chosendest();
  if (!dest) {
    ui::message(kRefusalTitle, "Printing - no printer is available (" + destname() + ")");
    return 1;
  }
  InfoPtr info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
  if (!info || !acceptsformat(dest.get(), info.get(), mime)) {
    std::string type(mime ? mime : "");
    if (type.size() > kMaxMimeBytes) type.resize(kMaxMimeBytes);
    std::printf("Mime type %s isn't supported by the printer\n", type.c_str());
    std::fflush(stdout);
    ui::message(kRefusalTitle, "Printing - the printer " + std::string(dest->name) + " does not accept " + type +
                                   ": nothing was printed");
    return 1;
  }
  // The type is given, not guessed by the server: a PostScript job without its
  // header would otherwise be printed as text.
  cups_option_t* options = nullptr;
  int noptions = cupsAddOption("document-format", mime, 0, &options);
  int job = cupsPrintFile(dest->name, path, kJobTitle, noptions, options);
  cupsFreeOptions(noptions, options);
  if (job <= 0) {
    const char* why = cupsLastErrorString();
    ui::message(kRefusalTitle, "Printing - the printer " + std::string(dest->name) +
                                   " refused the job: " + std::string(why ? why : "unknown error"));
    return 1;
  }
  return 0;
}

bool printerborder(double width, double height, PageBorder& border)
{
  border = {};
  DestPtr dest = chosendest();
  if (!dest) return false;
  InfoPtr info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
  if (!info) return false;
  auto hmm = [](double points) { return static_cast<int>(std::lround(points * kHmmPerPoint)); };
  cups_size_t size{};
  if (!cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, dest.get(), info.get(), hmm(width), hmm(height),
                              CUPS_MEDIA_FLAGS_DEFAULT, &size))
    return false;
  border = {size.top / kHmmPerPoint, size.bottom / kHmmPerPoint, size.left / kHmmPerPoint, size.right / kHmmPerPoint};
  return true;
}

PageBorder landscapeborder(const PageBorder& b) { return {b.left, b.right, b.bottom, b.top}; }

bool printerresolutions(Resolutions& res)
{
  res.clear();
  DestPtr dest = chosendest();
  if (!dest) return false;
  InfoPtr info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
  if (!info) return false;
  ipp_attribute_t* a = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest.get(), info.get(), "printer-resolution");
  for (int i = 0, n = a ? ippGetCount(a) : 0; i < n; i++) {
    int y = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    int x = ippGetResolution(a, i, &y, &units);
    double f = units == IPP_RES_PER_CM ? kCmPerInch : 1.0;
    res.push_back({x * f, y * f});
  }
  return true;
}

bool psjobbegin()
{
  psjobend(false);  // a job left open by an earlier page is dropped
  std::string path = maketempfile("vorixps", "", &jobfile);
  if (path.empty()) {
    ui::message(kRefusalTitle, "Printing - cannot create a temporary file for the PostScript job");
    return false;
  }
  jobpath = path;
  jobfailed = false;
  setpsjobsink(jobsink);
  return true;
}

void psjobend(bool send)
{
  setpsjobsink(nullptr);
  if (!jobfile) return;
  bool written = !jobfailed && std::fflush(jobfile) == 0 && !std::ferror(jobfile);
  if (std::fclose(jobfile) != 0) written = false;
  jobfile = nullptr;
  if (send) {
    if (!written) {
      ui::message(kRefusalTitle, "Printing - the PostScript job could not be written: nothing was printed");
    } else if (!jobtarget.empty() && jobformat == PsFileFormat::Pdf) {
      writepdf(jobpath, jobtarget);
    } else if (!jobtarget.empty()) {
      std::error_code ec;
      std::filesystem::copy_file(jobpath, jobtarget, std::filesystem::copy_options::overwrite_existing, ec);
      if (ec) ui::message(kRefusalTitle, "Printing - the file " + jobtarget + " could not be written: " + ec.message());
    } else {
      printfiledirect(jobpath.c_str(), "application/postscript");
    }
  }
  std::remove(jobpath.c_str());
  jobpath.clear();
}

}  // namespace vx
