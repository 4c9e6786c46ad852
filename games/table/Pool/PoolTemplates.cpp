/*
 * Builds the Pool table, balls, controls and score view in code and registers the builders with
 * the game module. Register hands over one builder for the manager, with its own copy of the
 * tuning, and one for the view. BuildManager makes the table, cue ball and rack before the
 * controls, because the controls are wired by pointer to the cue ball and the manager. Table
 * measures come from the tuning and are laid out around the root's origin.
 */
#include "games/table/Pool/PoolTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/PhysicMaterial.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/RigidbodyConstraints.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/table/Pool/PoolAimer.h"
#include "games/table/Pool/PoolBall.h"
#include "games/table/Pool/PoolCollisionChecker.h"
#include "games/table/Pool/PoolCueBall.h"
#include "games/table/Pool/PoolCueBallPosController.h"
#include "games/table/Pool/PoolManager.h"
#include "games/table/Pool/PoolManagerEntity.h"
#include "games/table/Pool/PoolPlayerController.h"
#include "games/table/Pool/PoolRefereeController.h"
#include "games/table/Pool/PoolShootController.h"
#include "games/table/Pool/PoolStick.h"
#include "games/table/Pool/PoolTargetBallController.h"
#include "games/table/Pool/PoolView.h"
#include "games/table/Pool/PoolViewScoreItem.h"
#include "match/GameCommonUtils.h"
#include "match/controller/PauseButton.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using L = FormLayout;

// Draw order, bottom up.
constexpr int kFrameOrder = 0, kClothOrder = 1, kPocketOrder = 2, kRingOrder = 3, kBallOrder = 4, kLineOrder = 5;
constexpr float kBallScale = 0.5f;  // the ball objects' scale: radius 0.25 from a unit-diameter ball
constexpr float kHideHeight = 2;    // a pocketed ball vanishes this far above its pocket, clear of it

// An empty sprite name leaves the renderer without a picture; a target ball starts that way and
// gets its picture once the rack knows its owner.
engine::SpriteRenderer* Flat(engine::Transform* parent, const std::string& name, const std::string& sprite,
                             engine::Vector2 size, int order, engine::Vector3 local = {0, 0, 0}) {
  engine::SpriteRenderer* renderer = AddFlatSprite(parent, name, size, order, local);
  if (!sprite.empty())
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(renderer, PoolTemplates::atlasName, sprite, false, "Modules");
  return renderer;
}

// A ball body: no gravity, kept on the plane of the ball centres, not turning; its collider has
// radius 0.5 before the object's scale.
void AddBallBody(engine::GameObject* ball, const PoolTuning& tuning) {
  // The cue ball and the target balls share this setup, so they have equal mass, drag and bounce.
  auto* body = ball->AddComponent<engine::Rigidbody>();
  body->SetMass(tuning.ballMass);
  body->SetDrag(tuning.ballDrag);
  body->SetAngularDrag(tuning.ballDrag);
  body->SetUseGravity(false);
  body->SetConstraints(engine::FreezePositionY | engine::FreezeRotation);
  auto* collider = ball->AddComponent<engine::SphereCollider>();
  // Scaled by 0.5 this gives the 0.25 that the shot and aim code fall back on when there is no
  // manager.
  collider->SetRadius(0.5f);
  collider->SetMaterial({0, 0, tuning.ballBounciness});
}

// Serves as the rack's ball factory. Owner and picture are left for GenerateBalls to fill in.
engine::GameObject* BuildBall(const PoolTuning& tuning, engine::Transform* parent) {
  engine::GameObject* ball = engine::GameObject::Create("PoolBall", parent);
  ball->SetTag(PoolTargetBallController::ballTag);
  ball->transform()->SetLocalScale(engine::Vector3(kBallScale));
  AddBallBody(ball, tuning);
  ball->AddComponent<PoolBall>();
  Flat(ball->transform(), "Picture", "", {1, 1}, kBallOrder);
  return ball;
}

