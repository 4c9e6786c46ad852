/*
 * Registers the builders for the game's objects with its module: the manager, the soldier, one map
 * per number, one win effect per side and the HUD form. Register first turns the map texts into
 * usable maps, then gives the builders that need data their own copies, because they are called
 * later with nothing but a parent transform. BuildMap does the most: it lays the ground and
 * prisms, builds the cities, joins them by index, and records capitals, centre and towers in a
 * KingdomWarsMap. Register clears the module before adding to it, as Unregister does.
 */
#include "games/aim/KingdomWars/KingdomWarsTemplates.h"

#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIUtils.h"
#include "games/aim/KingdomWars/KingdomWarsCityLogic.h"
#include "games/aim/KingdomWars/KingdomWarsCountDown.h"
#include "games/aim/KingdomWars/KingdomWarsManager.h"
#include "games/aim/KingdomWars/KingdomWarsManagerEntity.h"
#include "games/aim/KingdomWars/KingdomWarsMap.h"
#include "games/aim/KingdomWars/KingdomWarsMapData.h"
#include "games/aim/KingdomWars/KingdomWarsMapEntity.h"
#include "games/aim/KingdomWars/KingdomWarsMesh.h"
#include "games/aim/KingdomWars/KingdomWarsSoldierEntity.h"
#include "games/aim/KingdomWars/KingdomWarsView.h"
#include "match/CommonScoreItem.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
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

constexpr const char* kAtlas = KingdomWarsManager::atlasName;
// Sorting orders from back to front: a drag line at 2 stays under the cities at 4, and the numbers
// at 7 stay above the soldiers at 6. The prisms share order 0 with the ground.
constexpr int kGroundOrder = 0;
constexpr int kLineOrder = 2;
constexpr int kTowerOrder = 3;
constexpr int kCityOrder = 4;
constexpr int kIconOrder = 5;
constexpr int kSoldierOrder = 6;
constexpr int kTextOrder = 7;

GameModule& Module() { return GameModule::Of(GameID::KingdomWars); }

engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                  Vector2 size, int order, Vector3 local = {0, 0, 0}) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent, name, size, order, local);
  // An empty name leaves the sprite unset, for parts whose picture is chosen later.
  if (!sprite.empty()) Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, kAtlas, sprite, false, "Modules");
  // Set again after the sprite swap, so the requested size holds whatever the swap does to it.
  renderer->SetSize(size);
  return renderer;
}

// A sprite in the plane of a flat parent (no turn of its own).
engine::SpriteRenderer* AddInPlane(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                   Vector2 size, int order, Vector3 local) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(local);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sortingOrder = order;
  if (!sprite.empty()) Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, kAtlas, sprite, false, "Modules");
  renderer->SetSize(size);
  return renderer;
}

engine::TextMesh* AddText(engine::Transform* parent, const std::string& name, Vector3 local, int fontSize) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(local);
  auto* text = object->AddComponent<engine::TextMesh>();
  text->fontSize = fontSize;
  text->sortingOrder = kTextOrder;
  text->color = engine::Color(0.1f, 0.1f, 0.12f, 1);
  return text;
}

// The maps of the files: map n's own when usable, else map 1's; `capitals` is the capital count of
// each usable map (0 for the others).
struct Maps {
  std::vector<KingdomWarsMapData> maps;
  std::vector<int> capitals;
};

Maps ReadMaps(const std::vector<std::string>& texts) {
  // Both lists get their full length first, so a map that fails keeps an empty entry and a count
  // of 0, and map n stays at index n - 1.
  Maps out;
  out.maps.resize(KingdomWarsMapData::mapCount);
  out.capitals.assign(KingdomWarsMapData::mapCount, 0);
  for (int n = 1; n <= KingdomWarsMapData::mapCount; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    const std::string name = "KingdomWars: map " + std::to_string(n);
    if (i >= texts.size() || texts[i].empty()) {
      engine::Log::Error(name + " is missing: " + KingdomWarsMapData::AssetPath(n));
      continue;
    }
    std::string error;
    if (KingdomWarsMapData::Read(texts[i], out.maps[i], error)) {
      // A map that was read has at least one capital, so a count of 0 clearly marks one that can't
      // be used.
      out.capitals[i] = static_cast<int>(out.maps[i].capitals.size());
    } else {
      engine::Log::Error(name + " cannot be used: " + error);
    }
  }
  for (size_t i = 1; i < out.maps.size(); ++i) {
    // Only the map is replaced, not its count: if map 2 fails, its number still builds map 1's
    // layout while capitals[1] stays 0. If map 1 fails as well, the copy is an empty map without
    // cities.
    if (out.capitals[i] == 0) out.maps[i] = out.maps[0];
  }
  return out;
}

