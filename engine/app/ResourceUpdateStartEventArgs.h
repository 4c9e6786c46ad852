/*
 * Announces one download attempt to event handlers. Create takes an object from ReferencePool and
 * sets all of its fields, and Clear returns them to empty or zero for the next use.
 */
#pragma once
// Fired when the download of a resource starts (again on each retry).
#include <cstdint>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class ResourceUpdateStartEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<ResourceUpdateStartEventArgs>(); }
  int Id() const override { return EventId(); }

  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  int64_t ZipLength = 0;
  int RetryCount = 0;

  // The strings are taken by value and moved into the fields, so a caller that passes temporaries
  // pays for no second copy, while one that passes its own strings keeps them unchanged.
  static ResourceUpdateStartEventArgs* Create(std::string name, std::string downloadPath, std::string downloadUri,
                                              int64_t currentLength, int64_t zipLength, int retryCount) {
    auto* e = ReferencePool::Acquire<ResourceUpdateStartEventArgs>();
    e->Name = std::move(name);
    e->DownloadPath = std::move(downloadPath);
    e->DownloadUri = std::move(downloadUri);
    e->CurrentLength = currentLength;
    e->ZipLength = zipLength;
    e->RetryCount = retryCount;
    return e;
  }
  void Clear() override {
    Name.clear();
    DownloadPath.clear();
    DownloadUri.clear();
    CurrentLength = 0;
    ZipLength = 0;
    RetryCount = 0;
  }
};

}  // namespace engine
