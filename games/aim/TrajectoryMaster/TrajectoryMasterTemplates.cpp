/*
 * Builds the game's objects in code and registers a builder for each under its module path: the
 * manager, the shooter, the bullet, ten maps and the HUD form. Register reads the tuning and the
 * map files, settles which maps are usable and passes copies of that data to the builders. The
 * object names, skins and animation names set here are the ones the entities look up when they are
 * shown, so both sides must change together.
 */
#include "games/aim/TrajectoryMaster/TrajectoryMasterTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerTable.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterManager.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterManagerEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterMapData.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterMapEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterPlayerEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterSprite.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterTuning.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterView.h"
#include "match/GameCommonUtils.h"
#include "match/controller/FieldFit.h"
#include "match/controller/PauseButton.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "match/kit/MatchEffects.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using engine::Vector2;
using engine::Vector3;

// Drawing order from the ground up. The shooter is drawn at 2, between obstacles and dots, and
// BuildPlayer and the shooter's OnShow both write that number directly.
constexpr int kGroundOrder = 0;
constexpr int kObstacleOrder = 1;
constexpr int kDotOrder = 3;
constexpr int kBulletOrder = 4;

GameModule& Module() { return GameModule::Of(GameID::TrajectoryMaster); }

// An empty sprite name leaves the renderer without an atlas picture. The shooter's body uses this,
// as its skin is set when the seat is known, and so does the bullet.
engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                  Vector2 size, int order, Vector3 local = {0, 0, 0}, bool nativeSize = false) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent, name, size, order, local);
  if (!sprite.empty()) TrajectoryMasterSprite::Set(renderer, sprite, nativeSize);
  return renderer;
}

const char* SpriteOf(TrajectoryMasterObstacleKind kind) {
  switch (kind) {
    case TrajectoryMasterObstacleKind::Fang:
      return "trajectorymaster_fang";
    case TrajectoryMasterObstacleKind::Car:
      return "trajectorymaster_car";
    case TrajectoryMasterObstacleKind::Wall:
      return "trajectorymaster_wall";
    case TrajectoryMasterObstacleKind::Box:
      break;
  }
  return "trajectorymaster_box";
}

// The maps of the files: map n's own when usable, else map 1's; `usable` says which were.
struct Maps {
  // Both lists hold mapCount entries, with map n at n - 1.
  std::vector<TrajectoryMasterMapData> maps;
  std::vector<bool> usable;
};

Maps ReadMaps(const std::vector<std::string>& texts) {
  Maps out;
  // Sized before reading, so a shorter list of texts still yields ten entries.
  out.maps.resize(TrajectoryMasterMapData::mapCount);
  out.usable.assign(TrajectoryMasterMapData::mapCount, false);
  for (int n = 1; n <= TrajectoryMasterMapData::mapCount; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    const std::string name = "TrajectoryMaster: map " + std::to_string(n);
    // A missing map is logged and passed over; the others are still read.
    if (i >= texts.size() || texts[i].empty()) {
      engine::Log::Error(name + " is missing: " + TrajectoryMasterMapData::AssetPath(n));
      continue;
    }
    std::string error;
    // A failed Read leaves this entry empty, to be filled by the pass below.
    if (TrajectoryMasterMapData::Read(texts[i], out.maps[i], error)) {
      out.usable[i] = true;
    } else {
      engine::Log::Error(name + " cannot be used: " + error);
    }
  }
  // A second pass, since map 1 must have been tried first. If map 4 is broken, entry 3 takes map
  // 1's obstacles while its usable flag stays false, so the manager can still tell the two apart.
  for (int n = 2; n <= TrajectoryMasterMapData::mapCount; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    if (!out.usable[i]) out.maps[i] = out.maps[0];
  }
  return out;
}

std::vector<Vector3> SeatPoints(const TrajectoryMasterTuning& tuning) { return tuning.createPlayerPoints; }

engine::GameObject* BuildManager(const TrajectoryMasterTuning& tuning, const std::vector<bool>& usable,
                                 engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("TrajectoryMasterManager", parent);
  auto* manager = root->AddComponent<TrajectoryMasterManager>();
  manager->SetTuning(tuning);
  manager->usableMaps = usable;
  return root;
}

