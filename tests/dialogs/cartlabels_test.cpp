// The Cartesian dialogs as a user opens them on vectors the program computed: every
// caption names a vector or a face normal (no indices, no hkl or uvw, no zone rule of
// indices), and a component within rounding of a whole number shows as that number,
// without a negative zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/crystal/angle.h"
#include "dialogs/crystal/cpdat.h"
#include "dialogs/crystal/epidat.h"
#include "dialogs/crystal/filldat.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/crystal/topdat.h"
#include "dialogs/view/align.h"
#include "dialogs/view/vecrot.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

namespace {

// (0, 0, 1) as a turn leaves it: what the program stores after rotating (1, 0, 0).
constexpr double kNoisy[3] = {-1.06058e-16, -6.12323e-17, 1.0};

// The texts a user reads in the dialog: static texts, box titles, radio titles and items.
std::vector<std::string> captions(wxWindow* w)
{
  // The walk is depth first: a child's own texts come before those of the windows inside it. A
  // text may appear twice, which does no harm because the caller only searches the list.
  std::vector<std::string> out;
  for (wxWindow* c : w->GetChildren()) {
    if (auto* t = dynamic_cast<wxStaticText*>(c)) out.push_back(t->GetLabel().utf8_string());
    if (auto* b = dynamic_cast<wxStaticBox*>(c)) out.push_back(b->GetLabel().utf8_string());
    if (auto* r = dynamic_cast<wxRadioBox*>(c)) {
      out.push_back(r->GetLabel().utf8_string());
      // The item texts are not part of the box's label, so they are fetched one by one.
      for (unsigned i = 0; i < r->GetCount(); i++) out.push_back(r->GetString(i).utf8_string());
    }
    // Controls can sit inside panels or boxes, so looking at direct children alone would miss
    // their captions.
    for (const std::string& s : captions(c)) out.push_back(s);
  }
  return out;
}

bool namesindices(const std::string& text)
{
  // The search is case-sensitive; "ndices" lacks its first letter so that it matches both
  // "Indices" and "indices".
  for (const char* word : {"ndices", "hkl", "uvw", "hu + kv", "(integers)"})
    if (text.find(word) != std::string::npos) return true;
  return false;
}

void cartmodel()
{
  clearmodel();
  cb.cartmode = 1;
  // These are defaults for each row; a setup runs later and may override them, as the epitaxial
  // row does with 2.
  cb.ixtl = cb.nxtl = 1;
  cb.twinscalex = 1e-5;
}

// One row per dialog. The title also serves as the window title the script waits for, and setup
// may be null when the cleared model is enough.
struct Case {
  const char* title;
  std::function<void()> setup;
  std::function<void()> run;
  std::vector<int> fields;        // the noisy vector's x, y, z fields; none: the dialog shows no stored one
  std::vector<std::string> must;  // captions the dialog shows
};

}  // namespace

