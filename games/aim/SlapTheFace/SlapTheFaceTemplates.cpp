/*
 * Registers a builder for each of the game's objects with its GameModule and makes those objects
 * from plain code: shapes, sizes, colours and components are set here instead of being read from
 * prefab files. Register takes one tuning, clears what the module held and hands a copy of that
 * tuning to the builders that need it, so they can run later and repeatedly on their own. The
 * manager builder passes the tuning on to its component, the slapper builder takes animation
 * lengths from it, and the view builder draws the bar ranges from it. The small helpers at the top
 * keep the table objects lying flat and the HUD parts centred on their anchors.
 */
#include "games/aim/SlapTheFace/SlapTheFaceTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIUtils.h"
#include "games/aim/SlapTheFace/SlapTheFaceManager.h"
#include "games/aim/SlapTheFace/SlapTheFaceManagerEntity.h"
#include "games/aim/SlapTheFace/SlapTheFacePlayerEntity.h"
#include "games/aim/SlapTheFace/SlapTheFaceTuning.h"
#include "games/aim/SlapTheFace/SlapTheFaceUIItem.h"
#include "games/aim/SlapTheFace/SlapTheFaceView.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/kit/GameModule.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

// The game's atlas, under "Modules"; its sprites are drawn at their atlas size.
constexpr const char* kAtlas = "SlapTheFace";

// Drawing order on the table, lowest first.
enum Layer { kTable = 0, kAimLine = 1, kBody = 2, kHead = 3, kHand = 4, kStars = 5 };

// The colour a range of each kind is drawn in on the HUD's bars, Red first.
const engine::Color kKindColors[kSlapTheFaceAttackTypeCount] = {
    {0.90f, 0.22f, 0.21f, 1}, {0.98f, 0.55f, 0.0f, 1}, {0.99f, 0.85f, 0.21f, 1}, {0.26f, 0.74f, 0.30f, 1}};

// The position is in the parent's own axes, since the tilt turns just the child: x and z spread
// over the table and y lifts towards the camera. What hangs below the child is tilted with it.
engine::GameObject* Flat(engine::GameObject* parent, const std::string& name, engine::Vector3 local) {
  engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
  child->transform()->SetLocalPosition(local);
  // Drawn lying on the table, seen from the camera above.
  child->transform()->SetLocalEulerAngles({90, 0, 0});
  return child;
}

// One size serves for both sides, so the sprite is square until the atlas call has its say. The
// order is a Layer value and settles what covers what, whatever the small height differences
// between the parts.
engine::SpriteRenderer* AddSprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                  engine::Vector3 local, float size, int order) {
  auto* renderer = Flat(parent, name, local)->AddComponent<engine::SpriteRenderer>();
  renderer->SetSize({size, size});
  renderer->sortingOrder = order;
  Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, kAtlas, sprite, true, "Modules");
  return renderer;
}

// A skeletal figure; the stand-in renderer draws it as a square named by its skin.
engine::SkeletonAnimator* AddFigure(engine::GameObject* parent, const std::string& name,
                                    std::shared_ptr<engine::SkeletonData> data, engine::Vector3 local, float size,
                                    int order) {
  // Scaling leaves z at 1 because the figure is flat and its z axis points out of the table after
  // the tilt in Flat.
  engine::GameObject* figure = Flat(parent, name, local);
  figure->transform()->SetLocalScale({size, size, 1});
  figure->AddComponent<engine::MeshRenderer>()->sortingOrder = order;
  auto* animator = figure->AddComponent<engine::SkeletonAnimator>();
  // The data is taken by value and moved on, so the animator holds a share of it while the
  // caller's own pointer stays usable.
  animator->SetData(std::move(data));
  animator->SetSortingOrder(order);
  return animator;
}

// The tuning is set before the root is handed back, so whoever receives the object finds a manager
// that already has its rules. The table lies slightly below zero height, under the slappers.
engine::GameObject* BuildManager(const SlapTheFaceTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("SlapTheFaceManager", parent);
  // The table the four sit round.
  AddSprite(root, "Table", "slapthefacetable", {0, -0.05f, 0}, 1, kTable);
  root->AddComponent<SlapTheFaceManager>()->SetTuning(tuning);
  return root;
}

