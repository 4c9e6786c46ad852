/*
 * Builds the game's objects in code and registers the builders by asset path, so that each object
 * is made when its path is asked for. Register clears earlier registrations, then hands the module
 * the manager with its arena and start points, the car, the HUD form and two particle bursts. The
 * tuning travels inside the builders, so changed values need a new Register call. Object names,
 * the tag and the child layout set here are what the car and its strike trigger test or search for
 * at run time, so both sides have to change together.
 */
#include "games/floor/BumperCars/BumperCarsTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/RigidbodyConstraints.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIUtils.h"
#include "games/floor/BumperCars/BumperCarsHpItem.h"
#include "games/floor/BumperCars/BumperCarsManager.h"
#include "games/floor/BumperCars/BumperCarsManagerEntity.h"
#include "games/floor/BumperCars/BumperCarsPlayerEntity.h"
#include "games/floor/BumperCars/BumperCarsPlayerTrigger.h"
#include "games/floor/BumperCars/BumperCarsTuning.h"
#include "games/floor/BumperCars/BumperCarsView.h"
#include "match/EntityExtension.h"
#include "match/controller/FieldFit.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

// The atlas of the cars' looks also holds the arena's tiles and walls, so loading it once serves
// both.
constexpr const char* kAtlas = BumperCarsPlayerEntity::atlasName;

// The car: half its width and length, and its colliders' height (centred on the cars' plane, so
// contact points lie level with the car's centre). The body is the full width of the car's middle;
// head and tail are narrower, so a strike from the side meets only the body.
constexpr float kCarHalfWidth = 0.35f;
constexpr float kCarHalfLength = 0.5f;
constexpr float kCarHeight = 0.4f;
// Leaves 0.5 - 0.28 = 0.22 of length at each end for the head and the tail.
constexpr float kBodyHalfLength = 0.28f;
constexpr float kEndHalfWidth = 0.2f;
// The strike trigger reaches this far beyond the car's front: less than the head and tail are
// inset from the body's sides.
constexpr float kStrikeReach = 0.06f;

// Sorting orders of the scene's sprites.
constexpr int kFloorOrder = 0;
constexpr int kWallOrder = 1;
constexpr int kCarOrder = 3;
// Above the car, so the dust of a badly damaged car is drawn over its picture.
constexpr int kDustOrder = 4;

engine::SpriteRenderer* AddSprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                  engine::Vector2 size, int order) {
  // The sprite's top is the object's front.
  engine::SpriteRenderer* renderer = AddFlatSprite(parent->transform(), name, size, order);
  // With no sprite name the renderer stays without a picture until one is chosen later, as the car
  // does when its state is set.
  if (!sprite.empty()) Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, kAtlas, sprite, false, "Modules");
  return renderer;
}

// Each box gets a child object of its own, because strikes and collisions are told apart by the
// name of the object that holds the collider. The size goes on the collider and not on the
// transform's scale, so pictures hung below the box keep their own size.
engine::BoxCollider* AddBox(engine::GameObject* parent, const std::string& name, engine::Vector3 center,
                            engine::Vector3 size) {
  engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
  child->transform()->SetLocalPosition(center);
  auto* box = child->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  return box;
}

