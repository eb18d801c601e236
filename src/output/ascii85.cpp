#include "output/ascii85.h"

#include <cstdio>
#include <new>
#include <vector>

#include "core/messages.h"
#include "core/state_block.h"

namespace vx {

namespace {

constexpr int kA85Line = 72;   // characters allowed on a line before the break
constexpr int kMaxRun = 127;   // bytes of one PackBits run
constexpr int kPackBuf = 128;  // the literal run being collected

// Encoder state of the image being written.
int a85count = 0;               // bytes waiting, 0..3
unsigned char a85buf[4] = {};  // the waiting bytes
int a85col = kA85Line;          // characters still allowed on the line

void putchr(char c)
{
  if (sb.psfile) std::fputc(c, sb.psfile);
}

// One character under the line control: the line breaks before the character that
// overflows it, but never before a "%" (a line must not start with one).
void a85char(char c)
{
  a85col--;
  if (a85col >= 0 || c == '%') {
    putchr(c);
    return;
  }
  putchr('\n');
  a85col = kA85Line;
  putchr(c);
}

void a85bytes(const unsigned char* p, int n)
{
  for (int i = 0; i < n; i++) a85byte(p[i]);
}

}  // namespace

void a85init()
{
  a85count = 0;
  a85col = kA85Line;
}

std::string a85group(const unsigned char b[4])
{
  std::uint32_t v = (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
                    (static_cast<std::uint32_t>(b[2]) << 8) | b[3];
  if (v == 0) return "z";
  std::string out(5, '!');
  for (int k = 4; k >= 0; k--) {
    out[k] = static_cast<char>('!' + v % 85);
    v /= 85;
  }
  return out;
}

void a85byte(int b)
{
  a85buf[a85count++] = static_cast<unsigned char>(b);
  if (a85count < 4) return;
  a85count = 0;
  for (char c : a85group(a85buf)) a85char(c);
}

void a85end(int marker)
{
  if (a85count > 0) {
    for (int k = a85count; k < 4; k++) a85buf[k] = 0;
    std::string g = a85group(a85buf);
    if (g == "z") g = "!!!!!";
    for (int k = 0; k <= a85count; k++) putchr(g[k]);
    a85count = 0;
  }
  if (marker) {
    putchr('~');
    putchr('>');
  }
  putchr('\n');
}

int packbits(int n, const unsigned char* row)
{
  std::vector<unsigned char> lit;
  try {
    lit.reserve(kPackBuf);
  } catch (const std::bad_alloc&) {
    msgbox("Memory allocation for Packbits failed");
    return 0;
  }
  int i = 0;
  while (i < n) {
    const int left = n - i;
    const unsigned char* p = row + i;
    if (left <= 3) {
      if (left == 3 && p[0] == p[1] && p[1] == p[2]) {
        a85byte(254);
        a85byte(p[0]);
      } else {
        a85byte(left - 1);
        a85bytes(p, left);
      }
      break;
    }
    if (p[0] == p[1] && p[1] == p[2]) {
      int run = 1;
      while (run < kMaxRun && run < left && p[run] == p[0]) run++;
      a85byte(257 - run);
      a85byte(p[0]);
      i += run;
      continue;
    }
    // A literal run: up to the next three equal bytes, leaving at least three bytes
    // for the end of the row, at most 127 bytes.
    lit.clear();
    int len = 0;
    do {
      lit.push_back(p[len]);
      len++;
    } while (len < kMaxRun && len < left - 3 && !(p[len] == p[len + 1] && p[len + 1] == p[len + 2]));
    a85byte(len - 1);
    a85bytes(lit.data(), len);
    i += len;
  }
  return 1;
}

}  // namespace vx
