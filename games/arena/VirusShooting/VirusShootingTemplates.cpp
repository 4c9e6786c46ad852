/*
 * Builds the object trees of the VirusShooting match and registers them with the game's module
 * under the paths the manager and the HUD form use. Each Build function assembles one template
 * from sprites, labels and triggers, sized by the tuning where it takes one. Child names, their
 * order and the fields filled in here are a contract with the entity and view classes: the ship,
 * for example, finds its shield and shoot points by name. Register first clears the module's
 * earlier registrations, then hands over the builders.
 */
#include "games/arena/VirusShooting/VirusShootingTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/arena/VirusShooting/VirusShootingBuffEntity.h"
#include "games/arena/VirusShooting/VirusShootingBulletEntity.h"
#include "games/arena/VirusShooting/VirusShootingEnemyEntity.h"
#include "games/arena/VirusShooting/VirusShootingItem.h"
#include "games/arena/VirusShooting/VirusShootingManager.h"
#include "games/arena/VirusShooting/VirusShootingManagerEntity.h"
#include "games/arena/VirusShooting/VirusShootingPlayerEntity.h"
#include "games/arena/VirusShooting/VirusShootingTuning.h"
#include "games/arena/VirusShooting/VirusShootingView.h"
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

constexpr const char* kAtlas = VirusShootingManager::atlasName;

// Sorting orders, back to front.
enum Order { kBackdrop = 0, kCold = 1, kBuff = 3, kBullet = 4, kVirus = 5, kShip = 6, kShield = 7, kLabel = 8 };

// Adds a flat sprite child and fills it from the match's atlas. The size is in world units, and
// the order decides what covers what.
engine::SpriteRenderer* AddSprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                  engine::Vector2 size, int order, engine::Vector3 local = {0, 0, 0}) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent->transform(), name, size, order, local);
  // Without a sprite name the renderer is left as AddFlatSprite() made it.
  if (!sprite.empty()) Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, kAtlas, sprite, false, "Modules");
  return renderer;
}

// A number lying on the field, readable from the camera above.
engine::TextMesh* AddLabel(engine::GameObject* parent, const std::string& name, float height) {
  engine::GameObject* label = engine::GameObject::Create(name, parent->transform());
  // Slightly above the ground, then tipped by 90 degrees about x so that the text lies flat.
  label->transform()->SetLocalPosition({0, 0.1f, 0});
  label->transform()->SetLocalEulerAngles({90, 0, 0});
  auto* text = label->AddComponent<engine::TextMesh>();
  text->fontSize = 30;
  // The font size stays fixed and the character size carries the scale: a height of 0.6 gives 0.2.
  text->characterSize = height / 3.0f;
  text->color = engine::Color::White();
  text->sortingOrder = kLabel;
  return text;
}

// Puts layer, collider and, if asked, a body on the root, where the entity itself sits. The layer
// settles which kinds meet at all. The body is kinematic because the entities set their positions
// themselves, so physics must not push them.
void AddTrigger(engine::GameObject* root, float radius, bool body, VirusShootingManager::Kind kind) {
  root->SetLayer(VirusShootingManager::Layer(kind));
  if (body) root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* sphere = root->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetIsTrigger(true);
}

// Builds the match's root: backdrop, frost overlay, manager component and field fit. The manager
// is given its tuning here because the ships read their speeds and times from it when they are
// shown.
engine::GameObject* BuildManager(const VirusShootingTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VirusShootingManager", parent);
  // The dark field and, over it, the frost overlay shown while the viruses are slowed.
  AddSprite(root, "Backdrop", "backdrop", {12, 20}, kBackdrop, {0, -0.2f, 0});
  // At -0.1 the overlay lies above the backdrop at -0.2 and below the ground plane at 0, and its
  // sorting order keeps it behind pickups, bullets, viruses and ships.
  engine::SpriteRenderer* cold = AddSprite(root, "ColdObj", "cold", {12, 20}, kCold, {0, -0.1f, 0});
  auto* manager = root->AddComponent<VirusShootingManager>();
  manager->SetTuning(tuning);
  // The manager gets the overlay by pointer, so it can be switched on later although it starts
  // inactive.
  manager->SetColdObject(cold->gameObject());
  cold->gameObject()->SetActive(false);
  // The field with the ships' start points stays clear of the seats' sticks and the pause button.
  FieldFit::Attach(root,
                   {{VirusShootingManager::fieldMinX, VirusShootingManager::fieldMinZ},
                    {VirusShootingManager::fieldMaxX, VirusShootingManager::fieldMaxZ}},
                   tuning.playerPoints);
  return root;
}

