#pragma once
// What an Animator plays, as a template builder sets it up: named states with their clip
// lengths, timed events (an event at the clip's end is the usual "end of state" hook), the
// parameters with their defaults, and transitions between states on parameters or at a clip's end.
#include <string>
#include <vector>

namespace engine {

class AnimatorController {
 public:
  struct Event {
    std::string name;
    float time = 0;  // seconds into the clip
  };
  struct State {
    std::string name;
    float length = 0;  // seconds of the state's clip
    bool loop = false;
    std::vector<Event> events;  // in time order
  };
  enum class ParameterType { Bool, Int, Float, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float value = 0;  // bools and triggers: 0 or 1
  };
  enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
  struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
  };
  struct Transition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<Condition> conditions;  // all must hold
    bool hasExitTime = false;           // also waits for the clip's end
  };

  // The first state added is the default one. A state of an existing name is replaced.
  void AddState(const std::string& name, float length, bool loop = false, std::vector<Event> events = {});
  void AddParameter(const std::string& name, ParameterType type, float defaultValue = 0);
  void AddTransition(Transition transition);

  const State* FindState(const std::string& name) const;
  const std::vector<State>& states() const { return states_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  // The clips in the order their states were added (lengths as a clip list reads them).
  const std::vector<State>& animationClips() const { return states_; }

 private:
  std::vector<State> states_;
  std::vector<Parameter> parameters_;
  std::vector<Transition> transitions_;
};

}  // namespace engine
