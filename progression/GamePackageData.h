#pragma once
// The saved package state of one game, stored as JSON under "GamePackageDataKey{game}" with the
// member names below (the spelling of "gameUnloclPackageList" is part of the stored form).
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vorn::Main {

class GamePackageData {
 public:
  int32_t gameID = 0;
  std::vector<int32_t> gameSelectedPackageList;  // in selection order
  std::vector<int32_t> gameUnloclPackageList;    // in unlock order

  // The selection maximum of a game id.
  static int GetMaxPackageCount(int gameID);
  int GetMaxPackageCount() const { return GetMaxPackageCount(gameID); }

  bool AddPackage(int32_t packageID);
  bool AddUnlockPackage(int32_t packageID);
  bool RemovePackage(int32_t packageID);
  void RemoveUnlockPackage(int32_t packageID);
  bool IsPackageUnlock(int32_t packageID) const;
  bool IsPackageSelected(int32_t packageID) const;
};

// A stored state that lacks a list, or holds duplicates, reads as the lists it can give.
void to_json(nlohmann::ordered_json& j, const GamePackageData& d);
void from_json(const nlohmann::ordered_json& j, GamePackageData& d);

}  // namespace Vorn::Main
