#include "games/aim/RevolverDuel/RevolverDuelView.h"

#include <memory>

#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffChangeEventArgs.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffType.h"
#include "games/aim/RevolverDuel/RevolverDuelBulletCountChangeEventArgs.h"
#include "games/aim/RevolverDuel/RevolverDuelUIItem.h"
#include "match/GameCommonUtils.h"
#include "match/GamePlayerDeathEventArgs.h"
#include "match/GamingComponent.h"
#include "match/GamingData.h"
#include "match/MatchContext.h"
#include "match/SetControllerViewEventArgs.h"

namespace Vorn::Main {

void RevolverDuelView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  _revolverDuelUIItems = gameObject()->GetComponentsInChildren<RevolverDuelUIItem>(true);
}

void RevolverDuelView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData);
  if (data != nullptr && *data != nullptr) {
    int countType = static_cast<int>((*data)->playerCountType);
    if (countType >= 1 && countType <= 5) {
      for (int i = 1; i <= countType && i <= static_cast<int>(_revolverDuelUIItems.size()); ++i) {
        GameCommonUtils::SetObliqueFourPlayerUIPosition(_revolverDuelUIItems[static_cast<size_t>(i - 1)]->cacheRect, i,
                                                        10, 242);
      }
    }
  }
  SetUI();
  if (MatchContext::Event != nullptr) {
    MatchContext::Event->Subscribe(RevolverDuelBuffChangeEventArgs::EventId(), this, &RevolverDuelView::OnBuffChange);
    MatchContext::Event->Subscribe(RevolverDuelBulletCountChangeEventArgs::EventId(), this,
                                   &RevolverDuelView::OnBulletCountChange);
    MatchContext::Event->Subscribe(GamePlayerDeathEventArgs::EventId(), this, &RevolverDuelView::OnPlayerDeath);
    MatchContext::Event->Subscribe(SetControllerViewEventArgs::EventId(), this, &RevolverDuelView::OnSetControllerView);
  }
}

void RevolverDuelView::OnClose(bool isShutdown, const std::any& userData) {
  if (MatchContext::Event != nullptr) {
    MatchContext::Event->Unsubscribe(RevolverDuelBuffChangeEventArgs::EventId(), this, &RevolverDuelView::OnBuffChange);
    MatchContext::Event->Unsubscribe(RevolverDuelBulletCountChangeEventArgs::EventId(), this,
                                     &RevolverDuelView::OnBulletCountChange);
    MatchContext::Event->Unsubscribe(GamePlayerDeathEventArgs::EventId(), this, &RevolverDuelView::OnPlayerDeath);
    MatchContext::Event->Unsubscribe(SetControllerViewEventArgs::EventId(), this,
                                     &RevolverDuelView::OnSetControllerView);
  }
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

void RevolverDuelView::SetUI() {
  int seats = 0;
  if (MatchContext::Gaming != nullptr && MatchContext::Gaming->CurGamingData() != nullptr) {
    seats = GameCommonUtils::GetPlayerAndAICount(MatchContext::Gaming->CurGamingData()->playerCountType);
  }
  for (size_t i = 0; i < _revolverDuelUIItems.size(); ++i) {
    RevolverDuelUIItem* item = _revolverDuelUIItems[i];
    bool shown = static_cast<int>(i) < seats;
    item->gameObject()->SetActive(shown);
    if (!shown) continue;
    item->SetBulletIcon(nomalBulletResPath);
    item->SetBuffIcon(false, "");
    item->ResetBulletCount();
  }
}

RevolverDuelUIItem* RevolverDuelView::ItemOf(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_revolverDuelUIItems.size())) return nullptr;
  return _revolverDuelUIItems[static_cast<size_t>(playerIndex - 1)];
}

void RevolverDuelView::OnBuffChange(void*, const engine::GameEventArgs& e) {
  const auto* change = dynamic_cast<const RevolverDuelBuffChangeEventArgs*>(&e);
  RevolverDuelUIItem* item = change != nullptr ? ItemOf(change->playerIndex) : nullptr;
  if (item == nullptr) return;
  auto type = static_cast<RevolverDuelBuffType>(change->buffType);
  if (change->isActive) {
    if (type == RevolverDuelBuffType::cowboyBoots) item->SetBuffIcon(true, cowboyBootsResPath);
    if (type == RevolverDuelBuffType::unlimitedBullet) item->SetBulletIcon(unlimitedBulletResPath);
    if (type == RevolverDuelBuffType::doubleBullet) item->SetBulletIcon(doubleBulletResPath);
  } else if (type == RevolverDuelBuffType::cowboyBoots) {
    item->SetBuffIcon(false, "");
  } else {
    item->SetBulletIcon(nomalBulletResPath);
  }
}

void RevolverDuelView::OnBulletCountChange(void*, const engine::GameEventArgs& e) {
  const auto* change = dynamic_cast<const RevolverDuelBulletCountChangeEventArgs*>(&e);
  if (RevolverDuelUIItem* item = change != nullptr ? ItemOf(change->playerIndex) : nullptr) {
    item->SetBulletCount(change->bulletCount);
  }
}

void RevolverDuelView::OnPlayerDeath(void*, const engine::GameEventArgs& e) {
  const auto* death = dynamic_cast<const GamePlayerDeathEventArgs*>(&e);
  if (RevolverDuelUIItem* item = death != nullptr ? ItemOf(death->playerIndex) : nullptr) {
    item->gameObject()->SetActive(false);
  }
}

void RevolverDuelView::OnSetControllerView(void*, const engine::GameEventArgs&) { SetUI(); }

}  // namespace Vorn::Main
