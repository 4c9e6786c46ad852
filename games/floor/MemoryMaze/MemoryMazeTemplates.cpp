/*
 * Builds the game's objects in code and hands the builders to its GameModule under template paths.
 * RegisterWith ties the parts together: the manager's builder receives the tuning and the map
 * bytes, the runner's receives the tuning, and the floor, tile and HUD builders take only a
 * parent. The floor, runner and HUD builders add their children first and the game's own component
 * after them, and several children are named by constants of the entity classes.
 */
#include "games/floor/MemoryMaze/MemoryMazeTemplates.h"

#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/RigidbodyConstraints.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/floor/MemoryMaze/MemoryMazeManager.h"
#include "games/floor/MemoryMaze/MemoryMazeManagerEntity.h"
#include "games/floor/MemoryMaze/MemoryMazeMapEntity.h"
#include "games/floor/MemoryMaze/MemoryMazeMaps.h"
#include "games/floor/MemoryMaze/MemoryMazePlayerEntity.h"
#include "games/floor/MemoryMaze/MemoryMazeTuning.h"
#include "games/floor/MemoryMaze/MemoryMazeView.h"
#include "match/controller/FieldFit.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr const char* kAtlas = MemoryMazeManager::atlasName;

// Sorting orders on the floor, lowest first.
constexpr int kFloorOrder = 0;
constexpr int kTileOrder = 1;
// Above the tiles but below the diamond and the runners, so the mask hides only the floor.
constexpr int kMaskOrder = 2;
constexpr int kDiamondOrder = 3;
constexpr int kRunnerOrder = 5;
// The mask's picture at scale 1 is the floor's shape shrunk by MaskMaxScale: at that scale it
// covers the whole floor, at MaskMinScale only the diamond's neighbourhood.
constexpr float kMaskMargin = 1.2f;

engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                  Vector2 size, int order, Vector3 local = {0, 0, 0}) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent, name, size, order, local);
  Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, kAtlas, sprite, false, "Modules");
  return renderer;
}

// The floor's rectangle on the x-z plane: the grid's.
XZGrid FloorGrid() { return MemoryMazeMaps::MakeGrid({}); }

engine::GameObject* BuildManager(const MemoryMazeTuning& tuning, const std::optional<std::vector<uint8_t>>& mapFile,
                                 engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("MemoryMazeManager", parent);
  auto* manager = root->AddComponent<MemoryMazeManager>();
  manager->SetTuning(tuning);
  manager->floorTilePrefab = MemoryMazeTemplates::TilePath();
  // Bytes given at registration win over the file in the data folder. They are copied, as the
  // builder keeps them for a later build; bytes read from the file are a local result and can be
  // moved.
  if (mapFile) {
    manager->mapDataAsset = *mapFile;
    manager->mapDataName = "(given bytes)";
  } else if (auto bytes = engine::AssetRegistry::Get().ReadBytes(MemoryMazeManager::mapDataPath)) {
    manager->mapDataAsset = std::move(*bytes);
  } else {
    // The root is still returned, with the loss logged and no map bytes set.
    engine::Log::Error(std::string("MemoryMaze: the map file is missing: ") + MemoryMazeManager::mapDataPath);
  }
  return root;
}

