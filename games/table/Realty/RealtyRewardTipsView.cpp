/*
 * Shows the outcome of an event and reports when the player, or the countdown, has dismissed it.
 * OnInit collects the widgets into lists indexed by seat - 1; OnOpen hides everything left from
 * the last opening, lets Show pick the picture and the text for the event type, and starts a tick
 * each second. Show may also change the countdown or swap the buttons, so it has to run after the
 * resets and before the first label is written. Both ways out stop the ticks, close the form and
 * only then run a callback.
 */
#include "games/table/Realty/RealtyRewardTipsView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIUtils.h"
#include "framework/VornString.h"
#include "games/table/Realty/RealtyFacing.h"
#include "games/table/Realty/RealtyManager.h"
#include "games/table/Realty/RealtyPlayerEntity.h"
#include "games/table/Realty/RealtyRewardTipsViewData.h"
#include "games/table/Realty/RealtySprite.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

namespace {

engine::GameObject* ObjectAt(engine::Transform* root, const std::string& path) {
  engine::Transform* t = root->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}

// A missing figure is stored as null rather than left out, so that index seat - 1 stays right for
// the seats after it.
std::vector<engine::GameObject*> Figures(engine::Transform* root, const std::string& picture) {
  std::vector<engine::GameObject*> figures;
  for (int seat = 1; seat <= RealtyRewardTipsView::PlayerCount; ++seat) {
    figures.push_back(ObjectAt(root, picture + "/Player" + std::to_string(seat)));
  }
  return figures;
}

std::string SeatName(int seat) { return VornString::Format(RealtyManager::Context().GetText("UI/PlayerName"), seat); }

// The seats' names as a list in the player's language ("Player 1, Player 2 and Player 4").
std::string SeatNames(const std::vector<int>& seats) {
  std::string list;
  for (size_t i = 0; i < seats.size(); ++i) {
    // The last name gets its own joining word: three seats use the separator before the second and
    // ListLast before the third, while two seats use ListLast alone.
    if (i > 0) list += RealtyManager::Context().GetText(i + 1 == seats.size() ? "UI/ListLast" : "UI/ListSeparator");
    list += SeatName(seats[i]);
  }
  return list;
}

engine::Color SeatColor(int seat) {
  RealtyManager* manager = RealtyManager::Instance();
  return manager != nullptr ? manager->GetDiceColor(seat) : RealtyManager::DefaultSeatColor(seat);
}

void Bind(engine::GameObject* object, std::function<void()> handler) {
  if (auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr)
    button->onClick().AddListener(std::move(handler));
}

}  // namespace

void RealtyRewardTipsView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  engine::Transform* root = transform();
  _containerTf = root;
  if (engine::GameObject* title = ObjectAt(root, "Title")) _titleImg = title->GetComponent<engine::Image>();
  if (engine::GameObject* des = ObjectAt(root, "Des")) _des = des->GetComponent<engine::Text>();
  _okBtn = ObjectAt(root, "OkBtn");
  if (engine::GameObject* label = ObjectAt(root, "OkBtn/Text")) _btnTips = label->GetComponent<engine::Text>();
  // The order matters: index 0 is bound to accepting and index 1 to declining. Both entries exist
  // even when a button is missing, and Bind skips a null one.
  _videoGroup = {ObjectAt(root, "VideoBtn"), ObjectAt(root, "VideoCancelBtn")};
  _tpObj = ObjectAt(root, "TpObj");
  _tpPlayerObjs = Figures(root, "TpObj");
  _playerRewardScoreObj = ObjectAt(root, "RewardScore");
  _rewardScorePlayers = Figures(root, "RewardScore");
  // One label is pushed per badge, null included, to keep this list in step with
  // _rewardScorePlayers.
  for (engine::GameObject* badge : _rewardScorePlayers) {
    engine::GameObject* amount = badge != nullptr ? ObjectAt(badge->transform(), "Amount") : nullptr;
    _playerRewardScoreText.push_back(amount != nullptr ? amount->GetComponent<engine::Text>() : nullptr);
  }
  _turnAroundObj = ObjectAt(root, "TurnAround");
  _turnAroundPlayerObjs = Figures(root, "TurnAround");
  _subPlotObj = ObjectAt(root, "SubPlot");
  _subPlotPlayerObjs = Figures(root, "SubPlot");
  _ufoObj = ObjectAt(root, "Ufo");
  _ufoPlayerObjs = Figures(root, "Ufo");
  Bind(_okBtn, [this] { CloseBtnClicked(); });
  // Accepting the video answers as OK does; declining goes on without it.
  Bind(_videoGroup[0], [this] { CloseBtnClicked(); });
  Bind(_videoGroup[1], [this] { VideoCancelBtnClick(); });
}

