#pragma once
// The production transport of the network service: the engine's web-request component.
#include "framework/net/ICommandTransport.h"

namespace engine {
class WebRequestComponent;
}

namespace Vorn {

class WebRequestCommandTransport : public ICommandTransport {
 public:
  explicit WebRequestCommandTransport(engine::WebRequestComponent* component = nullptr) : component_(component) {}
  void SetComponent(engine::WebRequestComponent* component) { component_ = component; }
  engine::WebRequestComponent* Component() const { return component_; }

  // Refused (0) without a component.
  int Send(CommandTransportRequest request, Callback onDone) override;

 private:
  engine::WebRequestComponent* component_;
};

}  // namespace Vorn