void BuildArena(const BumperCarsTuning& tuning, engine::GameObject* root) {
  engine::GameObject* arena = engine::GameObject::Create("Arena", root->transform());
  const float w = tuning.arenaHalfWidth, l = tuning.arenaHalfLength, t = tuning.wallThickness;
  // The floor lies just below the cars' colliders, so it never touches them.
  engine::BoxCollider* floor =
      AddBox(arena, BumperCarsPlayerEntity::floorName, {0, -kCarHeight / 2 - 0.15f, 0}, {2 * w, 0.2f, 2 * l});
  // Drawn as a checker of floor tiles about a unit across.
  const int columns = std::max(1, static_cast<int>(std::lround(2 * w))),
            rows = std::max(1, static_cast<int>(std::lround(2 * l)));
  // The tile count is rounded and the tile stretched to fit, so the tiles fill the floor exactly.
  // The default width of 6.6 gives 7 columns of about 0.94, the length of 11.8 gives 12 rows of
  // about 0.98. At least one of each keeps the divisor above zero.
  const engine::Vector2 tile{2 * w / static_cast<float>(columns), 2 * l / static_cast<float>(rows)};
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      engine::SpriteRenderer* picture = AddSprite(
          floor->gameObject(), "Tile", (row + column) % 2 == 0 ? "arena_tile_a" : "arena_tile_b", tile, kFloorOrder);
      // Tiles are placed by their centres, hence the half: the first of 7 columns lies at -3.3 +
      // 0.47 = -2.83.
      picture->transform()->SetLocalPosition(
          {-w + tile.x * (static_cast<float>(column) + 0.5f), 0, -l + tile.y * (static_cast<float>(row) + 0.5f)});
    }
  }
  struct Wall {
    engine::Vector3 center, size;
  };
  // The inner faces lie on the floor's edges: with the defaults a side wall is centred at 3.3 +
  // 0.15 = 3.45. The side walls run on by one thickness at both ends and so fill the corners,
  // while the end walls span only the inner width and do not overlap them.
  const Wall walls[] = {{{-(w + t / 2), 0, 0}, {t, 1, 2 * (l + t)}},
                        {{w + t / 2, 0, 0}, {t, 1, 2 * (l + t)}},
                        {{0, 0, l + t / 2}, {2 * w, 1, t}},
                        {{0, 0, -(l + t / 2)}, {2 * w, 1, t}}};
  for (const Wall& wall : walls) {
    engine::BoxCollider* box = AddBox(arena, BumperCarsPlayerEntity::wallName, wall.center, wall.size);
    // A side wall is thinner across than along, 0.3 against 12.4 with the defaults; an end wall is
    // the reverse.
    const char* sprite = wall.size.x < wall.size.z ? "arena_wall_side" : "arena_wall_end";
    AddSprite(box->gameObject(), "Picture", sprite, {wall.size.x, wall.size.z}, kWallOrder);
  }
}

engine::GameObject* BuildManager(const BumperCarsTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("BumperCarsManager", parent);
  BuildArena(tuning, root);
  auto* manager = root->AddComponent<BumperCarsManager>();
  engine::GameObject* points = engine::GameObject::Create("PlayerPoint", root->transform());
  std::vector<engine::Vector3> seats;
  for (int seat = 1; seat <= tuning.playerPoint.count(); ++seat) {
    engine::GameObject* point = engine::GameObject::Create("Seat" + std::to_string(seat), points->transform());
    point->transform()->SetLocalPosition(tuning.playerPoint.Position(seat));
    point->transform()->SetLocalRotation(tuning.playerPoint.Rotation(seat));
    // Added in seat order, so seat 1 is at index 0.
    manager->playerPoint.push_back(point->transform());
    seats.push_back(tuning.playerPoint.Position(seat));
  }
  // The arena with its walls stays clear of the seats' sticks and the pause button.
  const float fw = tuning.arenaHalfWidth + tuning.wallThickness, fl = tuning.arenaHalfLength + tuning.wallThickness;
  // The default arena with its walls reaches 3.6 to each side and 6.2 to each end.
  FieldFit::Attach(root, {{-fw, -fl}, {fw, fl}}, seats);
  manager->SetTuning(tuning);
  return root;
}

