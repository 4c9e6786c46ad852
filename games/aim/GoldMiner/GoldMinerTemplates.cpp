/*
 * Builds the object trees of the game in code and registers the builders with the game's module.
 * Register hands over three builders, for the manager, the miner and the HUD form, and the first
 * two carry their own copy of the tuning. BuildLayout stands apart: it is called directly with one
 * layout and makes its items and bounds. The child names given here are part of the contract,
 * since components find their parts by name.
 */
#include "games/aim/GoldMiner/GoldMinerTemplates.h"

#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerTable.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/aim/GoldMiner/GoldMinerHook.h"
#include "games/aim/GoldMiner/GoldMinerItemEntity.h"
#include "games/aim/GoldMiner/GoldMinerManager.h"
#include "games/aim/GoldMiner/GoldMinerManagerEntity.h"
#include "games/aim/GoldMiner/GoldMinerPlayerEntity.h"
#include "games/aim/GoldMiner/GoldMinerPropItem.h"
#include "games/aim/GoldMiner/GoldMinerSprite.h"
#include "games/aim/GoldMiner/GoldMinerUIItem.h"
#include "games/aim/GoldMiner/GoldMinerView.h"
#include "match/CountDownItem.h"
#include "match/GameCommonUtils.h"
#include "match/controller/FieldFit.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

// Sorting orders, back to front.
enum Order { kGround = 0, kItem = 2, kRope = 3, kMiner = 4, kHook = 5 };

// Adds a flat sprite of a fixed size and sets its picture from the game's atlas; an empty name
// leaves the renderer without one.
engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                  engine::Vector2 size, int order) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent, name, size, order);
  if (!sprite.empty()) GoldMinerSprite::Set(renderer, sprite);
  return renderer;
}

// Types without a case of their own fall to the bag picture, so the result is never null.
const char* ItemSprite(GoldMinerItemType type) {
  switch (type) {
    case GoldMinerItemType::Gem:
      return "gem";
    case GoldMinerItemType::Gold:
      return "gold";
    case GoldMinerItemType::Stone:
      return "stone";
    default:
      return "bag";
  }
}

engine::GameObject* BuildManager(const GoldMinerTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("GoldMinerManager", parent);
  const engine::Vector2 half = tuning.fieldHalfSize;
  // The ground reaches half a unit past the field on each side: a half size of 5 by 3 gives a
  // sprite of 11 by 7. The rectangle handed to FieldFit below, -5.5 to 5.5 by -3.5 to 3.5, covers
  // the same area, so the two margins must change together.
  AddSprite(root->transform(), "Ground", "ground", {2 * half.x + 1, 2 * half.y + 1}, kGround);
  engine::GameObject::Create(GoldMinerManager::mapContentName, root->transform());
  std::vector<engine::Vector3> seats;
  for (const auto& place : tuning.playerPositions) seats.push_back(place.position);
  FieldFit::Attach(root, {{-half.x - 0.5f, -half.y - 0.5f}, {half.x + 0.5f, half.y + 0.5f}}, seats);
  root->AddComponent<GoldMinerManager>()->SetTuning(tuning);
  return root;
}

// Builds one miner with its local z axis pointing out into the field: the figure lies at negative
// z, the hook and the item it holds at positive z.
engine::GameObject* BuildPlayer(const GoldMinerTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("GoldMinerPlayer", parent);
  // The figure sits behind the anchor, in the corner.
  engine::SpriteRenderer* figure = AddSprite(root->transform(), "Skeleton", "miner1", {1.0f, 1.0f}, kMiner);
  figure->transform()->SetLocalPosition({0, 0.02f, -0.35f});
  auto data = std::make_shared<engine::SkeletonData>();
  // Skin names are the sprite name with the seat number, miner1 to miner4, counted from 1.
  for (int seat = 1; seat <= 4; ++seat) data->AddSkin("miner" + std::to_string(seat));
  data->AddAnimation("idle", 1);
  data->AddAnimation("pull", 0.5f);
  figure->gameObject()->AddComponent<engine::SkeletonAnimator>()->SetData(data);

  engine::GameObject* rope = engine::GameObject::Create("rope", root->transform());
  auto* line = rope->AddComponent<engine::LineRenderer>();
  line->SetWidth(0.06f, 0.06f);
  line->SetColors(engine::Color(0.45f, 0.3f, 0.15f, 1), engine::Color(0.45f, 0.3f, 0.15f, 1));
  // Two points are enough, as the rope is one straight piece.
  line->SetPositionCount(2);
  line->sortingOrder = kRope;

  // Starts at the same place as the hook but hangs on the root, so it keeps marking the rest
  // position when the hook moves away.
  engine::GameObject* origin = engine::GameObject::Create("hookOriginPos", root->transform());
  origin->transform()->SetLocalPosition({0, 0, tuning.hookRest});

  engine::GameObject* hook = engine::GameObject::Create("hook", root->transform());
  hook->transform()->SetLocalPosition({0, 0, tuning.hookRest});
  // A kinematic body is moved by code and not by forces, so the hook follows the path the miner
  // gives it.
  hook->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  hook->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
  hook->AddComponent<GoldMinerHook>();
  AddSprite(hook->transform(), "Icon", "hook1", {0.45f, 0.45f}, kHook);
  // A child of the hook, 0.3 ahead of it, so whatever is placed here travels and turns with the
  // hook. The sight line sits on the same object.
  engine::GameObject* itemPos = engine::GameObject::Create("hookItemPos", hook->transform());
  itemPos->transform()->SetLocalPosition({0, 0, 0.3f});
  auto* sight = itemPos->AddComponent<engine::LineRenderer>();
  sight->SetWidth(0.04f, 0.04f);
  // The line fades along its length, from an alpha of 0.9 at the start to 0.3 at the end.
  sight->SetColors(engine::Color(1, 0.2f, 0.2f, 0.9f), engine::Color(1, 0.2f, 0.2f, 0.3f));
  sight->SetPositionCount(2);
  sight->sortingOrder = kRope;
  return root;
}

