#pragma once
// Content packages: the "GamePackageInfo" rows per game, each game's saved unlocked and selected
// packages, unlocking for gold and selecting within the game's maximum.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/app/FrameworkComponent.h"
#include "progression/GamePackageData.h"

namespace Vorn::Main {

class VornGamePackageInfo;

class GamePackageComponent : public engine::FrameworkComponent {
 public:
  static constexpr const char* GamePackageDataKey = "GamePackageDataKey{0}";
  static std::string KeyOf(int gameID) { return "GamePackageDataKey" + std::to_string(gameID); }
  static constexpr int SpotItDifferenceGameID = 8;

  void Init();
  bool HasPackage(int curGameID) const { return _gamePackageDataDic.count(curGameID) != 0; }
  // The live selected list (or the unlocked list when `useUnlock` and nothing is selected);
  // nullptr for a game without packages.
  const std::vector<int32_t>* GetSelectedPackageData(int gameid, bool useUnlock) const;
  const std::vector<VornGamePackageInfo*>* GetGamePackageInfos(int gameid) const;
  GamePackageData* GetGamePackageData(int gameid);
  const std::map<int, GamePackageData>& GamePackageDataDic() const { return _gamePackageDataDic; }

  void UnlockPackage(int gameID, int packageID);
  void AddSelectPackage(int gameID, int packageID);
  void RemoveSelectPackage(int gameID, int packageID);
  void ShowPackageDetail(int gameID, int packageID);
  static bool IsPackageDetail(int gameID) { return gameID == SpotItDifferenceGameID; }
  void SavePackageData(int gameid, const GamePackageData& data);
  void SavePackageData(int gameid);

  // Games in the order of their first row.
  const std::vector<int>& GameOrder() const { return _gameOrder; }

 private:
  std::map<int, std::vector<VornGamePackageInfo*>> _itemTypeDict;
  std::map<int, GamePackageData> _gamePackageDataDic;
  std::vector<int> _gameOrder;
};

}  // namespace Vorn::Main
