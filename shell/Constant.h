/*
 * Holds compile-time names, ids and small tables in nested structs, so callers write
 * Constant::Setting::Language instead of repeating a literal. The texts work by their exact
 * characters: changing one cuts the link with data stored or reported under the old text, while
 * renaming a constant does not. Some texts contain numbered placeholders that must be filled
 * before use. Languages and Shop add the only logic: a membership test, a store call and a clamped
 * lookup of a gold amount.
 */
#pragma once
// The game's constants, grouped by concern: setting keys, analytics event names and parameter keys,
// languages, procedure data keys, purchase ids and command names.
#include <array>

#include "engine/app/Language.h"

namespace Vorn::Main {

class Constant {
 public:
  // Keys of the settings store. "{0}" is filled with a sound group name.
  struct Setting {
    // Constant::Languages::SaveLanguage writes under this key, and the value is a language name,
    // not a number.
    static constexpr const char* Language = "Setting.Language";
    static constexpr const char* QualityLevel = "Setting.QualityLevel";
    // Filled with Music it becomes Setting.MusicMuted, the same text as the MusicMuted key below,
    // so both reach one stored value.
    static constexpr const char* SoundGroupMuted = "Setting.{0}Muted";
    static constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
    static constexpr const char* MusicMuted = "Setting.MusicMuted";
    static constexpr const char* MusicVolume = "Setting.MusicVolume";
    static constexpr const char* SoundMuted = "Setting.SoundMuted";
    static constexpr const char* SoundVolume = "Setting.SoundVolume";
    // This key and those below it have no "Setting." prefix; adding one would point to a different
    // entry and leave values stored under the old key unread.
    static constexpr const char* Vibrate = "Vibrate";
    static constexpr const char* IsIphoneX = "IsIphoneX";
    static constexpr const char* GameDifficulty = "GameDifficulty{0}";
    // Takes two values: 2 and 3 give GameAINum2_3. The underscore keeps the pairs 1, 12 and 11, 2
    // apart, which would both read 112 without it.
    static constexpr const char* GameAINum = "GameAINum{0}_{1}";
    static constexpr const char* ExtraLevelIsUnlock = "ExtraLevelIsUnlock{0}";
  };

  // Parameter keys of analytics events.
  struct AnalyticsParam {
    static constexpr const char* VERSION = "version";
    static constexpr const char* GAME_ID = "game_id";
    static constexpr const char* AI_ID = "ai_id";
    static constexpr const char* GAME_RESULT = "game_result";
    static constexpr const char* GAME_TIME = "game_time";
    static constexpr const char* GAME_TRUE = "game_true";
    static constexpr const char* ENTER_TYPE = "enter_type";
    static constexpr const char* GAME_INDEX = "game_index";
    static constexpr const char* GAME_RANDOM = "game_random";
    static constexpr const char* GAME_MODE = "game_mode";
    static constexpr const char* SHOP_ID = "shop_id";
    static constexpr const char* SHOP_SOURCE = "shop_source";
    static constexpr const char* FAIL_REASON = "fail_reason";
    static constexpr const char* INSIGHT = "Insight";
    // The spelling scence belongs to the key and is shared with GOLDGET_SCENCE_ID and
    // GOLDCOST_SCENCE_ID; another spelling would be reported as a separate parameter.
    static constexpr const char* ADREWARD_SCENCE_ID = "adreward_scence_id";
    static constexpr const char* GOLD_NUM = "gold_num";
    static constexpr const char* GOLDGET_SCENCE_ID = "goldget_scence_id";
    static constexpr const char* MISSION_ID = "mission_id";
    static constexpr const char* GOLDCOST_SCENCE_ID = "goldcost_scence_id";
    static constexpr const char* LEVEL_ID = "level_id";
    static constexpr const char* WEAPON1_GRADE = "weapon1_grade";
    static constexpr const char* WEAPON2_GRADE = "weapon2_grade";
    static constexpr const char* WEAPON_ID = "weapon_id";
    static constexpr const char* BOT_NUM = "bot_num";
    static constexpr const char* ACHIEVEMENT_NUM = "achievement_num";
  };

