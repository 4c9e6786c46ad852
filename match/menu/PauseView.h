#pragma once
// The pause form (form 1003): pauses the match while open, with a bottom banner. Resume; restart
// after changing the difficulty on a slider and the opponent count; buy the Extra difficulty for
// gold and restart with it; or quit to the menus. Restart and quit show an interstitial.
#include <any>

#include "match/GamingData.h"
#include "match/MatchServices.h"
#include "match/MatchUiForm.h"
#include "match/menu/DifficultySlider.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Vorn::Main {

class AiNumItem;

class PauseView : public MatchUiForm {
 public:
  engine::Slider* _slider = nullptr;
  engine::Image* _sliderImg = nullptr;
  engine::Image* _handleImg = nullptr;
  engine::GameObject* _goldBtnObj = nullptr;
  engine::GameObject* _playBtnObj = nullptr;
  AiNumItem* _ainumItem = nullptr;
  engine::Text* _txtExtraPrice = nullptr;
  engine::Text* _levelText = nullptr;  // the name of the level the slider stands on
  std::shared_ptr<GamingData> _gameData;
  float _maxValue = 1;
  GameAIType _aiType = GameAIType::NotAI;
  GameAIType _cacheAiType = GameAIType::NotAI;
  int difficultyLevelsCount = 0;
  int _aiNum = 0;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void OnEndDrag();
  void SetColor();
  void ChangeBtnState();
  static GameAIType GetAIType(float normalizedValue, int totalLevels) {
    return DifficultySlider::GetAIType(normalizedValue, totalLevels);
  }
  void GameRestartEvent();

  void OnContinueBtnClick();
  void OnRestartButtonClick();
  void OnGoldBtnClick();
  void OnQuitBtnClick();

 private:
  // Restart steps shared by restart and buy-and-restart.
  void Restart();
  int GameTime() const;
  MatchServices::AdCallback AdCallback(const GamingData& data, int gameTime, int enterType) const;
  DifficultySlider snap_;
};

}  // namespace Vorn::Main
