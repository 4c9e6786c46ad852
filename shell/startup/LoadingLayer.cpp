/*
 * Follows the start-up through its stage events and turns them into tips and a progress bar. Start
 * subscribes and finds the child widgets. OnEventHandle then shows the tips, starts ScriptedBar at
 * LoadResource and replaces it with ClosingBar at LoadResourceFinish, whose callback runs once the
 * bar is full. Both bars write the same fill amount, so StopBars comes before either one starts.
 * CloseLoading hides the layer.
 */
#include "shell/startup/LoadingLayer.h"

#include "engine/app/EventComponent.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "framework/UILocalization.h"
#include "framework/VornConfigComponent.h"
#include "shell/procedure/CommandHandler.h"
#include "shell/procedure/UpdateResourceEventArgs.h"

namespace Vorn::Main {

void LoadingLayer::Start() {
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetSortingOrder(31000);
  // The registry may not be filled yet when this object starts first: the scene's event
  // component is then found above it.
  subscriptions_.Add(GameEntryBase::Event ? GameEntryBase::Event : GetComponentInParent<engine::EventComponent>(), this,
                     &LoadingLayer::OnEventHandle);
  // These names must match the tree that StartupTemplates::BuildLoadingLayer makes. A missing
  // child leaves its pointer null, which the later uses check for.
  if (engine::GameObject* node = gameObject()->FindChild("LoadSlider")) {
    LoadNode = node;
    if (engine::GameObject* fill = node->FindChild("Fill Area/Fill")) LoadSlider = fill->GetComponent<engine::Image>();
    if (engine::GameObject* tip = node->FindChild("ProgressTxt")) TipText = tip->GetComponent<engine::Text>();
  }
  if (TipText) TipText->gameObject()->SetActive(false);
  if (LoadSlider) LoadSlider->SetFillAmount(0);
  if (LoadNode) LoadNode->SetActive(false);
  if (GameEntryBase::Setting && GameEntryBase::VornConfig)
    GameEntryBase::Setting->SetInt("CodeVersion", GameEntryBase::VornConfig->CodeVersion);
}

void LoadingLayer::OnDisable() { subscriptions_.Clear(); }

std::string LoadingLayer::Text(const std::string& key) {
  // The splash shows before the default dictionary has loaded: its texts are in the built-in one.
  return GameEntryBase::Localization ? GameEntryBase::Localization->GetString(key) : key;
}

void LoadingLayer::ShowTip(const std::string& tip) {
  // The language is known by the first tip; the title follows it.
  for (UILocalization* label : gameObject()->GetComponentsInChildren<UILocalization>(true)) label->SetText();
  if (!TipText) return;
  if (!TipText->gameObject()->activeSelf()) TipText->gameObject()->SetActive(true);
  TipText->SetText(tip);
}

void LoadingLayer::Hide() { gameObject()->SetActive(false); }

void LoadingLayer::OnEventHandle(const UpdateResourceEventArgs& e) {
  switch (e.EventType) {
    case UpdateResourceEventType::UpdateBuildInfo:
      ShowTip(Text("Splash/UpdateBuildInfo"));
      break;
    case UpdateResourceEventType::UpdateResourceFile:
      ShowTip(Text("Splash/UpdateResourceFile"));
      break;
    case UpdateResourceEventType::CheckResourceFile:
      ShowTip(Text("Splash/CheckResourceFile"));
      break;
    case UpdateResourceEventType::UpdateResource:
      ShowTip(Text("Splash/UpdateResource"));
      break;
    case UpdateResourceEventType::LoadResource:
      ShowTip(Text("Splash/LoadResource"));
      if (LoadNode) LoadNode->SetActive(true);
      StopBars();
      // Set before the start, so that a bar that ends without waiting, as it does with no slider,
      // has its cleared flag left alone.
      barRunning_ = true;
      bar_ = StartCoroutine(ScriptedBar());
      break;
    case UpdateResourceEventType::LoadResourceFinish: {
      StopBars();
      std::function<void()> complete;
      // The pointer form of any_cast gives null instead of throwing when no callback was sent, and
      // the bar then simply closes. The function is copied because the coroutine outlives this
      // call.
      if (const auto* fn = std::any_cast<std::function<void()>>(&e.UserData)) complete = *fn;
      closingRunning_ = true;
      closing_ = StartCoroutine(ClosingBar(std::move(complete)));
      break;
    }
    case UpdateResourceEventType::CloseLoading:
      Hide();
      CommandHandler::Instance()->TestProperties();
      break;
    // CloseForm, ShowVideo and BackLogin change nothing here.
    default:
      break;
  }
}

// Each flag tells whether its handle belongs to a bar still running; a bar clears its own flag
// when it ends.
void LoadingLayer::StopBars() {
  if (barRunning_) StopCoroutine(bar_);
  if (closingRunning_) StopCoroutine(closing_);
  barRunning_ = closingRunning_ = false;
}

engine::Routine LoadingLayer::ScriptedBar() {
  // About one second to half way, then slower, resting at 0.9 until the closing bar runs.
  while (LoadSlider && LoadSlider->fillAmount() < 0.9f) {
    co_await engine::WaitForEndOfFrame();
    if (!LoadSlider) break;
    const float dt = engine::Time::deltaTime();
    const float fill = LoadSlider->fillAmount();
    // The first half takes 1 s, 0.5 to 0.8 takes 0.3 x 7 = 2.1 s, and 0.8 to 0.9 takes 0.1 x 20 =
    // 2 s, so the bar rests after about 5.1 s.
    if (fill < 0.5f) {
      LoadSlider->SetFillAmount(fill + dt * 0.5f);
    } else if (fill < 0.8f) {
      LoadSlider->SetFillAmount(fill + dt / 7.0f);
    } else {
      LoadSlider->SetFillAmount(fill + dt / 20.0f);
    }
  }
  barRunning_ = false;
}

// Fills one whole bar per second: about 0.1 s from 0.9, a full second from empty. Without a slider
// the loop is skipped and the callback still runs.
engine::Routine LoadingLayer::ClosingBar(std::function<void()> complete) {
  while (LoadSlider && LoadSlider->fillAmount() < 1.0f) {
    co_await engine::WaitForEndOfFrame();
    if (!LoadSlider) break;
    LoadSlider->SetFillAmount(LoadSlider->fillAmount() + engine::Time::deltaTime());
  }
  closingRunning_ = false;
  if (LoadNode) LoadNode->SetActive(false);
  if (TipText) TipText->gameObject()->SetActive(false);
  if (complete) complete();
}

}  // namespace Vorn::Main
