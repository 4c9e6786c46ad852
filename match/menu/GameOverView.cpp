/*
 * Fills and runs the results screen of a finished match. OnInit finds or builds the parts and
 * keeps a hidden row template; OnOpen takes the results out of userData, sorts and groups them by
 * rank, and lets CreateRankItem copy the template once per rank. The grouped data, the rows and
 * the tweens last for one opening: OnClose clears or destroys them, so the next OnOpen starts
 * empty. The button handlers either start another game or fire the exit event, and both ways ask
 * for an advert through ShowInterstitial.
 */
#include "match/menu/GameOverView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressGate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/VornString.h"
#include "match/GameResultSystemInfo.h"
#include "match/GamingComponent.h"
#include "match/IGamingManager.h"
#include "match/MatchServices.h"
#include "match/MenuFormId.h"
#include "match/events/GameExitEventArgs.h"
#include "match/menu/MenuFormBuilder.h"
#include "match/menu/RankItem.h"

namespace Vorn::Main {

void GameOverView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  engine::Transform* root = transform();
  MenuFormBuilder::Button(root, "ContinueBtn", [this] { OnContinueBtnClick(); });
  MenuFormBuilder::Button(root, "QuitBtn", [this] { OnQuitBtnClick(); });
  MenuFormBuilder::Button(root, "AchievementBtn", [this] { OnAchievementButtonClick(); });
  _rankGroup = MenuFormBuilder::Child(root, "RankGroup")->transform();
  if (_rankItemObj == nullptr) {
    // This object is just the pattern that CreateRankItem copies, so it stays inactive; one
    // already set in _rankItemObj is kept.
    _rankItemObj = MenuFormBuilder::Child(root, "RankItem");
    if (_rankItemObj->GetComponent<RankItem>() == nullptr) _rankItemObj->AddComponent<RankItem>();
    _rankItemObj->SetActive(false);
  }
  _gameoverImg = MenuFormBuilder::Picture(root, "Title")->transform();
  _objRecord = MenuFormBuilder::Child(root, "Record");
  _txtRecord = MenuFormBuilder::Label(_objRecord->transform(), "Text");
  _objStatistic = MenuFormBuilder::Child(root, "Statistic");
  if (_objStatistics.empty()) {
    // Line1 to Line3 go with StatisticsDatas[0] to [2]. Both vectors grow together, so OnOpen can
    // use one index for a line and its count.
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* line = MenuFormBuilder::Child(_objStatistic->transform(), "Line" + std::to_string(k + 1));
      _objStatistics.push_back(line);
      _txtStatistics.push_back(MenuFormBuilder::Label(line->transform(), "Count"));
    }
  }
}

// Sorts in place. Stability matters: players who share a rank keep the order they were given,
// which is also their order within the row.
void GameOverView::SortList(std::vector<GameResultData>& resultDatas) {
  std::stable_sort(resultDatas.begin(), resultDatas.end(),
                   [](const GameResultData& a, const GameResultData& b) { return a.rankid < b.rankid; });
}

void GameOverView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  // The results come up while the players still steer and tap their controls; a tap meant for
  // the match must not land on a button that has just appeared under the finger.
  engine::PressGate::Of(gameObject()).HoldPresses(pressHoldSeconds);
  context().PlaySound(MatchServices::SoundWin);
  // The pointer form of any_cast gives null unless the held type matches exactly, so the results
  // may come as a shared pointer, a raw pointer or a value. If info stays null, the record, rows
  // and statistics are left alone and just the title animation follows.
  GameResultSystemInfo* info = nullptr;
  if (auto* shared = std::any_cast<std::shared_ptr<GameResultSystemInfo>>(&userData)) info = shared->get();
  if (auto* ptr = std::any_cast<GameResultSystemInfo*>(&userData)) info = *ptr;
  GameResultSystemInfo copy;
  if (auto* value = std::any_cast<GameResultSystemInfo>(&userData)) {
    // userData is const and SortList reorders the list it gets, so a value is copied first. With
    // the two pointer forms the sender's own object is reordered.
    copy = *value;
    info = &copy;
  }
  if (info != nullptr) {
    SetRecord(*info);
    _resultData.clear();
    _rankOrder.clear();
    SortList(info->AllRestuleData);
    for (const GameResultData& row : info->AllRestuleData) {
      // A rank enters _rankOrder just when try_emplace has created its group. Ranks 2, 1, 1 are
      // sorted to 1, 1, 2 and give _rankOrder {1, 2}: two rows, the first holding two players.
      auto [it, added] = _resultData.try_emplace(row.rankid);
      if (added) _rankOrder.push_back(row.rankid);
      it->second.push_back(row);
    }
    CreateRankItem();
    bool any = false;
    for (size_t k = 0; k < _objStatistics.size(); ++k) {
      // A line without an entry in StatisticsDatas counts as 0 and is hidden. With {3, 0} Line1
      // shows 3 and the other two are off; when no line is shown, the whole block is switched off
      // below.
      const int value = k < info->StatisticsDatas.size() ? info->StatisticsDatas[k] : 0;
      const bool shown = value >= 1;
      _objStatistics[k]->SetActive(shown);
      if (shown) _txtStatistics[k]->SetText(std::to_string(value));
      any = any || shown;
    }
    _objStatistic->SetActive(any);
  }
  PlayTitleImgAni();
}

