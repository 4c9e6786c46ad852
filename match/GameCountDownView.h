#pragma once
// The start countdown (form 200011): shows the whole seconds left and closes itself when the time
// given as open data (a float, else 3) has run out in game time.
#include <any>

#include "match/MatchUiForm.h"

namespace engine {
class Text;
}

namespace Vorn::Main {

class GameCountDownView : public MatchUiForm {
 public:
  void OnOpen(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // The shown text (empty before the first opening).
  const std::string& ShownText() const { return shown_; }

 private:
  void Show(const std::string& text);

  engine::Text* _txtCountDown = nullptr;
  float _curTime = 0;
  int _nextChangeTextTime = 0;
  std::string shown_;
};

}  // namespace Vorn::Main
