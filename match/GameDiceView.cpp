/*
 * Runs the dice show as one tween sequence over the visible badges. OnOpen collects, orders and
 * colours the badges, and PlayAni queues the full spin cycles, then a slower last pass up to the
 * starting player. The sequence's final callback, OnDiceEnd, hides the other badges, pops the
 * chosen one and schedules the close with the delay PlayAni stored.
 */
#include "match/GameDiceView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "match/GameCommonUtils.h"
#include "match/GameDiceItem.h"

namespace Vorn::Main {

// With 3 seconds and 4 badges, 1 / 0.8 = 1.25 gives 1 cycle; with 2 badges, 2.5 gives 2. No badges
// means a division by zero, caught by the finite check. Times well under 2 give a negative count,
// which PlayAni's loop treats as no cycles.
int GameDiceView::CycleCount(float diceTime, int shownCount) {
  float quotient = (diceTime - 2.0f) / (static_cast<float>(shownCount) * 0.2f);
  if (!std::isfinite(quotient)) return 0;
  return static_cast<int>(engine::Mathf::RoundHalfEven(quotient));
}

// Balances the last pass, which takes 0.5 x index - 0.25 seconds when that many badges are shown:
// for player 3 it lasts 1.25 s and the delay is 0.75 s.
float GameDiceView::CloseDelay(int dicePlayerIndex) { return 1.75f - 0.5f * static_cast<float>(dicePlayerIndex - 1); }

void GameDiceView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  _gameDiceItems = gameObject()->GetComponentsInChildren<GameDiceItem>(true);
  if (const auto* data = std::any_cast<GameDicViewData>(&userData)) {
    _cacheData = *data;
  } else {
    engine::Log::Error("GameDiceView: open data is not dice data.");
    _cacheData = GameDicViewData{};
  }
  _dicePlayerIndex = _cacheData.dicePlayerIndex;
  _diceTime = _cacheData.diceTime;
  _showDicItems.clear();
  int count = GameCommonUtils::GetPlayerAndAICount(_cacheData.countType);
  // Must come before the loop below, since colours and spin order both follow list position: the
  // swapped-in badge becomes player 2.
  if (count > 2 && _cacheData.uiType == ControllerUIType::Round2) ChangePlayerIndex();
  for (size_t k = 0; k < _gameDiceItems.size(); ++k) {
    GameDiceItem* item = _gameDiceItems[k];
    if (static_cast<int>(k) < count) {
      item->Show();
      item->SetColor(static_cast<int>(k) + 1);
      _showDicItems.push_back(item->rectTransform());
    } else {
      item->Hide();
    }
  }
  ResetItem();
  PlayAni();
}

void GameDiceView::ChangePlayerIndex() {
  if (_gameDiceItems.size() > 2) std::swap(_gameDiceItems[1], _gameDiceItems[2]);
}

void GameDiceView::ResetItem() {
  for (GameDiceItem* item : _gameDiceItems) item->ResetItem();
}

void GameDiceView::PlayAni() {
  int n = static_cast<int>(_showDicItems.size());
  _delyTime = CloseDelay(_dicePlayerIndex);
  int cycles = CycleCount(_diceTime, n);
  if (sequence) sequence->Kill();
  sequence = engine::Tweens::NewSequence();
  for (int c = 0; c < cycles; ++c) {
    for (engine::RectTransform* rt : _showDicItems) {
      sequence->Append(engine::Tweens::Scale(rt, engine::Vector3(1.5f, 1.5f, rt->localScale().z), 0.1f));
      sequence->Append(engine::Tweens::Scale(rt, engine::Vector3(1, 1, rt->localScale().z), 0.1f));
    }
  }
  for (int k = 0; k < n && k < _dicePlayerIndex; ++k) {
    engine::RectTransform* rt = _showDicItems[k];
    sequence->Append(engine::Tweens::Scale(rt, engine::Vector3(1.5f, 1.5f, rt->localScale().z), 0.25f));
    // The starting player's badge is not scaled back down, so the wheel stops with it enlarged.
    if (k != _dicePlayerIndex - 1) {
      sequence->Append(engine::Tweens::Scale(rt, engine::Vector3(1, 1, rt->localScale().z), 0.25f));
    }
  }
  sequence->AppendCallback([this] { OnDiceEnd(); });
}

void GameDiceView::OnDiceEnd() {
  if (sequence) {
    sequence->Kill();
    sequence.reset();
  }
  int chosen = _dicePlayerIndex - 1;
  // OnOpen filled the shown list from the front of the badge list, so index k means the same badge
  // in both.
  for (size_t k = 0; k < _showDicItems.size() && k < _gameDiceItems.size(); ++k) {
    if (static_cast<int>(k) != chosen) _gameDiceItems[k]->Hide();
  }
  // An index outside the badges pops nothing rather than reading past the list.
  if (chosen >= 0 && chosen < static_cast<int>(_gameDiceItems.size())) _gameDiceItems[chosen]->PlayAni();
  Invoke("CloseView", _delyTime, [this] { CloseView(); });
}

void GameDiceView::CloseView() { CloseNow(); }

void GameDiceView::OnClose(bool isShutdown, const std::any& userData) {
  // Drops a close still pending, so it cannot fire after the form was closed another way.
  CancelInvoke("CloseView");
  _showDicItems.clear();
  if (sequence) {
    sequence->Kill();
    sequence.reset();
  }
  ResetItem();
  MatchUiForm::OnClose(isShutdown, userData);
}

}  // namespace Vorn::Main
