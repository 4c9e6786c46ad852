#pragma once
// One row of the daily-task tab: texts, progress, the go and claim buttons and the free, paid and
// greyed replacement buttons.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class DailyTaskData;
class VornDailyTaskInfo;

class DailyTaskItem : public engine::Behaviour {
 public:
  static DailyTaskItem* Create(engine::Transform* parent);

  engine::Text *_txtTitle = nullptr, *_txtDesc = nullptr, *_txtReward = nullptr, *_txtProgress = nullptr,
               *_txtRefreshGold = nullptr, *_txtGrayRefreshGold = nullptr;
  engine::GameObject *_objGoButton = nullptr, *_objFreeRefreshButton = nullptr, *_objRefreshButton = nullptr,
                     *_objRefreshGrayButton = nullptr, *_objClaimButton = nullptr, *_objGetImage = nullptr;
  engine::Image *_imgProgress = nullptr, *_imgIcon = nullptr, *_imgDifficulty = nullptr;
  std::vector<engine::GameObject*> _listTypes;
  int dailyTaskID = 0;
  const VornDailyTaskInfo* dailyTaskInfo = nullptr;
  bool _isFinish = false;

  void SetData(const DailyTaskData& data);
  // On every wallet change: the paid and greyed buttons of an unfinished row.
  void UpdateRefreshButton();
  void OnGoButtonClick();
  void OnClaimButtonClick();
  void OnRefreshButtonClick();
};

}  // namespace Vorn::Main