  // Analytics event and user-property names.
  struct AnalyticsID {
    static constexpr const char* MAIN_SHOW = "main_show";
    static constexpr const char* MAIN_1PCLICK = "main_1pclick";
    static constexpr const char* MAIN_2PCLICK = "main_2pclick";
    static constexpr const char* MAIN_3PCLICK = "main_3pclick";
    static constexpr const char* MAIN_4PCLICK = "main_4pclick";
    static constexpr const char* MAIN_2V2CLICK = "main_2v2click";
    static constexpr const char* MAIN_QUICKPLAY = "main_quickplay";
    static constexpr const char* MAIN_NOADCLICK = "main_noadclick";
    static constexpr const char* PAY_NOAD_SUCCESS = "pay_noad_success";
    static constexpr const char* AD_INT_SHOW = "AD_int_show";

    // The constants put the mode first and the texts put it last: ID1P_GAMECLICK is gameclick_1P.
    // A C++ name cannot start with a digit, so ID stands in front. Each mode has the same five
    // steps: click, start, over, quit and restart.
    static constexpr const char* ID1P_GAMECLICK = "gameclick_1P";
    static constexpr const char* ID1P_GAMESTART = "gamestart_1P";
    static constexpr const char* ID1P_GAMEOVER = "gameover_1P";
    static constexpr const char* ID1P_GAMEQUIT = "gamequit_1P";
    static constexpr const char* ID1P_GAMERESTART = "gamerestart_1P";
    static constexpr const char* ID2P_GAMECLICK = "gameclick_2P";
    static constexpr const char* ID2P_GAMESTART = "gamestart_2P";
    static constexpr const char* ID2P_GAMEOVER = "gameover_2P";
    static constexpr const char* ID2P_GAMEQUIT = "gamequit_2P";
    static constexpr const char* ID2P_GAMERESTART = "gamerestart_2P";
    static constexpr const char* ID3P_GAMECLICK = "gameclick_3P";
    static constexpr const char* ID3P_GAMESTART = "gamestart_3P";
    static constexpr const char* ID3P_GAMEOVER = "gameover_3P";
    static constexpr const char* ID3P_GAMEQUIT = "gamequit_3P";
    static constexpr const char* ID3P_GAMERESTART = "gamerestart_3P";
    static constexpr const char* ID4P_GAMECLICK = "gameclick_4P";
    static constexpr const char* ID4P_GAMESTART = "gamestart_4P";
    static constexpr const char* ID4P_GAMEOVER = "gameover_4P";
    static constexpr const char* ID4P_GAMEQUIT = "gamequit_4P";
    static constexpr const char* ID4P_GAMERESTART = "gamerestart_4P";
    // The text has a small v, gameclick_2v2, though the constant has a capital one; the player
    // modes above keep their capital P.
    static constexpr const char* ID2V2_GAMECLICK = "gameclick_2v2";
    static constexpr const char* ID2V2_GAMESTART = "gamestart_2v2";
    static constexpr const char* ID2V2_GAMEOVER = "gameover_2v2";
    static constexpr const char* ID2V2_GAMEQUIT = "gamequit_2v2";
    static constexpr const char* ID2V2_GAMERESTART = "gamerestart_2v2";

