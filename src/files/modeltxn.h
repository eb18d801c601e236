// ModelTxn: the promise of every reader that fills the model from a file (the data
// file, the import formats): a read that fails leaves the crystal and the settings
// exactly as they were, the last face of "Face at Cursor" with them.
//
//   ModelTxn txn;             // copies CrystalBlock and the fields of StateBlock
//   ... read, changing cb and sb as the file goes ...
//   if (ok) txn.commit();     // keep what was read
//   // leaving the scope without commit (every failure return) puts the copies back
//
// Take it before the first change to the model; a question the user may decline
// (a mode switch) can come before or after it.
#pragma once

#include <memory>

#include "core/lastface.h"

namespace vx {

struct CrystalBlock;
struct StateData;

class ModelTxn {
public:
  ModelTxn();   // takes the copies
  ~ModelTxn();  // rolls back unless committed
  ModelTxn(const ModelTxn&) = delete;
  ModelTxn& operator=(const ModelTxn&) = delete;

  // Keeps the model as it is now and drops the copies.
  void commit();
  // Puts the copies back now. Either ends the transaction; later calls do nothing.
  void rollback();

private:
  std::unique_ptr<CrystalBlock> cb_;
  std::unique_ptr<StateData> sb_;
  LastFace last_;
};

}  // namespace vx