engine::GameObject* BuildMap(const TrajectoryMasterTuning& tuning, const TrajectoryMasterMapData& map, int index,
                             engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("TrajectoryMasterMap" + std::to_string(index), parent);
  const Vector2 field{tuning.halfWidth, tuning.halfDepth};
  // The ground reaches 0.2 past the field on each side: a halfWidth of 3.5 gives 7.4 across. It
  // lies slightly below 0, under the obstacles.
  AddSprite(root->transform(), "Ground", "trajectorymaster_ground", field * 2.0f + Vector2(0.4f, 0.4f), kGroundOrder,
            {0, -0.02f, 0});
  int k = 0;
  for (const TrajectoryMasterObstacle& o : map.objects) {
    // The number counts all obstacles, not those of one kind, so a wall listed third is
    // TrajectoryMasterWall_3. The part before it must stay as NameOf gives it, because bullets
    // tell by it what they touched.
    const std::string name = std::string(TrajectoryMasterMapData::NameOf(o.kind)) + "_" + std::to_string(++k);
    engine::GameObject* object = engine::GameObject::Create(name, root->transform());
    // The map's second coordinate is the world's z; y is the height.
    object->transform()->SetLocalPosition({o.centre.x, 0, o.centre.y});
    object->transform()->SetLocalRotation(engine::Quat::Euler(0, o.yaw, 0));
    // Matches the mask in CalculateTrajectory, which leaves this layer out of the preview's rays.
    if (o.previewPasses) object->SetLayer(TrajectoryMasterMapData::previewPassLayer);
    // The map gives only a flat outline; the height of 0.6 gives the box the thickness that rays
    // along the field need to meet it.
    object->AddComponent<engine::BoxCollider>()->SetSize({o.size.x, 0.6f, o.size.y});
    AddSprite(object->transform(), "Icon", SpriteOf(o.kind), o.size, kObstacleOrder);
    if (o.kind == TrajectoryMasterObstacleKind::Car) {
      // Update places the car through its transform, so the body must be kinematic, or the physics
      // step would move it as well.
      object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      object->AddComponent<TrajectoryMasterCar>()->SetPath(o.centre, o.moves);
    }
  }
  // The field stays clear of the HUD's pause button at every screen size.
  FieldFit::Attach(root, {-field - Vector2(0.2f, 0.2f), field + Vector2(0.2f, 0.2f)}, SeatPoints(tuning));
  root->AddComponent<TrajectoryMasterMapEntity>();
  return root;
}

engine::GameObject* BuildPlayer(const TrajectoryMasterTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("TrajectoryMasterPlayer", parent);
  // No body: the bullets find the shooter by their casts, and a still collider costs the physics step nothing.
  root->AddComponent<engine::SphereCollider>()->SetRadius(tuning.playerRadius);
  // The layer is looked up by name, so its number is whatever the layer table returns.
  root->SetLayer(engine::LayerTable::Get().AddLayer(TrajectoryMasterPlayerEntity::playerLayerName));
  // The picture is a tenth wider than the collider: a radius of 0.4 collides over 0.8 and is drawn
  // 0.88 across.
  const float across = tuning.playerRadius * 2.2f;
  engine::SpriteRenderer* body = AddSprite(root->transform(), "Skeleton", "", {across, across}, 2, {0, 0.02f, 0});
  auto data = std::make_shared<engine::SkeletonData>();
  // The skins must be spelled as OnShow builds them from the seat number, for seats 1 to 4.
  for (int seat = 1; seat <= 4; ++seat) data->AddSkin("shoter" + std::to_string(seat));
  // These three names are the ones the shooter plays: idle loops, shot and die run once.
  data->AddAnimation("idle", 1);
  data->AddAnimation("shot", 0.2f);
  data->AddAnimation("die", 0.5f);
  data->SetFall("die", 90);
  body->gameObject()->AddComponent<engine::SkeletonAnimator>()->SetData(data);
  engine::GameObject* shootPoint =
      engine::GameObject::Create(TrajectoryMasterPlayerEntity::shootPointName, root->transform());
  // Sets the start of the preview ahead of the shooter's centre, along the direction it faces.
  shootPoint->transform()->SetLocalPosition({0, 0, tuning.shootPointForward});
  // The preview's dots live in the world, so the shooter's turn does not carry them.
  engine::GameObject* preview =
      engine::GameObject::Create(TrajectoryMasterPlayerEntity::previewName, root->transform());
  // The dot must be a child of the preview, because OnInit searches for it there.
  engine::SpriteRenderer* dot = AddSprite(preview->transform(), TrajectoryMasterPlayerEntity::dotName,
                                          "trajectorymaster_dot", {0.14f, 0.14f}, kDotOrder, {0, 0.05f, 0});
  // It only serves as the pattern for the row of dots, so it is never shown itself.
  dot->gameObject()->SetActive(false);
  return root;
}

