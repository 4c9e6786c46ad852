/*
 * Runs the start-up steps in one OnEnter call and leaves on the next OnUpdate, whatever those
 * steps achieved. The order matters: InitCurrentVariant reads back the language that
 * InitLanguageSettings has just put into the localization component. The steps test the GameEntry
 * pointers before using them, so the machine moves on even when a component is absent. The setting
 * store supplies the language, the mute flags, the volumes and the first-start mark.
 */
#include "shell/procedure/ProcedureLaunch.h"

#include <cstdio>

#include "engine/app/BaseComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/ResourceComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/SoundComponent.h"
#include "engine/app/SoundGroup.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "framework/VornDebug.h"
#include "shell/Constant.h"
#include "shell/SoundExtension.h"
#include "shell/TovraAnalytics.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/PlatformComponent.h"
#include "shell/procedure/ProcedureSplash.h"

namespace Vorn::Main {

namespace {

// False as well when there is no base component, so InitLanguageSettings may use GameEntry::Base
// once this has returned true.
bool EditorMode() { return GameEntry::Base && GameEntry::Base->EditorResourceMode(); }

// Local date and time in the general format ("12/26/2026 4:21:55 AM").
std::string LocalGeneralTime() {
  const engine::DateTime t = engine::Clock::LocalNow();
  // Midnight and noon both show as 12: hour 0 gives 12 AM, hour 12 gives 12 PM, and hour 16 gives
  // 4 PM.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", t.month, t.day, t.year, hour12, t.minute, t.second,
                t.hour < 12 ? "AM" : "PM");
  return text;
}

}  // namespace

void ProcedureLaunch::OnEnter(engine::ProcedureFsm& procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  // The JSON reader already takes integers of any width into floating fields, which is the one
  // import conversion the game needs.
  if (GameEntry::BuiltinData) GameEntry::BuiltinData->InitBuildInfo();
  InitLanguageSettings();
  InitCurrentVariant();
  Vorn::VornDebug::Info("Init quality settings complete.");
  InitSoundSettings();
  if (GameEntry::BuiltinData) GameEntry::BuiltinData->InitDefaultDictionary();
  if (GameEntry::Platform) {
    // Without a setting store the advertisements count as not blocked. The platform component gets
    // this state before InitSdk runs.
    GameEntry::Platform->SetAdBlockingStatus(GameEntry::Setting &&
                                             GameEntry::Setting->GetBool(Constant::IAP::isNoAD, false));
    GameEntry::Platform->InitSdk(0);
  }
  MarkFirstStart();
}

void ProcedureLaunch::OnUpdate(engine::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  ChangeState<ProcedureSplash>(procedureOwner);
}

void ProcedureLaunch::InitLanguageSettings() {
  engine::LocalizationComponent* localization = GameEntry::Localization;
  if (!localization) return;
  // An editor language other than Unspecified wins: the stored setting is not read, and the
  // localization component keeps the language it has.
  if (EditorMode() && GameEntry::Base->EditorLanguage() != engine::Language::Unspecified) return;
  engine::Language language = engine::Language::English;
  const std::string stored =
      GameEntry::Setting ? GameEntry::Setting->GetString(Constant::Setting::Language, "") : std::string();
  if (!stored.empty()) {
    // A name that does not parse reads as English and is left as stored.
    if (auto parsed = engine::ParseLanguage(stored)) {
      language = *parsed;
    } else {
      engine::Log::Warning("The stored language '" + stored.substr(0, 64) +
                           "' is not one the program knows; the texts are shown in English.");
    }
  }
  // Catches a name that parses but lies outside Constant::Languages. Unlike a name that does not
  // parse, it is overwritten with English and saved at once.
  if (!Constant::Languages::Contains(language)) {
    Constant::Languages::SaveLanguage(engine::Language::English);
    if (GameEntry::Setting) GameEntry::Setting->Save();
    language = engine::Language::English;
  }
  localization->SetLanguage(language);
}

void ProcedureLaunch::InitCurrentVariant() {
  if (EditorMode() || !GameEntry::Resource || !GameEntry::Localization) return;
  std::string variant;
  switch (GameEntry::Localization->language()) {
    case engine::Language::ChineseSimplified:
      variant = "zh-cn";
      break;
    case engine::Language::ChineseTraditional:
      variant = "zh-tw";
      break;
    case engine::Language::English:
      variant = "en-us";
      break;
    case engine::Language::Korean:
      variant = "ko-kr";
      break;
    // A language without a case of its own takes zh-cn, so a new language with its own resource
    // variant needs a case here.
    default:
      variant = "zh-cn";
      break;
  }
  GameEntry::Resource->SetCurrentVariant(variant);
  Vorn::VornDebug::Info("Init current variant complete.");
}

void ProcedureLaunch::InitSoundSettings() {
  engine::SoundComponent* sound = GameEntry::Sound;
  engine::SettingComponent* setting = GameEntry::Setting;
  if (!sound || !setting) return;
  struct Group {
    const char* name;
    const char* muted;
    const char* volume;
  };
  for (const Group& g :
       {Group{SoundExtension::MusicGroupName, Constant::Setting::MusicMuted, Constant::Setting::MusicVolume},
        Group{SoundExtension::SoundGroupName, Constant::Setting::SoundMuted, Constant::Setting::SoundVolume}}) {
    // Muting works by group name, while the volume needs the group object and is skipped when
    // there is none. With nothing stored, a group is unmuted at volume 0.7.
    SoundExtension::Mute(sound, g.name, setting->GetBool(g.muted, false));
    if (engine::SoundGroup* group = sound->GetSoundGroup(g.name)) group->SetVolume(setting->GetFloat(g.volume, 0.7f));
  }
  Vorn::VornDebug::Info("Init sound settings complete.");
}

// The stored flag limits this to one run per setting store: later starts read true and return.
// Without a store nothing is sent, because the mark could not be kept and each start would report
// itself as the first.
void ProcedureLaunch::MarkFirstStart() {
  engine::SettingComponent* setting = GameEntry::Setting;
  if (!setting || setting->GetBool(Constant::AnalyticsID::FIRST_START_TIME, false)) return;
  // Written to disk at the next save point (the preload saves the store when it starts).
  setting->SetBool(Constant::AnalyticsID::FIRST_START_TIME, true);
  if (GameEntry::Analytics)
    GameEntry::Analytics->OnInsightUserSetOnce(Constant::AnalyticsID::FIRST_START_TIME, LocalGeneralTime());
}

}  // namespace Vorn::Main