engine::GameObject* BuildMap(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("MemoryMazeMap", parent);
  const XZGrid grid = FloorGrid();
  const Vector3 o = grid.OriginPosition();
  const Vector2 size{grid.CellSize() * static_cast<float>(grid.Width()),
                     grid.CellSize() * static_cast<float>(grid.Height())};
  // The origin is the grid's low corner, so half the extent leads to the middle; size.y runs along
  // z.
  const Vector3 centre{o.x + size.x / 2, 0, o.z + size.y / 2};
  // The dark ground the holes show, a little larger than the maze.
  AddSprite(root->transform(), "Ground", "memorymaze_floor", size + Vector2(0.24f, 0.24f), kFloorOrder,
            {centre.x, -0.02f, centre.z});
  engine::GameObject::Create(MemoryMazeMapEntity::tileContentName, root->transform());
  AddSprite(root->transform(), MemoryMazeMapEntity::diamondName, "memorymaze_diamond",
            {grid.CellSize() * 0.95f, grid.CellSize() * 0.95f}, kDiamondOrder, {0, 0.03f, 0});
  // Dividing here cancels the later growth: a floor 6 wide gives 7.2 / MaskMaxScale, which at
  // MaskMaxScale is 7.2 again and reaches 0.6 past each side.
  const Vector2 maskSize = (size + Vector2(kMaskMargin, kMaskMargin)) / MemoryMazeMapEntity::MaskMaxScale;
  engine::SpriteRenderer* mask = AddSprite(root->transform(), MemoryMazeMapEntity::maskName, "memorymaze_mask",
                                           maskSize, kMaskOrder, {centre.x, 0.02f, centre.z});
  // Zero scale keeps the mask unseen until something sets another.
  mask->transform()->SetLocalScale({0, 0, 1});
  std::vector<Vector3> seats;
  for (const MemoryMazeCell& c : MemoryMazeMaps::StartCells) seats.push_back(grid.GetWorldCenterPosition(c.x, c.y));
  // The maze stays clear of the seats' sticks and the pause button.
  FieldFit::Attach(root, {{o.x - 0.12f, o.z - 0.12f}, {o.x + size.x + 0.12f, o.z + size.y + 0.12f}}, seats);
  root->AddComponent<MemoryMazeMapEntity>();
  return root;
}

// One floor tile, a unit across; the floor scales it to its cell.
engine::GameObject* BuildTile(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("MemoryMazeTile", parent);
  // 0.94 of the unit leaves 0.06 of a cell as the gap between neighbouring tiles.
  AddSprite(root->transform(), "Tile", "memorymaze_tile", {0.94f, 0.94f}, kTileOrder);
  return root;
}

engine::GameObject* BuildPlayer(const MemoryMazeTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("MemoryMazePlayer", parent);
  // OnCollisionEnter ignores a body without this tag, so bumps between runners depend on it.
  root->SetTag(MemoryMazePlayerEntity::playerTag);
  // A round body that pushes the others: a bump may send a runner into a hole.
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->SetMass(tuning.mass);
  body->SetDrag(tuning.drag);
  body->SetUseGravity(false);
  // With height and rotation frozen, a push can only slide the runner across the floor; its
  // heading stays the one play sets, which matters as it walks along its forward axis.
  body->SetConstraints(engine::FreezePositionY | engine::FreezeRotationX | engine::FreezeRotationY |
                       engine::FreezeRotationZ);
  root->AddComponent<engine::SphereCollider>()->SetRadius(tuning.bodyRadius);
  // The figure: a flat picture with its skeletal animation (skins hero1 to hero4, "idle", "die").
  auto figure = std::make_shared<engine::SkeletonData>();
  // The names match those OnShow makes from the seat number, so seats count from 1.
  for (int seat = 1; seat <= 4; ++seat) figure->AddSkin("hero" + std::to_string(seat));
  figure->AddAnimation("idle", 1);
  figure->AddAnimation("die", 0.5f);
  figure->SetFall("die", 90);
  // One and a half body diameters: a radius of 0.17 gives a picture 0.51 wide on a body 0.34
  // across.
  const float size = tuning.bodyRadius * 3;
  // The first hero is only a start value; OnShow sets the seat's own sprite and skin.
  engine::SpriteRenderer* picture = AddSprite(root->transform(), MemoryMazePlayerEntity::figureName, "hero1",
                                              {size, size}, kRunnerOrder, {0, 0.05f, 0});
  auto* animator = picture->gameObject()->AddComponent<engine::SkeletonAnimator>();
  animator->SetData(figure);
  animator->SetSortingOrder(kRunnerOrder);
  // Added after the figure, because OnInit searches the children for the animator and takes the
  // renderer from the same object.
  root->AddComponent<MemoryMazePlayerEntity>();
  return root;
}

