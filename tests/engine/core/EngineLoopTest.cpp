#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

std::vector<std::string>* gCalls = nullptr;

struct Recorder : Behaviour {
  std::string tag;
  explicit Recorder(std::string t = "") : tag(std::move(t)) {}
  void Awake() override { gCalls->push_back(tag + ":Awake"); }
  void OnEnable() override { gCalls->push_back(tag + ":OnEnable"); }
  void Start() override { gCalls->push_back(tag + ":Start"); }
  void FixedUpdate() override { gCalls->push_back(tag + ":FixedUpdate"); }
  void Update() override { gCalls->push_back(tag + ":Update"); }
  void LateUpdate() override { gCalls->push_back(tag + ":LateUpdate"); }
  void OnDisable() override { gCalls->push_back(tag + ":OnDisable"); }
  void OnDestroy() override { gCalls->push_back(tag + ":OnDestroy"); }
};

class EngineLoop : public ::testing::Test {
 protected:
  void SetUp() override { gCalls = &calls; }
  void TearDown() override {
    eng.DestroyAllObjects();
    gCalls = nullptr;
  }
  std::vector<std::string> calls;
  Engine eng;
};

TEST_F(EngineLoop, LifeCycleOrderWithStartBeforeFirstUpdate) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>("a");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  calls.clear();
  eng.Step();
  // No FixedUpdate before Start: the first fixed step of the frame comes before it.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
  calls.clear();
  eng.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(EngineLoop, BehaviourAddedDuringUpdateStartsNextFrameBeforeItsUpdate) {
  struct Spawner : Behaviour {
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      gameObject()->AddComponent<Recorder>("late");
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  eng.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
  calls.clear();
  eng.Step();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "late:Start");
  EXPECT_EQ(calls[1], "late:Update");
}

TEST_F(EngineLoop, DestroyHappensAtEndOfFrame) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>("c");
  eng.Step();
  calls.clear();
  GameObject::Destroy(parent);
  EXPECT_EQ(eng.objectCount(), 2u);
  EXPECT_TRUE(calls.empty());
  eng.Step();  // still updated in this frame, then destroyed at its end
  EXPECT_EQ(calls,
            (std::vector<std::string>{"c:FixedUpdate", "c:Update", "c:LateUpdate", "c:OnDisable", "c:OnDestroy"}));
  EXPECT_EQ(eng.objectCount(), 0u);
  EXPECT_TRUE(eng.roots().empty());
}

TEST_F(EngineLoop, DeactivatingAParentDisablesChildrenAndReactivationEnablesThem) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>("c");
  calls.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  eng.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:OnDisable"}));
  calls.clear();
  parent->SetActive(true);
  eng.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(EngineLoop, AwakeWaitsUntilTheObjectIsActive) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  EXPECT_TRUE(calls.empty());
  go->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

// Behaviours that override some of the frame callbacks, or hide them.
struct UpdateOnly : Behaviour {
  std::string tag;
  explicit UpdateOnly(std::string t = "") : tag(std::move(t)) {}
  void Update() override { gCalls->push_back(tag + ":Update"); }
};
struct UpdateInherited : UpdateOnly {
  using UpdateOnly::UpdateOnly;
};
struct LateOnly : Behaviour {
  void LateUpdate() override { gCalls->push_back("late:LateUpdate"); }
};
struct PrivateUpdate : Behaviour {
 private:
  void Update() override { gCalls->push_back("private:Update"); }
};
struct NoCallbacks : Behaviour {};
struct CopiedRecorder : Recorder {
  using Recorder::Recorder;
  COMPONENT_CLONEABLE(CopiedRecorder)
};

