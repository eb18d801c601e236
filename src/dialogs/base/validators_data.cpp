#include "dialogs/base/validators_data.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "core/cartvec.h"
#include "core/cstrings.h"
#include "core/ui.h"

namespace vx {

namespace {

// The reading of each type, in the C locale whatever locale the toolkit has set.
double scan(const char* p, char** end, double) { return cstrtod(p, end); }
float scan(const char* p, char** end, float) { return cstrtof(p, end); }

// The text must be one number and nothing else but blanks around it: "5,64" or
// "12abc" is no number (reading the leading 5 or 12 would store a value the user never
// typed). Numbers too large for the type come back as infinities and are refused with
// NaN; a number too small becomes 0 or a subnormal, as the scan gives it.
template <class T>
bool parsereal(const std::string& text, T& value)
{
  if (text.empty()) return false;
  char* end = nullptr;
  T v = scan(text.c_str(), &end, T{});
  if (end == text.c_str() || !std::isfinite(v)) return false;
  if (!std::all_of(static_cast<const char*>(end), text.data() + text.size(), isblankchar)) return false;
  value = v;
  return true;
}

// The text with each control character (a tab, a line end pasted into a field) as a
// blank.
std::string printable(std::string text)
{
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return text;
}

}  // namespace

bool parseint(const std::string& text, int& value)
{
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    bool ok = (c >= '0' && c <= '9') || c == '.' || (c == '-' && i == 0);
    if (!ok) return false;
  }
  if (text.find('.') != std::string::npos) return false;
  int v = 0;
  const char* end = text.c_str() + text.size();
  auto [last, ec] = std::from_chars(text.c_str(), end, v);
  if (ec != std::errc() || last != end) return false;
  value = v;
  return true;
}

bool parsedouble(const std::string& text, double& value) { return parsereal(text, value); }

bool parsefloat(const std::string& text, float& value) { return parsereal(text, value); }

std::string fmtint(int value)
{
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", value);
  return buf;
}

std::string fmtreal(double value)
{
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", value);
  return buf;
}

std::string fmtcart(double value) { return cartnumber("%g", value); }

std::string intrangemsg(int value, int min, int max)
{
  if (value < min) return strformat("Value of %d is lower than limit of %d", value, min);
  if (value > max) return strformat("Value of %d is higher than limit of %d", value, max);
  return {};
}

std::string realrangemsg(double value, double min, double max)
{
  if (value < min) return strformat("Value of %g is lower than limit of %g", value, min);
  if (value > max) return strformat("Value of %g is higher than limit of %g", value, max);
  return {};
}

std::string invalidmsg(const std::string& text) { return strformat("'%s' is invalid", printable(text).c_str()); }

std::string namedmsg(const std::string& label, const std::string& msg)
{
  std::string name = printable(label);
  while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  return name.empty() ? msg : name + ": " + msg;
}

std::string invalidmsg(const std::string& label, const std::string& text) { return namedmsg(label, invalidmsg(text)); }

void ShowRefusal(const Refusal& why)
{
  for (const std::string& text : why.texts) ui::message(why.title, text, why.icon);
}

}  // namespace vx
