#pragma once
// Base of the match events: a fixed event id per class, taken from the class's identity once per
// run, and pooled instances (Create borrows one from the reference pool, the event component
// returns it after dispatch and Clear runs then).
#include "engine/app/GameEventArgs.h"
#include "engine/app/ReferencePool.h"

namespace Vorn::Main {

template <class T> class MatchEventArgs : public engine::GameEventArgs {
 public:
  static int EventId() { return engine::EventIdOf<T>(); }
  int Id() const override { return EventId(); }
  void Clear() override {}

 protected:
  static T* Take() { return engine::ReferencePool::Acquire<T>(); }
};

}  // namespace Vorn::Main
