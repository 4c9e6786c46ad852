#pragma once
// A tween made of other tweens and callbacks placed on one time line: Append puts a tween after
// everything so far, Join runs it alongside the last one appended or inserted, Insert places it
// at a time. The sequence owns its tweens: they no longer run on their own, and the sequence's
// loops, pause, kill and time (scaled or not) govern them. Within one step the nested tweens'
// completions and the callbacks run in time order (ties in the order they were added).
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence : public Tween {
 public:
  static SequencePtr Make();
  ~Sequence() override;

  SequencePtr Append(TweenPtr tween);
  SequencePtr Join(TweenPtr tween);
  SequencePtr Insert(float atSeconds, TweenPtr tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr AppendCallback(TweenCallback fn);
  SequencePtr InsertCallback(float atSeconds, TweenCallback fn);

  int KillMatching(const void* p, bool complete) override;
  bool HasMatching(const void* p) const override;

  // -- used by Tween --
  void ChildChanged();  // a nested tween's length changed

 protected:
  Sequence();
  void Startup() override {}
  void Apply(int loopIndex, double p) override;
  void OnLoopBegin(int loopIndex) override;
  void Rewind() override;
  void Released() override;

 private:
  struct Item {
    double at = 0;
    TweenPtr tween;  // or
    TweenCallback callback;
    bool done = false;  // completed (tween) or called (callback) in this loop
    double End() const;
  };
  SequencePtr Self();
  bool Add(double at, TweenPtr tween);
  void Recompute();
  void MoveTo(double pos);
  void Forward(double pos);
  void Backward(double pos);
  void ResetItems();

  std::vector<Item> items_;
  double lastStart_ = 0;  // where the last appended or inserted tween starts (for Join)
  double end_ = 0;        // end of the time line so far (intervals included)
  double pos_ = 0;        // position on the time line last set
};

}  // namespace engine
