/*
 * Builds the pieces of a duel in code and registers each builder with the game's module, most of
 * them under an asset path. Register takes the tuning, clears what the module held before and
 * hands over one builder per piece. When a builder runs, it creates a root object under the given
 * parent, adds colliders, sprites and child objects, and returns the root. The playing pieces lie
 * on the x-z plane with y as height, while the HUD is laid out in UI rectangles and takes no
 * tuning. Sizes come from the tuning, so what is drawn and what collides follow the same numbers.
 */
#include "games/aim/RevolverDuel/RevolverDuelTemplates.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIUtils.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelManagerEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelSprite.h"
#include "games/aim/RevolverDuel/RevolverDuelTuning.h"
#include "games/aim/RevolverDuel/RevolverDuelUIItem.h"
#include "games/aim/RevolverDuel/RevolverDuelView.h"
#include "match/GameCommonUtils.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "match/kit/MatchEffects.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

// Adds a flat child sprite of the given size. An empty sprite name leaves the renderer without a
// picture, so a caller can create the child now and have its picture chosen later.
engine::SpriteRenderer* AddSprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                  engine::Vector2 size) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent->transform(), name, size);
  if (!sprite.empty()) RevolverDuelSprite::Set(renderer, sprite);
  return renderer;
}

// A closed polyline of a circle on the ground.
engine::LineRenderer* AddCircle(engine::GameObject* parent, const std::string& name, float radius, float width) {
  auto* circle = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::LineRenderer>();
  constexpr int kPoints = 64;
  std::vector<engine::Vector3> points;
  for (int i = 0; i < kPoints; ++i) {
    // Splits the full turn into 64 steps of 5.625 degrees. The last point, i = 63, lies at 354.375
    // degrees rather than on the first one, so the line needs its loop flag to close the remaining
    // gap.
    float a = 2 * engine::Mathf::PI * static_cast<float>(i) / kPoints;
    points.emplace_back(radius * std::cos(a), 0, radius * std::sin(a));
  }
  // The points are offsets from the circle's own object, so a circle hung under a moving parent
  // travels with it, as the one round a cowboy must.
  circle->useWorldSpace = false;
  circle->SetPositions(points);
  circle->loop = true;
  circle->SetWidth(width, width);
  return circle;
}

// Makes the manager's root with the drawn ring and one empty object per cover place. The places
// hold position and rotation but no cover; the cover itself has its own builder.
engine::GameObject* BuildManager(const RevolverDuelTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("RevolverDuelManager", parent);
  engine::GameObject* spawns = engine::GameObject::Create("ObstacleSpawnList", root->transform());
  // The ring the cowboys run on.
  engine::LineRenderer* ring = AddCircle(root, "Ring", tuning.playerRadius, 0.05f);
  ring->SetColors(engine::Color(0.55f, 0.4f, 0.25f, 1), engine::Color(0.55f, 0.4f, 0.25f, 1));
  auto* manager = root->AddComponent<RevolverDuelManager>();
  for (const auto& spawn : tuning.obstacleSpawnList) {
    // Points take the spawn's name, which is a sprite name and need not be unique: both default
    // spawns are called revolverduel_box. Use the manager's list, not the name, to tell them
    // apart.
    engine::GameObject* point = engine::GameObject::Create(spawn.name, spawns->transform());
    point->transform()->SetLocalPosition(spawn.position);
    point->transform()->SetLocalRotation(engine::Quat::Euler(0, spawn.rotationY, 0));
    manager->_obstacleSpawnList.push_back(point);
  }
  manager->SetTuning(tuning);
  return root;
}

