#pragma once
// Fired when an attempt to download a resource failed; RetryCount counts the failed
// attempts, and the resource is given up when it reaches TotalRetryCount.
#include <cstdint>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class ResourceUpdateFailureEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<ResourceUpdateFailureEventArgs>(); }
  int Id() const override { return EventId(); }

  std::string Name;
  std::string DownloadUri;
  int RetryCount = 0;
  int TotalRetryCount = 0;
  std::string ErrorMessage;

  static ResourceUpdateFailureEventArgs* Create(std::string name, std::string downloadUri, int retryCount,
                                                int totalRetryCount, std::string errorMessage) {
    auto* e = ReferencePool::Acquire<ResourceUpdateFailureEventArgs>();
    e->Name = std::move(name);
    e->DownloadUri = std::move(downloadUri);
    e->RetryCount = retryCount;
    e->TotalRetryCount = totalRetryCount;
    e->ErrorMessage = std::move(errorMessage);
    return e;
  }
  void Clear() override {
    Name.clear();
    DownloadUri.clear();
    RetryCount = 0;
    TotalRetryCount = 0;
    ErrorMessage.clear();
  }
};

}  // namespace engine
