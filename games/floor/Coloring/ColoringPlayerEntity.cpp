/*
 * Drives one painter from show to hide. OnShow copies the seat's data, attaches a computer painter
 * where the seat asks for one, reports to the manager and then waits at the start position. The
 * game start and end events switch isGaming, and only while it is set does OnUpdate move the body.
 * Trigger contacts keep the list of touched walls, which WallAhead reads before each step.
 */
#include "games/floor/Coloring/ColoringPlayerEntity.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collider.h"
#include "games/floor/Coloring/ColoringAI.h"
#include "games/floor/Coloring/ColoringManager.h"
#include "games/floor/Coloring/ColoringPlayerEntityData.h"
#include "games/floor/Coloring/ColoringPlayerSkin.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

void ColoringPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _skin = gameObject()->GetComponentInChildren<ColoringPlayerSkin>(true);
  _brush = transform()->Find(brushPositionName);
  _checkPoint = transform()->Find(checkPositionName);
}

void ColoringPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  auto* data = dynamic_cast<ColoringPlayerEntityData*>(m_EntityData);
  // Without painter data the show ends here: no report to the manager and no game events, so the
  // painter never starts by itself.
  if (data == nullptr) return;
  playerIndex = data->playerIndex;
  teamIndex = data->playerTeamIndex;
  _initPosition = data->Position();
  _initRotation = data->Rotation();
  moveSpeedScale = data->playerMoveSpeedScale;
  aiType = data->aiType;
  if (aiType == GameAIType::Easy || aiType == GameAIType::Medium || aiType == GameAIType::Hard) {
    _ai = ComputerSeat::Attach<ColoringAI>(gameObject());
    _ai->InitAI(this, aiType);
  }
  if (_skin != nullptr) _skin->SetSkin(playerIndex);
  _lastPosition = {0, 0, 0};
  _touchedWalls.clear();  // a hidden painter heard of no contact ending
  if (ColoringManager* manager = ColoringManager::Instance()) manager->OnPlayerLoaded(playerIndex, this);
  // Runs after the manager's callback, so the start position, rotation and unit scale win over
  // anything set there.
  ResetPlayer();
  Subscribe(ColoringManager::Context().events(), &ColoringPlayerEntity::OnGameStart);
  Subscribe(ColoringManager::Context().events(), &ColoringPlayerEntity::OnGameEnd);
}

void ColoringPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  ComputerSeat::Retire(_ai);
  Vorn::Entity::OnHide(isShutdown, userData);
}

void ColoringPlayerEntity::ResetPlayer() {
  transform()->SetPosition(_initPosition);
  transform()->SetRotation(_initRotation);
  transform()->SetLocalScale({1, 1, 1});
  isGaming = false;
  // Standing at the start is no move: a painter that is not steered paints nothing, also in the
  // first frame of play.
  _lastPosition = _initPosition;
  IsMoving = false;
}

void ColoringPlayerEntity::OnGameStart(const GameStartEventArgs&) {
  // The computer painter is reset before play is switched on; at the end the order turns round,
  // and play stops before it hears of the end.
  if (_ai != nullptr) _ai->ResetAI();
  SetGamingState(true);
}

void ColoringPlayerEntity::OnGameEnd(const GameEndEventArgs&) {
  SetGamingState(false);
  if (_ai != nullptr) _ai->OnGameEnd();
}

void ColoringPlayerEntity::SetGamingState(bool active) {
  isGaming = active;
  if (_ai != nullptr) _ai->UpdateAI(active);
}

engine::Vector3 ColoringPlayerEntity::BrushPosition() const {
  return _brush != nullptr ? _brush->position() : transform()->position();
}

engine::Vector3 ColoringPlayerEntity::CheckPosition() const {
  return _checkPoint != nullptr ? _checkPoint->position() : transform()->position();
}

void ColoringPlayerEntity::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || !other->gameObject()->CompareTag(wallTag)) return;
  // Each wall is listed once however often its contact is reported, so a single exit clears it.
  if (std::find(_touchedWalls.begin(), _touchedWalls.end(), other) == _touchedWalls.end())
    _touchedWalls.push_back(other);
}

void ColoringPlayerEntity::OnTriggerExit(engine::Collider* other) {
  // No tag test is needed, since removing a collider that was not listed changes nothing.
  _touchedWalls.erase(std::remove(_touchedWalls.begin(), _touchedWalls.end(), other), _touchedWalls.end());
}

bool ColoringPlayerEntity::WallAhead(engine::Vector3 forward) const {
  engine::Vector3 centre = transform()->position();
  for (engine::Collider* wall : _touchedWalls) {
    auto* box = dynamic_cast<engine::BoxCollider*>(wall);
    if (box == nullptr) continue;
    // The point of the wall's box nearest the body's centre, on the floor's plane.
    engine::Transform* t = box->transform();
    // Clamping in the box's own space also works for a turned wall. Example: wall face at x = -3,
    // body at x = -2.8, so the nearest point lies 0.2 to the left. Forward (-1, 0, 0) gives 0.2
    // and is blocked; (0, 0, 1) gives 0 and (1, 0, 0) gives -0.2, so moving along the wall or away
    // from it stays free.
    engine::Vector3 local = t->InverseTransformPoint(centre) - box->center();
    engine::Vector3 half = box->size() / 2.0f;
    local = {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
             std::clamp(local.z, -half.z, half.z)};
    engine::Vector3 towards = t->TransformPoint(local + box->center()) - centre;
    if (towards.x * forward.x + towards.z * forward.z > 0) return true;
  }
  return false;
}

void ColoringPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!isGaming) return;
  if (moveSpeed != 0) {
    float distance = moveSpeed * moveSpeedScale * elapseSeconds;
    engine::Vector3 forward = transform()->forward();
    // A blocked step is dropped whole, so a painter steered slantwise into a wall stands still
    // instead of sliding. Example of a free step: speed 1, scale 1.5 and 0.02 seconds move it 0.03
    // units.
    if (distance > 0 && !WallAhead(forward)) transform()->SetPosition(transform()->position() + forward * distance);
  }
  engine::Vector3 position = transform()->position();
  engine::Vector3 moved = position - _lastPosition;
  // The squared limit 1e-10 stands for a move of 0.00001 units. Smaller moves leave _lastPosition
  // alone, so slow drift adds up: at 0.000004 a frame, the third frame counts as moving.
  IsMoving = moved.x * moved.x + moved.y * moved.y + moved.z * moved.z >= 1e-10f;
  if (IsMoving) _lastPosition = position;
}

}  // namespace Vorn::Main
