/*
 * Fills one rank row from the results of the players who share that rank. Awake finds the child
 * widgets and must have run before SetData, which uses them unchecked. SetData then draws on the
 * helpers for each player's shown name and seat colour, and for the text of a time score.
 */
#include "match/menu/RankItem.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "framework/VornString.h"
#include "match/MatchServices.h"
#include "match/menu/MenuFormBuilder.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

namespace {

engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

}  // namespace

// Indexed by seat minus one, so the first colour belongs to player 1.
const std::array<engine::Color, 4> RankItem::playerColor = {Rgb(255, 40, 62), Rgb(0, 231, 233), Rgb(255, 198, 24),
                                                            Rgb(69, 212, 93)};

void RankItem::Awake() {
  // A reference that is already set is kept; only missing ones are looked up among the children.
  if (_rankidImg == nullptr) _rankidImg = MenuFormBuilder::Picture(transform(), "RankImg");
  if (_playerNameText == nullptr) _playerNameText = MenuFormBuilder::Label(transform(), "Name");
  if (_scoreText == nullptr) _scoreText = MenuFormBuilder::Label(transform(), "Score");
  if (_trans == nullptr) _trans = engine::RectTransform::Of(gameObject());
}

std::string RankItem::ShownName(const GameResultData& row) const {
  // The base manager names the seats in one fixed form ("Player1", "HardBot2"): those are shown in
  // the player's language, a person by seat and a computer by level and number. A name a game
  // chose itself is shown as it stands.
  static const char* const kBots[] = {"EasyBot", "NormalBot", "HardBot", "ExtraBot"};
  const int level = static_cast<int>(row.aiType);
  if (row.aiType == GameAIType::NotAI && row.playerName == "Player" + std::to_string(row.playerIndex))
    return VornString::Format(MatchServices::Of(this).GetText("UI/PlayerName"), row.playerIndex);
  // The level is range-checked before it indexes kBots. Computers are numbered one below their
  // seat: level 3 in seat 3 must be named "HardBot2" to match, and is shown with the number 2.
  if (level >= 1 && level <= 4 && row.playerName == kBots[level - 1] + std::to_string(row.playerIndex - 1))
    return VornString::Format(MatchServices::Of(this).GetText("UI/BotName"),
                              MatchServices::Of(this).GetText("UI/Difficulty" + std::to_string(level)),
                              row.playerIndex - 1);
  return row.playerName;
}

std::string RankItem::TimeText(int milliseconds) {
  const int ms = milliseconds < 0 ? 0 : milliseconds;
  // Minutes wrap at the hour and hundredths are cut, not rounded: 3725019 ms gives 62 % 60 = 2
  // minutes, 5 seconds and 19 / 10 = 1, shown as "02:05.01".
  const int minutes = (ms / 60000) % 60;
  const int seconds = (ms / 1000) % 60;
  const int hundredths = (ms % 1000) / 10;
  return VornString::Format("{0:D2}:{1:D2}.{2:D2}", minutes, seconds, hundredths);
}

std::string RankItem::Hex(const engine::Color& c) {
  // Clamping first keeps each channel within two digits; 0.5 becomes 127.5, rounds to 128 and
  // prints as 80.
  auto channel = [](float v) { return static_cast<unsigned>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  return buf;
}

engine::Color RankItem::ColorOf(int playerIndex) {
  const int k = playerIndex - 1;
  return k >= 0 && k < 4 ? playerColor[k] : engine::Color(1, 1, 1, 1);  // unseated players in white
}

void RankItem::SetData(int rankid, const std::vector<GameResultData>& playerData) {
  // An empty rank leaves the row as it was, and the code below can rely on a first entry.
  if (playerData.empty()) return;
  Vorn::UIUtils::ReplaceImageAtlasInModules(_rankidImg, "GameOverView/paim" + std::to_string(rankid), false);
  if (playerData.size() == 1) {
    _playerNameText->SetText(ShownName(playerData[0]));
    _playerNameText->SetColor(FormLayout::Readable(ColorOf(playerData[0].playerIndex), FormLayout::Palette::PanelDark));
  } else {
    std::string text = _playerNameText->text();
    for (const GameResultData& p : playerData) {
      // Several names share one label, so each colour travels in a rich-text tag instead of the
      // label's own colour. Before the Readable step, seat 2 would be 00E7E9FF.
      text += "<color=#" + Hex(FormLayout::Readable(ColorOf(p.playerIndex), FormLayout::Palette::PanelDark)) + ">" +
              ShownName(p) + "</color>\n";
    }
    _playerNameText->SetText(text);
  }
  const float scale = rankid == 1 ? 1.2f : 1.0f;
  _playerNameText->transform()->SetLocalScale({scale, scale, scale});
  const GameResultData& first = playerData[0];
  // Players of one rank share a single score line, taken from the first entry.
  _scoreText->SetText(first.scoreType == GameScoreType::Time ? TimeText(first.playerScore)
                                                             : std::to_string(first.playerScore));
  // The height is 60 plus 10 per player: 70 for one, 90 for three.
  _trans->SetSizeDelta({200, 10.0f * static_cast<float>(playerData.size()) + 60});
}

}  // namespace Vorn::Main
