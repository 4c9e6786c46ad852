/*
 * Reports a failed dictionary load in a pooled record. LocalizationComponent creates it for an
 * unreadable asset as well as for a parse failure, and the message tells the two apart.
 */
#pragma once
// Fired when a localisation dictionary could not be read or parsed.
#include <any>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class LoadDictionaryFailureEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<LoadDictionaryFailureEventArgs>(); }
  int Id() const override { return EventId(); }

  std::string DictionaryAssetName;
  std::string ErrorMessage;
  std::any UserData;

  // The caller must fire the record or release it; firing passes that duty to the event pool.
  static LoadDictionaryFailureEventArgs* Create(std::string assetName, std::string error, std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDictionaryFailureEventArgs>();
    e->DictionaryAssetName = std::move(assetName);
    e->ErrorMessage = std::move(error);
    e->UserData = std::move(userData);
    return e;
  }
  void Clear() override {
    DictionaryAssetName.clear();
    ErrorMessage.clear();
    // Lets go of the requester's data, which would otherwise live on in the idle record.
    UserData.reset();
  }
};

}  // namespace engine