RealtyRewardTipsType RealtyRewardTipsView::tipsType() const {
  return _data != nullptr ? _data->RewardTipsType : RealtyRewardTipsType::Random1TPRandom;
}

void RealtyRewardTipsView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  const auto* data = std::any_cast<std::shared_ptr<RealtyRewardTipsViewData>>(&userData);
  // Data of another type or a null pointer is replaced by a default object, so the code below and
  // Show can use _data without a test.
  _data = data != nullptr && *data != nullptr ? *data : std::make_shared<RealtyRewardTipsViewData>();
  _currentTime = _countDownTime;
  // Turned to a human at the far side; a computer's turn shows upright.
  RealtyManager* manager = RealtyManager::Instance();
  RealtyPlayerEntity* current = manager != nullptr ? manager->CurrentPlayer() : nullptr;
  bool across =
      current != nullptr && !current->IsComputer() && (current->PlayerIndex() == 2 || current->PlayerIndex() == 4);
  RealtyFacing::Face(_containerTf, across);
  // Both resets come before Show, which turns on just what this event needs; run later, they would
  // hide its picture and bring back the OK button over the video offer.
  InitUI();
  HideRewardVideo();
  std::string icon;
  std::string text = Show(_data->RewardTipsType);
  switch (_data->RewardTipsType) {
    case RealtyRewardTipsType::Random1TPRandom:
    case RealtyRewardTipsType::Random1RewardPoorest:
    case RealtyRewardTipsType::Random1GetFromOther:
    case RealtyRewardTipsType::Random1AddScore:
    case RealtyRewardTipsType::Random1TurnAround:
      icon = "gantanh";
      break;
    case RealtyRewardTipsType::Random1RewardVideo:
    case RealtyRewardTipsType::Ramdom2InterstitialAd:
      icon = "dianshiji";
      break;
    case RealtyRewardTipsType::PropDice:
      icon = "daoju_3";
      break;
    case RealtyRewardTipsType::PropBoom:
      icon = "daoju_1";
      break;
    case RealtyRewardTipsType::PropRoadblock:
      icon = "daoju_2";
      break;
    // Takes the remaining bad-luck events, PunishWealthiest to SafeRound.
    default:
      icon = "kulou";
      break;
  }
  if (_titleImg != nullptr) {
    _titleImg->gameObject()->SetActive(!icon.empty());
    if (!icon.empty()) UIUtils::ReplaceImageAtlasInModules(_titleImg, RealtySprite::Path(icon));
    if (auto* rect = engine::RectTransform::Of(_titleImg->gameObject())) rect->SetSizeDelta({99, 101});
  }
  if (_des != nullptr) _des->SetText(text);
  ShowButtonTime();
  // The first tick comes after one second, so the full starting time stays on the button for that
  // long.
  InvokeRepeating("UpdateCountdown", 1, 1, [this] { UpdateCountdown(); });
}

// Also stops the ticks when the form is closed by something other than its own buttons.
void RealtyRewardTipsView::OnClose(bool isShutdown, const std::any& userData) {
  CancelInvoke("UpdateCountdown");
  MatchUiForm::OnClose(isShutdown, userData);
}

// Hides the figures as well as their parent pictures; otherwise a seat shown at the last opening
// would reappear as soon as its picture is turned on again.
void RealtyRewardTipsView::InitUI() {
  for (auto [picture, figures] :
       {std::pair{_tpObj, &_tpPlayerObjs}, std::pair{_playerRewardScoreObj, &_rewardScorePlayers},
        std::pair{_turnAroundObj, &_turnAroundPlayerObjs}, std::pair{_subPlotObj, &_subPlotPlayerObjs},
        std::pair{_ufoObj, &_ufoPlayerObjs}}) {
    if (picture != nullptr) picture->SetActive(false);
    for (engine::GameObject* figure : *figures) {
      if (figure != nullptr) figure->SetActive(false);
    }
  }
}