engine::GameObject* BuildBullet(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("TrajectoryMasterBullet", parent);
  AddSprite(root->transform(), "Icon", "", {0.24f, 0.24f}, kBulletOrder, {0, 0.06f, 0});
  engine::GameObject* trail = engine::GameObject::Create("Trail", root->transform());
  auto* particles = trail->AddComponent<engine::ParticleSystem>();
  particles->main.startLifetime = 0.2f;
  particles->main.startSpeed = 0;
  particles->main.startSize = 0.16f;
  particles->main.maxParticles = 16;
  // 40 particles a second, each living 0.2 s, keep about 8 alive, well under the limit of 16.
  particles->emission.rateOverTime = 40;
  particles->shape.enabled = false;
  return root;
}

// Lays out the HUD for four seats: touch pads first, then the clip displays, then the pause
// button. clipSize sets how many bullet pictures each display gets, so it has to be the tuning's
// maxBulletNum.
engine::GameObject* BuildView(int clipSize, engine::Transform* parent) {
  engine::RectTransform* root = engine::RectTransform::CreateObject("TrajectoryMasterView", parent);
  root->SetAnchors({0, 0}, {1, 1});
  root->SetSizeDelta({0, 0});
  // The pads: each seat's quarter of the screen, where its shooter stands (seat 1 bottom right,
  // 2 top left, 3 bottom left, 4 top right).
  const Vector2 padMin[4] = {{0.5f, 0}, {0, 0.5f}, {0, 0}, {0.5f, 0.5f}};
  for (int seat = 1; seat <= 4; ++seat) {
    const Vector2 lo = padMin[seat - 1];
    engine::RectTransform* pad = engine::RectTransform::CreateObject("Pad" + std::to_string(seat), root);
    // Each pad spans half the screen both ways from its lower corner: seat 4 runs from (0.5, 0.5)
    // to (1, 1). With no extra size the pads meet without overlapping.
    pad->SetAnchors(lo, lo + Vector2(0.5f, 0.5f));
    pad->SetSizeDelta({0, 0});
    auto* area = pad->gameObject()->AddComponent<engine::Image>();
    engine::Color tint = GameCommonUtils::GetPlayerNoAlphaColor(seat);
    // Just enough tint to show whose quarter it is without covering the field behind it.
    tint.a = 0.06f;
    area->SetColor(tint);
    auto* item = pad->gameObject()->AddComponent<TrajectoryMasterTouchItem>();
    item->playerIndex = seat;
    const bool top = seat == 2 || seat == 4;
    const bool left = seat == 2 || seat == 3;
    // The seat's number on a badge of its colour, at the screen's edge beside its shooter.
    engine::RectTransform* badge = engine::RectTransform::CreateObject("Number", pad);
    // The anchor is relative to the pad, so this is the middle of its outer side: x 0 for seats 2
    // and 3, x 1 for seats 1 and 4.
    const Vector2 edge{left ? 0.0f : 1.0f, 0.5f};
    badge->SetAnchors(edge, edge);
    badge->SetSizeDelta({48, 48});
    badge->SetAnchoredPosition({left ? 28.0f : -28.0f, 0});
    auto* disc = badge->gameObject()->AddComponent<engine::Image>();
    const engine::Color seatColour = GameCommonUtils::GetPlayerNoAlphaColor(seat);
    disc->SetColor(seatColour);
    // Badge and label give up their touches, so a press on the number still reaches the pad
    // beneath.
    disc->SetRaycastTarget(false);
    engine::RectTransform* digits = engine::RectTransform::CreateObject("Label", badge);
    digits->SetAnchors({0, 0}, {1, 1});
    digits->SetSizeDelta({0, 0});
    // Seats 2 and 4 are at the top of the screen, so their number is turned to read upright from
    // that side.
    if (top) digits->SetLocalEulerAngles({0, 0, 180});
    auto* label = digits->gameObject()->AddComponent<engine::Text>();
    label->SetText(std::to_string(seat));
    label->SetFontSize(40);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    FormLayout::InkOn(label, seatColour);
    label->SetRaycastTarget(false);
  }
  // Each seat's clip, in its corner (SeatHud places and tints them).
  constexpr float kStep = 34;
  for (int seat = 1; seat <= 4; ++seat) {
    engine::RectTransform* itemRect = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
    // Wide enough for the whole clip: five bullets give 24 + 5 * 34 = 194.
    itemRect->SetSizeDelta({24 + kStep * static_cast<float>(clipSize), 56});
    GameCommonUtils::SetObliqueFourPlayerUIPosition(itemRect, seat, TrajectoryMasterView::itemOffsetX,
                                                    TrajectoryMasterView::itemOffsetY);
    itemRect->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
    engine::RectTransform* content = engine::RectTransform::CreateObject("Content", itemRect);
    content->SetAnchors({0, 0}, {1, 1});
    content->SetSizeDelta({0, 0});
    // Turns the whole row for the top seats, so their bullets are laid out as seen from their
    // side.
    if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
    auto* item = itemRect->gameObject()->AddComponent<TrajectoryMasterUIItem>();
    for (int k = 0; k < clipSize; ++k) {
      engine::RectTransform* bullet = engine::RectTransform::CreateObject("Bullet" + std::to_string(k + 1), content);
      bullet->SetAnchors({0, 0.5f}, {0, 0.5f});
      bullet->SetSizeDelta({26, 40});
      // Bullets are 26 wide at steps of 34, so 8 lies between them. In a clip of five the centres
      // run from 29 to 165, which leaves 16 free at both ends of the 194.
      bullet->SetAnchoredPosition({29.0f + kStep * static_cast<float>(k), 0});
      auto* image = bullet->gameObject()->AddComponent<engine::Image>();
      image->SetRaycastTarget(false);
      Vorn::UIUtils::ReplaceImageAtlasInModules(image, "TrajectoryMaster/trajectorymaster_zidan");
      // Added in order from the first bullet, so entry k is the picture Bullet k + 1.
      item->imgBullets.push_back(image);
    }
  }
  // No controller form opens one: the pause button sits in the band below the field.
  PauseButton::Add(root, {0.5f, 0}, {0, 46}, {80, 80});
  root->gameObject()->AddComponent<TrajectoryMasterView>();
  return root->gameObject();
}

}  // namespace

