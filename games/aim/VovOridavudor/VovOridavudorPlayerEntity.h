#pragma once
// A king at one end of the field: turns to aim (its aim line shows while it aims), starts its
// side's volleys at its "createSoldierPos", carries the computer player of a computer side and
// plays its poses: "idle", the power pose "idle2", "win" and "lose".
#include <any>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "framework/Entity.h"
#include "match/MatchEnums.h"

namespace engine {
class GameObject;
class SkeletonAnimator;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class VovOridavudorAI;

class VovOridavudorPlayerEntity : public Vorn::Entity {
 public:
  static constexpr const char* shadowSprite = "vovoridavudor_shadow";
  static constexpr const char* powerSprite = "vovoridavudor_power";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

  void EnterAim();
  void ExitAim();
  void EnterPower();
  void ExitPowter();
  void OnGameEnd();
  void ShowAnimation(const std::string& animationName);
  void ResetPlayer();
  bool IsLineShow() const;
  // Where this king's volleys start.
  engine::Vector3 SoldierStart() const;
  // Makes `ai` this king's computer player (a stand-in playing a person's side), so the match's
  // start and end switch it on and off and it goes with the king.
  void AdoptComputer(VovOridavudorAI* ai);

  VovOridavudorAI* ai() const { return _ai; }
  engine::SkeletonAnimator* skeletonAnimation() const { return _skeletonAnimation; }
  engine::GameObject* line() const { return _objLine; }
  engine::GameObject* shadow() const { return _shadow; }
  engine::GameObject* powerMark() const { return _power; }
  const engine::Quaternion& restRotation() const { return _restRotation; }

  // The template's value, which no code sets (kept for the shot rule it once served).
  GameAIType aIType = GameAIType::NotAI;
  int playerIndex = 0;
  GameAIType gameAIType = GameAIType::NotAI;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEndEvent(const GameEndEventArgs& e);
  void SetLook(float scale, const engine::Color& tint);

  VovOridavudorAI* _ai = nullptr;
  engine::GameObject* _objLine = nullptr;
  engine::Transform* createSoldierPos = nullptr;
  engine::GameObject* _shadow = nullptr;
  engine::GameObject* _power = nullptr;
  engine::SkeletonAnimator* _skeletonAnimation = nullptr;
  engine::SpriteRenderer* _body = nullptr;
  engine::Vector3 _bodyScale{1, 1, 1};
  engine::Quaternion _restRotation{1, 0, 0, 0};
};

}  // namespace Vorn::Main