using L = FormLayout;

// Builds the score badge of one seat. The coloured plate is placed by the shared four-player rule,
// and the picture and score go into a content child that can be turned without touching that
// placement.
void AddBadge(engine::RectTransform* root, int seat) {
  engine::RectTransform* badge = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
  badge->SetSizeDelta({150, 64});
  GameCommonUtils::SetObliqueFourPlayerUIPosition(badge, seat, GoldMinerView::itemOffsetX, GoldMinerView::itemOffsetY);
  L::Paint(badge, GameCommonUtils::GetPlayerColor(seat), false);
  engine::RectTransform* content = L::Fill(badge, "Content");
  // Seats 2 and 4 read from the opposite side, so their content is turned half round.
  if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
  L::Picture(content, "Icon", std::string(GoldMinerSprite::atlasName) + "/gold", {0, 0.5f}, {32, 0}, {46, 46});
  L::Label(content, "Score", "0", {1, 0.5f}, {-50, 0}, {96, 56}, 36);
  badge->gameObject()->AddComponent<GoldMinerUIItem>();
}

// A player's props beside its badge, towards the middle: power, sight and the boom button.
void AddProps(engine::RectTransform* root, int seat) {
  engine::RectTransform* props = engine::RectTransform::CreateObject("Props" + std::to_string(seat), root);
  props->SetSizeDelta({190, 60});
  // Uses the same placement rule as the badge with 20 more in x and 72 more in y, so the props
  // keep their place relative to the badge if the view's offsets change.
  GameCommonUtils::SetObliqueFourPlayerUIPosition(props, seat, GoldMinerView::itemOffsetX + 20,
                                                  GoldMinerView::itemOffsetY + 72);
  engine::RectTransform* content = L::Fill(props, "Content");
  if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
  const std::string atlas = std::string(GoldMinerSprite::atlasName) + "/";
  // AddPower, Sight, Boom and the Count below it are the names GoldMinerPropItem::Awake looks for;
  // after a rename the widget would hold null and skip that part without a message.
  L::Picture(content, "AddPower", atlas + "power", {0, 0.5f}, {26, 0}, {48, 48});
  L::Picture(content, "Sight", atlas + "sight", {0, 0.5f}, {80, 0}, {48, 48});
  engine::Button* boom = L::Button(content, "Boom", "", {1, 0.5f}, {-34, 0}, {64, 60}, L::Rgb(60, 40, 30, 0.9f));
  L::Picture(boom->transform(), "Icon", atlas + "boom", {0.5f, 0.5f}, {-6, 2}, {44, 44});
  L::Label(boom->transform(), "Count", "0", {1, 0}, {-12, 14}, {26, 26}, 22);
  // The widget holds itself; its children are found from it (the content is turned for the top).
  content->gameObject()->AddComponent<GoldMinerPropItem>();
}

