/*
 * Writes the player's data on pause; a resume does nothing.
 */
#include "framework/GamePlayerData.h"

#include "framework/DataManager.h"
#include "framework/VornSetting.h"

namespace Vorn {

void GamePlayerData::OnApplicationPause(bool pause) {
  if (pause) SavePlayerData();
}

void GamePlayerData::SavePlayerData() {
  for (IData* data : DataManager::Instance()->datas)
    if (data != nullptr) data->Save();
  // Last, so values the Save calls may have put there are included.
  if (engine::SettingBackend* store = VornSetting::Store()) store->Save();
}

}  // namespace Vorn
