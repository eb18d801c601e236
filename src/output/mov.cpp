/*
 * Renders the picture frame by frame and encodes it as QuickTime Animation in a mov file through
 * FFmpeg. For each frame writemovie has movieframe draw a raster, addframe copy it into the one
 * reused AVFrame and send it to the encoder, and drain pass the finished packets to the muxer,
 * whose bytes reach the AtomicFile's temporary file through writepacket and seekfile. The pixel
 * format is fixed in begin from sb.rastbits and the width, and fillframe reads each raster by it,
 * so sb.rastbits and sb.movwh must stay the same until the last frame. A failing step shows its
 * own message and returns false, which leaves the output uncommitted.
 */
#include "output/mov.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <string>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "draw/drivers.h"
#include "files/atomicfile.h"
#include "output/movie.h"
#include "output/outseams.h"
#include "platform/macfile.h"
#include "platform/qd_ctable.h"
#include "view3d/render.h"

namespace vx {

// Asked by check with the step's name; true turns that step into an I/O error, although its FFmpeg
// call has already run by then.
std::function<bool(const char*)> movfail;

namespace {

constexpr int kTimeScale = 600;  // QuickTime's usual units a second
constexpr int kIoBuffer = 1 << 16;

std::string averror(int code)
{
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// The FFmpeg objects of one movie, released on every exit.
struct Mov {
  AVFormatContext* fmt = nullptr;
  AVIOContext* io = nullptr;
  AVCodecContext* enc = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  ~Mov()
  {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&enc);
    // FFmpeg may have replaced the buffer it was given, so the context's current one is freed, and
    // before the context, which does not free it itself.
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
    // Frees the stream too, but leaves the FILE open: that belongs to the AtomicFile.
    avformat_free_context(fmt);
  }
};

// The mov muxer writes through the temporary file of the AtomicFile (it seeks back to
// finish the header).
#if LIBAVFORMAT_VERSION_MAJOR >= 61
int writepacket(void* opaque, const std::uint8_t* buf, int size)
#else
int writepacket(void* opaque, std::uint8_t* buf, int size)
#endif
{
  auto* f = static_cast<std::FILE*>(opaque);
  return std::fwrite(buf, 1, static_cast<std::size_t>(size), f) == static_cast<std::size_t>(size) ? size
                                                                                                  : AVERROR(EIO);
}

std::int64_t seekfile(void* opaque, std::int64_t offset, int whence)
{
  auto* f = static_cast<std::FILE*>(opaque);
  // The force flag is or-ed into whence and would spoil both the comparison below and the fseeko
  // call.
  whence &= ~AVSEEK_FORCE;
  // A size query must not move the file, so the position is put back after measuring.
  if (whence == AVSEEK_SIZE) {
    const off_t here = ftello(f);
    if (here < 0 || fseeko(f, 0, SEEK_END) != 0) return -1;
    const off_t size = ftello(f);
    fseeko(f, here, SEEK_SET);
    return size;
  }
  if (fseeko(f, offset, whence) != 0) return AVERROR(errno);
  return ftello(f);
}

// A failed step: its message titled "Message", FFmpeg's reason below it. False.
bool failed(const char* step, const std::string& reason = {})
{
  std::string text = std::string(step) + " error";
  if (!reason.empty()) text += "\n" + reason;
  ui::message(kMessageTitle, text);
  return false;
}

// A step's FFmpeg result: true when it passed (and the test hook lets it pass).
bool check(const char* step, int result)
{
  if (movfail && movfail(step)) return failed(step, averror(AVERROR(EIO)));
  if (result < 0) return failed(step, averror(result));
  return true;
}

AVPixelFormat pixelformat(int bits, int width)
{
  if (bits == 16) return AV_PIX_FMT_RGB555BE;
  // The encoder takes gray pixels in groups of four, so a 1-bit picture 320 wide goes out as gray,
  // while one 322 wide goes out as RGB24, as 8-bit and 32-bit pictures do.
  if (bits == 1 && width % 4 == 0) return AV_PIX_FMT_GRAY8;
  return AV_PIX_FMT_RGB24;
}

// Opens the file, the track of timescale units a second and the encoder.
bool begin(Mov& m, std::FILE* file, int width, int height, int timescale)
{
  if (!check("CreateMovieFile", avformat_alloc_output_context2(&m.fmt, nullptr, "mov", nullptr))) return false;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBuffer));
  m.io = buffer ? avio_alloc_context(buffer, kIoBuffer, 1, file, nullptr, writepacket, seekfile) : nullptr;
  // Once the context exists it holds the buffer and ~Mov frees both; without a context the buffer
  // has to be freed here.
  if (!m.io) av_free(buffer);
  if (!check("CreateMovieFile", m.io ? 0 : AVERROR(ENOMEM))) return false;
  m.fmt->pb = m.io;
  m.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;

