/*
 * Connects the three buttons of the rating form to their handlers, which pass the answer to
 * GameReviewManager and then close the form.
 */
#include "progression/GameReviewView.h"

#include "engine/ui/Button.h"
#include "framework/GameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "progression/FormChildren.h"
#include "progression/GameReviewManager.h"

namespace Vorn::Main {

void GameReviewView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  // A button missing from the template is skipped, and the others still work.
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "OkButton"))
    b->onClick().AddListener([this] { OnClickOk(); });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "CancelButton"))
    b->onClick().AddListener([this] { OnClickCancel(); });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "CloseButton"))
    b->onClick().AddListener([this] { OnClickClose(); });
}

void GameReviewView::OnClickOk() {
  if (GameEntryBase::Platform) GameEntryBase::Platform->GotoReview(5);
  GameReviewManager::ReciewViewHandle(true);
  Close(true);
}

void GameReviewView::OnClickCancel() {
  GameReviewManager::ReciewViewHandle(false);
  Close(true);
}

// Records no answer, so the decline count and time that ShouldOpen reads stay as they were.
void GameReviewView::OnClickClose() { Close(true); }

}  // namespace Vorn::Main
