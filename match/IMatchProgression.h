#pragma once
// What a match needs of the progression layer: the per-match counts handed to the achievement and
// daily-task components, their targets, what was finished since the match started, and the content
// packages selected for a game. The defaults do nothing (no targets: the largest integer), so a
// match runs before the progression components are plugged in.
#include <climits>
#include <optional>
#include <utility>
#include <vector>

namespace Vorn::Main {

class IMatchProgression {
 public:
  // Map of id to count, in insertion order.
  using UpdateList = std::vector<std::pair<int, int>>;

  virtual ~IMatchProgression() = default;

  virtual void UpdateAchievementData(const UpdateList& /*updateDic*/, int /*difficulty*/, int /*gameModel*/) {}
  virtual int GetAchievementLimit(int /*achievementID*/) { return INT_MAX; }
  // Appends the achievements of kind 1, then of kind 2, finished since the last match start.
  virtual void GetAchievementFinishList(std::vector<int>& list) {
    list.push_back(0);
    list.push_back(0);
  }
  virtual void UpdateDailyTaskData(const UpdateList& /*updateDic*/, int /*difficulty*/, int /*gameModel*/) {}
  virtual bool IsAllTaskFinish() { return false; }
  virtual int GetDailyTaskLimit(int /*dailyTaskID*/) { return INT_MAX; }
  virtual int curFinishTask() { return 0; }
  // Packages selected for the game (the unlocked ones when none is selected and useUnlock is set);
  // none when the game has no package data.
  virtual std::optional<std::vector<int>> GetSelectedPackageData(int /*gameid*/, bool /*useUnlock*/) {
    return std::nullopt;
  }
  // The event id of the package component's update event; 0 when there is none.
  virtual int GamePackageUpdateEventId() { return 0; }
};

}  // namespace Vorn::Main