// Makes a cowboy: a trigger sphere for contacts, an animated sprite, the seat ring and the point
// shots leave from. With the default body radius of 0.35 the ring has radius 0.41 and width 0.06,
// so its line runs from about 0.38 to 0.44 and stays clear of the body's edge.
engine::GameObject* BuildPlayer(const RevolverDuelTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("RevolverDuelPlayer", parent);
  // Kinematic, because the cowboy's place is set by code and not by forces. Pickup and cover get
  // no rigidbody in their builders, so in a contact with them the cowboy is the side that brings
  // one.
  root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* body = root->AddComponent<engine::SphereCollider>();
  body->SetRadius(tuning.cowboyBodyRadius);
  // The cowboy's entity handles contacts in OnTriggerEnter and OnTriggerStay. The cover's box is
  // not made a trigger, so the flag has to be set on this side.
  body->SetIsTrigger(true);
  engine::SpriteRenderer* sprite =
      AddSprite(root, "Skeleton", "cowboy", {tuning.cowboyBodyRadius * 2, tuning.cowboyBodyRadius * 2});
  auto data = std::make_shared<engine::SkeletonData>();
  // One skin per seat, cowboy1 to cowboy4, numbered from 1 like the seats.
  for (int seat = 1; seat <= 4; ++seat) data->AddSkin("cowboy" + std::to_string(seat));
  // Names and lengths come from the tuning, but the fall below is tied to the literal name "die".
  // Renaming that animation in the tuning means changing it here too.
  for (const auto& [name, length] : tuning.animations) data->AddAnimation(name, length);
  data->SetFall("die", 90);  // a cowboy who is out lies down for the rest of the match
  sprite->gameObject()->AddComponent<engine::SkeletonAnimator>()->SetData(data);
  // A circle in the seat's colour round the body, so each player finds his cowboy and his corner.
  AddCircle(root, RevolverDuelPlayerEntity::seatRingName, tuning.cowboyBodyRadius + 0.06f, 0.06f);
  engine::GameObject* shootPoint = engine::GameObject::Create("ShootPoint", root->transform());
  // The offset is along local z, so the point swings round with the cowboy as he turns.
  shootPoint->transform()->SetLocalPosition({0, 0, tuning.shootPointForward});
  return root;
}

// Makes a bullet: a kinematic trigger sphere with an icon and a particle trail. The icon is three
// radii wide and the sphere two, so at the default radius of 0.08 a bullet looks 0.24 wide but
// touches things over 0.16.
engine::GameObject* BuildBullet(const RevolverDuelTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("RevolverDuelBullet", parent);
  root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* body = root->AddComponent<engine::SphereCollider>();
  body->SetRadius(tuning.bulletRadius);
  body->SetIsTrigger(true);
  AddSprite(root, "Icon", "", {tuning.bulletRadius * 3, tuning.bulletRadius * 3});
  engine::GameObject* trail = engine::GameObject::Create("Trail", root->transform());
  auto* particles = trail->AddComponent<engine::ParticleSystem>();
  particles->main.startLifetime = 0.15f;
  particles->main.startSpeed = 0;
  particles->main.startSize = tuning.bulletRadius * 2;
  particles->main.maxParticles = 16;
  // At 40 particles a second, each living 0.15 seconds, about 6 exist at once, well under the cap
  // of 16. Raising the rate or the lifetime much further would make the cap cut the trail short.
  particles->emission.rateOverTime = 40;
  particles->shape.enabled = false;
  return root;
}

// Makes a pickup whose icon is as wide as its trigger sphere, 0.6 at the default radius of 0.3.
engine::GameObject* BuildBuff(const RevolverDuelTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("RevolverDuelBuff", parent);
  auto* body = root->AddComponent<engine::SphereCollider>();
  body->SetRadius(tuning.pickupRadius);
  body->SetIsTrigger(true);
  AddSprite(root, "Icon", "", {tuning.pickupRadius * 2, tuning.pickupRadius * 2});
  return root;
}

// Makes a piece of cover. Its box uses all three sizes, but the icon lies flat and so takes x and
// z; y changes the height of the box without changing the picture.
engine::GameObject* BuildObstacle(const RevolverDuelTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("RevolverDuelObstacle", parent);
  root->AddComponent<engine::BoxCollider>()->SetSize(tuning.coverSize);
  AddSprite(root, "Icon", "", {tuning.coverSize.x, tuning.coverSize.z});
  return root;
}

