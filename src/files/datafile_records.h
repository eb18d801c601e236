// The records of the crystal data file that are plain lists of fields: the marker
// fields and body lines of the display and settings records and the closing tail.
// The writer prints them and the reader reads them from the same descriptions.
#pragma once

#include <vector>

#include "files/fieldio.h"

namespace vx {

constexpr int kEndHkl = 99;          // end-of-forms index of standard files
constexpr double kEndCart = 0.9999;  // end-of-forms value of Cartesian files
constexpr int kParentsInMarker = 5;  // twin parents carried by the -778 marker
constexpr int kSectionGiven = 1;     // i4 of a -555 marker that carries its section's plane

// Record codes of the data file (the first number of a marker line).
constexpr int kRecDisplay = -111;       // "!Display"
constexpr int kRecDisplay73 = -110;     // "!DisplayV7.3"
constexpr int kRecDisplay55 = -112;     // "!DisplayV5.5"
constexpr int kRecReflTwin = -777;      // "!Reflection_twin"
constexpr int kRecRotTwin = -888;       // "!Rotation_twin"
constexpr int kRecRhombic = -555;       // "!Rhombic_section"
constexpr int kRecCompPlane = -444;     // "!Composition_plane"
constexpr int kRecTwinParents = -778;   // "!Twin_parents"
constexpr int kRecEpitaxy = -666;       // "!Epitaxy"
constexpr int kRecShading = -311;       // "!Shading"
constexpr int kRecFills = -312;         // "!Fills"
constexpr int kRecSections = -322;      // "!Sections_zones"
constexpr int kRecStriations = -326;    // "!Striations"
constexpr int kRecLetters = -327;       // "!Form letters"
constexpr int kRecSpaceGroup = -328;    // "!Space group"
constexpr int kRec3D = -329;            // "!3D parameters"
constexpr int kRecSymOps = -330;        // "!Symmetry_operators"
constexpr int kRecTwinScale = -332;     // "!Twin scaling"
constexpr int kRec3DPrint = -333;       // "!3D printing"
constexpr int kRecDone = -998;          // "!Done_vizu"
constexpr int kRecOldDone = -999;       // closing record of older files (read only)
constexpr int kRecLastKnown = -900;     // codes below this end the file

// The marker line: code, four ints, one real, one int, label.
constexpr const char* kMarkerFmt = "%d %5d %5d %5d %5d %10f %5d %s\n";

// Marker fields (six values: i1..i4, real, i5) of the records that carry settings.
Flds markdisplay();
Flds markdisplay73();
Flds markdisplay55();
Flds markshading();
Flds mark3d();
Flds marktwinscale();
Flds mark3dprint();

// Body lines. -112 is read line by line under the version rules of its reader.
std::vector<Line> bodydisplay();
std::vector<Line> bodydisplay55();  // lines 1 to 10 (line 4, the font name, has no fields)
Line bodyshading();
std::vector<Line> bodysectionshead();  // lines 1 and 2
std::vector<Line> bodysectionstail();  // lines 5 to 7
std::vector<Line> body3d(int& count);  // lines 1 to 5; count is the crystal count of line 1
Line color3d(int n);            // line 6 of crystal n
std::vector<Line> taildone();     // the four tail lines of the closing record

void putmarker(AtomicFile& out, int code, const char* label, const Flds& f);

}  // namespace vx
