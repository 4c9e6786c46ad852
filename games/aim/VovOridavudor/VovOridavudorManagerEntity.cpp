/*
 * Ties the life of the HUD form to the shown match: the base's OnShow runs first, and on hiding
 * the form closes before the base's OnHide runs.
 */
#include "games/aim/VovOridavudor/VovOridavudorManagerEntity.h"

#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {
constexpr int kViewFormId = static_cast<int>(UIFormId::VovOridavudorView);
}  // namespace

void VovOridavudorManagerEntity::OnShow(const std::any& userData) {
  GameManagerEntity<VovOridavudorManager>::OnShow(userData);
  VovOridavudorManager* game = manager();
  // Without a manager or gaming data no form opens, so OnHide asks HasUIForm before closing.
  if (game != nullptr && game->GetGamingData() != nullptr)
    VovOridavudorManager::Context().OpenUIForm(kViewFormId, game->GetGamingData());
}

void VovOridavudorManagerEntity::OnHide(bool isShutdown, const std::any& userData) {
  if (VovOridavudorManager::Context().HasUIForm(kViewFormId)) VovOridavudorManager::Context().CloseUIForm(kViewFormId);
  GameManagerEntity<VovOridavudorManager>::OnHide(isShutdown, userData);
}

}  // namespace Vorn::Main
