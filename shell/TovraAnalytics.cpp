/*
 * Turns game happenings into named analytics events with text parameters. Each event method gets a
 * map from Take, fills it in and hands it to SendTagged or SendInsight, which send it and give the
 * map back to the platform component for reuse. The two routes differ in format: tagged events
 * carry the shared version text and prefixed values, insight events carry bare numbers or the
 * caller's texts. The user-property methods at the end use no map and go straight to the base
 * class. Create should run before the first tagged event, because it sets the version that Take
 * copies in.
 */
#include "shell/TovraAnalytics.h"

#include "framework/GameEntryBase.h"
#include "shell/Constant.h"

namespace Vorn::Main {

namespace {

using P = Constant::AnalyticsParam;

// The number is written as it is, with its sign: Tag("g_", 7) gives "g_7" and Tag("a_", -1) gives
// "a_-1".
std::string Tag(const char* prefix, long value) { return prefix + std::to_string(value); }
std::string Num(long value) { return std::to_string(value); }

}  // namespace

// Writes the static version, so it affects the tagged events of all instances. An object made
// without Create reports whatever version holds at that moment, at first "V_1.0.0".
std::unique_ptr<TovraAnalytics> TovraAnalytics::Create(const std::string& applicationVersion) {
  version = "V_" + applicationVersion;
  return std::make_unique<TovraAnalytics>();
}

// Without a platform component the map starts empty instead of coming from the pool, so callers
// can fill it without checking. The version is written here, ahead of the caller's own parameters.
TovraAnalytics::ParamMap TovraAnalytics::Take(bool tagged) {
  ParamMap map = GameEntryBase::Platform ? GameEntryBase::Platform->ParamDic() : ParamMap();
  if (tagged) map[P::VERSION] = version;
  return map;
}

// Recycling comes last because it moves the map away; a caller must not read or refill its map
// after this call. OnEvent runs even when there is no platform component, and then the map simply
// dies with the caller.
void TovraAnalytics::SendTagged(const std::string& eventName, ParamMap& map) {
  OnEvent(eventName, &map);
  if (GameEntryBase::Platform) GameEntryBase::Platform->RecycleDic(std::move(map));
}

// Unlike SendTagged, this goes to the platform component directly, so without one the event is
// dropped. The map is moved into the pool only after SendEvent has used it.
void TovraAnalytics::SendInsight(const std::string& eventName, ParamMap& map) {
  if (!GameEntryBase::Platform) return;
  GameEntryBase::Platform->SendEvent(eventName, &map, true);
  GameEntryBase::Platform->RecycleDic(std::move(map));
}

void TovraAnalytics::OnVersionEvent(const std::string& eventName) {
  ParamMap map = Take(true);
  SendTagged(eventName, map);
}

// Game 7 at index 2 is sent as "g_7" and "i_2", next to the version.
void TovraAnalytics::OnGameIDEvent(const std::string& eventName, int gameID, int gameIndex) {
  ParamMap map = Take(true);
  map[P::GAME_ID] = Tag("g_", gameID);
  map[P::GAME_INDEX] = Tag("i_", gameIndex);
  SendTagged(eventName, map);
}

// This overload has no AI id. As all the numbers are int, the argument count alone picks the
// overload: (7, 2, 30) means game 7, index 2, time 30.
void TovraAnalytics::OnGameQuitEvent(const std::string& eventName, int gameID, int gameIndex, int gameTime) {
  ParamMap map = Take(true);
  map[P::GAME_ID] = Tag("g_", gameID);
  map[P::GAME_INDEX] = Tag("i_", gameIndex);
  map[P::GAME_TIME] = Tag("t_", gameTime);
  SendTagged(eventName, map);
}

// Here the AI id comes second, before the index: (7, 3, 2, 30) gives "g_7", "a_3", "i_2" and
// "t_30".
void TovraAnalytics::OnGameQuitEvent(const std::string& eventName, int gameID, int aiID, int gameIndex, int gameTime) {
  ParamMap map = Take(true);
  map[P::GAME_ID] = Tag("g_", gameID);
  map[P::AI_ID] = Tag("a_", aiID);
  map[P::GAME_INDEX] = Tag("i_", gameIndex);
  map[P::GAME_TIME] = Tag("t_", gameTime);
  SendTagged(eventName, map);
}

// The start type is sent under GAME_RANDOM with a capital "R_", which keeps it apart from the
// lower-case "r1_" used for a win or loss.
void TovraAnalytics::OnGameStartEvent(const std::string& eventName, int gameID, int aiID, int gameIndex,
                                      int gameStartType) {
  ParamMap map = Take(true);
  map[P::GAME_ID] = Tag("g_", gameID);
  map[P::AI_ID] = Tag("a_", aiID);
  map[P::GAME_INDEX] = Tag("i_", gameIndex);
  map[P::GAME_RANDOM] = Tag("R_", gameStartType);
  SendTagged(eventName, map);
}

// Same event without an AI id, chosen by passing four numbers instead of five; AI_ID is then
// absent, not sent as zero.
void TovraAnalytics::OnGameStartEvent(const std::string& eventName, int gameID, int gameIndex, int gameStartType) {
  ParamMap map = Take(true);
  map[P::GAME_ID] = Tag("g_", gameID);
  map[P::GAME_INDEX] = Tag("i_", gameIndex);
  map[P::GAME_RANDOM] = Tag("R_", gameStartType);
  SendTagged(eventName, map);
}

void TovraAnalytics::OnGameRestartEvent(const std::string& eventName, int gameID, int aiID, int gameIndex, int gameTime,
                                        bool gameTrue, int gameStartType) {
  ParamMap map = Take(true);
  map[P::GAME_ID] = Tag("g_", gameID);
  map[P::AI_ID] = Tag("a_", aiID);
  map[P::GAME_INDEX] = Tag("i_", gameIndex);
  map[P::GAME_TIME] = Tag("t_", gameTime);
  // The check is on the event name, so the caller's gameTrue is ignored for that one event. For
  // other names, true gives "T_1" and false "T_0"; the case of the prefix matters, since "t_"
  // marks the time.
  if (eventName != Constant::AnalyticsID::ID1P_GAMERESTART) map[P::GAME_TRUE] = Tag("T_", gameTrue ? 1 : 0);
  map[P::GAME_RANDOM] = Tag("R_", gameStartType);
  SendTagged(eventName, map);
}

void TovraAnalytics::On1PGameOverEvent(const std::string& eventName, int gameID, int aiID, bool isPlayerWin,
                                       int gameTime, bool gameTrue, int gameIndex) {
  ParamMap map = Take(true);
  map[P::GAME_ID] = Tag("g_", gameID);
  map[P::AI_ID] = Tag("a_", aiID);
  // A win is "r1_1" and any other outcome "r1_2"; zero is not used.
  map[P::GAME_RESULT] = Tag("r1_", isPlayerWin ? 1 : 2);
  map[P::GAME_TIME] = Tag("t_", gameTime);
  map[P::GAME_TRUE] = Tag("T_", gameTrue ? 1 : 0);
  map[P::GAME_INDEX] = Tag("i_", gameIndex);
  SendTagged(eventName, map);
}

void TovraAnalytics::On2PGameOverEvent(const std::string& eventName, int gameID, const std::string& result,
                                       int gameTime, bool gameTrue, int gameIndex) {
  ParamMap map = Take(true);
  map[P::GAME_ID] = Tag("g_", gameID);
  // Sent exactly as given, so the caller must supply the complete text, including any prefix it
  // wants.
  map[P::GAME_RESULT] = result;
  map[P::GAME_TIME] = Tag("t_", gameTime);
  map[P::GAME_TRUE] = Tag("T_", gameTrue ? 1 : 0);
  map[P::GAME_INDEX] = Tag("i_", gameIndex);
  SendTagged(eventName, map);
}

void TovraAnalytics::OnGameIDTypeEvent(const std::string& eventName, int gameID, int enterType) {
  ParamMap map = Take(true);
  map[P::GAME_ID] = Tag("g_", gameID);
  map[P::ENTER_TYPE] = Tag("e_", enterType);
  SendTagged(eventName, map);
}

// Insight values have no prefix, so game 7 is just "7" and only the key tells what a number means.
// Note that the start type comes before the mode in the argument list.
void TovraAnalytics::OnInsightGameStartEvent(const std::string& eventName, int gameID, int aiID, int gameStartType,
                                             int gameMode, int botNum) {
  ParamMap map = Take(false);
  map[P::GAME_ID] = Num(gameID);
  map[P::AI_ID] = Num(aiID);
  map[P::GAME_RANDOM] = Num(gameStartType);
  map[P::GAME_MODE] = Num(gameMode);
  map[P::BOT_NUM] = Num(botNum);
  SendInsight(eventName, map);
}

// The result is the caller's own number, sent unchanged, not the 1 or 2 that On1PGameOverEvent
// derives from a bool.
void TovraAnalytics::OnInsightGameEndEvent(const std::string& eventName, int gameID, int aiID, int gameMode, int result,
                                           int gameTime, int botNum) {
  ParamMap map = Take(false);
  map[P::GAME_ID] = Num(gameID);
  map[P::AI_ID] = Num(aiID);
  map[P::GAME_MODE] = Num(gameMode);
  map[P::GAME_RESULT] = Num(result);
  map[P::GAME_TIME] = Num(gameTime);
  map[P::BOT_NUM] = Num(botNum);
  SendInsight(eventName, map);
}

// Carries what the end event does except the result.
void TovraAnalytics::OnInsightGameQuitEvent(const std::string& eventName, int gameID, int aiID, int gameMode,
                                            int gameTime, int botNum) {
  ParamMap map = Take(false);
  map[P::GAME_ID] = Num(gameID);
  map[P::AI_ID] = Num(aiID);
  map[P::GAME_MODE] = Num(gameMode);
  map[P::GAME_TIME] = Num(gameTime);
  map[P::BOT_NUM] = Num(botNum);
  SendInsight(eventName, map);
}

void TovraAnalytics::OnInsightPurchaseEvent(const std::string& eventName, int shop_id, int shop_source) {
  ParamMap map = Take(false);
  map[P::SHOP_ID] = Num(shop_id);
  map[P::SHOP_SOURCE] = Num(shop_source);
  SendInsight(eventName, map);
}

// Carries what the end event does except the bot count.
void TovraAnalytics::OnInsightADIntShowEvent(const std::string& eventName, int gameID, int aiID, int gameMode,
                                             int result, int gameTime) {
  ParamMap map = Take(false);
  map[P::GAME_ID] = Num(gameID);
  map[P::AI_ID] = Num(aiID);
  map[P::GAME_MODE] = Num(gameMode);
  map[P::GAME_RESULT] = Num(result);
  map[P::GAME_TIME] = Num(gameTime);
  SendInsight(eventName, map);
}

// The scene id has a separate key in each of the reward, gold-get and gold-cost events, so the
// three cannot share one filling helper as they stand.
void TovraAnalytics::OnInsightRewardVedioEvent(const std::string& eventName, int sceneID, int goldCount) {
  ParamMap map = Take(false);
  map[P::ADREWARD_SCENCE_ID] = Num(sceneID);
  map[P::GOLD_NUM] = Num(goldCount);
  SendInsight(eventName, map);
}

// The mission id is the second number here but the last one in OnInsightGoldCostEvent; the
// compiler cannot catch a swap, as all are int.
void TovraAnalytics::OnInsightGoldGetEvent(const std::string& eventName, int sceneID, int missionID, int shopID,
                                           int goldNum) {
  ParamMap map = Take(false);
  map[P::GOLDGET_SCENCE_ID] = Num(sceneID);
  map[P::MISSION_ID] = Num(missionID);
  map[P::SHOP_ID] = Num(shopID);
  map[P::GOLD_NUM] = Num(goldNum);
  SendInsight(eventName, map);
}

// The amount is sent with the sign the caller gives it. Nothing here negates it to show a cost, so
// the event name and scene key have to tell spending from earning.
void TovraAnalytics::OnInsightGoldCostEvent(const std::string& eventName, int sceneID, int gameID, int shopID,
                                            int goldNum, int missionID) {
  ParamMap map = Take(false);
  map[P::GOLDCOST_SCENCE_ID] = Num(sceneID);
  map[P::GAME_ID] = Num(gameID);
  map[P::SHOP_ID] = Num(shopID);
  map[P::GOLD_NUM] = Num(goldNum);
  map[P::MISSION_ID] = Num(missionID);
  SendInsight(eventName, map);
}

// The grades and the weapon id are texts and skip Num; only the game and level are converted.
void TovraAnalytics::OnInsightGameZombieDieEvent(const std::string& eventName, int gameID, int levelID,
                                                 const std::string& weapon1Grade, const std::string& weapon2Grade,
                                                 const std::string& weaponID) {
  ParamMap map = Take(false);
  map[P::GAME_ID] = Num(gameID);
  map[P::LEVEL_ID] = Num(levelID);
  // The parameter map holds texts only (its JSON form has no null), so a missing weapon is sent
  // as the empty text it arrives as.
  map[P::WEAPON1_GRADE] = weapon1Grade;
  map[P::WEAPON2_GRADE] = weapon2Grade;
  map[P::WEAPON_ID] = weaponID;
  SendInsight(eventName, map);
}

void TovraAnalytics::OnInsightAchievementEvent(const std::string& eventName, int gameID, int mission_id) {
  ParamMap map = Take(false);
  map[P::GAME_ID] = Num(gameID);
  map[P::MISSION_ID] = Num(mission_id);
  SendInsight(eventName, map);
}

// Builds the same parameters as OnInsightAchievementEvent, so the event name alone tells the two
// apart.
void TovraAnalytics::OnInsightDailyTaskEvent(const std::string& eventName, int gameID, int mission_id) {
  ParamMap map = Take(false);
  map[P::GAME_ID] = Num(gameID);
  map[P::MISSION_ID] = Num(mission_id);
  SendInsight(eventName, map);
}

void TovraAnalytics::OnInsightShareEvent(const std::string& eventName, int gameID, int achievementNum) {
  ParamMap map = Take(false);
  map[P::GAME_ID] = Num(gameID);
  map[P::ACHIEVEMENT_NUM] = Num(achievementNum);
  SendInsight(eventName, map);
}

// The time is passed on as the caller formatted it.
void TovraAnalytics::OnInsightUserSetOnce(const std::string& eventName, const std::string& time) {
  UserSetOnce(eventName, time, true);
}

// The amount stays an int here, while OnInsightUserSet below turns its number into text first.
void TovraAnalytics::OnInsightUserAddDic(const std::string& eventName, int value) {
  UserAddDic(eventName, value, true);
}

void TovraAnalytics::OnInsightUserSet(const std::string& eventName, long value) {
  UserSet(eventName, std::to_string(value), true);
}

}  // namespace Vorn::Main
