/*
 * Runs an elimination match in rounds: target tiles are laid at random on a grid, figures move
 * until the round clock runs out, and those standing wrong are taken out. InitGame fixes the round
 * plan and the picture list before it shows the floor and the figures. Update then drives the
 * match by frame time: the clock's end leads to CheckResult and starts a fall sequence and a pause
 * side by side. CheckEnd closes the fall sequence and either ends the match with ranked results or
 * lets the pause run out, after which ResetEnv builds the next round.
 */
#include "games/floor/SpotItDifference/SpotItDifferenceManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "framework/VornDebug.h"
#include "framework/VornString.h"
#include "games/floor/SpotItDifference/SpotItDifferenceAI.h"
#include "games/floor/SpotItDifference/SpotItDifferenceMapEntity.h"
#include "games/floor/SpotItDifference/SpotItDifferenceMapEntityData.h"
#include "games/floor/SpotItDifference/SpotItDifferencePlayerEntity.h"
#include "games/floor/SpotItDifference/SpotItDifferencePlayerEntityData.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/events/GameExitEventArgs.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "shell/DataTableRows.h"
#include "shell/datatable/VornSpotItDifference.h"

namespace Vorn::Main {

namespace {

// Progress ids this game counts.
constexpr int kAchievementComputersOut = 18;
// One count is reported to every id in the list, so the ids of a group advance together.
constexpr int kDailyTasksBumpedOut[] = {43, 44, 45};
constexpr int kDailyTasksTargetTiles[] = {46, 47, 48};

std::string Text(const std::string& key) { return SpotItDifferenceManager::Context().GetText(key); }

// Distance in the floor plane: the height difference is dropped, so a figure standing above or
// below y = 0 is measured to a tile centre as if it were level with it.
float Distance(engine::Vector3 a, engine::Vector3 b) {
  engine::Vector3 d = a - b;
  d.y = 0;
  return engine::Mathf::Magnitude(d);
}

}  // namespace

// Package 3 gives "SpotItDifference_3".
std::string SpotItDifferenceManager::AtlasName(int packageId) {
  return VornString::Format("SpotItDifference_{0}", packageId);
}

// Version 2 of picture 12 gives "sid_12_2".
std::string SpotItDifferenceManager::PictureSprite(int picId, int version) {
  return VornString::Format("sid_{0}_{1}", picId, version);
}

// Inverts the package table into picture to package. It must run before CreateRandomPicList, which
// drops every picture this map does not assign to the package being read. It covers all rows, not
// just the selected ones, so a later change of selection needs no rebuild.
void SpotItDifferenceManager::BuildCardPackageMap() {
  _cardIdToPackageIDDic.clear();
  for (const VornSpotItDifference* row : DataTableRows<VornSpotItDifference>::All()) {
    if (row == nullptr) continue;
    for (int picture : row->Content) {
      if (picture <= 0) continue;  // an empty piece of the list: no sprites
      // emplace leaves an existing entry untouched, so the first row that lists a picture keeps it
      // and a later row only causes the error below.
      auto [it, added] = _cardIdToPackageIDDic.emplace(picture, row->Id());
      if (!added && it->second != row->Id())
        engine::Log::Error(VornString::Format("SpotItDifference: picture {0} is in packages {1} and {2}; it keeps {1}",
                                              picture, it->second, row->Id()));
    }
  }
}

std::vector<int> SpotItDifferenceManager::CreateRandomPicList(const std::vector<int>& packages, size_t count) const {
  std::vector<int> pictures;
  for (int package : packages) {
    const VornSpotItDifference* row = DataTableRows<VornSpotItDifference>::Get(package);
    if (row == nullptr) {
      engine::Log::Warning(VornString::Format("SpotItDifference: package {0} has no row; it is skipped", package));
      continue;
    }
    for (int picture : row->Content) {
      // Pictures without sprites, or kept by an earlier package, are left out.
      if (picture <= 0 || GetCardPackageID(picture) != row->Id()) continue;
      // A picture listed twice goes in once, so it gets no extra weight in the shuffle.
      if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) pictures.push_back(picture);
    }
  }
  // Without this return an empty picture list would keep the fill loop below running for ever,
  // since no pass would add anything.
  if (pictures.empty() || count == 0) return {};
  // A generator of the list's own, seeded from the engine's so a seed repeats the match.
  std::mt19937 generator(static_cast<uint32_t>(engine::Random::Range(0, INT_MAX)));
  // The shuffle gives each picture a random key and sorts by it. The sort is stable, so pictures
  // with equal keys keep their package order and the same seed gives the same list.
  std::vector<std::pair<uint32_t, int>> keyed;
  for (int picture : pictures) keyed.emplace_back(static_cast<uint32_t>(generator()), picture);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> list;
  // Fewer pictures than rounds: the shuffled pictures repeat.
  while (list.size() < count) {
    // Three pictures in shuffled order 7, 2, 5 and a count of 8 give 7, 2, 5, 7, 2, 5, 7, 2: a
    // picture comes back only after all the others were used.
    for (const auto& [key, picture] : keyed) {
      if (list.size() == count) break;
      list.push_back(picture);
    }
  }
  return list;
}

