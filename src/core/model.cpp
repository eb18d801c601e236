// The two global records of the program.
#include <cstring>
#include <type_traits>

#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx {

static_assert(std::is_trivially_copyable_v<CrystalBlock>, "CrystalBlock is cleared with memset");

CrystalBlock cb;  // zero-filled: static storage
StateBlock sb;

StateBlock::StateBlock() = default;
StateBlock::~StateBlock() = default;

}  // namespace vx
