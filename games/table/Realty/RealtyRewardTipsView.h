#pragma once
// The event tips dialog (316003): the outcome of a good- or bad-luck square, with a title icon, a
// text naming the seats, a picture of the seats concerned, and an OK button that counts down and
// answers by itself (6 s, 4 s for the ad notice). The video offer shows its two buttons instead
// and waits. A human at seat 2 or 4 sees it turned to face them.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "games/table/Realty/RealtyRewardTipsType.h"
#include "match/MatchUiForm.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class RealtyRewardTipsViewData;

class RealtyRewardTipsView : public MatchUiForm {
 public:
  static constexpr int PlayerCount = 4;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void CloseBtnClicked();
  void DelayClose() { CloseBtnClicked(); }
  void VideoCancelBtnClick();
  void UpdateCountdown();
  void InitUI();
  void HideRewardVideo();
  // The video offer: its buttons shown, no countdown.
  bool IsWaitingForButton() const { return !_canCountDown; }
  float currentTime() const { return _currentTime; }
  RealtyRewardTipsType tipsType() const;

  engine::Transform* _containerTf = nullptr;
  engine::Image* _titleImg = nullptr;
  engine::Text* _des = nullptr;
  engine::Text* _btnTips = nullptr;
  float _countDownTime = 5;
  float _currentTime = 5;
  bool _canCountDown = true;
  engine::GameObject* _tpObj = nullptr;
  std::vector<engine::GameObject*> _tpPlayerObjs;
  engine::GameObject* _playerRewardScoreObj = nullptr;
  std::vector<engine::GameObject*> _rewardScorePlayers;
  std::vector<engine::Text*> _playerRewardScoreText;
  engine::GameObject* _turnAroundObj = nullptr;
  std::vector<engine::GameObject*> _turnAroundPlayerObjs;
  engine::GameObject* _subPlotObj = nullptr;
  std::vector<engine::GameObject*> _subPlotPlayerObjs;
  engine::GameObject* _ufoObj = nullptr;
  std::vector<engine::GameObject*> _ufoPlayerObjs;
  std::vector<engine::GameObject*> _videoGroup;  // the accepting and the declining button
  engine::GameObject* _okBtn = nullptr;

 private:
  void ShowPicture(engine::GameObject* picture, const std::vector<engine::GameObject*>& figures,
                   const std::vector<int>& seats);
  // Money badge k: a gain ("+") or a loss ("-") of `amount`.
  void ShowBadge(int seat, int amount);
  void ShowButtonTime();
  std::string Show(RealtyRewardTipsType type);

  std::shared_ptr<RealtyRewardTipsViewData> _data;
};

}  // namespace Vorn::Main
