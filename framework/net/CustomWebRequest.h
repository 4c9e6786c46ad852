#pragma once
// Callbacks for one web request outside the command protocol; each fires at most once.
#include <functional>

#include "framework/net/ICommandTransport.h"

namespace Vorn {

class CustomWebRequest {
 public:
  using Handler = std::function<void(const CommandTransportResult&)>;
  Handler OnSucceed;
  Handler OnFail;

  void Succeed(const CommandTransportResult& args);
  void Fail(const CommandTransportResult& args);
};

}  // namespace Vorn
