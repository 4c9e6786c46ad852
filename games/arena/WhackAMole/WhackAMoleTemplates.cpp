#include "games/arena/WhackAMole/WhackAMoleTemplates.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/arena/WhackAMole/WhackAMoleManager.h"
#include "games/arena/WhackAMole/WhackAMoleManagerEntity.h"
#include "games/arena/WhackAMole/WhackAMoleMap.h"
#include "games/arena/WhackAMole/WhackAMoleMapHole.h"
#include "games/arena/WhackAMole/WhackAMolePlayerEntity.h"
#include "games/arena/WhackAMole/WhackAMoleSprite.h"
#include "games/arena/WhackAMole/WhackAMoleTuning.h"
#include "games/arena/WhackAMole/WhackAMoleUIItem.h"
#include "games/arena/WhackAMole/WhackAMoleView.h"
#include "games/arena/common/ArenaTemplates.h"
#include "match/CountDownItem.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/controller/FieldFit.h"
#include "match/kit/GameModule.h"
#include "match/kit/MatchEffects.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr const char* kAtlas = WhackAMoleSprite::atlasName;
constexpr float kWallThickness = 0.3f;
constexpr float kHoleSize = 0.7f;
constexpr float kFigureSize = 0.8f;
constexpr float kRatSize = 0.8f;

// Sorting orders, back to front.
enum Order { kFloor = 0, kPit = 1, kDoor = 2, kRat = 3, kHero = 4 };

// One hole of the grid: the pit and two doors that meet over it (each door's picture lies on its
// half of the pit, so the doors slide open from their own places).
engine::GameObject* BuildHole(engine::Transform* parent) {
  engine::GameObject* hole = engine::GameObject::Create("HolePre", parent);
  ArenaTemplates::AddSprite(hole, WhackAMoleMapHole::pitName, kAtlas, WhackAMoleSprite::hole, {kHoleSize, kHoleSize},
                            kPit);
  for (int k = 0; k < 2; ++k) {
    engine::GameObject* door = engine::GameObject::Create("Door" + std::to_string(k), hole->transform());
    engine::SpriteRenderer* picture =
        ArenaTemplates::AddSprite(door, "Sprite", kAtlas, WhackAMoleSprite::door, {kHoleSize / 2, kHoleSize}, kDoor);
    picture->transform()->SetLocalPosition({(k == 0 ? -1.0f : 1.0f) * kHoleSize / 4, 0.01f, 0});
  }
  hole->AddComponent<WhackAMoleMapHole>();
  hole->SetActive(false);
  return hole;
}

engine::GameObject* BuildManager(const WhackAMoleTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("WhackAMoleManager", parent);
  const float w = tuning.fieldHalfWidth, d = tuning.fieldHalfDepth;
  ArenaTemplates::AddSprite(root, "Floor", kAtlas, WhackAMoleSprite::floor,
                            {2 * (w + kWallThickness), 2 * (d + kWallThickness)}, kFloor);
  ArenaTemplates::AddWalls(root, w, d, kWallThickness, kAtlas, WhackAMoleSprite::wall);

  engine::GameObject* mapObject = engine::GameObject::Create(WhackAMoleManager::mapName, root->transform());
  auto* map = mapObject->AddComponent<WhackAMoleMap>();
  map->_holeParent = engine::GameObject::Create("Holes", mapObject->transform())->transform();
  map->_holePre = BuildHole(mapObject->transform());
  for (const WhackAMoleTuning::Grid& grid : tuning.grids) {
    map->_startPos.push_back(grid.startPos);
    map->offestx.push_back(grid.offestx);
    map->offesty.push_back(grid.offesty);
    map->_holeNum.push_back(grid.holeNum);
  }

  auto* manager = root->AddComponent<WhackAMoleManager>();
  manager->SetTuning(tuning);
  manager->map = map;
  engine::GameObject* points = engine::GameObject::Create("PlayerPoints", root->transform());
  for (size_t i = 0; i < tuning.playerPoints.size(); ++i) {
    engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(i + 1), points->transform());
    point->transform()->SetLocalPosition(tuning.playerPoints[i]);
    manager->_playerPoints.push_back(point->transform());
  }
  // The field with its walls stays clear of the seats' sticks and the pause button.
  FieldFit::Attach(root, {{-(w + kWallThickness), -(d + kWallThickness)}, {w + kWallThickness, d + kWallThickness}},
                   tuning.playerPoints);
  return root;
}

