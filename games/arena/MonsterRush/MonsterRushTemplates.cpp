/*
 * Builds the objects a MonsterRush match is made of and registers their builders with the game's
 * module. Register stores the builders under their paths, and each one runs later, when its
 * template is wanted, with its own copy of the tuning. The arena, hero and monster take their
 * sizes from that tuning, while the HUD form is built from fixed layout numbers. The component
 * classes find their parts by type, so what is added here, and on which object, has to match what
 * they look for.
 */
#include "games/arena/MonsterRush/MonsterRushTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIUtils.h"
#include "games/arena/MonsterRush/MonsterRushManager.h"
#include "games/arena/MonsterRush/MonsterRushManagerEntity.h"
#include "games/arena/MonsterRush/MonsterRushTuning.h"
#include "games/arena/MonsterRush/MonsterRushView.h"
#include "games/arena/common/ArenaTemplates.h"
#include "match/CommonScoreItem.h"
#include "match/GameCommonUtils.h"
#include "match/controller/FieldFit.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr const char* kAtlas = MonsterRushManager::atlasName;
// The walls stand outside the play area, so this is added to arenaHalfSize wherever the whole
// arena is measured.
constexpr float kWallThickness = 0.3f;
// Drawn size of heroes and monsters alike. Their bodies have radii of their own in the tuning, by
// default 0.6 and 0.7 across, so changing this does not change what touches.
constexpr float kFigureSize = 0.72f;

// Sorting orders, back to front.
enum Order { kFloor = 0, kTile = 1, kHero = 4, kMonster = 5 };

engine::GameObject* BuildManager(const MonsterRushTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("MonsterRushManager", parent);
  const float half = tuning.arenaHalfSize;
  // The floor reaches under the walls: with a half size of 2.5 it is 2 * (2.5 + 0.3) = 5.6 on a
  // side.
  ArenaTemplates::AddSprite(root, "Floor", kAtlas, "floor", {2 * (half + kWallThickness), 2 * (half + kWallThickness)},
                            kFloor);
  // The lanes: a board of cells, one lane of monsters down each row and column.
  engine::GameObject* lanes = engine::GameObject::Create("Lanes", root->transform());
  const float c = tuning.cellInterval;
  // Five by five cells, -2 to 2 around the centre, to match the five lanes of a side. The count is
  // fixed, so a larger cellInterval spreads the board without adding cells.
  for (int x = -2; x <= 2; ++x) {
    for (int z = -2; z <= 2; ++z) {
      // The cell is 0.96 of the spacing, which leaves a thin line of floor between neighbours.
      // Comparing the remainder with 0 also works below zero: x = -2, z = 1 gives -1 and so
      // tile_b.
      engine::SpriteRenderer* tile =
          ArenaTemplates::AddSprite(lanes, "Cell" + std::to_string(x) + "_" + std::to_string(z), kAtlas,
                                    (x + z) % 2 == 0 ? "tile_a" : "tile_b", {c * 0.96f, c * 0.96f}, kTile);
      tile->transform()->SetLocalPosition({c * static_cast<float>(x), 0.01f, c * static_cast<float>(z)});
    }
  }
  ArenaTemplates::AddWalls(root, half, half, kWallThickness, kAtlas, "wall");
  // The tuning goes in as soon as the manager exists, since heroes read playerMoveSpeedScale from
  // it in their OnInit.
  root->AddComponent<MonsterRushManager>()->SetTuning(tuning);
  // The arena with its walls stays clear of the seats' sticks and the pause button.
  const float field = half + kWallThickness;
  FieldFit::Attach(root, {{-field, -field}, {field, field}}, tuning.playerSpawnPoints);
  return root;
}

engine::GameObject* BuildPlayer(const MonsterRushTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("MonsterRushPlayer", parent);
  ArenaTemplates::AddHeroBody(root, tuning.heroBodyRadius);
  ArenaTemplates::AddFigure(root, kAtlas, kFigureSize, tuning.heroAnimations, kHero);
  return root;
}

engine::GameObject* BuildMonster(const MonsterRushTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("MonsterRushMonster", parent);
  auto* body = root->AddComponent<engine::SphereCollider>();
  body->SetRadius(tuning.monsterRadius);
  // A trigger does not push what it meets: the monster runs through heroes, and the touch reaches
  // them as OnTriggerEnter.
  body->SetIsTrigger(true);
  engine::SpriteRenderer* figure =
      ArenaTemplates::AddSprite(root, "Skeleton", kAtlas, "monster", {kFigureSize, kFigureSize}, kMonster);
  auto data = std::make_shared<engine::SkeletonData>();
  for (const auto& [name, length] : tuning.monsterAnimations) data->AddAnimation(name, length);
  // The animator sits on the picture's object, not on the root, so it has to be looked for among
  // the children.
  figure->gameObject()->AddComponent<engine::SkeletonAnimator>()->SetData(data);
  return root;
}

using L = FormLayout;

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "MonsterRushView");
  // Seat order matters: the view collects the score items into a list and takes the one at seat -
  // 1.
  for (int seat = 1; seat <= 4; ++seat) {
    engine::RectTransform* badge = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
    badge->SetSizeDelta({150, 64});
    // Every seat's template place is its corner, so computer heroes' badges sit in theirs too.
    GameCommonUtils::SetObliqueFourPlayerUIPosition(badge, seat, MonsterRushView::itemOffsetX,
                                                    MonsterRushView::itemOffsetY);
    L::Paint(badge, GameCommonUtils::GetPlayerColor(seat), false);
    // The hero and the seconds it has stayed in, turned towards the players at the top edge.
    engine::RectTransform* content = L::Fill(badge, "Content");
    if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
    L::Picture(content, "Icon", std::string(kAtlas) + "/hero" + std::to_string(seat), {0, 0.5f}, {34, 0}, {52, 52});
    L::Label(content, "Score", "0", {1, 0.5f}, {-44, 0}, {80, 56}, 38);
    badge->gameObject()->AddComponent<CommonScoreItem>();
  }
  root->gameObject()->AddComponent<MonsterRushView>();
  return root->gameObject();
}

}  // namespace

std::string MonsterRushTemplates::ManagerPath() {
  return GameModule::Of(GameID::MonsterRush).TemplatePath("MonsterRushManager");
}
std::string MonsterRushTemplates::ViewPath() {
  return GameModule::Of(GameID::MonsterRush).TemplatePath("MonsterRushView");
}

void MonsterRushTemplates::Register() { Register(MonsterRushTuning::Load()); }

// Clears the module first, so registering again, for example with another tuning, replaces the
// earlier builders.
void MonsterRushTemplates::Register(const MonsterRushTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::MonsterRush);
  module.Unregister();
  // The tuning is captured by value because the builder outlives this call. Later changes to the
  // caller's tuning have no effect until Register runs again.
  module.ManagerEntity<MonsterRushManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(MonsterRushManager::monsterRushPlayerPath,
                  [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(MonsterRushManager::monsterRushMonsterPath,
                  [tuning](engine::Transform* p) { return BuildMonster(tuning, p); });
  module.Form(static_cast<int>(UIFormId::MonsterRushView), ViewPath(), "First", BuildView);
  // The atlas loads with the first sprite a match asks for, during its countdown, so a program
  // start that plays no arena match does not build its pictures.
}

void MonsterRushTemplates::Unregister() { GameModule::Of(GameID::MonsterRush).Unregister(); }

}  // namespace Vorn::Main
