/*
 * Builds the game's object trees in code and registers each builder under an asset path. Register
 * hands one FlipCowTuning to the manager and cow builders, which run later, when a template is
 * wanted. The trees are tied to the other classes by names: "Wall", "Score" and "Area" in a
 * collider's name steer the cow and its score trigger, and the cow finds its hat by name. Changing
 * such a name needs the same change where it is read.
 */
#include "games/aim/FlipCow/FlipCowTemplates.h"

#include <memory>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/aim/FlipCow/FlipCowManager.h"
#include "games/aim/FlipCow/FlipCowManagerEntity.h"
#include "games/aim/FlipCow/FlipCowMap.h"
#include "games/aim/FlipCow/FlipCowPlayerEntity.h"
#include "games/aim/FlipCow/FlipCowPlayerTrigger.h"
#include "games/aim/FlipCow/FlipCowSprite.h"
#include "games/aim/FlipCow/FlipCowTuning.h"
#include "games/aim/FlipCow/FlipCowUIItem.h"
#include "games/aim/FlipCow/FlipCowView.h"
#include "match/CountDownItem.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/kit/GameModule.h"
#include "match/kit/MatchEffects.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

// Sorting orders, back to front.
enum Order { kSky = 0, kGround = 1, kArea = 2, kCircle = 3, kCow = 5, kHat = 6 };

// The place is relative to the parent and z stays 0; what is drawn in front is decided by the
// sorting orders.
engine::GameObject* Child(engine::Transform* parent, const std::string& name, engine::Vector2 local = {0, 0}) {
  engine::GameObject* child = engine::GameObject::Create(name, parent);
  child->transform()->SetLocalPosition({local.x, local.y, 0});
  return child;
}

// A sprite of the game's atlas drawn at `size` world units, facing the camera.
engine::SpriteRenderer* AddSprite(engine::GameObject* object, const std::string& sprite, engine::Vector2 size,
                                  int order) {
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  // The size has to be set before the sprite, since FlipCowSprite::Set keeps the size the renderer
  // already has.
  renderer->SetSize(size);
  renderer->sortingOrder = order;
  if (!sprite.empty()) FlipCowSprite::Set(renderer, sprite);
  return renderer;
}

// A solid block of the field: its name says whether it turns a cow's sideways kick ("...Wall...").
void AddBlock(engine::Transform* parent, const std::string& name, const std::string& sprite, engine::Vector2 centre,
              engine::Vector2 size) {
  engine::GameObject* block = Child(parent, name, centre);
  block->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  AddSprite(block, sprite, size, kGround);
}

