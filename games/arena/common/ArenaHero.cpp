/*
 * Carries a hero through a match: InitHero finds its parts, ShowHero takes the seat data and
 * subscribes to the match events, and OnHide retires the steering. SteerByStick only sets a
 * heading and moveSpeed; MoveForward turns these into motion while isGaming holds. SetGamingState
 * passes that flag to the steering too, so both start and stop together.
 */
#include "games/arena/common/ArenaHero.h"

#include <cmath>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/arena/common/ArenaHeroEntityData.h"
#include "games/arena/common/ArenaSteering.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"
#include "match/kit/GamingManager.h"

namespace Vorn::Main {

void ArenaHero::InitHero(engine::Collider* collider, float speedScale) {
  _collider = collider;
  _skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimator>(true);
  moveSpeedScale = speedScale;
}

void ArenaHero::ShowHero(const ArenaHeroEntityData& data, const std::string& atlas, const std::string& idle) {
  playerIndex = data.playerIndex;
  teamIndex = data.playerTeamIndex;
  _gameAIType = static_cast<GameAIType>(data.aiType);
  isGaming = false;
  moveSpeed = 0;
  if (_gameAIType == GameAIType::Easy || _gameAIType == GameAIType::Medium || _gameAIType == GameAIType::Hard) {
    _ai = AttachSteering(_gameAIType);
  }
  if (_skeletonAnimation != nullptr) {
    const std::string skin = "hero" + std::to_string(playerIndex);
    _skeletonAnimation->SetSkin(skin);
    // The stand-in art draws the skin as the figure's sprite.
    if (auto* body = _skeletonAnimation->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(body, atlas, skin, true, "Modules");
    }
  }
  PlayLoop(idle);
  Subscribe(RunningContext().events(), &ArenaHero::OnGameStart);
  Subscribe(RunningContext().events(), &ArenaHero::OnGameEnd);
}

void ArenaHero::OnHide(bool isShutdown, const std::any& userData) {
  ComputerSeat::Retire(_ai);
  moveSpeed = 0;
  isGaming = false;
  Vorn::Entity::OnHide(isShutdown, userData);
}

void ArenaHero::OnGameStart(const GameStartEventArgs&) { SetGamingState(true); }

void ArenaHero::OnGameEnd(const GameEndEventArgs&) {
  // The flag drops first, so the steering already has isGaming false when its own OnGameEnd runs.
  SetGamingState(false);
  if (_ai != nullptr) _ai->OnGameEnd();
}

void ArenaHero::SetGamingState(bool active) {
  isGaming = active;
  if (_ai != nullptr) _ai->isGaming = active;
}

void ArenaHero::TakeSteering(ArenaSteering* ai) {
  // Handing over the steering already in use has to do nothing, or Retire would be called on the
  // one about to be kept.
  if (ai == nullptr || ai == _ai) return;
  ComputerSeat::Retire(_ai);
  _ai = ai;
  // The start event may already have passed, so a steering taken during the match gets the current
  // flag here.
  _ai->isGaming = isGaming;
}

void ArenaHero::SteerByStick(engine::Vector2 stick) {
  float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
  // A stick at (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8), whose length m is 1, so a light
  // push walks at full speed. Near zero it becomes (0, 0) without a division, and m is 0: no turn
  // and no walk.
  engine::Vector2 unit = length > 1e-5f ? stick / length : engine::Vector2(0, 0);
  float m = std::sqrt(unit.x * unit.x + unit.y * unit.y);
  if (m > 0.05f) transform()->SetRotation(engine::Quat::LookRotation({unit.x, 0, unit.y}));
  moveSpeed = m;
}

void ArenaHero::LookAtPoint(engine::Vector3 point) {
  engine::Vector3 own = transform()->position();
  engine::Vector3 to{point.x - own.x, 0, point.z - own.z};
  if (to.x * to.x + to.z * to.z < 1e-10f) return;
  transform()->SetRotation(engine::Quat::LookRotation(to));
}

void ArenaHero::MoveForward(float elapsed) {
  // moveSpeed can still be 1 after the match ends, since SetGamingState leaves it alone; the
  // isGaming test is what halts the hero.
  if (!isGaming || isDeath || moveSpeed == 0) return;
  // At moveSpeed 1 and a scale of 1.5, a frame of 0.02 s moves the hero 0.03 units.
  transform()->Translate({0, 0, moveSpeedScale * elapsed * moveSpeed});
}

void ArenaHero::PlayLoop(const std::string& animation) {
  if (_skeletonAnimation != nullptr) _skeletonAnimation->SetAnimation(0, animation, true);
}

std::string ArenaHero::currentAnimation() const {
  if (_skeletonAnimation == nullptr) return "";
  engine::TrackEntryPtr entry = _skeletonAnimation->GetCurrent(0);
  return entry != nullptr ? entry->animationName() : "";
}

}  // namespace Vorn::Main
