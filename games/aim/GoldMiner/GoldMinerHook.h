#pragma once
// The relay on a miner's hook: passes its trigger contacts to the miner.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/physics3d/ICollisionHandler.h"

namespace Vorn::Main {

class GoldMinerHook : public engine::Behaviour, public engine::ICollisionHandler {
 public:
  void AddTriggerEnterListener(std::function<void(engine::Collider*)> onTriggerEnter) {
    _onTriggerEnter = std::move(onTriggerEnter);
  }
  void OnTriggerEnter(engine::Collider* other) override {
    if (_onTriggerEnter) _onTriggerEnter(other);
  }

 private:
  std::function<void(engine::Collider*)> _onTriggerEnter;
};

}  // namespace Vorn::Main
