/*
 * Pauses the running match while the form is open and turns the player's choice into a resume, a
 * restart or an exit. OnOpen copies the stored level and the match's opponent count into the form.
 * The slider and the opponent item then change only the form's own state, which Restart alone
 * writes back to settings and match data. A finished drag picks the level, and the level decides
 * whether the restart or the gold button shows. OnClose does not resume the match, so each handler
 * that leaves the form calls ResumeGame itself.
 */
#include "match/menu/PauseView.h"

#include <cmath>
#include <string>

#include "engine/app/SettingComponent.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/GameCommonUtils.h"
#include "match/GamingComponent.h"
#include "match/IGamingManager.h"
#include "match/MatchServices.h"
#include "match/events/GameExitEventArgs.h"
#include "match/menu/AiNumItem.h"
#include "match/menu/MenuFormBuilder.h"
#include "match/selection/GameSelectManager.h"
#include "match/selection/GameSelectTables.h"

namespace Vorn::Main {

namespace {

std::string S(int v) { return std::to_string(v); }

}  // namespace

void PauseView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  engine::Transform* root = transform();
  MenuFormBuilder::Button(root, "ContinueBtn", [this] { OnContinueBtnClick(); });
  _playBtnObj = MenuFormBuilder::Button(root, "RestartBtn", [this] { OnRestartButtonClick(); });
  _goldBtnObj = MenuFormBuilder::Button(root, "GoldBtn", [this] { OnGoldBtnClick(); });
  MenuFormBuilder::Button(root, "QuitBtn", [this] { OnQuitBtnClick(); });
  _txtExtraPrice = MenuFormBuilder::Label(_goldBtnObj->transform(), "Price");
  _slider = MenuFormBuilder::Slider(root, "Slider", &_sliderImg, &_handleImg);
  _levelText = MenuFormBuilder::Label(root, "Level");
  engine::GameObject* ai = MenuFormBuilder::Child(root, "AiNum");
  _ainumItem = ai->GetComponent<AiNumItem>();
  // The component is added only if the child does not carry one already, so both a prepared
  // template and a plain child work; the event trigger below follows the same rule.
  if (_ainumItem == nullptr) _ainumItem = ai->AddComponent<AiNumItem>();
  auto* trigger = _slider->gameObject()->GetComponent<engine::EventTrigger>();
  if (trigger == nullptr) trigger = _slider->gameObject()->AddComponent<engine::EventTrigger>();
  trigger->AddListener(engine::EventTriggerType::EndDrag, [this](engine::BaseEventData&) { OnEndDrag(); });
}

void PauseView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  _gameData = context().gaming() != nullptr ? context().gaming()->CurGamingData() : nullptr;
  // Without a running match a default record stands in, so the handlers can dereference _gameData
  // without a null check.
  if (_gameData == nullptr) _gameData = std::make_shared<GamingData>();
  const int gameID = static_cast<int>(_gameData->gameID);
  _aiNum = _gameData->gameAINum;
  _ainumItem->InitAINum(gameID, _gameData->playerCountType);
  const GameSelectTables::GameInfoRow* row = GameSelectTables::FindGame(gameID);
  difficultyLevelsCount = row != nullptr ? static_cast<int>(row->Difficulty.size()) : 0;
  // Both fields start equal; Restart compares them later and stores the level only if the slider
  // changed it.
  _aiType = _cacheAiType = GameSelectManager::GetStoredDifficulty(gameID);
  // Slider positions count from 0, so four levels give a maximum of 3. An unknown game has no
  // levels and gives -1: the slider then gets 0, while _maxValue stays negative and OnEndDrag
  // tests for that.
  _maxValue = static_cast<float>(difficultyLevelsCount - 1);
  _slider->SetMaxValue(_maxValue > 0 ? _maxValue : 0);
  _slider->SetValueWithoutNotify(DifficultySlider::ValueOf(_aiType, _maxValue, difficultyLevelsCount));
  context().PlaySound(MatchServices::SoundAttach);
  if (context().gaming() != nullptr) context().gaming()->PauseGame();
  context().ShowConfigAd("ba_003", MatchServices::AT_Banner_Bottom);
  _txtExtraPrice->SetText(S(GameSelectManager::UnlockExtraPrice));
  // Needs _gameData and _aiType, so it comes after both are set.
  ChangeBtnState();
}

void PauseView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  MatchUiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Colour and level name are read from the slider every frame, so they follow the handle during a
  // drag as well as during the snap.
  SetColor();
}

