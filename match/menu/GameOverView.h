#pragma once
// The game-over form (form 1006): the players by rank, one row per rank naming every player of
// it, the record line of games that keep one and the daily tasks and achievements the match
// completed. Continue plays again (or a new random game), quit goes to the menus, and the
// achievement button quits and opens the achievements.
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"
#include "match/GameResultData.h"
#include "match/GamingData.h"
#include "match/MatchServices.h"
#include "match/MatchUiForm.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GameResultSystemInfo;

class GameOverView : public MatchUiForm {
 public:
  // Real seconds after it shows before the form takes a press.
  static constexpr double pressHoldSeconds = 0.5;
  engine::GameObject* _rankItemObj = nullptr;
  engine::Transform* _rankGroup = nullptr;
  std::map<int, std::vector<GameResultData>> _resultData;
  std::vector<int> _rankOrder;  // rank ids of _resultData in ascending order of first appearance
  std::vector<engine::GameObject*> _allItemObj;
  engine::Transform* _gameoverImg = nullptr;
  std::vector<engine::RectTransform*> _titleimgs;
  std::vector<engine::Vector3> _titleimgsAniPos;
  engine::TweenPtr _gameOverImgtween;
  engine::TweenPtr _titleImgSeq;
  engine::GameObject* _objRecord = nullptr;
  engine::Text* _txtRecord = nullptr;
  engine::GameObject* _objStatistic = nullptr;
  std::vector<engine::GameObject*> _objStatistics;
  std::vector<engine::Text*> _txtStatistics;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

  void SetRecord(const GameResultSystemInfo& resultInfo);
  static void SortList(std::vector<GameResultData>& resultDatas);
  void CreateRankItem();
  void PlayTitleImgAni();

  void OnContinueBtnClick();
  void OnQuitBtnClick();
  void OnAchievementButtonClick();

 private:
  void ShowInterstitial();
  void KillTweens();
};

}  // namespace Vorn::Main
