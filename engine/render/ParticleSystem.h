#pragma once
// A simple particle system: particles emitted from the object's position at a rate and in bursts,
// flying out in a cone around the object's forward (or in every direction) at the start speed,
// pulled down world -Y by gravity x gravityModifier, living startLifetime seconds. Random draws
// come from the engine's seeded generator, so runs repeat exactly.
//
// A system that does not loop stops emitting after `duration`; once its last particle is gone
// it has stopped, and its stop action runs: none, deactivate the object, destroy the object, or
// call onStopped. Playing starts when the object becomes active (playOnAwake) or on Play().
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType { Cone, Sphere };

class ParticleSystem : public Behaviour {
 public:
  COMPONENT_KIND(ParticleSystem, Behaviour, kKindParticleSystem)
  COMPONENT_CLONEABLE(ParticleSystem)
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& o);

  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  };
  struct Burst {
    float time = 0;
    int count = 30;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<Burst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25;  // degrees, cone half angle
    float radius = 0;  // emission from a disc / ball of this radius
  };
  struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::White();
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  // Called when the system stops with the stop action Callback.
  std::function<void()> onStopped;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles at once.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool isPaused() const { return paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Draw items of the particles (used by ParticleSystemRenderer, or with defaults when the
  // object has none).
  void EmitDraw(const CameraView& view, SceneDrawItems& out, int sortingLayer, int sortingOrder,
                const Material* material) const;

  // Gives the object a ParticleSystemRenderer when it has none, so sorting can be set on it.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Advances the simulation by dt seconds (Update does this with the frame time).
  void Simulate(float dt);

 private:
  template <class F> void ForSelfAndChildren(bool withChildren, F f);
  void SpawnOne();
  void CheckStopped();
  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false, paused_ = false, wasAlive_ = false;
  float time_ = 0, emitAccumulator_ = 0, delayLeft_ = 0;
};

// Draws the particles of the ParticleSystem on the same object with this renderer's sorting and
// material.
class ParticleSystemRenderer : public Renderer {
 public:
  COMPONENT_KIND(ParticleSystemRenderer, Renderer, kKindParticleSystemRenderer)
  COMPONENT_CLONEABLE(ParticleSystemRenderer)
  ParticleSystemRenderer() = default;
  ParticleSystemRenderer(const ParticleSystemRenderer&) = default;
  void Emit(const CameraView& view, SceneDrawItems& out) override;
};

}  // namespace engine