void GameOverView::SetRecord(const GameResultSystemInfo& resultInfo) {
  _objRecord->SetActive(resultInfo.IsShowRecord);
  if (!resultInfo.IsShowRecord) return;
  const std::string format = context().GetText(resultInfo.IsNewRecord ? "Racing/NewRecord" : "Racing/Record");
  if (resultInfo.scoreType == GameScoreType::Time) {
    _txtRecord->SetText(VornString::Format(format, RankItem::TimeText(resultInfo.RecordScore)));
  } else {
    _txtRecord->SetText(VornString::Format(format, resultInfo.RecordScore));
  }
}

void GameOverView::CreateRankItem() {
  for (int rankid : _rankOrder) {
    engine::GameObject* row = engine::GameObject::Instantiate(_rankItemObj, _rankGroup);
    // The template is inactive, so the copy has to be switched on. Keeping it in _allItemObj lets
    // OnClose destroy it.
    row->SetActive(true);
    if (auto* item = row->GetComponent<RankItem>()) item->SetData(rankid, _resultData[rankid]);
    _allItemObj.push_back(row);
  }
}

void GameOverView::PlayTitleImgAni() {
  // Tweens of an earlier call would go on driving the same transforms, so they are stopped before
  // new ones start.
  KillTweens();
  if (_gameoverImg != nullptr) {
    _gameoverImg->SetLocalScale({0, 0, 0});
    _gameOverImgtween = engine::Tweens::Scale(_gameoverImg, 1.0f, 0.5f)->SetEase(engine::Ease::OutBack);
  }
  if (_titleimgs.empty()) return;
  auto seq = engine::Tweens::NewSequence();
  // Images and target positions are paired by index, so the shorter list sets the count. Inserting
  // each move at time 0 makes them run side by side.
  for (size_t i = 0; i < _titleimgs.size() && i < _titleimgsAniPos.size(); ++i) {
    seq->Insert(
        0,
        engine::Tweens::LocalMove(_titleimgs[i]->transform(), _titleimgsAniPos[i], 2)->SetEase(engine::Ease::Linear));
  }
  // Loops back and forth without end, so it stops only through KillTweens, which OnClose must
  // therefore call.
  seq->SetLoops(-1, engine::LoopType::Yoyo);
  _titleImgSeq = seq;
}

void GameOverView::KillTweens() {
  if (_gameOverImgtween != nullptr) _gameOverImgtween->Kill(false);
  if (_titleImgSeq != nullptr) _titleImgSeq->Kill(false);
  _gameOverImgtween = nullptr;
  _titleImgSeq = nullptr;
}

void GameOverView::ShowInterstitial() {
  GamingComponent* gaming = context().gaming();
  // Copied now because the callback runs later, when the current game may be another one. With no
  // gaming component or no current data, a default GamingData is reported.
  GamingData data = gaming != nullptr && gaming->CurGamingData() ? *gaming->CurGamingData() : GamingData();
  const int gameID = static_cast<int>(data.gameID);
  // The answer may come after the form is gone: it reaches the match context, which outlives it.
  const MatchServices* match = &context();
  match->ShowConfigAd(
      "cp_001", MatchServices::AT_Interstitial, [match, gameID, data](const MatchServices::AdResult& r) {
        // Only an interstitial that succeeded is counted; other results leave no analytics.
        if (r.mType != MatchServices::AT_Interstitial || r.mStatus != MatchServices::CALL_SUCCESS) return;
        const IGamingManager* m = match->gaming() != nullptr ? match->gaming()->curGameManager : nullptr;
        const int endTime = m != nullptr ? m->GetGameEndTime() : 0;
        match->MenuAnalytics("OnInsightADIntShowEvent AD_int_show " + std::to_string(gameID) + " " +
                             std::to_string(static_cast<int>(data.gameAIType)) + " " +
                             std::to_string(static_cast<int>(data.playerCountType)) + " 0 " + std::to_string(endTime));
        match->analytics().OnInsightUserAddDic("total_intad_count", 1);
        match->MenuAnalytics("OnGameIDTypeEvent AD_int_show " + std::to_string(gameID) + " 1");
      });
}

void GameOverView::OnContinueBtnClick() {
  GamingComponent* gaming = context().gaming();
  // Set before the game starts again, from the value of the last start: 3 becomes 6; otherwise a
  // random game gives 5 and a chosen one 4.
  if (gaming != nullptr) gaming->GameStartType = gaming->GameStartType == 3 ? 6 : (gaming->IsRandomGame() ? 5 : 4);
  // Comes before the restart so that the game data it copies is still that of the match just
  // finished.
  ShowInterstitial();
  if (gaming != nullptr) {
    if (gaming->IsRandomGame())
      gaming->StartRandomGame();
    else
      gaming->GameRestart();
  }
  CloseNow();
}

void GameOverView::OnQuitBtnClick() {
  // The calls below still use context(), so CloseNow must leave this object alive until the
  // handler returns.
  CloseNow();
  ShowInterstitial();
  context().CheckOpenReviewView();
  context().Fire(this, GameExitEventArgs::Create());
}

void GameOverView::OnAchievementButtonClick() {
  // Both marks are set first because OnQuitBtnClick fires the exit event; by then the form id is
  // already queued.
  context().SetIsGotoReward(true);
  if (context().gaming() != nullptr) context().gaming()->ProcedureMainOpenUIList.push_back(MenuFormId::AchievementView);
  OnQuitBtnClick();
}

void GameOverView::OnClose(bool isShutdown, const std::any& userData) {
  MatchUiForm::OnClose(isShutdown, userData);
  for (engine::GameObject* row : _allItemObj) engine::GameObject::Destroy(row);
  _allItemObj.clear();
  KillTweens();
  _resultData.clear();
  _rankOrder.clear();
}

}  // namespace Vorn::Main
