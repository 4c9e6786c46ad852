#pragma once
// The challenge list (form 156): one cell per challenge entry with its level stars, progress and a
// claim button, in a recycled scroll list; and the progress popup (form 157), which closes itself
// 2 s after it opens, 2 s later for each further progress of its chain, never more than 6 s ahead.
// Nothing in the game opens them (the debug form and tests do).
#include <any>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"
#include "progression/challenge/ChallengeManager.h"
#include "shell/UiForm.h"

namespace engine {
class Button;
class GameEventArgs;
class Image;
class Text;
}  // namespace engine

namespace Vorn::UI {
class ScrollList;
}

namespace Vorn::Main {

// One cell of the challenge list.
class ChallengeItem : public engine::Behaviour {
 public:
  COMPONENT_CLONEABLE(ChallengeItem)
  std::vector<engine::Image*> Stars;
  engine::Image* ProgressBar = nullptr;
  engine::Text* ProgressText = nullptr;
  engine::Image* RewardIcon = nullptr;
  engine::Text* RewardNum = nullptr;
  engine::Button* Btn = nullptr;
  engine::Text* BtnText = nullptr;
  void Awake() override;
};

class ChallengeForm : public UiForm {
 public:
  engine::Button* CloseBtn = nullptr;
  Vorn::UI::ScrollList* ChallengeList = nullptr;
  engine::Text* GoldText = nullptr;
  engine::Button* GoldAddBtn = nullptr;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnEvent(void* sender, const engine::GameEventArgs& e);
  void OnChallengeItemRender(int index, engine::GameObject* child);
  void OnChallengeItemClick(const ChallengeItemData& challengeItemData);
  void OnCloseClick();
  void OnGoldAddClick();
  void RefreshChallengeList() {}
  void RefreshGoldText() {}

  // "{0}/{1}": value and target in the counter's unit (minutes for counter 10, hours for 11).
  static std::string ProgressLabel(int playerDataId, int value, int target, bool complete);

 private:
  engine::EventSubscriptions subscriptions_;
};

class ChallengePopupForm : public UiForm {
 public:
  engine::Image* taskIcon = nullptr;
  engine::Image* taskBar = nullptr;
  engine::Text* progressText = nullptr;
  ChallengeItemData challengeItemData;
  const VornTaskSystemInfo* taskSystemInfo = nullptr;
  float countDown = 0;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnEvent(void* sender, const engine::GameEventArgs& e);
  void InitUI();
  void RefreshUI(const std::any& otherData);

 private:
  void Draw(bool complete);
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main
