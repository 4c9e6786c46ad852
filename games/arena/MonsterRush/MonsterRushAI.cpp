/*
 * Steers one computer hero by keeping a 5 x 5 map of safe cells and a single target point. The
 * manager's spawn call marks lanes and starts a countdown; Update runs it down frame by frame,
 * then lets the UpdateAI without arguments mark earlier monsters and roll for a target. Walking
 * doesn't wait for the decision: Update heads for the current target and tells the manager to move
 * or stand. InitAI has to come first, since it builds the cells the rest read.
 */
#include "games/arena/MonsterRush/MonsterRushAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "games/arena/MonsterRush/MonsterRushManager.h"
#include "games/arena/MonsterRush/MonsterRushMonsterEntity.h"
#include "games/arena/MonsterRush/MonsterRushPlayerEntity.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

MonsterRushAI* MonsterRushAI::StandIn(int playerIndex, GameAIType level) {
  MonsterRushManager* manager = MonsterRushManager::Instance();
  MonsterRushPlayerEntity* hero = manager != nullptr ? manager->GetHero(playerIndex) : nullptr;
  if (hero == nullptr) return nullptr;
  auto* ai = Attach<MonsterRushAI>(hero->gameObject());
  ai->InitAI(level, playerIndex);
  hero->TakeSteering(ai);
  manager->AddAI(ai);
  // A person taking the seat midway sees the monsters already on their way: the stand-in is handed
  // the latest spawn, its decision as far along as a computer hero's.
  if (const auto& spawn = manager->lastSpawn()) {
    ai->UpdateAI(spawn->sides, spawn->lanes, spawn->monsters);
    // A spawn 1 s old leaves 1.5 s of the 2.5 s delay; one older than 2.5 s makes the time
    // negative, so the next running Update decides at once.
    ai->_updateAITime -= manager->Now() - spawn->time;
  }
  return ai;
}

void MonsterRushAI::InitAI(GameAIType gameAIType, int playerindex) {
  // These are upper bounds for a roll of 0 to 99, tested in this order. With 60, 90 and 100, rolls
  // 0 to 60 take the nearest safe cell, 61 to 90 a random safe one and 91 to 99 a diagonal point;
  // Hard's 100 takes the nearest on every roll.
  nearlySafeCell = 60;
  SafeCell = 90;
  nearlySafe = 100;
  if (gameAIType == GameAIType::Hard) nearlySafeCell = 100;
  if (gameAIType == GameAIType::Medium) {
    nearlySafeCell = 80;
    SafeCell = 100;
  }
  // The grid is the lanes' own: with another lane spacing in the tuning, cell k still lies on
  // lane k, so a safe cell is off the monsters' way.
  if (MonsterRushManager* manager = MonsterRushManager::Instance()) _cellInterval = manager->tuning().cellInterval;
  _aIType = gameAIType;
  _playerIndex = playerindex;
  isGaming = false;
  _targetPosition = {0, 0, 0};
  _updateAI = false;
  _updateAITime = 0;
  _newMonsterList.clear();
  _safeCell.clear();
  for (int x = -2; x <= 2; ++x) {
    for (int y = -2; y <= 2; ++y) _safeCell.push_back(MonsterAICell{x, y, false, 0});
  }
}

MonsterAICell* MonsterRushAI::FindCell(int x, int y) {
  if (x < -2 || x > 2 || y < -2 || y > 2 || _safeCell.size() != 25) return nullptr;
  // Matches the order InitAI pushes the cells in, x outer and y inner: (-2, -2) is 0, the centre
  // 12 and (2, 2) 24.
  return &_safeCell[static_cast<size_t>((x + 2) * 5 + (y + 2))];
}

const MonsterAICell* MonsterRushAI::Cell(int x, int y) const {
  return const_cast<MonsterRushAI*>(this)->FindCell(x, y);
}

void MonsterRushAI::MarkUnsafe(int x, int y) {
  if (MonsterAICell* cell = FindCell(x, y)) cell->isSafe = false;
}

engine::Vector3 MonsterRushAI::CellPoint(const MonsterAICell& cell) const {
  return {_cellInterval * static_cast<float>(cell.x), 0, _cellInterval * static_cast<float>(cell.y)};
}

void MonsterRushAI::ClearDangerousCell() {
  for (MonsterAICell& cell : _safeCell) cell.isSafe = true;
}

