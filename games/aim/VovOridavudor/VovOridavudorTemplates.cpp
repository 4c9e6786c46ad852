/*
 * Builds the game's objects in code and registers the builders with the game's module, which runs
 * them when a template is wanted. Register copies the tuning into each builder that needs sizes or
 * lengths, so every piece is built from the values given at registration. The builders set up
 * colliders, child objects and drawing order; side, theme and text are largely filled in later,
 * when a piece or the HUD is shown. The two halves of the HUD are built in side order, which the
 * view relies on.
 */
#include "games/aim/VovOridavudor/VovOridavudorTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/aim/VovOridavudor/VovOridavudorItem.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "games/aim/VovOridavudor/VovOridavudorManagerEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorOutsideObstacle.h"
#include "games/aim/VovOridavudor/VovOridavudorTuning.h"
#include "games/aim/VovOridavudor/VovOridavudorView.h"
#include "match/CommonScoreItem.h"
#include "match/GameCommonUtils.h"
#include "match/controller/PauseButton.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using L = FormLayout;

// Drawing order on the ground, back to front.
enum Order : int {
  // A higher number is drawn over a lower one: a gate's label (2) stays above its gate (1), and a
  // soldier (4) passes over both.
  kBackdrop = -20,
  kField = -10,
  kWall = -5,
  kBar = 0,
  kGate = 1,
  kGateLabel = 2,
  kShadow = 3,
  kSoldier = 4,
  kMark = 5,
  // Used for the king's body and for the princess, so soldiers pass beneath either.
  kKing = 6,
};

// A plain white sprite that a renderer's colour tints: the background plane and the walls.
std::shared_ptr<engine::Sprite> PlainSprite() {
  // The cache holds no ownership. The sprite is shared while some user keeps it, and the first
  // call after the last user has gone makes a new one.
  static std::weak_ptr<engine::Sprite> cached;
  if (auto sprite = cached.lock()) return sprite;
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  // The 16 colours are one for each pixel of the 4 by 4 texture, so the two sizes must change
  // together.
  texture->SetPixels(std::vector<engine::Color>(16, engine::Color::White()));
  texture->Apply();
  auto sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, 4, 4});
  cached = sprite;
  return sprite;
}

// A sprite renderer lying on the ground, seen from the camera above.
engine::SpriteRenderer* AddSprite(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                  int order) {
  return AddFlatSprite(parent->transform(), name, size, order);
}

// Gives the renderer its picture at once, so these planes need no atlas. A gate's sprite, made
// with AddSprite alone, gets its picture when the gate is shown.
engine::SpriteRenderer* AddPlain(engine::GameObject* parent, const std::string& name, engine::Vector2 size, int order,
                                 const engine::Color& color) {
  engine::SpriteRenderer* renderer = AddSprite(parent, name, size, order);
  renderer->SetSprite(PlainSprite());
  renderer->SetSize(size);
  renderer->color = color;
  return renderer;
}

// Makes the root that carries the manager, two ground planes and the side walls. The manager keeps
// both planes' renderers, so it can recolour or replace them for a theme without a search.
engine::GameObject* BuildManager(const VovOridavudorTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VovOridavudorManager", parent);
  auto* manager = root->AddComponent<VovOridavudorManager>();
  manager->SetTuning(tuning);
  // The theme's colour under everything, then the theme's picture of the field.
  manager->_spriteColorBG = AddPlain(root, "SpriteColorBG", {60, 60}, kBackdrop, VovOridavudorManager::PackageColor(1));
  // The two planes lie at different heights below the pieces at 0: the colour at -0.2 and the
  // picture at -0.1.
  manager->_spriteColorBG->transform()->SetLocalPosition({0, -0.2f, 0});
  // The picture reaches a little past the walls. With wallX 3.9 it is 2 * 3.9 + 0.4 = 8.2 wide, so
  // it ends at x 4.1, while a wall 0.2 thick ends at 4.0.
  manager->_spriteBG =
      AddSprite(root, "SpriteBG", {2 * tuning.wallX + 0.4f, 2 * VovOridavudorManager::soldierBoxZ + 0.6f}, kField);
  manager->_spriteBG->transform()->SetLocalPosition({0, -0.1f, 0});
  for (bool left : {true, false}) {
    engine::GameObject* wall = engine::GameObject::Create(left ? "WallLeft" : "WallRight", root->transform());
    wall->transform()->SetLocalPosition({left ? -tuning.wallX : tuning.wallX, 0, 0});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    // The box is one unit high around the ground plane, where the soldiers march. Its other two
    // sides match the drawn icon below, so the visible wall is also the one that triggers.
    box->SetSize({tuning.wallThickness, 1, tuning.wallLength});
    box->SetIsTrigger(true);
    wall->AddComponent<VovOridavudorOutsideObstacle>()->isLeft = left;
    AddPlain(wall, "Icon", {tuning.wallThickness, tuning.wallLength}, kWall, L::Rgb(92, 64, 51, 0.9f));
  }
  return root;
}