engine::GameObject* BuildPlayer(const VirusShootingTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VirusShootingPlayer", parent);
  // The trigger is smaller than the picture: a ship of size 1 has a radius of 0.4 against a half
  // width of 0.5, so grazing the sprite's edge does not count as a touch.
  AddTrigger(root, tuning.shipSize * 0.4f, true, VirusShootingManager::Kind::Ship);
  // The body first: the ship's sprite is the first among its children.
  AddSprite(root, "Body", "player1", {tuning.shipSize, tuning.shipSize}, kShip);
  // The ship looks this child up by the name "HitableShield"; under another name it would find no
  // shield to show. It starts off and is switched on by StartInvincibility().
  AddSprite(root, "HitableShield", "shield", {tuning.shipSize * 1.5f, tuning.shipSize * 1.5f}, kShield)
      ->gameObject()
      ->SetActive(false);
  // Starts off, because the number is wanted just during the countdown after a death.
  AddLabel(root, "TimeTxt", tuning.shipSize * 0.8f)->gameObject()->SetActive(false);
  // Five shoot points at the nose: the centre, then the inner and the outer pair.
  engine::GameObject* points = engine::GameObject::Create("ShootPoint", root->transform());
  const float f = tuning.shootPointForward, s = tuning.shootPointSpread;
  // This order must match the level table in the ship's InitShootPos(): index 0 is the centre, 1
  // and 2 the inner pair, 3 and 4 the outer pair. With a spread of 0.2 the offsets are 0, 0.2,
  // -0.2, 0.4 and -0.4.
  const float offsets[] = {0, s, -s, 2 * s, -2 * s};
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(i), points->transform());
    // Forward is +x, the direction of fire, and the spread runs along z, across the field.
    point->transform()->SetLocalPosition({f, 0, offsets[i]});
  }
  return root;
}

engine::GameObject* BuildEnemy(const VirusShootingTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VirusShootingEnemy", parent);
  // Again a little smaller than the sprite: 0.42 of the size against a half width of 0.5.
  AddTrigger(root, tuning.virusSize * 0.42f, true, VirusShootingManager::Kind::Virus);
  AddSprite(root, "Body", "guaiwu1", {tuning.virusSize, tuning.virusSize}, kVirus);
  // Unlike the ship's countdown, this label stays active from the start.
  AddLabel(root, "HpTxt", tuning.virusSize * 0.5f);
  return root;
}

// Builds the bullet as a dot, half as long again in the direction of flight as it is high, with a
// short particle trail: a radius of 0.1 gives 0.3 by 0.2.
engine::GameObject* BuildBullet(const VirusShootingTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VirusShootingBullet", parent);
  // No physics body: the bullet tests its overlap with the viruses itself.
  AddSprite(root, "Dot", "bullet", {tuning.bulletRadius * 3, tuning.bulletRadius * 2}, kBullet);
  engine::GameObject* trail = engine::GameObject::Create("Trail", root->transform());
  auto* particles = trail->AddComponent<engine::ParticleSystem>();
  particles->main.startLifetime = 0.12f;
  particles->main.startSpeed = 0;
  particles->main.startSize = tuning.bulletRadius * 1.5f;
  // A cap with room to spare: 30 particles a second living 0.12 s make about 4 at a time.
  particles->main.maxParticles = 8;
  particles->emission.rateOverTime = 30;
  particles->shape.enabled = false;
  return root;
}

engine::GameObject* BuildBuff(const VirusShootingTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("VirusShootingBuff", parent);
  // No body here: the ship, the one kind a pickup meets, brings its own. The radius is half the
  // icon, so the whole width can be collected.
  AddTrigger(root, tuning.buffSize * 0.5f, false, VirusShootingManager::Kind::Buff);
  AddSprite(root, "Icon", "daoju1", {tuning.buffSize, tuning.buffSize}, kBuff);
  return root;
}

engine::GameObject* BuildSplit(engine::Transform* parent) {
  return MatchEffects::BuildBurst(VirusShootingManager::splitEffectName, parent,
                                  {0.5f, 0.35f, 2.5f, 0.14f, {0.55f, 0.95f, 0.35f, 1}, 14});
}

engine::GameObject* BuildRoundFire(engine::Transform* parent) {
  return MatchEffects::BuildBurst(VirusShootingManager::deathEffectName, parent,
                                  {0.6f, 0.45f, 3, 0.2f, {1, 0.55f, 0.1f, 1}, 20});
}

using L = FormLayout;

