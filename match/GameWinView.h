#pragma once
// The win form (form 200003): one badge at the seat of every winner, placed from the open data's
// placements. Badges are copies of the template's badge, reused on every opening; badges beyond the
// count are hidden.
#include <any>
#include <vector>

#include "match/MatchUiForm.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class GameWinView : public MatchUiForm {
 public:
  // Name of the badge template's child in the form's template.
  static constexpr const char* BadgeTemplateName = "WinItem";

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

  const std::vector<engine::GameObject*>& GameWinItems() const { return _gameWinItems; }

 private:
  engine::GameObject* badgeTemplate_ = nullptr;
  std::vector<engine::GameObject*> _gameWinItems;
};

}  // namespace Vorn::Main