engine::GameObject* BuildManager(const KingdomWarsTuning& tuning, const std::vector<int>& capitals,
                                 engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("KingdomWarsManager", parent);
  auto* manager = root->AddComponent<KingdomWarsManager>();
  manager->SetTuning(tuning);
  // One count per map number, starting with map 1 at index 0; 0 tells the manager that this map's
  // own file gave nothing usable.
  manager->mapCapitals = capitals;
  return root;
}

// Builds one city with its collider, pictures, number, drag line and soldier parent, and hands the
// parts to its KingdomWarsCityLogic. The links to other cities are left to BuildMap, since those
// cities may not exist yet.
KingdomWarsCityLogic* BuildCity(const KingdomWarsMapCity& data, int index, bool centre, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create("City" + std::to_string(index), parent);
  object->transform()->SetLocalPosition({data.point.x, 0, data.point.y});
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->SetSize({0.9f, 0.6f, 0.9f});
  // Half the height of 0.6, so the box stands on the ground and reaches from 0 to 0.6.
  box->SetCenter({0, 0.3f, 0});
  auto* city = object->AddComponent<KingdomWarsCityLogic>();
  city->SetStepNum(data.step);
  city->_defaultSoldierCount = data.garrison;
  // A capital is built as an ordinary city. Which cities are capitals is carried by the map's
  // _playerCitys list, not by this type.
  city->cityType =
      data.type == KingdomWarsCityType::CenterCity ? KingdomWarsCityType::CenterCity : KingdomWarsCityType::NomalCity;
  const float across = centre ? 1.0f : 0.8f;
  city->_spriteBG = AddSprite(object->transform(), "BG", centre ? "kingdomwars_centre" : "kingdomwars_city",
                              {across, across}, kCityOrder, {0, 0.3f, 0});
  // The ring is 0.3 wider than the city picture, 1.1 against 0.8 or 1.3 against 1.0, so 0.15 shows
  // on each side. It has the same sorting order and lies 0.01 lower.
  city->_spriteOutline = AddSprite(object->transform(), "Outline", "kingdomwars_ring", {across + 0.3f, across + 0.3f},
                                   kCityOrder, {0, 0.29f, 0});
  city->_spriteOutline->gameObject()->SetActive(false);
  // No picture yet: the sprite name is empty, so only the renderer and its size are prepared.
  city->_spriteIcon = AddSprite(object->transform(), "Icon", "", {0.36f, 0.36f}, kIconOrder, {0, 0.32f, 0});
  // The face: a flat frame whose local y is the map's +z, holding the number and the countdown.
  engine::GameObject* face = engine::GameObject::Create("Face", object->transform());
  face->transform()->SetLocalPosition({0, 0.34f, 0});
  face->transform()->SetLocalEulerAngles({90, 0, 0});
  city->_txtSoldierCount = AddText(face->transform(), "Count", {0, 0, 0}, 12);
  // Only the centre gets a countdown, so code that uses _countDown has to allow for cities without
  // one.
  if (centre) {
    engine::GameObject* countDown = engine::GameObject::Create("CountDown", face->transform());
    auto* logic = countDown->AddComponent<KingdomWarsCountDown>();
    logic->_spriteProgress =
        AddInPlane(countDown->transform(), "Progress", "kingdomwars_bar", {1, 0.03f}, kIconOrder, {0, 0, 0});
    // Together with the size of 1 by 0.03 this gives a bar of 1.2 by 0.15.
    logic->_spriteProgress->transform()->SetLocalScale({1.2f, 5, 1});
    logic->_transProgress = logic->_spriteProgress->transform();
    logic->_txtTime = AddText(countDown->transform(), "Time", {0, 0.3f, 0}, 12);
    logic->_txtTime->transform()->SetLocalScale({0.3f, 0.3f, 1});
    city->_countDown = logic;
    countDown->SetActive(false);
  }
  // The drag line: a flat frame turned towards the finger, its sprite reaching out along local y.
  engine::GameObject* line = engine::GameObject::Create("Line", object->transform());
  line->transform()->SetLocalPosition({0, 0.2f, 0});
  line->transform()->SetLocalEulerAngles({90, 0, 0});
  city->_transLine = line->transform();
  // The offset of 0.5 is half the sprite's length of 1, which puts its near end at the frame's
  // origin, the point the line turns about.
  city->_spriteLine = AddInPlane(line->transform(), "Sprite", "kingdomwars_line", {0.36f, 1}, kLineOrder, {0, 0.5f, 0});
  line->SetActive(false);
  engine::GameObject* march = engine::GameObject::Create("SoldierParent", object->transform());
  march->transform()->SetLocalPosition({0, 0.1f, 0});
  march->transform()->SetLocalEulerAngles({90, 0, 0});
  city->_createSoldierParent = march;
  return city;
}

