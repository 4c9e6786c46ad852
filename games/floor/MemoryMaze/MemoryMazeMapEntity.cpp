/*
 * Shows the maze floor and moves the mask that hides it. Tiles are built for the whole grid up
 * front, and ResetMap then switches them on or off to match the current map, so a restart needs no
 * new objects. The mask is a small state machine driven by OnUpdate: away until the game starts,
 * growing once, then waiting and breathing in turn until the game ends. Time left over at a change
 * of state is carried into the next one, which keeps the rhythm independent of the frame rate.
 */
#include "games/floor/MemoryMaze/MemoryMazeMapEntity.h"

#include <algorithm>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "games/floor/MemoryMaze/MemoryMazeManager.h"
#include "games/floor/MemoryMaze/MemoryMazeMapEntityData.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"

namespace Vorn::Main {

namespace {

// The default ease of a scale tween: quadratic, slowing to its end.
float OutQuad(float t) { return t * (2 - t); }

}  // namespace

void MemoryMazeMapEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _tileParent = transform()->Find(tileContentName);
  _diamond = transform()->Find(diamondName);
  _mask = transform()->Find(maskName);
  if (auto* data = dynamic_cast<MemoryMazeMapEntityData*>(Vorn::EntityData::From(userData))) BuildTiles(*data);
  BreathTime = MemoryMazeManager::MapBreathTime;
}

// Holes get a tile too, since a later map may have floor there. The loops fix the order of
// _floorTiles as x * height + y, so with 15 rows cell (2, 3) is slot 33; ResetMap and TileShown
// compute the same slot and must change along with this.
void MemoryMazeMapEntity::BuildTiles(const MemoryMazeMapEntityData& data) {
  if (data.Grid == nullptr || _tileParent == nullptr) return;
  const XZGrid& grid = *data.Grid;
  for (int x = 0; x < grid.Width(); ++x) {
    for (int y = 0; y < grid.Height(); ++y) {
      engine::GameObject* tile = engine::AssetRegistry::Get().Build(data.FloorTilePrefab, _tileParent);
      if (tile == nullptr) return;  // the registry logged the missing template
      // Scaled so the tile just covers its cell: its sprite's half width against half a cell.
      auto* sprite = tile->GetComponentInChildren<engine::SpriteRenderer>(true);
      const float e = sprite != nullptr ? sprite->bounds().extents.x : 0.5f;
      // A sprite with a half width of 0.79 on a cell 0.58 wide gets 0.58 / 1.58, about 0.37.
      // Without a sprite the tile is taken to be one unit wide, and a sprite of no width keeps
      // scale 1 to avoid dividing by zero.
      const float s = e > 0 ? grid.CellSize() / (2 * e) : 1;
      tile->transform()->SetLocalScale({s, s, s});
      tile->transform()->SetPosition(grid.GetWorldCenterPosition(x, y));
      _floorTiles.push_back(tile->transform());
    }
  }
}

void MemoryMazeMapEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  _entityData = dynamic_cast<MemoryMazeMapEntityData*>(m_EntityData);
  Subscribe(MemoryMazeManager::Context().events(), &MemoryMazeMapEntity::OnGameStart);
  Subscribe(MemoryMazeManager::Context().events(), &MemoryMazeMapEntity::OnGameEnd);
  if (MemoryMazeManager* manager = MemoryMazeManager::Instance()) manager->OnMapLoaded(this);
  if (_diamond != nullptr && _entityData != nullptr && _entityData->Grid != nullptr) {
    const XZGrid& grid = *_entityData->Grid;
    engine::Vector3 centre = grid.GetWorldCenterPosition(grid.Width() / 2, grid.Height() / 2);
    // The diamond keeps the height it has in the template; only x and z move to the middle cell.
    _diamond->SetPosition({centre.x, _diamond->position().y, centre.z});
    _diamond->gameObject()->SetActive(true);
  }
  ResetMap();
}

void MemoryMazeMapEntity::ResetMap() {
  // Goes back to 0 before NextInterval is called, so that the first wait is the first interval
  // again.
  _intervalIndex = 0;
  _timeInterval = NextInterval();
  ResetMask();
  _breathCount = 0;
  if (_entityData == nullptr || _entityData->Grid == nullptr) return;
  const XZGrid& grid = *_entityData->Grid;
  for (int x = 0; x < grid.Width(); ++x) {
    for (int y = 0; y < grid.Height(); ++y) {
      size_t slot = static_cast<size_t>(x) * static_cast<size_t>(grid.Height()) + static_cast<size_t>(y);
      if (slot < _floorTiles.size()) _floorTiles[slot]->gameObject()->SetActive(grid.GetValue(x, y) == 1);
    }
  }
}

