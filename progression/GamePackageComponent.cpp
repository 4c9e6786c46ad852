/*
 * Groups the package rows by game, gives each game a state from its saved settings or its default
 * rows, and changes that state on request. Init fills the maps that the lookups read, so it has to
 * run before them. A successful purchase, selection or removal edits the GamePackageData held in
 * the map, fires an event and then saves that one game. Requests for an unknown game or package
 * change nothing.
 */
#include "progression/GamePackageComponent.h"

#include "engine/app/LocalizationComponent.h"
#include "engine/app/SettingComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/VornString.h"
#include "progression/CurrencyComponent.h"
#include "progression/GamePackageUnlockEventArgs.h"
#include "progression/GamePackageUpdateEventArgs.h"
#include "progression/MessageView.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionEvents.h"
#include "shell/DataTableRows.h"
#include "shell/TovraAnalytics.h"
#include "shell/UIExtension.h"
#include "shell/datatable/VornGamePackageInfo.h"

namespace Vorn::Main {

void GamePackageComponent::Init() {
  // Emptying all three first lets Init run again without listing a row or a game twice.
  _itemTypeDict.clear();
  _gamePackageDataDic.clear();
  _gameOrder.clear();
  for (VornGamePackageInfo* row : DataTableRows<VornGamePackageInfo>::All()) {
    if (!row) continue;
    // try_emplace tells whether the game is new, so _gameOrder gets each id once: rows for games
    // 3, 8, 3 give the order 3, 8.
    auto [it, added] = _itemTypeDict.try_emplace(row->GameID);
    if (added) _gameOrder.push_back(row->GameID);
    it->second.push_back(row);
  }
  auto* setting = GameEntryBase::Setting;
  for (int game : _gameOrder) {
    GamePackageData data;
    const auto& rows = _itemTypeDict[game];
    if (setting && setting->HasSetting(KeyOf(game))) {
      data = setting->GetObject<GamePackageData>(KeyOf(game));
      // The table's id replaces the stored one, because the selection maximum is worked out from
      // data.gameID.
      data.gameID = game;
      // Default packages are merged in at each load, so one that became a default after the save
      // was written is unlocked too. The saved selection stays as it was.
      for (auto* row : rows)
        if (row->IsDefault) data.AddUnlockPackage(row->PackageID);
    } else {
      // The id must be set before AddPackage, which takes its limit from it: game 3 allows 1
      // selection, but the initial id 0 would allow 5.
      data.gameID = game;
      for (auto* row : rows) {
        if (!row->IsDefault) continue;
        // AddPackage refuses defaults beyond the maximum, while all of them are unlocked: two
        // default rows of game 3 select the first and unlock both.
        data.AddPackage(row->PackageID);
        data.AddUnlockPackage(row->PackageID);
      }
    }
    _gamePackageDataDic[game] = std::move(data);
  }
}

const std::vector<int32_t>* GamePackageComponent::GetSelectedPackageData(int gameid, bool useUnlock) const {
  auto it = _gamePackageDataDic.find(gameid);
  if (it == _gamePackageDataDic.end()) return nullptr;
  if (useUnlock && it->second.gameSelectedPackageList.empty()) return &it->second.gameUnloclPackageList;
  return &it->second.gameSelectedPackageList;
}

const std::vector<VornGamePackageInfo*>* GamePackageComponent::GetGamePackageInfos(int gameid) const {
  auto it = _itemTypeDict.find(gameid);
  return it == _itemTypeDict.end() ? nullptr : &it->second;
}

GamePackageData* GamePackageComponent::GetGamePackageData(int gameid) {
  auto it = _gamePackageDataDic.find(gameid);
  return it == _gamePackageDataDic.end() ? nullptr : &it->second;
}

// The row is looked up before any gold is taken, so an unknown package costs nothing.
void GamePackageComponent::UnlockPackage(int gameID, int packageID) {
  auto rows = _itemTypeDict.find(gameID);
  GamePackageData* data = GetGamePackageData(gameID);
  if (rows == _itemTypeDict.end() || !data) return;
  VornGamePackageInfo* row = nullptr;
  for (auto* r : rows->second)
    if (r->PackageID == packageID) {
      row = r;
      break;
    }
  if (!row) return;
  // A failed payment leaves here before the unlock list is touched.
  if (!ProgressionEntry::Currency || !ProgressionEntry::Currency->Sub(CurrencyType::Gold, row->GoldPrice)) {
    MessageView::ShowMessage("Shop/warn2", true);
    return;
  }
  if (ProgressionEntry::Analytics)
    ProgressionEntry::Analytics->OnInsightGoldCostEvent("gold_cost", 1, row->GameID, packageID, row->GoldPrice, 0);
  // The list changes before the event is fired, so a listener that reads the state back finds the
  // package unlocked.
  data->AddUnlockPackage(packageID);
  ProgressionEvents::Fire(this, GamePackageUnlockEventArgs::Create(gameID, packageID));
  ShowPackageDetail(gameID, packageID);
  SavePackageData(gameID, *data);
}

void GamePackageComponent::AddSelectPackage(int gameID, int packageID) {
  GamePackageData* data = GetGamePackageData(gameID);
  if (!data) return;
  if (data->AddPackage(packageID)) {
    ProgressionEvents::Fire(this, GamePackageUpdateEventArgs::Create(gameID, packageID, true));
    SavePackageData(gameID, *data);
    return;
  }
  std::string format =
      GameEntryBase::Localization ? GameEntryBase::Localization->GetString("Shop/warn1") : "Shop/warn1";
  // The game's maximum is passed to the text as its argument, 2 for game 8.
  MessageView::ShowMessage(VornString::Format(format, GamePackageData::GetMaxPackageCount(gameID)), false);
}

void GamePackageComponent::RemoveSelectPackage(int gameID, int packageID) {
  GamePackageData* data = GetGamePackageData(gameID);
  if (!data || !data->RemovePackage(packageID)) return;
  ProgressionEvents::Fire(this, GamePackageUpdateEventArgs::Create(gameID, packageID, false));
  SavePackageData(gameID, *data);
}

void GamePackageComponent::ShowPackageDetail(int gameID, int packageID) {
  if (!IsPackageDetail(gameID)) return;
  // std::any_cast needs the exact type, so the form has to read the id as int32_t.
  UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::SpotItDifferencePackageView, std::any(int32_t{packageID}));
}

void GamePackageComponent::SavePackageData(int gameid, const GamePackageData& data) {
  if (GameEntryBase::Setting) GameEntryBase::Setting->SetObject(KeyOf(gameid), data);
}

void GamePackageComponent::SavePackageData(int gameid) {
  if (GamePackageData* data = GetGamePackageData(gameid)) SavePackageData(gameid, *data);
}

}  // namespace Vorn::Main
