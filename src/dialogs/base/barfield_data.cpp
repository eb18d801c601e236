/*
 * Turns a bar field's text into a number, a refusal or silence: an empty field is settled first,
 * then the text is parsed, and the range is checked last, on a parsed number only.
 */
#include "dialogs/base/barfield_data.h"

#include "core/cstrings.h"

namespace vx {

namespace {

std::string trimmed(const std::string& text)
{
  constexpr const char* kBlanks = " \t\n\r\f\v";
  const std::size_t from = text.find_first_not_of(kBlanks);
  if (from == std::string::npos) return {};
  return text.substr(from, text.find_last_not_of(kBlanks) - from + 1);
}

// The beginning of a number being typed: nothing to read yet, nothing to say. Also a
// number whose exponent is being typed ("1e", "2.5E-").
bool begun(const std::string& t)
{
  if (t == "-" || t == "+" || t == "." || t == "-." || t == "+.") return true;
  std::string head = t;
  // "1e-" loses its sign, then its e, and the "1" left must parse; a lone "e" leaves nothing and
  // is not a beginning.
  if (!head.empty() && (head.back() == '-' || head.back() == '+')) head.pop_back();
  if (head.empty() || (head.back() != 'e' && head.back() != 'E')) return false;
  head.pop_back();
  double v = 0.0;
  return !head.empty() && !isblankchar(head.back()) && parsedouble(head, v);
}

}  // namespace

BarReading readbarnumber(const char* field, const std::string& text, const BarFieldRule& rule)
{
  BarReading r;
  const std::string bare = trimmed(text);
  if (bare.empty() && rule.empty) {
    r.read = true;
    r.value = *rule.empty;
    return r;
  }
  double v = 0.0;
  if (!parsedouble(text, v)) {
    // For a number being typed, read stays false and why stays empty, so the caller can tell it
    // from a refusal.
    if (!(rule.whiletyping && begun(bare))) r.why = Refusal(invalidmsg(field, rule.quotetrimmed ? bare : text));
    return r;
  }
  // The negated test also refuses a NaN; with limits 0 and 50, 0 is refused and 50 is read.
  if (rule.outofrange && !(v > rule.above && v <= rule.atmost)) {
    r.why = Refusal(strformat(rule.outofrange, rule.above, rule.atmost));
    return r;
  }
  r.read = true;
  r.value = v;
  return r;
}

bool readbarfield(const char* field, const std::string& text, const BarFieldRule& rule, double& value)
{
  const BarReading r = readbarnumber(field, text, rule);
  ShowRefusal(r.why);
  if (r.read) value = r.value;
  return r.read;
}

}  // namespace vx
