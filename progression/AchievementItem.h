#pragma once
// One row of the achievement tab: title, description, reward, progress, and the go, claim and
// Extra-unlock buttons.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class AchievementData;
class VornAchievementInfo;

class AchievementItem : public engine::Behaviour {
 public:
  // A row object under the parent, inactive until filled.
  static AchievementItem* Create(engine::Transform* parent);

  engine::Text *_txtTitle = nullptr, *_txtDesc = nullptr, *_txtReward = nullptr, *_txtProgress = nullptr,
               *_txtExtraPrice = nullptr;
  engine::GameObject *_objGoButton = nullptr, *_objClaimButton = nullptr, *_objUnlockButton = nullptr,
                     *_objGetImage = nullptr;
  engine::Image* _imgProgress = nullptr;
  std::vector<engine::GameObject*> _listTypes;
  engine::Image *_imgDifficulty = nullptr, *_imgBG = nullptr;
  int achievementID = 0;
  const VornAchievementInfo* achievementInfo = nullptr;

  void SetData(const AchievementData& data);
  void OnGoButtonClick();
  void OnUnlockButtonClick();
  void OnGetButtonClick();
};

}  // namespace Vorn::Main
