/*
 * Walks the crystal block's tables in a fixed order, crystals, faces, corners, then edges, and
 * appends each record to one string through put. Indices count from 1, and each loop is bounded by
 * both the current count and the array capacity, so a count that ran past its table cannot lead to
 * reads beyond it.
 */
#include "devsupport/tables.h"

#include <cstdarg>
#include <cstdio>

#include "core/crystal_block.h"

namespace vx::dev {

namespace {

// Appends one printf-formatted record.
void put(std::string& out, const char* fmt, ...)
{
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  // A negative result is a formatting error and the record is dropped. Otherwise n is the full
  // length without the terminator, even when buf was too small: 512 already needs the larger
  // buffer.
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof buf) {
    out.append(buf, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  // The first vsnprintf used up the argument list, so it has to be started again.
  va_start(ap, fmt);
  std::vsnprintf(big.data(), big.size(), fmt, ap);
  va_end(ap);
  out.append(big.data(), static_cast<size_t>(n));
}

}  // namespace

std::string dumptables()
{
  std::string out;
  put(out, "crystals %d\n", cb.nxtl);
  for (int k = 1; k <= cb.nxtl && k <= cb.maxxtl; k++)
    put(out, "crystal %d faces %d %d corners %d %d edges %d %d\n", k, cb.facefirst(k), cb.facelast(k),
        cb.cornfirst(k), cb.cornlast(k), cb.edgefirst(k), cb.edgelast(k));
  for (int f = 1; f <= cb.nface && f <= cb.maxface; f++) {
    int h = 0, k = 0, l = 0;
    if (!cb.cartmode) h = cb.facehkl(f, 1), k = cb.facehkl(f, 2), l = cb.facehkl(f, 3);
    put(out, "face %d crystal %d form %d hkl %d %d %d normal %.10g %.10g %.10g dist %.10g\n", f, cb.facextl(f),
        cb.faceform(f), h, k, l, cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f), cb.facedist(f));
  }
  for (int c = 1; c <= cb.ncorn && c <= cb.maxcorn; c++) {
    put(out, "corner %d xyz %.10g %.10g %.10g faces", c, cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c));
    for (int s = 1; s <= cb.cornnf(c) && s <= cb.maxfpc; s++) put(out, " %d", cb.cornface(s, c));
    out += "\n";
  }
  for (int e = 1; e <= cb.nedge && e <= cb.maxedge; e++)
    put(out, "edge %d corners %d %d faces %d %d\n", e, cb.edgecf(1, e), cb.edgecf(2, e), cb.edgecf(3, e),
        cb.edgecf(4, e));
  return out;
}

}  // namespace vx::dev
