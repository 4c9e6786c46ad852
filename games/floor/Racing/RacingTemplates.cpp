/*
 * Builds the object trees of the race manager, a car and the clock form, and registers each
 * builder with the game's module. The manager and car builders carry their own copy of the tuning,
 * so whatever they build later uses the numbers given at registration; the form's builder needs
 * none. In the car and form trees the children come first and the main component last. Registering
 * clears the module's earlier registrations first, so it can be repeated with another tuning.
 */
#include "games/floor/Racing/RacingTemplates.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/RigidbodyConstraints.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "games/floor/Racing/RacingCarEffectsController.h"
#include "games/floor/Racing/RacingManager.h"
#include "games/floor/Racing/RacingManagerEntity.h"
#include "games/floor/Racing/RacingPlayerEntity.h"
#include "games/floor/Racing/RacingTuning.h"
#include "games/floor/Racing/RacingView.h"
#include "match/GameCommonUtils.h"
#include "match/kit/FlatSprite.h"
#include "match/kit/GameModule.h"
#include "shell/FormLayout.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr const char* kAtlas = RacingPlayerEntity::atlasName;
// Sorting orders of the car's sprites, above the track's.
constexpr int kTrailOrder = 3;
constexpr int kCarOrder = 5;
// Between the trails (3) and the car's picture (5), so the smoke covers the trails but is hidden
// where it lies under the car.
constexpr int kExhaustOrder = 4;
constexpr float kCarHeight = 1;
// A released car coasts to a stop; a driven one has its velocity set every frame.
constexpr float kCarDrag = 2;

// The track check runs each time a manager is built. Dropped tracks are logged as errors and
// building goes on, so the list handed over may be shorter than the tuning's, or empty.
engine::GameObject* BuildManager(const RacingTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("RacingManager", parent);
  auto* manager = root->AddComponent<RacingManager>();
  std::vector<std::string> warnings;
  std::vector<RacingTrack> tracks = RacingTrack::Usable(tuning.tracks, warnings);
  for (const std::string& warning : warnings) engine::Log::Error("Racing: " + warning);
  // The tuning still holds its unfiltered track list, so the usable tracks go along as a separate
  // argument.
  manager->SetTuning(tuning, std::move(tracks));
  return root;
}

engine::GameObject* BuildPlayer(const RacingTuning& tuning, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("RacingPlayer", parent);
  root->SetTag(RacingPlayerEntity::playerTag);
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->SetMass(tuning.carMass);
  body->SetDrag(kCarDrag);
  body->SetAngularDrag(8);
  body->SetUseGravity(false);
  // Leaves movement along x and z and turning about y: a collision can push or spin the car but
  // not lift or tip it.
  body->SetConstraints(engine::FreezePositionY | engine::FreezeRotationX | engine::FreezeRotationZ);
  const float w = tuning.carHalfWidth, l = tuning.carHalfLength;
  // The tuning holds half sizes, hence the doubling: 1 and 1.8 give a box 2 wide and 3.6 long. The
  // picture below uses the same footprint, so what is seen matches what collides.
  root->AddComponent<engine::BoxCollider>()->SetSize({2 * w, kCarHeight, 2 * l});
  engine::SpriteRenderer* picture = AddFlatSprite(root->transform(), "Sprite", {2 * w, 2 * l}, kCarOrder);
  Vorn::UIUtils::ReplaceSpriteRendererInAtlas(picture, kAtlas, "Player1", false, "Modules");
  auto* effects = root->AddComponent<RacingCarEffectsController>();
  // Two tyre trails behind the rear wheels.
  for (int side = -1; side <= 1; side += 2) {
    // Sizes and places scale with the car. With halves 1 and 1.8 a trail is 0.3 by 2.88, placed at
    // x -0.6 or 0.6 and z -2.52, behind the car's rear edge at -1.8.
    engine::SpriteRenderer* trail = AddFlatSprite(root->transform(), "Trail", {0.3f * w, 1.6f * l}, kTrailOrder,
                                                  {0.6f * w * static_cast<float>(side), 0, -1.4f * l});
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(trail, kAtlas, "trail", false, "Modules");
    // Trails start hidden; the effects component keeps the objects so that they can be switched
    // later.
    trail->gameObject()->SetActive(false);
    effects->_trails.push_back(trail->gameObject());
  }
  engine::GameObject* exhaust = engine::GameObject::Create("Exhaust", root->transform());
  exhaust->transform()->SetLocalPosition({0, 0, -l});
  auto* smoke = exhaust->AddComponent<engine::ParticleSystem>();
  smoke->main.startLifetime = 0.4f;
  smoke->main.startSpeed = 1.5f;
  smoke->main.startSize = 0.5f * w;
  smoke->main.startColor = engine::Color(0.75f, 0.75f, 0.8f, 0.7f);
  smoke->main.maxParticles = 16;
  // At 24 particles a second living 0.4 s, about 10 are alive at once, below the cap of 16.
  // Raising the rate or the lifetime much further needs a higher cap too.
  smoke->emission.rateOverTime = 24;
  smoke->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
  smoke->shape.radius = 0.2f * w;
  if (auto* smokeRenderer = exhaust->GetComponent<engine::ParticleSystemRenderer>())
    smokeRenderer->sortingOrder = kExhaustOrder;
  exhaust->SetActive(false);
  effects->_carExhaust = exhaust;
  // Added last, when the body, collider and effects are already on the object for the entity to
  // find.
  root->AddComponent<RacingPlayerEntity>();
  return root;
}

