/*
 * Builds the game's objects in code (manager, floor, figure and package form) and registers their
 * builders with the game's module under template paths and a form id. Builders and entities depend
 * on the same names, tag and child order, since the entities look their parts up when initialised;
 * a change to the structure has to be made on both sides. The tuning reaches the manager and the
 * figures as a copy taken at registration, while the floor and the form are built without it.
 */
#include "games/floor/SpotItDifference/SpotItDifferenceTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/RigidbodyConstraints.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/floor/SpotItDifference/SpotItDifferenceManager.h"
#include "games/floor/SpotItDifference/SpotItDifferenceManagerEntity.h"
#include "games/floor/SpotItDifference/SpotItDifferenceMapEntity.h"
#include "games/floor/SpotItDifference/SpotItDifferencePackageView.h"
#include "games/floor/SpotItDifference/SpotItDifferencePlayerEntity.h"
#include "games/floor/SpotItDifference/SpotItDifferenceTuning.h"
#include "match/controller/FieldFit.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using engine::Vector2;
using engine::Vector3;
using M = SpotItDifferenceManager;

constexpr const char* kAtlas = SpotItDifferenceTemplates::atlasName;
// The atlases of packages 1 to 4 are loaded at registration.
constexpr int kPackages = 4;

// Sorting orders on the floor, lowest first.
constexpr int kGroundOrder = 0;
// Between ground and tiles, so the dark background covers the ground while the target tiles left
// standing stay visible on it.
constexpr int kEndingOrder = 1;
constexpr int kTileOrder = 2;
constexpr int kFrameOrder = 3;
constexpr int kMidOrder = 4;
constexpr int kTimerOrder = 6;
// Topmost, so a figure walking over the middle picture or the clock is not hidden by them.
constexpr int kFigureOrder = 7;

// The middle area (columns 2 to 6, rows 5 to 7) and the picture on it.
constexpr float kMidWidth = 5 * M::CellSize;
constexpr float kMidDepth = 3 * M::CellSize;
constexpr float kMidPicture = 1.7f;

engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                  Vector2 size, int order, Vector3 local = {0, 0, 0}) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent, name, size, order, local);
  if (!sprite.empty()) Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, kAtlas, sprite, false, "Modules");
  return renderer;
}

engine::GameObject* BuildManager(const SpotItDifferenceTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("SpotItDifferenceManager", parent);
  // The tuning is set while the object is being built, before the caller gets hold of it.
  root->AddComponent<SpotItDifferenceManager>()->SetTuning(tuning);
  return root;
}

// The round clock: one text facing each end of the floor, above and below the middle picture.
void BuildTimer(engine::Transform* root) {
  engine::GameObject* timer = engine::GameObject::Create(SpotItDifferenceMapEntity::timerName, root);
  for (int side = 0; side < 2; ++side) {
    engine::GameObject* label = engine::GameObject::Create(side == 0 ? "Near" : "Far", timer->transform());
    // Half the picture plus a gap: 0.85 + 0.14 = 0.99 from the centre, negative on the near side.
    const float z = (side == 0 ? -1 : 1) * (kMidPicture / 2 + 0.14f);
    label->transform()->SetLocalPosition({0, 0.1f, z});
    // The 90 degrees about x lay the text flat on the floor; the far one is also turned half
    // round, so it reads upright from the opposite end.
    label->transform()->SetLocalEulerAngles({90, side == 0 ? 0.0f : 180.0f, 0});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->fontSize = 30;
    text->characterSize = 0.24f / 3.0f;
    text->color = engine::Color::White();
    text->sortingOrder = kTimerOrder;
    // Stands until the map entity's OnShow writes the round's time.
    text->text = "00:00:10";
  }
}

