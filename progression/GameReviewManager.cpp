/*
 * Decides from the saved answers whether to open the rating form, and records the player's reply.
 * The decline time is stored as local clock text, so the waiting time is compared in local
 * milliseconds on both sides.
 */
#include "progression/GameReviewManager.h"

#include <cstdio>
#include <limits>

#include "engine/app/SettingComponent.h"
#include "engine/time/Clock.h"
#include "framework/GameEntryBase.h"
#include "shell/UIExtension.h"

namespace Vorn::Main {

std::string GameReviewManager::FormatLocal(int64_t utcMs) {
  engine::DateTime t = engine::Clock::FromUtcMs(utcMs, engine::Clock::Current().LocalOffsetMinutes(utcMs));
  char buf[32];
  std::snprintf(buf, sizeof(buf), "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

int64_t GameReviewManager::ParseLocal(const std::string& text) {
  engine::DateTime t;
  char tail = 0;
  // The extra %c catches trailing text: a seventh conversion makes the count differ from 6 and the
  // text is rejected.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                  &tail) != 6 ||
      t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
      t.minute > 59 || t.second < 0 || t.second > 59)
    return std::numeric_limits<int64_t>::min();
  // Offset 0 keeps the clock reading as it is: "1970-01-02 00:00:00" gives 86400000 in any time
  // zone.
  return engine::Clock::ToUtcMs(t, 0);
}

bool GameReviewManager::ShouldOpen() {
  auto* setting = GameEntryBase::Setting;
  if (!setting || _hasCheck) return false;
  if (setting->GetBool(IsReviewKey, false)) return false;
  if (setting->GetInt(ConfirmTimesKey, 0) >= 2) return false;
  int64_t last = ParseLocal(setting->GetString(LastConfirmTimeKey));
  int64_t nowUtc = engine::Clock::NowUtcMs();
  // Shifts the current time to the same local scale as ParseLocal; an offset of 120 minutes adds
  // 7200000 ms.
  int64_t nowLocal = nowUtc + engine::Clock::Current().LocalOffsetMinutes(nowUtc) * 60000LL;
  if (last == std::numeric_limits<int64_t>::min()) return true;
  // The comparison is strict, so exactly 24 hours after the decline is still too early.
  return last + 86400000LL < nowLocal;
}

void GameReviewManager::CheckOpenReviewView() {
  if (ShouldOpen()) UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::GameReviewView);
}

void GameReviewManager::ReciewViewHandle(bool value) {
  auto* setting = GameEntryBase::Setting;
  if (!setting) return;
  if (value) {
    setting->SetBool(IsReviewKey, true);
    return;
  }
  setting->SetString(LastConfirmTimeKey, FormatLocal(engine::Clock::NowUtcMs()));
  setting->SetInt(ConfirmTimesKey, setting->GetInt(ConfirmTimesKey, 0) + 1);
}

}  // namespace Vorn::Main
