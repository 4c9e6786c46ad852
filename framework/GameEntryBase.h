#pragma once
// The static registry through which every part reaches the application framework's components,
// the platform bridge, the configuration and the cameras. Entries are null until the entry
// component fills them when the scene starts.
// A static registry by design: it is the framework's own component access, which the layers below
// the match (framework, shell, progression's components) reach without any object handed to them.
#include <string>

#include "engine/app/Language.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class CanvasScaler;
class DataNodeComponent;
class DataTableComponent;
class EntityComponent;
class EventComponent;
class LocalizationComponent;
class ProcedureComponent;
class ResourceComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
}  // namespace engine

namespace Vorn {

class PlatformComponentBase;
class VornConfigComponent;

class GameEntryBase : public engine::Behaviour {
 public:
  static inline engine::DataNodeComponent* DataNode = nullptr;
  static inline engine::DataTableComponent* DataTable = nullptr;
  static inline engine::EntityComponent* Entity = nullptr;
  static inline engine::EventComponent* Event = nullptr;
  static inline engine::LocalizationComponent* Localization = nullptr;
  static inline engine::ProcedureComponent* Procedure = nullptr;
  static inline engine::ResourceComponent* Resource = nullptr;
  static inline engine::SettingComponent* Setting = nullptr;
  static inline engine::SoundComponent* Sound = nullptr;
  static inline engine::UIComponent* UI = nullptr;
  static inline engine::WebRequestComponent* WebRequest = nullptr;
  static inline PlatformComponentBase* Platform = nullptr;
  static inline VornConfigComponent* VornConfig = nullptr;
  static inline engine::Camera* UICamera = nullptr;
  static inline engine::Camera* MainCamera = nullptr;
  static inline engine::CanvasScaler* CanvasScaler = nullptr;

  // Sets the localisation's language, then reloads the "Default" dictionary.
  static void SetLanguage(engine::Language language);

  // Empties every entry (the end of a scene, and tests).
  static void ClearRegistry();

  // While enabled, sprite atlases that images and renderers ask for late are resolved under
  // the "Modules" root; when destroyed, the sprite caches and the registry are emptied.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Vorn
