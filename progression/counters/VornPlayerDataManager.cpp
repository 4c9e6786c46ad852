/*
 * Keeps the player counters in memory and writes them to the settings store. A counter holds only
 * an id and a value; its merge rule, event kind and reset group are looked up in the table row of
 * the same id, so InitData has to run before values can be merged or reset. AddValue changes
 * memory and raises mIsDirty, which ExternalSaveData later turns into one write.
 */
#include "progression/counters/VornPlayerDataManager.h"

#include <algorithm>

#include "framework/GameEntryBase.h"
#include "framework/VornSetting.h"
#include "shell/DataTableRows.h"
#include "shell/datatable/VornPlayerDataInfo.h"

namespace Vorn::Main {

void VornPlayerDataManager::InitData() {
  PlayerDataInfos.clear();
  for (const VornPlayerDataInfo* row : DataTableRows<VornPlayerDataInfo>::All()) PlayerDataInfos.push_back(row);
  engine::SettingBackend* store = VornSetting::Store();
  if (store != nullptr && store->HasSetting(VornPlayerDataKey)) {
    m_PlayerData = VornSetting::GetObject<VornPlayerSystemData>(*store, VornPlayerDataKey);
  } else {
    m_PlayerData = {};
    for (const VornPlayerDataInfo* row : PlayerDataInfos) m_PlayerData.PlayerDatas.push_back({row->Id(), 0});
  }
  SaveData();
}

void VornPlayerDataManager::SaveData() {
  mIsDirty = false;
  if (engine::SettingBackend* store = VornSetting::Store())
    VornSetting::SetObject(*store, VornPlayerDataKey, m_PlayerData);
}

void VornPlayerDataManager::ExternalSaveData() {
  if (mIsDirty) SaveData();
}

const VornPlayerDataInfo* VornPlayerDataManager::GetInfoById(int id) const {
  for (const VornPlayerDataInfo* row : PlayerDataInfos)
    if (row->Id() == id) return row;
  return nullptr;
}

// The pointer leads into the counter vector, so it is good only until that vector grows or
// InitData replaces it.
VornPlayerData* VornPlayerDataManager::GetDataById(int id) {
  for (VornPlayerData& d : m_PlayerData.PlayerDatas)
    if (d.Id == id) return &d;
  return nullptr;
}

void VornPlayerDataManager::AddValue(int dataType, int value) {
  // One event can feed several counters, each by its own rule: 5 reported to counters standing at
  // 3 leaves 8 under Add, 5 under SaveMax and 3 under SaveMin. Counters without a table row are
  // passed over.
  for (VornPlayerData& d : m_PlayerData.PlayerDatas) {
    const VornPlayerDataInfo* row = GetInfoById(d.Id);
    if (row == nullptr || row->DataType != dataType) continue;
    switch (static_cast<VornPlayerDataSaveType>(row->SaveType)) {
      case VornPlayerDataSaveType::Add:
        d.Value += value;
        break;
      case VornPlayerDataSaveType::SaveMax:
        d.Value = std::max(d.Value, value);
        break;
      case VornPlayerDataSaveType::SaveMin:
        d.Value = std::min(d.Value, value);
        break;
      case VornPlayerDataSaveType::AlwaysCover:
        d.Value = value;
        break;
      default:  // an unknown rule leaves the counter as it is
        break;
    }
  }
  // Raised before the listeners run, so one that calls ExternalSaveData already stores the new
  // value.
  mIsDirty = true;
  const auto listeners = OnValueChange;  // a listener may add another
  for (const ValueChange& listener : listeners)
    if (listener) listener(dataType);
}

void VornPlayerDataManager::RefreshData(int resetType) {
  for (VornPlayerData& d : m_PlayerData.PlayerDatas) {
    const VornPlayerDataInfo* row = GetInfoById(d.Id);
    if (row != nullptr && row->ResetType == resetType) d.Value = 0;
  }
  SaveData();
}

}  // namespace Vorn::Main
