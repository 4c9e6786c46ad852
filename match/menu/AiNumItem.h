#pragma once
// The opponent slider of the difficulty and pause forms: one whole step per opponent count that
// the AIinfo table offers for the player count, a label under each cell and the chosen count as
// "bot N". Builds its slider and labels itself when its template does not carry them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "match/MatchEnums.h"

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Vorn::Main {

class AiNumItem : public engine::Behaviour {
 public:
  static constexpr float _unitWidth = 65.0f;

  engine::Slider* _slider = nullptr;
  engine::RectTransform* _sliderTransform = nullptr;
  engine::RectTransform* _ainumTextTrans = nullptr;
  engine::GameObject* _aiNumTextPre = nullptr;
  engine::Text* _botNumText = nullptr;
  int gameAINum = 0;
  std::vector<engine::GameObject*> _aiNumTextList;
  std::vector<int> showAiToggle;

  void Awake() override;
  void InitAINum(int gameid, PlayerCountType playerCountType);
  void SetAiNumText(const std::vector<int>& offered);
  void OnValueChange(float value);
  int GetAiNum() const { return gameAINum; }
  void ResetItem();

 private:
  void ShowCount();
};

}  // namespace Vorn::Main
