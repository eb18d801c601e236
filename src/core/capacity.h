// Storage sizes of the model's tables. The capacities the code compares against are
// the fields of CrystalBlock / StateBlock (maxface, maxcorn, ...), set once at
// start-up to these values by initconstants(); these constants only size storage.
#pragma once

namespace vx {

constexpr int kMaxFace = 700;     // faces of all crystals and individuals
constexpr int kMaxCorn = 800;     // corners
constexpr int kMaxEdge = 1600;    // edges
constexpr int kMaxFpc = 24;       // faces meeting at one corner
constexpr int kMaxForm = 200;     // forms of all crystals together
constexpr int kMaxXtl = 20;       // crystals or twin individuals
constexpr int kXtlSlots = 21;     // per-crystal tables: 20 crystals + the alignment work slot
constexpr int kMaxCp = 20;        // twin laws, and composition planes
constexpr int kMaxFill = 50;      // face or form fills
constexpr int kMaxGrow = 16;      // growth intervals per form
constexpr int kGrowSlots = 20;    // storage of the growth-interval table per form
constexpr int kMaxLint = 50;      // line intersections per edge in hidden-line removal
constexpr int kMaxStri = 20;      // striation definitions
constexpr int kMaxSecCorn = 198;  // section corners
constexpr int kMaxSecEdge = 200;  // section edges
constexpr int kSecCornFaces = 12; // crystal faces recorded per section corner
constexpr int kMaxCpFace = kMaxCp * kXtlSlots;  // composition-plane faces: every plane in every crystal slot
constexpr int kMaxSymMat = 62;    // Cartesian symmetry matrices per crystal
constexpr int kSymMatXtl = 5;     // crystals with Cartesian symmetry matrices
constexpr int kMaxSymOp = 12;     // symmetry-element lines of a Cartesian symmetry file
constexpr int kMaxSymEl = 120;    // symmetry elements drawn
constexpr int kMaxSymXyz = 192;   // symmetry operators of an import
constexpr int kMaxDataSets = 100; // data sets in an import
constexpr int kMaxKeyword = 100;  // SHELX keywords
constexpr int kSecCornSlots = 98; // section corners stored; maxseccorn limits further when smaller
constexpr int kMaxPolyPts = 130;  // points of one device polygon list
constexpr int kPolyLists = 3;     // device polygon point lists
constexpr int kMaxPlPens = 50;    // distinct plotter pens recorded for a section
constexpr int kImpTypes = 26;     // structure-file import types (numbered from 0)
constexpr int kImpLabels = 24;    // import-format labels of the import choice
constexpr int kMaxPrRes = 20;     // resolutions kept for the current printer
constexpr int kPatterns = 64;     // black-and-white patterns of 8 x 8 pixels (numbered from 0)

}  // namespace vx