void RealtyRewardTipsView::HideRewardVideo() {
  for (engine::GameObject* button : _videoGroup) {
    if (button != nullptr) button->SetActive(false);
  }
  if (_okBtn != nullptr) _okBtn->SetActive(true);
  _canCountDown = true;
}

void RealtyRewardTipsView::ShowPicture(engine::GameObject* picture, const std::vector<engine::GameObject*>& figures,
                                       const std::vector<int>& seats) {
  if (picture != nullptr) picture->SetActive(true);
  for (int seat : seats) {
    // Seat numbers start at 1. A seat of 0, which Show passes when the event names no player,
    // lights no figure.
    if (seat >= 1 && seat <= static_cast<int>(figures.size()) && figures[static_cast<size_t>(seat - 1)] != nullptr)
      figures[static_cast<size_t>(seat - 1)]->SetActive(true);
  }
}

void RealtyRewardTipsView::ShowBadge(int seat, int amount) {
  // Checked before the cast, since seat 0 would otherwise wrap round to a huge index.
  if (seat < 1 || seat > PlayerCount) return;
  size_t k = static_cast<size_t>(seat - 1);
  if (k < _rewardScorePlayers.size() && _rewardScorePlayers[k] != nullptr) _rewardScorePlayers[k]->SetActive(true);
  engine::Text* label = k < _playerRewardScoreText.size() ? _playerRewardScoreText[k] : nullptr;
  if (label == nullptr) return;
  // The sign comes from the format and the number from abs, so -150 reads "-150" and 0 reads "+0".
  label->SetText(VornString::Format(amount >= 0 ? "+{0}" : "-{0}", std::abs(amount)));
  // The colours of seats 4 and 1 serve here as the marks of gain and loss, whichever seat the
  // badge belongs to.
  label->SetColor(SeatColor(amount >= 0 ? 4 : 1));
}