int SpotItDifferenceManager::GetCardPackageID(int cardId) const {
  auto it = _cardIdToPackageIDDic.find(cardId);
  return it != _cardIdToPackageIDDic.end() ? it->second : 0;
}

// Called before the base class's InitGame, so no floor or figure of the refused match has been
// shown yet. Clearing cacheGamingData and isGaming also removes what an earlier match may have
// left there.
void SpotItDifferenceManager::LeaveWithoutPictures() {
  engine::Log::Error("SpotItDifference: the selected packages hold no picture; the match cannot start.");
  cacheGamingData = nullptr;
  isGaming = false;
  context().ShowMessage(Text("SpotItDifference/NoPictures"));
  context().Fire(this, GameExitEventArgs::Create());
}

// The order matters: the round targets come first because their number sets the length of the
// picture list, and the package map comes before the list that is filtered by it. All this happens
// ahead of the base class's InitGame, so that a match without pictures can still be refused.
void SpotItDifferenceManager::InitGame(const std::any& userData) {
  std::shared_ptr<GamingData> match;
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData)) {
    match = *data;
  } else if (const auto* shown = std::any_cast<std::shared_ptr<EntityData>>(&userData)) {
    // any_cast matches the exact stored type only, so match data handed over as a base pointer
    // needs this second route. Entity data of another kind gives null, and the preparation below
    // is skipped.
    match = std::dynamic_pointer_cast<GamingData>(*shown);
  }
  if (match != nullptr) {
    SelectRoundTargets(match->gameAIType);
    BuildCardPackageMap();
    auto packages = context().progression().GetSelectedPackageData(static_cast<int>(GameID::SpotItDifference), true);
    _picList = CreateRandomPicList(packages ? *packages : std::vector<int>{}, _roundTargets.size());
    if (_picList.empty()) {
      LeaveWithoutPictures();
      return;
    }
  }
  GamingManager<SpotItDifferenceManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  // Four is the limit of the start tiles and of the death time array.
  _playerCount = std::clamp(GameCommonUtils::GetPlayerAndAICount(cacheGamingData->playerCountType), 1, 4);
  _curRoundIndex = 0;
  _curRoundTime = static_cast<float>(_tuning.roundTime);
  _isSwitching = false;
  _deathPlayerListInRound.clear();
  _deathAIPlayerCount = 0;
  _collisionAICount = 0;
  _deathCount = 0;
  StopFall();
  CreateMap();
  CreatePlayer(*cacheGamingData);
  _tempGameStartTime = Now();
}

