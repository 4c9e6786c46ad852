#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/AtlasRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

SpriteRenderer* NewRenderer(const std::string& name) {
  return GameObject::Create(name)->AddComponent<SpriteRenderer>();
}

TEST(AtlasLateBinding, RenderersWaitingForOneAtlasShareOneLoadAndFillInOrder) {
  Engine eng;
  auto& reg = AtlasRegistry::Get();
  reg.loadFrames = 2;
  SpriteRenderer* a = NewRenderer("a");
  SpriteRenderer* b = NewRenderer("b");
  a->SetSprite("Pool", "qiu_1");
  b->SetSprite("Pool", "qiu_2");
  EXPECT_EQ(reg.loadsStarted(), 1);
  EXPECT_TRUE(a->waitingForAtlas());
  EXPECT_EQ(a->sprite(), nullptr);  // never inside the call
  eng.Step();
  EXPECT_EQ(a->sprite(), nullptr);
  eng.Step();
  ASSERT_NE(a->sprite(), nullptr);
  EXPECT_EQ(a->sprite()->name(), "qiu_1");
  EXPECT_EQ(b->sprite()->name(), "qiu_2");
  EXPECT_EQ(a->sprite()->atlasName(), "Pool");
  EXPECT_FALSE(a->waitingForAtlas());
  // Loaded now: a new request is answered at once, and the same name gives the same sprite.
  SpriteRenderer* c = NewRenderer("c");
  c->SetSprite("Pool", "qiu_1");
  EXPECT_EQ(c->sprite(), a->sprite());
  EXPECT_EQ(reg.loadsStarted(), 1);
  // The drawn size comes with the sprite: 128 px at 100 px per unit.
  EXPECT_FLOAT_EQ(c->size().x, 1.28f);
}

TEST(AtlasLateBinding, LaterChoicesAndDestroyedRenderersAreSafe) {
  Engine eng;
  auto& reg = AtlasRegistry::Get();
  SpriteRenderer* keep = NewRenderer("keep");
  SpriteRenderer* gone = NewRenderer("gone");
  keep->SetSprite("Cars", "car_1");
  keep->SetSprite("Cars", "car_2");  // the second request wins
  gone->SetSprite("Cars", "car_1");
  GameObject::DestroyImmediate(gone->gameObject());
  SpriteRenderer* direct = NewRenderer("direct");
  direct->SetSprite("Cars", "car_3");
  direct->SetSprite(std::make_shared<Sprite>("mine", "", Rect{0, 0, 50, 50}));  // wins over the wait
  // A copy made while waiting gets its sprite too.
  GameObject* copy = GameObject::Instantiate(keep->gameObject());
  eng.Step();
  EXPECT_EQ(keep->sprite()->name(), "car_2");
  ASSERT_NE(copy->GetComponent<SpriteRenderer>()->sprite(), nullptr);
  EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sprite()->name(), "car_2");
  EXPECT_EQ(direct->sprite()->name(), "mine");
  EXPECT_EQ(reg.loadsStarted(), 1);
}

TEST(AtlasLateBinding, AtlasFilesListTheirSpritesAndBadFilesFail) {
  auto dir = std::filesystem::temp_directory_path() / ("vorn_atlas_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Modules/Racing/Atlas");
  std::ofstream(dir / "Modules/Racing/Atlas/Racing.json")
      << R"({"pixelsPerUnit": 200, "sprites": {"Player1": [64, 32]}})";
  std::ofstream(dir / "Modules/Racing/Atlas/Broken.json") << "{not json";
  auto& assets = AssetRegistry::Get();
  std::string oldRoot = assets.dataRoot();
  assets.SetDataRoot(dir.string());
  {
    Engine eng;
    auto& reg = AtlasRegistry::Get();
    std::shared_ptr<SpriteAtlas> racing;
    std::string brokenError = "none";
    int brokenCalls = 0;
    reg.Load("Racing", "Assets/GameMain/VResources/Modules/Racing/Atlas/Racing.json",
             [&](std::shared_ptr<SpriteAtlas> a, const std::string&) { racing = a; });
    Log::ResetCounts();
    reg.Load("Broken", "Assets/GameMain/VResources/Modules/Racing/Atlas/Broken.json",
             [&](std::shared_ptr<SpriteAtlas> a, const std::string& e) {
               ++brokenCalls;
               brokenError = a ? "loaded" : e;
             });
    eng.Step();
    ASSERT_NE(racing, nullptr);
    auto p1 = racing->GetSprite("Player1");
    ASSERT_NE(p1, nullptr);
    EXPECT_FLOAT_EQ(p1->boundsSize().x, 0.32f);
    EXPECT_EQ(racing->GetSprite("Player9"), nullptr);  // a listed atlas has only its sprites
    EXPECT_EQ(brokenCalls, 1);
    EXPECT_NE(brokenError.find("malformed"), std::string::npos);
    EXPECT_EQ(reg.Find("Broken"), nullptr);
    EXPECT_EQ(Log::ErrorCount(), 1);
    // A renderer given a missing sprite of a loaded atlas is left without one.
    SpriteRenderer* r = NewRenderer("r");
    r->SetSprite("Racing", "Player9");
    EXPECT_EQ(r->sprite(), nullptr);
    Log::ResetCounts();
  }
  assets.SetDataRoot(oldRoot);
  std::filesystem::remove_all(dir);
}

