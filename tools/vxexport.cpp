// vxexport: reads a crystal data file, calculates it as the program does from the
// start-up defaults, and writes one output through the writer its dialog runs with
// the default settings. Not part of the user interface.
//
//   vxexport FILE.vxm FORMAT OUT [--size WxH] [--frames N]
//
// FORMAT: eps, eps-bitmap (the bitmap EPS writer, fed by the 2D drawing), hpgl, pict,
// png, results, the 3D exports vrml, pov, obj (with its .mtl beside it when the file
// asks for crystal colours), stl, and the rotation movies mov (QuickTime) and swf
// (Flash) with the movie dialog's defaults (about z, 1 degree a frame, 10 frames, 15
// a second, 288 x 288 pixels of 24 bits; the view is turned back afterwards). The file
// dialog answers with OUT (RESULTS goes to OUT, not the start-up folder); every
// question is answered with OK or Yes. --size is the frame in the format's dots
// (pixels, PostScript dots, plotter units); --frames N makes a movie of N frames (the
// total turn (N - 0.9) x the step). Messages go to standard error as "TITLE: TEXT".
// A bad argument is named on a line of its own ("--frames: 'abc' is not a whole number
// from 1 to 360") above the usage. Exit status: 0 written, 1 not written, 2 bad
// arguments.
#include <sys/stat.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/constants.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/stderrseam.h"
#include "devsupport/toolhelp.h"
#include "dialogs/output/movie_data.h"
#include "dialogs/output/penplot_data.h"
#include "dialogs/output/pict_data.h"
#include "dialogs/output/postsc_data.h"
#include "dialogs/output/raster_data.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/frameunits.h"
#include "output/movie.h"
#include "output/outseams.h"
#include "output/results.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "view3d/export3d.h"

namespace {

using namespace vx;

constexpr int kExitWritten = 0, kExitNotWritten = 1, kExitUsage = 2;
constexpr int kScreenW = 800, kScreenH = 600;  // the drawing area of a fresh graphics window

constexpr int kMaxSize = 100000;  // dots across or down that --size takes
constexpr const char* kFormats[] = {"eps",  "eps-bitmap", "hpgl", "pict", "png", "results",
                                    "vrml", "pov",        "obj",  "stl",  "mov", "swf"};

int usage(std::FILE* f = stderr)
{
  std::fprintf(f,
               "usage: vxexport FILE.vxm FORMAT OUT [--size WxH] [--frames N]\n"
               "       FORMAT: eps, eps-bitmap, hpgl, pict, png, results, vrml, pov, obj, stl, mov, swf\n"
               "       --size WxH: the frame in the format's dots (pixels, PostScript dots, plotter units)\n"
               "       --frames N: the frames of a movie (mov, swf: N from 1 to 360); for the other\n"
               "                   formats the number is checked and the one picture of FORMAT is written\n");
  return kExitUsage;
}

// What is wrong with an argument, on its own line before the usage; the usage's exit code.
int refuse(const std::string& why)
{
  std::fprintf(stderr, "%s\n", why.c_str());
  return usage();
}

// A whole number of digits alone from 1 to max, or 0.
int wholenumber(const std::string& text, int max)
{
  int v = 0;
  const char* end = text.data() + text.size();
  auto [last, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || ec != std::errc() || last != end || v < 1 ||
      v > max)
    return 0;
  return v;
}

// --size WxH: both in 1..kMaxSize; false when the text is not that.
bool readsize(const std::string& text, int& w, int& h)
{
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  w = wholenumber(text.substr(0, x), kMaxSize);
  h = wholenumber(text.substr(x + 1), kMaxSize);
  return w > 0 && h > 0;
}

bool knownformat(const std::string& format)
{
  for (const char* f : kFormats)
    if (format == f) return true;
  return false;
}

// Identity of a file, to tell whether the run replaced it.
struct Stamp {
  bool exists = false;
  ino_t ino = 0;
  timespec mtime{};
};

Stamp stampof(const std::string& path)
{
  Stamp s;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    s.exists = true;
    s.ino = st.st_ino;
    s.mtime = st.st_mtim;
  }
  return s;
}

bool replaced(const Stamp& before, const Stamp& after)
{
  if (!after.exists) return false;
  if (!before.exists) return true;
  return after.ino != before.ino || after.mtime.tv_sec != before.mtime.tv_sec ||
         after.mtime.tv_nsec != before.mtime.tv_nsec;
}

// The screen picture of a fresh graphics window, so the output starts from the state a
// paint leaves.
void paintscreen()
{
  qd::Raster raster;
  if (!raster.create(kScreenW, kScreenH, 32)) return;
  qd::RasterPort port(raster);
  PortScope scope(&port);
  sb.outmode = kOutScreen;
  sb.devcode = kDevScreen;
  sb.xcen = 0.5 * kScreenW;
  sb.ycen = 0.5 * kScreenH;
  sb.drawwh[0] = kScreenW;
  sb.drawwh[1] = kScreenH;
  dashlen();
  drawpic();
}

bool exporteps(bool bitmap, bool sized, int w, int h)
{
  PostscFields f = postsc_copyin();
  if (sized) {
    f.outype = 1;
    f.unit = kUnitDots;
    f.frame[0] = w;
    f.frame[1] = h;
    f.frame[2] = f.frame[3] = 0;
  }
  f.dest = 1;  // a file: the destination Printer hands the file to the printer
  const Refusal why = postsc_ok(f, bitmap);
  ShowRefusal(why);
  return !why;
}

