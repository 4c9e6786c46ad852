#pragma once
// The Racing match: a track drawn at random from the usable tracks, one car per seat (people
// first) at the track's start poses, the lap order, the finish countdown (the first finish gives
// the others 10 s; the race ends then, or at once when every car has finished), the result rows
// by completion time, the best time per track and the progression counts. Cars, the computer
// drivers and the timer form reach the running manager through Instance().
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/floor/Racing/RacingTrackMap.h"
#include "games/floor/Racing/RacingTuning.h"
#include "match/MatchFormId.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

class RacingPlayerEntity;
class RacingView;

class RacingManager : public GamingManager<RacingManager> {
 public:
  static constexpr const char* _playerEntityPath =
      "Assets/GameMain/VResources/Modules/Racing/Templates/RacingPlayer.tpl";
  static constexpr float _countdownTime = 10.0f;
  static constexpr const char* RacingFinishMapKey = "RacingFinishMapKey{0}";
  static constexpr const char* RacingBestScoreKey = "RacingBestScore{0}";
  static constexpr const char* gameOverCall = "GameOver";
  static constexpr int countdownFormId = MatchFormId::GameCountDownView;

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void GameRestart() override;
  void ExitGame() override;
  void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) override;
  void OnPlayerJoystickUp(int playerIndex) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;

  // From the cars.
  void OnPlayerShow(RacingPlayerEntity* player);
  void AddRacingRank(int round, int playerIndex);
  void OnPlayerRunCompleted();
  void OnPlayerScoreChange(int playerIndex, float time);
  const std::vector<engine::Transform*>& GetAIThroughPoints(AIThroughPointsType type) const;
  const std::vector<engine::Vector3>& GetAILine(AIThroughPointsType type) const;
  RacingPlayerEntity* GetNotAIPlayerOnOnePlayerModel() const { return GetPlayer(1); }
  int RunLaps() const { return _currentTrackMap != nullptr ? _currentTrackMap->RunLaps() : 1; }
  float CarMaxSpeed() const { return _tuning.carMaxSpeed; }
  float CarAcceleration() const { return _tuning.carAcceleration; }
  float CarRotationSpeed() const { return _tuning.carRotationSpeed; }
  float EasyAICarMaxSpeed() const { return _tuning.easyAICarMaxSpeed; }
  float MediumAICarMaxSpeed() const { return _tuning.mediumAICarMaxSpeed; }
  float HardAICarMaxSpeed() const { return _tuning.hardAICarMaxSpeed; }
  float ExtraAICarMaxSpeed() const { return _tuning.extraAICarMaxSpeed; }
  // From the timer form.
  void SetRacingView(RacingView* view) { racingView = view; }
  RacingView* view() const { return racingView; }

  // Read-only views for the cars, the HUD, tests and tools.
  RacingPlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  const std::vector<std::pair<int, RacingPlayerEntity*>>& players() const { return _playerEntityDic.entries(); }
  RacingTrackMap* currentTrack() const { return _currentTrackMap; }
  const std::vector<RacingTrack>& trackMaps() const { return _trackMaps; }
  bool isShowCountdown() const { return _isShowCountdown; }
  const std::vector<std::vector<int>>& racingRankList() const { return _racingRankList; }
  int winPlayerIndex() const { return _winPlayerIndex; }
  const std::vector<bool>& playerOneWinMapArray() const { return _playerOneWinMapArray; }

  // The game's tuning and its usable tracks, given by the manager's template.
  const RacingTuning& tuning() const { return _tuning; }
  void SetTuning(const RacingTuning& tuning, std::vector<RacingTrack> tracks) {
    _tuning = tuning;
    _trackMaps = std::move(tracks);
  }
  // The settings key of a track's win flag or best time ("RacingBestScore{0}" with the index).
  static std::string TrackKey(const char* format, int trackIndex);
  // The best time stored for the track, in seconds, or none (absent or unreadable).
  std::optional<float> StoredBest(int trackIndex) const;

 private:
  void GameOver();
  void CheckBestScore();
  bool PlaceTrack();
  void CreatePlayers();
  void ClearRace();
  void OpenView();
  void CloseView();
  void CloseCountdown();
  void LeaveWithoutTracks();
  bool IsHuman(int playerIndex) const;

  RacingTuning _tuning;
  std::vector<RacingTrack> _trackMaps;
  SeatEntities<RacingPlayerEntity> _playerEntityDic;  // registered cars, in registration order
  RacingTrackMap* _currentTrackMap = nullptr;
  bool _isShowCountdown = false;
  std::vector<std::vector<int>> _racingRankList;  // entry k - 1: seats in the order they completed lap k
  int _winPlayerIndex = 0;
  std::vector<bool> _playerOneWinMapArray;
  RacingView* racingView = nullptr;
  bool _bestBeaten = false;  // a person beat or equalled a stored best this race
};

}  // namespace Vorn::Main
