/*
 * Fills the dialog that offers a plot or an upgrade and passes the answer on. OnInit looks up the
 * widgets and wires both buttons once; OnOpen then takes the data of this opening, shows the
 * buying or the upgrading variant and writes price and tolls from the manager. A click runs the
 * matching callback of that data and then closes the form. While a computer seat is the current
 * player, clicks are ignored.
 */
#include "games/table/Realty/RealtyPlotBuyView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/table/Realty/RealtyFacing.h"
#include "games/table/Realty/RealtyManager.h"
#include "games/table/Realty/RealtyMapPlotItem.h"
#include "games/table/Realty/RealtyPlayerEntity.h"
#include "games/table/Realty/RealtyPlotBuyViewData.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

namespace {

// Gives null when the child or its Text is missing, which is why each label is tested before it is
// written.
engine::Text* TextAt(engine::Transform* root, const char* path) {
  engine::Transform* t = root->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void Bind(engine::Transform* root, const char* path, std::function<void()> handler) {
  engine::Transform* t = root->Find(path);
  if (auto* button = t != nullptr ? t->gameObject()->GetComponent<engine::Button>() : nullptr)
    button->onClick().AddListener(std::move(handler));
}

}  // namespace

void RealtyPlotBuyView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  _buyContainerTf = transform()->Find("BuyGroup");
  _upgradeContainerTf = transform()->Find("UpgradeGroup");
  _buyPrice = TextAt(transform(), "BuyBtn/BuyPrice");
  _upgradePrice = TextAt(transform(), "BuyBtn/UpgradePrice");
  _levelToll = TextAt(transform(), "UpgradeGroup/LevelToll");
  _nextLevelToll = TextAt(transform(), "UpgradeGroup/NextLevelToll");
  Bind(transform(), "BuyBtn", [this] { OnBuyBtnClicked(); });
  Bind(transform(), "CancelBtn", [this] { OnCancelBtnClicked(); });
}

void RealtyPlotBuyView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  const auto* data = std::any_cast<std::shared_ptr<RealtyPlotBuyViewData>>(&userData);
  // The pointer form of any_cast gives null for another type instead of throwing. Blank data then
  // stands in: seat 0, the buying variant and no callbacks, so a click merely closes the dialog.
  _data = data != nullptr && *data != nullptr ? *data : std::make_shared<RealtyPlotBuyViewData>();
  // Both variants turn with the dialog, which faces the seat answering.
  bool across = _data->PlayerIndex == 2 || _data->PlayerIndex == 4;
  RealtyFacing::Face(transform(), across);
  if (_buyContainerTf != nullptr) _buyContainerTf->gameObject()->SetActive(!_data->IsUpgrade);
  if (_upgradeContainerTf != nullptr) _upgradeContainerTf->gameObject()->SetActive(_data->IsUpgrade);
  if (_buyPrice != nullptr) _buyPrice->gameObject()->SetActive(!_data->IsUpgrade);
  if (_upgradePrice != nullptr) _upgradePrice->gameObject()->SetActive(_data->IsUpgrade);
  RealtyManager* manager = RealtyManager::Instance();
  if (manager == nullptr) return;
  RealtyPlayerEntity* current = manager->CurrentPlayer();
  int level =
      current != nullptr && current->CurrentPlotItem() != nullptr ? current->CurrentPlotItem()->PlotItemLevel() : 0;
  const std::vector<int>& tolls = manager->PlotItemToll();
  // The toll of level n sits at index n - 1, so a plot of level 2 shows tolls[1] now and tolls[2]
  // after the upgrade. Level 0 and the last level have no such pair and leave both labels as they
  // were.
  if (level > 0 && level < static_cast<int>(tolls.size())) {
    if (_levelToll != nullptr) _levelToll->SetText(std::to_string(tolls[static_cast<size_t>(level - 1)]));
    if (_nextLevelToll != nullptr) _nextLevelToll->SetText(std::to_string(tolls[static_cast<size_t>(level)]));
  }
  std::string price = std::to_string(manager->PlotItemPrice()) + "  ";
  if (_buyPrice != nullptr) _buyPrice->SetText(price + context().GetText("Realty/Buy"));
  if (_upgradePrice != nullptr) _upgradePrice->SetText(price + context().GetText("Realty/Upgrade"));
}

int RealtyPlotBuyView::PlayerIndex() const { return _data != nullptr ? _data->PlayerIndex : 0; }

bool RealtyPlotBuyView::ComputerTurn() {
  RealtyManager* manager = RealtyManager::Instance();
  return manager != nullptr && manager->CurrentPlayer() != nullptr && manager->CurrentPlayer()->IsComputer();
}

// The local copy keeps the data and its callback alive while the callback runs, even if _data is
// replaced meanwhile. The answer is given before the form closes.
void RealtyPlotBuyView::OnBuyBtnClicked() {
  if (ComputerTurn()) return;
  std::shared_ptr<RealtyPlotBuyViewData> data = _data;
  if (data != nullptr && data->OnOk) data->OnOk();
  CloseNow();
}

void RealtyPlotBuyView::OnCancelBtnClicked() {
  if (ComputerTurn()) return;
  std::shared_ptr<RealtyPlotBuyViewData> data = _data;
  if (data != nullptr && data->OnCancel) data->OnCancel();
  CloseNow();
}

}  // namespace Vorn::Main
