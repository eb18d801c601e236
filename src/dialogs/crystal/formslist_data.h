// The window-free half of the forms list: its heading and lines, the delete
// question, and scaling the crystal by a factor.
#pragma once

#include <string>
#include <vector>

namespace vx {

// Heading of the list in the standard or the Cartesian mode.
const char* formsheading(bool cartesian);

// The line of form n of the current crystal: its table position, indices (or normal),
// central distance and d-spacing (1.0 in the Cartesian mode).
std::string formline(int n, bool cartesian);
// The lines of the current crystal's forms.
std::vector<std::string> formlines(bool cartesian);

// "Delete form number 3 ?" for the main crystal (line + 1), "Delete form number 7 for
// crystal number 2?" for an epitaxial crystal (its table position). line is 0-based.
std::string deleteformquestion(int line);

// Multiplies every central distance of all crystals by factor; with all, also every
// other length of the model, and divides the fixed scale factors by it; an empty text.
// A factor that is not positive, or one that would carry a central distance out of
// the range the forms take, is refused (factorrefusal): nothing changes, and the
// refusal is returned for the caller to show (titled kRefusalTitle).
std::string multiplyforms(double factor, bool all);

}  // namespace vx
