/*
 * Drives one badge through its child images, looked up by name on first use. SetColor tints the
 * images for a player, PlayAni grows the badge's circle and mark, and ResetItem puts both back. A
 * missing child is tolerated: its image is skipped in each of these steps.
 */
#include "match/GameDiceItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

const engine::Color GameDiceItem::_playerIconColors[4] = {
    {136 / 255.0f, 1 / 255.0f, 15 / 255.0f, 1},
    {0, 125 / 255.0f, 143 / 255.0f, 1},
    {204 / 255.0f, 59 / 255.0f, 2 / 255.0f, 1},
    {2 / 255.0f, 118 / 255.0f, 14 / 255.0f, 1},
};

namespace {

engine::Image* ImageAt(engine::GameObject* root, const char* name) {
  engine::GameObject* child = root->FindChild(name);
  return child != nullptr ? child->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

// The lookup runs once even if a child was not found, so a child added afterwards stays unbound.
void GameDiceItem::Bind() {
  if (bound_) return;
  bound_ = true;
  _angleImg = ImageAt(gameObject(), AngleName);
  _cirleImg = ImageAt(gameObject(), CirleName);
  _playIconImg = ImageAt(gameObject(), PlayIconName);
}

engine::RectTransform* GameDiceItem::rectTransform() const { return engine::RectTransform::Of(gameObject()); }

void GameDiceItem::Show() { gameObject()->SetActive(true); }
void GameDiceItem::Hide() { gameObject()->SetActive(false); }

void GameDiceItem::SetColor(int playerIndex) {
  Bind();
  engine::Color c = GameCommonUtils::GetPlayerNoAlphaColor(playerIndex);
  if (_angleImg != nullptr) _angleImg->SetColor(c);
  if (_cirleImg != nullptr) _cirleImg->SetColor(c);
  // Player indices start at 1 while the table starts at 0; an index outside 1 to 4 leaves the
  // icon's colour as it was.
  if (_playIconImg != nullptr && playerIndex >= 1 && playerIndex <= 4) {
    _playIconImg->SetColor(_playerIconColors[playerIndex - 1]);
  }
}

void GameDiceItem::PlayAni() {
  Bind();
  if (sequence) sequence->Kill();
  sequence = engine::Tweens::NewSequence();
  if (_cirleImg != nullptr) {
    engine::Transform* circle = _cirleImg->transform();
    sequence->Append(engine::Tweens::Scale(circle, 1.5f, 0.5f));
    // Join runs the move alongside the scaling, so the whole pop lasts 0.5 s rather than 1 s.
    sequence->Join(engine::Tweens::LocalMove(circle, {6, -6, 0}, 0.5f));
  }
  if (_angleImg != nullptr) sequence->Join(engine::Tweens::Scale(_angleImg->transform(), 1.5f, 0.5f));
}

// The sequence is killed first, because a running tween would overwrite the restored scale and
// position. The position set here undoes the move in PlayAni.
void GameDiceItem::ResetItem() {
  Bind();
  if (sequence) {
    sequence->Kill();
    sequence.reset();
  }
  if (_cirleImg != nullptr) {
    _cirleImg->transform()->SetLocalScale({1, 1, 1});
    _cirleImg->transform()->SetLocalPosition({75.5f, 75.5f, 0});
  }
  if (_angleImg != nullptr) _angleImg->transform()->SetLocalScale({1, 1, 1});
}

}  // namespace Vorn::Main
