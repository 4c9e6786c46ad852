#pragma once
// The stored player counters and task items (JSON objects in the settings store; member names are
// the field names).
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn::Main {

struct VornPlayerData {
  int Id = 0;
  int Value = 0;
  void VisitJson(VornJsonMembers& m) {
    m.Field("Id", Id);
    m.Field("Value", Value);
  }
};

struct VornPlayerSystemData {
  std::vector<VornPlayerData> PlayerDatas;
  void VisitJson(VornJsonMembers& m) { m.Field("PlayerDatas", PlayerDatas); }
};

struct VornTaskItemData {
  int TaskId = 0;
  int TaskType = 0;
  int ReceiveStatus = 0;  // 0 open, 1 reward received
  void VisitJson(VornJsonMembers& m) {
    m.Field("TaskId", TaskId);
    m.Field("TaskType", TaskType);
    m.Field("ReceiveStatus", ReceiveStatus);
  }
};

struct VornTaskSystemData {
  std::vector<VornTaskItemData> taskItemDatas;
  void VisitJson(VornJsonMembers& m) { m.Field("taskItemDatas", taskItemDatas); }
};

// How a counter merges a new value.
enum class VornPlayerDataSaveType { Add = 1, SaveMax = 2, SaveMin = 3, AlwaysCover = 4 };
// The reset group of a counter or a task's claimed flag.
enum class VornDataResetType { Never = 0, EveryDay = 1 };

}  // namespace Vorn::Main
