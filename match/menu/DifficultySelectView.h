#pragma once
// The difficulty form (form 1004): a game's name, rules, icon and categories, a difficulty slider
// with one step per level of the game and the opponent slider. Playing stores both choices and
// starts the game; the Extra difficulty, when not yet bought, replaces the play button by a gold
// button that buys it first.
#include <any>
#include <optional>
#include <string>

#include "match/MatchUiForm.h"
#include "match/menu/DifficultySlider.h"
#include "match/selection/GameSelectData.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Vorn::Main {

class AiNumItem;

class DifficultySelectView : public MatchUiForm {
 public:
  // The length of the figure's "idle" animation in the default template; each level spans a third.
  static constexpr float idleDuration = 3.0f;

  engine::Slider* _slider = nullptr;
  engine::Image* _sliderImg = nullptr;
  engine::Image* _playerBtnImg = nullptr;
  engine::Image* _handleImg = nullptr;
  engine::Image* _gameIcon = nullptr;
  engine::Image* _gameBg = nullptr;
  engine::Text* _gameNameTxt = nullptr;
  engine::Text* _gameDecTxt = nullptr;
  engine::Text* _gameTypeTxt = nullptr;
  engine::Text* _txtExtraPrice = nullptr;
  engine::Text* _levelText = nullptr;  // the name of the level the slider stands on
  engine::GameObject* _goldBtnObj = nullptr;
  engine::GameObject* _playBtnObj = nullptr;
  AiNumItem* _aiNumItem = nullptr;
  std::optional<GameSelectData> _gameData;
  float _maxValue = 0;
  GameAIType _aiType = GameAIType::Medium;
  int difficultyLevelsCount = 0;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void SetColor();
  void OnValueChange(float /*value*/) {}
  void OnEndDrag();
  static GameAIType GetAIType(float normalizedValue, int totalLevels) {
    return DifficultySlider::GetAIType(normalizedValue, totalLevels);
  }
  // Appends the dictionary text of the category, after a space when the text is not empty.
  void GetTypeString(int type, std::string& text) const;
  void ChangeBtnState();

  void OnReturnBtnClick();
  void OnPlayBtnClick();
  void OnGoldBtnClick();

 private:
  DifficultySlider snap_;
};

}  // namespace Vorn::Main
