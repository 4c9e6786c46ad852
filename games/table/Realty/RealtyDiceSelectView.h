#pragma once
// The die-choice dialog (316002): a human seat using a dice prop picks the number to move, 1 to
// 6, or closes it; seats 2 and 4 see it turned to face them, its faces in the seat's dice colour.
#include <any>
#include <memory>
#include <vector>

#include "match/MatchUiForm.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class RealtyDiceSelectViewData;

class RealtyDiceSelectView : public MatchUiForm {
 public:
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

  void OnDiceBtnClicked(int numb);
  void OnCloseBtnClicked();

  engine::Transform* _containerTf = nullptr;
  std::vector<engine::Image*> _diceBg;

 private:
  std::shared_ptr<RealtyDiceSelectViewData> _data;
};

}  // namespace Vorn::Main