// Builds the king for either side. The children are placed relative to the root, so turning the
// root turns the volley's start and the aim line with it.
engine::GameObject* BuildPlayer(const VovOridavudorTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VovOridavudorPlayer", parent);
  engine::SpriteRenderer* body = AddSprite(root, "Skeleton", {tuning.kingSize, tuning.kingSize}, kKing);
  // Each king gets its own skeleton data: a fixed list of skin names, plus the animation names and
  // lengths from the tuning. A skin or animation that is to be played must be listed here or
  // there.
  auto data = std::make_shared<engine::SkeletonData>();
  for (const char* skin : {"king1", "king2", "king1-2", "king2-2", "king1-3", "king2-3"}) data->AddSkin(skin);
  for (const auto& [name, length] : tuning.animations) data->AddAnimation(name, length);
  body->gameObject()->AddComponent<engine::SkeletonAnimator>()->SetData(data);
  engine::GameObject* start = engine::GameObject::Create("createSoldierPos", root->transform());
  // Local +z is the king's forward direction, so a volley starts ahead of it at any yaw.
  start->transform()->SetLocalPosition({0, 0, tuning.createSoldierForward});
  // The aim line: straight ahead of the king, from its front to the line's length.
  auto* line = engine::GameObject::Create("line", root->transform())->AddComponent<engine::LineRenderer>();
  // Local coordinates keep the line fixed to the king as it turns. With the default sizes it runs
  // from 1.1 / 2 = 0.55 to 3.2 units ahead.
  line->useWorldSpace = false;
  line->SetPositions({{0, 0.02f, tuning.kingSize / 2}, {0, 0.02f, tuning.aimLineLength}});
  line->SetWidth(0.08f, 0.02f);
  line->SetColors(engine::Color(1, 1, 1, 0.9f), engine::Color(1, 1, 1, 0.2f));
  line->sortingOrder = kMark;
  // The line starts hidden, as does the power sprite below, until something switches it on.
  line->gameObject()->SetActive(false);
  engine::SpriteRenderer* shadow = AddSprite(root, "shadow", {tuning.kingSize * 1.1f, tuning.kingSize * 0.5f}, kShadow);
  shadow->transform()->SetLocalPosition({0, -0.05f, -tuning.kingSize * 0.35f});
  engine::SpriteRenderer* power = AddSprite(root, "power", {tuning.kingSize * 1.6f, tuning.kingSize * 1.6f}, kMark);
  power->gameObject()->SetActive(false);
  return root;
}

// The soldier is the one moving piece that collides, and the only template here with a Rigidbody;
// gates, bars, walls and the princess are plain trigger colliders.
engine::GameObject* BuildSoldier(const VovOridavudorTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VovOridavudorSoldier", parent);
  root->SetLayer(VovOridavudorManager::soldierLayer);
  // Kinematic, because the soldier's own update moves it and physics forces must not.
  root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* body = root->AddComponent<engine::SphereCollider>();
  // With the defaults the collider is 0.30 across and the picture 0.36, so the picture may overlap
  // a gate's edge slightly before the trigger fires.
  body->SetRadius(tuning.soldierRadius);
  body->SetIsTrigger(true);
  AddSprite(root, "Icon", {tuning.soldierSize, tuning.soldierSize}, kSoldier);
  return root;
}

// A bar's size is fixed here and not taken from the tuning, so this builder is registered
// directly, without a lambda to carry the values. Box and icon must keep the same 0.24 by 1
// footprint.
engine::GameObject* BuildObstacle(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VovOridavudorObstacle1", parent);
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->SetSize({0.24f, 1, 1});
  box->SetIsTrigger(true);
  AddSprite(root, "Icon", {0.24f, 1}, kBar);
  return root;
}

engine::GameObject* BuildPrincess(const VovOridavudorTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VovOridavudorPrincess", parent);
  auto* body = root->AddComponent<engine::SphereCollider>();
  // The default radius of 0.45 makes a circle 0.9 across inside a picture 1.0 wide.
  body->SetRadius(tuning.princessRadius);
  body->SetIsTrigger(true);
  AddSprite(root, "Princess", {tuning.princessSize, tuning.princessSize}, kKing);
  return root;
}

// The gate entity finds the text and the sprite by component type, so a second TextMesh or
// SpriteRenderer under this root could be picked up in place of the intended one.
engine::GameObject* BuildSplit(const VovOridavudorTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VovOridavudorSplit", parent);
  auto* box = root->AddComponent<engine::BoxCollider>();
  // The tuning's gate size is flat: its y is the depth along z here, while the box's own y is its
  // height.
  box->SetSize({tuning.gateSize.x, 1, tuning.gateSize.y});
  box->SetIsTrigger(true);
  AddSprite(root, "Sprite", tuning.gateSize, kGate);
  engine::GameObject* label = engine::GameObject::Create("Count", root->transform());
  // Raised slightly so the label does not lie in the same plane as the gate's sprite.
  label->transform()->SetLocalPosition({0, 0.05f, 0});
  auto* text = label->AddComponent<engine::TextMesh>();
  text->fontSize = 30;
  // The letters scale with the gate's depth: the default 0.4 * 0.75 / 3 gives 0.1.
  text->characterSize = tuning.gateSize.y * 0.75f / 3.0f;
  text->color = engine::Color::White();
  text->sortingOrder = kGateLabel;
  return root;
}

