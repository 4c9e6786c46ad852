/*
 * Builds the object trees of the archery duel in code and registers their builders with the game's
 * module: the manager with seat cameras and map, the archer, the arrow and the screen form.
 * Register copies the tuning into the three world builders, which run later, when a piece is
 * wanted; the form is laid out from fixed numbers. The builders also fill in the references
 * between the parts. Several archer children take their names from the path constants of
 * ArcheryMasterPlayerEntity, so a child and its path have to change together.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/aim/ArcheryMaster/ArcheryMasterArrowEntity.h"
#include "games/aim/ArcheryMaster/ArcheryMasterCameraFollow.h"
#include "games/aim/ArcheryMaster/ArcheryMasterClickItem.h"
#include "games/aim/ArcheryMaster/ArcheryMasterCueItem.h"
#include "games/aim/ArcheryMaster/ArcheryMasterManager.h"
#include "games/aim/ArcheryMaster/ArcheryMasterManagerEntity.h"
#include "games/aim/ArcheryMaster/ArcheryMasterMap.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerEntity.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerTrigger.h"
#include "games/aim/ArcheryMaster/ArcheryMasterTrajectory.h"
#include "games/aim/ArcheryMaster/ArcheryMasterTuning.h"
#include "games/aim/ArcheryMaster/ArcheryMasterView.h"
#include "match/controller/PauseButton.h"
#include "match/kit/GameModule.h"
#include "match/kit/MatchEffects.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using L = FormLayout;

// Drawing order inside each seat's view, back to front.
constexpr int kSkyOrder = -20;
constexpr int kGroundOrder = -10;
constexpr int kMarkerOrder = -5;
// The archer's pieces spread around this value, from 4 for the legs to 10 for the HP slider. They
// share that range with a flying arrow, whose pieces take 7 to 9.
constexpr int kArcherOrder = 5;
constexpr int kArrowOrder = 8;
constexpr int kDotOrder = 10;

// Places the child relative to its parent with z 0, so everything built through here lies in the
// parent's plane.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector2 local = {0, 0}) {
  engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
  child->transform()->SetLocalPosition({local.x, local.y, 0});
  return child;
}

// A sprite of the game's atlas drawn at `size` world units.
engine::SpriteRenderer* AddSprite(engine::GameObject* object, const std::string& sprite, engine::Vector2 size,
                                  int order) {
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->SetSize(size);
  renderer->sortingOrder = order;
  Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, ArcheryMasterTemplates::atlasName, sprite, false, "Modules");
  return renderer;
}

// An arrow pointing along +x, its tip at `length` / 2: shaft, head and feathers.
void AddArrowPicture(engine::GameObject* object, float length, int order) {
  // All proportions follow from the length: at 0.7 the shaft is 0.063 thick, the head sits at x
  // 0.35 and the feathers at -0.308.
  const float thick = length * 0.09f;
  AddSprite(Child(object, "Shaft"), "archerymaster_shaft", {length, thick}, order);
  engine::GameObject* head = Child(object, "Head", {length / 2, 0});
  // A turn of -90 degrees brings the picture's upward direction onto +x, the way the arrow points.
  head->transform()->SetLocalEulerAngles({0, 0, -90});
  AddSprite(head, "archerymaster_head", {length * 0.26f, length * 0.26f}, order + 1);
  AddSprite(Child(object, "Feather", {-length / 2 + length * 0.06f, 0}), "archerymaster_feather",
            {length * 0.2f, length * 0.2f}, order - 1);
}

// Fills the manager's references while the tree is built. The per-seat arrays count from 0 and the
// object names from 1, so index 0 belongs to "PlayerPoint1" and "PlayerCamera1".
engine::GameObject* BuildManager(const ArcheryMasterTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ArcheryMasterManager", parent);
  auto* manager = root->AddComponent<ArcheryMasterManager>();
  manager->SetTuning(tuning);
  for (int s = 0; s < ArcheryMasterManager::playerCount; ++s) {
    const std::string number = std::to_string(s + 1);
    engine::GameObject* point = Child(root, "PlayerPoint" + number);
    // This sets the world position, replacing the local origin given by Child, so the tuned seat
    // points are world coordinates even under a moved parent.
    point->transform()->SetPosition(tuning.seatPoints[static_cast<size_t>(s)]);
    manager->_playerPoint[static_cast<size_t>(s)] = point->transform();

    const ArcheryMasterTuning::SeatCamera& view = tuning.cameras[static_cast<size_t>(s)];
    engine::GameObject* cameraObject = Child(root, "PlayerCamera" + number);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = view.orthographicSize;
    camera->rect = {view.viewportOrigin.x, view.viewportOrigin.y, view.viewportSize.x, view.viewportSize.y};
    // Seat 1 gets depth 1 and seat 2 depth 2, which gives the two cameras a fixed order.
    camera->depth = static_cast<float>(s + 1);
    camera->backgroundColor = engine::Color(view.sky.x, view.sky.y, view.sky.z, 1);
    manager->_playerCamera[static_cast<size_t>(s)] = cameraObject->AddComponent<ArcheryMasterCameraFollow>();
  }

  engine::GameObject* mapObject = Child(root, "ArcheryMasterMap");
  auto* map = mapObject->AddComponent<ArcheryMasterMap>();
  map->_lengthiness = tuning.lengthiness;
  engine::GameObject* sky = Child(mapObject, "Sky", {tuning.skyX, tuning.skyY});
  engine::GameObject* skyImage = Child(sky, "SkyImg");
  // Only the height is settled here: the sprite is 1 by 1 and the scale leaves x at 1, so the sky
  // is one unit wide when the map receives its renderer. The scale sits on the inner object and
  // leaves the position of "Sky" alone.
  skyImage->transform()->SetLocalScale({1, tuning.skyHeight, 1});
  map->_skyImg = AddSprite(skyImage, "archerymaster_sky", {1, 1}, kSkyOrder);

  engine::GameObject* ground = Child(mapObject, "Ground", {0, tuning.groundY});
  // The mesh and the collider get no shape in this builder. The map receives the ground object and
  // the tuned outline points instead.
  ground->AddComponent<engine::MeshFilter>();
  ground->AddComponent<engine::MeshRenderer>()->sortingOrder = kGroundOrder;
  // As a trigger the ground reports a touch without pushing the arrow back; the walls below are
  // set up the same way.
  ground->AddComponent<engine::PolygonCollider2D>()->SetIsTrigger(true);
  auto* grass = Child(ground, "Grass")->AddComponent<engine::LineRenderer>();
  grass->SetWidth(0.5f, 0.5f);
  grass->SetColors(engine::Color(0.36f, 0.7f, 0.26f, 1), engine::Color(0.36f, 0.7f, 0.26f, 1));
  // Puts the grass line at -9, over the ground at -10 and still behind the markers at -5.
  grass->sortingOrder = kGroundOrder + 1;
  map->_ground = ground;
  map->_groundPoints = tuning.groundPoints;
  const char* wallNames[] = {"Leftwall", "Rightwall"};
  // Side 0 is the left wall with the first flag, side 1 the right wall with the second. Walls and
  // flags are left at the map's origin here, and the map holds both for placing.
  for (size_t side = 0; side < 2; ++side) {
    engine::GameObject* wall = Child(mapObject, wallNames[side]);
    auto* box = wall->AddComponent<engine::BoxCollider2D>();
    box->SetSize(tuning.wallSize);
    box->SetIsTrigger(true);
    map->_walls[side] = wall;
    // A marker in the seat's colour beside each archer.
    map->_tags[side] = AddSprite(Child(mapObject, "Tag" + std::to_string(side + 1)),
                                 "archerymaster_flag" + std::to_string(side + 1), {0.9f, 0.9f}, kMarkerOrder)
                           ->gameObject();
  }
  manager->_map = map;
  return root;
}

// What turns with the aim hangs under the upper body: animator, fire point, bow and dots. Figure,
// legs, hit zones, stuck arrows and HP bar hang on the root, so aiming doesn't move the zones an
// arrow can hit.
engine::GameObject* BuildPlayer(const ArcheryMasterTuning& tuning, engine::Transform* parent) {
  // Drawn facing left; the archer mirrors itself to face right.
  engine::GameObject* root = engine::GameObject::Create("ArcheryMasterPlayer", parent);
  // The builder isn't told a seat or kind, so each archer starts with this same picture.
  AddSprite(Child(root, ArcheryMasterPlayerEntity::figurePath, {0, 0.3f}), "archerymaster_wushi", {1.3f, 1.3f},
            kArcherOrder);
  engine::GameObject* legs = Child(root, ArcheryMasterPlayerEntity::legPath, tuning.legCentre);
  // The legs get a renderer without a sprite or size, one step behind the figure.
  legs->AddComponent<engine::SpriteRenderer>()->sortingOrder = kArcherOrder - 1;

  engine::GameObject* upBody = Child(root, ArcheryMasterPlayerEntity::upBodyPath, tuning.upperBodyPivot);
  // Each archer built gets skeleton data of its own, so two archers don't share one skin and
  // animation list.
  auto data = std::make_shared<engine::SkeletonData>();
  for (const char* skin : {"warrior", "ninja", "arrow/arrow1", "arrow/arrow2", "arrow/arrow3"}) data->AddSkin(skin);
  // Animation names and lengths come from the tuning, so a name played by the archer has to be
  // listed there.
  for (const auto& [name, length] : tuning.animations) data->AddAnimation(name, length);
  Child(upBody, "PlayerAni")->AddComponent<engine::SkeletonAnimator>()->SetData(data);
  Child(upBody, "FirePoint", tuning.firePoint);
  // The bow sits at 60 percent of the way from the pivot to the fire point: a fire point of (-1,
  // 0.5) would put it at (-0.6, 0.3). Moving the fire point therefore moves the bow too.
  AddSprite(Child(upBody, "Bow", tuning.firePoint * 0.6f), "archerymaster_bow", {0.75f, 0.75f}, kArcherOrder + 2);
  // The dots start at the fire point and turn with the upper body, with the tuned angle added on
  // top.
  engine::GameObject* dotsObject = Child(upBody, "Trajectory", tuning.firePoint);
  dotsObject->transform()->SetLocalEulerAngles({0, 0, tuning.dotsAngle});
  engine::GameObject* dot = Child(dotsObject, "Dot");
  AddSprite(dot, "archerymaster_dot", {0.16f, 0.16f}, kDotOrder);
  // The single dot stays hidden and serves as the pattern handed to the trajectory; the separate
  // "Dots" object is handed over as the parent.
  dot->SetActive(false);
  auto* trajectory = dotsObject->AddComponent<ArcheryMasterTrajectory>();
  trajectory->m_dotsPrefab = dot;
  trajectory->m_dotsParent = Child(dotsObject, "Dots");
  trajectory->m_dotsNum = tuning.dotsNum;
  trajectory->m_dotSpacing = tuning.dotSpacing;

  // Hit zones: head, body and leg, each at its part point.
  struct Zone {
    ArcheryMasterPlayerPart part;
    engine::Vector2 centre;
  };
  // None has no entry, since it stands for ground and walls rather than a part of the archer.
  const Zone zones[] = {{ArcheryMasterPlayerPart::Head, tuning.headCentre},
                        {ArcheryMasterPlayerPart::Body, tuning.bodyCentre},
                        {ArcheryMasterPlayerPart::Leg, tuning.legCentre}};
  for (const Zone& zone : zones) {
    // The enum value becomes the number in the child names: Head gives "PlayerPart1" and "Stuck1",
    // Leg gives "PlayerPart3" and "Stuck3". Renumbering the enum would rename these children.
    const int k = static_cast<int>(zone.part);
    engine::GameObject* part = Child(root, "PlayerPart" + std::to_string(k), zone.centre);
    if (zone.part == ArcheryMasterPlayerPart::Head) {
      part->AddComponent<engine::CircleCollider2D>()->SetRadius(tuning.headRadius);
    } else {
      part->AddComponent<engine::BoxCollider2D>()->SetSize(zone.part == ArcheryMasterPlayerPart::Body ? tuning.bodySize
                                                                                                      : tuning.legSize);
    }
    // Asking for the base class finds the circle of the head as well as the boxes, so one line
    // serves both shapes.
    part->GetComponent<engine::Collider2D>()->SetIsTrigger(true);
    // Only the part is known here; the player index stays 0 until the zone starts or the archer is
    // set up.
    part->AddComponent<ArcheryMasterPlayerTrigger>()->part = zone.part;
    // The arrow a hit leaves in this part, sticking out at the front.
    engine::GameObject* stuck = Child(root, ArcheryMasterPlayerEntity::stuckPrefix + std::to_string(k),
                                      zone.centre + engine::Vector2(-0.38f, 0.04f));
    // The archer is drawn facing left, so the offset of -0.38 is towards its front. Before the
    // tilt the arrow reaches from x -0.73 to -0.03 around the zone's centre, its point inside the
    // body; -12 degrees dips that point.
    stuck->transform()->SetLocalEulerAngles({0, 0, -12});
    AddArrowPicture(stuck, 0.7f, kArcherOrder + 3);
    // Hidden until a hit turns on the matching skin.
    stuck->SetActive(false);
  }

  engine::GameObject* hpBg = Child(root, "HpBg", {0, tuning.hpBarY});
  // The background is 2.1 by 0.3 and the bar 2 by 0.2, which leaves a rim of 0.05 on each side of
  // a full bar.
  AddSprite(hpBg, "archerymaster_hpbg", {2.1f, 0.3f}, kArcherOrder + 4);
  AddSprite(Child(hpBg, "HpSlider"), "archerymaster_hp", {2, 0.2f}, kArcherOrder + 5);
  return root;
}

engine::GameObject* BuildArrow(const ArcheryMasterTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ArcheryMasterArrow", parent);
  // The body flies under gravity and drag, while its trigger area reports touches without a
  // bounce. With angular drag 0, any spin isn't damped.
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetMass(tuning.arrowMass);
  body->SetGravityScale(tuning.arrowGravityScale);
  body->SetDrag(tuning.arrowDrag);
  body->SetAngularDrag(0);
  auto* area = root->AddComponent<engine::BoxCollider2D>();
  area->SetSize(tuning.arrowSize);
  area->SetIsTrigger(true);
  // The picture takes its length from the collision area, so both grow together. Its thickness
  // follows that length and not arrowSize.y.
  AddArrowPicture(Child(root, "Picture"), tuning.arrowSize.x, kArrowOrder);
  return root;
}

// The cue of a seat: the opponent's picture and its distance, at the edge of the seat's half
// towards the opponent.
void BuildCue(engine::Transform* root, int seat) {
  // Seat 1's cue sits at the right edge, halfway up the lower half (0.25); seat 2's at the left
  // edge, halfway up the upper half (0.75). The inset of 92 is half the width of 164 plus 10.
  const bool first = seat == 1;
  engine::RectTransform* cue =
      L::Place(root, "Cue" + std::to_string(seat), {first ? 1.0f : 0.0f, first ? 0.25f : 0.75f},
               {first ? -92.0f : 92.0f, 0}, {164, 176});
  // The item sits on the outer object and switches the inner content, so it stays active itself
  // while the cue is hidden.
  auto* item = cue->gameObject()->AddComponent<ArcheryMasterCueItem>();
  engine::RectTransform* content = L::Fill(cue, "Content");
  L::Paint(content, L::Rgb(20, 24, 40, 0.55f), false);
  item->_playerImage = L::Picture(content, "Picture", "", L::Top, {0, -58}, {100, 100});
  item->_disText = L::Label(content, "Distance", "", L::Bottom, {0, 32}, {150, 44}, L::BodySize);
  item->content = content->gameObject();
  content->gameObject()->SetActive(false);
}

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "ArcheryMasterView");
  for (int seat = 1; seat <= 2; ++seat) {
    // The seat's half of the screen: player 1 below, player 2 above, as the seat cameras split it.
    engine::RectTransform* area = L::Fill(root, "PlayerClick" + std::to_string(seat));
    area->SetAnchors({0, seat == 1 ? 0.0f : 0.5f}, {1, seat == 1 ? 0.5f : 1.0f});
    // Alpha 0 keeps the touch area invisible over the archer's view.
    L::Paint(area, engine::Color(0, 0, 0, 0), true);
    auto* item = area->gameObject()->AddComponent<ArcheryMasterClickItem>();
    item->playerIndex = seat;
    // Both hints keep to the outer edges of the screen: 48 up from the bottom for seat 1, 48 down
    // from the top for seat 2.
    engine::Text* hint = L::Label(area, "Hint", "", seat == 1 ? L::Bottom : L::Top, {0, seat == 1 ? 48.0f : -48.0f},
                                  {660, 72}, L::BodySize);
    item->hint = hint->gameObject();
  }
  // The cues come after both touch areas, and the pause button after the cues, so later siblings
  // are drawn over the full-width areas.
  for (int seat = 1; seat <= 2; ++seat) BuildCue(root, seat);
  PauseButton::Add(root, {1, 0.5f}, {-64, 0});
  // Added last, when the areas, cues and pause button already exist beneath it.
  root->gameObject()->AddComponent<ArcheryMasterView>();
  return root->gameObject();
}

}  // namespace

// Register uses this same path for the form, so a caller asking for it gets the registered one.
std::string ArcheryMasterTemplates::ViewPath() {
  return GameModule::Of(GameID::ArcheryMaster).TemplatePath("ArcheryMasterView");
}

void ArcheryMasterTemplates::Register() { Register(ArcheryMasterTuning::Load()); }

void ArcheryMasterTemplates::Register(const ArcheryMasterTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::ArcheryMaster);
  // Clearing the module first lets Register be called again, for instance with another tuning,
  // without keeping the earlier builders.
  module.Unregister();
  // The tuning is captured by value because the builders outlive this call, and the reference
  // passed in may be gone when they run.
  module.ManagerEntity<ArcheryMasterManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(ArcheryMasterManager::archeryMasterPlayerPath,
                  [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(ArcheryMasterManager::archeryMasterArrowPath,
                  [tuning](engine::Transform* p) { return BuildArrow(tuning, p); });
  MatchEffects::RegisterBloodSplat(module);
  module.Form(static_cast<int>(UIFormId::ArcheryMasterView), ViewPath(), "First", BuildView);
  // Loaded ahead, so the pieces of the first match are drawn at once.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(atlasName, "Modules");
}

void ArcheryMasterTemplates::Unregister() { GameModule::Of(GameID::ArcheryMaster).Unregister(); }

}  // namespace Vorn::Main
