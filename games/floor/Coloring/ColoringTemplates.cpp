#include "games/floor/Coloring/ColoringTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/LayerTable.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/floor/Coloring/ColoringManager.h"
#include "games/floor/Coloring/ColoringManagerEntity.h"
#include "games/floor/Coloring/ColoringMapEntity.h"
#include "games/floor/Coloring/ColoringPlayerEntity.h"
#include "games/floor/Coloring/ColoringPlayerSkin.h"
#include "games/floor/Coloring/ColoringSprite.h"
#include "games/floor/Coloring/ColoringTuning.h"
#include "games/floor/Coloring/ColoringUIItem.h"
#include "games/floor/Coloring/ColoringView.h"
#include "games/floor/Coloring/paint/Brush.h"
#include "games/floor/Coloring/paint/PaintableCanvas.h"
#include "games/floor/common/TwoClocks.h"
#include "match/GameCommonUtils.h"
#include "match/controller/FieldFit.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The canvas and the floor are the score grid's size, 30 x 47 cells of 0.2. Written out: the
// float product 47 x 0.2f lies above 9.4f, and the canvas picture would get a row more.
const Vector2 kCanvasSize{6, 9.4f};

// Sorting orders on the floor, lowest first.
constexpr int kTilesOrder = 0;
constexpr int kPaintOrder = 1;
constexpr int kWallOrder = 2;
constexpr int kBrushOrder = 5;
constexpr int kBodyOrder = 6;

// A quad of one colour lying on the floor (the x-z plane), appended to `mesh`.
void AddFloorQuad(engine::Mesh& mesh, Vector2 min, Vector2 max, float y, const Color& colour) {
  int first = mesh.vertexCount();
  for (Vector3 v :
       {Vector3(min.x, y, min.y), Vector3(min.x, y, max.y), Vector3(max.x, y, max.y), Vector3(max.x, y, min.y)}) {
    mesh.vertices.push_back(v);
    mesh.colors.push_back(colour);
  }
  for (int k : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + k);
}

engine::MeshRenderer* AddMesh(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh, int order) {
  object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->sortingOrder = order;
  return renderer;
}

engine::GameObject* BuildManager(const ColoringTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ColoringManager", parent);
  auto* manager = root->AddComponent<ColoringManager>();
  manager->playerMoveSpeedScales = tuning.playerMoveSpeedScales;
  manager->easyAiBehaviourRandomWeight = tuning.easyAiBehaviourRandomWeight;
  manager->mediumAiBehaviourRandomWeight = tuning.mediumAiBehaviourRandomWeight;
  manager->hardAiBehaviourRandomWeight = tuning.hardAiBehaviourRandomWeight;
  manager->countDownTime = tuning.countDownTime;
  manager->brushScale = tuning.brushScale;
  manager->canvasPrefab = ColoringTemplates::CanvasPath();
  return root;
}

