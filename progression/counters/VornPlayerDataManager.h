#pragma once
// The player counters of the player-data table: each follows one kind of event (`DataType`) and
// merges new values by its row's rule; `RefreshData` zeroes a reset group. The counters are stored
// under "VornPlayerDataKey" when the store is made, on a refresh and on an outside save point, not
// on every `AddValue`. Nothing in the game makes the store but the challenges.
#include <functional>
#include <vector>

#include "framework/VornInstance.h"
#include "progression/counters/VornPlayerData.h"

namespace Vorn::Main {

class VornPlayerDataInfo;

class VornPlayerDataManager : public VornInstance<VornPlayerDataManager> {
 public:
  static constexpr const char* VornPlayerDataKey = "VornPlayerDataKey";
  using ValueChange = std::function<void(int dataType)>;

  VornPlayerSystemData& PlayerData() { return m_PlayerData; }
  std::vector<const VornPlayerDataInfo*> PlayerDataInfos;
  // Told after every AddValue, also when no counter follows that kind.
  std::vector<ValueChange> OnValueChange;
  bool mIsDirty = false;

  // Reads the rows, loads the stored counters or makes one at 0 per row, and stores them.
  void InitData() override;
  void SaveData();
  void ExternalSaveData();
  const VornPlayerDataInfo* GetInfoById(int id) const;
  VornPlayerData* GetDataById(int id);
  void AddValue(int dataType, int value);
  void RefreshData(int resetType);

 private:
  friend class VornInstance<VornPlayerDataManager>;
  VornPlayerDataManager() = default;
  VornPlayerSystemData m_PlayerData;
};

}  // namespace Vorn::Main