TEST(CartesianLabels, DialogsNameVectorsAndShowTheirComponentsRound)
{
  const Case cases[] = {
      {"Twin Operator (Cartesian)",
       [] {
         cb.ntwin = 1;
         cb.twinkind(1) = 1;
         cb.twinangle(1) = 180;
         // The block's arrays count from 1 and kNoisy from 0, hence k - 1. Here the component is
         // the first subscript and the operator the second.
         for (int k = 1; k <= 3; k++) cb.twincart(k, 1) = kNoisy[k - 1];
       },
       [] { Qtopdat().RunDialog(1, 0, nullptr); },
       {Qtopdat::kIdH, Qtopdat::kIdK, Qtopdat::kIdL},
       {"Vector:", "Mirror normal for reflection - axis for rotation"}},
      {"Composition Plane (Cartesian)",
       [] {
         cb.ncp = 1;
         cb.cpkind(1) = 1;
         for (int k = 1; k <= 3; k++) cb.cpcart(k, 1) = kNoisy[k - 1];
       },
       [] { Qcpdat().RunDialog(1, 0, nullptr); },
       {Qcpdat::kIdH, Qcpdat::kIdK, Qcpdat::kIdL},
       {"Plane normal:"}},
      {"Add/Revise Form (Cartesian)",
       [] {
         loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
         // Set again after loadCrystal, so the row does not depend on what loading leaves in the
         // mode.
         cb.cartmode = 1;
         // The subscripts are the other way round from twincart: form first, component second.
         for (int k = 1; k <= 3; k++) cb.formcart(1, k) = kNoisy[k - 1];
       },
       [] { Qrevform().RunDialog(1, 0, nullptr); },
       {Qrevform::kIdH, Qrevform::kIdK, Qrevform::kIdL},
       {"Face normal:", "x", "y", "z"}},
      {"Face or Form Fill Data (Cartesian)",
       [] {
         addfacefill(0, 0, 1, 255, 3);
         // Written after addfacefill, so that nothing the call puts in row 1 can replace the noisy
         // vector.
         for (int k = 1; k <= 3; k++) cb.fillcart(k, 1) = kNoisy[k - 1];
       },
       [] { Qfilldat().RunDialog(1, 0, nullptr); },
       {Qfilldat::kIdH, Qfilldat::kIdK, Qfilldat::kIdL},
       {"Face normal:", "x", "y", "z"}},
      {"Interfacial Angle (Cartesian)",
       nullptr,
       [] { Qangle().RunDialog(nullptr); },
       {},
       {"Face 1 normal:", "Face 2 normal:", "x", "y", "z"}},
      {"Epitaxial Relations (Cartesian)",
       [] {
         cb.nxtl = 2;
         cb.ixtl = 2;
         cb.epion = 1;
         cb.epitype(2) = 1;
         cb.formfirst(1) = cb.formlast(1) = 1;
         cb.formfirst(2) = cb.formlast(2) = 2;
         cb.nform = 2;
         for (int k = 1; k <= 3; k++) {
           // Only this vector is noisy, and only its three fields are checked; the other three are
           // exact: (1, 0, 0), (0, 0, 1) and (1, 0, 0).
           cb.epicart(k, 1, 1, 2) = kNoisy[k - 1];
           cb.epicart(k, 2, 1, 2) = k == 1 ? 1.0 : 0.0;
           cb.epicart(k, 1, 2, 2) = k == 3 ? 1.0 : 0.0;
           cb.epicart(k, 2, 2, 2) = k == 1 ? 1.0 : 0.0;
         }
       },
       [] { Qepidat().RunDialog(nullptr); },
       {Qepidat::kIdFirstIndex, Qepidat::kIdFirstIndex + 1, Qepidat::kIdFirstIndex + 2},
       {"Face normal", "Vector"}},
      {"Align Cartesian Face or Vector",
       [] {
         cb.alignvec = 0;
         for (int k = 1; k <= 3; k++) cb.epicart(k, 1, 1, 2) = kNoisy[k - 1];
       },
       [] { Qalign().RunDialog(nullptr); },
       {Qalign::kIdH, Qalign::kIdK, Qalign::kIdL},
       {"Face normal (x y z)", "Given alignment vector (x y z)"}},
      {"Align Cartesian Face or Vector",
       [] {
         // With alignvec at 1 the vector is the stored item and the face normal the given one, so
         // the second subscript of epicart becomes 2 and the U, V, W fields are read.
         cb.alignvec = 1;
         for (int k = 1; k <= 3; k++) cb.epicart(k, 2, 1, 2) = kNoisy[k - 1];
       },
       [] { Qalign().RunDialog(nullptr); },
       {Qalign::kIdU, Qalign::kIdV, Qalign::kIdW},
       {"Vector (x y z)", "Given alignment face normal (x y z)"}},
      {"Rotate on Cartesian Crystal Vector",
       [] {
         // Unlike the arrays of cb, qrotvec counts from 0.
         for (int k = 0; k < 3; k++) sb.qrotvec[k] = kNoisy[k];
       },
       [] { Qvecrot().RunDialog(nullptr); },
       {Qvecrot::kIdU, Qvecrot::kIdV, Qvecrot::kIdW},
       {"Vector components (x y z)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    cartmodel();
    // Calling an empty std::function throws, so a row without a setup must be skipped here.
    if (c.setup) c.setup();
    ModalScript script;
    // The expectation is registered before run because the modal call returns only once the dialog
    // has closed. Capturing c by reference is sound, as the dialog runs within this iteration.
    script.expect(c.title, "", wxID_NONE, live([&c](wxDialog* d) {
                    const std::vector<std::string> shown = captions(d);
                    // EXPECT rather than ASSERT: a fatal failure would return from the lambda
                    // before the Cancel click that closes the dialog.
                    for (const std::string& s : shown) EXPECT_FALSE(namesindices(s)) << "caption \"" << s << "\"";
                    for (const std::string& want : c.must)
                      EXPECT_NE(std::find(shown.begin(), shown.end(), want), shown.end()) << "no caption " << want;
                    const char* round[3] = {"0", "0", "1"};
                    // Comparing text, not numbers, is what tells "-0" from "0": -1.06058e-16 must
                    // read "0". A row may list at most three fields, the length of round.
                    for (size_t k = 0; k < c.fields.size(); k++) EXPECT_EQ(fieldtext(d, c.fields[k]), round[k]);
                    click(d, wxID_CANCEL);
                  }));
    c.run();
  }
  // The block is global, so the mode is put back for tests that run later in the same process.
  cb.cartmode = 0;
}

}  // namespace vx::test
