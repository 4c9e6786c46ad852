/*
 * Simulates particles on the CPU and turns them into draw items. Play starts a cycle, Update picks
 * the clock and hands its step to Simulate, which ages and moves the particles, spawns new ones
 * and ends with CheckStopped. playing_ gates the simulation, emitting_ gates timed spawning, and
 * wasAlive_ lets the stop action run once per start. Positions are kept in world space, so
 * particles do not follow the object once spawned. ParticleSystemRenderer::Emit finds the system
 * on its own object and calls EmitDraw, which only reads this state.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {

// Copies the settings only. Live particles and the playback state are left out, and the callback
// is not carried over to the copy.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o), main(o.main), emission(o.emission), shape(o.shape), onStopped(nullptr) {}

template <class F> void ParticleSystem::ForSelfAndChildren(bool withChildren, F f) {
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    // A paused system resumes where it was, with its clock and particles untouched. The return
    // leaves only the lambda, so the other systems are still visited.
    if (ps.paused_) {
      ps.paused_ = false;
      ps.playing_ = true;
      return;
    }
    // A system that is still emitting is left alone. One that has stopped emitting but has
    // particles in flight starts a new cycle and keeps them.
    if (ps.playing_ && ps.emitting_) return;
    ps.playing_ = true;
    ps.emitting_ = true;
    ps.time_ = 0;
    ps.emitAccumulator_ = 0;
    ps.delayLeft_ = std::max(0.0f, ps.main.startDelay);
    ps.wasAlive_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) {
    ps.emitting_ = false;
    ps.paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    // With no particles left the stop action runs inside this call; while some remain,
    // CheckStopped returns early and leaves it to a later call.
    ps.CheckStopped();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    // Only a playing system is marked as paused, so Play on one that never started begins a cycle
    // instead of resuming.
    if (ps.playing_) {
      ps.paused_ = true;
      ps.playing_ = false;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
  // At the limit the request is dropped, not queued: Emit(10) with room for 3 adds 3. A negative
  // limit counts as 0.
  if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
  auto& rng = Random::Generator();
  Transform* t = transform();
  Vector3 dir;
  if (shape.enabled && shape.shapeType == ParticleSystemShapeType::Sphere) {
    // A uniform z with a uniform angle around the axis spreads directions evenly over the sphere;
    // z = 0.6 gives r = 0.8. The max keeps rounding from putting a negative number under the root.
    float z = rng.Range(-1.0f, 1.0f), a = rng.Range(0.0f, 2 * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    dir = {r * std::cos(a), r * std::sin(a), z};
  } else if (shape.enabled) {
    // Any other enabled shape is a cone around local +z, with shape.angle measured from the axis
    // to the side. Drawing z evenly from [cos(angle), 1] covers the cap evenly: 60 degrees gives z
    // in [0.5, 1], and 0 gives straight ahead.
    float half = std::clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad;
    float cosMin = std::cos(half);
    float z = rng.Range(cosMin, 1.0f), a = rng.Range(0.0f, 2 * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    dir = {r * std::cos(a), r * std::sin(a), z};
  } else {
    dir = {0, 0, 1};
  }
  // A particle that neither flies nor leaves from a disc needs no direction in the world (trails).
  const bool offset = shape.enabled && shape.radius > 0;
  Vector3 worldDir = dir;
  if (t && (main.startSpeed != 0 || offset)) worldDir = t->TransformDirection(dir);
  Vector3 origin = t ? t->position() : Vector3(0);
  // The offset runs along the particle's own direction, so with a positive speed it moves directly
  // away from the centre.
  if (offset) origin += worldDir * rng.Range(0.0f, shape.radius);
  Particle p;
  p.position = origin;
  p.velocity = worldDir * main.startSpeed;
  p.lifetime = std::max(0.0001f, main.startLifetime);
  p.size = main.startSize;
  p.color = main.startColor;
  particles_.push_back(p);
}

// The system does not draw itself, so an object without a ParticleSystemRenderer is given one.
void ParticleSystem::Awake() {
  if (gameObject() && !GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

// Clearing wasAlive_ means that disabling the component does not run the stop action later.
void ParticleSystem::OnDisable() {
  particles_.clear();
  playing_ = emitting_ = paused_ = false;
  wasAlive_ = false;
}

void ParticleSystem::Update() {
  float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Simulate(dt);
}

void ParticleSystem::Simulate(float dt) {
  if (!playing_) return;
  dt *= main.simulationSpeed;
  if (dt <= 0) return;
  // Age and move the living particles.
  const float g = -9.81f * main.gravityModifier;
  // Old particles move and expire before new ones are spawned, so a new particle stays at its
  // starting point until the next step and does not take a place still held by an expired one.
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y += g * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      particles_.end());
  if (emitting_) {
    float step = dt;
    // The start delay uses up the step first: with 0.3 left and a step of 0.5, emission gets the
    // remaining 0.2.
    if (delayLeft_ > 0) {
      float used = std::min(delayLeft_, step);
      delayLeft_ -= used;
      step -= used;
    }
    // A step is split where a cycle ends, so a long frame misses no bursts. With duration 1, time_
    // 0.9 and a step of 0.3, a looping system runs 0.1 to the end and then 0.2 of the next cycle.
    while (step > 0 && emitting_) {
      float duration = std::max(0.0001f, main.duration);
      float chunk = std::min(step, duration - time_);
      float t0 = time_;
      time_ += chunk;
      step -= chunk;
      // Bursts whose time falls in (t0, time_]; a burst at 0 fires on the first step of a cycle.
      if (emission.enabled)
        for (auto& b : emission.bursts)
          if ((b.time > t0 || (t0 == 0 && b.time == 0)) && b.time <= time_) Emit(b.count);
      if (emission.enabled && emission.rateOverTime > 0) {
        // The fraction carries over between steps and cycles, so low rates still emit: at 10 per
        // second and steps of 0.016 it grows by 0.16, reaches 1.12 on the seventh step, emits one
        // particle and keeps 0.12.
        emitAccumulator_ += chunk * emission.rateOverTime;
        int n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= n;
        Emit(n);
      }
      if (time_ >= duration - 1e-7f) {
        if (main.loop) {
          time_ = 0;
        } else {
          time_ = duration;
          // Ends the loop as well, so the rest of the step emits nothing; particles already in
          // flight live on.
          emitting_ = false;
        }
      }
    }
  }
  CheckStopped();
}

void ParticleSystem::CheckStopped() {
  if (emitting_ || !particles_.empty() || !wasAlive_) return;
  // Both flags are cleared before the action runs. A callback may call Play, which sets them
  // again, and clearing them afterwards would cancel that new start.
  playing_ = false;
  wasAlive_ = false;
  switch (main.stopAction) {
    case ParticleSystemStopAction::None:
      break;
    case ParticleSystemStopAction::Disable:
      if (gameObject()) gameObject()->SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      if (gameObject()) GameObject::Destroy(gameObject());
      break;
    case ParticleSystemStopAction::Callback:
      if (onStopped) {
        auto cb = onStopped;  // the callback may replace or clear onStopped
        cb();
      }
      break;
  }
}

void ParticleSystem::EmitDraw(const CameraView& view, SceneDrawItems& out, int sortingLayer, int sortingOrder,
                              const Material* material) const {
  if (particles_.empty()) return;
  SceneDrawItem sd;
  sd.sortingLayer = sortingLayer;
  sd.sortingOrder = sortingOrder;
  DrawItem& item = sd.item;
  if (material) item.look = material->look();
  float depthSum = 0;
  int counted = 0;
  // Farther particles first.
  std::vector<std::pair<float, const Particle*>> order;
  for (auto& p : particles_) {
    Vector3 q = view.ToView(p.position);
    // The centre alone decides: a particle is kept or dropped whole.
    if (q.z < view.nearClip || q.z > view.farClip) continue;
    order.push_back({q.z, &p});
  }
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
  constexpr int kSides = 8;
  for (auto& [z, p] : order) {
    Vector3 s = view.ViewToScreen(view.ToView(p->position));
    float r = p->size * 0.5f * view.PixelsPerUnit(z);
    // Keeps distant or tiny particles at least one pixel wide.
    if (r < 0.5f) r = 0.5f;
    Color c = p->color;
    uint32_t base = static_cast<uint32_t>(item.vertices.size());
    // Each particle is a fan of eight triangles around this centre vertex, nine vertices in all.
    item.vertices.push_back({{s.x, s.y}, c, {0.5f, 0.5f}});
    for (int k = 0; k < kSides; ++k) {
      float a = 2 * Mathf::PI * k / kSides;
      item.vertices.push_back(
          {{s.x + r * std::cos(a), s.y + r * std::sin(a)}, c, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    // The modulo closes the ring: for k = 7 the triangle joins base + 8 back to base + 1.
    for (int k = 0; k < kSides; ++k)
      item.indices.insert(item.indices.end(), {base, base + 1 + k, base + 1 + (k + 1) % kSides});
    depthSum += z;
    ++counted;
  }
  if (!counted) return;
  sd.depth = depthSum / counted;
  out.push_back(std::move(sd));
}

// The layer, order and material come from this renderer, not from the system. Without a
// ParticleSystem on the object nothing is drawn.
void ParticleSystemRenderer::Emit(const CameraView& view, SceneDrawItems& out) {
  if (auto* ps = GetComponent<ParticleSystem>())
    ps->EmitDraw(view, out, sortingLayerID(), sortingOrder, sharedMaterial().get());
}

}  // namespace engine
