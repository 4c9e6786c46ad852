/*
 * Builds the objects of ZombieSurvival in code and registers their builders with the game's
 * module. Register takes one tuning and hands it to the manager, avatar, zombie and bullet
 * builders, so sizes, speeds and floor limits come from the same values. The builders create child
 * objects under fixed names or fill component fields directly; the entity and form classes later
 * find those children by name, so a renamed child is lost to them. Effects and forms are
 * registered without the tuning.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalBulletEntity.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalItem.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalManagerEntity.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalPlayerEntity.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalPopupViews.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalShootWeapon.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalView.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalZombieEntity.h"
#include "match/EntityExtension.h"
#include "match/GameCommonUtils.h"
#include "match/controller/FieldFit.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "match/kit/MatchEffects.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using M = ZombieSurvivalManager;
constexpr const char* kAtlas = M::atlasName;

// Sorting orders, back to front.
enum Order { kFloor = 0, kZombie = 3, kBullet = 4, kHand = 5, kWeapon = 6, kHead = 7, kShield = 8, kBar = 9 };

// An empty sprite name skips the picture swap. The size is set again after the swap, so the
// requested size holds whatever the new picture brings.
engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                  engine::Vector2 size, int order, engine::Vector3 local = {0, 0, 0}) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent, name, size, order, local);
  if (!sprite.empty()) Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, kAtlas, sprite, false, "Modules");
  renderer->SetSize(size);
  return renderer;
}

// Kinematic and trigger together mean that physics reports overlaps but neither pushes the object
// nor lets it fall; movement is left to the scripts. The layer comes from the kind, so a new kind
// of object needs its own entry in M::Layer.
void AddBody(engine::GameObject* root, float radius, M::Kind kind) {
  root->SetLayer(M::Layer(kind));
  root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* sphere = root->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetIsTrigger(true);
}

// The floor picture reaches 0.3 past the walking area on each side: a half width of 4 gives a
// picture 8.6 wide. This leaves ground under an avatar whose centre is held at the limit. The
// picture lies at -0.2, below the avatars.
engine::GameObject* BuildManager(const ZombieSurvivalTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ZombieSurvivalManager", parent);
  const float w = tuning.floorHalfWidth, d = tuning.floorHalfDepth;
  AddSprite(root->transform(), "Floor", "floor", {2 * w + 0.6f, 2 * d + 0.6f}, kFloor, {0, -0.2f, 0});
  auto* manager = root->AddComponent<ZombieSurvivalManager>();
  // The manager gets the tuning that sized the floor; avatars read their limits back from it, so
  // picture and limits agree.
  manager->SetTuning(tuning);
  FieldFit::Attach(root, {{-w, -d}, {w, d}}, tuning.playerSpawnPoints);
  return root;
}

// The names playerHead, playerHand, playerHand1, HitableShield and playerHPBG are the ones
// ZombieSurvivalPlayerEntity::OnInit searches for directly under the root. Changing one here
// without the other leaves that part null and unused.
engine::GameObject* BuildPlayer(const ZombieSurvivalTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ZombieSurvivalPlayer", parent);
  root->SetTag(ZombieSurvivalPlayerEntity::playerTag);
  const float s = tuning.avatarSize;
  // The sphere is slightly smaller than the picture: a size of 1 gives a body 0.9 across.
  AddBody(root, s * 0.45f, M::Kind::Avatar);
  AddSprite(root->transform(), "playerHead", "Player1_1", {s, s}, kHead);
  // The hands mirror each other in x and sit ahead of the centre. Their sorting order puts them
  // under the weapon, and the weapon under the head.
  AddSprite(root->transform(), "playerHand", "Player1_2", {s * 0.34f, s * 0.34f}, kHand, {s * 0.36f, 0, s * 0.22f});
  AddSprite(root->transform(), "playerHand1", "Player1_2", {s * 0.34f, s * 0.34f}, kHand, {-s * 0.36f, 0, s * 0.22f});
  AddSprite(root->transform(), "HitableShield", "shield", {s * 1.6f, s * 1.6f}, kShield)
      ->gameObject()
      ->SetActive(false);
  // The gun in the right hand, its muzzle ahead of it.
  engine::GameObject* weapon = engine::GameObject::Create("Weapon", root->transform());
  // Same x as the right hand, but further forward. With a size of 1 the weapon is at z 0.4 and the
  // muzzle at 0.7, since the muzzle's 0.3 counts from the weapon.
  weapon->transform()->SetLocalPosition({s * 0.36f, 0, s * 0.4f});
  auto* gun = weapon->AddComponent<ZombieSurvivalShootWeapon>();
  // The weapon class does not look up its picture and muzzle, so both are assigned here. Without
  // the picture a change of weapon would not show; without the muzzle bullets would start at the
  // weapon's own position.
  gun->_spriteRenderer = AddSprite(weapon->transform(), "Picture", "shouchi0", {s * 0.3f, s * 0.55f}, kWeapon);
  engine::GameObject* muzzle = engine::GameObject::Create("ShootPoint", weapon->transform());
  muzzle->transform()->SetLocalPosition({0, 0, s * 0.3f});
  gun->_shootPoint = muzzle->transform();
  // The hit-point bar: a dark track and, on it, the bar in the seat colour filled from the left.
  engine::SpriteRenderer* track = AddSprite(root->transform(), "playerHPBG", "hpbg", {1.04f, 0.24f}, kBar);
  // Has to stay the first child of the track, because the avatar fetches it by index and not by
  // name.
  engine::GameObject* bar = engine::GameObject::Create("Bar", track->transform());
  bar->transform()->SetLocalPosition({0, 0, -0.01f});
  auto* barSprite = bar->AddComponent<engine::SpriteRenderer>();
  Vorn::UIUtils::ReplaceSpriteRendererInAtlas(barSprite, kAtlas, "hpbar", false, "Modules");
  // These are the full-bar width and height that the avatar's UpdataHP works with. Inside the
  // track of 1.04 by 0.24 they leave a rim of 0.04 all round; a new width has to be changed in
  // _hpWidth too, or the bar jumps at its first redraw.
  barSprite->SetSize({0.96f, 0.16f});
  barSprite->sortingOrder = kBar + 1;
  return root;
}

// Body and picture both follow zombieSize; the sphere's diameter is 0.84 of the picture, so the
// outer rim does not touch.
engine::GameObject* BuildZombie(const ZombieSurvivalTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("ZombieSurvivalZombie", parent);
  AddBody(root, tuning.zombieSize * 0.42f, M::Kind::Zombie);
  AddSprite(root->transform(), "Body", "js1", {tuning.zombieSize, tuning.zombieSize}, kZombie);
  return root;
}

// One shape serves the four bullet kinds; TBullet picks the class that gives the behaviour. Radius
// and picture size are separate arguments, so what is seen may be larger or longer than what hits.
// Speed and lifetime are written straight into the component.
template <class TBullet>
engine::GameObject* BuildBullet(const char* name, float radius, const std::string& sprite, engine::Vector2 size,
                                float speed, float lifetime, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  AddBody(root, radius, M::Kind::Projectile);
  AddSprite(root->transform(), "Icon", sprite, size, kBullet);
  auto* bullet = root->AddComponent<TBullet>();
  bullet->_moveSpeed = speed;
  bullet->_survivalTime = lifetime;
  return root;
}

using L = FormLayout;

// Builds the match display: a badge for each of the four seats and a strip with the wave and the
// shared hearts. Texts and pictures are handed to ZombieSurvivalItem and ZombieSurvivalView
// through their fields, so a new element has to be assigned here as well as created.
engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "ZombieSurvivalView");
  for (int seat = 1; seat <= 4; ++seat) {
    engine::RectTransform* badge = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
    badge->SetSizeDelta({76, 200});
    GameCommonUtils::SetObliqueFourPlayerUIPosition(badge, seat, ZombieSurvivalView::itemOffsetX,
                                                    ZombieSurvivalView::itemOffsetY);
    engine::Image* bg = L::Paint(badge, GameCommonUtils::GetPlayerColor(seat), false);
    // From the top: the kills under a skull, the hand weapon and its level, the blades and theirs.
    L::Picture(badge, "Skull", std::string(kAtlas) + "/kill", {0.5f, 1}, {0, -20}, {28, 28});
    engine::Text* score = L::Label(badge, "Score", "0", {0.5f, 1}, {0, -54}, {74, 36}, 28);
    engine::Image* shoot =
        L::Picture(badge, "ShootWeapon", std::string(kAtlas) + "/shoot0", {0.5f, 0.5f}, {0, -14}, {32, 32});
    engine::Text* shootLevel = L::Label(badge, "ShootLevel", "lv1", {0.5f, 0.5f}, {0, -44}, {74, 24}, 18);
    // Icon and level share this parent, so the whole blades block can be shown or hidden through
    // the single object given to _objRoundWeapon.
    engine::RectTransform* blades = L::Place(badge, "RoundWeapon", {0.5f, 0}, {0, 26}, {76, 52});
    engine::Image* round = L::Picture(blades, "Icon", std::string(kAtlas) + "/round1", {0.5f, 1}, {0, -12}, {24, 24});
    engine::Text* roundLevel = L::Label(blades, "Level", "lv0", {0.5f, 0}, {0, 10}, {74, 22}, 18);
    auto* item = badge->gameObject()->AddComponent<ZombieSurvivalItem>();
    item->_scoreTxt = score;
    item->_imgBG = bg;
    item->_imgShootWeapon = shoot;
    item->_txtShootWeaponLevel = shootLevel;
    item->_objRoundWeapon = blades->gameObject();
    item->_imgRoundWeapon = round;
    item->_txtRoundWeaponLevel = roundLevel;
  }
  auto* view = root->gameObject()->AddComponent<ZombieSurvivalView>();
  // The wave and the shared hearts in a strip at the top centre, between the top badges.
  engine::RectTransform* strip = L::Place(root, "Top", {0.5f, 1}, {0, -86}, {100, 120});
  L::Paint(strip, engine::Color(0, 0, 0, 0.4f), false);
  view->_waveText = L::Label(strip, "Wave", "Wave 0", {0.5f, 1}, {0, -30}, {98, 44}, 20);
  // Hearts stand 31 apart and are 28 wide: indexes 0, 1 and 2 land at -31, 0 and 31. The row is
  // centred for three hearts, and another playerMaxHeart would need a new offset. They are stored
  // from left to right.
  for (int i = 0; i < ZombieSurvivalManager::playerMaxHeart; ++i) {
    engine::Image* heart = L::Picture(strip, "Heart" + std::to_string(i + 1), std::string(kAtlas) + "/heart", {0.5f, 0},
                                      {static_cast<float>(i - 1) * 31, 30}, {28, 28});
    view->_objHearts.push_back(heart->gameObject());
  }
  return root->gameObject();
}

// Common frame of both pop-ups: backdrop, panel, title, picture and body. Title and body are
// passed as text keys, and Localize is applied to the finished label. The parts are children of
// the root and not of the panel, so positions count from the root's centre; callers add their
// buttons to the same root.
engine::RectTransform* Dialog(engine::Transform* parent, const std::string& name, const std::string& titleKey,
                              const std::string& bodyKey, const std::string& picture) {
  engine::RectTransform* root = L::FormRoot(parent, name, L::Palette::Backdrop);
  L::Panel(root, "Panel", L::Centre, {0, 0}, {600, 560});
  L::Localize(L::Label(root, "Title", titleKey, L::Centre, {0, 200}, {540, 70}, L::TitleSize));
  L::Picture(root, "Picture", std::string(kAtlas) + "/" + picture, L::Centre, {0, 70}, {140, 140});
  L::Localize(L::Label(root, "Body", bodyKey, L::Centre, {0, -60}, {540, 90}, L::BodySize));
  return root;
}

engine::GameObject* BuildReviveView(engine::Transform* parent) {
  engine::RectTransform* root =
      Dialog(parent, "ZombieSurvivalReviveView", "ZombieSurvival/ReviveTitle", "ZombieSurvival/ReviveBody", "heart");
  // The two buttons, 250 wide at -140 and 140, leave a gap of 30 and end at 265, inside the
  // panel's half width of 300. Their object names are the ones the view's OnInit binds.
  L::Localize(
      L::Button(root, "ReviveBtn", "ZombieSurvival/Revive", L::Centre, {-140, -200}, {250, 90}, L::Palette::Gold));
  L::Localize(
      L::Button(root, "CloseBtn", "ZombieSurvival/GiveUp", L::Centre, {140, -200}, {250, 90}, L::Palette::Danger));
  root->gameObject()->AddComponent<ZombieSurvivalReviveView>();
  return root->gameObject();
}

engine::GameObject* BuildBossDropView(engine::Transform* parent) {
  engine::RectTransform* root = Dialog(parent, "ZombieSurvivalBossDropView", "ZombieSurvival/BossDropTitle",
                                       "ZombieSurvival/BossDropBody", "chest");
  // RewardBtn and CloseBtn have to keep these names, which ZombieSurvivalBossDropView binds; the
  // second argument is the object name, the third the text key.
  L::Localize(
      L::Button(root, "RewardBtn", "ZombieSurvival/OpenChest", L::Centre, {-140, -200}, {250, 90}, L::Palette::Gold));
  L::Localize(L::Button(root, "CloseBtn", "ZombieSurvival/NoThanks", L::Centre, {140, -200}, {250, 90}));
  root->gameObject()->AddComponent<ZombieSurvivalBossDropView>();
  return root->gameObject();
}

}  // namespace

void ZombieSurvivalTemplates::Register() { Register(ZombieSurvivalTuning::Load()); }

// Clears the module first, so calling this again with another tuning replaces the earlier set. The
// builders run after this method has returned, so they hold their own copy of the tuning and not
// the reference.
void ZombieSurvivalTemplates::Register(const ZombieSurvivalTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::ZombieSurvival);
  module.Unregister();
  module.ManagerEntity<ZombieSurvivalManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(M::TemplatePath(M::ZombieSurvivalPlayerPath),
                  [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(M::TemplatePath(M::ZombieSurvivalZombiePath),
                  [tuning](engine::Transform* p) { return BuildZombie(tuning, p); });
  // A shorter name for the bullet builders. Capturing t by value copies the whole tuning, although
  // t itself is a reference.
  const ZombieSurvivalTuning& t = tuning;
  // With a bulletRadius of 0.1 the picture is 0.24 square around a body 0.2 across.
  module.Template(M::TemplatePath(M::ZombieSurvivalNomalBulletPath), [t](engine::Transform* p) {
    return BuildBullet<ZombieSurvivalNomalBullet>(
        M::ZombieSurvivalNomalBulletPath, t.bulletRadius, "revolverduel_1pzidan",
        {t.bulletRadius * 2.4f, t.bulletRadius * 2.4f}, t.gunSpeed, t.gunLifetime, p);
  });
  // Smaller than the gun's bullet: a bulletRadius of 0.1 gives a body of radius 0.08 and a picture
  // 0.16 wide and 0.26 long, exactly as wide as the body.
  module.Template(M::TemplatePath(M::ZombieSurvivalSubmachineBulletPath), [t](engine::Transform* p) {
    return BuildBullet<ZombieSurvivalSubmachineBullet>(M::ZombieSurvivalSubmachineBulletPath, t.bulletRadius * 0.8f,
                                                       "smallbullet", {t.bulletRadius * 1.6f, t.bulletRadius * 2.6f},
                                                       t.submachineSpeed, t.submachineLifetime, p);
  });
  // laserLength stretches the picture alone; the sphere keeps bulletRadius.
  module.Template(M::TemplatePath(M::ZombieSurvivalLaserBulletPath), [t](engine::Transform* p) {
    return BuildBullet<ZombieSurvivalLaserBullet>(M::ZombieSurvivalLaserBulletPath, t.bulletRadius, "laser",
                                                  {t.bulletRadius * 1.4f, t.laserLength}, t.laserSpeed, t.laserLifetime,
                                                  p);
  });
  // Sized from its own rocketRadius: 0.2 gives a picture 0.44 wide and 0.72 long.
  module.Template(M::TemplatePath(M::ZombieSurvivalRocketBulletPath), [t](engine::Transform* p) {
    return BuildBullet<ZombieSurvivalRocketBullet>(M::ZombieSurvivalRocketBulletPath, t.rocketRadius, "rocket",
                                                   {t.rocketRadius * 2.2f, t.rocketRadius * 3.6f}, t.rocketSpeed,
                                                   t.rocketLifetime, p);
  });
  // Effects another game may show too: whichever registers first keeps its builder.
  module.Template(
      EntityExtension::EffectAssetPath(M::playerDeadEffect),
      [](engine::Transform* p) {
        return MatchEffects::BuildBurst(M::playerDeadEffect, p, {0.6f, 0.4f, 1.2f, 0.08f, {0.6f, 0.9f, 0.3f, 1}, 16});
      },
      true);
  module.Template(
      EntityExtension::EffectAssetPath(M::rocketExplosionEffect),
      [](engine::Transform* p) {
        return MatchEffects::BuildBurst(M::rocketExplosionEffect, p, {0.6f, 0.45f, 3, 0.2f, {1, 0.55f, 0.1f, 1}, 20});
      },
      true);
  module.Template(
      EntityExtension::EffectAssetPath(M::submachineShootEffect),
      [](engine::Transform* p) {
        return MatchEffects::BuildBurst(M::submachineShootEffect, p,
                                        {0.15f, 0.12f, 1.5f, 0.05f, {1, 0.9f, 0.4f, 1}, 4});
      },
      true);
  // These builders need no tuning, so they are passed as plain functions. The match display goes
  // into the group "First" and both pop-ups into "Second".
  module.Form(static_cast<int>(UIFormId::ZombieSurvivalView), module.TemplatePath("ZombieSurvivalView"), "First",
              BuildView);
  module.Form(static_cast<int>(UIFormId::ZombieSurvivalReviveView), module.TemplatePath("ZombieSurvivalReviveView"),
              "Second", BuildReviveView);
  module.Form(static_cast<int>(UIFormId::ZombieSurvivalBossDropView), module.TemplatePath("ZombieSurvivalBossDropView"),
              "Second", BuildBossDropView);
}

void ZombieSurvivalTemplates::Unregister() { GameModule::Of(GameID::ZombieSurvival).Unregister(); }

}  // namespace Vorn::Main
