/*
 * Shared rules that turn a player index or a player-count mode into counts, teams, colours and
 * screen seats, along with random draws and setting keys. Player indices start at 1, and the seat
 * methods ignore indices they have no place for. Most methods depend on their arguments alone, but
 * GetPlayerAndAICount reads the running match and GetDefaultAINum reads and writes the settings.
 */
#include "match/GameCommonUtils.h"

#include <algorithm>

#include "engine/app/SettingComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "framework/VornString.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "shell/Constant.h"

namespace Vorn::Main {

namespace {

// Channels go from 0-255 to 0-1, so an alpha of 204 becomes 0.8.
engine::Color Rgba(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Equal minimum and maximum anchors pin the rectangle to one point, so it does not stretch with
// its parent. Moving the pivot as well makes an offset run from the screen corner to the same
// corner of the rectangle.
void SetCorner(engine::RectTransform* rt, engine::Vector2 corner, bool withPivot) {
  rt->SetAnchors(corner, corner);
  if (withPivot) rt->SetPivot(corner);
}

void SetRotationZ(engine::RectTransform* rt, float z) { rt->SetLocalEulerAngles({0, 0, z}); }

}  // namespace

// Entry 0 belongs to player 1. The opaque list below repeats these colours with full alpha, so
// change both together.
const std::vector<engine::Color> GameCommonUtils::playerColors = {Rgba(255, 40, 62, 204), Rgba(0, 176, 202, 204),
                                                                  Rgba(251, 136, 0, 204), Rgba(143, 227, 86, 204)};
const std::vector<engine::Color> GameCommonUtils::playerNoAlphaColors = {
    Rgba(255, 40, 62, 255), Rgba(0, 176, 202, 255), Rgba(251, 136, 0, 255), Rgba(143, 227, 86, 255)};
const std::vector<engine::Color> GameCommonUtils::gameUIColors = {Rgba(37, 95, 198, 255), Rgba(255, 177, 27, 255),
                                                                  Rgba(185, 56, 62, 255), Rgba(120, 56, 177, 255),
                                                                  Rgba(147, 206, 0, 255)};

// Values 1 to 4 are their own count, two against two is 4, and anything else counts as one player.
int GameCommonUtils::GetRealPlayerCount(PlayerCountType playerCountType) {
  int v = static_cast<int>(playerCountType);
  if (v >= 1 && v <= 4) return v;
  if (playerCountType == PlayerCountType::TwoPlayerVsTwoPlayer) return 4;
  return 1;
}

const char* GameCommonUtils::AnalyticsModeSuffix(PlayerCountType playerCountType) {
  switch (playerCountType) {
    case PlayerCountType::OnePlayer:
      return "1P";
    case PlayerCountType::TwoPlayer:
      return "2P";
    case PlayerCountType::ThreePlayer:
      return "3P";
    case PlayerCountType::FourPlayer:
      return "4P";
    case PlayerCountType::TwoPlayerVsTwoPlayer:
      return "2v2";
    default:
      // Callers must handle null for a mode without a suffix.
      return nullptr;
  }
}

// The opponents come from the running match, whatever mode is passed in: TwoPlayer with gameAINum
// 1 gives 3. Without a match the result is the human count alone.
int GameCommonUtils::GetPlayerAndAICount(PlayerCountType playerCountType) {
  int ai = 0;
  GamingComponent* gaming = MatchServices::OfScene().gaming();
  if (gaming != nullptr && gaming->CurGamingData() != nullptr) ai = gaming->CurGamingData()->gameAINum;
  return GetRealPlayerCount(playerCountType) + ai;
}

// Unlike GetRealPlayerCount, a single player counts as 2 here.
int GameCommonUtils::GetAtLastTwoPlayerCount(PlayerCountType playerCountType) {
  switch (static_cast<int>(playerCountType)) {
    case 1:
    case 2:
      return 2;
    case 3:
      return 3;
    case 4:
    case 5:
      return 4;
    default:
      return 1;
  }
}

// Outside two against two, each player is a team alone and the team id is the player index.
int GameCommonUtils::GetTeamIDByPlayerIndex(int playerIndex, PlayerCountType playerCountType) {
  if (playerCountType == PlayerCountType::TwoPlayerVsTwoPlayer) return GetTeamIDByPlayerIndex(playerIndex);
  return playerIndex;
}

// Odd players form team 1 and even players team 2, so 1 and 3 play against 2 and 4.
int GameCommonUtils::GetTeamIDByPlayerIndex(int playerIndex) { return playerIndex % 2 != 0 ? 1 : 2; }

engine::Color GameCommonUtils::GetPlayerColor(int playerIndex) {
  if (playerIndex >= 1 && playerIndex <= 4) return playerColors[playerIndex - 1];
  return engine::Color::White();
}

engine::Color GameCommonUtils::GetPlayerNoAlphaColor(int playerIndex) {
  if (playerIndex >= 1 && playerIndex <= 4) return playerNoAlphaColors[playerIndex - 1];
  return engine::Color::White();
}

// This index starts at 0, unlike player indices, and one out of range falls back to the first
// colour.
engine::Color GameCommonUtils::GetGameColor(int gameColorIndex) {
  if (gameColorIndex < 0 || gameColorIndex >= static_cast<int>(gameUIColors.size())) return gameUIColors[0];
  return gameUIColors[gameColorIndex];
}

// Uses the oblique seat order and sets the anchors only; pivot and offset stay as they were.
void GameCommonUtils::SetUIAnchorByIndex(engine::RectTransform* rectTransform, int playerIndex) {
  static const engine::Vector2 corners[] = {{1, 0}, {0, 1}, {0, 0}, {1, 1}};
  if (rectTransform == nullptr || playerIndex < 1 || playerIndex > 4) return;
  SetCorner(rectTransform, corners[playerIndex - 1], false);
}

void GameCommonUtils::SetClockwiseFourPlayerUIPosition(engine::RectTransform* rectTransform, int playerIndex,
                                                       float offsetX, float offsetY) {
  if (rectTransform == nullptr || playerIndex < 1 || playerIndex > 4) return;
  const engine::Vector2 corners[] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
  // The signs push the piece inward from its corner: player 3 with offsets 20 and 30 lands at the
  // top left with (20, -30).
  const engine::Vector2 positions[] = {
      {-offsetX, offsetY}, {offsetX, offsetY}, {offsetX, -offsetY}, {-offsetX, -offsetY}};
  SetCorner(rectTransform, corners[playerIndex - 1], true);
  rectTransform->SetAnchoredPosition(positions[playerIndex - 1]);
}

void GameCommonUtils::SetClockwiseFourPlayerUIRotation(engine::RectTransform* rectTransform, int playerIndex) {
  if (rectTransform == nullptr || playerIndex < 1 || playerIndex > 4) return;
  // In clockwise order players 1 and 2 sit at the bottom and stay upright, while 3 and 4 sit at
  // the top and are turned round.
  SetRotationZ(rectTransform, playerIndex <= 2 ? 0.0f : 180.0f);
}

// Differs from the clockwise version in seats 2 and 3: player 2 is top left and player 3 bottom
// left. Use it with the oblique rotation method, since the clockwise one would turn the wrong
// pieces.
void GameCommonUtils::SetObliqueFourPlayerUIPosition(engine::RectTransform* rectTransform, int playerIndex,
                                                     float offsetX, float offsetY) {
  if (rectTransform == nullptr || playerIndex < 1 || playerIndex > 4) return;
  const engine::Vector2 corners[] = {{1, 0}, {0, 1}, {0, 0}, {1, 1}};
  const engine::Vector2 positions[] = {
      {-offsetX, offsetY}, {offsetX, -offsetY}, {offsetX, offsetY}, {-offsetX, -offsetY}};
  SetCorner(rectTransform, corners[playerIndex - 1], true);
  rectTransform->SetAnchoredPosition(positions[playerIndex - 1]);
}

void GameCommonUtils::SetObliqueFourPlayerUIRotation(engine::RectTransform* rectTransform, int playerIndex) {
  if (rectTransform == nullptr || playerIndex < 1 || playerIndex > 4) return;
  // Even players sit at the top in this order, hence the parity test.
  SetRotationZ(rectTransform, playerIndex % 2 != 0 ? 0.0f : 180.0f);
}

// Player 2 gets both offsets negated, so offsetX means the same side as seen from either end of
// the device. Other indices leave the rectangle unchanged.
void GameCommonUtils::SetTwoPlayerUIPosition(engine::RectTransform* rectTransform, int playerIndex, float offsetX,
                                             float offsetY) {
  if (rectTransform == nullptr) return;
  if (playerIndex == 1) {
    SetCorner(rectTransform, {0.5f, 0}, true);
    rectTransform->SetAnchoredPosition({offsetX, offsetY});
  } else if (playerIndex == 2) {
    SetCorner(rectTransform, {0.5f, 1}, true);
    rectTransform->SetAnchoredPosition({-offsetX, -offsetY});
  }
}

std::vector<int> GameCommonUtils::GetUniqueRandomNumbers(int min, int max, int count) {
  std::vector<int> result;
  // Both ends count: 1 to 4 holds 4 - 1 + 1 = 4 numbers, so a count of 4 passes and 5 returns an
  // empty list.
  if (static_cast<long>(max) - min + 1 < count) {
    engine::Log::Error("Range is not large enough to generate the requested number of unique random numbers.");
    return result;
  }
  while (static_cast<int>(result.size()) < count) {
    // Exclusive upper bound: max + 1, computed wide so max = INT_MAX stays in range.
    long hi = static_cast<long>(max) + 1;
    int v = hi > INT32_MAX ? engine::Random::Range(min, max) : engine::Random::Range(min, static_cast<int>(hi));
    // A repeated number is dropped and drawn again, so redraws grow as the count nears the size of
    // the range. The result keeps the order of drawing.
    if (std::find(result.begin(), result.end(), v) == result.end()) result.push_back(v);
  }
  return result;
}

int GameCommonUtils::GetTotalWeight(const std::vector<std::pair<int, int>>& weightDic) {
  int total = 0;
  for (const auto& [id, w] : weightDic) total += w;
  return total;
}

// Picks the first entry whose running sum exceeds r. With weights 2, 3 and 5 and r = 4, the sums
// are 2 and then 5, so the second id wins. A weight of 0 is never picked, and an empty list or a
// total of 0 gives -1.
int GameCommonUtils::GetIdByWeight(const std::vector<std::pair<int, int>>& weightDic) {
  int total = GetTotalWeight(weightDic);
  int r = total > 0 ? engine::Random::Range(0, total) : 0;
  int sum = 0;
  for (const auto& [id, w] : weightDic) {
    sum += w;
    if (sum > r) return id;
  }
  return -1;
}

// A stored number wins over the table default. Otherwise the default is looked up and stored, so
// later table changes do not reach a game and mode that already have a stored value.
int GameCommonUtils::GetDefaultAINum(const MatchServices& services, GameID gameID, PlayerCountType playerCountType) {
  std::string key = GameAINumKey(static_cast<int>(gameID), playerCountType);
  engine::SettingComponent* setting = services.settings();
  if (setting != nullptr) {
    int stored = setting->GetInt(key, -1);
    // Only -1 means unset; a stored 0 is a valid choice of no opponents.
    if (stored != -1) return stored;
  }
  int count = -1;
  std::optional<std::vector<int>> defaults = services.AIinfoDefault(static_cast<int>(gameID));
  if (defaults) {
    int mode = static_cast<int>(playerCountType);
    count = 0;
    // The list holds modes 1 to 3 at places 0 to 2; other modes get 0 opponents.
    if (mode >= 1 && mode <= 3) {
      size_t place = static_cast<size_t>(mode - 1);
      // A short Default list is a malformed row: it counts as no opponents.
      count = place < defaults->size() ? (*defaults)[place] : 0;
    }
  }
  // Without a table row this stores -1, which reads as unset, so the next call looks the row up
  // again.
  if (setting != nullptr) setting->SetInt(key, count);
  return count;
}

// Scales from the 160 dpi baseline: 10 dp at 320 dpi is 20 pixels. A dpi of 0 returns the value
// unscaled.
float GameCommonUtils::ConvertDpToPixels(float dp) {
  if (screenDpi == 0) return dp;
  return dp * screenDpi / 160.0f;
}

// One key for each game and mode. Changing the format would leave numbers stored under the old
// keys unread.
std::string GameCommonUtils::GameAINumKey(int gameID, PlayerCountType playerCountType) {
  return VornString::Format(Constant::Setting::GameAINum, gameID, ToString(playerCountType));
}

// Keyed by game alone, so the player-count modes of a game share one difficulty.
std::string GameCommonUtils::GameDifficultyKey(int gameID) {
  return VornString::Format(Constant::Setting::GameDifficulty, gameID);
}

}  // namespace Vorn::Main
