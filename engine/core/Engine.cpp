/*
 * Drives the scene frame by frame: Step advances the clock, then runs systems, behaviours, delayed
 * calls and routines in a fixed order, and destroys queued objects last. The lists it walks may
 * change under it, because callbacks can add, stop or destroy things. So additions go to the end,
 * removals only mark an entry or leave a null, and sweeps at set points in the frame close the
 * gaps. Behaviours, objects and roots carry their own slot numbers, which must be rewritten
 * whenever a list is compacted.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // game time is a sum of frame steps; compare with slack
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr int kFixedUpdateList = 0, kUpdateList = 1, kLateUpdateList = 2;
// Ties bit n of a behaviour's phases to list n, which RegisterBehaviour relies on when it tests 1
// << list.
static_assert(kRunsFixedUpdate == 1 << kFixedUpdateList && kRunsUpdate == 1 << kUpdateList &&
              kRunsLateUpdate == 1 << kLateUpdateList);
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : options_(options), random_(options.seed) {
  time_.fixedDeltaTime = options.fixedDeltaTime;
  // Remembers the engine that was current, so the destructor can hand the role back.
  previous_ = current_;
  current_ = this;
}

Engine::~Engine() {
  // Objects go first, while the services and systems that their OnDestroy handlers may use still
  // exist.
  DestroyAllObjects();
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  invokes_.clear();
  // Newest service first, so a service goes before those that were made earlier.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  systems_.clear();
  if (current_ == this) current_ = previous_;
}

Engine& Engine::Get() {
  assert(current_ && "no engine");
  return *current_;
}

// ---- frame loop ----

void Engine::Step(double deltaSeconds) {
  // Static accessors must reach this engine during the step even if another one is current; the
  // last line puts that one back.
  Engine* saved = current_;
  current_ = this;
  TimeState& t = time_;
  t.frameCount++;
  t.unscaledDeltaTime = deltaSeconds;
  t.unscaledTime += deltaSeconds;
  t.deltaTime = deltaSeconds * t.timeScale;
  t.time += t.deltaTime;

  // Sorting and erasing happen only here, before any system of the frame runs, so RunSystems can
  // walk the list by index.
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
  // Runs as many fixed steps as game time has room for: with steps of 1/60 s, a frame of 1/30 s
  // runs two and one of 1/120 s runs one every second frame. A time scale of 0 runs none.
  while (t.timeScale > 0 && t.fixedTime + t.fixedDeltaTime <= t.time + kTimeEpsilon && steps < kMaxFixedStepsPerFrame) {
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    RunPhase<&Behaviour::FixedUpdate>(kFixedUpdateList);
    RunSystems(FramePhase::FixedUpdate);
    t.inFixedStep = false;
    ++steps;
  }
  // After a long frame the backlog is dropped instead of carried on. If game time jumps from 0 to
  // 1 s, eight steps bring fixedTime to about 0.133; it is then set to about 0.983, which leaves
  // one step owing.
  if (steps == kMaxFixedStepsPerFrame) t.fixedTime = std::max(t.fixedTime, t.time - t.fixedDeltaTime);

  RunStarts();
  RunPhase<&Behaviour::Update>(kUpdateList);
  RunSystems(FramePhase::Update);
  RunInvokes();
  RunRoutines(false);
  RunPhase<&Behaviour::LateUpdate>(kLateUpdateList);
  RunSystems(FramePhase::LateUpdate);
  RunSystems(FramePhase::Render);
  RunRoutines(true);
  RunSystems(FramePhase::EndOfFrame);
  FlushDestroy();
  CompactBehaviours();
  current_ = saved;
}

void Engine::StepFrames(int frames, double deltaSeconds) {
  for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

void Engine::StepSeconds(double seconds) {
  // The slack keeps rounding in the summed time from adding a frame: 0.1 s takes six frames, not
  // seven.
  double end = time_.unscaledTime + seconds - kTimeEpsilon;
  while (time_.unscaledTime < end) Step(kFrameSeconds);
}

// ---- systems ----

Engine::SystemId Engine::AddSystem(FramePhase phase, int order, std::function<void()> fn) {
  SystemId id = nextSystemId_++;
  // The id also serves as seq, the last sort key, because ids grow in the order systems are added.
  systems_.push_back({id, phase, order, id, std::make_shared<std::function<void()>>(std::move(fn))});
  systemsDirty_ = true;
  return id;
}

void Engine::RemoveSystem(SystemId id) {
  for (auto& s : systems_)
    if (s.id == id) {
      // Only empties the entry; the next Step erases it. A system may therefore remove itself or
      // another one during RunSystems without shifting indices.
      s.fn = nullptr;
      systemsDirty_ = true;
    }
}

void Engine::RunSystems(FramePhase phase) {
  // The size is read again each round, so a system added for the phase now running still runs in
  // this pass, after the others.
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase || !systems_[i].fn) continue;
    auto fn = systems_[i].fn;  // shared: the list may grow or the system be removed while it runs
    (*fn)();
  }
}

// ---- behaviours ----

template <void (Behaviour::*Callback)()> void Engine::RunPhase(int list) {
  std::vector<Behaviour*>& behaviours = phaseLists_[list];
  // Behaviours added while this runs wait for the next frame (they have not started yet).
  const size_t n = behaviours.size();
  constexpr size_t kAhead = 16;
  for (size_t i = 0; i < n;) {
    Behaviour* b = behaviours[i];
    if (b && b->kind_) {
      // The kind's function takes over at i and returns the index where this walk goes on, which
      // must lie past i for the loop to end.
      i = b->kind_->run[list](behaviours, i, n);  // a run of one known type, by its own callback
      continue;
    }
    if (i + kAhead < n) Prefetch(behaviours[i + kAhead], 2);
    ++i;
    if (!b) continue;
    assert(b->objectActive_ == b->gameObject_->activeInHierarchy());
    if (b->started_ && b->enabled_ && !b->destroyed_ && b->objectActive_) (b->*Callback)();  // isActiveAndEnabled
  }
}

void Engine::RegisterBehaviour(Behaviour* b) {
  if (b->registered_) return;
  b->registered_ = true;
  for (int list = 0; list < 3; ++list) {
    // Phases of 5, for example, put the behaviour in lists 0 and 2 and leave list 1 alone.
    if (!(b->phases_ & (1 << list))) continue;
    // The slot lets UnregisterBehaviour clear the entry without a search.
    b->phaseSlots_[list] = static_cast<int32_t>(phaseLists_[list].size());
    phaseLists_[list].push_back(b);
  }
  b->startSlot_ = static_cast<int32_t>(startQueue_.size());
  startQueue_.push_back(b);
}

void Engine::UnregisterBehaviour(Behaviour* b) {
  if (!b->registered_) return;
  b->registered_ = false;
  for (int list = 0; list < 3; ++list) {
    int32_t& slot = b->phaseSlots_[list];
    if (slot < 0) continue;
    // Cleared, not erased, because RunPhase may be walking this list; CompactBehaviours closes the
    // gap at the end of the frame.
    phaseLists_[list][static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    behavioursDirty_ = true;
  }
  if (b->startSlot_ >= 0) {
    // Needs no dirty flag, since RunStarts compacts its queue in every pass.
    startQueue_[static_cast<size_t>(b->startSlot_)] = nullptr;
    b->startSlot_ = -1;
  }
}

// Must not run during a RunPhase, as it moves entries. Order is kept and slots are rewritten: [A,
// null, C] becomes [A, C], and C's slot goes from 2 to 1.
void Engine::CompactBehaviours() {
  if (!behavioursDirty_) return;
  for (int list = 0; list < 3; ++list) {
    auto& behaviours = phaseLists_[list];
    behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
    for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->phaseSlots_[list] = static_cast<int32_t>(i);
  }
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
      // Drops the entry without calling Start.
      if (b->started_ || b->IsDestroyed()) {
        startQueue_[i] = nullptr;
        b->startSlot_ = -1;
        continue;
      }
      // Stays queued, so Start comes in a later pass or frame, once the behaviour is both enabled
      // and active.
      if (!b->enabled_ || !b->objectActive_) continue;  // isActiveAndEnabled, without reading the object
      // The entry and slot are cleared and started_ is set before the call, so Start may
      // unregister its own behaviour or queue others without this entry being met again.
      startQueue_[i] = nullptr;
      b->startSlot_ = -1;
      b->started_ = true;
      b->Start();
      any = true;
    }
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), nullptr), startQueue_.end());
    for (size_t i = 0; i < startQueue_.size(); ++i) startQueue_[i]->startSlot_ = static_cast<int32_t>(i);
    // A pass that started nothing ends the loop. After 16 passes, whatever is still queued waits
    // for the next frame.
    if (!any) break;
  }
}

// ---- delayed calls ----

void Engine::AddInvoke(Behaviour* owner, const std::string& name, double delay, double repeat,
                       std::function<void()> fn) {
  // Due in game time, so a pause holds it. A negative delay counts as 0. At time 10, a delay of 2
  // with a repeat of 0.5 falls due at 12, 12.5, 13 and so on.
  invokes_.push_back({nextInvokeId_++, owner, name, time_.time + std::max(0.0, delay), repeat, std::move(fn)});
}

// A null name matches every call of the owner. Records are only marked here, as the caller may
// itself be a delayed call; RunInvokes erases them.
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
  // Calls added by a running call lie past n and wait for the next frame, even with a delay of 0.
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled || time_.time + kTimeEpsilon < invokes_[i].due) continue;
    std::function<void()> fn;
    if (invokes_[i].repeat < 0) {
      // Marked before the call runs, so IsInvoking no longer counts it and the sweep below erases
      // it.
      invokes_[i].cancelled = true;
      fn = std::move(invokes_[i].fn);
    } else {
      // Counts on from the old due time, not from now, so the rhythm does not drift. Each frame
      // makes at most one call: due at 1.0 with a repeat of 0.1 and time at 1.35, it runs once and
      // is next due at 1.1.
      invokes_[i].due += invokes_[i].repeat;
      // A copy, because the call may add others and reallocate invokes_ while it runs.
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

double Engine::SecondsUntilDue() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  const double scale = time_.timeScale;
  // Turns a game time into real seconds from now: 3 game seconds ahead at a scale of 0.5 is 6. An
  // overdue time gives 0, and a scale of 0 gives infinity.
  auto scaled = [&](double until) { return scale > 0 ? std::max(0.0, (until - time_.time) / scale) : kNever; };
  double next = kNever;
  for (const InvokeRec& r : invokes_)
    if (!r.cancelled) next = std::min(next, scaled(r.due));
  using K = WaitState::Kind;
  for (const RoutineRec& r : routines_) {
    if (r.stopped || !r.handle) continue;
    const WaitState& w = r.handle.promise().wait;
    if (w.kind == K::Seconds) {
      next = std::min(next, scaled(w.until));
    } else if (w.kind == K::RealSeconds) {
      // Real-time waits ignore the time scale, so they count down during a pause too.
      next = std::min(next, std::max(0.0, w.until - time_.unscaledTime));
    } else if (w.kind != K::Routine) {
      return 0;  // a routine that waits for a frame, a condition or the frame's end (one that
                 // waits for another routine is due when that one is)
    }
  }
  return next;
}

size_t Engine::InvokeCountOf(const Behaviour* owner) const {
  return std::count_if(invokes_.begin(), invokes_.end(),
                       [&](const InvokeRec& r) { return !r.cancelled && r.owner == owner; });
}

// ---- routines ----

RoutineHandle Engine::StartRoutine(Behaviour* owner, Routine routine) {
  if (!routine) return {};
  uint64_t id = nextRoutineId_++;
  // The record takes over the coroutine frame, which RunRoutines or the destructor destroys.
  routines_.push_back({id, owner, routine.Release()});
  // Runs the routine at once, up to its first wait, so it may already have finished when the
  // handle is returned.
  Resume(routines_.back());
  return {id};
}

void Engine::Resume(RoutineRec& rec) {
  uint64_t id = rec.id;
  Routine::Handle h = rec.handle;
  h.resume();  // may start or stop other routines: `rec` may be invalid after this
  if (h.done()) {
    // Finds the record again by id; a finished routine is marked like a stopped one and swept
    // later.
    for (auto& r : routines_)
      if (r.id == id) r.stopped = true;
  }
}

// Only marks the record, so a routine can stop itself while its frame is still running.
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
  // The end-of-frame sweep answers for EndOfFrame waits alone, and the ordinary sweep never meets
  // those. With w.frame at 10, such a wait is met at the end of frame 10, a Frame wait not before
  // frame 11.
  if (endOfFrame) return w.kind == K::EndOfFrame && time_.frameCount >= w.frame;
  switch (w.kind) {
    case K::None:
      return true;
    case K::Seconds:
      return time_.time + kTimeEpsilon >= w.until;
    case K::RealSeconds:
      return time_.unscaledTime + kTimeEpsilon >= w.until;
    case K::Frame:
      return time_.frameCount > w.frame;
    case K::Until:
      return !w.condition || w.condition();
    case K::EndOfFrame:
      return false;
    case K::Routine: {
      // A routine no longer in the list has ended and been swept, so waiting for it is over.
      for (auto& r : routines_)
        if (r.id == w.routineId) return r.stopped;
      return true;
    }
  }
  return true;
}

void Engine::RunRoutines(bool endOfFrame) {
  size_t n = routines_.size();
  // Indexes afresh each time, since a condition or a resumed routine may start others and
  // reallocate the vector. Those new ones have already run their first part and wait for the next
  // sweep.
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
  // Position in objects_, by which DestroyNow finds the owning pointer without a search.
  raw->objectSlot_ = static_cast<int32_t>(objects_.size());
  objects_.push_back(std::move(go));
  // Every object enters the scene as a root, and only then is attached to a parent.
  OnRootChanged(raw, true);
  if (parent) raw->transform()->SetParent(parent, false);
  return raw;
}

void Engine::OnRootChanged(GameObject* object, bool isRoot) {
  if (!isRoot) {
    RemoveRoot(object);
    return;
  }
  // An object that is a root already keeps its place.
  if (object->rootSlot_ >= 0) return;
  while (!roots_.empty() && !roots_.back()) {  // holes at the end go first, so a new root keeps its place
    roots_.pop_back();
    --rootHoles_;
  }
  object->rootSlot_ = static_cast<int32_t>(roots_.size());
  roots_.push_back(object);
}

void Engine::RemoveRoot(GameObject* object) {
  if (object->rootSlot_ < 0) return;
  roots_[static_cast<size_t>(object->rootSlot_)] = nullptr;
  object->rootSlot_ = -1;
  ++rootHoles_;
}

// Closes the holes in order and renumbers the slots: [A, null, C] becomes [A, C] with C at 1. It
// is const because roots() calls it on reading, hence the mutable list.
void Engine::CompactRoots() const {
  size_t kept = 0;
  for (GameObject* g : roots_) {
    if (!g) continue;
    g->rootSlot_ = static_cast<int32_t>(kept);
    roots_[kept++] = g;
  }
  roots_.resize(kept);
  rootHoles_ = 0;
}

void Engine::QueueDestroy(GameObject* object) {
  if (!object || object->pendingDestroy_ || object->destroyed_) return;
  // Lets an object into the queue only once; its slot lets DestroyNow clear the entry if a parent
  // takes it along first.
  object->pendingDestroy_ = true;
  object->destroySlot_ = static_cast<int32_t>(destroyQueue_.size());
  destroyQueue_.push_back(object);
}

void Engine::QueueDestroy(Component* component) {
  if (!component || component->destroyed_ || component->destroyQueued_) return;
  component->destroyQueued_ = true;
  componentDestroyQueue_.push_back(component);
}

void Engine::FlushDestroy() {
  // Destroying may destroy more (OnDestroy handlers); loop until the queues are empty. Objects
  // queued during a pass wait for the next one.
  for (int pass = 0; pass < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++pass) {
    std::vector<Component*> comps;
    // Swapped out, so components that handlers queue meanwhile go into a fresh list for the next
    // pass.
    comps.swap(componentDestroyQueue_);
    for (Component* c : comps) {
      GameObject* go = c->gameObject_;
      if (!go || c->destroyed_) continue;
      if (auto* b = c->AsBehaviour(); b && b->enabledCalled_) {
        b->enabledCalled_ = false;
        b->OnDisable();
      }
      c->destroyed_ = true;
      // OnDestroy pairs with Awake: a component that never awoke gets none.
      if (c->awoken_) c->OnDestroy();
      auto& list = go->components_;
      // Searched for only after the handlers have run, as they may have changed the object's list.
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
          // Taken off the object before its destructor runs, so the list never holds a component
          // that is being freed.
          std::unique_ptr<Component> hold = std::move(*it);
          list.erase(it);
          go->ComponentsChanged();
          hold.reset();
          break;
        }
    }
    const size_t n = destroyQueue_.size();
    for (size_t i = 0; i < n; ++i)
      if (GameObject* g = destroyQueue_[i]) DestroyNow(g);  // clears its own entry
    destroyQueue_.erase(destroyQueue_.begin(), destroyQueue_.begin() + static_cast<std::ptrdiff_t>(n));
    // Entries queued during the pass have moved down by n, so their slots must follow: with n at
    // 2, slot 3 becomes 1.
    for (size_t i = 0; i < destroyQueue_.size(); ++i)
      if (GameObject* g = destroyQueue_[i]) g->destroySlot_ = static_cast<int32_t>(i);
  }
}

namespace {
// Lists a parent before its children; walked backwards, the same list frees children first.
void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  for (Transform* ch : g->transform()->children()) CollectSubtree(ch->gameObject(), out);
}
}  // namespace

void Engine::DestroyNow(GameObject* object) {
  if (!object || object->engine_ != this || object->destroyed_) return;
  // Disable the subtree first (OnDisable), then OnDestroy in each object, then free children
  // before parents.
  if (object->activeInHierarchy()) {
    object->activeSelf_ = false;
    object->PropagateActive(true);
  }
  // Collected after the subtree is disabled, so it reflects any change of children that those
  // handlers made.
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* g : subtree) {
    g->destroyed_ = true;
    for (auto it = g->components_.rbegin(); it != g->components_.rend(); ++it) {
      Component* c = it->get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
    }
  }
  // Clear the queue entries that still name them.
  for (GameObject* g : subtree)
    if (g->destroySlot_ >= 0) {
      // Nulled, not erased, because FlushDestroy may be walking this queue by index.
      destroyQueue_[static_cast<size_t>(g->destroySlot_)] = nullptr;
      g->destroySlot_ = -1;
    }
  // Queued components of these objects are about to be freed with them, so their pointers must
  // leave the queue first.
  if (!componentDestroyQueue_.empty())
    componentDestroyQueue_.erase(std::remove_if(componentDestroyQueue_.begin(), componentDestroyQueue_.end(),
                                                [](Component* c) { return c->gameObject_->destroyed_; }),
                                 componentDestroyQueue_.end());
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* g = *it;
    RemoveRoot(g);  // the object, or one that a handler made a root
    const size_t idx = static_cast<size_t>(g->objectSlot_);
    std::unique_ptr<GameObject> hold = std::move(objects_[idx]);
    // The last object fills the gap, which avoids shifting the rest: with five objects, freeing
    // slot 1 moves slot 4 there. If the freed one is itself last, nothing moves.
    if (idx != objects_.size() - 1) {
      objects_[idx] = std::move(objects_.back());
      objects_[idx]->objectSlot_ = static_cast<int32_t>(idx);
    }
    objects_.pop_back();
    // Components go in reverse order of addition; the Transform (first) last.
    while (hold->components_.size() > 1) hold->components_.pop_back();
    hold.reset();
  }
}

void Engine::DestroyAllObjects() {
  // From the last root back, so each leaves a hole at the end of the list.
  for (;;) {
    while (!roots_.empty() && !roots_.back()) {
      roots_.pop_back();
      --rootHoles_;
    }
    if (roots_.empty()) break;
    // Leaves a null at the root's place, which the next round pops. Roots that handlers add
    // meanwhile are taken by later rounds.
    DestroyNow(roots_.back());
  }
  rootHoles_ = 0;
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
}

}  // namespace engine
