/*
 * Keeps one game's selected and unlocked package ids as ordered lists without duplicates, and
 * converts them to and from JSON. The add and remove methods report through their result whether
 * the list changed, which the component uses to decide whether to fire an event and save.
 */
#include "progression/GamePackageData.h"

#include <algorithm>

namespace Vorn::Main {

namespace {
bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

std::vector<int32_t> ReadList(const nlohmann::ordered_json& j, const char* name) {
  std::vector<int32_t> out;
  auto it = j.find(name);
  if (it == j.end() || !it->is_array()) return out;
  // Entries that are not integers are skipped and the first of equal ids is kept, so the order
  // survives: [4, 4, "x", 7] reads as 4, 7.
  for (const auto& v : *it)
    if (v.is_number_integer() && !Contains(out, v.get<int32_t>())) out.push_back(v.get<int32_t>());
  return out;
}
}  // namespace

// The single ids must be tested before the range: 15 also lies within 1 to 21 and would get 2
// instead of 5.
int GamePackageData::GetMaxPackageCount(int gameID) {
  if (gameID == 3 || gameID == 11) return 1;
  if (gameID == 15) return 5;
  if (gameID >= 1 && gameID <= 21) return 2;
  return 5;
}

bool GamePackageData::AddPackage(int32_t packageID) {
  if (IsPackageSelected(packageID)) return false;
  // For game 8 the limit is 2, so a third package returns false and the list stays unchanged.
  if (static_cast<int>(gameSelectedPackageList.size()) >= GetMaxPackageCount()) return false;
  gameSelectedPackageList.push_back(packageID);
  return true;
}

bool GamePackageData::AddUnlockPackage(int32_t packageID) {
  if (IsPackageUnlock(packageID)) return false;
  gameUnloclPackageList.push_back(packageID);
  return true;
}

bool GamePackageData::RemovePackage(int32_t packageID) {
  auto it = std::find(gameSelectedPackageList.begin(), gameSelectedPackageList.end(), packageID);
  if (it == gameSelectedPackageList.end()) return false;
  gameSelectedPackageList.erase(it);
  return true;
}

void GamePackageData::RemoveUnlockPackage(int32_t packageID) {
  auto it = std::find(gameUnloclPackageList.begin(), gameUnloclPackageList.end(), packageID);
  if (it != gameUnloclPackageList.end()) gameUnloclPackageList.erase(it);
}

bool GamePackageData::IsPackageUnlock(int32_t packageID) const { return Contains(gameUnloclPackageList, packageID); }
bool GamePackageData::IsPackageSelected(int32_t packageID) const {
  return Contains(gameSelectedPackageList, packageID);
}

void to_json(nlohmann::ordered_json& j, const GamePackageData& d) {
  j = nlohmann::ordered_json::object();
  j["gameID"] = d.gameID;
  j["gameSelectedPackageList"] = d.gameSelectedPackageList;
  j["gameUnloclPackageList"] = d.gameUnloclPackageList;
}

void from_json(const nlohmann::ordered_json& j, GamePackageData& d) {
  // Resetting first means that a reused object keeps nothing old; JSON that is not an object
  // leaves id 0 and two empty lists.
  d = GamePackageData();
  if (!j.is_object()) return;
  if (auto it = j.find("gameID"); it != j.end() && it->is_number_integer()) d.gameID = it->get<int32_t>();
  d.gameSelectedPackageList = ReadList(j, "gameSelectedPackageList");
  d.gameUnloclPackageList = ReadList(j, "gameUnloclPackageList");
}

}  // namespace Vorn::Main
