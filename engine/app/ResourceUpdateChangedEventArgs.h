/*
 * Carries one progress report of a download to event handlers. Create fills an object taken from
 * ReferencePool and Clear empties it again, so a reused object brings nothing along from its last
 * use.
 */
#pragma once
// Fired when more of a resource has been downloaded.
#include <cstdint>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class ResourceUpdateChangedEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<ResourceUpdateChangedEventArgs>(); }
  int Id() const override { return EventId(); }

  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  int64_t ZipLength = 0;

  static ResourceUpdateChangedEventArgs* Create(std::string name, std::string downloadPath, std::string downloadUri,
                                                int64_t currentLength, int64_t zipLength) {
    auto* e = ReferencePool::Acquire<ResourceUpdateChangedEventArgs>();
    e->Name = std::move(name);
    e->DownloadPath = std::move(downloadPath);
    e->DownloadUri = std::move(downloadUri);
    e->CurrentLength = currentLength;
    e->ZipLength = zipLength;
    return e;
  }
  // A field added to this class has to be reset here and set in Create, or a reused object would
  // show the value of an earlier download.
  void Clear() override {
    Name.clear();
    DownloadPath.clear();
    DownloadUri.clear();
    CurrentLength = 0;
    ZipLength = 0;
  }
};

}  // namespace engine