  m.stream = avformat_new_stream(m.fmt, nullptr);
  if (!check("NewMovieTrack", m.stream ? 0 : AVERROR(ENOMEM))) return false;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_QTRLE);
  m.enc = codec ? avcodec_alloc_context3(codec) : nullptr;
  if (!check("NewTrackMedia", m.enc ? 0 : AVERROR_ENCODER_NOT_FOUND)) return false;
  m.enc->width = width;
  m.enc->height = height;
  m.enc->pix_fmt = pixelformat(sb.rastbits, width);
  m.enc->time_base = {1, timescale};
  m.enc->framerate = {sb.movfps, 1};
  // Must be set before avcodec_open2, which is when the encoder decides where its header data
  // goes.
  if (m.fmt->oformat->flags & AVFMT_GLOBALHEADER) m.enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (!check("NewTrackMedia", avcodec_open2(m.enc, codec, nullptr))) return false;
  if (!check("NewTrackMedia", avcodec_parameters_from_context(m.stream->codecpar, m.enc))) return false;
  // Only a request: avformat_write_header may choose another time base, which is why drain
  // rescales each packet.
  m.stream->time_base = {1, timescale};
  m.stream->avg_frame_rate = {sb.movfps, 1};

  m.frame = av_frame_alloc();
  m.packet = av_packet_alloc();
  if (!check("NewGWorld", m.frame && m.packet ? 0 : AVERROR(ENOMEM))) return false;
  m.frame->format = m.enc->pix_fmt;
  m.frame->width = width;
  m.frame->height = height;
  if (!check("NewGWorld", av_frame_get_buffer(m.frame, 0))) return false;

  AVDictionary* options = nullptr;
  av_dict_set_int(&options, "video_track_timescale", timescale, 0);
  const int result = avformat_write_header(m.fmt, &options);
  // The muxer takes out the options it used and hands back a dictionary of the rest, which is
  // still the caller's to free.
  av_dict_free(&options);
  return check("BeginMediaEdits", result);
}

