#pragma once
// A player's props on the GoldMiner HUD: the power and sight icons (both take effect at once and
// last until the match is reset) and the boom button with its count. A press on the boom button
// while the hook is reeling in blows up the caught item; a computer seat's widget presses it by
// itself on a caught stone, at most once every 2 s.
#include <any>

#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"
#include "games/aim/GoldMiner/GoldMinerTypes.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vorn::Main {

class GoldMinerPropAddEventArgs;

class GoldMinerPropItem : public engine::Behaviour {
 public:
  static constexpr const char* resetAIName = "ResetAIUserBoomState";
  static constexpr float aiBoomPause = 2;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Init(int playerIndex);
  void ResetUI();
  void OnPropAdd(const GoldMinerPropAddEventArgs& e);
  void SendPropUseEvent(GoldMinerPropType type);
  void OnBoomItemClicked();
  void ResetAIUserBoomState() { _isPlayerAIUseBoom = false; }

  int playerIndex() const { return _playerIndex; }
  int boomCount() const { return _currentBoomItemCount; }
  int addPowerCount() const { return _currentAddPowerItemCount; }
  int sightCount() const { return _currentSightItemCount; }
  engine::GameObject* boomItem() const { return _boomItem; }
  engine::GameObject* addPowerItem() const { return _addPowerItem; }
  engine::GameObject* sightItem() const { return _sightItem; }
  engine::Text* boomText() const { return _boomItemTex; }

 private:
  engine::GameObject* _addPowerItem = nullptr;
  engine::GameObject* _sightItem = nullptr;
  engine::GameObject* _boomItem = nullptr;
  engine::Text* _boomItemTex = nullptr;
  int _playerIndex = 0;
  int _currentAddPowerItemCount = 0;
  int _currentSightItemCount = 0;
  int _currentBoomItemCount = 0;
  bool _isPlayerAIUseBoom = false;
  engine::EventSubscriptions _events;
};

}  // namespace Vorn::Main
