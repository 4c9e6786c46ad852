#include "games/table/Realty/RealtyUIScoreItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

void RealtyUIScoreItem::SetBgColor(int playerIndex) {
  if (_scoreBg != nullptr) _scoreBg->SetColor(GameCommonUtils::GetPlayerColor(playerIndex));
}

void RealtyUIScoreItem::SetScore(int score) {
  if (_scoreText != nullptr) _scoreText->SetText(std::to_string(score));
  ShowMoneyNumb(score);
}

void RealtyUIScoreItem::ShowMoneyNumb(int score) {
  // Rounded up: 1 to 200 shows one coin, 201 to 400 two; nothing for 0 or less.
  int coins = score <= 0 ? 0 : (score + moneyPerCoin - 1) / moneyPerCoin;
  for (size_t i = 0; i < _moneyObjs.size(); ++i) _moneyObjs[i]->SetActive(static_cast<int>(i) < coins);
}

void RealtyUIScoreItem::ResetItem() {
  if (_scoreText != nullptr) _scoreText->SetText("0");
}

int RealtyUIScoreItem::CoinsShown() const {
  int shown = 0;
  for (engine::GameObject* coin : _moneyObjs) shown += coin->activeSelf();
  return shown;
}

}  // namespace Vorn::Main
