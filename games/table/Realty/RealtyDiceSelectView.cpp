/*
 * Lets a seat pick one of six faces and hands the choice to the callbacks in its open data. OnInit
 * wires the buttons once, and OnOpen takes new data, turns the dialog and colours the faces on
 * each opening. Both button handlers close the form before they call back.
 */
#include "games/table/Realty/RealtyDiceSelectView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/table/Realty/RealtyDiceSelectViewData.h"
#include "games/table/Realty/RealtyFacing.h"
#include "games/table/Realty/RealtyManager.h"

namespace Vorn::Main {

void RealtyDiceSelectView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  _containerTf = transform();
  for (int n = 1; n <= 6; ++n) {
    engine::Transform* face = transform()->Find("Dice" + std::to_string(n));
    if (face == nullptr) continue;
    // The number is captured by value, so each button keeps its own n after the loop.
    if (auto* button = face->gameObject()->GetComponent<engine::Button>())
      button->onClick().AddListener([this, n] { OnDiceBtnClicked(n); });
    if (auto* bg = face->gameObject()->GetComponent<engine::Image>()) _diceBg.push_back(bg);
  }
  if (engine::Transform* close = transform()->Find("CloseBtn")) {
    if (auto* button = close->gameObject()->GetComponent<engine::Button>())
      button->onClick().AddListener([this] { OnCloseBtnClicked(); });
  }
}

void RealtyDiceSelectView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  const auto* data = std::any_cast<std::shared_ptr<RealtyDiceSelectViewData>>(&userData);
  // Missing data is replaced by empty data: seat 0, not turned, with no callbacks to run.
  _data = data != nullptr && *data != nullptr ? *data : std::make_shared<RealtyDiceSelectViewData>();
  bool across = _data->PlayerIndex == 2 || _data->PlayerIndex == 4;
  // Called for both directions, since an earlier opening may have left the faces turned.
  RealtyFacing::Face(_containerTf, across);
  RealtyManager* manager = RealtyManager::Instance();
  engine::Color colour = manager != nullptr ? manager->GetDiceColor(_data->PlayerIndex)
                                            : RealtyManager::DefaultSeatColor(_data->PlayerIndex);
  for (engine::Image* bg : _diceBg) bg->SetColor(colour);
}

void RealtyDiceSelectView::OnDiceBtnClicked(int numb) {
  // The local copy keeps the callbacks alive if closing or the callback itself replaces _data.
  std::shared_ptr<RealtyDiceSelectViewData> data = _data;
  CloseNow();
  if (data != nullptr && data->OnSelected) data->OnSelected(numb);
}

void RealtyDiceSelectView::OnCloseBtnClicked() {
  std::shared_ptr<RealtyDiceSelectViewData> data = _data;
  CloseNow();
  if (data != nullptr && data->OnClose) data->OnClose();
}

}  // namespace Vorn::Main