// Builds a whole map from data that was checked when it was read. Indices are used here without a
// test of their own, so a map from another source must keep the same rules. An empty map is
// accepted too and gives just the ground.
engine::GameObject* BuildMap(const KingdomWarsTuning& tuning, const KingdomWarsMapData& data, int number,
                             engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("KingdomWarsMap" + std::to_string(number), parent);
  // The view values are half extents, so they are doubled to cover the full width and depth.
  AddSprite(root->transform(), "Ground", "kingdomwars_ground", {tuning.viewHalfWidth * 2, tuning.viewHalfDepth * 2},
            kGroundOrder, {0, -0.05f, 0});
  int k = 0;
  for (const KingdomWarsMapPrism& prism : data.prisms) {
    engine::GameObject* object = engine::GameObject::Create("Prism" + std::to_string(++k), root->transform());
    // Local z is up: the polygon lies on the ground, its local y along the map's -z.
    object->transform()->SetLocalEulerAngles({-90, 0, 0});
    object->transform()->SetLocalPosition({0, -0.04f, 0});
    object->AddComponent<engine::MeshFilter>();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->sortingOrder = kGroundOrder;
    // The remainder keeps the index inside the palette when it has fewer colours than there are
    // shades: with 3 colours, shade 3 takes colour 0.
    renderer->material()->SetColor("_Color",
                                   tuning.prismColors[static_cast<size_t>(prism.shade) % tuning.prismColors.size()]);
    object->AddComponent<engine::MeshCollider>();
    auto* mesh = object->AddComponent<KingdomWarsMesh>();
    // The sign of z is turned because the object's local y runs along the map's -z: corner (3, -5)
    // is stored as (3, 5, 0) and lands at z = -5 again.
    for (const Vector2& corner : prism.corners) mesh->baseVertices.push_back({corner.x, -corner.y, 0});
    mesh->height = prism.height;
    // Called after the filter, collider, corners and height are in place, because it uses all
    // four. A height of 0.2 puts the top at 0.16, as the object lies at -0.04.
    mesh->CreateMesh();
  }
  auto* map = root->AddComponent<KingdomWarsMap>();
  std::vector<KingdomWarsCityLogic*> cities;
  // The cities are created in file order, so a position in this list is the same index that links,
  // capitals and centre use.
  for (size_t i = 0; i < data.cities.size(); ++i)
    cities.push_back(
        BuildCity(data.cities[i], static_cast<int>(i), static_cast<int>(i) == data.centre, root->transform()));
  // A second pass, because a link may point to a city later in the list: city 0 linking to 2 needs
  // city 2 to exist. Each direction is stored by its own entry, which is why the reader insists on
  // a link back.
  for (size_t i = 0; i < data.cities.size(); ++i) {
    for (int link : data.cities[i].links) cities[i]->nearCity.push_back(cities[static_cast<size_t>(link)]);
  }
  for (int c : data.capitals) map->_playerCitys.push_back(cities[static_cast<size_t>(c)]);
  // The centre is -1 in the empty map, and the target then stays null.
  if (data.centre >= 0) map->_targetCity = cities[static_cast<size_t>(data.centre)];
  // Tower i belongs to seat i + 1, which also picks its picture: the first point gets
  // kingdomwars_tower1.
  for (size_t i = 0; i < data.towers.size(); ++i) {
    engine::GameObject* tower = engine::GameObject::Create("Tower" + std::to_string(i + 1), root->transform());
    tower->transform()->SetLocalPosition({data.towers[i].x, 0, data.towers[i].y});
    AddSprite(tower->transform(), "Icon", "kingdomwars_tower" + std::to_string(i + 1), {0.6f, 0.6f}, kTowerOrder,
              {0, 0.2f, 0});
    map->_objPlayerTower.push_back(tower);
  }
  // This component's OnInit looks for the KingdomWarsMap and the cities built above.
  root->AddComponent<KingdomWarsMapEntity>();
  return root;
}

engine::GameObject* BuildSoldier(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("KingdomWarsSoldier", parent);
  // The picture depends on the player, so KingdomWarsSoldierEntity::OnShow sets it. It looks for
  // the renderer among the children, where this call puts it.
  AddSprite(root->transform(), "Icon", "", {0.22f, 0.22f}, kSoldierOrder, {0, 0.4f, 0});
  return root;
}

