#pragma once
// A game's icon in the achievement tab's column; enlarged while selected, with a red dot while the
// game has a claimable achievement.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class AchievementGameIconItem : public engine::Behaviour {
 public:
  static constexpr engine::Vector2 _selectSize{136, 135};
  static constexpr engine::Vector2 _selectSizeIcon{120, 116};
  static constexpr engine::Vector2 _unSelectSize{88, 85};
  static constexpr engine::Vector2 _unSelectSizeIcon{80, 77};

  static AchievementGameIconItem* Create(engine::Transform* parent);

  engine::Image* _imgBG = nullptr;
  engine::Image* _imgIcon = nullptr;
  engine::RectTransform* _rect = nullptr;
  engine::GameObject* _objReddot = nullptr;
  int gameID = 0;
  bool isSelected = false;
  std::function<void(AchievementGameIconItem*)> OnClick;

  void SetData(int game);
  void SetSelect(bool select);
  void SetRedDot(bool on);
  void OnItemClick();
};

}  // namespace Vorn::Main
