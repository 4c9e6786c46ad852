#pragma once
// Fired when a data table could not be read (missing asset, a row that does not parse).
#include <any>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class LoadDataTableFailureEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<LoadDataTableFailureEventArgs>(); }
  int Id() const override { return EventId(); }

  std::string DataTableAssetName;
  std::string ErrorMessage;
  std::any UserData;

  static LoadDataTableFailureEventArgs* Create(std::string assetName, std::string error, std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDataTableFailureEventArgs>();
    e->DataTableAssetName = std::move(assetName);
    e->ErrorMessage = std::move(error);
    e->UserData = std::move(userData);
    return e;
  }
  void Clear() override {
    DataTableAssetName.clear();
    ErrorMessage.clear();
    UserData.reset();
  }
};

}  // namespace engine
