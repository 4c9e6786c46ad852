#include "games/arena/WhackAMole/WhackAMoleMapHole.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/arena/WhackAMole/WhackAMoleSprite.h"

namespace Vorn::Main {

void WhackAMoleMapHole::Bind() {
  // A copied hole binds its own doors, and its renderers ask for their pictures again: a picture
  // still loading when the hole was copied reaches only the renderer that asked for it.
  if (engine::Transform* pit = transform()->Find(pitName)) {
    WhackAMoleSprite::Set(pit->gameObject()->GetComponent<engine::SpriteRenderer>(), WhackAMoleSprite::hole);
  }
  for (int k = 0; k < 2; ++k) {
    _doors[k] = transform()->Find("Door" + std::to_string(k));
    engine::Transform* picture = _doors[k] != nullptr ? _doors[k]->Find("Sprite") : nullptr;
    if (picture != nullptr) {
      WhackAMoleSprite::Set(picture->gameObject()->GetComponent<engine::SpriteRenderer>(), WhackAMoleSprite::door);
    }
  }
}

engine::Transform* WhackAMoleMapHole::Tf() const { return transform(); }

void WhackAMoleMapHole::OpenDoor() {
  if (_doors[0] != nullptr) _doors[0]->Translate({-doorTravel, 0, 0}, true);
  if (_doors[1] != nullptr) _doors[1]->Translate({doorTravel, 0, 0}, true);
}

void WhackAMoleMapHole::CloseDoor() {
  for (engine::Transform* door : _doors) {
    if (door != nullptr) door->SetLocalPosition({0, 0, 0});
  }
}

}  // namespace Vorn::Main