bool exporthpgl(bool sized, int w, int h)
{
  PenplotFields f = penplot_copyin();
  if (sized) {
    f.outype = 1;
    f.unit = kUnitDots;
    f.frame[0] = w;
    f.frame[1] = h;
    f.frame[2] = f.frame[3] = 0;
  }
  f.dest = 1;
  const Refusal why = penplot_ok(f);
  ShowRefusal(why);
  return !why;
}

bool exportpict(bool sized, int w, int h)
{
  PictFields f = pict_copyin();
  if (sized) {
    f.frame = frame_indots(w, h);
  }
  f.dest = 0;  // a PICT file, not the clipboard
  const Refusal why = pict_ok(f);
  ShowRefusal(why);
  return !why;
}

bool exportpng(bool sized, int w, int h)
{
  RasterFields f = raster_copyin(32);
  if (sized) {
    f.frame = frame_indots(w, h);
  }
  const Refusal why = raster_ok(f);
  ShowRefusal(why);
  return !why;
}

// The movie dialog's defaults, the frame in pixels when sized, N frames when asked.
bool exportmovie(bool mov, bool sized, int w, int h, int frames)
{
  MovieFields f = movie_copyin();
  f.type = mov ? 0 : 1;
  if (sized) {
    f.frame = frame_indots(w, h);
  }
  if (frames > 0) f.total = (frames - 0.9) * f.step;
  const Refusal why = movie_ok(f);
  ShowRefusal(why);
  return !why;
}

// RESULTS.VXO is written into a private start-up folder, then moved to OUT.
bool exportresults(const std::string& out)
{
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec) / "vxexportXXXXXX";
  std::string tmpl = dir.string();
  if (!mkdtemp(tmpl.data())) return false;
  sb.startdir.set(tmpl.c_str());
  writeresults();
  const std::filesystem::path made = std::filesystem::path(tmpl) / "RESULTS.VXO";
  bool ok = std::filesystem::exists(made, ec);
  if (ok) {
    std::filesystem::rename(made, out, ec);
    if (ec) {  // another file system: copy, then remove
      ec.clear();
      std::filesystem::copy_file(made, out, std::filesystem::copy_options::overwrite_existing, ec);
      ok = !ec;
    }
  }
  std::filesystem::remove_all(tmpl, ec);
  return ok;
}

}  // namespace

int main(int argc, char** argv)
{
  if (dev::askshelp(argc, argv)) {
    usage(stdout);
    return 0;
  }
  if (argc < 4) return usage();
  const std::string in = argv[1], format = argv[2], out = argv[3];
  bool sized = false;
  int w = 0, h = 0, frames = 0;
  for (int i = 4; i < argc; i++) {
    const std::string option = argv[i];
    if (option != "--size" && option != "--frames") return refuse("'" + option + "' is not an option");
    if (i + 1 >= argc) return refuse(option + ": " + (option == "--size" ? "WxH" : "N") + " is missing");
    const std::string value = argv[++i];
    if (option == "--size") {
      if (!readsize(value, w, h))
        return refuse("--size: '" + value + "' is not WxH, two whole numbers from 1 to " + std::to_string(kMaxSize));
      sized = true;
    } else if (!(frames = wholenumber(value, kMaxMovieFrames))) {
      return refuse("--frames: '" + value + "' is not a whole number from 1 to " + std::to_string(kMaxMovieFrames));
    }
  }
  const bool movie = format == "mov" || format == "swf";
  if (!knownformat(format)) {
    std::string list;
    for (const char* f : kFormats) list += (list.empty() ? "" : ", ") + std::string(f);
    return refuse("FORMAT: '" + format + "' is not one of " + list);
  }

  dev::StderrSeam seam(true);
  seam.naming(out);
  ui::install(&seam);
  clearmodel();
  initdefaults();
  sb.version = "VORIX V7.4.0 ";
  sb.verdate = "(02/01/2016)";
  sb.glmaxwh[0] = sb.glmaxwh[1] = 2048;
  int status = 1;
  readcryst(0, in.c_str(), status);
  if (status != 0) return kExitNotWritten;
  calcxtl();
  if (sb.iabort) return kExitNotWritten;
  paintscreen();

  OutSeams& seams = outseams();
  seams.savefile = [&out](const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, std::string& path) {
    path = out;
    return true;
  };
  seams.moviefile = [&out](const std::string&, const std::string&, const std::string&) { return out; };
  const Stamp before = stampof(out);
  bool ran = false;
  if (format == "eps" || format == "eps-bitmap")
    ran = exporteps(format == "eps-bitmap", sized, w, h);
  else if (format == "hpgl")
    ran = exporthpgl(sized, w, h);
  else if (format == "pict")
    ran = exportpict(sized, w, h);
  else if (format == "png")
    ran = exportpng(sized, w, h);
  else if (movie)
    ran = exportmovie(format == "mov", sized, w, h, frames);
  else if (format == "vrml")
    ran = writevrml(out) != 0;
  else if (format == "pov")
    ran = writepov(out) != 0;
  else if (format == "obj")
    ran = writeobj(out) != 0;
  else if (format == "stl")
    ran = writestl(out) != 0;
  else
    ran = exportresults(out);
  ui::install(nullptr);
  return ran && replaced(before, stampof(out)) ? kExitWritten : kExitNotWritten;
}
