#pragma once
// A rat in its hole: it waits a random lag, opens the doors and grows for 0.5 s, can then be
// whacked while it stays up and while it shrinks away; a whack shows the hit picture and the
// stun effect, scores for the whacker and takes the rat away a second later. Heroes that reach it
// in the same physics step claim it, and the nearest of them whacks it (contacts of one step come
// in a fixed order that would otherwise always favour the same seat).
#include <any>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/Entity.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class WhackAMoleMapHole;
class WhackAMolePlayerEntity;
class WhackAMoleRatEntityData;

class WhackAMoleRatEntity : public Vorn::Entity {
 public:
  enum class RatState { wait = 0, Show = 1, Hide = 2 };

  static constexpr float scaleTime = 0.5f;  // the rise and the shrink
  static constexpr float hitShowTime = 1;   // a whacked rat stays this long

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // Whacked by that seat's hero: ignored unless the rat can be whacked.
  void Hide(int playerindex);
  // A hero's trigger touched the rat; the claims of a step are settled at the rat's next update.
  void Claim(WhackAMolePlayerEntity* hero);

  int playerIndex = 0;
  bool canclick = false;
  bool isGaming = false;
  RatState ratState = RatState::wait;
  float currentTime = 0;
  WhackAMoleMapHole* hole = nullptr;
  const std::string& spritePath() const { return _shownSprite; }

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  void SetSprite(const std::string& name);
  // Closes the doors, frees the hole and leaves the manager's list (hidden).
  void Leave();
  // The nearest claiming hero still in the match whacks the rat.
  void SettleClaims();

  WhackAMoleRatEntityData* _whackAMoleRatEntityData = nullptr;
  engine::SpriteRenderer* _sprite = nullptr;
  engine::Collider* _collider = nullptr;
  std::string normalSpritePath;
  std::string hitSpritePath;
  std::string _shownSprite;
  float timelag = 0;
  float showTime = 0;
  engine::TweenPtr _scaleTween;
  std::vector<WhackAMolePlayerEntity*> _claims;
};

}  // namespace Vorn::Main