engine::GameObject* BuildPlayer(const BumperCarsTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("BumperCarsPlayer", parent);
  // The car's collision handler looks for this tag on the object that carries the body, so it
  // belongs on the root and not on the collider children.
  root->SetTag(BumperCarsPlayerEntity::playerTag);
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->SetMass(tuning.mass);
  body->SetDrag(tuning.drag);
  body->SetAngularDrag(tuning.angularDrag);
  body->SetUseGravity(false);
  // The car can slide in the plane and turn about the vertical only. Its height is held by this
  // constraint, as the floor never touches it.
  body->SetConstraints(engine::FreezePositionY | engine::FreezeRotationX | engine::FreezeRotationZ);
  const float w = kCarHalfWidth, l = kCarHalfLength, h = kCarHeight, b = kBodyHalfLength, e = kEndHalfWidth;
  // These three names decide whether a touch counts as a strike and how much speed the struck car
  // keeps. Head and tail begin where the body ends, at 0.28, and reach to 0.5.
  AddBox(root, "Body", {0, 0, 0}, {2 * w, h, 2 * b});
  AddBox(root, "Head", {0, 0, (l + b) / 2}, {2 * e, h, l - b});
  AddBox(root, "Tail", {0, 0, -(l + b) / 2}, {2 * e, h, l - b});
  // From inside the head to the reach beyond it.
  engine::BoxCollider* strike =
      AddBox(root, "Bumper", {0, 0, l + kStrikeReach / 2 - 0.04f}, {2 * e, h, kStrikeReach + 0.08f});
  // As a trigger it reports touches without pushing the other car; the solid boxes do that.
  strike->SetIsTrigger(true);
  strike->gameObject()->AddComponent<BumperCarsPlayerTrigger>();
  // The car's picture, at its atlas size (the looks are swapped at that size).
  AddSprite(root, "Sprite", "", {2 * w, 2 * l}, kCarOrder);
  engine::GameObject* dustObject = engine::GameObject::Create("Dust", root->transform());
  auto* dust = dustObject->AddComponent<engine::ParticleSystem>();
  // The dust must wait until the car's state turns Serious.
  dust->main.playOnAwake = false;
  dust->main.startLifetime = 0.9f;
  dust->main.startSpeed = 0.5f;
  dust->main.startSize = 0.32f;
  dust->main.startColor = engine::Color(0.35f, 0.35f, 0.38f, 0.85f);
  // At 14 a second and 0.9 seconds of life about 13 particles are alive at once, so the cap is not
  // reached in steady play.
  dust->main.maxParticles = 24;
  dust->emission.rateOverTime = 14;
  dust->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  dust->shape.radius = 0.2f;
  if (auto* dustRenderer = dustObject->GetComponent<engine::ParticleSystemRenderer>())
    dustRenderer->sortingOrder = kDustOrder;
  // Added after the body, trigger, sprite and dust, which its OnInit searches for on this object
  // and its children.
  auto* car = root->AddComponent<BumperCarsPlayerEntity>();
  car->steering().maxSpeed = tuning.maxSpeed;
  car->steering().acceleration = tuning.acceleration;
  // OnShow sets top speed and acceleration anew for each seat, but leaves this value and
  // currentSpeed as they are set here.
  car->steering().rotationSpeed = tuning.rotationSpeed;
  car->steering().currentSpeed = tuning.currentSpeed;
  return root;
}

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = engine::RectTransform::CreateObject("BumperCarsView", parent);
  // Stretched over the whole parent, with no size of its own added.
  root->SetAnchors({0, 0}, {1, 1});
  root->SetPivot({0.5f, 0.5f});
  root->SetSizeDelta({0, 0});
  constexpr engine::Vector2 kBar{112, 16};
  constexpr float kInset = 3;
  for (int seat = 1; seat <= 4; ++seat) {
    engine::RectTransform* bar = engine::RectTransform::CreateObject("HpItem" + std::to_string(seat), root);
    bar->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    bar->SetSizeDelta(kBar);
    auto* back = bar->gameObject()->AddComponent<engine::Image>();
    back->SetColor(engine::Color(0.08f, 0.09f, 0.12f, 0.85f));
    back->SetCornerRadius(kBar.y / 2);
    back->SetRaycastTarget(false);  // the sticks below take every touch
    engine::RectTransform* fill = engine::RectTransform::CreateObject(BumperCarsHpItem::fillName, bar);
    fill->SetAnchors({0, 0.5f}, {0, 0.5f});
    // Anchor and pivot sit on the left edge, so a change of width moves only the right end of the
    // fill.
    fill->SetPivot({0, 0.5f});
    fill->SetAnchoredPosition({kInset, 0});
    // The inset is taken off on both sides: 112 by 16 leaves 106 by 10, with a corner radius of 5.
    fill->SetSizeDelta({kBar.x - 2 * kInset, kBar.y - 2 * kInset});
    auto* image = fill->gameObject()->AddComponent<engine::Image>();
    image->SetCornerRadius((kBar.y - 2 * kInset) / 2);
    image->SetRaycastTarget(false);
    bar->gameObject()->AddComponent<BumperCarsHpItem>();
    bar->gameObject()->SetActive(false);
  }
  root->gameObject()->AddComponent<BumperCarsView>();
  return root->gameObject();
}

