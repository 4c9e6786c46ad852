/*
 * Runs a gold cell in one of two modes chosen by the item's PayId: a pack paid with money, or gold
 * granted for a rewarded video. Init binds the item and switches the two state objects, and a
 * later click reads them back to pick its path. The free path keeps its amount in _freeRewardGold,
 * which has to be refreshed from the day's video count before the cell is redrawn. The paid path
 * opens a wait form, starts the payment and settles the answer in OnPaid.
 */
#include "progression/shop/ShopGoldItem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/VornLifeToken.h"
#include "framework/platform/VornPayType.h"
#include "progression/AdComponent.h"
#include "progression/CurrencyComponent.h"
#include "progression/IAPManager.h"
#include "progression/ProgressionEntry.h"
#include "progression/RewardComponent.h"
#include "progression/ShopItemInfo.h"
#include "progression/shop/GrayableText.h"
#include "progression/shop/ShopPurchase.h"
#include "shell/Constant.h"
#include "shell/TovraAnalytics.h"

namespace Vorn::Main {

void ShopGoldItem::Awake() {
  if (txtGold && !_grayTxtGold) _grayTxtGold = txtGold->gameObject()->GetComponent<GrayableText>();
  if (_clickBtn) _clickBtn->onClick().AddListener([this] { OnClick(); });
}

// Judges by the state object that Init switched, not by PayId; a cell without a _purchaseState
// takes the video path.
bool ShopGoldItem::IsPurchase() const { return _purchaseState && _purchaseState->activeSelf(); }

void ShopGoldItem::Init(const ShopItemInfo* itemInfo) {
  _itemInfo = itemInfo;
  if (!_itemInfo) return;
  const bool paid = _itemInfo->PayId > 0;
  if (_freeState) _freeState->SetActive(_itemInfo->PayId == 0);
  if (_purchaseState) _purchaseState->SetActive(paid);
  if (_imgIcon && !_itemInfo->Icon.empty()) _imgIcon->SetSprite("ShopView/" + _itemInfo->Icon);
  // A paid cell returns from this branch, so the daily video count and the gray state are left
  // alone.
  if (paid) {
    if (txtGold)
      txtGold->SetText(_itemInfo->RewardNum.empty() ? std::string() : std::to_string(_itemInfo->RewardNum[0]));
    if (txtPrice) txtPrice->SetText(_itemInfo->Price);
    return;
  }
  // The day check resets a count left from an earlier day.
  if (ProgressionEntry::Ad)
    ProgressionEntry::Ad->IsVideoCountOverLimit(AdVideoScene::ShopFreeGold, Constant::Shop::FreeGoldLimitDaily);
  // The order matters: RenderFreeGold prints the stored amount and does not compute it.
  UpdateFreeRewardGold();
  RenderFreeGold();
}

void ShopGoldItem::UpdateFreeRewardGold() {
  const int watched = ProgressionEntry::Ad ? ProgressionEntry::Ad->GetVideoCountDaily(AdVideoScene::ShopFreeGold) : 0;
  _freeRewardGold = Constant::Shop::FreeGoldCount(watched);
}

void ShopGoldItem::RenderFreeGold() {
  if (txtGold) txtGold->SetText(std::to_string(_freeRewardGold));
  // With no ad component nothing counts as over the limit, so the cell stays lit, though OnClick
  // then returns without a video.
  const bool over = ProgressionEntry::Ad && ProgressionEntry::Ad->IsVideoCountOverLimit(
                                                AdVideoScene::ShopFreeGold, Constant::Shop::FreeGoldLimitDaily);
  if (redPoint) redPoint->SetActive(!over);
  if (!over && txtVideoCount) {
    const int watched = ProgressionEntry::Ad ? ProgressionEntry::Ad->GetVideoCountDaily(AdVideoScene::ShopFreeGold) : 0;
    // Shows the videos left: with a limit of 5 and 2 watched, it reads 3.
    txtVideoCount->SetText(std::to_string(Constant::Shop::FreeGoldLimitDaily - watched));
  }
  if (_clickBtn) _clickBtn->SetInteractable(!over);
  // Comes after SetInteractable because the gray look is derived from the button's state.
  SetButtonState();
}

void ShopGoldItem::SetButtonState() {
  const bool gray = _clickBtn && !_clickBtn->interactable();
  if (_grayTxtGold) _grayTxtGold->SetGrayable(gray);
  if (_grayTxtFree) _grayTxtFree->SetGrayable(gray);
  // The original materials are captured on the first pass, before gray is applied. Later passes
  // reuse them, as capturing again would store the gray material as the default.
  if (defaultMaterials_.size() != stateImages.size()) {
    defaultMaterials_.clear();
    for (engine::Image* image : stateImages) defaultMaterials_.push_back(image ? image->material() : nullptr);
  }
  for (size_t i = 0; i < stateImages.size(); ++i)
    if (stateImages[i]) stateImages[i]->SetMaterial(gray ? grayMat.get() : defaultMaterials_[i]);
}

void ShopGoldItem::OnClick() {
  if (!_itemInfo) return;
  if (IsPurchase()) {
    PurchaseItem();
    return;
  }
  if (!ProgressionEntry::Ad) return;
  // The amount is taken now, so a video answered after the cell is gone still pays what it showed.
  const int amount = _freeRewardGold;
  std::weak_ptr<int> alive = VornLifeToken::Of(gameObject());
  ProgressionEntry::Ad->ShowRewardVideo(AdVideoScene::ShopFreeGold, FreeGoldPlaceId, [this, alive, amount] {
    // The life token is tested before any member is touched, since `this` may be gone by the time
    // the video answers.
    if (!alive.expired()) {
      OnFreeGoldRewarded();
    } else if (ProgressionEntry::Reward) {
      ProgressionEntry::Reward->Get(RewardType::Gold, amount);
    }
  });
}

void ShopGoldItem::OnFreeGoldRewarded() {
  // The gold is granted (and saved) before it is reported; the report names the balance before it.
  const int balance = ProgressionEntry::Currency ? ProgressionEntry::Currency->Get(CurrencyType::Gold) : 0;
  if (ProgressionEntry::Reward) ProgressionEntry::Reward->Get(RewardType::Gold, _freeRewardGold);
  if (auto* analytics = ProgressionEntry::Analytics) {
    analytics->OnInsightRewardVedioEvent("ad_reward_show", 1, balance);
    analytics->OnInsightGoldGetEvent("gold_get", 2, 0, 0, _freeRewardGold);
  }
  // Runs only after the grant and the report have used the old amount.
  UpdateFreeRewardGold();
  RenderFreeGold();
}

void ShopGoldItem::PurchaseItem() {
  // The form is opened first because both the bound callback and Settle need its id.
  _IAPLoadingViewForm = ShopPurchase::OpenWaitForm();
  IAPManager::ToPay(
      _itemInfo->PayId, Vorn::VornPayType::InApp,
      ShopPurchase::Bind(this, *_itemInfo, _IAPLoadingViewForm, [this](bool success) { OnPaid(success); }));
  ShopPurchase::SendClick(_itemInfo->PayId);
}

void ShopGoldItem::OnPaid(bool success) {
  if (!_itemInfo) return;
  ShopPurchase::Settle(*_itemInfo, success, _IAPLoadingViewForm, this);
}

}  // namespace Vorn::Main
