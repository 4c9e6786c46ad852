#pragma once
// The loading layer over the start-up: a tip for each start-up stage and a scripted progress bar
// that runs from the preload on and closes when the start-up is done.
#include <functional>
#include <string>

#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class UpdateResourceEventArgs;

class LoadingLayer : public engine::Behaviour {
 public:
  engine::GameObject* LoadNode = nullptr;  // "LoadSlider"
  engine::Image* LoadSlider = nullptr;     // "LoadSlider/Fill Area/Fill"
  engine::Text* TipText = nullptr;         // "LoadSlider/ProgressTxt"

  void Start() override;
  void OnDisable() override;

  void ShowTip(const std::string& tip);
  // The current dictionary's text of a key.
  static std::string Text(const std::string& key);
  // Takes the layer off the screen.
  void Hide();
  void OnEventHandle(const UpdateResourceEventArgs& e);

 private:
  engine::Routine ScriptedBar();
  engine::Routine ClosingBar(std::function<void()> complete);
  void StopBars();

  engine::RoutineHandle bar_;
  bool barRunning_ = false;
  engine::RoutineHandle closing_;
  bool closingRunning_ = false;
  // The start-up's progress events, from Start until the layer is disabled.
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main
