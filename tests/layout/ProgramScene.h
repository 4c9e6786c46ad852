#pragma once
// The program's own scene, in-process: the data folder of the source tree, a fresh save folder,
// the game layers wired as the program wires them, started up to the home form. One per test
// program (the layers keep process-wide state).
#include <any>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
}

namespace layout {

class ProgramScene {
 public:
  ProgramScene();
  ~ProgramScene();

  void StepSeconds(double seconds);
  // Sets the screen size and lets the canvases and layouts follow it.
  void SetScreen(engine::Vector2Int size);

  // The root object of the open form of that id, or nullptr.
  engine::GameObject* Form(int formId) const;
  engine::GameObject* Open(int formId, std::any userData = {});
  void Close(int formId);
  // Taps the child of an open form as a player would (fails the test when the tap would not land).
  void Tap(int formId, const std::string& path);

  // Writes the current picture to the gallery folder (VORN_GALLERY) when one is set.
  void Snapshot(const std::string& name) const;

  std::unique_ptr<engine::Engine> engine;
  engine::GameObject* root = nullptr;

 private:
  std::filesystem::path saveDir_;
};

}  // namespace layout
