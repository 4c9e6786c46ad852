/*
 * Runs a match from map choice to ranking. InitGame reads the maps, fills the grid and then shows
 * the floor and the runners, which both depend on that grid. While isGaming holds, joystick input
 * turns runners and sets their speed, and Update looks up each living runner's cell to decide on a
 * fall or a win. OnGameWin turns the remaining distances into ranks and hands the rows to
 * EndMatch. GameRestart keeps the entities and draws a map again, while ExitGame hides them and
 * forgets their data.
 */
#include "games/floor/MemoryMaze/MemoryMazeManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "framework/VornDebug.h"
#include "framework/VornString.h"
#include "games/floor/MemoryMaze/MemoryMazeMapEntity.h"
#include "games/floor/MemoryMaze/MemoryMazeMapEntityData.h"
#include "games/floor/MemoryMaze/MemoryMazeMapFile.h"
#include "games/floor/MemoryMaze/MemoryMazePath.h"
#include "games/floor/MemoryMaze/MemoryMazePlayerEntity.h"
#include "games/floor/MemoryMaze/MemoryMazePlayerEntityData.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/events/GameExitEventArgs.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::MemoryMazeView);

// Progress ids this game counts.
constexpr int kAchievementBumpedIntoHole = 42;
constexpr int kAchievementBeforeFirstBreath = 43;
constexpr int kDailyTasksNoFall[] = {103, 104, 105};
constexpr int kDailyTasksFalls[] = {106, 107, 108};

// A text of the player's language set at run time.
std::string Text(const std::string& key) { return MemoryMazeManager::Context().GetText(key); }

// Every level other than Easy and Medium reads entry 2, NotAI included, so a match without a
// computer level takes the last speed scale.
size_t DifficultyEntry(GameAIType level) {
  if (level == GameAIType::Easy) return 0;
  if (level == GameAIType::Medium) return 1;
  return 2;
}

// A tuning list that is too short gives the fallback instead of reading past its end.
float Entry(const std::vector<float>& values, size_t entry, float fallback) {
  return entry < values.size() ? values[entry] : fallback;
}

}  // namespace

bool MemoryMazeManager::LoadMapData() {
  if (_mapDataRead) return !_mapData.Datas.empty();
  // Set before the read, so a file that failed is not read again: later calls just answer from the
  // maps that are held, which are none after a failure.
  _mapDataRead = true;
  MemoryMazeMapFile::Result read = MemoryMazeMapFile::Read(mapDataAsset);
  if (!read.ok) {
    engine::Log::Error(VornString::Format("MemoryMaze: the map file {0} cannot be read: {1}", mapDataName, read.error));
    return false;
  }
  std::vector<std::string> warnings = read.warnings;
  _mapData.Datas = MemoryMazeMaps::Usable(read.data, warnings);
  for (const std::string& warning : warnings) engine::Log::Warning("MemoryMaze: " + mapDataName + ": " + warning);
  if (_mapData.Datas.empty()) {
    engine::Log::Error("MemoryMaze: the map file " + mapDataName + " holds no map the match can play.");
    return false;
  }
  return true;
}

void MemoryMazeManager::LeaveWithoutMaps() {
  // No floor, runner, stick or clock of the match shows: the player hears why and is back in the
  // game list.
  cacheGamingData = nullptr;
  isGaming = false;
  context().ShowMessage(Text("MemoryMaze/MapError"));
  context().Fire(this, GameExitEventArgs::Create());
}

void MemoryMazeManager::InitGame(const std::any& userData) {
  if (!LoadMapData()) {
    LeaveWithoutMaps();
    return;
  }
  GamingManager<MemoryMazeManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  // Has to be known before CreatePlayer, which copies it into the data of each new runner.
  _playerMoveSpeedScale = Entry(_tuning.playerMoveSpeedScales, DifficultyEntry(cacheGamingData->gameAIType), 1);
  if (context().HasUIForm(kViewFormId)) context().CloseUIForm(kViewFormId);
  context().OpenUIForm(kViewFormId, cacheGamingData);
  _playerCount = GameCommonUtils::GetPlayerAndAICount(cacheGamingData->playerCountType);
  _winPlayerEntity = nullptr;
  // The map goes before the runners: StartPosition takes its cells from the grid and would answer
  // (0, 0, 0) without one.
  CreateMap();
  CreatePlayer(*cacheGamingData);
  Vorn::VornDebug::Info(TAG, "初始化游戏~");
}