engine::GameObject* BuildManager(const FlipCowTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("FilpCowManager", parent);
  const float w = tuning.field.halfWidth, h = tuning.field.halfHeight, t = tuning.field.wallThickness;
  engine::GameObject* field = Child(root->transform(), "Field");
  AddSprite(Child(field->transform(), "Sky"), "sky", {2 * w, 2 * h}, kSky);
  // Side walls turn the sideways kick; floor and ceiling (not so named) only hold the cows.
  AddBlock(field->transform(), "LeftWall", "wall", {-w - t / 2, 0}, {t, 2 * (h + t)});
  // With the defaults 7.5, 4.2 and 0.5 the centre is at x = 7.75, so the inner face lies at 7.5.
  // The height is 2 * 4.7 = 9.4, which also covers the ends of floor and ceiling and leaves no gap
  // in the corners.
  AddBlock(field->transform(), "RightWall", "wall", {w + t / 2, 0}, {t, 2 * (h + t)});
  // The centre is at y = -4.2 - 0.25 = -4.45, so the face the cows stand on is at -4.2.
  AddBlock(field->transform(), "Floor", "grass", {0, -h - t / 2}, {2 * w, t});
  AddBlock(field->transform(), "Ceiling", "grass", {0, h + t / 2}, {2 * w, t});

  // The circle: a score trigger inside a larger area trigger, slid by the map.
  engine::GameObject* mapObject = Child(root->transform(), FlipCowManager::mapName);
  auto* map = mapObject->AddComponent<FlipCowMap>();
  // The map moves only this parent; both triggers hang below it and so stay concentric.
  engine::GameObject* circle = Child(mapObject->transform(), FlipCowTemplates::circleName);
  engine::GameObject* area = Child(circle->transform(), FlipCowTemplates::areaName);
  auto* areaShape = area->AddComponent<engine::CircleCollider2D>();
  // With the defaults a cow's trigger of radius 0.25 meets the score circle at a centre distance
  // of 1.0 + 0.25 = 1.25 and leaves the area at 1.5 + 0.25 = 1.75. That gap keeps a cow on the
  // inner rim from scoring again and again.
  areaShape->SetRadius(tuning.circle.areaRadius);
  areaShape->SetIsTrigger(true);
  AddSprite(area, "area", {2 * tuning.circle.areaRadius, 2 * tuning.circle.areaRadius}, kArea);
  engine::GameObject* score = Child(circle->transform(), FlipCowTemplates::scoreName);
  auto* scoreShape = score->AddComponent<engine::CircleCollider2D>();
  scoreShape->SetRadius(tuning.circle.scoreRadius);
  scoreShape->SetIsTrigger(true);
  AddSprite(score, "circle", {2 * tuning.circle.scoreRadius, 2 * tuning.circle.scoreRadius}, kCircle);
  // Without this link Step returns at once and the circle stands still. The tuning then replaces
  // the map's own defaults, such as a speed of 2.5 for 2.
  map->_cirleTrans = circle->transform();
  map->_minX = tuning.circle.minX;
  map->_maxX = tuning.circle.maxX;
  map->_moveSpeed = tuning.circle.moveSpeed;

  auto* manager = root->AddComponent<FlipCowManager>();
  manager->SetTuning(tuning);
  manager->_map = map;
  return root;
}

engine::GameObject* BuildPlayer(const FlipCowTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("FlipCowPlayer", parent);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetMass(tuning.cow.mass);
  // The angle is set by seat in SetPlayerdirection; a hit from a wall or another cow must not tip
  // the body.
  body->SetFreezeRotation(true);
  // Held in place from the start; SetGamingState(true) lets it go.
  body->SetIsKinematic(true);
  root->AddComponent<engine::BoxCollider2D>()->SetSize(tuning.cow.size);
  engine::GameObject* skeleton = Child(root->transform(), FlipCowPlayerEntity::skeletonName);
  // A square of 1.15 times the cow's width, a little larger than the default collider of 1.0 by
  // 0.8. InitPlayer swaps in the seat's own sprite.
  AddSprite(skeleton, "cow1", {tuning.cow.size.x * 1.15f, tuning.cow.size.x * 1.15f}, kCow);
  auto data = std::make_shared<engine::SkeletonData>();
  // InitPlayer looks up "cow" plus the seat number, so these names have to match it.
  for (int seat = 1; seat <= 4; ++seat) data->AddSkin("cow" + std::to_string(seat));
  skeleton->AddComponent<engine::SkeletonAnimator>()->SetData(data);
  // With a height of 0.8 the hat sits 0.6 from the middle. As a child it turns with the cow, so on
  // an even seat it points down.
  engine::GameObject* hat = Child(root->transform(), FlipCowPlayerEntity::hatName, {0, tuning.cow.size.y * 0.75f});
  AddSprite(hat, "hat", {0.6f, 0.6f}, kHat);
  hat->SetActive(false);
  engine::GameObject* trigger = Child(root->transform(), "ScoreTrigger");
  auto* reach = trigger->AddComponent<engine::CircleCollider2D>();
  reach->SetRadius(tuning.cow.triggerRadius);
  reach->SetIsTrigger(true);
  trigger->AddComponent<FlipCowPlayerTrigger>();
  return root;
}

