/*
 * Keeps the address passed at opening and opens it when the player chooses to update.
 */
#include "progression/GameUpdateView.h"

#include "engine/ui/Button.h"
#include "match/MatchServices.h"
#include "progression/FormChildren.h"

namespace Vorn::Main {

void GameUpdateView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "UpdateButton"))
    b->onClick().AddListener([this] { OnClickUpdate(); });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "CancelButton"))
    b->onClick().AddListener([this] { OnClickCancel(); });
}

void GameUpdateView::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  // The pointer form of any_cast gives nullptr for another type instead of throwing; the address
  // then stays empty and the update button does nothing.
  const auto* url = std::any_cast<std::string>(&userData);
  _url = url ? *url : "";
}

void GameUpdateView::OnClickUpdate() {
  if (!_url.empty()) MatchServices::Of(this).OpenURL(_url);
}

}  // namespace Vorn::Main