engine::GameObject* BuildView(engine::Transform* parent) {
  engine::RectTransform* root = engine::RectTransform::CreateObject("RacingView", parent);
  // Anchors at opposite corners with no size difference stretch the form over its whole parent.
  root->SetAnchors({0, 0}, {1, 1});
  root->SetSizeDelta({0, 0});
  for (int seat = 1; seat <= 4; ++seat) {
    // The seat number ends the name, "Clock1" to "Clock4". RacingView::OnInit finds the clocks by
    // these names, so both places must change together.
    engine::RectTransform* clock =
        engine::RectTransform::CreateObject(RacingView::clockName + std::to_string(seat), root);
    clock->SetSizeDelta({150, 56});
    // The view binds its seat HUD with the same two offsets, which keeps the built position and
    // the HUD's in step.
    GameCommonUtils::SetObliqueFourPlayerUIPosition(clock, seat, RacingView::itemOffsetX, RacingView::itemOffsetY);
    auto* bg = clock->gameObject()->AddComponent<engine::Image>();  // the seat's colour
    bg->SetCornerRadius(18);
    bg->SetRaycastTarget(false);  // the sticks below take every touch
    engine::Text* text =
        FormLayout::Label(clock, RacingView::textName, "00:00", FormLayout::Centre, {0, 0}, {140, 52}, 34);
    // The clocks at the top edge face the players sitting there.
    if (seat == 2 || seat == 4) engine::RectTransform::Of(text->gameObject())->SetLocalEulerAngles({0, 0, 180});
    // Clocks start hidden, so a seat without a car shows none unless the view's seat HUD turns it
    // on.
    clock->gameObject()->SetActive(false);
  }
  root->gameObject()->AddComponent<RacingView>();
  return root->gameObject();
}

}  // namespace

std::string RacingTemplates::ManagerPath() { return GameModule::Of(GameID::Racing).TemplatePath("RacingManager"); }
std::string RacingTemplates::ViewPath() { return GameModule::Of(GameID::Racing).TemplatePath("RacingView"); }

void RacingTemplates::Register() { Register(RacingTuning::Load()); }

void RacingTemplates::Register(const RacingTuning& tuning) {
  GameModule& module = GameModule::Of(GameID::Racing);
  module.Unregister();
  // The tuning is captured by value because the builders run after this call has returned, and
  // Register() passes a temporary that is gone by then.
  module.ManagerEntity<RacingManagerEntity>([tuning](engine::Transform* p) { return BuildManager(tuning, p); });
  module.Template(RacingManager::_playerEntityPath, [tuning](engine::Transform* p) { return BuildPlayer(tuning, p); });
  module.Form(static_cast<int>(UIFormId::RacingView), ViewPath(), "First", BuildView);
  // Loaded ahead, so the first race's track and cars are drawn from the start.
  if (engine::Engine::Current() != nullptr) Vorn::UIUtils::LoadAtlas(kAtlas, "Modules");
}

void RacingTemplates::Unregister() { GameModule::Of(GameID::Racing).Unregister(); }

}  // namespace Vorn::Main
