/*
 * Shows the state of a running match on the HUD. OnInit gathers the badges and ties them to the
 * seats; OnOpen clears them, opens the seats, hands this form to the manager and subscribes to the
 * score and pickup events. From then on each event goes through Item() to one badge, while wave
 * and hearts are set through the public setters. OnClose takes the form back out of the manager.
 */
#include "games/arena/VirusShooting/VirusShootingView.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/arena/VirusShooting/VirusShootingBuffChangeEventArgs.h"
#include "games/arena/VirusShooting/VirusShootingItem.h"
#include "games/arena/VirusShooting/VirusShootingManager.h"
#include "match/GamingData.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void VirusShootingView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  _virusShootingItems = gameObject()->GetComponentsInChildren<VirusShootingItem>(true);
  // The players play on together after a death: every badge stays.
  _seats.BindChildren<VirusShootingItem>(gameObject(), {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY, false});
  // Runs for a seat number counted from 1; a seat without a badge is passed over.
  _seats.onShowSeat = [this](int seat) {
    if (VirusShootingItem* item = Item(seat)) {
      item->ResetItem();
      item->SetBgColor(seat);
    }
  };
}

void VirusShootingView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  ResetItem();
  // The pointer form of any_cast gives nullptr for another type instead of throwing, and the
  // shared pointer inside may itself be null. In both cases the seats are shown without match
  // data.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
  } else {
    _seats.ShowSeats();
  }
  SetBgColor();
  // The manager holds a bare pointer to this form, so OnClose has to withdraw it.
  if (VirusShootingManager* manager = VirusShootingManager::Instance()) manager->_virusShootingView = this;
  Subscribe(VirusShootingManager::Context().events(), &VirusShootingView::OnScoreChange);
  Subscribe(VirusShootingManager::Context().events(), &VirusShootingView::OnBuffChange);
}

void VirusShootingView::OnClose(bool isShutdown, const std::any& userData) {
  // Cleared only while it still names this form, so that closing an old form can't wipe the
  // pointer of one opened since.
  if (VirusShootingManager* manager = VirusShootingManager::Instance();
      manager != nullptr && manager->_virusShootingView == this)
    manager->_virusShootingView = nullptr;
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

// Players count from 1 and the list from 0: with four badges, player 4 gets index 3, while 0 and 5
// give nullptr. The event handlers rely on that to ignore unknown players.
VirusShootingItem* VirusShootingView::Item(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_virusShootingItems.size())) return nullptr;
  return _virusShootingItems[static_cast<size_t>(playerIndex - 1)];
}

void VirusShootingView::ResetItem() {
  for (VirusShootingItem* item : _virusShootingItems) item->ResetItem();
  SetWaveText(0);
  SetHeartCount(VirusShootingManager::maxHearts);
}

void VirusShootingView::SetBgColor() {
  for (size_t i = 0; i < _virusShootingItems.size(); ++i) _virusShootingItems[i]->SetBgColor(static_cast<int>(i) + 1);
}

void VirusShootingView::SetWaveText(int wave) {
  if (_waveText != nullptr) FormLayout::Localize(_waveText, "UI/Round", {std::to_string(wave)});
}

// Hearts with an index below the count are on: a count of 2 shows indexes 0 and 1. Zero or less
// hides them all, and a count above the list's size shows them all.
void VirusShootingView::SetHeartCount(int heartCount) {
  for (size_t i = 0; i < _objHearts.size(); ++i) _objHearts[i]->SetActive(static_cast<int>(i) < heartCount);
}

int VirusShootingView::heartsShown() const {
  int n = 0;
  for (engine::GameObject* heart : _objHearts) n += heart->activeSelf() ? 1 : 0;
  return n;
}

std::string VirusShootingView::waveText() const { return _waveText != nullptr ? _waveText->text() : ""; }

void VirusShootingView::OnScoreChange(const ScoreChangeEventArgs& e) {
  if (VirusShootingItem* item = Item(e.playerIndex)) item->SetScore(e.score);
}

void VirusShootingView::OnBuffChange(const VirusShootingBuffChangeEventArgs& e) {
  if (VirusShootingItem* item = Item(e.playerIndex)) item->SetBuff(e.buffType, e.buffNum);
}

}  // namespace Vorn::Main