// Builds the HUD form with four corner items, one per seat, whatever the number of players. The
// view finds seat n at entry n - 1 of its item list, so the items must be created in seat order.
engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = engine::RectTransform::CreateObject("RevolverDuelView", parent);
  // Anchors at opposite corners with no extra size make the form fill its parent at any screen
  // size.
  root->SetAnchors({0, 0}, {1, 1});
  root->SetSizeDelta({0, 0});
  constexpr float kBulletStep = 32;
  for (int seat = 1; seat <= 4; ++seat) {
    engine::RectTransform* itemRect = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
    itemRect->SetSizeDelta({230, 60});
    // Every seat's template place is its corner, so seats beyond the mode's count (computer
    // players) sit in their corners too.
    GameCommonUtils::SetObliqueFourPlayerUIPosition(itemRect, seat, RevolverDuelView::itemOffsetX,
                                                    RevolverDuelView::itemOffsetY);
    itemRect->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);  // the seat's colour
    // The cylinder and boots, turned to face the players at the top edge.
    engine::RectTransform* content = engine::RectTransform::CreateObject("Content", itemRect);
    content->SetAnchors({0, 0}, {1, 1});
    content->SetSizeDelta({0, 0});
    // Turning the inner content and not the item leaves the corner placement made above untouched.
    if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
    std::vector<engine::Image*> bullets;
    for (int k = 0; k < RevolverDuelManager::defaultMaxBulletCount; ++k) {
      engine::RectTransform* bullet = engine::RectTransform::CreateObject("Bullet" + std::to_string(k + 1), content);
      bullet->SetAnchors({0, 0.5f}, {0, 0.5f});
      bullet->SetSizeDelta({28, 40});
      // Steps of 32 for images 28 wide leave gaps of 4: the first three bullets sit at 24, 56 and
      // 88 from the left edge.
      bullet->SetAnchoredPosition({24.0f + kBulletStep * static_cast<float>(k), 0});
      auto* image = bullet->gameObject()->AddComponent<engine::Image>();
      Vorn::UIUtils::ReplaceImageAtlasInModules(image, RevolverDuelView::nomalBulletResPath);
      bullets.push_back(image);
    }
    engine::RectTransform* boots = engine::RectTransform::CreateObject("BuffIcon", content);
    boots->SetAnchors({1, 0.5f}, {1, 0.5f});
    boots->SetSizeDelta({44, 44});
    boots->SetAnchoredPosition({-28, 0});
    auto* bootsImage = boots->gameObject()->AddComponent<engine::Image>();
    // Hidden until the view reports that the seat has picked up boots.
    boots->gameObject()->SetActive(false);
    auto* item = itemRect->gameObject()->AddComponent<RevolverDuelUIItem>();
    // The item's Awake looks only at its own transform, so filling in the images after
    // AddComponent is early enough.
    item->imgBullets = bullets;
    item->buffIcon = bootsImage;
  }
  root->gameObject()->AddComponent<RevolverDuelView>();
  return root->gameObject();
}

}  // namespace

std::string RevolverDuelTemplates::ManagerPath() {
  return GameModule::Of(GameID::RevolverDuel).TemplatePath("RevolverDuelManager");
}
// Register files the form under this same path, so both sides stay in step if the name changes.
std::string RevolverDuelTemplates::ViewPath() {
  return GameModule::Of(GameID::RevolverDuel).TemplatePath("RevolverDuelView");
}

// The tuning is read at this moment and kept by the builders. A later change to the data shows
// only after another Register.
void RevolverDuelTemplates::Register() { Register(RevolverDuelTuning::Load()); }

void RevolverDuelTemplates::Register(const RevolverDuelTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::RevolverDuel);
  // Clearing first lets Register be called again, for instance with another tuning, and replace
  // the earlier builders instead of adding to them.
  module.Unregister();
  // Each builder captures the tuning by value, because it runs long after this call, when the
  // caller's object may be gone.
  module.ManagerEntity<RevolverDuelManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(RevolverDuelManager::revolverDuelPlayerPath,
                  [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(RevolverDuelManager::revolverDuelBulletPath,
                  [tuning](engine::Transform* p) { return BuildBullet(tuning, p); });
  module.Template(RevolverDuelManager::revolverDuelBuffPath,
                  [tuning](engine::Transform* p) { return BuildBuff(tuning, p); });
  module.Template(RevolverDuelManager::revolverDuelObstaclePath,
                  [tuning](engine::Transform* p) { return BuildObstacle(tuning, p); });
  MatchEffects::RegisterBloodSplat(module);
  module.Form(static_cast<int>(UIFormId::RevolverDuelView), ViewPath(), "First", BuildView);
  // Loaded ahead, so the pieces of the first match are drawn at their template sizes from the start.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(RevolverDuelSprite::atlasName, "Modules");
}

void RevolverDuelTemplates::Unregister() { GameModule::Of(GameID::RevolverDuel).Unregister(); }

}  // namespace Vorn::Main
