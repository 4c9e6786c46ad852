/*
 * Moves one paddle along its rail. OnShow copies the show data, attaches a keeper where the level
 * asks for one, hangs the paddle on the table and reports it to the manager; OnAttachTo puts it on
 * the rail, at rest. OnUpdate moves it by moveVector and moveSpeed, which are set from outside,
 * and only while isGaming holds. The start and end events switch that flag through SetGamingState,
 * so paddle and keeper start and stop together.
 */
#include "games/floor/TableSoccer/TableSoccerPlayerEntity.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "games/floor/TableSoccer/TableSoccerAI.h"
#include "games/floor/TableSoccer/TableSoccerManager.h"
#include "games/floor/TableSoccer/TableSoccerPlayerEntityData.h"
#include "games/floor/TableSoccer/TableSoccerPlayerSkin.h"
#include "match/EntityExtension.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

void TableSoccerPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _skin = gameObject()->GetComponentInChildren<TableSoccerPlayerSkin>(true);
  _ballSpawn = transform()->Find(ballSpawnName);
}

void TableSoccerPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  auto* data = dynamic_cast<TableSoccerPlayerEntityData*>(m_EntityData);
  if (data == nullptr) return;
  Subscribe(TableSoccerManager::Context().events(), &TableSoccerPlayerEntity::OnGameStart);
  Subscribe(TableSoccerManager::Context().events(), &TableSoccerPlayerEntity::OnGameEnd);
  playerIndex = data->playerIndex;
  teamIndex = data->playerTeamIndex;
  _playerMoveSpeedScale = data->PlayerMoveSpeedScale;
  _gameAIType = data->aiType;
  moveVector = {0, 0};
  moveSpeed = 0;
  if (_gameAIType == GameAIType::Easy || _gameAIType == GameAIType::Medium || _gameAIType == GameAIType::Hard) {
    _ai = ComputerSeat::Attach<TableSoccerAI>(gameObject());
    _ai->InitAI(this, _gameAIType);
  }
  if (_skin != nullptr) _skin->SetSkin(playerIndex);
  // The keeper is attached before this call, so the SetGamingState(false) in PlaceOnRail reaches
  // it too.
  EntityExtension::AttachEntity(TableSoccerManager::Context().entities(), this, data->ParentEntityId(),
                                data->ParentTransformPath);
  if (TableSoccerManager* manager = TableSoccerManager::Instance()) manager->OnPlayerLoaded(playerIndex, this);
}

void TableSoccerPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  ComputerSeat::Retire(_ai);
  isGaming = false;
  Vorn::Entity::OnHide(isShutdown, userData);
}

void TableSoccerPlayerEntity::OnAttachTo(engine::EntityLogic* parentEntity, engine::Transform* parentTransform,
                                         const std::any& userData) {
  Vorn::Entity::OnAttachTo(parentEntity, parentTransform, userData);
  PlaceOnRail();
}

void TableSoccerPlayerEntity::PlaceOnRail() {
  // RailPoint measures from the parent, so the ends can be taken only once the paddle hangs on its
  // rail. They are stored, not followed: moving the table later would leave them stale.
  _railLeft = RailPoint(MaxPosX);
  _railRight = RailPoint(MinPosX);
  transform()->SetLocalPosition({engine::Random::Range(SpawnMinPosX, SpawnMaxPosX), 0, 0});
  transform()->SetLocalRotation(engine::Quat::Identity());
  transform()->SetLocalScale({1, 1, 1});
  SetGamingState(false);
}

void TableSoccerPlayerEntity::ResetPlayer() { PlaceOnRail(); }

void TableSoccerPlayerEntity::SetGamingState(bool active) {
  isGaming = active;
  if (_ai != nullptr) _ai->UpdateAI(active);
}

void TableSoccerPlayerEntity::OnGameStart(const GameStartEventArgs&) {
  // The keeper is reset before it is switched on; at the end it is switched off before it hears
  // that the match is over.
  if (_ai != nullptr) _ai->ResetAI();
  SetGamingState(true);
}

void TableSoccerPlayerEntity::OnGameEnd(const GameEndEventArgs&) {
  SetGamingState(false);
  if (_ai != nullptr) _ai->OnGameEnd();
}

void TableSoccerPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!isGaming || moveSpeed == 0) return;
  engine::Vector3 local = transform()->localPosition();
  // With moveSpeed 3, a frame of 0.02 s and the factor 2 the step is 0.12, so a paddle at x 2.15
  // pushed fully along x reaches 2.27 and is clamped to 2.2.
  const float step = moveSpeed * elapseSeconds * _playerMoveSpeedScale;
  local += engine::Vector3(moveVector.x, moveVector.y, 0) * step;
  local.x = std::clamp(local.x, MinPosX, MaxPosX);
  transform()->SetLocalPosition(local);
}

engine::Vector3 TableSoccerPlayerEntity::BallSpawnPosition() const {
  return _ballSpawn != nullptr ? _ballSpawn->position() : transform()->position();
}

float TableSoccerPlayerEntity::GetPositionProportion() const { return transform()->localPosition().x / MaxPosX; }

engine::Vector3 TableSoccerPlayerEntity::RailPoint(float x) const {
  // Without a parent the point is taken from the paddle's own transform, which is then not a fixed
  // rail.
  engine::Transform* rail = transform()->parent();
  return rail != nullptr ? rail->TransformPoint({x, 0, 0}) : transform()->TransformPoint({x, 0, 0});
}

}  // namespace Vorn::Main
