/*
 * Moves each layer through its current state, firing the events passed on the way, then follows
 * the controller's transitions. Update picks the frame time and hands it to Advance, which runs
 * AdvanceLayer per layer; that calls FireEvent and OnStateEnd, then CheckTransitions, where Enter
 * starts the next state. Parameters of all kinds share one map of floats, which Holds reads for
 * the conditions. Callbacks run in the middle of a step and may call back into the animator, so a
 * layer is looked up by index again after them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr double kEps = 1e-7;
constexpr int kMaxCyclesPerStep = 1000;
// Ends a chain of transitions whose conditions keep holding, such as two states leading back to
// each other, which would otherwise loop forever.
constexpr int kMaxTransitionsPerStep = 16;
}  // namespace

// Event handlers, OnStateEnd and OnEvent are not carried over, so a copy reports to nobody until
// its owner attaches its own.
Animator::Animator(const Animator& o)
    : Behaviour(o),
      controller_(o.controller_),
      parameters_(o.parameters_),
      speed_(o.speed_),
      unscaledTime_(o.unscaledTime_) {
  if (controller_ && !controller_->states().empty()) Enter(LayerAt(0), 0, 0);
}

// Event handlers outlive the change. Just layer 0 is started here; a higher one appears when Play
// names it, and a gap below it stays at state -1, which AdvanceLayer skips.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  layers_.clear();
  parameters_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) parameters_[p.name] = p.value;
  if (!controller_->states().empty()) Enter(LayerAt(0), 0, 0);
}

const AnimatorController::State* Animator::StateOf(const Layer& layer) const {
  if (!controller_ || layer.state < 0 || static_cast<size_t>(layer.state) >= controller_->states().size())
    return nullptr;
  return &controller_->states()[static_cast<size_t>(layer.state)];
}

int Animator::IndexOf(const std::string& state) const {
  if (!controller_) return -1;
  const auto& states = controller_->states();
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(const std::string& name) const { return IndexOf(name) >= 0; }

// Creates missing layers up to the index. The resize can move the vector, so a Layer reference
// taken earlier must not be used afterwards.
Animator::Layer& Animator::LayerAt(int layer) {
  const size_t i = layer < 0 ? 0 : static_cast<size_t>(layer);
  if (i >= layers_.size()) layers_.resize(i + 1);
  return layers_[i];
}

// A start at 0 leaves passedStart false, so the first step includes an event at time 0; a later
// start excludes one exactly at its position.
void Animator::Enter(Layer& layer, int state, double time) {
  layer.state = state;
  layer.time = time;
  layer.ended = false;
  layer.passedStart = time > 0;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  const int index = IndexOf(state);
  if (index < 0) {
    Log::Warning("Animator.Play: state '" + state + "' could not be found");
    return;
  }
  Layer& l = LayerAt(layer);
  if (normalizedTime == kKeepTime) {
    if (l.state != index) Enter(l, index, 0);
    return;
  }
  const double length = controller_->states()[static_cast<size_t>(index)].length;
  Enter(l, index, static_cast<double>(normalizedTime) * length);
  // A clip set at or past its end has ended: no end event for a position set by hand.
  if (!controller_->states()[static_cast<size_t>(index)].loop && normalizedTime >= 1) l.ended = true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  info.speed = speed_;
  const size_t i = layer < 0 ? 0 : static_cast<size_t>(layer);
  if (i >= layers_.size()) return info;
  const Layer& l = layers_[i];
  const AnimatorController::State* s = StateOf(l);
  if (!s) return info;
  info.name = s->name;
  info.length = s->length;
  info.loop = s->loop;
  info.normalizedTime = s->length > 0 ? static_cast<float>(l.time / s->length) : 1.0f;
  return info;
}

void Animator::SetBool(const std::string& name, bool value) { parameters_[name] = value ? 1.0f : 0.0f; }
bool Animator::GetBool(const std::string& name) const {
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second != 0;
}
void Animator::SetInteger(const std::string& name, int value) { parameters_[name] = static_cast<float>(value); }
int Animator::GetInteger(const std::string& name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0 : static_cast<int>(it->second);
}
void Animator::SetFloat(const std::string& name, float value) { parameters_[name] = value; }
float Animator::GetFloat(const std::string& name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0.0f : it->second;
}
void Animator::SetTrigger(const std::string& name) { parameters_[name] = 1; }
void Animator::ResetTrigger(const std::string& name) { parameters_[name] = 0; }
bool Animator::IsTriggerSet(const std::string& name) const { return GetBool(name); }

void Animator::AddEventHandler(const std::string& eventName, std::function<void()> handler) {
  if (handler) handlers_[eventName].push_back(std::move(handler));
}

void Animator::FireEvent(const std::string& name, const std::string& state) {
  auto it = handlers_.find(name);
  if (it != handlers_.end()) {
    auto copy = it->second;  // a handler may add handlers
    for (auto& h : copy) h();
  }
  if (OnEvent) OnEvent(name, state);
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
  const float v = GetFloat(c.parameter);
  switch (c.mode) {
    case AnimatorController::ConditionMode::If:
      return v != 0;
    case AnimatorController::ConditionMode::IfNot:
      return v == 0;
    case AnimatorController::ConditionMode::Greater:
      return v > c.threshold;
    case AnimatorController::ConditionMode::Less:
      return v < c.threshold;
    case AnimatorController::ConditionMode::Equals:
      return v == c.threshold;
    case AnimatorController::ConditionMode::NotEqual:
      return v != c.threshold;
  }
  return false;
}

bool Animator::CheckTransitions(Layer& layer) {
  const AnimatorController::State* s = StateOf(layer);
  if (!s) return false;
  for (const auto& t : controller_->transitions()) {
    if (!t.from.empty() && t.from != s->name) continue;
    if (t.from.empty() && t.to == s->name) continue;  // an any-state transition does not re-enter
    // The layer's time is not wrapped for a loop, so a looping state passes this test from the end
    // of its first loop on.
    if (t.hasExitTime && layer.time + kEps < s->length) continue;
    bool ok = true;
    for (const auto& c : t.conditions) ok = ok && Holds(c);
    if (!ok) continue;
    // Looked up before the triggers are reset, so a transition to an unknown state leaves them
    // set.
    const int to = IndexOf(t.to);
    if (to < 0) continue;
    // Triggers are used up by the transition they fire.
    for (const auto& c : t.conditions)
      for (const auto& p : controller_->parameters())
        if (p.name == c.parameter && p.type == AnimatorController::ParameterType::Trigger) ResetTrigger(p.name);
    Enter(layer, to, 0);
    return true;
  }
  return false;
}

void Animator::Advance(float delta) {
  if (!controller_) return;
  const double dt = static_cast<double>(delta) * speed_;
  for (size_t i = 0; i < layers_.size(); ++i) AdvanceLayer(i, dt);
}

void Animator::Update() { Advance(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::AdvanceLayer(size_t index, double dt) {
  // Callbacks may play other states or change the controller; re-read the layer after each.
  auto layerOk = [&](int state) { return controller_ && index < layers_.size() && layers_[index].state == state; };
  {
    Layer& l = layers_[index];
    const AnimatorController::State* s = StateOf(l);
    if (!s) return;
    const int stateIndex = l.state;
    // The name, and the events and loop flag below, are copied because a callback may replace the
    // controller and free the state.
    const std::string stateName = s->name;
    const double prev = l.time;
    const double now = prev + dt;
    // At speed 0 the time stands still and no event fires, but transitions are still checked.
    if (now > prev) {
      const bool fresh = !l.passedStart;
      l.passedStart = true;
      l.time = now;
      const double len = s->length;
      const std::vector<AnimatorController::Event> events = s->events;
      const bool loop = s->loop;
      auto fire = [&](double lo, double hi, bool inclusiveLo) {
        for (const auto& ev : events) {
          // Open at the low end and closed at the high one, so an event on the boundary between
          // two steps fires once.
          const bool above = inclusiveLo ? ev.time >= lo - kEps : ev.time > lo + kEps;
          if (!above || ev.time > hi + kEps) continue;
          FireEvent(ev.name, stateName);
          if (!layerOk(stateIndex)) return false;
        }
        return true;
      };
      if (len <= kEps) {
        // A clip without length fires its events at 0 and ends in its first step; a looping one
        // does so at every step.
        if (!layers_[index].ended || loop) {
          if (!fire(0, 0, true)) return;
          layers_[index].ended = true;
          if (OnStateEnd) OnStateEnd(stateName, static_cast<int>(index));
          if (!layerOk(stateIndex)) return;
        }
      } else if (!loop) {
        if (!layers_[index].ended) {
          if (!fire(prev, std::min(now, len), fresh)) return;
          if (now >= len - kEps) {
            layers_[index].ended = true;
            // Set before OnStateEnd, so a handler reading the state finds it at its end, and the
            // position set by one that calls Play is not overwritten.
            layers_[index].time = len;
            if (OnStateEnd) OnStateEnd(stateName, static_cast<int>(index));
            if (!layerOk(stateIndex)) return;
          }
        } else {
          layers_[index].time = len;
        }
      } else {
        // With a length of 1, a step from 0.8 to 2.3 gives cp = 0 and cn = 2: events fire over 0.8
        // to 1, 0 to 1 and 0 to 0.3, with OnStateEnd after the first two.
        const int cp = static_cast<int>(std::floor(prev / len + kEps));
        // Loops beyond the cap are passed over without events, though the layer's time has already
        // moved the full step.
        const int cn = std::min(static_cast<int>(std::floor(now / len + kEps)), cp + kMaxCyclesPerStep);
        for (int c = cp; c <= cn; ++c) {
          const double lo = c == cp ? prev - c * len : 0;
          const double hi = c == cn ? now - c * len : len;
          if (!fire(lo, hi, c != cp || fresh)) return;
          if (c < cn) {
            if (OnStateEnd) OnStateEnd(stateName, static_cast<int>(index));
            if (!layerOk(stateIndex)) return;
          }
        }
      }
    }
  }
  // Several transitions can chain in one step, each entering its state at 0 with no time left over
  // from the step. A callback that moved the layer to another state has already returned above, so
  // none are checked then.
  for (int n = 0; n < kMaxTransitionsPerStep && index < layers_.size(); ++n)
    if (!CheckTransitions(layers_[index])) break;
}

}  // namespace engine
