#pragma once
// Base of the pooled argument records that travel through the event pool. Every record has an
// event id; a class with a fixed id takes it from EventIdOf<T>(), computed once per run from the
// class's identity.
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/app/IReference.h"

namespace engine {

class GameEventArgs : public IReference {
 public:
  virtual int Id() const = 0;
};

// A stable id per type for this run. Never negative, so it cannot meet the small positive ids
// that senders choose themselves by accident more than any other hash would.
template <class T> int EventIdOf() {
  static const int id = static_cast<int>(std::hash<std::string>{}(typeid(T).name()) & 0x7fffffff);
  return id;
}

}  // namespace engine