engine::GameObject* BuildMap(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("SpotItDifferenceMap", parent);
  const Vector2 size{M::CellSize * M::Width, M::CellSize * M::Height};
  // The ground reaches 0.08 beyond the tiles on each side. The small steps in height, from -0.03
  // here up to 0.02 for the middle picture, follow the sorting orders.
  AddSprite(root->transform(), "Ground", "spot_ground", size + Vector2(0.16f, 0.16f), kGroundOrder, {0, -0.03f, 0});
  engine::SpriteRenderer* ending = AddSprite(root->transform(), SpotItDifferenceMapEntity::endingBgName, "spot_ending",
                                             size, kEndingOrder, {0, -0.02f, 0});
  // Starts hidden; DisappearBlock turns it on and RenderBlock turns it off again.
  ending->gameObject()->SetActive(false);
  engine::GameObject* blocks = engine::GameObject::Create(SpotItDifferenceMapEntity::blocksName, root->transform());
  // Column by column: tile (x, y) is child x * 13 + y.
  for (int x = 0; x < M::Width; ++x) {
    for (int y = 0; y < M::Height; ++y) {
      // The tile's centre, half a cell in from its low corner: tile (0, 0) lies at OriginX and
      // OriginZ plus half a cell.
      const Vector3 c{M::OriginX + M::CellSize * (x + 0.5f), 0, M::OriginZ + M::CellSize * (y + 0.5f)};
      // The entity goes by child order and not by these names; tile (2, 5) is Block31. At 0.94 of
      // a cell, neighbouring tiles are 0.06 of a cell apart.
      AddFlatSprite(blocks->transform(), "Block" + std::to_string(x * M::Height + y),
                    {M::CellSize * 0.94f, M::CellSize * 0.94f}, kTileOrder, c);
    }
  }
  AddSprite(root->transform(), "MidFrame", "spot_frame", {kMidWidth * 0.98f, kMidDepth * 0.98f}, kFrameOrder,
            {0, 0.01f, 0});
  // Made without a picture, as the tiles are; RenderBlock puts the round's sprites on them.
  AddFlatSprite(root->transform(), SpotItDifferenceMapEntity::midBlockName, {kMidPicture, kMidPicture}, kMidOrder,
                {0, 0.02f, 0});
  BuildTimer(root->transform());
  std::vector<Vector3> seats;
  for (int seat = 1; seat <= 4; ++seat) {
    // The seats take the corners of the middle area: seat 1 at (6, 5), seat 2 at (2, 7), seat 3 at
    // (2, 5) and seat 4 at (6, 7).
    const int x = seat == 1 || seat == 4 ? 6 : 2;
    const int y = seat == 2 || seat == 4 ? 7 : 5;
    seats.push_back({M::OriginX + M::CellSize * (x + 0.5f), 0, M::OriginZ + M::CellSize * (y + 0.5f)});
  }
  // The floor stays clear of the seats' sticks and the pause button.
  FieldFit::Attach(root, {{M::OriginX - 0.08f, M::OriginZ - 0.08f}, {-M::OriginX + 0.08f, -M::OriginZ + 0.08f}}, seats);
  root->AddComponent<SpotItDifferenceMapEntity>();
  return root;
}

engine::GameObject* BuildPlayer(const SpotItDifferenceTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("SpotItDifferencePlayer", parent);
  // The collision handlers ignore objects without this tag, so figures would not notice each other
  // if it were missing.
  root->SetTag(SpotItDifferencePlayerEntity::playerTag);
  // A round body: figures meet and push each other, reporting the contact as it starts and lasts.
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->SetMass(tuning.mass);
  body->SetDrag(tuning.drag);
  body->SetUseGravity(false);
  // Pushes can shift a figure in x and z but neither lift nor turn it, so its facing stays as it
  // was steered.
  body->SetConstraints(engine::FreezePositionY | engine::FreezeRotationX | engine::FreezeRotationY |
                       engine::FreezeRotationZ);
  root->AddComponent<engine::SphereCollider>()->SetRadius(tuning.bodyRadius);
  // The figure: a flat picture with its skeletal animation (skins hero1 to hero4, "idle", "die").
  auto figure = std::make_shared<engine::SkeletonData>();
  // One skin for each seat, under the names that OnShow forms from playerIndex; a seat number
  // outside 1 to 4 would have none.
  for (int seat = 1; seat <= 4; ++seat) figure->AddSkin("hero" + std::to_string(seat));
  // These names must match those the player entity passes to Play, which silently skips an
  // animation the skeleton lacks.
  figure->AddAnimation("idle", 1);
  figure->AddAnimation("die", 0.5f);
  figure->SetFall("die", 90);
  // One and a half times the body's width: a radius of 0.2 gives a picture of 0.6 over a body 0.4
  // wide.
  const float size = tuning.bodyRadius * 3;
  // "hero1" is only the starting picture; OnShow replaces it with the seat's own.
  engine::SpriteRenderer* picture = AddSprite(root->transform(), SpotItDifferencePlayerEntity::figureName, "hero1",
                                              {size, size}, kFigureOrder, {0, 0.05f, 0});
  // Sits on the same object as the sprite, because OnShow reaches the renderer through the
  // animator.
  auto* animator = picture->gameObject()->AddComponent<engine::SkeletonAnimator>();
  animator->SetData(figure);
  animator->SetSortingOrder(kFigureOrder);
  root->AddComponent<SpotItDifferencePlayerEntity>();
  return root;
}