void BuildTable(const PoolTuning& tuning, PoolManager* manager, engine::Transform* root) {
  engine::Transform* table = engine::GameObject::Create("Table", root)->transform();
  const float hw = tuning.halfWidth, hl = tuning.halfLength, rail = tuning.railThickness;
  // The frame round the cloth takes the colour of the seat at turn.
  manager->bg = Flat(table, "Bg", "frame", {2 * (hw + rail), 2 * (hl + rail)}, kFrameOrder, {0, -0.1f, 0});
  // Lies just above the frame, which is larger by one rail thickness on each side and so shows as
  // a border.
  Flat(table, "Cloth", "cloth", {2 * hw, 2 * hl}, kClothOrder, {0, -0.05f, 0});
  const engine::PhysicMaterial railMaterial{0, 0, tuning.railBounciness};
  struct Rail {
    engine::Vector3 at, size;
  };
  // Each rail's inner face lies on the cloth's edge: with a half width of 3 and a thickness of 0.5
  // the centre is at 3.25 and the face at 3. Both pairs reach over the corners, leaving no gap
  // there. A height of 1 centred at 0.25 spans -0.25 to 0.75, well around the balls.
  const Rail rails[] = {{{-(hw + rail / 2), 0.25f, 0}, {rail, 1, 2 * (hl + rail)}},
                        {{hw + rail / 2, 0.25f, 0}, {rail, 1, 2 * (hl + rail)}},
                        {{0, 0.25f, hl + rail / 2}, {2 * (hw + rail), 1, rail}},
                        {{0, 0.25f, -(hl + rail / 2)}, {2 * (hw + rail), 1, rail}}};
  for (int i = 0; i < 4; ++i) {
    // The rails are colliders only; the frame's picture already covers their area.
    engine::GameObject* r = engine::GameObject::Create("Rail" + std::to_string(i), table);
    r->transform()->SetLocalPosition(rails[i].at);
    auto* box = r->AddComponent<engine::BoxCollider>();
    box->SetSize(rails[i].size);
    box->SetMaterial(railMaterial);
  }
  for (size_t i = 0; i < tuning.pockets.size(); ++i) {
    engine::GameObject* pocket = engine::GameObject::Create("Pocket" + std::to_string(i), table);
    pocket->transform()->SetLocalPosition(tuning.pockets[i]);
    auto* trigger = pocket->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(tuning.pocketRadius);
    // As a trigger the pocket lets a ball roll in instead of bouncing it off.
    trigger->SetIsTrigger(true);
    // The hole is drawn wider than the trigger: a pocket radius of 0.5 gives a picture 1.3 across
    // over a trigger 1 across.
    Flat(pocket->transform(), "Hole", "pocket", engine::Vector2(2.6f * tuning.pocketRadius), kPocketOrder);
    auto* checker = pocket->AddComponent<PoolCollisionChecker>();
    checker->m_hidePos = engine::GameObject::Create("HidePos", pocket->transform())->transform();
    checker->m_hidePos->SetLocalPosition({0, kHideHeight, 0});
    // The flash lies 0.1 below the hiding point, so 1.9 above the pocket, and stays inactive until
    // something shows it.
    engine::SpriteRenderer* effect =
        Flat(pocket->transform(), "Effect", "pocket_flash", engine::Vector2(6 * tuning.pocketRadius), kRingOrder,
             {0, kHideHeight - 0.1f, 0});
    checker->effectObj = effect->gameObject();
    checker->effectObj->SetActive(false);
  }
}

engine::GameObject* BuildCueBall(const PoolTuning& tuning, engine::Transform* root) {
  engine::GameObject* cue = engine::GameObject::Create("CueBall", root);
  cue->SetTag(PoolCueBall::tag);
  cue->transform()->SetLocalScale(engine::Vector3(kBallScale));
  AddBallBody(cue, tuning);
  auto* ball = cue->AddComponent<PoolCueBall>();
  Flat(cue->transform(), "Picture", "cueball", {1, 1}, kBallOrder);
  ball->m_cueBallIndicator = Flat(cue->transform(), "Indicator", "indicator", {1.3f, 1.3f}, kRingOrder, {0, -0.02f, 0});
  // The indicator starts both at zero scale and inactive, so showing it takes a scale as well as
  // activation.
  ball->m_cueBallIndicator->transform()->SetLocalScale(engine::Vector3(0));
  ball->m_cueBallIndicator->gameObject()->SetActive(false);
  // The cue ball is handed over inactive and must be activated before it can be played.
  cue->SetActive(false);
  return cue;
}

// Both ends start at the same point, so the line has no length until its positions are set.
engine::GameObject* Line(engine::Transform* parent, const std::string& name, engine::Color colour, float width) {
  engine::GameObject* line = engine::GameObject::Create(name, parent);
  auto* lr = line->AddComponent<engine::LineRenderer>();
  lr->SetWidth(width, width);
  lr->SetColors(colour, colour);
  lr->sortingOrder = kLineOrder;
  lr->SetPositions({{0, 0.3f, 0}, {0, 0.3f, 0}});
  return line;
}

// The aimer and the controllers share one object, which the turn state machine's component lookup
// in Start relies on. The order here lets each component be linked to ones already made.
void BuildControls(PoolManager* manager, engine::Transform* root, engine::GameObject* cue) {
  engine::GameObject* controls = engine::GameObject::Create("Controls", root);
  auto* aimer = controls->AddComponent<PoolAimer>();
  aimer->m_cueBall = cue;
  aimer->m_aimDirectionLine = Line(controls->transform(), "AimLine", engine::Color(1, 1, 1, 0.85f), 0.06f);
  aimer->m_powerLine = Line(controls->transform(), "PowerLine", engine::Color(1, 0.84f, 0.2f, 0.9f), 0.1f);
  engine::GameObject* stickObject = engine::GameObject::Create("Stick", controls->transform());
  auto* stick = stickObject->AddComponent<PoolStick>();
  stick->_bumper = engine::GameObject::Create("Bumper", stickObject->transform());
  stick->_tip = engine::GameObject::Create("Tip", stickObject->transform());
  // The two markers exist to be measured: being 3 apart, they give the stick its length in Start.
  // The picture is 3 long and centred at 1.5, so it spans the same stretch.
  stick->_tip->transform()->SetLocalPosition({0, 0, 3});
  stick->_sprite =
      Flat(stickObject->transform(), "Picture", "stick", {0.12f, 3}, kLineOrder, {0, 0, 1.5f})->gameObject();
  auto* shoot = controls->AddComponent<PoolShootController>();
  shoot->_poolStick = stick;
  shoot->m_aimer = aimer;
  shoot->m_cueBall = cue;
  // Read back from the manager, so the tuning has to be set on it before the controls are built.
  shoot->m_maxPower = manager->tuning().maxPower;
  auto* placement = controls->AddComponent<PoolCueBallPosController>();
  placement->m_cueBall = cue->GetComponent<PoolCueBall>();
  auto* referee = controls->AddComponent<PoolRefereeController>();
  // The referee and the turn state machine get the same placement controller, so its finish
  // callback both clears the foul and returns the turn to shooting.
  referee->m_cueBallPositionController = placement;
  auto* player = controls->AddComponent<PoolPlayerController>();
  player->m_refereeController = referee;
  player->m_shootController = shoot;
  player->m_cueBallPositionController = placement;
  // The manager gets direct links to the turn state machine and the shoot controller.
  manager->m_playerController = player;
  manager->m_shootController = shoot;
}