void MonsterRushAI::AddDangerousCell(int posIndex, const std::vector<int>& monsterPos) {
  // Side 1 with lanes -1 and 2 marks every cell whose y is -1 or 2, ten in all.
  bool alongZ = posIndex == 0 || posIndex == 2;
  for (MonsterAICell& cell : _safeCell) {
    int lane = alongZ ? cell.x : cell.y;
    if (std::find(monsterPos.begin(), monsterPos.end(), lane) != monsterPos.end()) cell.isSafe = false;
  }
}

void MonsterRushAI::UpdateAI(const std::vector<int>& sideList, const std::vector<std::vector<int>>& monsterList,
                             const std::vector<int>& newMonster) {
  ClearDangerousCell();
  for (size_t i = 0; i < sideList.size() && i < monsterList.size(); ++i) AddDangerousCell(sideList[i], monsterList[i]);
  _newMonsterList = newMonster;
  // Added rather than set, so a spawn during a pending countdown puts the decision off by another
  // 2.5 s.
  _updateAITime += decisionDelay;
  _updateAI = true;
}

void MonsterRushAI::UpdateAI() {
  const float s = _cellInterval;
  auto nearest = [](float v) { return engine::Mathf::RoundToInt(v); };
  if (MonsterRushManager* manager = MonsterRushManager::Instance()) {
    for (int id : manager->monsterEntityID.ids()) {
      // The newest monsters are skipped because their whole lanes are already marked.
      if (std::find(_newMonsterList.begin(), _newMonsterList.end(), id) != _newMonsterList.end()) continue;
      auto* monster = MatchEntities::Get<MonsterRushMonsterEntity>(id);
      if (monster == nullptr) continue;
      engine::Vector3 p = monster->transform()->position();
      int a = nearest(p.x / s), b = nearest(p.z / s);
      // Clamping pulls a monster outside the grid onto its edge: at cell (3, 0) it marks (2, 0)
      // alone.
      for (int d = -1; d <= 1; ++d) MarkUnsafe(std::clamp(a + d, -2, 2), std::clamp(b, -2, 2));
    }
  }
  const int r = engine::Random::Range(0, 100);
  auto anySafe = [this] {
    return std::any_of(_safeCell.begin(), _safeCell.end(), [](const MonsterAICell& c) { return c.isSafe; });
  };
  if (nearlySafeCell >= static_cast<float>(r)) {
    engine::Vector3 own = transform()->position();
    int p = nearest(own.x / s), q = nearest(own.z / s);
    const MonsterAICell* best = nullptr;
    for (MonsterAICell& cell : _safeCell) {
      if (!cell.isSafe) continue;
      cell.dis = static_cast<float>(std::abs(cell.x - p) + std::abs(cell.y - q));
      // Distance is counted in grid steps, and the strict comparison keeps the first of equally
      // near cells; with no safe cell the old target stays.
      if (best == nullptr || cell.dis < best->dis) best = &cell;
    }
    if (best != nullptr) _targetPosition = CellPoint(*best);
  } else if (SafeCell >= static_cast<float>(r)) {
    if (anySafe()) {
      std::vector<const MonsterAICell*> safe;
      for (const MonsterAICell& cell : _safeCell) {
        if (cell.isSafe) safe.push_back(&cell);
      }
      _targetPosition = CellPoint(*safe[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(safe.size())))]);
    }
  } else if (nearlySafe >= static_cast<float>(r)) {
    // The upper bound is left out, so k runs from -2 to 2.
    float k = static_cast<float>(engine::Random::Range(-2, 3));
    _targetPosition = {s * k, 0, s * k};
  }
}

void MonsterRushAI::OnGameEnd() {
  _updateAI = false;
  _updateAITime = 0;
  _targetPosition = {0, 0, 0};
}

void MonsterRushAI::Update() {
  if (!isGaming) return;
  MonsterRushManager* manager = MonsterRushManager::Instance();
  engine::Vector3 own = transform()->position();
  float distance = engine::Mathf::Distance(engine::Vector3(own.x, 0, own.z), _targetPosition);
  if (distance >= arrived) {
    if (ArenaHero* walker = hero()) walker->LookAtPoint(_targetPosition);
    if (manager != nullptr) manager->OnAIMove(_playerIndex, 1);
  } else if (manager != nullptr) {
    manager->OnAIMove(_playerIndex, 0);
  }
  if (!_updateAI) return;
  // The decision comes on the update after the time has dropped below zero, not on the one that
  // drops it.
  if (_updateAITime >= 0) {
    _updateAITime -= engine::Time::deltaTime();
  } else {
    _updateAI = false;
    UpdateAI();
  }
}

}  // namespace Vorn::Main
