/*
 * Draws the picture floor and runs its two countdowns: the round clock's text and the shrinking of
 * the wrong tiles. OnInit caches the renderers and texts below the object, OnShow takes over the
 * grid and the round's picture and reports the drawn floor to the manager, and UpdateMap redraws
 * it for another picture. The grid is held by pointer and read again at each redraw, so new grid
 * values have to be in place before UpdateMap is called.
 */
#include "games/floor/SpotItDifference/SpotItDifferenceMapEntity.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "framework/UIUtils.h"
#include "framework/VornString.h"
#include "games/floor/SpotItDifference/SpotItDifferenceManager.h"
#include "games/floor/SpotItDifference/SpotItDifferenceMapEntityData.h"
#include "games/floor/common/XZGrid.h"

namespace Vorn::Main {

void SpotItDifferenceMapEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  if (engine::Transform* blocks = transform()->Find(blocksName)) {
    for (int i = 0; i < blocks->childCount(); ++i) {
      auto* renderer = blocks->GetChild(i)->GetComponent<engine::SpriteRenderer>();
      // The position in _blocks serves as the tile's slot, so each child of "Blocks" needs a
      // renderer: one without would move the later tiles down by a slot.
      if (renderer != nullptr) _blocks.push_back(renderer);
    }
  }
  if (engine::Transform* mid = transform()->Find(midBlockName)) _midBlock = mid->GetComponent<engine::SpriteRenderer>();
  // One scale stands for all tiles, so they must share a size. It is read before any shrinking,
  // which lets RenderBlock bring the tiles back to it.
  if (!_blocks.empty()) _spriteSourceScale = _blocks.front()->transform()->localScale();
  if (engine::Transform* timer = transform()->Find(timerName))
    _timers = timer->gameObject()->GetComponentsInChildren<engine::TextMesh>(true);
  if (engine::Transform* bg = transform()->Find(endingBgName)) _goEndingBg = bg->gameObject();
}

void SpotItDifferenceMapEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  auto* data = dynamic_cast<SpotItDifferenceMapEntityData*>(m_EntityData);
  SpotItDifferenceManager* manager = SpotItDifferenceManager::Instance();
  // Without fitting data or a running manager nothing is drawn and OnMapLoaded is not called.
  if (data == nullptr || manager == nullptr) return;
  _picId = data->PicId;
  _targetPic = data->TargetPic;
  _grid = data->grid;
  RenderBlock();
  _roundTime = manager->CurrentRemainRoundTime();
  UpdateTimerText();
  // Comes last, so the manager receives a floor that already shows the picture and the time.
  manager->OnMapLoaded(this);
}

void SpotItDifferenceMapEntity::RenderBlock() {
  // Ends a fall still running; otherwise the next OnUpdate would shrink the freshly drawn tiles
  // again.
  _disappearTime = 0;
  if (_goEndingBg != nullptr) _goEndingBg->SetActive(false);
  SpotItDifferenceManager* manager = SpotItDifferenceManager::Instance();
  if (_grid == nullptr || manager == nullptr) return;
  const std::string atlas = SpotItDifferenceManager::AtlasName(manager->GetCardPackageID(_picId));
  for (int x = 0; x < _grid->Width(); ++x) {
    for (int y = 0; y < _grid->Height(); ++y) {
      // With a height of 13, tile (2, 5) has slot 2 * 13 + 5 = 31.
      const size_t slot = static_cast<size_t>(x * _grid->Height() + y);
      const int v = _grid->GetValue(x, y);
      // A cell of value 0 has no version to show, so its renderer keeps its sprite and scale.
      if (v == 0 || slot >= _blocks.size()) continue;
      engine::SpriteRenderer* block = _blocks[slot];
      block->transform()->SetLocalScale(_spriteSourceScale);
      Vorn::UIUtils::ReplaceSpriteRendererInAtlas(block, atlas, SpotItDifferenceManager::PictureSprite(_picId, v),
                                                  false, "Modules");
    }
  }
  if (_midBlock != nullptr)
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(
        _midBlock, atlas, SpotItDifferenceManager::PictureSprite(_picId, manager->midGridValue()), false, "Modules");
}

void SpotItDifferenceMapEntity::UpdateMap(int picId, int targetPic) {
  _picId = picId;
  _targetPic = targetPic;
  RenderBlock();
  if (SpotItDifferenceManager* manager = SpotItDifferenceManager::Instance())
    _roundTime = manager->CurrentRemainRoundTime();
  UpdateTimerText();
}

void SpotItDifferenceMapEntity::UpdateTimerText() {
  // A remainder of 7 reads 00:00:07, and a negative one reads 00:00:00.
  const std::string text = VornString::Format("00:00:{0:D2}", std::max(_roundTime, 0));
  for (engine::TextMesh* timer : _timers) timer->text = text;
}

void SpotItDifferenceMapEntity::UpdateTimer() {
  SpotItDifferenceManager* manager = SpotItDifferenceManager::Instance();
  // Once a negative remainder has been stored the clock rests, until OnShow or UpdateMap reads the
  // time anew.
  if (manager == nullptr || _roundTime < 0) return;
  const int left = manager->CurrentRemainRoundTime();
  if (left == _roundTime) return;
  _roundTime = left;
  UpdateTimerText();
}

void SpotItDifferenceMapEntity::DisappearBlock(float time) {
  if (_goEndingBg != nullptr) _goEndingBg->SetActive(true);
  // Written this way round so that a NaN takes the immediate path too, as zero and negative times
  // do.
  if (!(time > 0)) {
    SetBlockScales(0, false);
    return;
  }
  _disappearTime = time;
  _disappearLeft = time;
}

// Scales from the source scale and not from the current one, so repeated calls do not add up:
// factor 0.5 is half size however often it is set.
void SpotItDifferenceMapEntity::SetBlockScales(float factor, bool targetsToo) {
  if (_grid == nullptr) return;
  for (int x = 0; x < _grid->Width(); ++x) {
    for (int y = 0; y < _grid->Height(); ++y) {
      const size_t slot = static_cast<size_t>(x * _grid->Height() + y);
      const int v = _grid->GetValue(x, y);
      if (v == 0 || slot >= _blocks.size() || (!targetsToo && v == _targetPic)) continue;
      _blocks[slot]->transform()->SetLocalScale(_spriteSourceScale * factor);
    }
  }
}

bool SpotItDifferenceMapEntity::endingShown() const { return _goEndingBg != nullptr && _goEndingBg->activeSelf(); }

float SpotItDifferenceMapEntity::BlockScale(int x, int y) const {
  const size_t slot = static_cast<size_t>(x * SpotItDifferenceManager::Height + y);
  // A tile without a cached renderer gives 0, the same as one shrunk away.
  return slot < _blocks.size() ? _blocks[slot]->transform()->localScale().x : 0;
}

void SpotItDifferenceMapEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Vorn::Entity::OnUpdate(elapseSeconds, realElapseSeconds);
  UpdateTimer();
  if (_disappearTime > 0) {
    _disappearLeft = std::max(_disappearLeft - elapseSeconds, 0.0f);
    // The share of time left is the scale: 0.1 s into a fall of 0.5 s it is 0.4 / 0.5 = 0.8. The
    // last step sets 0 before the fall is marked as over.
    SetBlockScales(_disappearLeft / _disappearTime, false);
    if (_disappearLeft <= 0) _disappearTime = 0;
  }
}

}  // namespace Vorn::Main
