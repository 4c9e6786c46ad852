#pragma once
// One seat's prop panel on the board form: its dice, roadblock and bomb buttons with their
// counts. The buttons take taps while that seat's roll waits; they act for the seat whose turn it
// is, and not at all on a computer's turn.
#include "engine/core/Behaviour.h"
#include "games/table/Realty/RealtyPropType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Vorn::Main {

class RealtyUIPropItem : public engine::Behaviour {
 public:
  // Binds the three buttons to their handlers (once, when the form is first made).
  void BindButtons();

  void ShowProps(bool isShow);
  void SetPropCount(RealtyPropType type, int count);
  void OnDiceBtnClicked();
  void OnDiceSelected();
  void OnBoomBtnClicked();
  void OnRoadblockBtnClicked();
  engine::GameObject* GetPropPos(RealtyPropType type) const;

  engine::Button* _diceBtn = nullptr;
  engine::Button* _boomBtn = nullptr;
  engine::Button* _roadblockBtn = nullptr;
  engine::Text* _diceAmount = nullptr;
  engine::Text* _boomAmount = nullptr;
  engine::Text* _roadblockAmount = nullptr;

 private:
  // The seat whose turn it is, when that is a human one; 0 otherwise.
  static int HumanTurnSeat();
  void PutDown(RealtyPropType type, engine::Button* button);
};

}  // namespace Vorn::Main
