#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
constexpr double kTimeEpsilon = 1e-6;  // game time is a sum of frame steps; compare with slack
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : options_(options), random_(options.seed) {
  time_.fixedDeltaTime = options.fixedDeltaTime;
  previous_ = gCurrent;
  gCurrent = this;
}

Engine::~Engine() {
  DestroyAllObjects();
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  invokes_.clear();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  systems_.clear();
  if (gCurrent == this) gCurrent = previous_;
}

Engine* Engine::Current() { return gCurrent; }

Engine& Engine::Get() {
  assert(gCurrent && "no engine");
  return *gCurrent;
}

// ---- frame loop ----

void Engine::Step(double deltaSeconds) {
  Engine* saved = gCurrent;
  gCurrent = this;
  TimeState& t = time_;
  t.frameCount++;
  t.unscaledDeltaTime = deltaSeconds;
  t.unscaledTime += deltaSeconds;
  t.deltaTime = deltaSeconds * t.timeScale;
  t.time += t.deltaTime;

  if (systemsDirty_) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](const System& s) { return !s.fn; }),
                   systems_.end());
    std::stable_sort(systems_.begin(), systems_.end(), [](const System& a, const System& b) {
      if (a.phase != b.phase) return a.phase < b.phase;
      if (a.order != b.order) return a.order < b.order;
      return a.seq < b.seq;
    });
    systemsDirty_ = false;
  }

  RunSystems(FramePhase::EarlyUpdate);

  int steps = 0;
  while (t.timeScale > 0 && t.fixedTime + t.fixedDeltaTime <= t.time + kTimeEpsilon && steps < kMaxFixedStepsPerFrame) {
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->started_ && b->isActiveAndEnabled()) b->FixedUpdate();
    }
    RunSystems(FramePhase::FixedUpdate);
    t.inFixedStep = false;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) t.fixedTime = std::max(t.fixedTime, t.time - t.fixedDeltaTime);

  RunStarts();
  {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->started_ && b->isActiveAndEnabled()) b->Update();
    }
  }
  RunSystems(FramePhase::Update);
  RunInvokes();
  RunRoutines(false);
  {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->started_ && b->isActiveAndEnabled()) b->LateUpdate();
    }
  }
  RunSystems(FramePhase::LateUpdate);
  RunSystems(FramePhase::Render);
  RunRoutines(true);
  RunSystems(FramePhase::EndOfFrame);
  FlushDestroy();
  CompactBehaviours();
  gCurrent = saved;
}

void Engine::StepFrames(int frames, double deltaSeconds) {
  for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

void Engine::StepSeconds(double seconds) {
  double end = time_.unscaledTime + seconds - kTimeEpsilon;
  while (time_.unscaledTime < end) Step(kFrameSeconds);
}

// ---- systems ----

Engine::SystemId Engine::AddSystem(FramePhase phase, int order, std::function<void()> fn) {
  SystemId id = nextSystemId_++;
  systems_.push_back({id, phase, order, id, std::make_shared<std::function<void()>>(std::move(fn))});
  systemsDirty_ = true;
  return id;
}

void Engine::RemoveSystem(SystemId id) {
  for (auto& s : systems_)
    if (s.id == id) {
      s.fn = nullptr;
      systemsDirty_ = true;
    }
}

void Engine::RunSystems(FramePhase phase) {
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase || !systems_[i].fn) continue;
    auto fn = systems_[i].fn;  // shared: the list may grow or the system be removed while it runs
    (*fn)();
  }
}

// ---- behaviours ----

void Engine::RegisterBehaviour(Behaviour* b) {
  behaviourIndex_[b] = behaviours_.size();
  behaviours_.push_back(b);
  startQueue_.push_back(b);
}

void Engine::UnregisterBehaviour(Behaviour* b) {
  auto it = behaviourIndex_.find(b);
  if (it == behaviourIndex_.end()) return;
  behaviours_[it->second] = nullptr;
  behaviourIndex_.erase(it);
  behavioursDirty_ = true;
  if (!b->started_)
    for (auto& p : startQueue_)
      if (p == b) p = nullptr;
}

void Engine::CompactBehaviours() {
  if (!behavioursDirty_) return;
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviourIndex_[behaviours_[i]] = i;
  behavioursDirty_ = false;
}