// Builds the HUD form: a badge and a prop row for each of four seats, then two clocks.
// GoldMinerView is added last, when the whole tree below it stands.
engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "GoldMinerView");
  for (int seat = 1; seat <= 4; ++seat) AddBadge(root, seat);
  for (int seat = 1; seat <= 4; ++seat) AddProps(root, seat);
  // The time left at the left and right edge, the right one turned for the players at the top.
  for (int k = 0; k < 2; ++k) {
    const bool right = k == 1;
    // The two clocks mirror each other: k = 0 gives CountDown1, anchored at x 0 and moved 64
    // inwards, k = 1 gives CountDown2, anchored at x 1 and moved by -64.
    engine::RectTransform* clock = L::Place(root, "CountDown" + std::to_string(k + 1), {right ? 1.0f : 0.0f, 0.5f},
                                            {right ? -64.0f : 64.0f, 0}, {120, 60});
    L::Paint(clock, L::Rgb(20, 26, 48, 0.85f), false);
    engine::RectTransform* content = L::Fill(clock, "Content");
    if (right) content->SetLocalEulerAngles({0, 0, 180});
    L::Picture(content, "Icon", std::string(GoldMinerSprite::atlasName) + "/clock", {0, 0.5f}, {26, 0}, {40, 40});
    L::Label(content, "Time", "60", {1, 0.5f}, {-38, 0}, {70, 52}, 32);
    clock->gameObject()->AddComponent<CountDownItem>();
  }
  root->gameObject()->AddComponent<GoldMinerView>();
  return root->gameObject();
}

}  // namespace

// The number comes from the layer table under the manager's name for the layer, so no layer number
// is fixed in the code.
int GoldMinerTemplates::ItemLayer() { return engine::LayerTable::Get().AddLayer(GoldMinerManager::itemLayerName); }

// Turns one layout into objects under a new ItemMap root, which it returns. Items are told apart
// by their layer and bounds by their tag, so an object needs the right mark for its kind. Empty
// lists give a bare root.
engine::GameObject* GoldMinerTemplates::BuildLayout(const GoldMinerTuning::Layout& layout, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ItemMap", parent);
  const int layer = ItemLayer();
  for (size_t k = 0; k < layout.items.size(); ++k) {
    const GoldMinerTuning::Item& item = layout.items[k];
    engine::GameObject* object = engine::GameObject::Create("Item" + std::to_string(k), root->transform());
    object->SetLayer(layer);
    // Layout positions are flat, so their y becomes z on the ground: (2, 3) is placed at (2, 0,
    // 3).
    object->transform()->SetLocalPosition({item.position.x, 0, item.position.y});
    object->AddComponent<engine::SphereCollider>()->SetRadius(item.radius);
    object->AddComponent<GoldMinerItemEntity>()->_itemEntityData = item.data;
    // The picture is a tenth wider than the collider: a radius of 0.5 gives a sphere 1 across and
    // a sprite of 1.1.
    AddSprite(object->transform(), "Icon", ItemSprite(item.data.ItemType), {2.2f * item.radius, 2.2f * item.radius},
              kItem);
  }
  for (size_t k = 0; k < layout.bounds.size(); ++k) {
    const GoldMinerTuning::Bound& bound = layout.bounds[k];
    engine::GameObject* object = engine::GameObject::Create("Bound" + std::to_string(k), root->transform());
    object->SetTag(GoldMinerManager::boundTag);
    object->transform()->SetLocalPosition({bound.centre.x, 0, bound.centre.y});
    // The box is 1 high and centred on the ground, so it reaches 0.5 up and down and a hook moving
    // at ground height meets it.
    object->AddComponent<engine::BoxCollider>()->SetSize({bound.size.x, 1, bound.size.y});
    // Order 1 puts the bound above the ground and below the items.
    AddSprite(object->transform(), "Icon", "bound", bound.size, kGround + 1);
  }
  return root;
}

std::string GoldMinerTemplates::ManagerPath() {
  return GameModule::Of(GameID::GoldMiner).TemplatePath("GoldMinerManager");
}
std::string GoldMinerTemplates::ViewPath() { return GameModule::Of(GameID::GoldMiner).TemplatePath("GoldMinerView"); }

void GoldMinerTemplates::Register() { Register(GoldMinerTuning::Load()); }

void GoldMinerTemplates::Register(const GoldMinerTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::GoldMiner);
  // Clears earlier registrations first, so a second call with another tuning replaces the builders
  // instead of adding to them.
  module.Unregister();
  // The lambdas capture the tuning by value because they run later, when the caller's object may
  // be gone.
  module.ManagerEntity<GoldMinerManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(GoldMinerManager::_goldMinerPlayerPath,
                  [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  // The view needs no tuning, so its builder is passed as a plain function.
  module.Form(static_cast<int>(UIFormId::GoldMinerView), ViewPath(), "First", BuildView);
}

void GoldMinerTemplates::Unregister() { GameModule::Of(GameID::GoldMiner).Unregister(); }

}  // namespace Vorn::Main
