#pragma once
// The shown manager template of VovOridavudor. The game has no controller form: after InitGame it
// opens its own HUD (303001, the touch pads) with the match data and closes it when hidden.
#include <any>

#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class VovOridavudorManagerEntity : public GameManagerEntity<VovOridavudorManager> {
 public:
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
};

}  // namespace Vorn::Main
