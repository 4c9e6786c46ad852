/*
 * Turns a soldier's entry into the trigger into a call to the manager, which handles the split,
 * and answers with a short scale pulse. OnInit finds the label and sprite once and records the
 * sprite's resting scale, and OnShow fills them from the show data each time. OnHide stops the
 * pulse and puts the scale back, so a gate that is shown again starts at rest.
 */
#include "games/aim/VovOridavudor/VovOridavudorSplitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/UIUtils.h"
#include "framework/VornString.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "games/aim/VovOridavudor/VovOridavudorSoldierEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorSplitEntityData.h"

namespace Vorn::Main {

void VovOridavudorSplitEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  _txtCount = gameObject()->GetComponentInChildren<engine::TextMesh>(true);
  if (_txtCount != nullptr) _transCount = _txtCount->transform();
  _spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (_spriteRenderer != nullptr) {
    _transSpriteRenderer = _spriteRenderer->transform();
    // The template's own scale is kept as the resting scale. The pulse peaks at 1.2 times it, and
    // OnShow and OnHide return to it.
    _spriteScale = _transSpriteRenderer->localScale();
    _vector3Tween = _spriteScale * 1.2f;
  }
}

void VovOridavudorSplitEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  // Cleared before the early return below, so even a show with unsuitable data cannot leave the
  // pulse blocked.
  _isTween = false;
  auto* data = dynamic_cast<VovOridavudorSplitEntityData*>(m_EntityData);
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  if (data == nullptr) return;
  _splitIndex = data->splitIndex;
  _playerIndex = data->playerIndex;
  if (_txtCount != nullptr) _txtCount->text = VornString::Format("X{0}", data->splitCount);
  // Both rotations lay the text flat on the ground; any side but 1 also gets a half turn, so it
  // reads from the opposite end.
  if (_transCount != nullptr) _transCount->SetLocalEulerAngles(_playerIndex == 1 ? p1Rotate : p2Rotate);
  if (_spriteRenderer != nullptr && manager != nullptr) {
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteRenderer, VovOridavudorManager::AtlasName(manager->themeID()),
                                                spriteName, false, "Modules");
    _spriteRenderer->color = manager->GetSplitColor(_splitIndex);
  }
  if (_transSpriteRenderer != nullptr) _transSpriteRenderer->SetLocalScale(_spriteScale);
}

// Ignores colliders that are no soldier, soldiers or gates that are not available, and soldiers
// this gate made. The id handed to the manager is the one IsSplitTigger tests.
void VovOridavudorSplitEntity::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || !Available()) return;
  auto* soldier = other->gameObject()->GetComponent<VovOridavudorSoldierEntity>();
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  if (soldier == nullptr || manager == nullptr || !soldier->Available() || soldier->IsSplitTigger(Id())) return;
  manager->OnSplitTigger(soldier, _splitIndex, Id());
  // The split has already been passed on, so a soldier entering during a pulse still counts; only
  // a second overlapping pulse is skipped.
  if (_isTween || _transSpriteRenderer == nullptr) return;
  _isTween = true;
  // Two yoyo loops of 0.1 s grow the sprite and shrink it again, 0.2 s in all.
  engine::Tweens::Scale(_transSpriteRenderer, _vector3Tween, 0.1f)
      ->SetLoops(2, engine::LoopType::Yoyo)
      ->OnComplete([this] { _isTween = false; });
}

void VovOridavudorSplitEntity::OnHide(bool isShutdown, const std::any& userData) {
  if (_transSpriteRenderer != nullptr) {
    // The tween is killed before the scale is restored, or it could overwrite the restored value.
    engine::Tweens::Kill(_transSpriteRenderer);
    _transSpriteRenderer->SetLocalScale(_spriteScale);
  }
  _isTween = false;
  Vorn::Entity::OnHide(isShutdown, userData);
}

}  // namespace Vorn::Main
