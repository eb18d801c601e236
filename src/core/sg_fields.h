// Fields of the space-group layer kept in the two global records: SgCrystalFields
// joins CrystalBlock and SgStateFields joins StateBlock.
#pragma once

#include "core/capacity.h"
#include "core/table.h"

namespace vx {

struct SgCrystalFields {
};

struct SgStateFields {
};

}  // namespace vx
