/*
 * Reports a finished data table read in a pooled record. Create fills it, handlers read it during
 * dispatch, and Clear resets it before another read can reuse it.
 */
#pragma once
// Fired when a data table has been read.
#include <any>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class LoadDataTableSuccessEventArgs : public GameEventArgs {
 public:
  // Static, so that a subscriber can name the event without having a record.
  static int EventId() { return EventIdOf<LoadDataTableSuccessEventArgs>(); }
  int Id() const override { return EventId(); }

  std::string DataTableAssetName;
  float Duration = 0;
  std::any UserData;

  static LoadDataTableSuccessEventArgs* Create(std::string assetName, float duration, std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDataTableSuccessEventArgs>();
    e->DataTableAssetName = std::move(assetName);
    e->Duration = duration;
    e->UserData = std::move(userData);
    return e;
  }
  // A field added to this class must be reset here, or its old value shows up in a later record.
  void Clear() override {
    DataTableAssetName.clear();
    Duration = 0;
    UserData.reset();
  }
};

}  // namespace engine
