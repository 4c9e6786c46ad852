#pragma once
// Utilities every game and match form shares: seat colours, player counts of a mode, teams in two
// against two, placement of per-player pieces for two and four seats, unique random numbers, a
// weighted pick and the default number of computer players.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "match/MatchEnums.h"

namespace engine {
class RectTransform;
}

namespace Vorn::Main {

class MatchServices;

class GameCommonUtils {
 public:
  static const std::vector<engine::Color> playerColors;
  static const std::vector<engine::Color> playerNoAlphaColors;
  static const std::vector<engine::Color> gameUIColors;
  // Dots per inch of the screen; 0 when the screen does not say.
  static inline float screenDpi = 0;

  static int GetRealPlayerCount(PlayerCountType playerCountType);
  // Humans plus the computer players of the current match (of the scene's gaming component).
  static int GetPlayerAndAICount(PlayerCountType playerCountType);
  static int GetAtLastTwoPlayerCount(PlayerCountType playerCountType);
  // The mode's part of the analytics event names ("1P", "2P", "3P", "4P", "2v2"); null for any
  // other mode, which sends no per-mode event.
  static const char* AnalyticsModeSuffix(PlayerCountType playerCountType);
  static int GetTeamIDByPlayerIndex(int playerIndex, PlayerCountType playerCountType);
  static int GetTeamIDByPlayerIndex(int playerIndex);
  static engine::Color GetPlayerColor(int playerIndex);
  static engine::Color GetPlayerNoAlphaColor(int playerIndex);
  static engine::Color GetGameColor(int gameColorIndex);

  static void SetUIAnchorByIndex(engine::RectTransform* rectTransform, int playerIndex);
  static void SetClockwiseFourPlayerUIPosition(engine::RectTransform* rectTransform, int playerIndex, float offsetX,
                                               float offsetY);
  static void SetClockwiseFourPlayerUIRotation(engine::RectTransform* rectTransform, int playerIndex);
  static void SetObliqueFourPlayerUIPosition(engine::RectTransform* rectTransform, int playerIndex, float offsetX,
                                             float offsetY);
  static void SetObliqueFourPlayerUIRotation(engine::RectTransform* rectTransform, int playerIndex);
  static void SetTwoPlayerUIPosition(engine::RectTransform* rectTransform, int playerIndex, float offsetX,
                                     float offsetY);

  // `count` distinct integers from min to max inclusive, in the order first drawn. A range too
  // small logs an argument error and gives an empty list.
  static std::vector<int> GetUniqueRandomNumbers(int min, int max, int count);
  // A key picked in proportion to its weight (map in insertion order); -1 when none can be.
  static int GetIdByWeight(const std::vector<std::pair<int, int>>& weightDic);
  static int GetTotalWeight(const std::vector<std::pair<int, int>>& weightDic);
  // The stored count of the game and mode, else the AIinfo default (stored for next time).
  static int GetDefaultAINum(const MatchServices& services, GameID gameID, PlayerCountType playerCountType);
  // The setting keys of a game's computer-player count per mode ("GameAINum16_TwoPlayer") and of
  // its stored difficulty ("GameDifficulty16").
  static std::string GameAINumKey(int gameID, PlayerCountType playerCountType);
  static std::string GameDifficultyKey(int gameID);
  static float ConvertDpToPixels(float dp);
};

}  // namespace Vorn::Main
