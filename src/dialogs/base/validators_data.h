// Reading and checking the numbers typed into dialog fields, and the texts of the
// messages that refuse them. Plain functions without any window, so the rules can be
// tested without a display; the validators (validators.h) show the messages.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ui.h"

namespace vx {

// What a check refuses, for the window half to show: its texts, one box each in
// order, under one title. A check gives an empty text when it has nothing to refuse,
// so an empty refusal lets the action go on. Every refusal is titled kRefusalTitle
// (core/ui.h), whether a validator, a dialog's own check, a bar's field or a bar's
// setting refuses, and shows the warning sign: a refused value looks the same in every
// dialog, bar and field. (A box of another kind that takes this road, a notice or a file name's
// refusal, names its own title and sign.)
struct Refusal {
  std::vector<std::string> texts;
  std::string title = kRefusalTitle;
  ui::Icon icon = ui::Icon::Warning;

  Refusal() = default;
  Refusal(const std::string& text, std::string caption = kRefusalTitle, ui::Icon sign = ui::Icon::Warning)
      : title(std::move(caption)), icon(sign)
  {
    if (!text.empty()) texts.push_back(text);
  }
  explicit Refusal(std::vector<std::string> several, std::string caption = kRefusalTitle)
      : texts(std::move(several)), title(std::move(caption))
  {}
  explicit operator bool() const { return !texts.empty(); }
};

// Shows a refusal: each of its texts in its own box under the refusal's title, with
// its sign, in order (ui::message). The way a refusal reaches the user: a dialog's OK and record
// moves, the buttons that act on typed values, and the tools, which print each text
// as "TITLE: TEXT". (The font chooser that finds no fonts to offer says so in a box
// of its own before it opens: that refuses nothing the user typed.)
void ShowRefusal(const Refusal& why);

// An integer field: ASCII digits only, one leading minus sign allowed; no point, no
// plus sign, no blanks. A value outside the range of int is refused too.
bool parseint(const std::string& text, int& value);

// A real field: the text is one number, with or without blanks around it (" 7 ",
// "-2.5e3"); a text with anything else ("12abc", "5,64", "1 2") is refused.
// Infinities, NaN and numbers too large for the type are refused: they would pass
// every range check.
bool parsedouble(const std::string& text, double& value);
bool parsefloat(const std::string& text, float& value);

// Text shown in a field: "%d" for integers, "%g" (six significant digits) for reals.
std::string fmtint(int value);
std::string fmtreal(double value);
// A Cartesian component's field: "%g" of the value as cartshown gives it (a whole
// number within kCartRound of it, no negative zero).
std::string fmtcart(double value);

// "Value of ... is lower/higher than limit of ..." for a value outside [min, max],
// or an empty text when the value lies inside (the limits themselves pass).
std::string intrangemsg(int value, int min, int max);
std::string realrangemsg(double value, double min, double max);

// "'%s' is invalid" for a text that is not a number.
std::string invalidmsg(const std::string& text);

// A field's message named after its field: "Red: 'abc' is invalid", "Screen: Value of
// 120 is higher than limit of 100". The label is the field's as the dialog shows it;
// a colon and blanks at its end are dropped. Without a label, the message alone.
// Control characters in either become blanks, so that the box shows one line.
std::string namedmsg(const std::string& label, const std::string& msg);
std::string invalidmsg(const std::string& label, const std::string& text);

}  // namespace vx