// The floor: light tiles of one area each under the paint, the walls round it and the seats'
// spawn points. The canvas is built under it by the floor entity.
engine::GameObject* BuildMap(const ColoringTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ColoringMap", parent);
  const Vector2 half = kCanvasSize / 2.0f;

  // The tiles: one quad textured one texel an area (a unit), so the picture is cheap to draw.
  const float area = ColoringManager::AreaCellCount * ColoringManager::gridCellSize;
  const int columns = static_cast<int>(std::ceil(kCanvasSize.x / area - 1e-4f));
  const int rows = static_cast<int>(std::ceil(kCanvasSize.y / area - 1e-4f));
  auto checker = engine::Texture2D::Create(columns, rows);
  checker->filterMode = engine::FilterMode::Point;
  const Color light = FormLayout::Rgb(238, 232, 220), dark = FormLayout::Rgb(222, 214, 200);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      checker->SetPixel(column, row, (row + column) % 2 == 0 ? light : dark);
  checker->Apply();
  auto tiles = std::make_shared<engine::Mesh>();
  AddFloorQuad(*tiles, -half, half, 0, Color::White());
  const Vector2 uvMax{kCanvasSize.x / (area * static_cast<float>(columns)),
                      kCanvasSize.y / (area * static_cast<float>(rows))};
  tiles->SetUVs({{0, 0}, {0, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, 0}});
  AddMesh(engine::GameObject::Create("Tiles", root->transform()), tiles, kTilesOrder)
      ->material()
      ->SetMainTexture(checker);

  // Walls: solid boxes a unit high round the canvas, drawn as dark borders.
  const float t = tuning.wallThickness;
  struct Wall {
    const char* name;
    Vector3 centre;
    Vector3 size;
  };
  const Wall walls[] = {{"WallLeft", {-half.x - t / 2, 0.5f, 0}, {t, 1, kCanvasSize.y + 2 * t}},
                        {"WallRight", {half.x + t / 2, 0.5f, 0}, {t, 1, kCanvasSize.y + 2 * t}},
                        {"WallBottom", {0, 0.5f, -half.y - t / 2}, {kCanvasSize.x + 2 * t, 1, t}},
                        {"WallTop", {0, 0.5f, half.y + t / 2}, {kCanvasSize.x + 2 * t, 1, t}}};
  auto borders = std::make_shared<engine::Mesh>();
  const Color wallColour = FormLayout::Rgb(84, 92, 110);
  for (const Wall& wall : walls) {
    engine::GameObject* object = engine::GameObject::Create(wall.name, root->transform());
    object->SetTag(ColoringPlayerEntity::wallTag);
    object->transform()->SetLocalPosition(wall.centre);
    object->AddComponent<engine::BoxCollider>()->SetSize(wall.size);
    AddFloorQuad(*borders, {wall.centre.x - wall.size.x / 2, wall.centre.z - wall.size.z / 2},
                 {wall.centre.x + wall.size.x / 2, wall.centre.z + wall.size.z / 2}, 0.02f, wallColour);
  }
  AddMesh(engine::GameObject::Create("Walls", root->transform()), borders, kWallOrder);

  engine::GameObject* spawns = engine::GameObject::Create(ColoringMapEntity::spawnPointName, root->transform());
  for (size_t seat = 1; seat <= tuning.spawnPoints.size(); ++seat) {
    engine::GameObject::Create(std::to_string(seat), spawns->transform())
        ->transform()
        ->SetLocalPosition(tuning.spawnPoints[seat - 1]);
  }
  // The canvas with its walls stays clear of the seats' sticks and the pause button.
  FieldFit::Attach(root, {-half - Vector2(t, t), half + Vector2(t, t)}, tuning.spawnPoints);
  root->AddComponent<ColoringMapEntity>();
  return root;
}

// The canvas is there for the painting ray only: nothing touches it, so the painters' bodies
// lying on it cost no contact tests.
void IgnoreCanvasContacts(int canvasLayer) {
  if (canvasLayer < 0) return;
  for (int layer = 0; layer < engine::LayerTable::kLayerCount; ++layer)
    engine::Physics::IgnoreLayerCollision(canvasLayer, layer, true);
}