engine::GameObject* BuildWinEffect(int side, engine::Transform* parent) {
  MatchEffects::Burst burst;
  burst.duration = 1.2f;
  burst.lifetime = 0.9f;
  burst.speed = 3;
  burst.size = 0.25f;
  burst.count = 40;
  burst.color = GameCommonUtils::GetPlayerNoAlphaColor(side);
  // Register derives the asset path from the same GetWinEffectName call, so the object and its
  // path agree on the side.
  return MatchEffects::BuildBurst(KingdomWarsManager::GetWinEffectName(side), parent, burst);
}

using L = FormLayout;

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "KingdomWarsView");
  // The whole screen takes the fingers; the map's cities are found by a ray from the camera.
  auto* area = root->gameObject()->AddComponent<engine::Image>();
  // An alpha of 0 keeps the touch area invisible over the map.
  area->SetColor({1, 1, 1, 0});
  for (int seat = 1; seat <= 4; ++seat) {
    engine::RectTransform* badge = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
    badge->SetSizeDelta({120, 56});
    GameCommonUtils::SetObliqueFourPlayerUIPosition(badge, seat, KingdomWarsView::itemOffsetX,
                                                    KingdomWarsView::itemOffsetY);
    L::Paint(badge, GameCommonUtils::GetPlayerColor(seat), false);
    engine::RectTransform* content = L::Fill(badge, "Content");
    // The half turn is put on the content rather than the badge, so the placement set above is
    // left alone.
    if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
    L::Label(content, "Score", "0", {0.5f, 0.5f}, {0, 0}, {110, 50}, 36);
    badge->gameObject()->AddComponent<CommonScoreItem>();
  }
  // No controller form opens one: the pause button sits in the band below the map.
  PauseButton::Add(root, {0.5f, 0}, {0, 50}, {80, 80});
  root->gameObject()->AddComponent<KingdomWarsView>();
  return root->gameObject();
}

}  // namespace

std::string KingdomWarsTemplates::ManagerPath() { return Module().TemplatePath("KingdomWarsManager"); }
std::string KingdomWarsTemplates::ViewPath() { return Module().TemplatePath("KingdomWarsView"); }

std::vector<std::string> KingdomWarsTemplates::ReadMapFiles() {
  std::vector<std::string> texts;
  for (int n = 1; n <= KingdomWarsMapData::mapCount; ++n) {
    auto bytes = engine::AssetRegistry::Get().ReadBytes(KingdomWarsMapData::AssetPath(n));
    // A file that can't be read still adds an empty text. This keeps map n at index n - 1, and
    // ReadMaps then logs it as missing.
    texts.push_back(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
  }
  return texts;
}

void KingdomWarsTemplates::Register() { Register(KingdomWarsTuning::Load(), ReadMapFiles()); }

void KingdomWarsTemplates::Register(const KingdomWarsTuning& tuning, const std::vector<std::string>& mapTexts) {
  Maps maps = ReadMaps(mapTexts);
  std::vector<int> capitals = maps.capitals;
  GameModule& module = Module();
  // Clearing first lets a second Register replace the earlier templates instead of adding to them.
  module.Unregister();
  module.ManagerEntity<KingdomWarsManagerEntity>(
      [tuning, capitals](engine::Transform* p) { return BuildManager(tuning, capitals, p); });
  module.Template(KingdomWarsManager::kingdomWarsSoldierPath, BuildSoldier);
  for (int n = 1; n <= KingdomWarsMapData::mapCount; ++n) {
    // Map numbers start at 1 and the list at 0, so map 3 is maps[2].
    KingdomWarsMapData map = maps.maps[static_cast<size_t>(n - 1)];
    module.Template(KingdomWarsManager::kingdomWarsMapPath(n),
                    [tuning, map, n](engine::Transform* p) { return BuildMap(tuning, map, n, p); });
  }
  for (int side = 1; side <= KingdomWarsMapData::maxSides; ++side) {
    module.Template(EntityExtension::EffectAssetPath(KingdomWarsManager::GetWinEffectName(side)),
                    [side](engine::Transform* p) { return BuildWinEffect(side, p); });
  }
  module.Form(static_cast<int>(UIFormId::KingdomWarsView), ViewPath(), "First", BuildView);
  // The atlas is loaded only while an engine is running; without one the templates are still
  // registered.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(kAtlas, "Modules");
}

void KingdomWarsTemplates::Unregister() { Module().Unregister(); }

}  // namespace Vorn::Main
