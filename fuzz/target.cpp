// A libFuzzer target: the entry named by VORIX_FUZZ_ENTRY (see entries.h), built once
// per reader by CMakeLists.txt.
#include <cstddef>
#include <cstdint>

#include <wx/init.h>

#include "entries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  static wxInitializer wxbase;  // the settings records use wxFileConfig (wxBase only)
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  vx::fuzz::VORIX_FUZZ_ENTRY(data, size);
  return 0;
}
