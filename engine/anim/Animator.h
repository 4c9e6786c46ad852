#pragma once
// A state-machine animation player: one state per layer plays at a time, for its clip's length,
// at `speed` (0 holds it still, as when a slider scrubs it with Play at a normalised time).
// Timed events of the clip and the end of a non-looping clip are reported; parameters drive the
// controller's transitions. Time is the game's scaled frame time (or unscaled, when set).
// Nothing is posed for real: normalizedTime of the current state is what a renderer reads.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // 0 at the start, 1 at the end; counts loops for a looping state
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Behaviour {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  // Copies the controller, parameters and settings; the copy starts in the default state.
  Animator(const Animator& o);
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Animator>(*this); }

  // The controller; every layer starts in its default (first) state, parameters at defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
  bool HasState(const std::string& name) const;

  // Plays `state` on `layer` (-1: the first) from `normalizedTime`. Without a time, a state that
  // is already playing continues and another one starts from 0. An unknown state logs a warning.
  void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;

  // Handlers of the clips' timed events by event name (an object's "animation event" methods).
  void AddEventHandler(const std::string& eventName, std::function<void()> handler);
  // Runs when a non-looping state reaches its end (once per play), or a looping one ends a loop.
  std::function<void(const std::string& state, int layer)> OnStateEnd;
  // Runs for every timed event, after the named handlers.
  std::function<void(const std::string& eventName, const std::string& state)> OnEvent;

  // Moves every layer on by `delta` seconds (times the speed).
  void Advance(float delta);
  void Update() override;

 private:
  struct Layer {
    int state = -1;      // index into the controller's states
    double time = 0;     // seconds into the state
    bool ended = false;  // a non-looping state has reported its end
    bool passedStart = false;
  };
  Layer& LayerAt(int layer);
  const AnimatorController::State* StateOf(const Layer& layer) const;
  int IndexOf(const std::string& state) const;
  void Enter(Layer& layer, int state, double time);
  void AdvanceLayer(size_t index, double dt);
  bool CheckTransitions(Layer& layer);
  bool Holds(const AnimatorController::Condition& c) const;
  void FireEvent(const std::string& name, const std::string& state);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Layer> layers_;
  std::unordered_map<std::string, float> parameters_;
  std::unordered_map<std::string, std::vector<std::function<void()>>> handlers_;
  float speed_ = 1;
  bool unscaledTime_ = false;
};

}  // namespace engine