std::string TrajectoryMasterTemplates::ManagerPath() { return Module().TemplatePath("TrajectoryMasterManager"); }
std::string TrajectoryMasterTemplates::PlayerPath() { return Module().TemplatePath("TrajectoryMasterPlayer"); }
std::string TrajectoryMasterTemplates::BulletPath() { return Module().TemplatePath("TrajectoryMasterBullet"); }
// The index starts at 1, as in the file names, not at 0 as in the lists.
std::string TrajectoryMasterTemplates::MapPath(int index) {
  return Module().TemplatePath("TrajectoryMasterMap" + std::to_string(index));
}
std::string TrajectoryMasterTemplates::ViewPath() { return Module().TemplatePath("TrajectoryMasterView"); }

std::vector<std::string> TrajectoryMasterTemplates::ReadMapFiles() {
  std::vector<std::string> texts;
  for (int n = 1; n <= TrajectoryMasterMapData::mapCount; ++n) {
    auto bytes = engine::AssetRegistry::Get().ReadBytes(TrajectoryMasterMapData::AssetPath(n));
    // A file that cannot be read adds an empty text rather than nothing, so map n stays at place n
    // - 1 and ReadMaps reports the right one as missing.
    texts.push_back(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
  }
  return texts;
}

// Loads the data from disk; the overload below does the registering and works just as well with a
// tuning and texts handed in by its caller.
void TrajectoryMasterTemplates::Register() { Register(TrajectoryMasterTuning::Load(), ReadMapFiles()); }

void TrajectoryMasterTemplates::Register(const TrajectoryMasterTuning& tuning,
                                         const std::vector<std::string>& mapTexts) {
  Maps maps = ReadMaps(mapTexts);
  std::vector<bool> usable = maps.usable;
  // Map 1 stands in for the others, so without it there is no map at all.
  if (!usable.front()) usable.assign(usable.size(), false);
  GameModule& module = Module();
  // Drops what an earlier call registered, so calling Register again replaces the builders instead
  // of adding to them.
  module.Unregister();
  // The builders are kept and run after this function has returned, so they capture copies;
  // references to tuning or usable would dangle by then.
  module.ManagerEntity<TrajectoryMasterManagerEntity>(
      [tuning, usable](engine::Transform* p) { return BuildManager(tuning, usable, p); });
  module.Template(PlayerPath(), [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(BulletPath(), BuildBullet);
  for (int n = 1; n <= TrajectoryMasterMapData::mapCount; ++n) {
    // Each builder captures its own map and number, so the loop moving on does not change what an
    // earlier one builds.
    TrajectoryMasterMapData map = maps.maps[static_cast<size_t>(n - 1)];
    module.Template(MapPath(n), [tuning, map, n](engine::Transform* p) { return BuildMap(tuning, map, n, p); });
  }
  MatchEffects::RegisterBloodSplat(module);
  const int clip = tuning.maxBulletNum;
  module.Form(static_cast<int>(UIFormId::TrajectoryMasterView), ViewPath(), "First",
              [clip](engine::Transform* p) { return BuildView(clip, p); });
  // The atlas is loaded only when an engine is running; the templates themselves can be registered
  // without one.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(TrajectoryMasterSprite::atlasName, "Modules");
}

void TrajectoryMasterTemplates::Unregister() { Module().Unregister(); }

}  // namespace Vorn::Main