// Builds the HUD form: a badge for each of the four seats and a strip with the wave and the
// hearts. The builder gets no player count, so all four badges are made whatever the match's size.
engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "VirusShootingView");
  for (int seat = 1; seat <= 4; ++seat) {
    engine::RectTransform* badge = engine::RectTransform::CreateObject("Item" + std::to_string(seat), root);
    badge->SetSizeDelta({76, 200});
    GameCommonUtils::SetObliqueFourPlayerUIPosition(badge, seat, VirusShootingView::itemOffsetX,
                                                    VirusShootingView::itemOffsetY);
    engine::Image* bg = L::Paint(badge, GameCommonUtils::GetPlayerColor(seat), false);
    // Turned towards the players at the top edge; from the edge inwards: ship, score, marks.
    engine::RectTransform* content = L::Fill(badge, "Content");
    // Turns the content alone; the badge and its painted background keep the placement made for
    // the seat.
    if (seat == 2 || seat == 4) content->SetLocalEulerAngles({0, 0, 180});
    // Ship and score are anchored to the bottom edge of the content and the two marks to its top
    // edge, side by side at 18 units left and right of the centre.
    L::Picture(content, "Ship", std::string(kAtlas) + "/player" + std::to_string(seat), {0.5f, 0}, {0, 28}, {44, 44});
    engine::Text* score = L::Label(content, "Score", "0", {0.5f, 0}, {0, 78}, {74, 40}, 28);
    engine::RectTransform* fire = L::Place(content, "FireRate", {0.5f, 1}, {-18, -54}, {38, 56});
    L::Picture(fire, "Icon", std::string(kAtlas) + "/mark_fire", {0.5f, 1}, {0, -14}, {26, 26});
    engine::Text* fireText = L::Label(fire, "Level", "0", {0.5f, 0}, {0, 12}, {38, 22}, 20);
    engine::RectTransform* damage = L::Place(content, "Damage", {0.5f, 1}, {18, -54}, {38, 56});
    L::Picture(damage, "Icon", std::string(kAtlas) + "/mark_damage", {0.5f, 1}, {0, -14}, {26, 26});
    engine::Text* damageText = L::Label(damage, "Level", "0", {0.5f, 0}, {0, 12}, {38, 22}, 20);
    auto* item = badge->gameObject()->AddComponent<VirusShootingItem>();
    // The item receives its parts as pointers, so names and nesting inside the badge can change
    // without touching it, as long as these fields are filled.
    item->_scoreTxt = score;
    item->_fireRateTxt = fireText;
    item->_damageTxt = damageText;
    // The root of the mark, which holds both icon and level, so switching it acts on both
    // together.
    item->_fireRateObj = fire->gameObject();
    item->_damageObj = damage->gameObject();
    item->_scoreBg = bg;
  }
  auto* view = root->gameObject()->AddComponent<VirusShootingView>();
  // The wave and the shared hearts in a strip at the top centre, between the top badges.
  engine::RectTransform* strip = L::Place(root, "Top", {0.5f, 1}, {0, -86}, {100, 120});
  L::Paint(strip, engine::Color(0, 0, 0, 0.35f), false);
  view->_waveText = L::Label(strip, "Wave", "Wave 0", {0.5f, 1}, {0, -30}, {98, 44}, 22);
  // Places the hearts at -31, 0 and 31. The (i - 1) centres a row of exactly three, so another
  // maxHearts would need a different offset.
  for (int i = 0; i < VirusShootingManager::maxHearts; ++i) {
    engine::Image* heart = L::Picture(strip, "Heart" + std::to_string(i + 1), std::string(kAtlas) + "/heart", {0.5f, 0},
                                      {static_cast<float>(i - 1) * 31, 30}, {28, 28});
    // Stored from left to right: index 0 is "Heart1".
    view->_objHearts.push_back(heart->gameObject());
  }
  return root->gameObject();
}

}  // namespace

std::string VirusShootingTemplates::ManagerPath() {
  return GameModule::Of(GameID::VirusShooting).TemplatePath("VirusShootingManager");
}
std::string VirusShootingTemplates::ViewPath() {
  return GameModule::Of(GameID::VirusShooting).TemplatePath("VirusShootingView");
}

// Loads the tuning anew on each call; the other overload takes one from the caller instead.
void VirusShootingTemplates::Register() { Register(VirusShootingTuning::Load()); }

// Registers the manager, the four entity templates, the two effects and the HUD form. Each tuned
// builder captures its own copy of the tuning, because the reference passed in may be gone when a
// template is built, as with the temporary from Load(). Later changes to the caller's tuning
// therefore have no effect until the next Register().
void VirusShootingTemplates::Register(const VirusShootingTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::VirusShooting);
  // Clears first, so registering again with another tuning replaces the old builders rather than
  // adding to them.
  module.Unregister();
  module.ManagerEntity<VirusShootingManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(VirusShootingManager::_playerPrePath,
                  [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Template(VirusShootingManager::_enemyPrePath,
                  [tuning](engine::Transform* p) { return BuildEnemy(tuning, p); });
  module.Template(VirusShootingManager::_bulletPrePath,
                  [tuning](engine::Transform* p) { return BuildBullet(tuning, p); });
  module.Template(VirusShootingManager::_buffPrePath, [tuning](engine::Transform* p) { return BuildBuff(tuning, p); });
  // Effects another game may show too: whichever registers first keeps its builder.
  module.Template(EntityExtension::EffectAssetPath(VirusShootingManager::splitEffectName), BuildSplit, true);
  module.Template(EntityExtension::EffectAssetPath(VirusShootingManager::deathEffectName), BuildRoundFire, true);
  // Ties the form's id to the same path that ViewPath() returns, so both must keep coming from one
  // place.
  module.Form(static_cast<int>(UIFormId::VirusShootingView), ViewPath(), "First", BuildView);
}

void VirusShootingTemplates::Unregister() { GameModule::Of(GameID::VirusShooting).Unregister(); }

}  // namespace Vorn::Main
