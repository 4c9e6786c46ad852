#pragma once
// One card on the table. A tap (or a computer pick) turns it up through its "CardFlipAni" state;
// at the state's end it is face up and tells the manager. A miss turns it back 1 s later through
// "CardBackAni", after which it can be tapped again. A taken card flies to the scoring seat's side
// in 1 s and hides itself. Animation ends while the match is not running are ignored.
#include <any>
#include <memory>

#include "engine/tween/Sequence.h"
#include "framework/Entity.h"
#include "games/table/MenoryCards/MenoryCardsItemEntityData.h"

namespace engine {
class Animator;
class BoxCollider;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;

class MenoryCardsItemEntity : public Vorn::Entity {
 public:
  static constexpr const char* _flipAnimName = "CardFlipAni";
  static constexpr const char* _backAnimName = "CardBackAni";
  static constexpr const char* _cardResPath = "menorycards_";
  static constexpr float backDelay = 1;
  static constexpr float flyStepTime = 0.5f;
  // Sorting orders: the table, the cards on it, a card in flight.
  static constexpr int tableOrder = 0;
  static constexpr int cardOrder = 1;
  static constexpr int flyingOrder = 3;

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void FlipCard();
  void BackCard();
  void PlayBackCardAni();
  // Flies to the side of `playerIndex` (id 0 or 1: the pair's first or second card; playercount:
  // every seat of the match), then reports and hides.
  void RemoveCard(int playerIndex, int id, int playercount);
  void HideObj();
  void SetGamingState(bool gamingState) { isGaming = gamingState; }
  void OnCardFlipEvent();
  void OnCardBackEvent();

  bool CardIsOpen() const { return _isOpen; }
  int CardType() const { return _data ? _data->cardType : 0; }
  int CardIndex() const { return _data ? _data->cardIndex : 0; }
  int CardId() const { return _data ? _data->cardId : 0; }
  bool IsFlip() const { return _data && _data->isFlip; }
  bool Tappable() const;
  engine::Transform* Tf() const;
  // Where the side of a seat is, and whether a card flying there turns (the seats across the table).
  static engine::Vector3 SidePoint(int playerIndex, int playercount);
  static bool SideTurns(int playerIndex, int playercount);

  bool isGaming = false;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);

  MenoryCardsItemEntityData* _data = nullptr;
  engine::SpriteRenderer* _cardSprite = nullptr;
  engine::SpriteRenderer* _backSprite = nullptr;
  engine::Transform* _face = nullptr;  // what turns: the picture and the back
  engine::BoxCollider* _collider = nullptr;
  engine::Animator* _animator = nullptr;
  engine::SequencePtr _sequence;
  bool _isOpen = false;
  bool _hidden = false;
};

}  // namespace Vorn::Main
