#pragma once
// The static registry through which every part reaches the application framework's components,
// the platform bridge, the configuration and the cameras. Entries are null until the entry
// component fills them when the scene starts.
#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace Vorn {

class PlatformComponentBase;
class VornConfigComponent;

class GameEntryBase : public engine::Behaviour {
 public:
  static inline PlatformComponentBase* Platform = nullptr;
  static inline VornConfigComponent* VornConfig = nullptr;
  static inline engine::Camera* UICamera = nullptr;
  static inline engine::Camera* MainCamera = nullptr;
  static inline engine::CanvasScaler* CanvasScaler = nullptr;
};

}  // namespace Vorn
