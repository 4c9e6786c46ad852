/*
 * Keeps the match's figures on screen: badges found among the form's children, one caption and a
 * row of hearts. OnInit gathers the badges and sets the reset callback; OnOpen then lays out the
 * seats, puts the starting values in place and registers the view with the manager, which OnClose
 * undoes. The score and weapon setters go through Item, so a seat without a badge is ignored.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalView.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalItem.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"
#include "match/GamingData.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void ZombieSurvivalView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  // The order found here decides whose badge is whose: Item maps seat 1 to index 0, seat 2 to
  // index 1 and so on.
  _scoreItem = gameObject()->GetComponentsInChildren<ZombieSurvivalItem>(true);
  // The players play on together after a death: every badge stays.
  _seats.BindChildren<ZombieSurvivalItem>(gameObject(), {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY, false});
  // A re-layout (restart) resets the badges.
  _seats.onShowSeat = [this](int seat) { ResetSeat(seat); };
}

void ZombieSurvivalView::ResetSeat(int seat) {
  ZombieSurvivalItem* item = Item(seat);
  if (item == nullptr) return;
  item->ResetItem();
  item->SetBGColor(seat);
  item->SetRoundWeapon(0, 0);
  item->SetShootWeapon(1, 0);
}

void ZombieSurvivalView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  // The pointer form of any_cast gives null for a payload of another type instead of throwing, and
  // the second test covers an empty shared_ptr; both cases fall back to ShowSeats.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
  } else {
    _seats.ShowSeats();
  }
  for (size_t i = 0; i < _scoreItem.size(); ++i) ResetSeat(static_cast<int>(i) + 1);
  SetWaveText(0);
  SetHeartCount(ZombieSurvivalManager::playerMaxHeart);
  // Registered last, so that values the manager sends from here on aren't overwritten by the
  // resets above.
  if (ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance()) manager->SetPlayerView(this);
}

void ZombieSurvivalView::OnClose(bool isShutdown, const std::any& userData) {
  // Clears the manager's view only if it is this one; closing an older form must not detach one
  // registered since.
  if (ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance(); manager != nullptr && manager->view() == this)
    manager->SetPlayerView(nullptr);
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

ZombieSurvivalItem* ZombieSurvivalView::Item(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_scoreItem.size())) return nullptr;
  return _scoreItem[static_cast<size_t>(playerIndex - 1)];
}

void ZombieSurvivalView::SetPlayerScore(int playerIndex, int score) {
  if (ZombieSurvivalItem* item = Item(playerIndex)) item->SetScore(score);
}

void ZombieSurvivalView::SetRoundWeaponLevel(int playerIndex, int roundWeaponLevel, int roundWeaponType) {
  if (ZombieSurvivalItem* item = Item(playerIndex)) item->SetRoundWeapon(roundWeaponLevel, roundWeaponType);
}

void ZombieSurvivalView::SetShootWeaponLevel(int playerIndex, int shootWeaponLevel, int shootWeaponType) {
  if (ZombieSurvivalItem* item = Item(playerIndex)) item->SetShootWeapon(shootWeaponLevel, shootWeaponType);
}

void ZombieSurvivalView::SetWaveText(int wave) {
  if (_waveText != nullptr) FormLayout::Localize(_waveText, "UI/Round", {std::to_string(wave)});
}

void ZombieSurvivalView::SetBossText() {
  if (_waveText != nullptr) FormLayout::Localize(_waveText, "UI/Boss");
}

void ZombieSurvivalView::SetHeartCount(int heartCount) {
  // With three hearts and a count of 2, indexes 0 and 1 are on and 2 is off. A count of zero or
  // less hides the whole row, and one above its length shows all of it.
  for (size_t i = 0; i < _objHearts.size(); ++i) _objHearts[i]->SetActive(static_cast<int>(i) < heartCount);
}

int ZombieSurvivalView::heartsShown() const {
  int n = 0;
  for (engine::GameObject* heart : _objHearts) n += heart->activeSelf() ? 1 : 0;
  return n;
}

std::string ZombieSurvivalView::waveText() const { return _waveText != nullptr ? _waveText->text() : ""; }

}  // namespace Vorn::Main
