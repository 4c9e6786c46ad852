#pragma once
// The RevolverDuel HUD (form 301001): each seat's cylinder and boots icon in its corner, following
// the manager's bullet-count and buff events, deaths and controller re-layouts.
#include <any>
#include <vector>

#include "engine/app/UIFormLogic.h"

namespace engine {
class GameEventArgs;
}

namespace Vorn::Main {

class RevolverDuelUIItem;

class RevolverDuelView : public engine::UIFormLogic {
 public:
  static constexpr const char* nomalBulletResPath = "RevolverDuel/revolverduel_zidan";
  static constexpr const char* doubleBulletResPath = "RevolverDuel/revolverduel_sfa";
  static constexpr const char* cowboyBootsResPath = "RevolverDuel/revolverduel_maci";
  static constexpr const char* unlimitedBulletResPath = "RevolverDuel/revolverduel_wszd";

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  const std::vector<RevolverDuelUIItem*>& items() const { return _revolverDuelUIItems; }

 private:
  void SetUI();
  RevolverDuelUIItem* ItemOf(int playerIndex) const;
  void OnBuffChange(void* sender, const engine::GameEventArgs& e);
  void OnBulletCountChange(void* sender, const engine::GameEventArgs& e);
  void OnPlayerDeath(void* sender, const engine::GameEventArgs& e);
  void OnSetControllerView(void* sender, const engine::GameEventArgs& e);

  std::vector<RevolverDuelUIItem*> _revolverDuelUIItems;
};

}  // namespace Vorn::Main
