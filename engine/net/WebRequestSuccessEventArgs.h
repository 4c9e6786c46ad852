/*
 * Carries the reply of a successful web request to event listeners. Create takes an object from
 * the reference pool and fills each field, moving the address, user data and body in rather than
 * copying them; Clear returns the fields to their defaults.
 */
#pragma once
// Fired through the event component when a web request has succeeded.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class WebRequestSuccessEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<WebRequestSuccessEventArgs>(); }
  int Id() const override { return EventId(); }

  int SerialId = 0;
  std::string WebRequestUri;
  std::any UserData;
  int HttpStatus = 0;
  std::vector<uint8_t> Bytes;

  const std::vector<uint8_t>& GetWebResponseBytes() const { return Bytes; }

  static WebRequestSuccessEventArgs* Create(int serialId, std::string uri, std::any userData, int httpStatus,
                                            std::vector<uint8_t> bytes) {
    auto* e = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
    e->SerialId = serialId;
    e->WebRequestUri = std::move(uri);
    e->UserData = std::move(userData);
    e->HttpStatus = httpStatus;
    e->Bytes = std::move(bytes);
    return e;
  }
  // Pooled objects are reused, so a field added to this class must be reset here too, or an old
  // request's value could show up in a later event.
  void Clear() override {
    SerialId = 0;
    WebRequestUri.clear();
    UserData.reset();
    HttpStatus = 0;
    Bytes.clear();
  }
};

}  // namespace engine
