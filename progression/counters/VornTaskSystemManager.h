#pragma once
// A task list of the task-system table: the rows of one system type, each watching a player
// counter, and their stored items (open or received) under the list's settings key. `T` is the
// concrete list; its one instance is made on first use. Rows added to the table after the items
// were first stored are appended at the end of the stored list, whatever its length.
#include <string>
#include <vector>

#include "framework/VornSetting.h"
#include "progression/counters/VornPlayerData.h"
#include "shell/DataTableRows.h"
#include "shell/datatable/VornTaskSystemInfo.h"

namespace Vorn::Main {

template <class T> class VornTaskSystemManager {
 public:
  static T* Instance() {
    static T* m_instance = new T();
    return m_instance;
  }

  VornTaskSystemData& Data() { return m_Data; }
  std::vector<const VornTaskSystemInfo*> VornTaskSystemInfos;
  std::string DataKeyName;

  virtual void InitManager(int systemType, const std::string& dataKeyName) {
    VornTaskSystemInfos.clear();
    for (const VornTaskSystemInfo* row : DataTableRows<VornTaskSystemInfo>::All())
      if (row->SystemType == systemType) VornTaskSystemInfos.push_back(row);
    DataKeyName = dataKeyName;
    engine::SettingBackend* store = VornSetting::Store();
    if (store != nullptr && store->HasSetting(dataKeyName)) {
      m_Data = VornSetting::GetObject<VornTaskSystemData>(*store, dataKeyName);
      // Every row the stored list lacks is appended, in row order; stored items keep their order.
      for (const VornTaskSystemInfo* row : VornTaskSystemInfos) {
        bool stored = false;
        for (const VornTaskItemData& item : m_Data.taskItemDatas) stored = stored || item.TaskId == row->Id();
        if (!stored) m_Data.taskItemDatas.push_back(CreateNewTaskItemData(*row));
      }
    } else {
      m_Data = {};
      for (const VornTaskSystemInfo* row : VornTaskSystemInfos)
        m_Data.taskItemDatas.push_back(CreateNewTaskItemData(*row));
    }
    SaveTaskData();
  }
  virtual const VornTaskSystemInfo* GetTaskInfoById(int taskId) const {
    for (const VornTaskSystemInfo* row : VornTaskSystemInfos)
      if (row->Id() == taskId) return row;
    return nullptr;
  }
  virtual void ResetData(int resetType) {
    for (VornTaskItemData& item : m_Data.taskItemDatas)
      if (const VornTaskSystemInfo* row = GetTaskInfoById(item.TaskId); row != nullptr && row->ResetType == resetType)
        item.ReceiveStatus = 0;
    SaveTaskData();
  }
  virtual void ReceiveTaskReward(int taskId) {
    for (VornTaskItemData& item : m_Data.taskItemDatas)
      if (item.TaskId == taskId) {
        item.ReceiveStatus = 1;
        break;
      }
    SaveTaskData();
  }
  static VornTaskItemData CreateNewTaskItemData(const VornTaskSystemInfo& info) {
    return {info.Id(), info.TaskType, 0};
  }
  void SaveTaskData() {
    if (engine::SettingBackend* store = VornSetting::Store()) VornSetting::SetObject(*store, DataKeyName, m_Data);
  }

 protected:
  VornTaskSystemManager() = default;
  virtual ~VornTaskSystemManager() = default;
  VornTaskSystemData m_Data;
};

}  // namespace Vorn::Main
