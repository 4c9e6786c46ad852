#include "games/table/Realty/RealtyUIPropItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/table/Realty/RealtyManager.h"
#include "games/table/Realty/RealtyPlayerEntity.h"

namespace Vorn::Main {

void RealtyUIPropItem::BindButtons() {
  if (_diceBtn != nullptr) _diceBtn->onClick().AddListener([this] { OnDiceBtnClicked(); });
  if (_boomBtn != nullptr) _boomBtn->onClick().AddListener([this] { OnBoomBtnClicked(); });
  if (_roadblockBtn != nullptr) _roadblockBtn->onClick().AddListener([this] { OnRoadblockBtnClicked(); });
}

void RealtyUIPropItem::ShowProps(bool isShow) {
  for (engine::Button* button : {_diceBtn, _boomBtn, _roadblockBtn}) {
    if (button != nullptr) button->SetInteractable(isShow);
  }
}

void RealtyUIPropItem::SetPropCount(RealtyPropType type, int count) {
  engine::Text* label = nullptr;
  if (type == RealtyPropType::Dice) label = _diceAmount;
  if (type == RealtyPropType::Roadblock) label = _roadblockAmount;
  if (type == RealtyPropType::Boom) label = _boomAmount;
  if (label != nullptr) label->SetText(std::to_string(count));
}

int RealtyUIPropItem::HumanTurnSeat() {
  RealtyManager* manager = RealtyManager::Instance();
  if (manager == nullptr || manager->CurrentPlayer() == nullptr || manager->CurrentPlayer()->IsComputer()) return 0;
  return manager->CurrentPlayerIndex();
}

void RealtyUIPropItem::OnDiceBtnClicked() {
  int seat = HumanTurnSeat();
  if (seat == 0 || RealtyManager::Instance()->GetPropCount(seat, RealtyPropType::Dice) < 1) return;
  RealtyManager::Instance()->OpenDiceSelectView([this] { OnDiceSelected(); }, false, 0);
}

void RealtyUIPropItem::OnDiceSelected() { ShowProps(false); }

void RealtyUIPropItem::PutDown(RealtyPropType type, engine::Button* button) {
  int seat = HumanTurnSeat();
  if (seat == 0 || RealtyManager::Instance()->GetPropCount(seat, type) < 1) return;
  if (button != nullptr) button->SetInteractable(false);
  RealtyManager::Instance()->UseProp(seat, type, 1);
}

void RealtyUIPropItem::OnBoomBtnClicked() { PutDown(RealtyPropType::Boom, _boomBtn); }

void RealtyUIPropItem::OnRoadblockBtnClicked() { PutDown(RealtyPropType::Roadblock, _roadblockBtn); }

engine::GameObject* RealtyUIPropItem::GetPropPos(RealtyPropType type) const {
  if (type == RealtyPropType::Boom) return _boomBtn != nullptr ? _boomBtn->gameObject() : nullptr;
  if (type == RealtyPropType::Dice) return _diceBtn != nullptr ? _diceBtn->gameObject() : nullptr;
  return _roadblockBtn != nullptr ? _roadblockBtn->gameObject() : nullptr;
}

}  // namespace Vorn::Main