// Each entry is the number of target tiles of one round, so the length of the chosen list is also
// the number of rounds. A level other than Easy or Medium gets the Hard list.
void SpotItDifferenceManager::SelectRoundTargets(GameAIType level) {
  _roundTargets = level == GameAIType::Easy     ? _tuning.easyRoundTargets
                  : level == GameAIType::Medium ? _tuning.mediumRoundTargets
                                                : _tuning.hardRoundTargets;
}

// Refills the grid for the round in _curRoundIndex, which must be set beforehand. The grid object
// is made once and then reused, because the floor is given a raw pointer to it in CreateMap.
void SpotItDifferenceManager::CreateOrUpdateGrid() {
  if (_grid == nullptr) _grid = std::make_unique<XZGrid>(Width, Height, CellSize, engine::Vector3(OriginX, 0, OriginZ));
  const int base = engine::Random::Range(1, 3);
  for (int x = 0; x < Width; ++x)
    for (int y = 0; y < Height; ++y) _grid->SetValue(x, y, IsBlankGrid(x, y) ? 0 : base);
  _targetPicPos.clear();
  // The two versions are 1 and 2, so 3 - base is the other one: base 1 makes the target 2, base 2
  // makes it 1. Blank tiles hold 0 and so never match the target.
  _targetPic = 3 - base;
  const int n =
      _curRoundIndex >= 0 && _curRoundIndex < static_cast<int>(_roundTargets.size())
          ? std::clamp(_roundTargets[static_cast<size_t>(_curRoundIndex)], 0, SpotItDifferenceTuning::maxTargets)
          : 0;
  // Draws tiles until n different ones are marked; blank tiles and tiles already marked are drawn
  // again. The floor has 9 x 13 = 117 tiles and 5 x 3 = 15 blank ones, so maxTargets must stay at
  // or below 102 or the loop could not end.
  while (static_cast<int>(_targetPicPos.size()) < n) {
    const int x = engine::Random::Range(0, Width);
    const int y = engine::Random::Range(0, Height);
    if (IsBlankGrid(x, y) || _grid->GetValue(x, y) == _targetPic) continue;
    _grid->SetValue(x, y, _targetPic);
    _targetPicPos.push_back(TileCentre(x, y));
  }
  Vorn::VornDebug::Info(TAG, VornString::Format("目标图片 - {0}", _targetPic));
}

// The half added to the index moves from the tile's corner to its middle. Tile (0, 0) lies at x =
// -3.6 + 0.8 * 0.5 = -3.2 and z = -5.2 + 0.4 = -4.8; tile (4, 6) lies at the origin.
engine::Vector3 SpotItDifferenceManager::TileCentre(int x, int y) const {
  return {OriginX + CellSize * (static_cast<float>(x) + 0.5f), 0, OriginZ + CellSize * (static_cast<float>(y) + 0.5f)};
}

// Seats count from 1. The four start tiles are the corners of the blank middle area, so no figure
// starts on a target. Seat 1 has tile (6, 5), which gives x = 1.6 and z = -0.8.
engine::Vector3 SpotItDifferenceManager::StartPosition(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > 4) return {0, 0, 0};
  const auto [x, y] = _playerGridPos[static_cast<size_t>(playerIndex - 1)];
  return TileCentre(x, y);
}

// A floor that is already loaded is redrawn in place; otherwise a new one is shown. Both routes
// read _picList at the current round, so the list must not be empty here.
void SpotItDifferenceManager::CreateMap() {
  CreateOrUpdateGrid();
  if (_mapEntity != nullptr) {
    _mapEntity->UpdateMap(_picList[static_cast<size_t>(_curRoundIndex)], _targetPic);
    return;
  }
  auto data = std::make_shared<SpotItDifferenceMapEntityData>();
  // The manager keeps ownership of the grid, which must therefore outlive the floor's use of it.
  data->grid = _grid.get();
  data->PicId = _picList[static_cast<size_t>(_curRoundIndex)];
  data->TargetPic = _targetPic;
  _mapEntityId = MatchEntities::Show<SpotItDifferenceMapEntity>(spotItDifferenceMapPath, data);
}

