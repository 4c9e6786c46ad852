#pragma once
// The plot-buy dialog (316004): asks a human seat standing on a free plot whether to buy it, or on
// its own plot whether to upgrade it (with the toll now and after); seats 2 and 4 see it turned
// to face them. The answer goes to the rules before the dialog closes.
#include <any>
#include <memory>

#include "match/MatchUiForm.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class RealtyPlotBuyViewData;

class RealtyPlotBuyView : public MatchUiForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

  void OnBuyBtnClicked();
  void OnCancelBtnClicked();
  int PlayerIndex() const;

  engine::Transform* _buyContainerTf = nullptr;
  engine::Transform* _upgradeContainerTf = nullptr;
  engine::Text* _buyPrice = nullptr;
  engine::Text* _upgradePrice = nullptr;
  engine::Text* _levelToll = nullptr;
  engine::Text* _nextLevelToll = nullptr;

 private:
  static bool ComputerTurn();
  std::shared_ptr<RealtyPlotBuyViewData> _data;
};

}  // namespace Vorn::Main