void PauseView::OnClose(bool isShutdown, const std::any& userData) {
  // A snap still running would end in a callback that switches the buttons of a closed form.
  snap_.Kill();
  MatchUiForm::OnClose(isShutdown, userData);
  _ainumItem->ResetItem();
  context().CloseConfigAd(MatchServices::AT_Banner_Bottom, "ba_003");
}

void PauseView::SetColor() {
  const engine::Color c = DifficultySlider::ColorAt(_slider->value(), _maxValue, difficultyLevelsCount);
  _sliderImg->SetColor(c);
  _handleImg->SetColor(c);
  DifficultySlider::ShowLevel(_levelText, _slider->value(), _maxValue, difficultyLevelsCount);
}

void PauseView::OnEndDrag() {
  // The game is paused: the snap runs on real time.
  snap_.Snap(_slider, _maxValue, difficultyLevelsCount, true, [this] {
    // The level is taken only once the snap has finished. The position is scaled to 0..1 first:
    // position 2 of a maximum of 3 gives about 0.67. With one level or none the maximum is not
    // positive, and 0 is used instead of dividing.
    _aiType = GetAIType(_maxValue > 0 ? _slider->value() / _maxValue : 0, difficultyLevelsCount);
    ChangeBtnState();
  });
  context().PlaySound(MatchServices::SoundClick);
}

void PauseView::ChangeBtnState() {
  const bool unlocked = GameSelectManager::Instance().GetExtraLevelIsUnlock(static_cast<int>(_gameData->gameID));
  const bool extra = _aiType == GameAIType::Extra;
  // The two conditions are exact opposites, so one of the two buttons shows at a time: gold for a
  // locked Extra level, restart for everything else.
  _playBtnObj->SetActive(!extra || unlocked);
  _goldBtnObj->SetActive(extra && !unlocked);
}

int PauseView::GameTime() const {
  const IGamingManager* m = context().gaming() != nullptr ? context().gaming()->curGameManager : nullptr;
  // Without a manager the start time is taken as now, which makes the result 0. Otherwise the
  // fraction is cut off: a start at 10.2 and a current time of 75.8 give 65.
  const float init = m != nullptr ? m->GetGameInitTime() : static_cast<float>(engine::Time::time());
  return static_cast<int>(static_cast<float>(engine::Time::time()) - init);
}

MatchServices::AdCallback PauseView::AdCallback(const GamingData& data, int gameTime, int enterType) const {
  const int gameID = static_cast<int>(data.gameID);
  const int ai = static_cast<int>(data.gameAIType);
  const int mode = static_cast<int>(data.playerCountType);
  // The answer may come after the form is gone: it reaches the match context, which outlives it.
  const MatchServices* match = &context();
  // The ids are captured as plain numbers, not through the data reference, so the report still
  // describes the match that was left after the record has changed or gone.
  return [match, gameID, ai, mode, gameTime, enterType](const MatchServices::AdResult& r) {
    // Other ad types and calls that did not succeed report nothing.
    if (r.mType != MatchServices::AT_Interstitial || r.mStatus != MatchServices::CALL_SUCCESS) return;
    match->MenuAnalytics("OnInsightADIntShowEvent AD_int_show " + S(gameID) + " " + S(ai) + " " + S(mode) + " 0 " +
                         S(gameTime));
    match->analytics().OnInsightUserAddDic("total_intad_count", 1);
    match->MenuAnalytics("OnGameIDTypeEvent AD_int_show " + S(gameID) + " " + S(enterType));
  };
}

void PauseView::GameRestartEvent() {
  const auto& data = _gameData;
  const int gameID = static_cast<int>(data->gameID);
  const int gameTime = GameTime();
  const IGamingManager* m = context().gaming() != nullptr ? context().gaming()->curGameManager : nullptr;
  const int used = m != nullptr ? static_cast<int>(m->GetGameTrueList().size()) : 0;
  // True when the manager's list holds at least as many entries as the mode has real players; it
  // goes into the event text as 1 or 0.
  const bool gameTrue = used >= GameCommonUtils::GetRealPlayerCount(data->playerCountType);
  const int startType = context().gaming() != nullptr ? context().gaming()->GameStartType : 0;
  const int gameIndex = GameSelectManager::Instance().GetGameIndex(data->gameID, data->playerCountType);
  // A mode without a suffix skips this event, but the game_end event below is still sent.
  if (const char* suffix = GameCommonUtils::AnalyticsModeSuffix(data->playerCountType)) {
    context().MenuAnalytics(std::string("OnGameRestartEvent gamerestart_") + suffix + " " + S(gameID) + " " +
                            S(static_cast<int>(data->gameAIType)) + " " + S(gameIndex) + " " + S(gameTime) + " " +
                            S(gameTrue) + " " + S(startType));
  }
  context().analytics().OnInsightGameEndEvent("game_end", gameID, static_cast<int>(data->gameAIType),
                                              static_cast<int>(data->playerCountType), 0, gameTime, data->gameAINum);
}