// A figure already registered is reset, and only missing ones are shown.
void SpotItDifferenceManager::CreatePlayer(const GamingData& gamingData) {
  for (const Seat& s : MatchSeats(gamingData, _playerCount)) {
    const int p = s.index;
    if (SpotItDifferencePlayerEntity* figure = GetPlayer(p)) {
      figure->ResetPlayer();
      continue;
    }
    std::shared_ptr<SpotItDifferencePlayerEntityData> data;
    // The data list is addressed by seat minus one, which relies on the seats coming in rising
    // order from 1. Data kept from before is reused with its old team and level, which is why
    // HideMatch empties the list.
    if (static_cast<int>(_spotItDifferencePlayerEntityDatas.size()) >= p) {
      data = _spotItDifferencePlayerEntityDatas[static_cast<size_t>(p - 1)];
    } else {
      data = std::make_shared<SpotItDifferencePlayerEntityData>();
      data->playerIndex = p;
      data->playerTeamIndex = s.team;
      data->aiType = s.aiType;
      data->SetPosition(StartPosition(p));
      _spotItDifferencePlayerEntityDatas.push_back(data);
    }
    MatchEntities::Show<SpotItDifferencePlayerEntity>(spotItDifferencePlayerPath, data);
  }
}

// Clock end, fall sequence and result all walk this register, so a figure takes part in them only
// once it is entered here.
void SpotItDifferenceManager::OnPlayerLoaded(int playerIndex, SpotItDifferencePlayerEntity* playerEntity) {
  _playerEntityDic.Register(playerIndex, playerEntity);
}

void SpotItDifferenceManager::StartGame() {
  BaseGamingManager::StartGame();
  _curRoundIndex = 0;
  _deathCount = 0;
  _curRoundTime = static_cast<float>(_tuning.roundTime);
  _deathPlayerListInRound.clear();
  _deathAIPlayerCount = 0;
  _isSwitching = false;
  _hasTouchedTargetPic = false;
  _playerDeathTime.fill(0);
  StopFall();
  Vorn::VornDebug::Info(TAG, VornString::Format("游戏开始 - 场次:{0}", _curRoundIndex));
  engine::Trace::Emit("spot_round", {{"round", _curRoundIndex},
                                     {"picture", _picList.empty() ? 0 : _picList[0]},
                                     {"targets", static_cast<int>(_targetPicPos.size())}});
}

// The small amount taken off keeps rounding noise from adding a second: 12.00005 shows 12 instead
// of 13, while 11.2 still shows 12. At 0 the result is 0.
int SpotItDifferenceManager::CurrentRemainRoundTime() const {
  return static_cast<int>(std::ceil(static_cast<double>(_curRoundTime) - 1e-4));
}

void SpotItDifferenceManager::Update() {
  if (!isGaming || _grid == nullptr) return;
  const float dt = engine::Time::deltaTime();
  // The fall sequence counts from the frame after the round's end; its end test may end the match.
  StepFall(dt);
  if (!isGaming) return;
  // The flag latches on the first figure found on a target tile and stays set, pause included,
  // until ResetEnv clears it for the next floor.
  if (!_hasTouchedTargetPic) {
    for (const auto& [seat, figure] : _playerEntityDic.entries()) {
      if (_grid->GetValue(figure->transform()->position()) == _targetPic) {
        _hasTouchedTargetPic = true;
        break;
      }
    }
  }
  // The round clock stands still during the pause. The pause has to outlast the 0.7 s of the fall
  // sequence, because CheckEnd must judge the finished round before ResetEnv raises the round
  // index.
  if (_isSwitching) {
    _switchTime -= dt;
    if (_switchTime <= 0) {
      Vorn::VornDebug::Info(TAG, "场次切换结束");
      _isSwitching = false;
      _curRoundTime = static_cast<float>(_tuning.roundTime);
      ResetEnv();
    }
  } else {
    StepRoundClock(dt);
  }
}