void MemoryMazeManager::CreateMap() {
  CreateOrUpdateGrid();
  auto data = std::make_shared<MemoryMazeMapEntityData>();
  data->FloorTilePrefab = floorTilePrefab;
  data->Grid = _grid.get();
  data->MaskTimeIntervals = _tuning.maskTimeIntervals;
  _mapEntityId = MatchEntities::Show<MemoryMazeMapEntity>(mapPath, data);
}

// The grid object is made once and refilled for later matches, so the raw pointer CreateMap gives
// to the floor's data stays good across a restart. A cell is 6.4 / 11, about 0.58, wide.
void MemoryMazeManager::CreateOrUpdateGrid() {
  if (_grid == nullptr) {
    _grid = std::make_unique<XZGrid>(Cols, Rows, MapWidth / Cols, engine::Vector3(-3.2f, 0, -4.4f));
  } else {
    _grid->Reset();
  }
  if (_mapData.Datas.empty()) return;
  // The result is used as an index as it stands, so this needs Range to leave out its upper end.
  _currentMapIndex = engine::Random::Range(0, static_cast<int>(_mapData.Datas.size()));
  Vorn::VornDebug::Info(TAG, VornString::Format("使用地图：{0}", _currentMapIndex));
  _currentMapData = _mapData.Datas[static_cast<size_t>(_currentMapIndex)];
  _grid->Fill(_currentMapData.ItemValues);
  engine::Trace::Emit("maze_map", {{"map", _currentMapIndex}, {"length", _currentMapData.Length}});
}

// Seats outside 1 to 4, or a call before the grid exists, get the world origin.
engine::Vector3 MemoryMazeManager::StartPosition(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > 4 || _grid == nullptr) return {0, 0, 0};
  const MemoryMazeCell c = MemoryMazeMaps::StartCells[static_cast<size_t>(playerIndex - 1)];
  return _grid->GetWorldCenterPosition(c.x, c.y);
}

// A seat is served in one of three ways: a runner already registered is reset, data already held
// is shown again, and otherwise new data is made. Data sits at index p - 1, which relies on the
// seats coming in order from 1.
void MemoryMazeManager::CreatePlayer(const GamingData& gamingData) {
  for (const Seat& s : MatchSeats(gamingData, _playerCount)) {
    const int p = s.index;
    if (MemoryMazePlayerEntity* runner = GetPlayer(p)) {
      runner->ResetPlayer();
      continue;
    }
    std::shared_ptr<MemoryMazePlayerEntityData> data;
    if (static_cast<int>(_playerEntityDatas.size()) >= p) {
      data = _playerEntityDatas[static_cast<size_t>(p - 1)];
    } else {
      data = std::make_shared<MemoryMazePlayerEntityData>();
      data->playerIndex = p;
      data->playerTeamIndex = s.team;
      data->aiType = s.aiType;
      data->playerMoveSpeedScale = _playerMoveSpeedScale;
      data->SetPosition(StartPosition(p));
      // Seats 2 and 4 start at the far end, turned towards the near one.
      if (p == 2 || p == 4) data->SetRotation(engine::Quat::Euler(0, 180, 0));
      _playerEntityDatas.push_back(data);
    }
    MatchEntities::Show<MemoryMazePlayerEntity>(playerPath, data);
  }
}

void MemoryMazeManager::OnPlayerLoaded(int playerIndex, MemoryMazePlayerEntity* playerEntity) {
  _playerEntityDic.Register(playerIndex, playerEntity);
}

bool MemoryMazeManager::IsValid(const MemoryMazePlayerEntity* entity) const {
  if (entity == nullptr || _grid == nullptr) return false;
  engine::Vector3 position = entity->transform()->position();
  // Contains is asked first, so GetValue only sees positions inside the grid.
  return _grid->Contains(position) && _grid->GetValue(position) == 1;
}

void MemoryMazeManager::OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) {
  BaseGamingManager::OnPlayerJoystickMove(playerIndex, moveVector);
  MemoryMazePlayerEntity* runner = GetPlayer(playerIndex);
  if (!isGaming || runner == nullptr || runner->isDeath) return;
  // Normalising makes the stick's tilt irrelevant to speed: (0.3, 0.4) becomes (0.6, 0.8) and m is
  // 1, as for a full push. A released stick gives 0, which stops the runner and leaves its facing
  // as it was.
  engine::Vector2 direction =
      engine::Mathf::Magnitude(moveVector) > 1e-5f ? engine::Mathf::Normalized(moveVector) : engine::Vector2(0, 0);
  float m = engine::Mathf::Magnitude(direction);
  if (m > 0.05f) runner->transform()->SetRotation(engine::Quat::LookRotation({moveVector.x, 0, moveVector.y}));
  runner->moveSpeed = m;
}

