#pragma once
// The engine: the scene's objects, the frame loop, game time, named delayed calls, routines and
// the per-frame systems that other engine parts (tweens, physics, UI input) and the application
// framework hook in. One Engine is "current" at a time; static accessors (Time, GameObject::Create,
// Random) use it. Tests create an Engine, advance frames and read state.
//
// Order of one frame (Step):
//   time advances -> EarlyUpdate systems (input) -> fixed steps: behaviours' FixedUpdate, then
//   FixedUpdate systems (physics, contacts) -> Start of new behaviours -> Update -> Update systems
//   -> delayed calls due -> routines due -> LateUpdate -> LateUpdate systems -> Render systems ->
//   end-of-frame routines -> EndOfFrame systems -> destruction of what was destroyed this frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/time/Time.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;
class Transform;

enum class FramePhase { EarlyUpdate, FixedUpdate, Update, LateUpdate, Render, EndOfFrame };

// Base of engine-owned singletons reached with Engine::Service<T>().
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  struct Options {
    uint32_t seed = 12345;
    double fixedDeltaTime = 1.0 / 60.0;
  };
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  Engine();
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine made last and still alive; nullptr when none.
  static Engine* Current() { return current_; }
  static Engine& Get();  // Current(), which must exist

  // One frame of `deltaSeconds` real time (scaled by the time scale for game time).
  void Step(double deltaSeconds = kFrameSeconds);
  void StepFrames(int frames, double deltaSeconds = kFrameSeconds);
  // Frames of 1/60 s until `seconds` of real (unscaled) time have passed.
  void StepSeconds(double seconds);

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  Random& random() { return random_; }

  using SystemId = uint64_t;
  // A callback run every frame in `phase`; lower `order` runs first, ties in the order added.
  SystemId AddSystem(FramePhase phase, int order, std::function<void()> fn);
  void RemoveSystem(SystemId id);

  // Engine-owned singleton of type T (derived from EngineService), made on first use and
  // destroyed with the engine after every object.
  template <class T> T& Service() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto svc = std::make_unique<T>();
      T* raw = svc.get();
      services_.emplace(key, std::move(svc));
      serviceOrder_.push_back(key);
      return *raw;
    }
    return static_cast<T&>(*it->second);
  }
  template <class T> T* FindService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Scene.
  // Root objects in the order they became roots.
  const std::vector<GameObject*>& roots() const {
    if (rootHoles_ > 0) CompactRoots();
    return roots_;
  }
  size_t objectCount() const { return objects_.size(); }
  void DestroyAllObjects();

  // Counts for leak checks in tests.
  size_t pendingInvokeCount() const;
  size_t runningRoutineCount() const;
  // Real seconds until the next delayed call or routine is due (0 when a routine waits for a
  // frame or a condition, which only stepping can tell; infinity when nothing waits or while a
  // pause holds everything that does).
  double SecondsUntilDue() const;
  size_t InvokeCountOf(const Behaviour* owner) const;
  size_t RoutineCountOf(const Behaviour* owner) const;

  // -- used by GameObject / Behaviour / Routine --
  GameObject* NewObject(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent);
  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);
  void DestroyNow(GameObject* object);
  void OnRootChanged(GameObject* object, bool isRoot);
  void RegisterBehaviour(Behaviour* b);
  void UnregisterBehaviour(Behaviour* b);
  void AddInvoke(Behaviour* owner, const std::string& name, double delay, double repeat, std::function<void()> fn);
  void CancelInvoke(const Behaviour* owner, const std::string* name);
  bool IsInvoking(const Behaviour* owner, const std::string* name) const;
  RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(const Behaviour* owner);
  bool IsRoutineRunning(RoutineHandle handle) const;

 private:
  struct System {
    SystemId id;
    FramePhase phase;
    int order;
    uint64_t seq;
    std::shared_ptr<std::function<void()>> fn;
  };
  struct InvokeRec {
    uint64_t id;
    Behaviour* owner;
    std::string name;
    double due;
    double repeat;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct RoutineRec {
    uint64_t id;
    Behaviour* owner;
    Routine::Handle handle;
    bool stopped = false;
  };

  void RunSystems(FramePhase phase);
  template <void (Behaviour::*Callback)()> void RunPhase(int list);
  void RunStarts();
  void RunInvokes();
  void RunRoutines(bool endOfFrame);
  void Resume(RoutineRec& rec);
  bool WaitMet(const WaitState& w, bool endOfFrame) const;
  void FlushDestroy();
  void CompactBehaviours();
  void RemoveRoot(GameObject* object);
  void CompactRoots() const;

  static inline Engine* current_ = nullptr;
  Options options_;
  TimeState time_;
  Random random_;
  Engine* previous_ = nullptr;

  std::vector<std::unique_ptr<GameObject>> objects_;  // in no order: a destroyed one's place takes the last
  // Roots; a root that stops being one leaves a hole (nullptr) until the list is next read, so
  // removing many roots at once stays linear.
  mutable std::vector<GameObject*> roots_;
  mutable size_t rootHoles_ = 0;
  std::vector<GameObject*> destroyQueue_;  // a destroyed object's entry turns nullptr
  std::vector<Component*> componentDestroyQueue_;
  // Behaviours that override FixedUpdate, Update and LateUpdate, each in registration order; a
  // removed one leaves nullptr until the end of the frame.
  std::vector<Behaviour*> phaseLists_[3];
  std::vector<Behaviour*> startQueue_;
  bool behavioursDirty_ = false;

  std::vector<System> systems_;
  bool systemsDirty_ = false;
  uint64_t nextSystemId_ = 1;

  std::vector<InvokeRec> invokes_;
  uint64_t nextInvokeId_ = 1;
  std::vector<RoutineRec> routines_;
  uint64_t nextRoutineId_ = 1;

  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<std::type_index> serviceOrder_;
};

}  // namespace engine
