#pragma once
// The command service's transport over the framework's web-request component: installed as the
// network service's transport while its object lives.
#include "engine/core/Behaviour.h"
#include "framework/net/ICommandTransport.h"

namespace engine {
class WebRequestComponent;
}

namespace Vorn::Main {

class CommandWebTransport : public engine::Behaviour, public Vorn::ICommandTransport {
 public:
  void SetWebRequestComponent(engine::WebRequestComponent* web) { web_ = web; }
  // Installs this transport (and the command pump) for the running engine.
  void Install();
  void OnDestroy() override;
  int Send(Vorn::CommandTransportRequest request, Callback onDone) override;

 private:
  engine::WebRequestComponent* web_ = nullptr;
};

}  // namespace Vorn::Main