void SpotItDifferenceManager::StepRoundClock(float dt) {
  _curRoundTime -= dt;
  if (_curRoundTime > 0) return;
  // Holding the clock at 0 keeps the overshoot of the last frame out of CurrentRemainRoundTime; it
  // stays there until the pause is over.
  _curRoundTime = 0;
  OnRoundClockEnd();
}

// Every figure is stopped before CheckResult reads the positions. The fall sequence and the pause
// are then both started from here.
void SpotItDifferenceManager::OnRoundClockEnd() {
  Vorn::VornDebug::Info(TAG, "倒计时结束，结果判断");
  for (const auto& [seat, figure] : _playerEntityDic.entries()) figure->Stop();
  // The target tiles a person found this round count for the daily tasks, but only for figures
  // still standing when the clock ran out: a fallen figure's list is never cleared again.
  for (const auto& [seat, figure] : _playerEntityDic.entries()) {
    if (figure->gameAIType() != GameAIType::NotAI || figure->isDeath) continue;
    // CheckResult has not run yet, so a person about to fall in this very round still gets credit
    // for the tiles found in it.
    const int found = static_cast<int>(figure->collisionTargetList.size());
    for (int task : kDailyTasksTargetTiles) AddDailyTaskData(task, 1, found);
  }
  CheckResult();
  // Zero marks the sequence as running; -1 is its idle value.
  _fallTime = 0;
  _figuresFell = false;
  _isSwitching = true;
  _switchTime = static_cast<float>(_tuning.roundSwitchTime);
  Vorn::VornDebug::Info(TAG, "进入场次切换");
}

// Works in two passes: the first takes out figures off the target tiles and groups the rest by
// tile, the second leaves one figure per group. Figures that fell in earlier rounds are skipped.
void SpotItDifferenceManager::CheckResult() {
  _sameGridPlayer.clear();
  std::vector<std::pair<int, int>> round;
  for (const auto& [seat, figure] : _playerEntityDic.entries()) {
    if (figure->isDeath) continue;
    int x = 0, y = 0;
    _grid->GetIndex(figure->transform()->position(), x, y);
    if (_grid->GetValue(x, y) != _targetPic) {
      Eliminate(figure, round);
      continue;
    }
    // One number per tile, undone below by division and remainder: tile (3, 8) gives 3 * 13 + 8 =
    // 47, and 47 / 13 = 3 with remainder 8. Only target tiles get this far.
    const int key = x * Height + y;
    auto group =
        std::find_if(_sameGridPlayer.begin(), _sameGridPlayer.end(), [key](const auto& g) { return g.first == key; });
    if (group == _sameGridPlayer.end()) {
      _sameGridPlayer.push_back({key, {figure}});
    } else {
      group->second.push_back(figure);
    }
  }
  for (const auto& [key, figures] : _sameGridPlayer) {
    const engine::Vector3 centre = TileCentre(key / Height, key % Height);
    SpotItDifferencePlayerEntity* survivor = figures.front();
    float nearest = Distance(survivor->transform()->position(), centre);
    for (size_t i = 1; i < figures.size(); ++i) {
      const float d = Distance(figures[i]->transform()->position(), centre);
      // The survivor so far is replaced only by a strictly nearer figure, so on equal distance the
      // one registered earlier stays. With distances 0.30, 0.10 and 0.20 the second puts out the
      // first, and then the third goes out.
      if (d < nearest) {
        Eliminate(survivor, round);
        survivor = figures[i];
        nearest = d;
      } else {
        Eliminate(figures[i], round);
      }
    }
  }
  // A round in which nobody fell leaves no entry, so the ranks CheckEnd counts from this list have
  // no gaps.
  if (!round.empty()) _deathPlayerListInRound.push_back(round);
}

