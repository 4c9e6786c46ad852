/*
 * Reports one finished resource to event handlers, in an object that Create takes from
 * ReferencePool and fills and that Clear empties for its next use.
 */
#pragma once
// Fired when a resource has been downloaded, checked and stored.
#include <cstdint>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class ResourceUpdateSuccessEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<ResourceUpdateSuccessEventArgs>(); }
  int Id() const override { return EventId(); }

  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t Length = 0;
  int64_t ZipLength = 0;

  // Both lengths have the same type, as do the three strings, so arguments in the wrong order
  // still compile; keep to name, path, address, then length before zipLength.
  static ResourceUpdateSuccessEventArgs* Create(std::string name, std::string downloadPath, std::string downloadUri,
                                                int64_t length, int64_t zipLength) {
    auto* e = ReferencePool::Acquire<ResourceUpdateSuccessEventArgs>();
    e->Name = std::move(name);
    e->DownloadPath = std::move(downloadPath);
    e->DownloadUri = std::move(downloadUri);
    e->Length = length;
    e->ZipLength = zipLength;
    return e;
  }
  void Clear() override {
    Name.clear();
    DownloadPath.clear();
    DownloadUri.clear();
    Length = 0;
    ZipLength = 0;
  }
};

}  // namespace engine
