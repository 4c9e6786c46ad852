/*
 * Turns a random pause and an aim test into taps for one miner. Update works while the match plays
 * and the rope swings: it arms one delayed AIStretch at a time, and AIStretch either taps at once
 * or switches to aiming, after which CheckStretch looks each frame for the moment to tap.
 * _isStretchCountDown stays set from the arming until that tap, so no second timer starts in
 * between. OnInit must come first, since it supplies the miner and the level's numbers.
 */
#include "games/aim/GoldMiner/GoldMinerAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/SphereCollider.h"
#include "games/aim/GoldMiner/GoldMinerItemEntity.h"
#include "games/aim/GoldMiner/GoldMinerManager.h"
#include "games/aim/GoldMiner/GoldMinerPlayerEntity.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

// Returns null when no manager runs or the seat has no miner yet.
GoldMinerAI* GoldMinerAI::StandIn(int playerIndex, GameAIType level) {
  GoldMinerManager* manager = GoldMinerManager::Instance();
  GoldMinerPlayerEntity* miner = manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
  if (miner == nullptr) return nullptr;
  auto* ai = Attach<GoldMinerAI>(miner->gameObject());
  ai->OnInit(level, miner);
  // A stand-in joins a running match.
  ai->_isPlaying = manager->IsGaming();
  return ai;
}

// Drops a pending shot or aim, then reads the level's numbers. _isPlaying and _stretchCount are
// left alone. A level without a row, or a list too short for it, keeps the values already held, at
// first a period of 1 and a pause of 1 to 5 seconds.
void GoldMinerAI::OnInit(GameAIType gameAIType, GoldMinerPlayerEntity* playerEntity) {
  _gameAIType = gameAIType;
  _playerEntity = playerEntity;
  _isStretchCountDown = false;
  _isStretchClosest = false;
  CancelInvoke(stretchName);
  GoldMinerManager* manager = GoldMinerManager::Instance();
  if (manager == nullptr) return;
  const GoldMinerTuning& tuning = manager->tuning();
  // Easy, Medium and Hard read their rows; Extra plays Hard's (the lists are checked at load).
  int row = -1;
  switch (gameAIType) {
    case GameAIType::Easy:
      row = 0;
      break;
    case GameAIType::Medium:
      row = 1;
      break;
    case GameAIType::Hard:
    case GameAIType::Extra:
      row = 2;
      break;
    default:
      break;
  }
  if (row >= 0) {
    const size_t r = static_cast<size_t>(row);
    // The period is a divisor in AIStretch, so it must not fall below 1.
    if (r < tuning.aiLoopCount.size()) _loopNumb = std::max(1, tuning.aiLoopCount[r]);
    // The list is flat, a shortest and a longest pause per row: Medium, row 1, reads entries 2 and
    // 3 and needs at least four entries.
    if (2 * r + 1 < tuning.AiCheckTime.size()) {
      _minTime = tuning.AiCheckTime[2 * r];
      _maxTime = tuning.AiCheckTime[2 * r + 1];
    }
  }
}

void GoldMinerAI::OnEnable() {
  _events.Add(GoldMinerManager::Context().events(), this, &GoldMinerAI::OnGameStart);
  _events.Add(GoldMinerManager::Context().events(), this, &GoldMinerAI::OnGameEnd);
}

// Switched off, it schedules nothing and leaves nothing pending.
void GoldMinerAI::OnDisable() {
  _events.Clear();
  CancelInvoke(stretchName);
  _isPlaying = false;
  _isStretchCountDown = false;
  _isStretchClosest = false;
}

// The pending call captures this object, so it is cancelled before the seat is given up.
void GoldMinerAI::OnRetire() {
  CancelInvoke(stretchName);
  _isPlaying = false;
  _isStretchCountDown = false;
  _isStretchClosest = false;
  _events.Clear();
}

// Counting from zero makes the aimed shots fall on the same shot numbers in each match.
void GoldMinerAI::OnGameStart(const GameStartEventArgs&) {
  _stretchCount = 0;
  _isPlaying = true;
}

void GoldMinerAI::OnGameEnd(const GameEndEventArgs&) {
  CancelInvoke(stretchName);
  _isStretchCountDown = false;
  _isStretchClosest = false;
  _stretchCount = 0;
  _isPlaying = false;
}

// The order matters after an aimed shot: CheckStretch clears the countdown flag, so the next pause
// is armed in the same frame, while the hook flies. After a plain shot it is armed once Update
// finds the rope swinging again.
void GoldMinerAI::Update() {
  if (!_isPlaying || _playerEntity == nullptr || _playerEntity->RopeState() != GoldMinerRopeState::Rock) return;
  if (_isStretchClosest) CheckStretch();
  if (!_isStretchCountDown) {
    _isStretchCountDown = true;
    Invoke(stretchName, engine::Random::Range(_minTime, _maxTime), [this] { AIStretch(); });
  }
}