// Every fall is booked here, which keeps the death count, the death time and the round's list of
// seat and team in step.
void SpotItDifferenceManager::Eliminate(SpotItDifferencePlayerEntity* figure, std::vector<std::pair<int, int>>& round) {
  figure->Die();
  round.emplace_back(figure->playerIndex, figure->teamIndex);
  ++_deathCount;
  const float now = Now();
  if (figure->playerIndex >= 1 && figure->playerIndex <= 4)
    _playerDeathTime[static_cast<size_t>(figure->playerIndex - 1)] = now;
  if (figure->gameAIType() != GameAIType::NotAI) {
    ++_deathAIPlayerCount;
    // A bump at 20.0 s credits a fall at 24.0 s but not one at 25.0 s. This count grows over the
    // whole match, while _deathAIPlayerCount starts again each round.
    if (now - figure->playerColliderTime < collisionCredit) ++_collisionAICount;
  }
  if (engine::Trace::enabled()) {
    const engine::Vector3 p = figure->transform()->position();
    engine::Trace::Emit("spot_fall",
                        {{"seat", figure->playerIndex}, {"round", _curRoundIndex}, {"x", p.x}, {"z", p.z}});
  }
}

// The tiles go at 0.5 s and the figures at 0.5 + 0.2 = 0.7 s. Comparing the time before and after
// the step triggers the tiles exactly once; one long frame that passes both marks runs both parts,
// tiles first.
void SpotItDifferenceManager::StepFall(float dt) {
  if (_fallTime < 0) return;
  const float before = _fallTime;
  _fallTime += dt;
  if (before < blockFallDelay && _fallTime >= blockFallDelay && _mapEntity != nullptr)
    _mapEntity->DisappearBlock(blockFallTime);
  if (_figuresFell || _fallTime < blockFallDelay + playerFallDelay) return;
  _figuresFell = true;
  // The sequence is marked idle before the events and CheckEnd run, so falling() is already false
  // for whatever reacts to them.
  _fallTime = -1;
  for (const auto& [seat, figure] : _playerEntityDic.entries()) {
    if (!figure->isDeath) continue;
    figure->Disappear(playerFallTime);
    context().Fire(this, GamePlayerDeathEventArgs::Create(figure->playerIndex));
  }
  CheckEnd();
}

void SpotItDifferenceManager::StopFall() {
  _fallTime = -1;
  _figuresFell = false;
}

// The match goes on only while a human stands, rounds are left and at least two figures remain.
// With four figures, two deaths (2 < 3) allow another round and three end it.
void SpotItDifferenceManager::CheckEnd() {
  const int n = static_cast<int>(_playerEntityDic.entries().size());
  bool humanAlive = false;
  for (const auto& [seat, figure] : _playerEntityDic.entries())
    if (!figure->isDeath && figure->gameAIType() == GameAIType::NotAI) humanAlive = true;
  if (humanAlive && _curRoundIndex < static_cast<int>(_roundTargets.size()) - 1 && _deathCount < n - 1) return;
  const float now = Now();
  std::vector<GameResultData> rows;
  int winTeamIndex = -1;
  bool anyAlive = false;
  for (const auto& [seat, figure] : _playerEntityDic.entries()) {
    if (figure->isDeath) continue;
    anyAlive = true;
    rows.push_back({1, "", true, figure->playerIndex, GameScoreType::Time,
                    _winAddTime + ScoreMilliseconds(now - _tempGameStartTime), figure->gameAIType()});
    winTeamIndex = figure->teamIndex;
  }
  // The fallen are ranked from the last round backwards, and those of one round share a rank. If
  // seat 3 fell in round 1 and seats 2 and 4 in round 3, a surviving seat 1 is first, 2 and 4 are
  // second and 3 is third.
  int rank = anyAlive ? 2 : 1;
  for (auto round = _deathPlayerListInRound.rbegin(); round != _deathPlayerListInRound.rend(); ++round) {
    for (const auto& [seat, team] : *round) {
      SpotItDifferencePlayerEntity* figure = GetPlayer(seat);
      const float died = seat >= 1 && seat <= 4 ? _playerDeathTime[static_cast<size_t>(seat - 1)] : now;
      rows.push_back({rank, "", false, seat, GameScoreType::Time, ScoreMilliseconds(died - _tempGameStartTime),
                      figure != nullptr ? figure->gameAIType() : GameAIType::NotAI});
      // Reached with no team set only when nobody survived; the first figure listed in the last
      // round with a fall then decides the winning team.
      if (winTeamIndex < 0) winTeamIndex = team;
    }
    ++rank;
  }
  EndMatch(rows, winTeamIndex);
}