void PauseView::OnContinueBtnClick() {
  if (context().gaming() != nullptr) context().gaming()->ResumeGame();
  CloseNow();
}

void PauseView::Restart() {
  // Has to come first: the report reads the old GameStartType and difficulty, and the lines below
  // overwrite both.
  GameRestartEvent();
  GamingComponent* gaming = context().gaming();
  if (gaming != nullptr) {
    // A start type of 3 becomes 6, whether or not the game is random. Any other value becomes 5
    // for a random game and 4 otherwise, so a second restart after 6 gives 5 or 4.
    gaming->GameStartType = gaming->GameStartType == 3 ? 6 : (gaming->IsRandomGame() ? 5 : 4);
  }
  const int gameID = static_cast<int>(_gameData->gameID);
  // A changed level goes to the stored setting and to the match record, both before RestartGame
  // runs.
  if (_aiType != _cacheAiType) {
    GameSelectManager::SetStoredDifficulty(gameID, _aiType);
    _gameData->gameAIType = _aiType;
  }
  // The item's count is read before CloseNow, because OnClose resets the item. The setting is kept
  // per game and player mode.
  if (_aiNum != _ainumItem->gameAINum && context().settings() != nullptr) {
    context().settings()->SetInt(GameSelectManager::AINumKey(gameID, _gameData->playerCountType),
                                 _ainumItem->gameAINum);
  }
  if (gaming != nullptr) {
    // Lifts the pause set in OnOpen before the match starts over.
    gaming->ResumeGame();
    gaming->RestartGame();
  }
  CloseNow();
}

void PauseView::OnRestartButtonClick() {
  // Restart may write a new difficulty into the shared record and starts the match again, so the
  // copy and the play time are taken beforehand for the ad report.
  const GamingData kept = *_gameData;
  const int gameTime = GameTime();
  Restart();
  context().ShowConfigAd("cp_001", MatchServices::AT_Interstitial, AdCallback(kept, gameTime, 2));
}

void PauseView::OnGoldBtnClick() {
  // On failure the form stays open and the match stays paused. On success _aiType is already
  // Extra, since the button shows only for that level, and Restart carries it into the new match.
  // No interstitial is requested on this path.
  if (!GameSelectManager::Instance().UnlockExtralLevel(static_cast<int>(_gameData->gameID))) {
    context().ShowMessage(context().GetText("Shop/warn2"));
    return;
  }
  Restart();
}

void PauseView::OnQuitBtnClick() {
  // A copy keeps the reports below independent of what listeners to the exit event do to the
  // shared record.
  const GamingData data = *_gameData;
  if (context().gaming() != nullptr) context().gaming()->ResumeGame();
  context().CheckOpenReviewView();
  context().Fire(this, GameExitEventArgs::Create());
  const int gameTime = GameTime();
  const int gameID = static_cast<int>(data.gameID);
  const int gameIndex = GameSelectManager::Instance().GetGameIndex(data.gameID, data.playerCountType);
  // The one-player event carries the difficulty; the other modes leave that field out, and a mode
  // without a suffix sends neither. The game_quit event further down goes out for every mode.
  if (data.playerCountType == PlayerCountType::OnePlayer) {
    context().MenuAnalytics("OnGameQuitEvent gamequit_1P " + S(gameID) + " " + S(static_cast<int>(data.gameAIType)) +
                            " " + S(gameIndex) + " " + S(gameTime));
  } else if (const char* suffix = GameCommonUtils::AnalyticsModeSuffix(data.playerCountType)) {
    context().MenuAnalytics(std::string("OnGameQuitEvent gamequit_") + suffix + " " + S(gameID) + " " + S(gameIndex) +
                            " " + S(gameTime));
  }
  CloseNow();
  context().MenuAnalytics("OnInsightGameQuitEvent game_quit " + S(gameID) + " " + S(static_cast<int>(data.gameAIType)) +
                          " " + S(static_cast<int>(data.playerCountType)) + " " + S(gameTime) + " " +
                          S(data.gameAINum));
  context().ShowConfigAd("cp_001", MatchServices::AT_Interstitial, AdCallback(data, gameTime, 2));
}

}  // namespace Vorn::Main