// The paint canvas: a flat quad the size of the floor in its local x-y plane, turned to lie on the
// floor, with a mesh collider that gives texture coordinates on the canvas layer.
engine::GameObject* BuildCanvas(const ColoringTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ColoringCanvas", parent);
  root->SetActive(false);  // the template values go in before the canvas wakes
  root->SetLayer(ColoringTemplates::CanvasLayer());
  IgnoreCanvasContacts(ColoringTemplates::CanvasLayer());
  root->transform()->SetLocalPosition({0, 0.01f, 0});
  root->transform()->SetLocalEulerAngles({90, 0, 0});
  const Vector2 half = kCanvasSize / 2.0f;
  std::vector<Vector3> vertices{{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}};
  std::vector<Vector2> uv{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::vector<int> triangles{0, 1, 2, 0, 2, 3};
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetUVs(uv);
  AddMesh(root, mesh, kPaintOrder);
  root->AddComponent<engine::MeshCollider>()->SetMesh(vertices, triangles, uv);

  auto* canvas = root->AddComponent<PaintableCanvas>();
  canvas->_pixelsPerMetre = tuning.pixelsPerMetre;
  canvas->_brushWeight = tuning.brushWeight;
  canvas->_paintableCanvasLayerMask = 1 << ColoringTemplates::CanvasLayer();
  canvas->_activeBrush = ColoringTemplates::LoadBrush(tuning.brushTexture);
  canvas->SetBrushScale(tuning.canvasBrushScale);
  root->SetActive(true);
  return root;
}

engine::GameObject* BuildPlayer(const ColoringTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ColoringPlayer", parent);
  root->SetTag(ColoringPlayerEntity::playerTag);
  root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* body = root->AddComponent<engine::SphereCollider>();
  body->SetRadius(tuning.bodyRadius);
  body->SetIsTrigger(true);
  engine::GameObject::Create(ColoringPlayerEntity::brushPositionName, root->transform())
      ->transform()
      ->SetLocalPosition(tuning.brushOffset);
  engine::GameObject::Create(ColoringPlayerEntity::checkPositionName, root->transform())
      ->transform()
      ->SetLocalPosition(tuning.checkOffset);

  auto* skin = root->AddComponent<ColoringPlayerSkin>();
  const float size = tuning.bodyRadius * 2.4f;
  // Flat on the floor, their tops towards the painter's forward.
  skin->_bodyRenderer = AddFlatSprite(root->transform(), "Body", {size, size}, kBodyOrder, {0, 0.05f, 0});
  skin->_handRenderer = AddFlatSprite(root->transform(), "Hand", {size * 0.55f, size * 0.55f}, kBrushOrder,
                                      {tuning.brushOffset.x, 0.04f, tuning.brushOffset.z});
  for (int seat = 0; seat <= 4; ++seat) {
    skin->_bodySprites.push_back("coloring_painter" + std::to_string(seat));
    skin->_handSprites.push_back("coloring_brush" + std::to_string(seat));
  }
  root->AddComponent<ColoringPlayerEntity>()->bodyRadius = tuning.bodyRadius;
  return root;
}

// One seat's badge: a pill in the seat's colour with the score, beside the seat's stick.
void BuildBadge(engine::RectTransform* root, int seat) {
  engine::RectTransform* item = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
  item->SetSizeDelta({ColoringView::itemWidth, 56});
  // Every seat's template place is its corner, so computer seats beyond the mode's count sit
  // in their corners too.
  GameCommonUtils::SetObliqueFourPlayerUIPosition(item, seat, ColoringView::itemOffsetX, ColoringView::itemOffsetY);
  auto* bg = item->gameObject()->AddComponent<engine::Image>();
  bg->SetRaycastTarget(false);
  bg->SetCornerRadius(18);
  engine::RectTransform* content = FormLayout::Fill(item, "Content");
  if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
  FormLayout::Label(content, "Score", "0", FormLayout::Centre, {0, 0}, {ColoringView::itemWidth - 6, 50}, 26);
  item->gameObject()->AddComponent<ColoringUIItem>();  // finds its background and its number
}

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = engine::RectTransform::CreateObject("ColoringView", parent);
  root->SetAnchors({0, 0}, {1, 1});
  root->SetSizeDelta({0, 0});
  for (int seat = 1; seat <= 4; ++seat) BuildBadge(root, seat);
  // The match clock faces the seats at the top edge, the second display those at the bottom; each
  // lies on the floor's wall, clear of the sticks and, at the bottom, above the pause button.
  auto* view = root->gameObject()->AddComponent<ColoringView>();
  view->_clocks = TwoClocks::Build(root, ColoringView::clockOffsetY, ColoringSprite::Path("coloring_clock"));
  return root->gameObject();
}

}  // namespace

std::string ColoringTemplates::ManagerPath() {
  return GameModule::Of(GameID::Coloring).TemplatePath("ColoringManager");
}
std::string ColoringTemplates::CanvasPath() { return GameModule::Of(GameID::Coloring).TemplatePath("ColoringCanvas"); }
std::string ColoringTemplates::ViewPath() { return GameModule::Of(GameID::Coloring).TemplatePath("ColoringView"); }

int ColoringTemplates::CanvasLayer() { return engine::LayerTable::Get().AddLayer(canvasLayerName); }

std::shared_ptr<Brush> ColoringTemplates::LoadBrush(const std::string& assetPath) {
  auto picture = std::make_shared<engine::Texture2D>(1, 1);
  std::optional<std::vector<uint8_t>> bytes = engine::AssetRegistry::Get().ReadBytes(assetPath);
  if (!bytes || !picture->LoadImage(*bytes)) {
    engine::Log::Error("Coloring brush picture cannot be read: " + assetPath + "; the floor paints and claims nothing");
    return nullptr;
  }
  auto brush = std::make_shared<Brush>();
  brush->DisplayName = "Round";
  brush->BrushTexture = picture;
  brush->bIsTintable = true;
  return brush;
}

void ColoringTemplates::Register() { Register(ColoringTuning::Load()); }

void ColoringTemplates::Register(const ColoringTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::Coloring);
  module.Unregister();
  module.ManagerEntity<ColoringManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(ColoringManager::coloringMapPath, [tuning](engine::Transform* p) { return BuildMap(tuning, p); });
  module.Template(ColoringManager::coloringPlayerPath,
                  [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(CanvasPath(), [tuning](engine::Transform* p) { return BuildCanvas(tuning, p); });
  module.Form(static_cast<int>(UIFormId::ColoringView), ViewPath(), "First", BuildView);
  // Loaded ahead, so the painters of the first match are drawn from the start.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(ColoringSprite::atlasName, "Modules");
}

void ColoringTemplates::Unregister() { GameModule::Of(GameID::Coloring).Unregister(); }

}  // namespace Vorn::Main