void SpotItDifferenceManager::ResetEnv() {
  // The index is raised first because CreateOrUpdateGrid reads the new round's target count from
  // it.
  ++_curRoundIndex;
  CreateOrUpdateGrid();
  if (_mapEntity != nullptr && _curRoundIndex < static_cast<int>(_picList.size()))
    _mapEntity->UpdateMap(_picList[static_cast<size_t>(_curRoundIndex)], _targetPic);
  _deathAIPlayerCount = 0;
  for (const auto& [seat, figure] : _playerEntityDic.entries()) figure->Resume();
  _hasTouchedTargetPic = false;
  Vorn::VornDebug::Info(TAG, VornString::Format("游戏开始 - 场次:{0}", _curRoundIndex));
  engine::Trace::Emit("spot_round", {{"round", _curRoundIndex},
                                     {"picture", _curRoundIndex < static_cast<int>(_picList.size())
                                                     ? _picList[static_cast<size_t>(_curRoundIndex)]
                                                     : 0},
                                     {"targets", static_cast<int>(_targetPicPos.size())}});
}

void SpotItDifferenceManager::GameEnd(int winTeamIndex) {
  // Drops a pending pause, so that it cannot lead on to another round after the end.
  _isSwitching = false;
  Vorn::VornDebug::Info(TAG, "游戏结束，场次切换停止");
  BaseGamingManager::GameEnd(winTeamIndex);
}

// The stick gives direction only: (0.3, 0.4) becomes (0.6, 0.8), so a half push moves at the same
// speed as a full one. A centred stick sets the speed to 0 and leaves the figure facing as it was;
// the length test avoids dividing by zero.
void SpotItDifferenceManager::OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) {
  BaseGamingManager::OnPlayerJoystickMove(playerIndex, moveVector);
  SpotItDifferencePlayerEntity* figure = GetPlayer(playerIndex);
  if (!isGaming || figure == nullptr || figure->isDeath) return;
  engine::Vector2 direction =
      engine::Mathf::Magnitude(moveVector) > 1e-5f ? engine::Mathf::Normalized(moveVector) : engine::Vector2(0, 0);
  const float m = engine::Mathf::Magnitude(direction);
  if (m > 0.05f) figure->transform()->SetRotation(engine::Quat::LookRotation({direction.x, 0, direction.y}));
  figure->moveSpeed = m;
}

// The answer is true for a tile already in the list as well, so a figure that stays or returns
// there does not add it twice.
bool SpotItDifferenceManager::IsTargetPic(engine::Vector3 position, std::vector<std::pair<int, int>>& list) const {
  if (_grid == nullptr) return false;
  int x = 0, y = 0;
  _grid->GetIndex(position, x, y);
  if (_grid->GetValue(x, y) != _targetPic) return false;
  if (std::find(list.begin(), list.end(), std::make_pair(x, y)) == list.end()) list.emplace_back(x, y);
  return true;
}

engine::Vector3 SpotItDifferenceManager::GetAIAvailableTargetPosition(engine::Vector3 currentPos) const {
  // The origin is the centre of blank tile (4, 6), so this value never coincides with a real
  // target.
  if (_targetPicPos.empty()) return {0, 0, 0};
  engine::Vector3 best = _targetPicPos.front();
  float nearest = Distance(best, currentPos);
  for (size_t i = 1; i < _targetPicPos.size(); ++i) {
    const float d = Distance(_targetPicPos[i], currentPos);
    if (d < nearest) {
      nearest = d;
      best = _targetPicPos[i];
    }
  }
  return best;
}