// The rendered frame in the encoder's pixel format.
void fillframe(AVFrame* f, const qd::Raster& r)
{
  for (int y = 0; y < r.height(); y++) {
    std::uint8_t* dst = f->data[0] + static_cast<std::ptrdiff_t>(y) * f->linesize[0];
    const std::uint8_t* src = r.row(y);
    for (int x = 0; x < r.width(); x++) {
      switch (f->format) {
        case AV_PIX_FMT_RGB555BE: {
          std::uint16_t v;
          std::memcpy(&v, src + 2 * x, 2);
          // The track's pixels are big-endian, so the high byte goes first with its unused top bit
          // cleared: 0xFC1F is stored as 7C 1F.
          dst[2 * x] = static_cast<std::uint8_t>((v >> 8) & 0x7F);
          dst[2 * x + 1] = static_cast<std::uint8_t>(v & 0xFF);
          break;
        }
        // A set bit is black and the leftmost pixel is the top bit: pixel 10 is bit 5 of byte 1.
        case AV_PIX_FMT_GRAY8: dst[x] = (src[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255; break;
        default: {
          const std::uint32_t v = r.rgb(x, y);
          dst[3 * x] = static_cast<std::uint8_t>(v >> 16);
          dst[3 * x + 1] = static_cast<std::uint8_t>(v >> 8);
          dst[3 * x + 2] = static_cast<std::uint8_t>(v);
        }
      }
    }
  }
}

// Compresses frame k and adds it to the track: pts k x duration.
bool addframe(Mov& m, const qd::Raster& r, int k, int duration)
{
  // The encoder may still hold a reference to the previous picture; this gives the frame a buffer
  // of its own before it is overwritten.
  if (!check("CompressImage", av_frame_make_writable(m.frame))) return false;
  fillframe(m.frame, r);
  m.frame->pts = static_cast<std::int64_t>(k) * duration;
  if (!check("CompressImage", avcodec_send_frame(m.enc, m.frame))) return false;
  return true;
}

// Moves the packets the encoder has ready into the file, each lasting duration.
bool drain(Mov& m, int duration)
{
  for (;;) {
    const int r = avcodec_receive_packet(m.enc, m.packet);
    // Both are normal ends: the encoder wants another frame, or it has been flushed and is empty.
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
    if (!check("CompressImage", r)) return false;
    m.packet->duration = duration;
    // The encoder does not reorder frames, so decoding order equals display order.
    m.packet->dts = m.packet->pts;
    m.packet->stream_index = m.stream->index;
    av_packet_rescale_ts(m.packet, m.enc->time_base, m.stream->time_base);
    // The muxer takes over the packet's data and leaves it blank, ready for the next receive.
    if (!check("AddMediaSample", av_interleaved_write_frame(m.fmt, m.packet))) return false;
  }
}

}  // namespace

bool movieframe(qd::Raster& frame)
{
  const int W = sb.movwh[1], H = sb.movwh[0];
  // The drawing geometry is borrowed for the movie's size; the saved values come back on every
  // return.
  Restore geometry(sb.drawwh, sb.xcen, sb.ycen, cb.cenx0, cb.stereoofs, cb.drawrad, sb.offscreen);
  sb.drawwh[0] = W;
  sb.drawwh[1] = H;
  sb.xcen = cb.cenx0 = W / 2;
  sb.ycen = H / 2;
  cb.stereoofs = 0.5 * sb.xcen;
  const double aspect = cb.aspect > 0 ? cb.aspect : 1.0;
  // The tighter direction wins: at 640 by 480 with aspect 1 the candidates are 137.6 across and
  // 206.4 down, so 137.6 is taken.
  cb.drawrad = std::min(0.43f * sb.xcen / aspect, 0.86f * sb.ycen);
  if (sb.rastbits == 8) sb.offscreen = 1;

  // Depths 1 and 8 are rendered at 32 bits and converted row by row below.
  const int depth = sb.rastbits == 16 ? 16 : 32;
  qd::Raster picture;
  if (!picture.create(W, H, depth)) return failed("NewGWorld");
  if (!glrenderport(0.5 * W, 0, H, H, picture.pixels(), picture.rowbytes(), depth)) return false;
  if (sb.rastbits != 1 && sb.rastbits != 8) {
    frame = std::move(picture);
    return true;
  }
  if (!frame.create(W, H, sb.rastbits)) return failed("NewGWorld");
  qd::usectable8(frame);
  for (int y = 0; y < H; y++) frame.setrow(0, y, picture.row(y), W);
  return true;
}

QtClock qtclock(int fps)
{
  if (fps < 1) fps = 1;
  // The least common multiple of 600 and fps, so that a frame lasts a whole number of units: 24
  // fps gives 600 and 25, 7 fps gives 4200 and 600.
  const long long scale = static_cast<long long>(kTimeScale) / std::gcd(kTimeScale, fps) * fps;
  if (scale > std::numeric_limits<int>::max()) return {fps, 1};
  return {static_cast<int>(scale), static_cast<int>(scale / fps)};
}

bool writemovie()
{
  const int W = sb.movwh[1], H = sb.movwh[0];
  if (const char* why = movierefusal(sb.movfps, W, H)) {
    ui::message(kRefusalTitle, why);
    return false;
  }
  const OutSeams& seams = outseams();
  const std::optional<std::string> chosen =
      seams.moviefile ? seams.moviefile("Enter movie file name:", sb.lastdir.c_str(), outputname("mov"))
                      : std::string();
  if (!chosen) return false;  // the chooser has said why
  const std::string& path = *chosen;
  if (path.empty()) {
    ui::message(kMessageTitle, "File not selected");
    return false;
  }

  const QtClock clock = qtclock(sb.movfps);
  const int duration = clock.duration;
  bool complete = false;
  {
    AtomicFile out(path.c_str());
    if (!out.ok()) return failed("CreateMovieFile", moviefilefailed(path, errno));
    MovieProgress progress;
    busycursor(1);
    {
      // Scoped so that the FFmpeg objects are gone before the file they write to is committed.
      Mov m;
      if (begin(m, out.file(), W, H, clock.timescale)) {
        MovieRewind rewind;
        bool ok = true;
        qd::Raster frame;
        for (int k = 0; ok && k < kMaxMovieFrames; k++) {
          ok = progress.next(k) && movieframe(frame) && addframe(m, frame, k, duration) && drain(m, duration);
          // A false moviestep ends the movie normally with ok still true; a failed frame or a
          // false progress.next clears ok, and nothing is committed.
          if (!ok || !moviestep()) break;
        }
        if (ok) progress.done();
        // The null frame flushes the encoder, and drain then runs until it reports the end; the
        // trailer has to come after the last packet.
        ok = ok && check("EndMediaEdits", avcodec_send_frame(m.enc, nullptr)) && drain(m, duration);
        complete = ok && check("AddMovieResource", av_write_trailer(m.fmt));
        if (complete) {
          // Bytes may still sit in the I/O buffer, so a write error can surface only now, after
          // the trailer has reported success.
          avio_flush(m.io);
          if (m.io->error < 0) complete = failed("AddMovieResource", averror(m.io->error));
        }
      }
    }
    busycursor(0);
    if (complete && !out.commit()) complete = failed("AddMovieResource", std::strerror(EIO));
  }
  // Done after the commit, because only then is the new movie at path.
  if (complete) setftype(0, "MooV", "TVOD", path.c_str());
  return complete;
}

}  // namespace vx
