/*
 * Builds an achievement row in code and fills it from an AchievementData. Create makes the widgets
 * once and wires the three buttons; SetData can then run again and again, each time setting every
 * text, picture and button state from the data's flags. The click handlers work from the id and
 * table row that the last SetData stored, so a row must be filled before its buttons do anything
 * useful. Going and unlocking pass through MatchServices, claiming through the achievement
 * component.
 */
#include "progression/AchievementItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "match/MatchServices.h"
#include "progression/AchievementComponent.h"
#include "progression/MessageView.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionText.h"
#include "shell/FormLayout.h"
#include "shell/UIExtension.h"
#include "shell/datatable/VornAchievementInfo.h"

namespace Vorn::Main {

AchievementItem* AchievementItem::Create(engine::Transform* parent) {
  using L = FormLayout;
  using engine::TextAnchor;
  // A 540 x 140 row hung from the top of its list, beside the column of game icons. The go,
  // unlock and claim buttons share one place (never two at once); the claimed mark sits above.
  engine::RectTransform* row = L::Place(parent, "AchievementItem", {0.5f, 1}, {0, 0}, {540, 140});
  row->SetPivot({0.5f, 1});
  auto* item = row->gameObject()->AddComponent<AchievementItem>();
  item->_imgBG = L::Paint(L::Fill(row, "BG"), L::Palette::PanelDark, false);
  item->_txtTitle = L::Label(row, "Title", "", {0, 0.5f}, {150, 42}, {280, 48}, 20, TextAnchor::MiddleLeft);
  item->_imgDifficulty = L::Picture(row, "Difficulty", "", {0, 0.5f}, {310, 40}, {32, 32});
  item->_txtReward = L::Label(row, "Reward", "", {0, 0.5f}, {360, 40}, {60, 36}, L::SmallSize, TextAnchor::MiddleRight,
                              L::Palette::Gold);
  item->_txtDesc =
      L::Label(row, "Desc", "", {0, 0.5f}, {200, -2}, {380, 34}, 20, TextAnchor::MiddleLeft, L::Palette::TextDim);
  item->_imgProgress = L::ProgressBar(row, "ProgressFill", {0, 0.5f}, {75, -40}, {130, 14});
  item->_txtProgress = L::Label(row, "Progress", "", {0, 0.5f}, {180, -40}, {70, 32}, 20);
  item->_listTypes = L::PictureRow(row, "Type", "Widgets/Type", 5, {0, 0.5f}, {300, -40}, 28, {24, 24});
  auto* go = L::Localize(
      L::Button(row, "GoButton", "UI/Go", {1, 0.5f}, {-72, -16}, {124, 60}, L::Palette::Primary, L::SmallSize));
  go->onClick().AddListener([item] { item->OnGoButtonClick(); });
  auto* claim = L::Localize(
      L::Button(row, "ClaimButton", "UI/Claim", {1, 0.5f}, {-72, -16}, {124, 60}, L::Palette::Gold, L::SmallSize));
  claim->onClick().AddListener([item] { item->OnGetButtonClick(); });
  auto* unlock = L::Button(row, "UnlockButton", "", {1, 0.5f}, {-72, -16}, {124, 60}, L::Palette::Gold);
  unlock->onClick().AddListener([item] { item->OnUnlockButtonClick(); });
  item->_txtExtraPrice = L::Caption(unlock->transform(), "Price", "", L::SmallSize);
  item->_objGoButton = go->gameObject();
  item->_objClaimButton = claim->gameObject();
  item->_objUnlockButton = unlock->gameObject();
  item->_objGetImage = L::Picture(row, "GetImage", "Widgets/GetImage", {1, 0.5f}, {-72, 42}, {44, 44})->gameObject();
  // SetData doesn't switch the row on, so whoever fills it must also activate it.
  row->gameObject()->SetActive(false);
  return item;
}

void AchievementItem::SetData(const AchievementData& data) {
  achievementID = data.achvId;
  achievementInfo = data.achievementInfo;
  // Without a table row only the id and the null pointer are stored, and the go and unlock
  // handlers then return at once.
  if (!achievementInfo) return;
  const auto& row = *achievementInfo;
  int v = row.Value;
  // The number handed to the title and description texts. A positive Value is used as it is, and
  // -1 takes the current stage's target, so the text follows each claim: with targets 10 and 50 it
  // gets 10 first and 50 after the first claim. Other values pass no number.
  std::optional<int> shown;
  if (v > 0)
    shown = v;
  else if (v == -1)
    shown = data.maxCount;
  _txtTitle->SetText(ProgressionText::Get(row.Name, shown));
  // Rows of type 2 keep their description hidden behind a common text until the current target is
  // reached.
  if (row.Type == 2 && !data.isFinish)
    _txtDesc->SetText(ProgressionText::Get("Achievement/Hide"));
  else
    _txtDesc->SetText(ProgressionText::Get(row.Text, shown));
  _txtReward->SetText(std::to_string(row.Reward));
  _txtProgress->SetText(std::to_string(data.currentCount) + "/" + std::to_string(data.maxCount));
  // The cast comes before the division, since 3 / 10 in integers would give 0 rather than 0.3. The
  // check on maxCount avoids dividing by zero.
  _imgProgress->SetFillAmount(data.maxCount > 0 ? static_cast<float>(data.currentCount) / data.maxCount : 0.0f);

  // Finished rows offer neither go nor unlock. haveReward and isAllFinish exclude each other, so
  // the row shows either the claim button or the claimed mark. After a claim with a higher target
  // still ahead, isFinish turns false again and the row returns to the branch below.
  if (data.isFinish) {
    _objGoButton->SetActive(false);
    _objUnlockButton->SetActive(false);
    _objClaimButton->SetActive(data.haveReward);
    _objGetImage->SetActive(data.isAllFinish);
  } else {
    // Difficulty 4 depends on a per-game unlock, so exactly one of go and unlock is shown in that
    // place.
    if (row.Difficulty == 4) {
      bool unlocked = MatchServices::Of(this).GetExtraLevelIsUnlock(row.Game);
      _objGoButton->SetActive(unlocked);
      _objUnlockButton->SetActive(!unlocked);
    } else {
      _objGoButton->SetActive(true);
      _objUnlockButton->SetActive(false);
    }
    _objClaimButton->SetActive(false);
    _objGetImage->SetActive(false);
  }
  // Marks count from 0 but models from 1, so a row with models {1, 3} lights the first and third
  // marks.
  for (size_t k = 0; k < _listTypes.size(); ++k)
    _listTypes[k]->SetActive(std::find(row.Model.begin(), row.Model.end(), static_cast<int>(k) + 1) != row.Model.end());
  _imgDifficulty->SetSprite("Achievement/difficulty" + std::to_string(row.Difficulty));
  _imgDifficulty->gameObject()->SetActive(row.Difficulty > 0);
  _txtExtraPrice->SetText(std::to_string(MatchServices::UnlockExtraPrice));
  _imgBG->SetSprite(std::string("Achievement/") + (row.Type == 2 ? "sc_dijin" : "sc_diyin"));
}

void AchievementItem::OnGoButtonClick() {
  if (!achievementInfo) return;
  const auto& row = *achievementInfo;
  const MatchServices& match = MatchServices::Of(this);
  match.SetGameStartType(7);
  // A row with several models starts the first one: {2, 3} starts model 2, and an empty list
  // passes 0.
  match.GoToGame(row.Game, row.Model.empty() ? 0 : row.Model[0], row.Difficulty);
  UIExtension::CloseUIForm(GameEntryBase::UI, UIFormId::AchievementView);
  UIExtension::CloseUIForm(GameEntryBase::UI, UIFormId::HomeView);
}

void AchievementItem::OnUnlockButtonClick() {
  if (!achievementInfo) return;
  // A successful unlock leads straight into the game through the go handler; a refused one leaves
  // the forms open and shows a message.
  if (MatchServices::Of(this).UnlockExtraLevel(achievementInfo->Game)) {
    OnGoButtonClick();
  } else {
    MessageView::ShowMessage("Shop/warn2", true);
  }
}

void AchievementItem::OnGetButtonClick() {
  // Only the id is passed on, and the row doesn't redraw itself here; it needs a new SetData to
  // show the next stage.
  if (ProgressionEntry::Achievement) ProgressionEntry::Achievement->GetStageReward(achievementID);
}

}  // namespace Vorn::Main
