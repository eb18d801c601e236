#include "dialogs/crystal/titleaxes_data.h"

#include <initializer_list>

#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/ui.h"
#include "core/utf8cut.h"

namespace vx {

const char* const kSystemNames[kSystemChoices] = {
    "unit Cartesian",     "triclinic",  "monoclinic", "orthorhombic", "trigonal rhombohedral",
    "trigonal hexagonal", "tetragonal", "hexagonal",  "cubic"};

namespace {

// System code stored for each choice position.
constexpr int kSystemCode[kSystemChoices] = {8, 1, 2, 3, 4, 4, 5, 6, 7};

constexpr int kTitleBytes = 63;

}  // namespace

int systemchoice(int xtlsys, int rhombax)
{
  switch (xtlsys) {
    case 8: return kUnitCartesian;
    case 4: return rhombax == 1 ? kTrigonalRhomb : kTrigonalHex;
    case 5: return kTetragonal;
    case 6: return kHexagonal;
    case 7: return kCubic;
    default: return xtlsys;  // 1..3 sit at their own positions
  }
}

CellFlags hiddencells(int choice, int uniqaxis)
{
  CellFlags h{};
  auto hide = [&h](std::initializer_list<CellValue> vs) {
    for (CellValue v : vs) h[v] = true;
  };
  switch (choice) {
    case kUnitCartesian: hide({kA, kB, kC, kAlpha, kBeta, kGamma}); break;
    case kMonoclinic:
      if (uniqaxis == 0) hide({kAlpha, kGamma});
      if (uniqaxis == 1) hide({kBeta, kGamma});
      if (uniqaxis == 2) hide({kAlpha, kBeta});
      break;
    case kOrthorhombic: hide({kAlpha, kBeta, kGamma}); break;
    case kTrigonalRhomb: hide({kB, kC, kBeta, kGamma}); break;
    case kTrigonalHex:
    case kTetragonal:
    case kHexagonal: hide({kB, kAlpha, kBeta, kGamma}); break;
    case kCubic: hide({kB, kC, kAlpha, kBeta, kGamma}); break;
    default: break;
  }
  return h;
}

UnitCell constrainedcell(int choice, int uniqaxis, const UnitCell& typed, int& xtlsys, int& rhombax)
{
  UnitCell c = typed;
  xtlsys = choice >= 0 && choice < kSystemChoices ? kSystemCode[choice] : choice;
  rhombax = choice == kTrigonalRhomb ? 1 : 0;
  auto angles = [&c](double al, double be, double ga) {
    c[kAlpha] = al;
    c[kBeta] = be;
    c[kGamma] = ga;
  };
  switch (choice) {
    case kUnitCartesian:
      c[kA] = c[kB] = c[kC] = 1.0;
      angles(90, 90, 90);
      break;
    case kMonoclinic:
      if (uniqaxis == 0) c[kAlpha] = c[kGamma] = 90.0;
      if (uniqaxis == 1) c[kBeta] = c[kGamma] = 90.0;
      if (uniqaxis == 2) c[kAlpha] = c[kBeta] = 90.0;
      break;
    case kOrthorhombic: angles(90, 90, 90); break;
    case kTrigonalRhomb:
      c[kB] = c[kC] = c[kA];
      c[kBeta] = c[kGamma] = c[kAlpha];
      break;
    case kTrigonalHex:
    case kHexagonal:
      c[kB] = c[kA];
      angles(90, 90, 120);
      break;
    case kTetragonal:
      c[kB] = c[kA];
      angles(90, 90, 90);
      break;
    case kCubic:
      c[kB] = c[kC] = c[kA];
      angles(90, 90, 90);
      break;
    default: break;  // triclinic and unknown positions: as typed
  }
  return c;
}

std::string titleslot(const std::string& typed)
{
  std::string t = typed;
  for (char& ch : t)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = ' ';
  return t.substr(0, utf8cut(t.data(), t.size(), static_cast<std::size_t>(kTitleBytes)));
}

TitleAxes titleaxesin(int xtl)
{
  TitleAxes t;
  t.title = cb.xtltitle(xtl).c_str();
  t.choice = systemchoice(cb.xtlsys(xtl), cb.rhombax(xtl));
  getcell(xtl, t.cell.data());
  return t;
}

void applytitleaxes(int xtl, const TitleAxes& t)
{
  cb.xtltitle(xtl) = titleslot(t.title).c_str();
  int sys = 0, rhomb = 0;
  UnitCell c = constrainedcell(t.choice, cb.uniqaxis, t.cell, sys, rhomb);
  setcell(xtl, c.data());
  cb.xtlsys(xtl) = sys;
  cb.rhombax(xtl) = rhomb;
}

bool askunitcartesian()
{
  return ui::question(ui::Ask::YesNo, "", "Axes should be unit Cartesian for DUZUVA mode - do you want to convert ?") ==
         ui::Answer::Yes;
}

void setunitcartesian(int xtl)
{
  cb.xtlsys(xtl) = 8;
  setcell(xtl, kUnitCell);
}

}  // namespace vx