// Makes one slapper that can serve any seat: the builder is not told the seat, so all four seats'
// skins go in and one must be picked later. The skeleton data is made anew on each call, so two
// slappers never share it. The hand, stars and line take their names from the entity's constants,
// which keeps both sides in step if a name changes.
engine::GameObject* BuildPlayer(const SlapTheFaceTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("SlapTheFacePlayer", parent);
  auto body = std::make_shared<engine::SkeletonData>();
  auto head = std::make_shared<engine::SkeletonData>();
  // Gives the body 4 skins and the head 16, one per seat and swelling. Seat 3 at swelling 2, for
  // example, gets the head skin "wangzi3-2". Code that picks a skin has to build exactly these
  // names.
  for (int seat = 1; seat <= 4; ++seat) {
    body->AddSkin("wangzi" + std::to_string(seat));
    for (int swelling = 1; swelling <= 4; ++swelling)
      head->AddSkin("wangzi" + std::to_string(seat) + "-" + std::to_string(swelling));
  }
  // The tuning's animations go in before the check for "die" below, so a length given there is
  // kept and the built-in one is not added.
  for (const auto& [name, length] : tuning.bodyAnimations) body->AddAnimation(name, length);
  for (const auto& [name, length] : tuning.headAnimations) head->AddAnimation(name, length);
  // A slapper who is knocked out slumps over and stays down.
  for (const auto& figure : {body, head}) {
    // With the default tuning neither figure has "die", so both get 0.6 seconds. The list copies
    // the pointers, not the data, so the change reaches the figures added below.
    if (!figure->HasAnimation("die")) figure->AddAnimation("die", 0.6f);
    figure->SetFall("die", 90);
  }
  AddFigure(root, "Body", body, {0, 0, 0}, 1.25f, kBody);
  AddFigure(root, "Head", head, {0, 0.02f, -0.08f}, 0.8f, kHead);
  // The slapping hand rests at the right shoulder, fingers towards the target.
  AddSprite(root, SlapTheFacePlayerEntity::handName, "slapthefacehand", {0.55f, 0.04f, 0.3f}, 0.5f, kHand);
  engine::SpriteRenderer* stars =
      AddSprite(root, SlapTheFacePlayerEntity::starsName, "slapthefacestars", {0, 0.06f, 0}, 0.7f, kStars);
  // Built inactive, so a new slapper shows no stars until they are switched on.
  stars->gameObject()->SetActive(false);
  // Created directly under the root and not through Flat, so it has no tilt and its points are
  // given in the slapper's own axes.
  auto* line = engine::GameObject::Create(SlapTheFacePlayerEntity::aimLineName, root->transform())
                   ->AddComponent<engine::LineRenderer>();
  // Points in local space move and turn with the slapper; a target given in world space must be
  // converted before it is set on the line.
  line->useWorldSpace = false;
  line->SetWidth(0.06f, 0.06f);
  line->sortingOrder = kAimLine;
  return root;
}

// Both anchors are the same point, so the size delta is the real size and the position is the
// offset of the centre from that point. The bar, 26 high at -24 from the top anchor, therefore
// spans 11 to 37 below the top edge.
engine::RectTransform* Rect(const std::string& name, engine::RectTransform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::CreateObject(name, parent);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// Raycasts are turned off so that the HUD's panels do not catch touches meant for what lies
// beneath them.
engine::Image* Panel(engine::RectTransform* rect, engine::Color color, float cornerRadius) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetCornerRadius(cornerRadius);
  image->SetRaycastTarget(false);
  return image;
}

