/*
 * Connects the seats' touch areas and distance cues to the running match. OnInit looks the items
 * up once, OnOpen hands the view to the manager and sets the items up for the number of people
 * playing, and OnClose undoes the links. Callers use seat numbers 1 and 2, which are stored at
 * indices 0 and 1.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/aim/ArcheryMaster/ArcheryMasterClickItem.h"
#include "games/aim/ArcheryMaster/ArcheryMasterCueItem.h"
#include "games/aim/ArcheryMaster/ArcheryMasterManager.h"
#include "match/GamingData.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

void ArcheryMasterView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  // The search includes inactive objects, so a hidden touch area is found too. Each item is filed
  // by its own playerIndex, and one outside 1 to 2 is ignored.
  for (ArcheryMasterClickItem* item : gameObject()->GetComponentsInChildren<ArcheryMasterClickItem>(true)) {
    if (item->playerIndex >= 1 && item->playerIndex <= 2)
      _playerClick[static_cast<size_t>(item->playerIndex - 1)] = item;
  }
  std::vector<ArcheryMasterCueItem*> cues = gameObject()->GetComponentsInChildren<ArcheryMasterCueItem>(true);
  // Cues are filed by the order in which they are found, so the order in the form decides which
  // seat a cue serves. Extra cues are left out and missing ones stay null.
  for (size_t i = 0; i < cues.size() && i < _archeryMasterCueItem.size(); ++i) _archeryMasterCueItem[i] = cues[i];
}

void ArcheryMasterView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  if (manager != nullptr) {
    manager->archeryMasterView = this;
    manager->InitCueItemdis();
  }
  // The pointer form of any_cast gives null for another type instead of throwing; without match
  // data the form is set up for two people.
  const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData);
  const bool onePlayer = data != nullptr && *data != nullptr && (*data)->playerCountType == PlayerCountType::OnePlayer;
  const std::string hint = context().GetText(hintKey);
  for (ArcheryMasterClickItem* item : _playerClick) {
    if (item == nullptr) continue;
    // In a one-player match the computer's half takes no touches.
    const bool shown = item->playerIndex == 1 || !onePlayer;
    item->gameObject()->SetActive(shown);
    // Only a shown half gets its pad bound, so the computer's half stays without input.
    if (shown) item->BindPad();
    item->ResetHint();
    if (item->hint != nullptr) {
      if (auto* label = item->hint->GetComponent<engine::Text>()) label->SetText(hint);
    }
  }
  ArcheryMasterInitCueItem();
}

void ArcheryMasterView::OnClose(bool isShutdown, const std::any& userData) {
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  // The manager's pointer is cleared only if it still refers to this view; another view that has
  // since taken its place is kept.
  if (manager != nullptr && manager->archeryMasterView == this) manager->archeryMasterView = nullptr;
  for (ArcheryMasterClickItem* item : _playerClick) {
    if (item != nullptr) item->UnbindPad();
  }
  MatchUiForm::OnClose(isShutdown, userData);
}

void ArcheryMasterView::ArcheryMasterInitCueItem() {
  for (size_t i = 0; i < _archeryMasterCueItem.size(); ++i) {
    // Index 0 becomes seat 1 and index 1 becomes seat 2.
    if (_archeryMasterCueItem[i] != nullptr) _archeryMasterCueItem[i]->Init(static_cast<int>(i) + 1);
  }
}

void ArcheryMasterView::SetCueItem(int playerIndex, float dis) {
  if (ArcheryMasterCueItem* cue = CueItem(playerIndex)) cue->SetDis(dis);
}

ArcheryMasterClickItem* ArcheryMasterView::ClickItem(int playerIndex) const {
  // The range is tested before the cast to size_t, where seat 0 would otherwise wrap to a huge
  // index.
  return playerIndex >= 1 && playerIndex <= 2 ? _playerClick[static_cast<size_t>(playerIndex - 1)] : nullptr;
}

ArcheryMasterCueItem* ArcheryMasterView::CueItem(int playerIndex) const {
  return playerIndex >= 1 && playerIndex <= 2 ? _archeryMasterCueItem[static_cast<size_t>(playerIndex - 1)] : nullptr;
}

}  // namespace Vorn::Main
