#pragma once
// One item of the game list: a game (or, without data, the random item) with its icon, name,
// badge, explanation button and difficulty button.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "match/selection/GameSelectData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vorn::Main {

class GameSelectView;

class GameSelectItem : public engine::Behaviour {
 public:
  engine::Image* _icon = nullptr;
  engine::Text* _nameText = nullptr;  // the game's name, or the random item's
  engine::Image* _imgTip = nullptr;
  engine::GameObject* _objExplain = nullptr;
  engine::GameObject* _objDifficulty = nullptr;
  std::optional<GameSelectData> _gameSelectData;
  GameSelectView* gameSelectView = nullptr;

  // A copy binds its own buttons when it wakes.
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GameSelectItem>(); }
  void Awake() override;

  void SetGameData(const std::optional<GameSelectData>& data, const std::string& iconPath);
  void SetNewIcon();
  void SetHotIcon();
  void SetDifficultyActive(bool active);
  void SetExplainActive(bool active);

  void OnButtonClick();
  void OnExplainButtonClick();
  void OnGameDifficultyButtonClick();
};

}  // namespace Vorn::Main
