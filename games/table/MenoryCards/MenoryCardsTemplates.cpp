/*
 * Builds the game's objects in code and hands the builders to its GameModule: the manager with its
 * table, a single card and the score form. The manager receives the same tuning record that sizes
 * the table and the cards, so the drawn table and the match work from one set of places. The
 * builders can run after Register has returned, so the two that need the tuning carry their own
 * copy. Registering again replaces the earlier registration.
 */
#include "games/table/MenoryCards/MenoryCardsTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/table/MenoryCards/MenoryCardsItemEntity.h"
#include "games/table/MenoryCards/MenoryCardsManager.h"
#include "games/table/MenoryCards/MenoryCardsManagerEntity.h"
#include "games/table/MenoryCards/MenoryCardsMap.h"
#include "games/table/MenoryCards/MenoryCardsTuning.h"
#include "games/table/MenoryCards/MenoryCardsUIItem.h"
#include "games/table/MenoryCards/MenoryCardsView.h"
#include "match/GameCommonUtils.h"
#include "match/controller/PauseButton.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using L = FormLayout;

constexpr float kTurnTime = 0.3f;  // a card turning up or back

engine::SpriteRenderer* Flat(engine::Transform* parent, const std::string& name, const std::string& sprite,
                             engine::Vector2 size, int order) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent, name, size, order);
  if (!sprite.empty())
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, MenoryCardsTemplates::atlasName, sprite, false, "Modules");
  return renderer;
}

// The map hangs under the manager's root, and the places hang under the map, so moving the root
// moves the whole table.
engine::GameObject* BuildManager(const MenoryCardsTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("MenoryCardsManager", parent);
  root->AddComponent<MenoryCardsManager>()->SetTuning(tuning);
  engine::GameObject* mapObject = engine::GameObject::Create(MenoryCardsManager::mapName, root->transform());
  auto* map = mapObject->AddComponent<MenoryCardsMap>();
  // The table reaches a little past the outer cards; the scoring sides lie beyond the screen.
  float halfX = 0, halfZ = 0;
  // Half the spread of the card centres, measured from zero on both sides; this gives a close fit
  // only while the places are symmetric about the origin.
  for (const engine::Vector3& p : tuning.places) {
    halfX = std::max(halfX, std::abs(p.x));
    halfZ = std::max(halfZ, std::abs(p.z));
  }
  // Twice the half spread reaches the outer card centres, one card size covers their outer halves
  // and 0.5 leaves a 0.25 rim on each side. The built-in places and card size give 2.9 + 1.15 +
  // 0.5 = 4.55 wide and 10.8 + 1 + 0.5 = 12.3 deep.
  map->_bgColor = Flat(mapObject->transform(), "Bg", "table",
                       {2 * halfX + tuning.cardSize.x + 0.5f, 2 * halfZ + tuning.cardSize.y + 0.5f},
                       MenoryCardsItemEntity::tableOrder);
  // Lowered a little so the background lies under cards placed at height 0.
  map->_bgColor->transform()->SetLocalPosition({0, -0.05f, 0});
  // The points keep the order of the tuning, so index i means the same place in both lists.
  for (size_t i = 0; i < tuning.places.size(); ++i) {
    engine::Transform* point =
        engine::GameObject::Create("Point" + std::to_string(i), mapObject->transform())->transform();
    point->SetLocalPosition(tuning.places[i]);
    map->_cardsPoints.push_back(point);
  }
  // Must follow the assignment of _bgColor: without a background the call returns and sets no
  // colour.
  map->SetBgColor(1);
  return root;
}

// Each turning state carries its event at its full length, so the event marks the end of the 0.3 s
// turn and not its start. A change of kTurnTime moves both together.
std::shared_ptr<const engine::AnimatorController> CardAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", 1, true);
  controller->AddState(MenoryCardsItemEntity::_flipAnimName, kTurnTime, false, {{"OnCardFlipEvent", kTurnTime}});
  controller->AddState(MenoryCardsItemEntity::_backAnimName, kTurnTime, false, {{"OnCardBackEvent", kTurnTime}});
  return controller;
}

// A card lies flat, so the y of its two-dimensional size becomes the collider's z, and the
// collider's own y is only a thickness of 0.1.
engine::GameObject* BuildCard(const MenoryCardsTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("MenoryCardsItem", parent);
  root->AddComponent<engine::BoxCollider>()->SetSize({tuning.cardSize.x, 0.1f, tuning.cardSize.y});
  root->AddComponent<engine::Animator>()->SetController(CardAnimations());
  engine::Transform* face = engine::GameObject::Create("Face", root->transform())->transform();
  // The front starts inactive and the back active, so a new card lies face down. Both have the
  // same size and draw order, so they are meant to be shown one at a time.
  Flat(face, "Card", "", tuning.cardSize, MenoryCardsItemEntity::cardOrder)->gameObject()->SetActive(false);
  Flat(face, "Back", "back", tuning.cardSize, MenoryCardsItemEntity::cardOrder);
  return root;
}

// A seat's badge: its pairs on a panel in the seat's colour.
void BuildBadge(engine::RectTransform* root, int seat) {
  engine::RectTransform* badge = L::Place(root, "Player" + std::to_string(seat), {1, 0}, {0, 0}, {90, 76});
  L::Paint(badge, GameCommonUtils::GetPlayerColor(seat), false);
  engine::Text* score = L::Label(badge, "Score", "0", L::Centre, {0, 0}, {84, 70}, L::TitleSize);
  auto* item = badge->gameObject()->AddComponent<MenoryCardsUIItem>();
  // Both references are set here; MenoryCardsUIItem::Awake searches only for those that are still
  // null.
  item->_scoreText = score;
  item->_scoreBg = badge->gameObject()->GetComponent<engine::Image>();
}

// All four badges are built in seat order, because MenoryCardsView addresses its collected badges
// by seat minus one and hides those beyond the number of players when it opens.
engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "MenoryCardsView");
  for (int seat = 1; seat <= 4; ++seat) BuildBadge(root, seat);
  // On the left edge, half way up: beside the cards, clear of the seats' corners.
  PauseButton::Add(root, {0, 0.5f}, {70, 0}, {90, 90});
  root->gameObject()->AddComponent<MenoryCardsView>();
  return root->gameObject();
}

}  // namespace

void MenoryCardsTemplates::Register() { Register(MenoryCardsTuning::Load()); }

void MenoryCardsTemplates::Register(const MenoryCardsTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::MemoryCards);
  module.Unregister();
  // The tuning is captured by value: the parameter is a reference and may be gone by the time a
  // manager or card is built.
  module.ManagerEntity<MenoryCardsManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(MenoryCardsManager::cardItemPath, [tuning](engine::Transform* p) { return BuildCard(tuning, p); });
  module.Form(static_cast<int>(UIFormId::MenoryCardsView), module.TemplatePath("MenoryCardsView"), "First", BuildView);
  // Loaded ahead, so the first match is drawn with its pictures from the start.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(atlasName, "Modules");
}

void MenoryCardsTemplates::Unregister() { GameModule::Of(GameID::MemoryCards).Unregister(); }

}  // namespace Vorn::Main
