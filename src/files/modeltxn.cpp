/*
 * Copies cb, the StateData part of sb and the last face on construction; rollback writes them
 * back, and a null cb_ marks the transaction as ended.
 */
#include "files/modeltxn.h"

#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx {

ModelTxn::ModelTxn()
    : cb_(std::make_unique<CrystalBlock>(cb)),
      sb_(std::make_unique<StateData>(static_cast<const StateData&>(sb))),
      last_(lastface())
{
}

ModelTxn::~ModelTxn() { rollback(); }

void ModelTxn::commit()
{
  cb_.reset();
  sb_.reset();
}

void ModelTxn::rollback()
{
  if (!cb_) return;
  cb = *cb_;
  static_cast<StateData&>(sb) = *sb_;
  restorelastface(last_);
  commit();
}

}  // namespace vx