TEST_F(EngineLoop, EachPhaseRunsTheBehavioursThatOverrideItInCreationOrder) {
  GameObject::Create("a")->AddComponent<UpdateOnly>("a");
  GameObject::Create("b")->AddComponent<NoCallbacks>();
  GameObject::Create("c")->AddComponent<PrivateUpdate>();
  GameObject* d = GameObject::Create("d");
  d->AddComponent<CopiedRecorder>("d");
  GameObject::Create("e")->AddComponent<UpdateInherited>("e");
  GameObject::Create("f")->AddComponentPtr(std::make_unique<LateOnly>());  // type unknown here
  GameObject::Instantiate(d)->GetComponent<CopiedRecorder>()->tag = "copy";
  eng.Step();
  calls.clear();
  eng.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"d:FixedUpdate", "copy:FixedUpdate", "a:Update", "private:Update",
                                             "d:Update", "e:Update", "copy:Update", "d:LateUpdate", "late:LateUpdate",
                                             "copy:LateUpdate"}));
}

TEST_F(EngineLoop, BehavioursRemovedDuringAPhaseAreSkippedAndTheRestKeepTheirOrder) {
  struct Remover : Behaviour {
    GameObject* victim = nullptr;
    GameObject* spawnUnder = nullptr;
    void Update() override {
      gCalls->push_back("remover:Update");
      if (victim) GameObject::DestroyImmediate(victim);
      victim = nullptr;
      if (spawnUnder) GameObject::Create("new", spawnUnder->transform())->AddComponent<UpdateOnly>("new");
      spawnUnder = nullptr;
    }
  };
  std::vector<GameObject*> objs;
  Remover* remover = nullptr;
  for (const char* tag : {"a", "b", "remover", "c", "d"}) {
    objs.push_back(GameObject::Create(tag));
    if (objs.size() == 3)
      remover = objs.back()->AddComponent<Remover>();
    else
      objs.back()->AddComponent<UpdateOnly>(tag);
  }
  remover->victim = objs[3];
  remover->spawnUnder = objs[1];
  eng.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "b:Update", "remover:Update", "d:Update"}));
  calls.clear();
  eng.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "b:Update", "remover:Update", "d:Update", "new:Update"}));
}

// Behaviours of one type run one after another in a typed loop: one of them destroying a later
// one of its kind, or adding many more of its kind (the list grows and moves), leaves the rest of
// the run in order and the new ones for the next frame.
TEST_F(EngineLoop, ARunOfOneTypeSurvivesRemovalsAndAdditionsFromWithinIt) {
  struct Same : Behaviour {
    std::string tag;
    GameObject* victim = nullptr;
    int spawn = 0;
    void Update() override {
      gCalls->push_back(tag + ":Update");
      if (victim) GameObject::DestroyImmediate(victim);
      victim = nullptr;
      for (; spawn > 0; --spawn) GameObject::Create("new")->AddComponent<Same>()->tag = "new";
    }
  };
  std::vector<Same*> same;
  for (const char* tag : {"a", "b", "c", "d"}) {
    same.push_back(GameObject::Create(tag)->AddComponent<Same>());
    same.back()->tag = tag;
  }
  same[1]->victim = same[2]->gameObject();
  same[1]->spawn = 100;
  eng.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "b:Update", "d:Update"}));
  calls.clear();
  eng.Step();
  ASSERT_EQ(calls.size(), 103u);
  EXPECT_EQ((std::vector<std::string>(calls.begin(), calls.begin() + 4)),
            (std::vector<std::string>{"a:Update", "b:Update", "d:Update", "new:Update"}));
}

// What a behaviour of the mixed-runs test does in its next Update, to the lists the phase reads.
struct ListChange {
  int spawn = 0;  // adds this many of each type, to its own object and to new ones
  bool destroySelf = false;
  GameObject* destroy = nullptr;
  Behaviour* disable = nullptr;
  GameObject* deactivate = nullptr;
};

template <class Self> struct Changer : Behaviour {
  std::string tag;
  ListChange change;
  void Apply();
};

// Two types of different layouts, so that one stepped as the other reads the wrong fields.
struct AlphaChanger : Changer<AlphaChanger> {
  uint64_t alphaOnly = 0xA1FA;
  void Update() override {
    EXPECT_EQ(alphaOnly, 0xA1FAu) << tag;
    Apply();
  }
};
struct BetaChanger : Changer<BetaChanger> {
  std::vector<int> betaOnly = std::vector<int>(8, 7);
  double more = 0.5;
  void Update() override {
    EXPECT_EQ(betaOnly.size(), 8u) << tag;
    EXPECT_EQ(more, 0.5) << tag;
    Apply();
  }
};