void Engine::RunStarts() {
  // Start runs once, before the first Update, for every behaviour that is active and enabled;
  // behaviours added by a Start start in the next pass of the same frame.
  for (int pass = 0; pass < 16; ++pass) {
    bool any = false;
    size_t n = startQueue_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = startQueue_[i];
      if (!b) continue;
      if (b->started_ || b->IsDestroyed()) {
        startQueue_[i] = nullptr;
        continue;
      }
      if (!b->isActiveAndEnabled()) continue;
      startQueue_[i] = nullptr;
      b->started_ = true;
      b->Start();
      any = true;
    }
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), nullptr), startQueue_.end());
    if (!any) break;
  }
}

// ---- delayed calls ----

void Engine::AddInvoke(Behaviour* owner, const std::string& name, double delay, double repeat, std::function<void()> fn) {
  invokes_.push_back({nextInvokeId_++, owner, name, time_.time + std::max(0.0, delay), repeat, std::move(fn)});
}

void Engine::CancelInvoke(const Behaviour* owner, const std::string* name) {
  for (auto& r : invokes_)
    if (r.owner == owner && (!name || r.name == *name)) r.cancelled = true;
}

bool Engine::IsInvoking(const Behaviour* owner, const std::string* name) const {
  for (auto& r : invokes_)
    if (!r.cancelled && r.owner == owner && (!name || r.name == *name)) return true;
  return false;
}

void Engine::RunInvokes() {
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled || time_.time + kTimeEpsilon < invokes_[i].due) continue;
    std::function<void()> fn;
    if (invokes_[i].repeat < 0) {
      invokes_[i].cancelled = true;
      fn = std::move(invokes_[i].fn);
    } else {
      invokes_[i].due += invokes_[i].repeat;
      fn = invokes_[i].fn;
    }
    if (fn) fn();
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeRec& r) { return r.cancelled; }),
                 invokes_.end());
}

size_t Engine::pendingInvokeCount() const {
  return std::count_if(invokes_.begin(), invokes_.end(), [](const InvokeRec& r) { return !r.cancelled; });
}

size_t Engine::InvokeCountOf(const Behaviour* owner) const {
  return std::count_if(invokes_.begin(), invokes_.end(),
                       [&](const InvokeRec& r) { return !r.cancelled && r.owner == owner; });
}

// ---- routines ----

RoutineHandle Engine::StartRoutine(Behaviour* owner, Routine routine) {
  if (!routine) return {};
  uint64_t id = nextRoutineId_++;
  routines_.push_back({id, owner, routine.Release()});
  Resume(routines_.back());
  return {id};
}

void Engine::Resume(RoutineRec& rec) {
  uint64_t id = rec.id;
  Routine::Handle h = rec.handle;
  h.resume();  // may start or stop other routines: `rec` may be invalid after this
  if (h.done()) {
    for (auto& r : routines_)
      if (r.id == id) r.stopped = true;
  }
}

void Engine::StopRoutine(RoutineHandle handle) {
  for (auto& r : routines_)
    if (r.id == handle.id) r.stopped = true;
}

void Engine::StopRoutinesOf(const Behaviour* owner) {
  for (auto& r : routines_)
    if (r.owner == owner) r.stopped = true;
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
  for (auto& r : routines_)
    if (r.id == handle.id) return !r.stopped;
  return false;
}

size_t Engine::runningRoutineCount() const {
  return std::count_if(routines_.begin(), routines_.end(), [](const RoutineRec& r) { return !r.stopped; });
}

size_t Engine::RoutineCountOf(const Behaviour* owner) const {
  return std::count_if(routines_.begin(), routines_.end(),
                       [&](const RoutineRec& r) { return !r.stopped && r.owner == owner; });
}

bool Engine::WaitMet(const WaitState& w, bool endOfFrame) const {
  using K = WaitState::Kind;
  if (endOfFrame) return w.kind == K::EndOfFrame && time_.frameCount >= w.frame;
  switch (w.kind) {
    case K::None: return true;
    case K::Seconds: return time_.time + kTimeEpsilon >= w.until;
    case K::RealSeconds: return time_.unscaledTime + kTimeEpsilon >= w.until;
    case K::Frame: return time_.frameCount > w.frame;
    case K::Until: return !w.condition || w.condition();
    case K::EndOfFrame: return false;
    case K::Routine: {
      for (auto& r : routines_)
        if (r.id == w.routineId) return r.stopped;
      return true;
    }
  }
  return true;
}

