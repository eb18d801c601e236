// The model side of the graphics window's right bar: the lines of its forms list and
// what each line stands for, deleting the form of a line, and the stereo angle and
// perspective distance that the bar's two fields and the stepping keys change.
#pragma once

#include <string>
#include <vector>

namespace vx {

// The list line of form f: "h,k,l" padded to 8 characters and the central distance
// ("%-8s %5.2f"), in the Cartesian mode the normal's x, y and z and the distance
// ("%4.1f %4.1f %4.1f %5.2f", a component that rounds to zero written " 0.0").
std::string formsbarline(int f);

// The caption over the list, naming its columns: "Indices - c.d.", in the Cartesian
// mode kCartesianHeading, each name over its column.
const char* formsbarheading();
inline constexpr const char* kCartesianHeading = "Normal (x y z)  c.d.";
// The longest line of the Cartesian mode, one digit standing for any: a unit normal
// and a central distance below 100.
inline constexpr const char* kLongestCartesianLine = "-0.0 -0.0 -0.0 00.00";

// Every line of the list in table order; with epitaxial crystals a header
// "Epi xtl no. k" stands before the forms of each crystal k = 2, 3, ... (at most one
// header before a form).
std::vector<std::string> formsbarlines();

// What a line of the list stands for: the crystal (1-based) and the form's table
// position, form 0 for a header line. A negative line (nothing selected) is crystal 1
// without a form.
struct FormsBarEntry {
  int xtl = 1;
  int form = 0;
};
FormsBarEntry formsbarentry(int line);

// The remembered line brought into the list: 0 .. its last line.
int formsbarselection(int sel);

// The question before the form of an entry is deleted: "Delete form number 3 ?" for
// the main crystal, "Delete form number 1 for crystal number 2?" (the position within
// the crystal) for an epitaxial crystal.
std::string formsbardeletequestion(const FormsBarEntry& e);

// Asks that question and, on Yes, removes the entry's form from its crystal (the
// current crystal becomes the entry's). False when nothing was deleted (a header,
// no form, the answer No).
bool formsbardelete(const FormsBarEntry& e);

// The bar's numeric fields show "%7.2f".
std::string barnumber(double value);

// A stereo angle typed into the bar: -10 .. 10 is stored into stangle and stangbar
// (an empty text returned); anything else is refused:
// "Stereo rotation angle out of bounds: from -10 to 10 degrees" returned for the bar
// to show (titled as every refusal), nothing stored.
std::string barstereoangle(double value);
// A perspective distance typed into the bar: from 2 on it is stored (""); below 2 it
// is refused: "Perspective distance less than 2 A".
std::string barperspective(double value);
// What an empty field stores.
inline constexpr double kEmptyStereoAngle = 3.0, kEmptyPerspective = 100.0;
// The largest step of the "Rescale (%)" field, percent: a press enlarges the drawing by
// 1 + step / 100 or reduces it by the inverse, so one press at most multiplies it by 11.
inline constexpr double kMaxRescaleStep = 1000.0;

// The stepping commands. The stereo angle steps (x 1.2, held to -10 .. 10; / 1.2,
// kept at least 0.1 away from 0 unless it is 0) only in the stereo-pair and anaglyph
// draw modes; the perspective distance (/ 1.2 closer, x 1.2 further) only while
// perspective is on and no continuous rotation runs. False when nothing changed.
bool stereomode();  // a draw mode that shows two pictures turned by the stereo angle
bool stereolarger();
bool stereosmaller();
bool perspcloser(bool rotating);
bool perspfurther(bool rotating);

}  // namespace vx