bool MemoryMazeMapEntity::TileShown(int x, int y) const {
  size_t slot = static_cast<size_t>(x) * MemoryMazeManager::Rows + static_cast<size_t>(y);
  return x >= 0 && y >= 0 && slot < _floorTiles.size() && _floorTiles[slot]->gameObject()->activeSelf();
}

// The index stops at the last entry, which then repeats: intervals of 10 and 6 give 10, 6, 6 and
// so on. An empty list gives 0, so breaths follow each other without a pause.
float MemoryMazeMapEntity::NextInterval() {
  if (_entityData == nullptr || _entityData->MaskTimeIntervals.empty()) return 0;
  const std::vector<float>& intervals = _entityData->MaskTimeIntervals;
  float interval =
      intervals[static_cast<size_t>(std::min<int>(_intervalIndex, static_cast<int>(intervals.size()) - 1))];
  _intervalIndex = std::min(_intervalIndex + 1, static_cast<int>(intervals.size()) - 1);
  return interval;
}

void MemoryMazeMapEntity::ResetMask() {
  _maskState = MaskState::Away;
  _phaseTime = 0;
  SetMaskScale(0);
}

void MemoryMazeMapEntity::SetMaskScale(float scale) {
  if (_mask != nullptr) _mask->SetLocalScale({scale, scale, 1});
}

float MemoryMazeMapEntity::maskScale() const { return _mask != nullptr ? _mask->localScale().x : 0; }

// Leaves _timeInterval alone: ResetMap has already put the first wait there, and it starts to run
// down once the growth is over.
void MemoryMazeMapEntity::OnGameStart(const GameStartEventArgs&) {
  _maskState = MaskState::Growing;
  _phaseTime = 0;
  engine::Trace::Emit("maze_mask", {{"state", "grow"}});
}

void MemoryMazeMapEntity::OnGameEnd(const GameEndEventArgs&) { ResetMask(); }

void MemoryMazeMapEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  switch (_maskState) {
    case MaskState::Away:
      return;
    case MaskState::Growing: {
      _phaseTime += elapseSeconds;
      // A BreathTime of 0 counts as finished at once instead of dividing by zero. With OutQuad the
      // mask has 0.75 of its full scale at half time.
      float t = BreathTime > 0 ? std::min(_phaseTime / BreathTime, 1.0f) : 1;
      SetMaskScale(MaskMaxScale * OutQuad(t));
      if (t >= 1) {
        // The time past the growth's end counts towards the wait, so breaths keep their times.
        _timeInterval -= _phaseTime - BreathTime;
        _maskState = MaskState::Waiting;
      }
      return;
    }
    case MaskState::Waiting:
      _timeInterval -= elapseSeconds;
      if (_timeInterval < 0) {
        _maskState = MaskState::Breathing;
        // The overshoot becomes the breath's first moments: a wait that ends at -0.02 starts the
        // breath 0.02 s in.
        _phaseTime = -_timeInterval;
        ++_breathCount;
        engine::Trace::Emit("maze_mask", {{"state", "breath"}, {"breath", _breathCount}});
      }
      return;
    case MaskState::Breathing: {
      _phaseTime += elapseSeconds;
      // A breath shrinks the mask evenly to MaskMinScale and grows it back: with a BreathTime of 3
      // it is smallest at 1.5 s and midway between the two scales at 0.75 s and 2.25 s.
      const float half = BreathTime / 2;
      if (_phaseTime < half) {
        SetMaskScale(MaskMaxScale + (MaskMinScale - MaskMaxScale) * (_phaseTime / half));
      } else if (_phaseTime < BreathTime) {
        SetMaskScale(MaskMinScale + (MaskMaxScale - MaskMinScale) * ((_phaseTime - half) / half));
      } else {
        SetMaskScale(MaskMaxScale);
        // A breath that ends at 3.05 s instead of 3 shortens the next wait by 0.05 s.
        _timeInterval = NextInterval() - (_phaseTime - BreathTime);
        _maskState = MaskState::Waiting;
      }
      return;
    }
  }
}

}  // namespace Vorn::Main
