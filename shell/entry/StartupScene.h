#pragma once
// Builds the scene the application starts in: the framework root "Builtin" with the application
// framework's components, the configuration, the platform component, the built-in data, the form
// root, the loading layer and view, and the entry component that starts the procedures on the
// first frame.
#include <optional>
#include <string>

#include "engine/app/ResourceMode.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class StartupScene {
 public:
  struct Options {
    // The configuration file's text (data/Config), then a --config override; members are the
    // configuration component's field names, plus "ResourceMode": "Package", "Updatable" or
    // "Editor".
    std::string configText;
    std::string overrideText;
    // Settings folder (default: the persistent data folder).
    std::string settingsFolder;
  };

  // The root object; its entry component runs on the next frame.
  static engine::GameObject* Create(const Options& options);

  // The application pause (true) and resume (false): saves the player's data and pauses or
  // resumes every sound.
  static void ApplicationPause(engine::GameObject* root, bool pause);

  // "Package", "Updatable" or "Editor"; anything else gives nothing.
  static std::optional<engine::ResourceMode> ParseResourceMode(const std::string& text);
  // The "ResourceMode" member of a configuration text, if it has a valid one.
  static std::optional<engine::ResourceMode> ResourceModeOf(const std::string& configText);
};

}  // namespace Vorn::Main