// The fall test comes before the diamond test, and a runner that falls is passed over for the rest
// of the frame. Seats are taken in ascending order, so when two runners reach the diamond in the
// same frame the lower seat wins.
void MemoryMazeManager::Update() {
  if (!isGaming || _grid == nullptr) return;
  for (int p = 1; p <= _playerCount; ++p) {
    MemoryMazePlayerEntity* runner = GetPlayer(p);
    if (runner == nullptr || runner->isDeath) continue;
    if (!IsValid(runner)) {
      runner->Die();
      continue;
    }
    int x = 0, y = 0;
    _grid->GetIndex(runner->transform()->position(), x, y);
    if (x == DiamondX && y == DiamondY) {
      OnGameWin(runner);
      return;  // one winner: the first seat in the diamond cell
    }
  }
}

// Losers are grouped by progress, the map's Length minus the steps still to go: with Length 20 and
// 8 steps left it is 12. A runner that is dead at this moment has 0. Equal progress shares a rank
// and no rank is left out afterwards, so progress of 12, 12 and 5 gives ranks 2, 2 and 3. The
// winner's row carries the full Length as its score.
void MemoryMazeManager::OnGameWin(MemoryMazePlayerEntity* winPlayer) {
  std::vector<GameResultData> rows;
  // Progress of each losing seat, and the seats of each progress in order of first use.
  std::vector<std::pair<int, std::vector<MemoryMazePlayerEntity*>>> groups;
  for (int p = 1; p <= _playerCount; ++p) {
    MemoryMazePlayerEntity* runner = GetPlayer(p);
    if (runner == nullptr) continue;
    runner->Stop();
    if (runner == winPlayer) {
      rows.push_back({1, "", true, p, GameScoreType::Score, _currentMapData.Length, runner->aitype});
      continue;
    }
    int progress = 0;
    if (!runner->isDeath) {
      int x = 0, y = 0;
      _grid->GetIndex(runner->transform()->position(), x, y);
      int steps = ShortestPathLength(x, y, DiamondX, DiamondY);
      // On a cell without a walk (a hole it has just entered) it counts as fallen.
      progress = steps < 0 ? 0 : _currentMapData.Length - steps;
    }
    auto group = std::find_if(groups.begin(), groups.end(), [progress](const auto& g) { return g.first == progress; });
    if (group == groups.end()) {
      groups.push_back({progress, {runner}});
    } else {
      group->second.push_back(runner);
    }
  }
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  int rank = 1;
  for (const auto& [progress, runners] : groups) {
    ++rank;
    for (MemoryMazePlayerEntity* runner : runners)
      rows.push_back({rank, "", false, runner->playerIndex, GameScoreType::Score, progress, runner->aitype});
  }
  // Recorded before EndMatch, because the achievement and daily task methods add nothing while it
  // is null.
  _winPlayerEntity = winPlayer;
  engine::Trace::Emit("maze_win", {{"seat", winPlayer->playerIndex}, {"falls", winPlayer->deathCount}});
  EndMatch(rows, winPlayer->teamIndex);
}

void MemoryMazeManager::GameEnd(int winTeamIndex) {
  Vorn::VornDebug::Info(TAG, "游戏结束");
  BaseGamingManager::GameEnd(winTeamIndex);
}

// Without a grid the answer is -1, which OnGameWin treats like a cell with no walk to the diamond.
int MemoryMazeManager::ShortestPathLength(int x, int y, int targetX, int targetY) const {
  if (_grid == nullptr) return -1;
  return MemoryMazePath::Length(*_grid, x, y, targetX, targetY);
}

std::vector<engine::Vector3> MemoryMazeManager::GetShortestPath(engine::Vector3 position) const {
  std::vector<engine::Vector3> points;
  if (_grid == nullptr) return points;
  int x = 0, y = 0;
  _grid->GetIndex(position, x, y);
  for (const MemoryMazeCell& c : MemoryMazePath::Walk(*_grid, x, y, DiamondX, DiamondY))
    points.push_back(_grid->GetWorldCenterPosition(c.x, c.y));
  return points;
}