// The confetti of a point: a burst of bright bits that fall with the effect's gravity scale.
engine::GameObject* BuildConfetti(engine::Transform* parent) {
  return MatchEffects::BuildBurst(FlipCowManager::confettiEffectName, parent,
                                  {0.8f, 1.2f, 4, 0.16f, {1, 0.85f, 0.3f, 1}, 30});
}

using L = FormLayout;

// A badge: the number on the seat's colour; the badges of the seats at the top edge face them.
void AddBadge(engine::RectTransform* root, int seat) {
  engine::RectTransform* badge = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
  badge->SetSizeDelta({130, 64});
  // Every seat's template place is its corner, so seats beyond the mode's count sit there too.
  GameCommonUtils::SetObliqueFourPlayerUIPosition(badge, seat, FlipCowView::itemOffsetX, FlipCowView::itemOffsetY);
  L::Paint(badge, GameCommonUtils::GetPlayerColor(seat), false);
  engine::RectTransform* content = L::Fill(badge, "Content");
  // Turning only the content leaves the badge in its corner. Seats 2 and 4 are those whose cows
  // start at the top.
  if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
  L::Picture(content, "Icon", std::string(FlipCowSprite::atlasName) + "/cow" + std::to_string(seat), {0, 0.5f}, {34, 0},
             {52, 52});
  L::Label(content, "Score", "0", {1, 0.5f}, {-40, 0}, {70, 56}, 38);
  badge->gameObject()->AddComponent<FlipCowUIItem>();
}

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "FlipCowView");
  // Made in seat order, because FlipCowView takes a seat's badge from its list at seat - 1.
  for (int seat = 1; seat <= 4; ++seat) AddBadge(root, seat);
  // The time left at the left and right edge, the right one turned for the players at the top.
  for (int k = 0; k < 2; ++k) {
    const bool right = k == 1;
    engine::RectTransform* clock = L::Place(root, "CountDown" + std::to_string(k + 1), {right ? 1.0f : 0.0f, 0.5f},
                                            {right ? -80.0f : 80.0f, 0}, {140, 64});
    L::Paint(clock, L::Rgb(20, 26, 48, 0.85f), false);
    engine::RectTransform* content = L::Fill(clock, "Content");
    if (right) content->SetLocalEulerAngles({0, 0, 180});
    L::Picture(content, "Icon", std::string(FlipCowSprite::atlasName) + "/clock", {0, 0.5f}, {30, 0}, {44, 44});
    // The text stands until FlipCowView::ResetItem puts in the match length.
    L::Label(content, "Time", "120", {1, 0.5f}, {-46, 0}, {84, 56}, 34);
    clock->gameObject()->AddComponent<CountDownItem>();
  }
  // The view gathers the badges and clocks itself in OnInit, so no links are set here.
  root->gameObject()->AddComponent<FlipCowView>();
  return root->gameObject();
}

}  // namespace

std::string FlipCowTemplates::ManagerPath() { return GameModule::Of(GameID::FlipCow).TemplatePath("FilpCowManager"); }
std::string FlipCowTemplates::ViewPath() { return GameModule::Of(GameID::FlipCow).TemplatePath("FlipCowView"); }

// The tuning is read once here; later changes to the data reach the builders only through another
// Register.
void FlipCowTemplates::Register() { Register(FlipCowTuning::Load()); }

void FlipCowTemplates::Register(const FlipCowTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::FlipCow);
  // Drops the earlier builders first, so that registering again with another tuning replaces them.
  module.Unregister();
  // The builders capture the tuning by value because they can run after Register has returned,
  // when the temporary from Load() is gone.
  module.ManagerEntity<FlipCowManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(FlipCowManager::flipCowPlayerPath, [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(EntityExtension::EffectAssetPath(FlipCowManager::confettiEffectName), BuildConfetti, true);
  module.Form(static_cast<int>(UIFormId::FlipCowView), ViewPath(), "First", BuildView);
}

void FlipCowTemplates::Unregister() { GameModule::Of(GameID::FlipCow).Unregister(); }

}  // namespace Vorn::Main