engine::GameObject* BuildManager(const PoolTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("PoolManager", parent);
  auto* manager = root->AddComponent<PoolManager>();
  // Has to come before BuildControls, which takes the maximum power from the manager.
  manager->SetTuning(tuning);
  BuildTable(tuning, manager, root->transform());
  engine::GameObject* cue = BuildCueBall(tuning, root->transform());
  manager->_cueBall = cue;
  engine::GameObject* rackObject = engine::GameObject::Create("Rack", root->transform());
  // The rack's slots are local to this object, so moving it moves the whole rack.
  rackObject->transform()->SetLocalPosition(tuning.rackPosition);
  auto* rack = rackObject->AddComponent<PoolTargetBallController>();
  // The factory outlives this call, so it captures the tuning by value; a reference could dangle.
  rack->ballPrefab = [tuning](engine::Transform* p) { return BuildBall(tuning, p); };
  rack->ballPrefabScale = kBallScale;
  // The aim measures from this transform; left null, it would take the cue ball to be at the
  // origin.
  rack->cueBallTf = cue->transform();
  // The computer aims at these points and not at the pocket objects, so the tuning can place them
  // apart from the pocket centres.
  for (size_t i = 0; i < tuning.aimPoints.size(); ++i) {
    engine::Transform* aim = engine::GameObject::Create("Aim" + std::to_string(i), root->transform())->transform();
    aim->SetLocalPosition(tuning.aimPoints[i]);
    rack->targetItemTfs.push_back(aim);
  }
  manager->_targetBallController = rack;
  manager->_hitPoint =
      Flat(root->transform(), "HitPoint", "hitpoint", {0.16f, 0.16f}, kLineOrder, {0, 0.3f, -20})->gameObject();
  BuildControls(manager, root->transform(), cue);
  return root;
}

// A seat's badge: its pocketed balls on a panel in the seat's colour.
void BuildBadge(engine::RectTransform* root, int seat) {
  // The name carries the seat number, counted from 1 like the ball owners.
  engine::RectTransform* badge = L::Place(root, "Player" + std::to_string(seat), {1, 0}, {0, 0}, {96, 80});
  L::Paint(badge, GameCommonUtils::GetPlayerColor(seat), false);
  engine::Text* score = L::Label(badge, "Score", "0", L::Centre, {0, 0}, {90, 74}, L::TitleSize);
  badge->gameObject()->AddComponent<PoolViewScoreItem>()->_scoreText = score;
  // In its corner from the start; the form places it again for the match it opens with.
  GameCommonUtils::SetClockwiseFourPlayerUIPosition(badge, seat, PoolView::offsetX, PoolView::offsetY);
}

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = L::Fill(parent, "PoolView");
  // Badges are made for four seats whatever the match's seat count, because the builder is not
  // told it.
  for (int seat = 1; seat <= 4; ++seat) BuildBadge(root, seat);
  // In the band below the table, between the seats' badges.
  PauseButton::Add(root, {0.5f, 0}, {0, 52}, {84, 84});
  // Added last, when the badges and the pause button already exist as children.
  root->gameObject()->AddComponent<PoolView>();
  return root->gameObject();
}

}  // namespace

void PoolTemplates::Register() { Register(PoolTuning::Load()); }

void PoolTemplates::Register(const PoolTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::Pool);
  // Drops an earlier registration first, so registering again, say with other tuning, replaces the
  // builders instead of adding to them.
  module.Unregister();
  // The tuning is copied into the builder, so later changes to the caller's object do not reach
  // it.
  module.ManagerEntity<PoolManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Form(static_cast<int>(UIFormId::PoolView), module.TemplatePath("PoolView"), "First", BuildView);
  // Loaded ahead, so the first match is drawn with its pictures from the start.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(atlasName, "Modules");
}

void PoolTemplates::Unregister() { GameModule::Of(GameID::Pool).Unregister(); }

}  // namespace Vorn::Main