template <class Self> void Changer<Self>::Apply() {
  gCalls->push_back(tag);
  ListChange c = std::exchange(change, {});
  for (int i = 0; i < c.spawn; ++i) {
    this->gameObject()->template AddComponent<AlphaChanger>()->tag = tag + "+a";
    GameObject::Create("new")->AddComponent<BetaChanger>()->tag = tag + "+b";
  }
  if (c.destroy) GameObject::DestroyImmediate(c.destroy);
  if (c.disable) c.disable->SetEnabled(false);
  if (c.deactivate) c.deactivate->SetActive(false);
  if (c.destroySelf) GameObject::DestroyImmediate(this->gameObject());
}

// Runs of two types in turn (a a b b a b a b b), each changing the lists while the phase runs:
// behaviours of both types added to an object already stepped and to new ones (the lists grow and
// move), a behaviour destroying its own object at once, others destroying, disabling and
// deactivating later ones of either type. The rest keep their order, each stepped as its own type.
TEST_F(EngineLoop, MixedRunsSurviveAdditionsRemovalsAndDisablingFromWithinThem) {
  std::vector<Behaviour*> made;
  auto add = [&]<class T>(T*, const char* tag) {
    T* t = GameObject::Create(tag)->AddComponent<T>();
    t->tag = tag;
    made.push_back(t);
    return t;
  };
  AlphaChanger* const kA = nullptr;
  BetaChanger* const kB = nullptr;
  auto* a1 = add(kA, "a1");
  auto* a2 = add(kA, "a2");
  auto* b1 = add(kB, "b1");
  auto* b2 = add(kB, "b2");
  auto* a3 = add(kA, "a3");
  auto* b3 = add(kB, "b3");
  auto* a4 = add(kA, "a4");
  auto* b4 = add(kB, "b4");
  auto* b5 = add(kB, "b5");
  a1->change.spawn = 40;
  a2->change.destroy = b2->gameObject();
  b1->change.disable = a3;
  b1->change.destroySelf = true;
  b3->change.destroy = b5->gameObject();
  a4->change.deactivate = b4->gameObject();
  eng.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b1", "b3", "a4"}));
  calls.clear();
  eng.Step();
  // a3 disabled, b4's object inactive, b1, b2 and b5 gone; then the 80 added, in the order made.
  ASSERT_EQ(calls.size(), 4u + 80u);
  EXPECT_EQ((std::vector<std::string>(calls.begin(), calls.begin() + 6)),
            (std::vector<std::string>{"a1", "a2", "b3", "a4", "a1+a", "a1+b"}));
}

TEST_F(EngineLoop, PausedTimeScaleStopsGameTimeAndFixedSteps) {
  GameObject::Create("a")->AddComponent<Recorder>("a");
  eng.Step();
  Time::SetTimeScale(0);
  calls.clear();
  double before = eng.time().time;
  eng.StepFrames(3);
  EXPECT_EQ(eng.time().time, before);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:FixedUpdate"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:Update"), 3);
  EXPECT_GT(eng.time().unscaledTime, before);
}

TEST(EngineServices, ServicesOutliveObjectsAndAreMadeOnce) {
  static std::vector<std::string> order;
  order.clear();
  struct Svc : EngineService {
    ~Svc() override { order.push_back("service"); }
  };
  struct UsesSvc : Behaviour {
    void OnDestroy() override {
      Engine::Get().Service<Svc>();
      order.push_back("object");
    }
  };
  {
    Engine eng;
    Svc* a = &eng.Service<Svc>();
    EXPECT_EQ(a, &eng.Service<Svc>());
    GameObject::Create("x")->AddComponent<UsesSvc>();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"object", "service"}));
}

}  // namespace
