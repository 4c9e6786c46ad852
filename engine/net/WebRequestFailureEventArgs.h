#pragma once
// Fired through the event component when a web request has failed (no connection, time-out,
// non-2xx status, reply over the size limit).
#include <any>
#include <string>

#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace engine {

class WebRequestFailureEventArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<WebRequestFailureEventArgs>(); }
  int Id() const override { return EventId(); }

  int SerialId = 0;
  std::string WebRequestUri;
  std::string ErrorMessage;
  std::any UserData;
  int HttpStatus = 0;

  static WebRequestFailureEventArgs* Create(int serialId, std::string uri, std::string error, std::any userData,
                                            int httpStatus) {
    auto* e = ReferencePool::Acquire<WebRequestFailureEventArgs>();
    e->SerialId = serialId;
    e->WebRequestUri = std::move(uri);
    e->ErrorMessage = std::move(error);
    e->UserData = std::move(userData);
    e->HttpStatus = httpStatus;
    return e;
  }
  void Clear() override {
    SerialId = 0;
    WebRequestUri.clear();
    ErrorMessage.clear();
    UserData.reset();
    HttpStatus = 0;
  }
};

}  // namespace engine
