#pragma once
// The shown manager template of RevolverDuel: makes its manager the running one, opens the touch
// controller form and initialises the match; closes the controller form when hidden.
#include <any>

#include "engine/app/EntityLogic.h"

namespace Vorn::Main {

class RevolverDuelManager;

class RevolverDuelManagerEntity : public engine::EntityLogic {
 public:
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

  RevolverDuelManager* manager() const;
};

}  // namespace Vorn::Main