// A hint line facing the seats at one end of the screen.
void BuildHint(engine::RectTransform* root, const std::string& name, Vector2 anchor, float y, bool turned) {
  engine::RectTransform* panel = FormLayout::Place(root, name, anchor, {0, y}, {250, 76});
  engine::Image* bg = FormLayout::Paint(panel, FormLayout::Rgb(20, 24, 36, 0.8f), false);
  bg->SetCornerRadius(24);
  // Half a turn lets the line be read from the opposite end of the screen.
  if (turned) panel->SetLocalEulerAngles({0, 0, 180});
  engine::Text* label = FormLayout::Label(panel, "Text", "", FormLayout::Centre, {0, 0}, {236, 72}, 20);
  FormLayout::Localize(label, "MemoryMaze/Hint");
}

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = engine::RectTransform::CreateObject("MemoryMazeView", parent);
  root->SetAnchors({0, 0}, {1, 1});
  root->SetSizeDelta({0, 0});
  // The offset is measured from the anchored edge, y pointing up: -192 from the top, 192 from the
  // bottom.
  BuildHint(root, "HintTop", {0.5f, 1}, -MemoryMazeView::hintOffsetY, true);
  BuildHint(root, "HintBottom", {0.5f, 0}, MemoryMazeView::hintOffsetY, false);
  root->gameObject()->AddComponent<MemoryMazeView>();
  return root->gameObject();
}

void RegisterWith(const MemoryMazeTuning& tuning, std::optional<std::vector<uint8_t>> mapFile) {
  GameModule& module = GameModule::Of(GameID::MemoryMaze);
  // Clears an earlier registration, so registering again with another tuning replaces the old
  // builders.
  module.Unregister();
  // The builders run later, so they hold copies of the tuning and the bytes, not the caller's
  // references.
  module.ManagerEntity<MemoryMazeManagerEntity>(
      [tuning, mapFile](engine::Transform* p) { return BuildManager(tuning, mapFile, p); });
  module.Template(MemoryMazeManager::mapPath, BuildMap);
  module.Template(MemoryMazeTemplates::TilePath(), BuildTile);
  module.Template(MemoryMazeManager::playerPath, [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Form(static_cast<int>(UIFormId::MemoryMazeView), MemoryMazeTemplates::ViewPath(), "First", BuildView);
  // Loaded ahead, so the first match's floor and runners are drawn from the start.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(kAtlas, "Modules");
}

}  // namespace

std::string MemoryMazeTemplates::ManagerPath() {
  return GameModule::Of(GameID::MemoryMaze).TemplatePath("MemoryMazeManager");
}
// BuildManager and the registration both ask here, so the manager's floorTilePrefab is the path
// the tile is registered under.
std::string MemoryMazeTemplates::TilePath() {
  return GameModule::Of(GameID::MemoryMaze).TemplatePath("MemoryMazeTile");
}
std::string MemoryMazeTemplates::ViewPath() {
  return GameModule::Of(GameID::MemoryMaze).TemplatePath("MemoryMazeView");
}

// Without given bytes the map file is read when the manager is built, not now; the tuning is
// loaded at once.
void MemoryMazeTemplates::Register() { RegisterWith(MemoryMazeTuning::Load(), std::nullopt); }
void MemoryMazeTemplates::Register(const MemoryMazeTuning& tuning) { RegisterWith(tuning, std::nullopt); }
void MemoryMazeTemplates::Register(const MemoryMazeTuning& tuning, const std::vector<uint8_t>& mapFile) {
  RegisterWith(tuning, mapFile);
}

void MemoryMazeTemplates::Unregister() { GameModule::Of(GameID::MemoryMaze).Unregister(); }

}  // namespace Vorn::Main
