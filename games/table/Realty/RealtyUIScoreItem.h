#pragma once
// One seat's money panel on the board form: the amount and a pile of coins, one for every 200 or
// part of it.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class RealtyUIScoreItem : public engine::Behaviour {
 public:
  static constexpr int moneyPerCoin = 200;

  void SetBgColor(int playerIndex);
  void SetScore(int score);
  void ShowMoneyNumb(int score);
  void ResetItem();
  int CoinsShown() const;

  int _playerIndex = 0;
  engine::Text* _scoreText = nullptr;
  engine::Image* _scoreBg = nullptr;
  std::vector<engine::GameObject*> _moneyObjs;
};

}  // namespace Vorn::Main
