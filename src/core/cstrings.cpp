#include "core/cstrings.h"

#include <locale.h>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/utf8cut.h"

namespace vx {

namespace {

locale_t clocale()
{
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

}  // namespace

double cstrtod(const char* text, char** end) { return strtod_l(text, end, clocale()); }
float cstrtof(const char* text, char** end) { return strtof_l(text, end, clocale()); }

namespace {

// The scopes alive on this thread, and the thread's locale before the first of them.
thread_local int scopes = 0;
thread_local locale_t before = nullptr;

}  // namespace

CLocaleScope::CLocaleScope()
{
  if (scopes++ == 0) before = uselocale(clocale());
}

CLocaleScope::~CLocaleScope()
{
  if (--scopes == 0) uselocale(before);
}

std::string unsignedzero(const char* fmt, double v)
{
  std::string text = strformat(fmt, v);
  // Digits, all of them zero (not "nan" or "inf"): the number shows as zero.
  if (text.find('0') != std::string::npos && text.find_first_of("123456789") == std::string::npos)
    text = strformat(fmt, 0.0);
  return text;
}

void trimblanks(char* text, int leading, int trailing, int all, int maxlen)
{
  if (!text || !text[0]) return;
  const int lim = maxlen > 0 ? maxlen : 64;
  if (leading || all) {
    // The text examined: up to its NUL or the limit. Each removal shortens it and
    // leaves a NUL at its new end, so nothing past the limit is read or written.
    int len = static_cast<int>(strnlen(text, static_cast<size_t>(lim)));
    int i = 0;
    while (i < len) {
      if (isblankchar(text[i])) {
        std::memmove(text + i, text + i + 1, static_cast<size_t>(len - i - 1));
        text[--len] = 0;
      } else if (all) {
        i++;
      } else {
        break;
      }
    }
  }
  if (trailing) {
    const int len = static_cast<int>(strnlen(text, static_cast<size_t>(lim)));
    if (len >= lim) return;  // no end within the limit: left alone
    for (int i = len - 1; i >= 0 && isblankchar(text[i]); i--) text[i] = 0;
  }
}

int stricmp(const char* a, const char* b)
{
  return strnicmp(a, b, INT_MAX);
}

int strnicmp(const char* a, const char* b, int n)
{
  if (!a) a = "";
  if (!b) b = "";
  for (int k = 0; k < n; k++) {
    const int ca = std::tolower(static_cast<unsigned char>(a[k]));
    const int cb = std::tolower(static_cast<unsigned char>(b[k]));
    if (ca != cb || ca == 0) return ca - cb;
  }
  return 0;
}

bool startsi(std::string_view text, std::string_view key)
{
  if (text.size() < key.size()) return false;
  for (std::size_t k = 0; k < key.size(); k++)
    if (std::tolower(static_cast<unsigned char>(text[k])) != std::tolower(static_cast<unsigned char>(key[k])))
      return false;
  return true;
}

std::string trimmed(std::string_view text)
{
  std::size_t b = 0, e = text.size();
  while (b < e && isblankchar(text[b])) b++;
  while (e > b && isblankchar(text[e - 1])) e--;
  return std::string(text.substr(b, e - b));
}

std::string outsiderange(const char* what, int v, int lo, int hi)
{
  if (v >= lo && v <= hi) return {};
  return strformat("%s %d is outside %d to %d", what, v, lo, hi);
}

void copytext(char* dst, std::size_t size, std::string_view text)
{
  // An empty view may have no data at all (an empty column field): nothing is copied.
  const std::size_t n = utf8cut(text.data(), text.size(), size - 1);
  if (n > 0) std::memcpy(dst, text.data(), n);
  dst[n] = 0;
}

int linelength(const char* line) { return static_cast<int>(std::strcspn(line, "\r\n")); }

void cutlineend(char* text) { text[linelength(text)] = 0; }

}  // namespace vx