void Engine::RunRoutines(bool endOfFrame) {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (routines_[i].stopped) continue;
    if (!WaitMet(routines_[i].handle.promise().wait, endOfFrame)) continue;
    Resume(routines_[i]);
  }
  // Frames of finished or stopped routines are freed here, never while one of them runs.
  auto it = std::remove_if(routines_.begin(), routines_.end(), [](RoutineRec& r) {
    if (!r.stopped) return false;
    if (r.handle) r.handle.destroy();
    r.handle = nullptr;
    return true;
  });
  routines_.erase(it, routines_.end());
}

// ---- objects ----

GameObject* Engine::NewObject(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent) {
  if (!transform) transform = std::make_unique<Transform>();
  std::unique_ptr<GameObject> go(new GameObject(this, name, std::move(transform)));
  GameObject* raw = go.get();
  objectIndex_[raw] = objects_.size();
  objects_.push_back(std::move(go));
  roots_.push_back(raw);
  if (parent) raw->transform()->SetParent(parent, false);
  return raw;
}

void Engine::OnRootChanged(GameObject* object, bool isRoot) {
  if (isRoot) {
    roots_.push_back(object);
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
  }
}

void Engine::QueueDestroy(GameObject* object) {
  if (!object || object->pendingDestroy_ || object->destroyed_) return;
  object->pendingDestroy_ = true;
  destroyQueue_.push_back(object);
}

void Engine::QueueDestroy(Component* component) {
  if (!component || component->destroyed_) return;
  if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), component) == componentDestroyQueue_.end())
    componentDestroyQueue_.push_back(component);
}

void Engine::FlushDestroy() {
  // Destroying may destroy more (OnDestroy handlers); loop until the queues are empty.
  for (int pass = 0; pass < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++pass) {
    std::vector<Component*> comps;
    comps.swap(componentDestroyQueue_);
    for (Component* c : comps) {
      GameObject* go = c->gameObject_;
      if (!go || c->destroyed_) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabledCalled_) {
        b->enabledCalled_ = false;
        b->OnDisable();
      }
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      auto& list = go->components_;
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
          std::unique_ptr<Component> hold = std::move(*it);
          list.erase(it);
          hold.reset();
          break;
        }
    }
    std::vector<GameObject*> objs;
    objs.swap(destroyQueue_);
    for (GameObject* g : objs)
      if (objectIndex_.count(g) && !g->destroyed_) DestroyNow(g);
  }
}

void Engine::DestroyNow(GameObject* object) {
  if (!object || object->destroyed_ || !objectIndex_.count(object)) return;
  // Disable the subtree first (OnDisable), then OnDestroy in each object, then free children
  // before parents.
  if (object->activeInHierarchy()) {
    object->activeSelf_ = false;
    object->PropagateActive(true);
  }
  std::vector<GameObject*> subtree;
  std::function<void(GameObject*)> collect = [&](GameObject* g) {
    subtree.push_back(g);
    for (Transform* ch : g->transform()->children()) collect(ch->gameObject());
  };
  collect(object);
  for (GameObject* g : subtree) {
    g->destroyed_ = true;
    for (auto it = g->components_.rbegin(); it != g->components_.rend(); ++it) {
      Component* c = it->get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
    }
  }
  // Remove from queues that may still name them.
  auto inSubtree = [&](GameObject* g) { return std::find(subtree.begin(), subtree.end(), g) != subtree.end(); };
  destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(), inSubtree), destroyQueue_.end());
  componentDestroyQueue_.erase(std::remove_if(componentDestroyQueue_.begin(), componentDestroyQueue_.end(),
                                              [&](Component* c) { return inSubtree(c->gameObject_); }),
                               componentDestroyQueue_.end());
  if (object->transform()->parent() == nullptr)
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* g = *it;
    size_t idx = objectIndex_[g];
    objectIndex_.erase(g);
    std::unique_ptr<GameObject> hold = std::move(objects_[idx]);
    if (idx != objects_.size() - 1) {
      objects_[idx] = std::move(objects_.back());
      objectIndex_[objects_[idx].get()] = idx;
    }
    objects_.pop_back();
    // Components go in reverse order of addition; the Transform (first) last.
    while (hold->components_.size() > 1) hold->components_.pop_back();
    hold.reset();
  }
}

void Engine::DestroyAllObjects() {
  while (!roots_.empty()) DestroyNow(roots_.back());
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
}

}  // namespace engine