// With a period of 3, shots 1 and 2 tap at once and shot 3 aims; with a period of 1 each shot
// aims. The rope's state is not checked here, as the timer may run out while the hook is still
// away.
void GoldMinerAI::AIStretch() {
  if (!_isPlaying || _playerEntity == nullptr) return;
  ++_stretchCount;
  if (_stretchCount % _loopNumb != 0) {
    TapSeat(_playerEntity->playerIndex());
    _isStretchCountDown = false;
    return;
  }
  // The countdown flag stays set on purpose: it keeps Update from arming another shot during the
  // aim.
  _isStretchClosest = true;
  _aimSince = GoldMinerManager::Now();
}

// Measures from the rope's anchor instead of the moving hook, so the choice does not shift with
// the swing. Squared lengths give the same order as lengths and spare the roots.
bool GoldMinerAI::CompareDistance(const GoldMinerItemEntity* a, const GoldMinerItemEntity* b) const {
  const engine::Vector3 anchor =
      _playerEntity->RopeTf() != nullptr ? _playerEntity->RopeTf()->position() : _playerEntity->transform()->position();
  const engine::Vector3 da = a->transform()->position() - anchor;
  const engine::Vector3 db = b->transform()->position() - anchor;
  return glm::dot(da, da) < glm::dot(db, db);
}

// Chosen anew on each aiming frame, so an item that another miner takes away is replaced by the
// next nearest.
GoldMinerItemEntity* GoldMinerAI::Target() const {
  GoldMinerManager* manager = GoldMinerManager::Instance();
  if (manager == nullptr || _playerEntity == nullptr) return nullptr;
  std::vector<GoldMinerItemEntity*> items = manager->GetAllItems();
  auto nearer = [this](const GoldMinerItemEntity* a, const GoldMinerItemEntity* b) { return CompareDistance(a, b); };
  std::vector<GoldMinerItemEntity*> valuable;
  for (GoldMinerItemEntity* item : items)
    if (item->ItemEntityData().ItemType != GoldMinerItemType::Stone) valuable.push_back(item);
  std::vector<GoldMinerItemEntity*>& pool = valuable.empty() ? items : valuable;
  // With an empty pool min_element returns the end, which must not be dereferenced.
  if (pool.empty()) return nullptr;
  return *std::min_element(pool.begin(), pool.end(), nearer);
}

void GoldMinerAI::CheckStretch() {
  // The swing never reaches a target outside its arc: after one whole swing the shot goes where
  // the hook points.
  if (GoldMinerManager::Now() - _aimSince >= aimGiveUp) {
    TapSeat(_playerEntity->playerIndex());
    _isStretchCountDown = false;
    _isStretchClosest = false;
    return;
  }
  GoldMinerItemEntity* target = Target();
  // Without a target, or with the hook pointing past it, the aim goes on until the time limit
  // above.
  if (target == nullptr || !RayReaches(target)) return;
  if (engine::Trace::enabled())
    engine::Trace::Emit("goldminer_aim", {{"seat", _playerEntity->playerIndex()},
                                          {"item", static_cast<int>(target->ItemEntityData().ItemType)}});
  TapSeat(_playerEntity->playerIndex());
  _isStretchCountDown = false;
  _isStretchClosest = false;
}

bool GoldMinerAI::RayReaches(const GoldMinerItemEntity* target) const {
  const engine::Vector3 from = _playerEntity->HookPosition();
  const engine::Vector3 direction = _playerEntity->OutDirection();
  // An item's trigger is a sphere: the ray along the hook meets it when it passes within its
  // radius, ahead and within reach. One test against the target replaces a cast through every
  // item of the field each frame of the aim.
  const auto* sphere = target->gameObject()->GetComponent<engine::SphereCollider>();
  // Without a sphere the physics cast decides. It collects all hits, because another item in front
  // must not hide the target.
  if (sphere == nullptr) {
    const int mask = engine::LayerMask::GetMask({GoldMinerManager::itemLayerName});
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(from, direction, aimRayLength, mask, engine::QueryTriggerInteraction::Collide))
      if (hit.collider != nullptr && hit.collider->gameObject() == target->gameObject()) return true;
    return false;
  }
  // A disabled sphere cannot be caught; the catching miner disables an item's collider.
  if (!sphere->enabled() || !target->gameObject()->activeInHierarchy()) return false;
  const float length = std::sqrt(glm::dot(direction, direction));
  if (length <= 0) return false;
  const engine::Vector3 d = direction / length;
  const engine::Vector3 s = target->transform()->lossyScale();
  // The largest axis scale applies to the whole sphere, mirrored axes included: radius 0.5 at
  // scale (1, -2, 1) gives 1.
  const float radius = sphere->radius() * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  const engine::Vector3 toCentre = target->transform()->TransformPoint(sphere->center()) - from;
  const float along = glm::dot(toCentre, d);
  // Pythagoras: with the centre 3 aside and 4 ahead, 25 - 16 leaves 9, so a radius of 3 just
  // touches and a radius of 2 misses.
  const float missSquared = glm::dot(toCentre, toCentre) - along * along;
  if (missSquared > radius * radius) return false;
  // The miss test above keeps the root's argument from going negative. A centre 10 ahead and 0.6
  // aside with radius 1 is entered at 10 - 0.8 = 9.2; a hook already inside gets a negative entry
  // and still counts.
  const float entry = along - std::sqrt(radius * radius - missSquared);
  return along + radius >= 0 && entry <= aimRayLength;
}

}  // namespace Vorn::Main