// Emits all its particles at time 0 and none afterwards: the rate is zero, the single burst
// carries the count and the system does not loop. The duration equals the particles' lifetime, so
// the system runs as long as they are visible.
engine::GameObject* BuildBurst(engine::Transform* parent, const char* name, int count, float speed, float lifetime,
                               float size, engine::Color color) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  auto* particles = root->AddComponent<engine::ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = lifetime;
  particles->main.startLifetime = lifetime;
  particles->main.startSpeed = speed;
  particles->main.startSize = size;
  particles->main.startColor = color;
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, count}};
  particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  return root;
}

// Orange sparks where two cars meet.
engine::GameObject* BuildSparks(engine::Transform* parent) {
  // At speed 3 for 0.35 seconds the sparks fly about one unit, roughly a car's length.
  return BuildBurst(parent, BumperCarsManager::sparkEffectName, 14, 3, 0.35f, 0.14f, engine::Color(1, 0.62f, 0.1f, 1));
}

// A round ball of fire where a car explodes.
engine::GameObject* BuildExplosion(engine::Transform* parent) {
  // Slower but longer lived than the sparks: 2.2 for 0.7 seconds carries the fire about 1.5 units.
  return BuildBurst(parent, BumperCarsManager::explosionEffectName, 36, 2.2f, 0.7f, 0.4f,
                    engine::Color(1, 0.38f, 0.05f, 1));
}

}  // namespace

std::string BumperCarsTemplates::ManagerPath() {
  return GameModule::Of(GameID::BumperCars).TemplatePath("BumperCarsManager");
}
std::string BumperCarsTemplates::ViewPath() {
  return GameModule::Of(GameID::BumperCars).TemplatePath("BumperCarsView");
}

void BumperCarsTemplates::Register() { Register(BumperCarsTuning::Load()); }

void BumperCarsTemplates::Register(const BumperCarsTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::BumperCars);
  // Clears the earlier registrations first, so a second call with other tuning replaces the first.
  module.Unregister();
  // The tuning is captured by value, because the builder runs later, when the caller's object may
  // be gone.
  module.ManagerEntity<BumperCarsManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(BumperCarsManager::playerPath, [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(EntityExtension::EffectAssetPath(BumperCarsManager::sparkEffectName), BuildSparks, true);
  module.Template(EntityExtension::EffectAssetPath(BumperCarsManager::explosionEffectName), BuildExplosion, true);
  module.Form(static_cast<int>(UIFormId::BumperCarsView), ViewPath(), "First", BuildView);
  // Loaded ahead, so the first match's cars and arena are drawn from the start.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(kAtlas, "Modules");
}

void BumperCarsTemplates::Unregister() { GameModule::Of(GameID::BumperCars).Unregister(); }

}  // namespace Vorn::Main