    static constexpr const char* GAME_START = "game_start";
    static constexpr const char* GAME_END = "game_end";
    static constexpr const char* GAME_QUIT = "game_quit";
    static constexpr const char* PURCHASE_CLICK = "purchase_click";
    static constexpr const char* PURCHASE_SUCCESS = "purchase_success";
    static constexpr const char* PURCHASE_FAILED = "purchase_failed";
    static constexpr const char* FIRST_START_TIME = "first_start_time";
    static constexpr const char* TOTAL_INTAD_COUNT = "total_intad_count";
    static constexpr const char* TOTAL_GAME_TYPE = "total_game_type";
    static constexpr const char* TOTAL_GAME = "total_game";
    static constexpr const char* AD_REWARD_SHOW = "ad_reward_show";
    static constexpr const char* GOLD_GET = "gold_get";
    static constexpr const char* GOLD_COST = "gold_cost";
    static constexpr const char* ZOMBIE_DIE = "zombie_die";
    static constexpr const char* TOTAL_REWARDAD_COUNT = "total_rewardad_count";
    static constexpr const char* REALTIME_GOLD_NUM = "realtime_gold_num";
    static constexpr const char* TOTAL_ACHIEVEMENT_COUNT = "total_achievement_count";
    static constexpr const char* TOTAL_GOLDACHIEVEMENT_COUNT = "total_goldachievement_count";
    static constexpr const char* TOTAL_MISSION_COUNT = "total_mission_count";
    static constexpr const char* ACHIEVEMENT_COMPLETE = "achievement_complete";
    static constexpr const char* MISSION_COMPLETE = "mission_complete";
    static constexpr const char* SHARE_CLICK = "share_click";
  };
  // The languages the game offers, in menu order.
  struct Languages {
    // The size 12 must follow the list. A thirteenth entry does not compile, while a removed one
    // leaves a zero-valued language at the end, which Contains would accept.
    static constexpr std::array<engine::Language, 12> LanguagesList = {
        engine::Language::English,
        engine::Language::Spanish,
        engine::Language::PortuguesePortugal,
        engine::Language::Vietnamese,
        engine::Language::Indonesian,
        engine::Language::Filipino,
        engine::Language::Thai,
        engine::Language::Hindi,
        engine::Language::ChineseTraditional,
        engine::Language::ChineseSimplified,
        engine::Language::Japanese,
        engine::Language::Korean,
    };
    // Compares exact enumeration values over the list, so a language passes only when it is listed
    // itself, as PortuguesePortugal and the two Chinese entries are.
    static bool Contains(engine::Language language) {
      for (engine::Language l : LanguagesList)
        if (l == language) return true;
      return false;
    }
    // Stores the language's enumeration name under "Setting.Language" (the store is not saved).
    static void SaveLanguage(engine::Language language);
  };

  // Keys of procedure data.
  struct ProcedureData {
    // In this group each text equals its constant's name; the code that writes the data and the
    // code that reads it must use the same key.
    static constexpr const char* NextSceneId = "NextSceneId";
    static constexpr const char* GameMode = "GameMode";
    static constexpr const char* IsFirstEnter = "IsFirstEnter";
  };

  // The no-ads purchase.
  struct IAP {
    static constexpr const char* isNoAD = "isNoAD";
    static constexpr int noADAndGoldPID = 1;
    static constexpr int noADPID = 2;
  };

  // The shop's free-gold rewarded video.
  struct Shop {
    // Equal to the number of gold steps below. FreeGoldCount does not check it: with 5 watched it
    // still returns 200, so the caller has to enforce the limit.
    static constexpr int FreeGoldLimitDaily = 5;
    // Gold of the next video by the number already watched today (4 and above: the last entry).
    static constexpr int FreeGoldCount(int watchedToday) {
      constexpr int gold[] = {50, 75, 100, 150, 200};
      // The index is clamped at both ends to stay inside the array: -1 gives 50, 2 gives 100 and 7
      // gives 200. Watching all five videos of a day gives 575 in total.
      return gold[watchedToday < 0 ? 0 : (watchedToday > 4 ? 4 : watchedToday)];
    }
  };

  // Command names.
  struct NetKey {
    static constexpr const char* Login = "player-login";
    // The text is hotter, not the constant's name, so a search for the command must use the value.
    static constexpr const char* Hotfix = "hotter";
  };
};

}  // namespace Vorn::Main
