/*
 * Counts the props of one player and turns them into use events. A grant reaches OnPropAdd through
 * the subscription made in Awake and is dropped unless it is for the player set by Init; power and
 * sight are then fired on at once, while booms are stored. A stored boom is spent in
 * OnBoomItemClicked, which both the button and Update, for a computer seat, go through.
 */
#include "games/aim/GoldMiner/GoldMinerPropItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/aim/GoldMiner/GoldMinerItemEntity.h"
#include "games/aim/GoldMiner/GoldMinerManager.h"
#include "games/aim/GoldMiner/GoldMinerPlayerEntity.h"
#include "games/aim/GoldMiner/GoldMinerPropAddEventArgs.h"
#include "games/aim/GoldMiner/GoldMinerPropUseEventArgs.h"

namespace Vorn::Main {

void GoldMinerPropItem::Awake() {
  // Gives null for a child that is not there, so each later use of these pointers is checked
  // first.
  auto find = [this](const char* name) -> engine::GameObject* {
    engine::Transform* child = transform()->Find(name);
    return child != nullptr ? child->gameObject() : nullptr;
  };
  _addPowerItem = find("AddPower");
  _sightItem = find("Sight");
  _boomItem = find("Boom");
  if (_boomItem != nullptr) {
    if (engine::Transform* count = _boomItem->transform()->Find("Count"))
      _boomItemTex = count->gameObject()->GetComponent<engine::Text>();
    if (auto* button = _boomItem->GetComponent<engine::Button>())
      button->onClick().AddListener([this] { OnBoomItemClicked(); });
  }
  _events.Add(GoldMinerManager::Context().events(), this, &GoldMinerPropItem::OnPropAdd);
}

void GoldMinerPropItem::OnDestroy() {
  // The subscription and the delayed call both lead back into this object, so neither may outlive
  // it.
  _events.Clear();
  CancelInvoke(resetAIName);
}

void GoldMinerPropItem::Init(int playerIndex) {
  _playerIndex = playerIndex;
  ResetUI();
}

void GoldMinerPropItem::ResetUI() {
  _currentAddPowerItemCount = 0;
  _currentSightItemCount = 0;
  _currentBoomItemCount = 0;
  _isPlayerAIUseBoom = false;
  // A timer left from before the reset would end a later pause early: boom at 0 s, reset at 1 s,
  // boom at 1.5 s, and the old call would clear the flag at 2 s instead of 3.5 s.
  CancelInvoke(resetAIName);
  if (_addPowerItem != nullptr) _addPowerItem->SetActive(false);
  if (_sightItem != nullptr) _sightItem->SetActive(false);
  if (_boomItem != nullptr) _boomItem->SetActive(false);
}

void GoldMinerPropItem::OnPropAdd(const GoldMinerPropAddEventArgs& e) {
  // Grants for all players come through the same events, so each widget picks out its own.
  if (e.playerIndex != _playerIndex) return;
  switch (e.propType) {
    case GoldMinerPropType::Sight:
      _currentSightItemCount += e.amount;
      if (_sightItem != nullptr) _sightItem->SetActive(true);
      // One use event goes out per grant, whatever its amount.
      SendPropUseEvent(GoldMinerPropType::Sight);
      break;
    case GoldMinerPropType::AddPower:
      _currentAddPowerItemCount += e.amount;
      if (_addPowerItem != nullptr) _addPowerItem->SetActive(true);
      SendPropUseEvent(GoldMinerPropType::AddPower);
      break;
    case GoldMinerPropType::Boom:
      _currentBoomItemCount += e.amount;
      if (_boomItemTex != nullptr) _boomItemTex->SetText(std::to_string(_currentBoomItemCount));
      if (_boomItem != nullptr) _boomItem->SetActive(true);
      break;
    default:
      break;
  }
}

void GoldMinerPropItem::SendPropUseEvent(GoldMinerPropType type) {
  GoldMinerManager::Context().Fire(this, GoldMinerPropUseEventArgs::Create(_playerIndex, type));
}

void GoldMinerPropItem::OnBoomItemClicked() {
  GoldMinerManager* manager = GoldMinerManager::Instance();
  GoldMinerPlayerEntity* miner = manager != nullptr ? manager->GetPlayer(_playerIndex) : nullptr;
  if (miner == nullptr || miner->RopeState() != GoldMinerRopeState::Shorten || _currentBoomItemCount <= 0) return;
  // With 2 booms the count drops to 1 and the button stays; with 1 it drops to 0 and the button is
  // hidden until the next grant.
  const int before = _currentBoomItemCount;
  _currentBoomItemCount -= 1;
  if (before <= 1) {
    _currentBoomItemCount = 0;
    if (_boomItem != nullptr) _boomItem->SetActive(false);
  }
  if (_boomItemTex != nullptr) _boomItemTex->SetText(std::to_string(_currentBoomItemCount));
  SendPropUseEvent(GoldMinerPropType::Boom);
}

void GoldMinerPropItem::Update() {
  if (_currentBoomItemCount <= 0 || _isPlayerAIUseBoom) return;
  GoldMinerManager* manager = GoldMinerManager::Instance();
  GoldMinerPlayerEntity* miner = manager != nullptr ? manager->GetPlayer(_playerIndex) : nullptr;
  if (miner == nullptr || miner->PlayerAIType() == GameAIType::NotAI) return;
  if (miner->RopeState() != GoldMinerRopeState::Shorten || miner->CurrentItemEntity() == nullptr) return;
  if (miner->CurrentItemEntity()->ItemEntityData().ItemType != GoldMinerItemType::Stone) return;
  // The rope stays in Shorten over many frames, so without this flag the next Update could spend
  // another boom on the same stone.
  _isPlayerAIUseBoom = true;
  OnBoomItemClicked();
  Invoke(resetAIName, aiBoomPause, [this] { ResetAIUserBoomState(); });
}

}  // namespace Vorn::Main