engine::Vector3 SpotItDifferenceManager::GetAIRandomTargetPosition(engine::Vector3 currentPos) const {
  if (_grid == nullptr) return currentPos;
  int x = 0, y = 0;
  _grid->GetIndex(currentPos, x, y);
  // Rounding up shifts the draw: 4.2 gives 5 and -4.3 gives -4, so -5 comes only from a draw of
  // exactly -5.
  const int dx = static_cast<int>(std::ceil(engine::Random::Range(-5.0f, 5.0f)));
  const int dy = static_cast<int>(std::ceil(engine::Random::Range(-5.0f, 5.0f)));
  return _grid->GetWorldPosition(x + dx, y + dy);
}

// The new list has the length of the old one, so every round index stays valid. A selection
// without pictures leaves the old list in use.
void SpotItDifferenceManager::OnGamePackageUpdateEvent() {
  BaseGamingManager::OnGamePackageUpdateEvent();
  std::vector<int> list = CreateRandomPicList(gamePackageSelectData, _picList.size());
  // The floor shown now keeps its picture; later rounds use the new list.
  if (!list.empty()) _picList = std::move(list);
}

void SpotItDifferenceManager::AddUpdateAchievementData() {
  // ResetEnv clears this count, so it holds the computer figures that fell in the latest round,
  // not in the whole match.
  if (_deathAIPlayerCount > 0) AddAchievenmentData(kAchievementComputersOut, 1, _deathAIPlayerCount);
}

void SpotItDifferenceManager::AddUpdateDailyTaskData() {
  if (_collisionAICount > 0)
    for (int task : kDailyTasksBumpedOut) AddDailyTaskData(task, 1, _collisionAICount);
}

void SpotItDifferenceManager::GameRestart() {
  // A fall sequence still running belongs to the last match: it neither shrinks the new floor nor
  // ends the new match.
  StopFall();
  _curRoundIndex = 0;
  _deathCount = 0;
  _deathAIPlayerCount = 0;
  _collisionAICount = 0;
  _isSwitching = false;
  _curRoundTime = static_cast<float>(_tuning.roundTime);
  _deathPlayerListInRound.clear();
  // The level is read again first, since the number of rounds it gives sets the length of the new
  // picture list, and the grid below needs its first target count.
  if (cacheGamingData != nullptr) SelectRoundTargets(cacheGamingData->gameAIType);
  std::vector<int> list = CreateRandomPicList(gamePackageSelectData, _roundTargets.size());
  if (!list.empty()) _picList = std::move(list);
  CreateOrUpdateGrid();
  if (_mapEntity != nullptr && !_picList.empty()) _mapEntity->UpdateMap(_picList[0], _targetPic);
  for (const auto& [seat, figure] : _playerEntityDic.entries()) figure->ResetPlayer();
  FireControllerRelayout();
  BaseGamingManager::GameRestart();
  // CheckEnd measures all result times from this moment.
  _tempGameStartTime = Now();
  Vorn::VornDebug::Info(TAG, "游戏重新开始");
}

// Clears what the next InitGame would otherwise reuse: without a floor pointer CreateMap shows a
// new floor, and without stored data CreatePlayer builds it afresh for the new seats. The id test
// lets this run when no floor was shown.
void SpotItDifferenceManager::HideMatch() {
  StopFall();
  _playerEntityDic.HideAll();
  if (_mapEntityId != 0) MatchEntities::Hide(_mapEntityId);
  _mapEntityId = 0;
  _mapEntity = nullptr;
  _spotItDifferencePlayerEntityDatas.clear();
  _deathCount = 0;
  _deathPlayerListInRound.clear();
  _deathAIPlayerCount = 0;
  _collisionAICount = 0;
  _isSwitching = false;
}

void SpotItDifferenceManager::ExitGame() {
  BaseGamingManager::ExitGame();
  HideMatch();
}

}  // namespace Vorn::Main
