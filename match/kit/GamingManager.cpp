/*
 * Picks the services for code that knows no manager class: the current manager's when it is a
 * BaseGamingManager, otherwise the scene's, also when there is no gaming component.
 */
#include "match/kit/GamingManager.h"

#include "match/GamingComponent.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

const MatchServices& RunningContext() {
  GamingComponent* gaming = GamingComponent::Scene();
  auto* manager = gaming != nullptr ? dynamic_cast<BaseGamingManager*>(gaming->curGameManager) : nullptr;
  return manager != nullptr ? manager->context() : MatchServices::OfScene();
}

}  // namespace Vorn::Main