// The IsValid used here is the one that takes a cell: it checks the bounds and not the cell's
// value, which is how a hole can be chosen. From corner (0, 0) the choice is between (1, 0) and
// (0, 1).
engine::Vector3 MemoryMazeManager::GetAiRandomPosition(engine::Vector3 position) const {
  if (_grid == nullptr) return position;
  int i = 0, j = 0;
  _grid->GetIndex(position, i, j);
  std::vector<MemoryMazeCell> around;
  for (const MemoryMazeCell& c : {MemoryMazeCell{i + 1, j}, {i - 1, j}, {i, j + 1}, {i, j - 1}}) {
    if (IsValid(c.x, c.y)) around.push_back(c);
  }
  if (around.empty()) return position;
  const MemoryMazeCell c = around[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(around.size())))];
  return _grid->GetWorldCenterPosition(c.x, c.y);
}

// With no tuning entry a computer runner decides once a second, and its chance of 1 keeps it on
// its walk.
float MemoryMazeManager::aiDeterminedTime(GameAIType level) const {
  return Entry(_tuning.aiDeterminedTime, DifficultyEntry(level), 1);
}

float MemoryMazeManager::aiDeterminedProbability(GameAIType level) const {
  return Entry(_tuning.aiDeterminedProbability, DifficultyEntry(level), 1);
}

// Counts only for a human winner; a computer winner's aitype is not NotAI.
void MemoryMazeManager::AddUpdateAchievementData() {
  if (_winPlayerEntity == nullptr || _winPlayerEntity->aitype != GameAIType::NotAI) return;
  if (_winPlayerEntity->collisionPlayerDeath) AddAchievenmentData(kAchievementBumpedIntoHole, 1);
  // The mask first grows for MapBreathTime and then waits the first interval, so the first breath
  // starts at their sum. With a wait of 10 and a breath time of 3, a win at 12.9 s counts and one
  // at 13 s does not; the 1e-4 added below keeps rounding from letting the latter in.
  const float firstWait = _tuning.maskTimeIntervals.empty() ? 0 : _tuning.maskTimeIntervals[0];
  // In double: a win in the frame at exactly the first breath's start is not before it.
  const double played = engine::Time::timeAsDouble() - static_cast<double>(GetGameStartTime());
  if (played + 1e-4 < static_cast<double>(firstWait + MapBreathTime))
    AddAchievenmentData(kAchievementBeforeFirstBreath, 1);
}

void MemoryMazeManager::AddUpdateDailyTaskData() {
  if (_winPlayerEntity == nullptr || _winPlayerEntity->aitype != GameAIType::NotAI) return;
  if (_winPlayerEntity->deathCount == 0) {
    for (int task : kDailyTasksNoFall) AddDailyTaskData(task, 1);
  }
  // These tasks are told the number of falls in either case, 0 included.
  for (int task : kDailyTasksFalls) AddDailyTaskData(task, 1, _winPlayerEntity->deathCount);
}

void MemoryMazeManager::GameRestart() {
  // The new map has to be in the grid before ResetMap, which shows or hides tiles by the grid's
  // values.
  CreateOrUpdateGrid();
  if (_mapEntity != nullptr) _mapEntity->ResetMap();
  for (const auto& [seat, runner] : _playerEntityDic.entries()) runner->ResetPlayer();
  _winPlayerEntity = nullptr;
  FireControllerRelayout();
  BaseGamingManager::GameRestart();
  Vorn::VornDebug::Info(TAG, "游戏重新开始");
}

// Clearing the data makes the next CreatePlayer build it afresh with that match's teams, levels
// and speed scale. The grid and the maps read from the file are kept for the next match.
void MemoryMazeManager::HideMatch() {
  _playerEntityDic.HideAll();
  if (_mapEntityId != 0) MatchEntities::Hide(_mapEntityId);
  _mapEntityId = 0;
  _mapEntity = nullptr;
  _playerEntityDatas.clear();
  _winPlayerEntity = nullptr;
}

void MemoryMazeManager::ExitGame() {
  BaseGamingManager::ExitGame();
  HideMatch();
  if (context().HasUIForm(kViewFormId)) context().CloseUIForm(kViewFormId);
}

}  // namespace Vorn::Main
