#include "progression/StatisticComponent.h"

#include "engine/app/EventComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/time/Time.h"
#include "framework/GameEntryBase.h"
#include "match/events/GameEndEventArgs.h"
#include "progression/ProgressionEntry.h"
#include "shell/DataTableRows.h"
#include "shell/datatable/VornGradeInfo.h"

namespace Vorn::Main {

void StatisticComponent::Init() {
  auto* setting = GameEntryBase::Setting;
  _playerGameCount = setting ? setting->GetInt(PlayerGameCountKey, 0) : 0;
  _playerGameTime = setting ? setting->GetInt(PlayerGameTimeKey, 0) : 0;
  // Beyond the last row the grade stays the last row's.
  auto rows = DataTableRows<VornGradeInfo>::All();
  if (!rows.empty() && rows.back()) {
    _playerGrade = rows.back()->Id();
    _nextGradeCount = rows.back()->Gamenem;
  }
  ComputeGrade();
  subscriptions_.Add(GameEntryBase::Event, this, &StatisticComponent::OnGameEndEvent);
}

void StatisticComponent::OnDestroy() { subscriptions_.Clear(); }

void StatisticComponent::ComputeGrade() {
  for (VornGradeInfo* row : DataTableRows<VornGradeInfo>::All()) {
    if (row && row->Gamenem >= _playerGameCount) {
      _playerGrade = row->Id();
      _nextGradeCount = row->Gamenem;
      return;
    }
  }
}

void StatisticComponent::OnGameEndEvent(const GameEndEventArgs&) { OnGameEnd(); }

void StatisticComponent::OnGameEnd() {
  ++_playerGameCount;
  if (_playerGameCount >= _nextGradeCount) ComputeGrade();
  if (GameEntryBase::Setting) {
    GameEntryBase::Setting->SetInt(PlayerGameCountKey, _playerGameCount);
    // The match's progress (its achievement and daily-task counts, flushed when it ended, and
    // this count) goes to storage now, so a crash or kill after the match loses none of it.
    GameEntryBase::Setting->Save();
  }
}

void StatisticComponent::Update() {
  _playerGameTimeFloat += engine::Time::deltaTime();
  if (_playerGameTimeFloat > PlayerGameTimeAddInterval) {
    AddGameTime(PlayerGameTimeAddInterval);
    _playerGameTimeFloat -= PlayerGameTimeAddInterval;
  }
}

void StatisticComponent::AddGameTime(int time) {
  _playerGameTime += time;
  if (GameEntryBase::Setting) GameEntryBase::Setting->SetInt(PlayerGameTimeKey, _playerGameTime);
}

}  // namespace Vorn::Main
