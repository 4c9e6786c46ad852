#pragma once
// Queued firing of the progression events through the framework's event component (handlers see
// them at the component's next update). Without one (start-up before the registry is filled) the
// record goes back to its pool unsent.
namespace engine {
class GameEventArgs;
}

namespace Vorn::Main {

class ProgressionEvents {
 public:
  static void Fire(void* sender, engine::GameEventArgs* e);
  static void FireNow(void* sender, engine::GameEventArgs* e);
};

}  // namespace Vorn::Main
