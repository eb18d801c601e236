// The per-crystal tables of what a crystal is, listed once for the two acts that take
// a whole crystal slot: copying one crystal into another slot (copycrystal) and
// clearing a slot for a new crystal (clearcrystal).
#pragma once

#include "core/crystal_block.h"

namespace vx {

// Calls f with each per-crystal table of what a crystal is (title, cell, system,
// symmetry), its growth times and form run, its relation to the host in both modes,
// and what the engine keeps per crystal (the next calculation sets that again). The
// crystal colours, a display setting, and the Cartesian matrices, which the first
// crystals alone have, are not among them.
template <class F>
void crystaltables(F&& f)
{
  f(cb.xtltitle);
  f(cb.cella);
  f(cb.cellb);
  f(cb.cellc);
  f(cb.cellal);
  f(cb.cellbe);
  f(cb.cellga);
  f(cb.xtlsys);
  f(cb.rhombax);
  f(cb.xtlclass);
  f(cb.xtlpgsym);
  f(cb.symfile);
  f(cb.acentric);
  f(cb.epitstart);
  f(cb.epitend);
  f(cb.formfirst);
  f(cb.formlast);
  f(cb.epirel);
  f(cb.epicart);
  f(cb.epidist);
  f(cb.epitype);
  f(cb.epitrans);
  f(cb.epitrflag);
  f(cb.facefirst);
  f(cb.facelast);
  f(cb.cornfirst);
  f(cb.cornlast);
  f(cb.edgefirst);
  f(cb.edgelast);
  f(cb.axismat);
  f(cb.axisinv);
  f(cb.epivec);
  f(cb.epihostd);
  f(cb.epinotyet);
}

}  // namespace vx