// One seat's corner: the bar with a coloured segment per range, the pointer and its shadow, and the
// hit points below.
void BuildItem(const SlapTheFaceTuning& tuning, engine::RectTransform* root, int seat) {
  // The bar is 20 narrower than the item, which leaves a margin of 10 on each side.
  constexpr float kWidth = 190, kHeight = 78, kBar = 170;
  engine::RectTransform* itemRect = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
  itemRect->SetSizeDelta({kWidth, kHeight});
  // Every seat's template place is its corner, so computer seats beyond the mode's count sit in
  // theirs too.
  GameCommonUtils::SetObliqueFourPlayerUIPosition(itemRect, seat, SlapTheFaceView::itemOffsetX,
                                                  SlapTheFaceView::itemOffsetY);
  // The drawn parts sit in a child stretched over the item, so the half turn below affects them
  // alone and leaves the item's corner placement as it was set.
  engine::RectTransform* content = engine::RectTransform::CreateObject("Content", itemRect);
  content->SetAnchors({0, 0}, {1, 1});
  content->SetSizeDelta({0, 0});
  // Turned to face the players at the top edge.
  if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
  engine::RectTransform* back = engine::RectTransform::CreateObject("Back", content);
  back->SetAnchors({0, 0}, {1, 1});
  back->SetSizeDelta({0, 0});
  Panel(back, {0.05f, 0.07f, 0.14f, 0.6f}, 12);

  engine::RectTransform* bar = Rect("Progress", content, {0.5f, 1}, {0, -24}, {kBar, 26});
  engine::Image* progress = Panel(bar, {0.1f, 0.1f, 0.12f, 1}, 4);
  // Maps bar units to pixels: -1 to 1 spans the full 170. The range -0.8 to -0.45 becomes 0.35 / 2
  // * 170 = 29.75 wide, centred at -0.625 * 85 = -53.125 from the middle.
  for (size_t k = 0; k < tuning.slapPointDatas.size(); ++k) {
    const SlapTheFacrPointData& range = tuning.slapPointDatas[k];
    // Ranges may reach past the bar's ends, so the drawn part is clamped: 0.8 to 1.01 is drawn as
    // 0.8 to 1, 17 wide. One wholly outside, such as 1.2 to 3, ends up with its end below its
    // start and is skipped.
    float from = std::max(-1.0f, range.minPoint), to = std::min(1.0f, range.maxPoint);
    if (to <= from) continue;
    float width = (to - from) / 2 * kBar;
    engine::RectTransform* segment =
        Rect("Range" + std::to_string(k + 1), bar, {0.5f, 0.5f}, {(from + to) / 2 * kBar / 2, 0}, {width, 22});
    Panel(segment, kKindColors[static_cast<int>(range.attackType)], 2);
  }
  engine::RectTransform* shadow = Rect("PointShadow", bar, {0.5f, 0.5f}, {0, 0}, {10, 40});
  Panel(shadow, {1, 1, 1, 0.5f}, 3);
  shadow->gameObject()->SetActive(false);
  // Starts at the left end, 85 left of the middle, which is where a progress of -1 puts it.
  engine::RectTransform* point = Rect("Point", bar, {0.5f, 0.5f}, {-kBar / 2, 0}, {8, 40});
  Panel(point, {1, 1, 1, 1}, 3);

  engine::RectTransform* hpBack = Rect("HPBack", content, {0.5f, 0}, {0, 20}, {kBar, 18});
  Panel(hpBack, {0.1f, 0.1f, 0.12f, 1}, 6);
  engine::RectTransform* hpRect = engine::RectTransform::CreateObject("HP", hpBack);
  hpRect->SetAnchors({0, 0}, {1, 1});
  // Stretched over its back but 4 smaller each way, which leaves a border of 2 all round.
  hpRect->SetSizeDelta({-4, -4});
  engine::Image* hp = Panel(hpRect, GameCommonUtils::GetPlayerColor(seat), 5);
  // The fill type is what makes a fill amount between 0 and 1 work as a gauge; anchored at the
  // left, it empties from the right.
  hp->SetType(engine::Image::Type::Filled);
  hp->SetFillMethod(engine::Image::FillMethod::Horizontal);
  hp->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));

  // Comes last because Bind keeps pointers to the parts and measures the bar. Half its width is
  // the 85 used for the segments, so pointer and colours share one scale.
  itemRect->gameObject()->AddComponent<SlapTheFaceUIItem>()->Bind(progress, hp, point, shadow);
}

