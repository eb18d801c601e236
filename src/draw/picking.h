// Mouse picking on the drawing, without the window: the model point under a press, the
// face there, the edge or corner there with the form that would truncate it, resizing
// the clicked face's form, and the turn that draw mode 1 (a 2D stereo pair) gives the
// model while a click is examined.
//
// The drawing looks along -x: model y runs to the right, z upwards.
#pragma once

#include <string>

namespace vx {

// Working lists of one click: edge hits, and faces named in a corner question. Hits and
// faces beyond them are left out of the click.
constexpr int kMaxEdgeHits = 20;
constexpr int kMaxCornerFaces = 16;

// Distance in model units within which a press hits an edge: 0.03 held in single
// precision, as the program has always compared it. It does not follow the zoom.
constexpr double kEdgeTol = static_cast<double>(0.03f);

// A new form proposed at an edge or corner lies this fraction of the distance, along
// its own normal, at which its plane would pass through the edge or corner: its face
// cuts the edge or corner off.
constexpr double kCutFraction = 0.96;

// Limits of the resize factor per click (cursorfac).
constexpr double kMinCursorFac = 0.5, kMaxCursorFac = 2.0;

// The one-click modes: each asks whether the drawing is to be centred at (t, v), or the
// crystal axes placed there (relative to the crystal's centre under automatic
// centring), and on OK stores it. True on OK (the picture is drawn again).
bool centreat(double t, double v);
bool axesat(double t, double v);
// Starts a one-click mode (kCursorModeCentre, kCursorModeAxes): the next click on a
// calculated drawing is taken by it, and the cursor mode then returns to the one
// in force now.
void clicknext(int mode);

// Whether a click on the drawing picks at all: only a calculated crystal, not in the
// section-zoning model nor in the anaglyph drawing.
bool pickingon();

// Tells the user that a face pick found nothing ("The point is not in the crystal(s)").
void missnotice();

// A click on the section-zoning model, which shows no faces to pick: in the identify
// and resize modes the user is told so ("Faces are not picked in the Section-Zoning
// model - choose the Standard model to identify faces or resize forms"); the other
// modes take the click silently. True in that model (the click ends there).
bool sectionclick();

// Model coordinates of the window pixel (x, y): t across (model y) and v up (model z).
// drawleft is the left edge of the drawing area in the window.
void pickpoint(double x, double y, int drawleft, double& t, double& v);

// The face at (t, v) that faces the viewer, 0 when none. One crystal: the first in face
// order; several: the one nearest the viewer along the line of sight (the first of
// equal depths).
int pickface(double t, double v);

// Resize mode: limits cursorfac to 0.5..2 (the limited value is kept) and multiplies
// the central distance of face's form by it, or divides it when divide is set. The
// data then need a calculation (calcstate 1). A face of no form (formlessnotice)
// changes nothing.
void resizeform(int face, bool divide);

// What is said of a picked face that belongs to no form (faceform 0), empty for a face
// of a form: a composition plane of a twin ("Face no. 25  -  ( 1 1 1 ) is a
// composition plane of crystal no. 2: it belongs to no form"), the contact face of
// an epitaxial crystal, or a bounding face that closes an open crystal; when resizing,
// ", so no form is resized" follows.
std::string formlessnotice(int face, bool resizing);

// What a right press in identify mode found at its point.
struct EdgePick {
  enum Kind {
    kNone,      // no edge within the tolerance
    kEdge,      // one edge: the form of its two faces is proposed
    kCorner,    // two or more edges: the form of all their faces
    kManyXtl,   // edges of more than one crystal
    kNoCorner,  // the first two edges share no corner: no distance can be given
  };
  Kind kind = kNone;
  int nhit = 0;
  int hits[kMaxEdgeHits] = {};
  int xtl = 0;           // crystal of the edges
  std::string question;  // the question put to the user (kEdge, kCorner)
  int hkl[3] = {};       // proposed form: sum of the faces' indices, reduced (the form added)
  double normal[3] = {}; // Cartesian mode: sum of the faces' normals
  double dist = 0.0;     // central distance of the proposed form
};

// Collects the visible edges of one crystal within kEdgeTol of (t, v) and, for an edge
// or corner, the question and the proposed form. Nothing is changed or shown.
EdgePick pickedges(double t, double v);

// The text the user is shown for a pick that proposes nothing, "" for kEdge, kCorner.
const char* picknotice(EdgePick::Kind kind);

// Adds the proposed form (by indices, or by normal in the Cartesian mode) to its
// crystal; the data then need a calculation. False when the form table was full (the
// user has been warned).
bool addpicked(const EdgePick& pick);

// What a click at (t, v) came to (the cursor modes that pick; not the new-centre and
// axes modes, not a drag).
struct ClickResult {
  enum Kind {
    kNothing,   // a notice was shown or a question declined
    kIdentify,  // face: the caller shows it (face-at-cursor box)
    kMiss,      // no face: the caller tells the user (or offers the full-screen options)
    kChanged,   // a form was resized or added: the caller recalculates
  };
  Kind kind = kNothing;
  int face = 0;
};

// A left press, or a right press in any mode but identify, picks a face: resize mode
// resizes its form, the other modes identify it; a face of no form is named in a
// notice instead (formlessnotice), and nothing is resized. A right press in identify mode picks
// an edge or corner, shows its notice or asks its question, and on OK adds the form.
ClickResult pickclick(double t, double v, bool right);

// The turn of draw mode 1 while a click is examined: the model turns by the stereo angle
// about z when the guard is made and back when it ends or undo() is called, so that it
// ends in its starting orientation on every way out of the click. Nothing in other draw
// modes.
class PickTurn {
public:
  PickTurn();
  ~PickTurn();
  PickTurn(const PickTurn&) = delete;
  PickTurn& operator=(const PickTurn&) = delete;
  void undo();

private:
  bool on = false;
  double angle = 0.0;  // the stereo angle turned by
};

}  // namespace vx