// One side's pad (its half of the screen, side 1 below) with its hint beside the king.
void BuildPad(engine::RectTransform* root, int side) {
  engine::RectTransform* pad = L::Fill(root, "Pad" + std::to_string(side));
  // Anchors are fractions of the parent, so the pads split the screen at half its height whatever
  // its size: side 1 takes 0 to 0.5 and side 2 takes 0.5 to 1.
  pad->SetAnchors({0, side == 1 ? 0.0f : 0.5f}, {1, side == 1 ? 0.5f : 1.0f});
  L::Paint(pad, engine::Color(0, 0, 0, 0), true);
  auto* item = pad->gameObject()->AddComponent<VovOridavudorItem>();
  item->playerIndex = side;
  // Beside the king, outside the field, turned to face that side's player.
  engine::RectTransform* hint = side == 1 ? L::Place(pad, "Hint", L::Bottom, {205, 40}, {290, 60})
                                          : L::Place(pad, "Hint", L::Top, {-205, -40}, {290, 60});
  L::Paint(hint, engine::Color(0, 0, 0, 0.35f), false)->SetCornerRadius(18);
  L::Caption(hint, "Text", "", L::SmallSize);
  if (side == 2) hint->SetLocalEulerAngles({0, 0, 180});
  // The pad keeps the hint's object so that the view can write its text on opening; the caption is
  // empty until then.
  item->hint = hint->gameObject();
}

// A side's count of delivered soldiers, on the other side of its king.
void BuildScore(engine::RectTransform* root, int side) {
  engine::RectTransform* badge = side == 1 ? L::Place(root, "Score1", L::Bottom, {-170, 40}, {120, 60})
                                           : L::Place(root, "Score2", L::Top, {170, -40}, {120, 60});
  L::Paint(badge, GameCommonUtils::GetPlayerColor(side), false)->SetCornerRadius(18);
  L::Caption(badge, "Text", "0", L::ButtonSize);
  if (side == 2) badge->SetLocalEulerAngles({0, 0, 180});
  // The view collects the badges by this component, so a badge without it would never show a
  // count.
  badge->gameObject()->AddComponent<CommonScoreItem>();
}

// Builds the HUD with its view component on the root, above the pads and badges the view searches
// for.
engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "VovOridavudorView");
  // Side 1 must come before side 2 in both loops, because the view takes the first pad and the
  // first badge it finds as side 1's.
  for (int side = 1; side <= 2; ++side) BuildPad(root, side);
  for (int side = 1; side <= 2; ++side) BuildScore(root, side);
  // In the bottom-left corner, outside the field and away from the king.
  PauseButton::Add(root, {0, 0}, {58, 58}, {90, 90});
  root->gameObject()->AddComponent<VovOridavudorView>();
  return root->gameObject();
}

}  // namespace

std::string VovOridavudorTemplates::ManagerPath() {
  return GameModule::Of(GameID::VovOrIdavudor).TemplatePath("VovOridavudorManager");
}
std::string VovOridavudorTemplates::ViewPath() {
  return GameModule::Of(GameID::VovOrIdavudor).TemplatePath("VovOridavudorView");
}

// Reads the tuning anew at each call, so registering again picks up a changed data file.
void VovOridavudorTemplates::Register() { Register(VovOridavudorTuning::Load()); }

void VovOridavudorTemplates::Register(const VovOridavudorTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::VovOrIdavudor);
  // Clearing first lets Register run again with other tuning without leaving the earlier builders
  // in place.
  module.Unregister();
  // The lambda holds its own copy of the tuning, because builders run after this call, when the
  // caller's object may be gone.
  module.ManagerEntity<VovOridavudorManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(VovOridavudorManager::vovOridavudorPlayerPath,
                  [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(VovOridavudorManager::vovOridavudorSoldierPath,
                  [tuning](engine::Transform* p) { return BuildSoldier(tuning, p); });
  module.Template(VovOridavudorManager::vovOridavudorObstaclePath, BuildObstacle);
  module.Template(VovOridavudorManager::vovOridavudorPrincessPath,
                  [tuning](engine::Transform* p) { return BuildPrincess(tuning, p); });
  module.Template(VovOridavudorManager::vovOridavudorSplitPath,
                  [tuning](engine::Transform* p) { return BuildSplit(tuning, p); });
  // The form is registered under ViewPath(), so anything that looks up the view must use that same
  // path.
  module.Form(static_cast<int>(UIFormId::VovOridavudorView), ViewPath(), "First", BuildView);
  // The default theme is loaded ahead, so a first match's pieces are drawn from its first frame;
  // another theme's atlas loads when a match draws it, during the countdown.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(VovOridavudorManager::AtlasName(1), "Modules");
}

void VovOridavudorTemplates::Unregister() { GameModule::Of(GameID::VovOrIdavudor).Unregister(); }

}  // namespace Vorn::Main