// Makes all four corners whatever the number of players, and adds the view component after them so
// that the items are in place when it arrives.
engine::GameObject* BuildView(const SlapTheFaceTuning& tuning, engine::Transform* parent) {
  engine::RectTransform* root = engine::RectTransform::CreateObject("SlapTheFaceView", parent);
  root->SetAnchors({0, 0}, {1, 1});
  root->SetSizeDelta({0, 0});
  for (int seat = 1; seat <= 4; ++seat) BuildItem(tuning, root, seat);
  root->gameObject()->AddComponent<SlapTheFaceView>();
  return root->gameObject();
}

// A short burst of sparks where a slap lands; the critical one is larger and thicker.
engine::GameObject* BuildHit(const std::string& name, engine::Color color, int count, float size,
                             engine::Transform* parent) {
  // With no loop and no steady rate, the single burst at time 0 is all that is emitted. A spark
  // lives 0.35 seconds, within the 0.4 of the system, and at speed 1.5 flies about half a unit.
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  auto* particles = root->AddComponent<engine::ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = 0.4f;
  particles->main.startLifetime = 0.35f;
  particles->main.startSpeed = 1.5f;
  particles->main.startSize = size;
  particles->main.startColor = color;
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, count}};
  particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  return root;
}

}  // namespace

std::string SlapTheFaceTemplates::ManagerPath() {
  return GameModule::Of(GameID::SlapTheFace).TemplatePath("SlapTheFaceManager");
}
std::string SlapTheFaceTemplates::ViewPath() {
  return GameModule::Of(GameID::SlapTheFace).TemplatePath("SlapTheFaceView");
}

// The tuning is read once, here; a later change to the data takes effect at the next call.
void SlapTheFaceTemplates::Register() { Register(SlapTheFaceTuning::Load()); }

void SlapTheFaceTemplates::Register(const SlapTheFaceTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::SlapTheFace);
  // Clearing first lets a second call, say with another tuning, replace the earlier registration
  // instead of adding to it.
  module.Unregister();
  // The builders capture the tuning by value because they outlive this call, and the argument may
  // be a temporary, as it is when the overload above calls.
  module.ManagerEntity<SlapTheFaceManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(SlapTheFaceManager::slapTheFacePlayerPath,
                  [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  struct Hit {
    engine::Color color;
    int count;
    float size;
  };
  // Indexed by attack kind alongside effectNames, so both must keep the same order. These are the
  // sparks' own colours, separate from those of the bar.
  const Hit hits[kSlapTheFaceAttackTypeCount] = {{{0.95f, 0.25f, 0.2f, 1}, 10, 0.07f},
                                                 {{1.0f, 0.8f, 0.2f, 1}, 12, 0.07f},
                                                 {{0.3f, 0.6f, 1.0f, 1}, 14, 0.08f},
                                                 {{0.45f, 0.85f, 1.0f, 1}, 28, 0.11f}};
  for (int kind = 0; kind < kSlapTheFaceAttackTypeCount; ++kind) {
    std::string name = SlapTheFaceManager::effectNames[kind];
    Hit hit = hits[kind];
    module.Template(
        EntityExtension::EffectAssetPath(name),
        [name, hit](engine::Transform* p) { return BuildHit(name, hit.color, hit.count, hit.size, p); }, true);
  }
  module.Form(static_cast<int>(UIFormId::SlapTheFaceView), ViewPath(), "First",
              [tuning](engine::Transform* p) { return BuildView(tuning, p); });
  // Loaded ahead, so the slappers and bars of the first match are drawn at their template sizes from the start.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(kAtlas, "Modules");
}

void SlapTheFaceTemplates::Unregister() { GameModule::Of(GameID::SlapTheFace).Unregister(); }

}  // namespace Vorn::Main