// Turns on the picture for the event and returns its text. It also sets the countdown state for
// the two advertising events, so it does more than its return value suggests.
std::string RealtyRewardTipsView::Show(RealtyRewardTipsType type) {
  using T = RealtyRewardTipsType;
  const std::vector<int>& players = _data->RewardPlayers;
  // Events about a single seat use the first one listed; 0 means none was given. With n = 2 the
  // other seats are 1, 3 and 4, and with n = 0 they are all four.
  const int n = players.empty() ? 0 : players.front();
  std::vector<int> otherSeats;
  for (int seat = 1; seat <= PlayerCount; ++seat) {
    if (seat != n) otherSeats.push_back(seat);
  }
  const std::string names = SeatNames(players), others = SeatNames(otherSeats);
  RealtyManager* manager = RealtyManager::Instance();
  // Without a manager the default tuning supplies the amounts, so the text can still be built.
  RealtyTuning amounts = manager != nullptr ? manager->tuning() : RealtyTuning{};
  auto text = [this](const char* key) { return context().GetText(key); };
  switch (type) {
    case T::Random1TPRandom:
      ShowPicture(_tpObj, _tpPlayerObjs, {n});
      return VornString::Format(text("Realty/Good/1"), SeatName(n));
    case T::Random1RewardPoorest:
      ShowPicture(_playerRewardScoreObj, {}, {});
      for (int seat : players) ShowBadge(seat, amounts.good2);
      return VornString::Format(text("Realty/Good/2"), names, amounts.good2);
    case T::Random1GetFromOther:
      // Always three payers and four badges, whatever the number of seats.
      ShowPicture(_playerRewardScoreObj, {}, {});
      for (int seat = 1; seat <= PlayerCount; ++seat) ShowBadge(seat, seat == n ? amounts.good3 * 3 : -amounts.good3);
      return VornString::Format(text("Realty/Good/3"), SeatName(n), others, amounts.good3 * 3);
    case T::Random1AddScore:
      ShowPicture(_playerRewardScoreObj, {}, {});
      ShowBadge(n, amounts.good4);
      return VornString::Format(text("Realty/Good/4"), SeatName(n), amounts.good4);
    case T::Random1TurnAround:
      ShowPicture(_turnAroundObj, _turnAroundPlayerObjs, {n});
      return text("Realty/Good/5");
    case T::Random1RewardVideo:
      for (engine::GameObject* button : _videoGroup) {
        if (button != nullptr) button->SetActive(true);
      }
      if (_okBtn != nullptr) _okBtn->SetActive(false);
      // The ticks go on during the video offer, but UpdateCountdown returns at once, so the dialog
      // waits for one of the two buttons.
      _canCountDown = false;
      return text("Realty/RewardAD");
    case T::Random2PunishWealthiest:
      ShowPicture(_playerRewardScoreObj, {}, {});
      for (int seat : players) ShowBadge(seat, -amounts.bad1);
      return VornString::Format(text("Realty/Bad/1"), names, amounts.bad1);
    case T::Random2SubScore:
      ShowPicture(_playerRewardScoreObj, {}, {});
      ShowBadge(n, -amounts.bad2);
      return VornString::Format(text("Realty/Bad/2"), SeatName(n), amounts.bad2);
    case T::Random2RewardOther:
      ShowPicture(_playerRewardScoreObj, {}, {});
      // The mirror of Random1GetFromOther: with bad3 at 50, seat n shows -150 and each of the
      // other three +50.
      for (int seat = 1; seat <= PlayerCount; ++seat) ShowBadge(seat, seat == n ? -amounts.bad3 * 3 : amounts.bad3);
      return VornString::Format(text("Realty/Bad/3"), SeatName(n), others, amounts.bad3 * 3);
    case T::Random2SubPlot:
      ShowPicture(_subPlotObj, _subPlotPlayerObjs, players);
      // An empty list is a valid outcome here: the picture appears without figures and the text
      // says that no player was hit.
      return VornString::Format(text("Realty/Bad/4"), players.empty() ? text("Realty/NoPlayer") : names);
    case T::Random2SafeRound:
      ShowPicture(_ufoObj, _ufoPlayerObjs, {n});
      return VornString::Format(text("Realty/Bad/5"), SeatName(n));
    case T::Ramdom2InterstitialAd:
      // Replaces the starting time set in OnOpen. The ticks give 2, 1, 0 and -1, so the notice
      // closes on the fourth.
      _currentTime = 3;
      return text("Realty/IntAD");
    case T::PropDice:
      return text("Realty/PropDice");
    case T::PropBoom:
      return text("Realty/PropBoom");
    case T::PropRoadblock:
      return text("Realty/PropRoadblock");
  }
  // Reached only by a value outside the enum; the dialog then opens with an empty text and still
  // counts down.
  return "";
}

void RealtyRewardTipsView::ShowButtonTime() {
  if (_btnTips != nullptr)
    _btnTips->SetText(context().GetText("UI/OK") + "  " +
                      VornString::Format(context().GetText("UI/Seconds"), static_cast<int>(_currentTime)));
}

void RealtyRewardTipsView::UpdateCountdown() {
  if (!_canCountDown) return;
  _currentTime -= 1;
  // Zero is still shown for a whole second, and the tick that reaches -1 closes. A start of 5
  // therefore lasts six ticks.
  if (_currentTime >= 0) {
    ShowButtonTime();
    return;
  }
  // Writes 0 explicitly, because _currentTime is already -1 here.
  if (_btnTips != nullptr)
    _btnTips->SetText(context().GetText("UI/OK") + "  " + VornString::Format(context().GetText("UI/Seconds"), 0));
  CloseBtnClicked();
}

// Serves the OK button, the accepted video and the end of the countdown alike. The data is copied
// first because the callback runs after the close, when _data may no longer be this opening's; a
// callback that opens another dialog thus finds this one already closed.
void RealtyRewardTipsView::CloseBtnClicked() {
  CancelInvoke("UpdateCountdown");
  std::shared_ptr<RealtyRewardTipsViewData> data = _data;
  CloseNow();
  if (data != nullptr && data->OnClose) data->OnClose();
}

// Follows the same order as CloseBtnClicked but runs OnCancel, so exactly one of the two callbacks
// is called per answer.
void RealtyRewardTipsView::VideoCancelBtnClick() {
  CancelInvoke("UpdateCountdown");
  std::shared_ptr<RealtyRewardTipsViewData> data = _data;
  CloseNow();
  if (data != nullptr && data->OnCancel) data->OnCancel();
}

}  // namespace Vorn::Main
