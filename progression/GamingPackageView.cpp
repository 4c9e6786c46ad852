/*
 * Pauses the match while the picker is open and keeps its rows in step with the package state.
 * Opening settles the game id first, because the colours, icon, captions and rows are all chosen
 * by it, and then subscribes to the unlock and update events. Both handlers ignore what the event
 * carries and redraw the whole of this form's own game through PackageRows. Closing resumes the
 * match.
 */
#include "progression/GamingPackageView.h"

#include <string>

#include "engine/app/EventComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "match/controller/GamingPackageViewData.h"
#include "progression/GamePackageComponent.h"
#include "progression/GamePackageUnlockEventArgs.h"
#include "progression/GamePackageUpdateEventArgs.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionText.h"
#include "shell/datatable/VornGamePackageInfo.h"

namespace Vorn::Main {

namespace {
// Maps channels of 0 to 255 onto the engine's 0 to 1 range, fully opaque: 193 becomes about 0.757.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
}  // namespace

void GamingPackageView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  AddButtonListener("Panel/CloseButton", [this] { OnCloseButtonClick(); });
}

void GamingPackageView::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  // When the user data holds no package view data, the form keeps the game id it already has,
  // which is 0 on a fresh form.
  if (const GamingPackageViewData* data = GamingPackageViewData::Of(userData)) _gameID = data->GameID;
  SetBGColor();
  if (_imgIcon) _imgIcon->SetSprite("GameSelectView/Icon" + std::to_string(_gameID));
  const auto* table =
      ProgressionEntry::GamePackage ? ProgressionEntry::GamePackage->GetGamePackageInfos(_gameID) : nullptr;
  // Both captions come from the first row alone, so an empty table must be ruled out before
  // front() is called.
  if (table && !table->empty()) {
    if (_txtEquip) _txtEquip->SetText(ProgressionText::Get(table->front()->EquipText));
    if (_txtPackage) _txtPackage->SetText(ProgressionText::Get(table->front()->PackageText));
  }
  RefreshPackageItem();
  Subscribe(GameEntryBase::Event, &GamingPackageView::OnPackageUnlock);
  Subscribe(GameEntryBase::Event, &GamingPackageView::OnPackageUpdate);
  if (MatchServices::Of(this).gaming()) MatchServices::Of(this).gaming()->PauseGame();
}

void GamingPackageView::OnClose(bool isShutdown, const std::any& userData) {
  UiForm::OnClose(isShutdown, userData);
  // Pairs with the PauseGame call in OnOpen.
  if (MatchServices::Of(this).gaming()) MatchServices::Of(this).gaming()->ResumeGame();
}

void GamingPackageView::SetBGColor() {
  // A game without a case of its own keeps white for both the background and the props.
  engine::Color bg = engine::Color::White(), prop = engine::Color::White();
  switch (static_cast<GameID>(_gameID)) {
    case GameID::VovOrIdavudor:
      bg = Rgb(193, 217, 193), prop = Rgb(160, 189, 176);
      break;
    case GameID::SpotItDifference:
      bg = Rgb(181, 205, 215), prop = Rgb(122, 159, 174);
      break;
    case GameID::KingdomWars:
      bg = Rgb(102, 81, 100), prop = Rgb(124, 101, 122);
      break;
    case GameID::ZombieSurvival:
      bg = Rgb(96, 128, 115), prop = Rgb(118, 154, 140);
      break;
    default:
      break;
  }
  if (_imgBG) _imgBG->SetColor(bg);
  for (engine::Image* image : _imgPropBG)
    if (image) image->SetColor(prop);
}

void GamingPackageView::RefreshPackageItem() { rows.Refresh(_gameID); }

void GamingPackageView::OnPackageUnlock(const GamePackageUnlockEventArgs&) { RefreshPackageItem(); }
void GamingPackageView::OnPackageUpdate(const GamePackageUpdateEventArgs&) { RefreshPackageItem(); }

void GamingPackageView::OnCloseButtonClick() { Close(true); }

}  // namespace Vorn::Main