engine::GameObject* BuildPlayer(const WhackAMoleTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("WhackAMolePlayer", parent);
  ArenaTemplates::AddHeroBody(root, tuning.heroBodyRadius);
  engine::GameObject* trigger = engine::GameObject::Create(WhackAMolePlayerEntity::triggerName, root->transform());
  auto* reach = trigger->AddComponent<engine::SphereCollider>();
  reach->SetRadius(tuning.heroTriggerRadius);
  reach->SetIsTrigger(true);
  ArenaTemplates::AddFigure(root, kAtlas, kFigureSize, tuning.animations, kHero);
  return root;
}

engine::GameObject* BuildRat(const WhackAMoleTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("WhackAMoleRat", parent);
  auto* body = root->AddComponent<engine::SphereCollider>();
  body->SetRadius(tuning.ratRadius);
  body->SetIsTrigger(true);
  ArenaTemplates::AddSprite(root, "Sprite", kAtlas, "", {kRatSize, kRatSize}, kRat);
  return root;
}

// The stun of a whacked rat: a short burst of pale sparks.
engine::GameObject* BuildStunExplosion(engine::Transform* parent) {
  return MatchEffects::BuildBurst(WhackAMoleTemplates::stunEffectName, parent,
                                  {0.6f, 0.45f, 2.5f, 0.14f, {1, 0.97f, 0.78f, 1}, 14});
}

using L = FormLayout;

// A panel with a picture at its left and a number to the right; for the seats at the top edge the
// contents are turned to face them.
engine::RectTransform* BadgeContent(engine::RectTransform* badge, const std::string& sprite, bool turned,
                                    const char* textName) {
  engine::RectTransform* content = L::Fill(badge, "Content");
  if (turned) content->SetLocalEulerAngles({0, 0, 180});
  L::Picture(content, "Icon", sprite, {0, 0.5f}, {34, 0}, {52, 52});
  L::Label(content, textName, "0", {1, 0.5f}, {-46, 0}, {84, 56}, 38);
  return content;
}

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "WhackAMoleView");
  for (int seat = 1; seat <= 4; ++seat) {
    engine::RectTransform* badge = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
    badge->SetSizeDelta({160, 64});
    // Every seat's template place is its corner, so seats beyond the mode's count (computer
    // heroes) sit in their corners too.
    GameCommonUtils::SetObliqueFourPlayerUIPosition(badge, seat, WhackAMoleView::itemOffsetX,
                                                    WhackAMoleView::itemOffsetY);
    L::Paint(badge, GameCommonUtils::GetPlayerColor(seat), false);
    // The seat's own rat, so each player sees which colour scores double.
    BadgeContent(badge, std::string(kAtlas) + "/gw" + std::to_string(seat), seat == 2 || seat == 4, "Score");
    badge->gameObject()->AddComponent<WhackAMoleUIItem>();
  }
  // The time left, for the players at the bottom and (turned) at the top.
  for (int k = 0; k < 2; ++k) {
    bool top = k == 1;
    engine::RectTransform* clock = L::Place(root, "CountDown" + std::to_string(k + 1), {0.5f, top ? 1.0f : 0.0f},
                                            {0, top ? -160.0f : 160.0f}, {170, 64});
    L::Paint(clock, L::Rgb(20, 26, 48, 0.85f), false);
    BadgeContent(clock, std::string(kAtlas) + "/clock", top, "Time");
    clock->gameObject()->AddComponent<CountDownItem>();
  }
  engine::Image* star =
      L::Picture(root, WhackAMoleView::starName, std::string(kAtlas) + "/star", L::Centre, {0, 0}, {56, 56});
  star->gameObject()->SetActive(false);
  root->gameObject()->AddComponent<WhackAMoleView>();
  return root->gameObject();
}

}  // namespace

std::string WhackAMoleTemplates::ManagerPath() {
  return GameModule::Of(GameID::WhackAMole).TemplatePath("WhackAMoleManager");
}
std::string WhackAMoleTemplates::ViewPath() {
  return GameModule::Of(GameID::WhackAMole).TemplatePath("WhackAMoleView");
}

void WhackAMoleTemplates::Register() { Register(WhackAMoleTuning::Load()); }

void WhackAMoleTemplates::Register(const WhackAMoleTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::WhackAMole);
  module.Unregister();
  module.ManagerEntity<WhackAMoleManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(WhackAMoleManager::_playerPrePath, [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(WhackAMoleManager::ratPath, [tuning](engine::Transform* p) { return BuildRat(tuning, p); });
  module.Template(EntityExtension::EffectAssetPath(stunEffectName), BuildStunExplosion, true);
  module.Form(static_cast<int>(UIFormId::WhackAMoleView), ViewPath(), "First", BuildView);
  // The atlas loads with the first sprite a match asks for, during its countdown, so a program
  // start that plays no arena match does not build its pictures.
}

void WhackAMoleTemplates::Unregister() { GameModule::Of(GameID::WhackAMole).Unregister(); }

}  // namespace Vorn::Main
