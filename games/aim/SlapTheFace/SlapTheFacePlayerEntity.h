#pragma once
// One seat's slapper: a body and a head (two skeletal figures) facing the seat it slaps, a hand
// that reaches out to that face on every slap, the stars of a near-fainting face, and a line to
// its target in its seat's colour. It plays the slap, shows the swelling after each hit it takes,
// counts its own slaps for the reports and carries the computer player of a computer seat.
#include <any>
#include <string>

#include "engine/math/MathTypes.h"
#include "framework/Entity.h"
#include "games/aim/SlapTheFace/SlapTheFaceStateData.h"
#include "match/MatchEnums.h"

namespace engine {
class GameObject;
class LineRenderer;
class SkeletonAnimator;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GameEndEventArgs;
class GameStartEventArgs;
class SlapTheFaceAI;

class SlapTheFacePlayerEntity : public Vorn::Entity {
 public:
  static constexpr const char* starsName = "StunnedCirclingStars";
  static constexpr const char* handName = "Hand";
  static constexpr const char* aimLineName = "AimLine";

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void SetLookAt(engine::Vector3 position);
  void SetGamingState(bool gamingState);
  void DoAttack();
  void BeAttacked(const SlapTheFaceStateData& stateData);
  void ResetPlayer();
  // Knocked out: the computer player, if any, stops and the line to the target goes.
  void OnKnockedOut();
  // A computer player of that level for this seat (a computer seat's own, or a stand-in playing
  // a person's seat in tests and the benchmark), started with the match's state.
  SlapTheFaceAI* AttachComputer(GameAIType level);

  SlapTheFaceAI* ai() const { return _ai; }
  engine::SkeletonAnimator* body() const { return _bodySkeletonAnimation; }
  engine::SkeletonAnimator* head() const { return _headSkeletonAnimation; }
  bool starsShown() const;
  engine::Vector3 lookAtPosition() const { return _lookAtPosition; }

  int playerIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  bool isGaming = false;
  int criticalStrikeCount = 0;
  int unCriticalStrikeCount = 0;
  int attackCount = 0;

 private:
  void OnGameStart(const GameStartEventArgs& e);
  void OnGameEnd(const GameEndEventArgs& e);
  std::string HeadSkin(int swelling) const;
  void PlaceHand();

  SlapTheFaceAI* _ai = nullptr;
  engine::SkeletonAnimator* _bodySkeletonAnimation = nullptr;
  engine::SkeletonAnimator* _headSkeletonAnimation = nullptr;
  engine::GameObject* _objEffect = nullptr;
  engine::Transform* _hand = nullptr;
  engine::LineRenderer* _aimLine = nullptr;
  engine::Vector3 _handRest{0, 0, 0};
  engine::Vector3 _headRest{0, 0, 0};
  engine::Vector3 _beginTargetPosition{0, 0, 0};
  engine::Vector3 _lookAtPosition{0, 0, 0};
};

}  // namespace Vorn::Main