TEST(AtlasLateBinding, TheRequestHandlerCanBeReplaced) {
  Engine eng;
  auto& reg = AtlasRegistry::Get();
  std::vector<std::string> asked;
  reg.SetRequestHandler([&](const std::string& name, AtlasRegistry::AtlasCallback cb) {
    asked.push_back(name);
    cb(std::make_shared<SpriteAtlas>(name));
  });
  SpriteRenderer* r = NewRenderer("r");
  r->SetSprite("Shop", "icon");
  EXPECT_EQ(asked, std::vector<std::string>{"Shop"});
  ASSERT_NE(r->sprite(), nullptr);
  EXPECT_EQ(r->sprite()->name(), "icon");
}

ParticleSystem* NewEffect(bool loop, ParticleSystemStopAction action) {
  auto* go = GameObject::Create("Effect");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.loop = loop;
  ps->main.duration = 0.5f;
  ps->main.startLifetime = 0.25f;
  ps->main.stopAction = action;
  ps->emission.rateOverTime = 20;
  ps->emission.bursts = {{0, 5}};
  return ps;
}

TEST(Particles, OneShotEffectStopsAfterDurationAndLifetime) {
  Engine eng;
  ParticleSystem* ps = NewEffect(false, ParticleSystemStopAction::Callback);
  int stopped = 0;
  double stoppedAt = -1;
  ps->onStopped = [&] {
    ++stopped;
    stoppedAt = eng.time().time;
  };
  eng.Step();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_GE(ps->particleCount(), 5);                               // the burst at 0
  EXPECT_NE(ps->GetComponent<ParticleSystemRenderer>(), nullptr);  // sorting is set on it
  eng.StepSeconds(2);
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(ps->isStopped());
  // After the emission ends (0.5 s) and once the last particle's lifetime (0.25 s) is over.
  EXPECT_GT(stoppedAt, 0.5 + 0.2);
  EXPECT_LE(stoppedAt, 0.75 + 1.5 / 60);
  // Play again runs a new cycle; the callback fires once more.
  ps->Play();
  eng.StepSeconds(2);
  EXPECT_EQ(stopped, 2);
}

TEST(Particles, StopActionsDisableOrDestroyTheObject) {
  Engine eng;
  ParticleSystem* off = NewEffect(false, ParticleSystemStopAction::Disable);
  NewEffect(false, ParticleSystemStopAction::Destroy);
  ParticleSystem* looping = NewEffect(true, ParticleSystemStopAction::Destroy);
  GameObject* offObj = off->gameObject();
  eng.StepSeconds(2);
  EXPECT_FALSE(offObj->activeSelf());
  EXPECT_EQ(GameObject::Find("Effect"), looping->gameObject());  // the destroyed one is gone
  EXPECT_EQ(eng.objectCount(), 2u);
  EXPECT_TRUE(looping->isEmitting());
  // Stopping a loop lets its particles die out, then the action runs.
  looping->Stop();
  eng.StepSeconds(1);
  EXPECT_EQ(eng.objectCount(), 1u);
  // Reactivating a disabled effect plays it again (effects are reused after hide).
  offObj->SetActive(true);
  eng.Step();
  EXPECT_TRUE(off->isPlaying());
}

TEST(Particles, GravityAndSeedMakeRepeatableFlights) {
  auto run = [](uint32_t seed) {
    Engine::Options o;
    o.seed = seed;
    Engine eng(o);
    ParticleSystem* ps = NewEffect(true, ParticleSystemStopAction::None);
    ps->main.gravityModifier = 1;
    ps->main.startSpeed = 0;
    ps->main.startLifetime = 5;
    ps->shape.shapeType = ParticleSystemShapeType::Sphere;
    ps->shape.radius = 1;
    eng.StepFrames(30);
    std::vector<Vector3> out;
    for (auto& p : ps->particles()) out.push_back(p.position);
    // Falling: the oldest particles (the burst) have gained downward speed g x age.
    EXPECT_NEAR(ps->particles().front().velocity.y, -9.81f * 29 / 60, 1e-3f);
    return out;
  };
  auto a = run(7), b = run(7), c = run(8);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