// The package detail form: a panel with the title, the package icon, 16 images (eight pictures,
// their two versions side by side in each half of a row) and the close button.
engine::GameObject* BuildPackageView(engine::Transform* parent) {
  engine::RectTransform* root =
      FormLayout::FormRoot(parent, "SpotItDifferencePackageView", FormLayout::Palette::Backdrop);
  engine::Image* panel = FormLayout::Panel(root, "Panel", FormLayout::Centre, {0, 0}, {660, 1000});
  panel->SetCornerRadius(28);
  engine::Transform* p = panel->transform();
  FormLayout::Localize(FormLayout::Label(p, "Title", "", FormLayout::Top, {60, -70}, {460, 70}, FormLayout::TitleSize),
                       "SpotItDifference/PackageTitle");
  auto* icon = FormLayout::Place(p, SpotItDifferencePackageView::iconName, FormLayout::Top, {-240, -70}, {90, 90});
  icon->gameObject()->AddComponent<engine::Image>();
  // Holds nothing but the package images: OnInit collects the images below it and OnOpen pairs
  // them by order, so another image in here would shift the pairs.
  engine::RectTransform* content =
      FormLayout::Place(p, SpotItDifferencePackageView::contentName, FormLayout::Centre, {0, 10}, {600, 740});
  for (int i = 0; i < SpotItDifferenceTemplates::packageImages; ++i) {
    // Four columns at x = -228, -92, 92 and 228, so partners are 136 apart and the pairs 184.
    // Image 5 is in row 1, column 1, and shows version 2 of the third picture.
    const int row = i / 4;
    const int col = i % 4;
    // Two pictures a row: a gap between the pairs, the two versions of one picture close together.
    const float x = (col < 2 ? -160.0f : 160.0f) + (col % 2 == 0 ? -68.0f : 68.0f);
    // The four rows lie at 270, 90, -90 and -270, centred on the content area.
    const float y = 270.0f - 180.0f * row;
    engine::RectTransform* image =
        FormLayout::Place(content, "Image" + std::to_string(i), FormLayout::Centre, {x, y}, {128, 128});
    image->gameObject()->AddComponent<engine::Image>();
  }
  // The name is what OnInit searches for to hook up the closing of the form.
  FormLayout::Localize(FormLayout::Button(p, SpotItDifferencePackageView::closeName, "Close", FormLayout::Bottom,
                                          {0, 70}, {280, 84}, FormLayout::Palette::Danger),
                       "UI/Close");
  root->gameObject()->AddComponent<SpotItDifferencePackageView>();
  return root->gameObject();
}

void RegisterWith(const SpotItDifferenceTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::SpotItDifference);
  // Clears an earlier registration first, so registering again with other tuning replaces the
  // builders.
  module.Unregister();
  module.ManagerEntity<SpotItDifferenceManagerEntity>(
      [tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(M::spotItDifferenceMapPath, BuildMap);
  // The lambda keeps its own copy of the tuning, since it runs after this function has returned,
  // when the caller's object may be gone.
  module.Template(M::spotItDifferencePlayerPath, [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Form(static_cast<int>(UIFormId::SpotItDifferencePackageView), SpotItDifferenceTemplates::PackageViewPath(),
              "Second", BuildPackageView);
  // Loaded ahead, so the first round's floor and figures are drawn from the start.
  if (engine::Engine::Current() != nullptr) {
    Vorn::UIUtils::LoadAtlas(kAtlas, "Modules");
    // Package ids start at 1, so the loop does too.
    for (int package = 1; package <= kPackages; ++package) Vorn::UIUtils::LoadAtlas(M::AtlasName(package), "Modules");
  }
}

}  // namespace

std::string SpotItDifferenceTemplates::ManagerPath() {
  return GameModule::Of(GameID::SpotItDifference).TemplatePath("SpotItDifferenceManager");
}
std::string SpotItDifferenceTemplates::PackageViewPath() {
  return GameModule::Of(GameID::SpotItDifference).TemplatePath("SpotItDifferencePackageView");
}

void SpotItDifferenceTemplates::Register() { RegisterWith(SpotItDifferenceTuning::Load()); }
// Takes the caller's tuning in place of the loaded one; later changes to that object do not reach
// the registered builders.
void SpotItDifferenceTemplates::Register(const SpotItDifferenceTuning& tuning) { RegisterWith(tuning); }
void SpotItDifferenceTemplates::Unregister() { GameModule::Of(GameID::SpotItDifference).Unregister(); }

}  // namespace Vorn::Main
