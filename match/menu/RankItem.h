#pragma once
// One rank row of the game-over form: the rank picture, the names of every player of the rank in
// their colours, the rank's score and a height that grows with the number of players.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "match/GameResultData.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorn::Main {

class RankItem : public engine::Behaviour {
 public:
  static const std::array<engine::Color, 4> playerColor;

  engine::Image* _rankidImg = nullptr;
  engine::Text* _playerNameText = nullptr;
  engine::Text* _scoreText = nullptr;
  engine::RectTransform* _trans = nullptr;

  // A copy finds the children of its own object when it wakes.
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RankItem>(); }
  void Awake() override;
  void SetData(int rankid, const std::vector<GameResultData>& playerData);

  // The name a result row shows for its seat, in the current language.
  std::string ShownName(const GameResultData& row) const;
  // A time score in milliseconds as minutes, seconds and hundredths: 83456 is "01:23.45".
  static std::string TimeText(int milliseconds);
  // A colour as eight upper-case hexadecimal digits, red, green, blue, alpha.
  static std::string Hex(const engine::Color& c);
  static engine::Color ColorOf(int playerIndex);
};

}  // namespace Vorn::Main
