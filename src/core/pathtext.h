// File names: extensions, the start-up directory, and the current directory.
#pragma once

#include "core/table.h"

namespace vx {

// out (outsize bytes) = path with its extension (".cif") replaced by ext (".vxm"), or
// ext appended when the file name has none; blanks around the path are dropped. Only
// the file name counts: the part after the last "/", ":" or "\"; a dot that begins the
// name is no extension. When ext was appended, the result is also written back into
// path (pathsize bytes) if it fits there.
// Returns 0 when the result does not fit into out: out is then "" and path unchanged.
int newext(char* out, int outsize, char* path, int pathsize, const char* ext);
template <int N, int M>
int newext(Str<N>& out, Str<M>& path, const char* ext)
{
  return newext(out.s, N, path.s, M, ext);
}

// out = startdir + "/" + name. Returns 0 when that does not fit (out is then "").
int startpath(char* out, int outsize, const char* name);
template <int N>
int startpath(Str<N>& out, const char* name)
{
  return startpath(out.s, N, name);
}

// Change the current directory to workdir / startdir; 0 on success.
int cddata();
int cdstart();

}  // namespace vx
