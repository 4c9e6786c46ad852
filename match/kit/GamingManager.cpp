#include "match/kit/GamingManager.h"

#include "match/GamingComponent.h"
#include "match/MatchContext.h"

namespace Vorn::Main {

const MatchServices& RunningContext() {
  static const MatchServices unattached{};
  IGamingManager* running = MatchContext::Gaming != nullptr ? MatchContext::Gaming->curGameManager : nullptr;
  auto* manager = dynamic_cast<BaseGamingManager*>(running);
  return manager != nullptr ? manager->context() : unattached;
}

}  // namespace Vorn::Main
