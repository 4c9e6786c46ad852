#pragma once
// The wait overlay: shown above everything with an optional title and a time-out after which it
// calls back and goes away.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace Vorn::Main {

class LoadWaitForm : public engine::Behaviour {
 public:
  // Called once as the dialog goes (whoever holds a pointer to it lets go here).
  std::function<void()> onDestroyed;
  void OnDestroy() override {
    if (auto done = std::move(onDestroyed)) done();
  }
  engine::Text* mLoadText = nullptr;  // "Main/Title"

  // show: keep `complete`, set the title when `tip` is given, and wait `timeOut` seconds of game
  // time (exactly -1: forever) before calling back and destroying the overlay. !show: destroy it.
  void OnShow(bool show, const std::optional<std::string>& tip, float timeOut, std::function<void()> complete);

 private:
  engine::Routine WaitRoutine(float timeOut);

  std::function<void()> mComplete;
  engine::RoutineHandle mWaitRoutine;
  bool waiting_ = false;
};

}  // namespace Vorn::Main
