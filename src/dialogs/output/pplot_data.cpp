#include "dialogs/output/pplot_data.h"

#include <cstring>

#include "core/scanfields.h"
#include "core/state_block.h"

namespace vx {

namespace {

using Line = char[kPplotLineBytes];

// A text setting a word of the file goes to: its buffer and size in bytes.
struct Dest {
  char* s;
  int size;
};

template <int N>
Dest dest(Str<N>& s)
{
  return {s.data(), N};
}

// The next line into buf; false at the end of the file and for a line longer than 126
// characters (it comes back as 127 characters without its line end).
bool nextline(char* buf, std::FILE* f)
{
  if (!readline(buf, kPplotLineBytes, f)) return false;
  const std::size_t n = std::strlen(buf);
  return !(n == kPplotLineBytes - 1 && buf[n - 1] != '\n');
}

// Stores the first n words into their settings, or nothing when one of them is longer
// than its setting holds.
bool storewords(const Line* words, int n, const Dest* d)
{
  for (int i = 0; i < n; i++)
    if (std::strlen(words[i]) >= static_cast<std::size_t>(d[i].size)) return false;
  for (int i = 0; i < n; i++) std::memcpy(d[i].s, words[i], std::strlen(words[i]) + 1);
  return true;
}

bool namegroup(const char* line)
{
  Line w{};
  if (scanfields(line, "%s", w) < 1) return false;
  const Dest d[] = {dest(sb.plname)};
  return storewords(&w, 1, d);
}

// Two or three reals into their settings; false when not even the first is read.
bool realgroup(const char* line, double* const* to, int count)
{
  double v[3] = {0, 0, 0};
  const int n = count == 3 ? scanfields(line, "%lf %lf %lf", &v[0], &v[1], &v[2])
                           : scanfields(line, "%lf %lf", &v[0], &v[1]);
  if (n < 1) return false;
  for (int i = 0; i < n; i++) *to[i] = v[i];
  return true;
}

bool pengroup(const char* line)
{
  int type = 0;
  Line w[6]{};
  const int n = scanfields(line, "%d %s %s %s %s %s %s", &type, w[0], w[1], w[2], w[3], w[4], w[5]);
  if (n < 1) return false;
  const Dest d[] = {dest(sb.hpup), dest(sb.hpdown), dest(sb.hpterm), dest(sb.hpraise), dest(sb.hpspeed),
                    dest(sb.hppen)};
  if (!storewords(w, n - 1, d)) return false;
  sb.pltype = type;
  return true;
}

bool plotgroup(const char* line)
{
  Line w[2]{};
  const int n = scanfields(line, "%s %s", w[0], w[1]);
  if (n < 1) return false;
  const Dest d[] = {dest(sb.hpstart), dest(sb.hpend)};
  return storewords(w, n, d);
}

bool readgroup(int k, const char* line)
{
  switch (k) {
    case 0: return namegroup(line);
    case 1: {
      double* const to[] = {&sb.plmax[0], &sb.plmax[1], &sb.plunits};
      return realgroup(line, to, 3);
    }
    case 2: {
      double* const to[] = {&sb.plfinish[0], &sb.plfinish[1]};
      return realgroup(line, to, 2);
    }
    case 3: return pengroup(line);
    default: return plotgroup(line);
  }
}

}  // namespace

bool readpplotentry(std::FILE* f, int entry)
{
  if (!f || entry < 0 || entry >= kPplotEntries) return false;
  Line line{};
  for (int i = 0; i < entry * kPplotEntryLines; i++)
    if (!nextline(line, f)) return false;
  for (int k = 0; k < kPplotEntryLines; k++)
    if (!nextline(line, f) || !readgroup(k, line)) return false;
  return true;
}

}  // namespace vx
