/*
 * Holds the match paused while a pop-up is open and turns its buttons into calls on the manager.
 * The shared base form pauses in OnOpen and resumes in OnClose; the two views bind their buttons
 * in OnInit, and their handlers close the form as well as passing the choice on.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalPopupViews.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"
#include "match/GamingComponent.h"

namespace Vorn::Main {

namespace {

constexpr const char* kRewardPlace = "rv_001";
constexpr int kRewardVideo = 4;  // AdsType::AT_RewardVideo

// The path must match the name given to the button in the form's template: a missing child or
// Button is skipped without a message, and the button then does nothing.
void Bind(engine::GameObject* root, const char* path, std::function<void()> handler) {
  engine::Transform* child = root->transform()->Find(path);
  auto* button = child != nullptr ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
  if (button != nullptr) button->onClick().AddListener(std::move(handler));
}

}  // namespace

void ZombieSurvivalPauseForm::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  if (GamingComponent* gaming = context().gaming()) gaming->PauseGame();
}

void ZombieSurvivalPauseForm::OnClose(bool isShutdown, const std::any& userData) {
  MatchUiForm::OnClose(isShutdown, userData);
  if (GamingComponent* gaming = context().gaming()) gaming->ResumeGame();
}

void ZombieSurvivalReviveView::OnInit(const std::any& userData) {
  ZombieSurvivalPauseForm::OnInit(userData);
  Bind(gameObject(), "ReviveBtn", [this] { OnReviveButtonClick(); });
  Bind(gameObject(), "CloseBtn", [this] { OnCloseButtonClick(); });
}

// Closing comes first, so the pause is lifted before the manager takes over.
void ZombieSurvivalReviveView::OnReviveButtonClick() {
  CloseNow();
  if (ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance()) manager->ShowRevivePlayerAD();
}

void ZombieSurvivalReviveView::OnCloseButtonClick() {
  CloseNow();
  if (ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance()) manager->GameEnd(0);
}

void ZombieSurvivalBossDropView::OnInit(const std::any& userData) {
  ZombieSurvivalPauseForm::OnInit(userData);
  Bind(gameObject(), "RewardBtn", [this] { OnRewardButtonClick(); });
  Bind(gameObject(), "CloseBtn", [this] { OnCloseButtonClick(); });
}

void ZombieSurvivalBossDropView::OnRewardButtonClick() {
  // Tested before anything else, so a refusal leaves the form open and the player can still close
  // it.
  if (!context().CheckConfigAd(kRewardPlace, kRewardVideo)) return;
  if (ZombieSurvivalManager* manager = ZombieSurvivalManager::Instance()) manager->ShowBossRewardAD();
  CloseNow();
}

void ZombieSurvivalBossDropView::OnCloseButtonClick() { CloseNow(); }

}  // namespace Vorn::Main
