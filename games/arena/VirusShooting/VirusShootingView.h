#pragma once
// The VirusShooting HUD (form 313001): one badge per player in its corner with the score and the
// two pickup levels, the wave number at the top and the hearts the players share.
#include <any>
#include <string>
#include <vector>

#include "engine/app/UIFormLogic.h"
#include "match/kit/SeatHud.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vorn::Main {

class ScoreChangeEventArgs;
class VirusShootingBuffChangeEventArgs;
class VirusShootingItem;

class VirusShootingView : public engine::UIFormLogic {
 public:
  // Each badge stands upright between its seat's stick and the middle of its edge, clear of the
  // field, the sticks, the pause button and the wave strip.
  static constexpr float itemOffsetX = 232;
  static constexpr float itemOffsetY = 26;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void SetWaveText(int wave);
  void SetHeartCount(int heartCount);
  void ResetItem();
  void SetBgColor();

  const std::vector<VirusShootingItem*>& items() const { return _virusShootingItems; }
  const SeatHud& seats() const { return _seats; }
  int heartsShown() const;
  std::string waveText() const;

  engine::Text* _waveText = nullptr;
  std::vector<engine::GameObject*> _objHearts;

 private:
  void OnScoreChange(const ScoreChangeEventArgs& e);
  void OnBuffChange(const VirusShootingBuffChangeEventArgs& e);
  VirusShootingItem* Item(int playerIndex) const;

  std::vector<VirusShootingItem*> _virusShootingItems;
  SeatHud _seats;
};

}  // namespace Vorn::Main
