/*
 * Reports a loaded dictionary in a pooled record. LocalizationComponent creates it once the
 * entries have been added, so handlers can already look up the new strings.
 */
#pragma once
// Fired when a localisation dictionary has been read and parsed.
#include <any>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class LoadDictionarySuccessEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<LoadDictionarySuccessEventArgs>(); }
  int Id() const override { return EventId(); }

  std::string DictionaryAssetName;
  // In seconds or not, LocalizationComponent passes 0 here, so it does not measure its loads.
  float Duration = 0;
  std::any UserData;

  // The user data given to ReadData travels back here, so a requester can recognise its own load.
  static LoadDictionarySuccessEventArgs* Create(std::string assetName, float duration, std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDictionarySuccessEventArgs>();
    e->DictionaryAssetName = std::move(assetName);
    e->Duration = duration;
    e->UserData = std::move(userData);
    return e;
  }
  void Clear() override {
    DictionaryAssetName.clear();
    Duration = 0;
    UserData.reset();
  }
};

}  // namespace engine
