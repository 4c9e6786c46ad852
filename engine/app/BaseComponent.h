#pragma once
// The framework's base component: the editor resource mode and editor language, pausing and
// resuming game time, the game speed, and the application's shutdown request.
#include <functional>

#include "engine/app/FrameworkComponent.h"
#include "engine/app/Language.h"

namespace engine {

enum class ShutdownType { None = 0, Restart = 1, Quit = 2 };

class BaseComponent : public FrameworkComponent {
 public:
  bool EditorResourceMode() const { return editorResourceMode_; }
  void SetEditorResourceMode(bool on) { editorResourceMode_ = on; }
  Language EditorLanguage() const { return editorLanguage_; }
  void SetEditorLanguage(Language language) { editorLanguage_ = language; }
  int FrameRate() const { return frameRate_; }
  void SetFrameRate(int fps) { frameRate_ = fps; }

  // Pausing sets the time scale to 0 (timers and delayed calls of game time stop); resuming
  // restores the game speed.
  void PauseGame();
  void ResumeGame();
  bool IsGamePaused() const { return paused_; }
  float GameSpeed() const { return gameSpeed_; }
  // Applied at once unless the game is paused, then on resume.
  void SetGameSpeed(float speed);

  // Asks the program to restart or quit; the handler is the program's (nothing happens without).
  void SetShutdownHandler(std::function<void(ShutdownType)> handler) { shutdownHandler_ = std::move(handler); }
  void Shutdown(ShutdownType type);

 private:
  bool editorResourceMode_ = false;
  Language editorLanguage_ = Language::Unspecified;
  int frameRate_ = 60;
  bool paused_ = false;
  float gameSpeed_ = 1;
  std::function<void(ShutdownType)> shutdownHandler_;
};

}  // namespace engine
