/*
 * Builds the match in stages and keeps the score as cells change hands. InitGame opens the HUD and
 * asks for the map; the grid, the areas and the painters follow when the map reports to
 * OnMapLoaded. During play Update paints under each moving painter and claims cells through
 * SetDrawResult, and the grid answers a changed cell with OnGridValueChanged. That callback keeps
 * scores, area counts and the seats' cell lists in step, and the target queries and the result
 * read from them.
 */
#include "games/floor/Coloring/ColoringManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "framework/VornDebug.h"
#include "games/floor/Coloring/ColoringMapEntity.h"
#include "games/floor/Coloring/ColoringMapEntityData.h"
#include "games/floor/Coloring/ColoringPlayerEntity.h"
#include "games/floor/Coloring/ColoringPlayerEntityData.h"
#include "games/floor/Coloring/ColoringView.h"
#include "games/floor/Coloring/paint/PaintableCanvas.h"
#include "match/GameCommonUtils.h"
#include "match/MatchServices.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "match/kit/MatchResults.h"
#include "match/kit/MatchSeats.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::ColoringView);

// Achievements and daily tasks this game reports.
constexpr int kAchievementScore = 40;
constexpr int kAchievementLimit = 41;
// Reported with the cells of all seats added together, whoever wins.
constexpr int kTotalTasks[] = {97, 98, 99};
// Reported only when a human seat wins, and then only for a lead within the task's limit.
constexpr int kMarginTasks[] = {100, 101, 102};

// ColorPositions returns a reference, so an unknown seat needs an empty list that outlives the
// call.
const std::vector<engine::Vector3> kNoPositions;

}  // namespace

ColoringManager::ColoringManager() {
  for (int seat = 1; seat <= 4; ++seat) _playerColorPositionDict[seat];
}

void ColoringManager::InitGame(const std::any& userData) {
  GamingManager<ColoringManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  // Entry 2 serves Hard and any level other than Easy and Medium.
  size_t speedEntry = 2;
  if (cacheGamingData->gameAIType == GameAIType::Easy) speedEntry = 0;
  if (cacheGamingData->gameAIType == GameAIType::Medium) speedEntry = 1;
  // The tuning holds three entries; a template with fewer keeps the painters' own speed.
  _playerMoveSpeedScale = speedEntry < playerMoveSpeedScales.size() ? playerMoveSpeedScales[speedEntry] : 1;
  context().OpenUIForm(kViewFormId, cacheGamingData);
  // The count comes before ResetScore, which sizes the scores by it, and the map comes last,
  // because OnMapLoaded creates the painters from the count and the speed scale set here.
  _playerCount = GameCommonUtils::GetPlayerAndAICount(cacheGamingData->playerCountType);
  ResetScore();
  CreateMap();
  Vorn::VornDebug::Info(TAG, "初始化游戏~");
}

void ColoringManager::ResetScore() { _playerScores.assign(static_cast<size_t>(std::max(_playerCount, 0)), 0); }

void ColoringManager::CreateMap() {
  auto data = std::make_shared<ColoringMapEntityData>();
  data->CanvasPrefab = canvasPrefab;
  data->BrushScale = brushScale;
  _mapEntityId = MatchEntities::Show<ColoringMapEntity>(coloringMapPath, data);
}

// _map is set first, as both following steps read it: the grid takes its origin from the canvas,
// and the painters take their spawn points.
void ColoringManager::OnMapLoaded(ColoringMapEntity* mapEntity) {
  _map = mapEntity;
  CreateOrUpdateGrid();
  if (cacheGamingData != nullptr) CreatePlayer(*cacheGamingData);
}

void ColoringManager::CreateOrUpdateGrid() {
  if (_grid == nullptr) {
    if (_map == nullptr) return;
    engine::Vector3 canvas = _map->CanvasPosition();
    engine::Vector2 size = _map->CanvasSize();
    // The origin is the corner with the lowest x and z, not the middle: a 6 x 9.4 canvas centred
    // on x = 0, z = 0 gives -3 and -4.7. The height comes from the first spawn point.
    engine::Vector3 origin{canvas.x - size.x / 2, _map->GetSpawnPosition(1).y, canvas.z - size.y / 2};
    _grid = std::make_unique<XZGrid>(gridWidth, gridHeight, gridCellSize, origin);
    _grid->OnGridValueChanged = [this](int i, int j, int oldValue, int newValue) {
      OnGridValueChanged(i, j, oldValue, newValue);
    };
  } else {
    _grid->Reset();
  }
  // The centres, the cell numbers beside them and the slot of each cell describe the same
  // holdings, so the three are emptied together. A slot left over would point into a list that no
  // longer holds the cell.
  for (auto& [seat, positions] : _playerColorPositionDict) positions.clear();
  for (std::vector<size_t>& cells : _playerColorCells) cells.clear();
  _cellSlot.assign(static_cast<size_t>(_grid->Width()) * static_cast<size_t>(_grid->Height()), -1);

  // The areas are laid out once; later calls keep their centres and sizes and clear just the
  // owners and counts.
  if (!_colorAreas.empty()) {
    for (ColoringArea& area : _colorAreas) area.Reset();
    return;
  }
  int width = _grid->Width(), height = _grid->Height();
  // Rounds up, so a partial area at the end still counts: 30 cells give (30 + 4) / 5 = 6 columns
  // and 47 give (47 + 4) / 5 = 10 rows.
  int columns = (width + AreaCellCount - 1) / AreaCellCount;
  _areaRows = (height + AreaCellCount - 1) / AreaCellCount;
  float s = AreaCellCount * _grid->CellSize();
  engine::Vector3 origin = _grid->OriginPosition();
  // The remainder is the size of the last area, with 0 meaning a full one: 30 % 5 = 0 gives 5
  // cells, 47 % 5 = 2 gives 2.
  int lastWidth = width % AreaCellCount == 0 ? AreaCellCount : width % AreaCellCount;
  int lastHeight = height % AreaCellCount == 0 ? AreaCellCount : height % AreaCellCount;
  // The order matters: areas are appended along z within each column, and AreaIndexOf computes its
  // index from that layout.
  for (int ix = 0; ix < columns; ++ix) {
    for (int iz = 0; iz < _areaRows; ++iz) {
      ColoringArea area;
      area.Position = {origin.x + s / 2 + s * static_cast<float>(ix), origin.y,
                       origin.z + s / 2 + s * static_cast<float>(iz)};
      int w = ix == columns - 1 ? lastWidth : AreaCellCount;
      int h = iz == _areaRows - 1 ? lastHeight : AreaCellCount;
      // An area in the last row has 5 x 2 = 10 cells, so a seat needs 6 of them to own it.
      area.TotalCount = w * h;
      _colorAreas.push_back(area);
    }
  }
}

int ColoringManager::AreaIndexOf(int i, int j) const {
  if (_colorAreas.empty()) return -1;
  // Divisions truncate towards zero, so a point just outside the grid tests the area beside it.
  int index = j / AreaCellCount + _areaRows * (i / AreaCellCount);
  return std::clamp(index, 0, static_cast<int>(_colorAreas.size()) - 1);
}

void ColoringManager::CreatePlayer(const GamingData& gamingData) {
  for (const Seat& s : MatchSeats(gamingData, _playerCount)) {
    const int p = s.index;
    if (ColoringPlayerEntity* painter = GetPlayer(p)) {
      painter->ResetPlayer();
      continue;
    }
    std::shared_ptr<ColoringPlayerEntityData> data;
    // Data from an earlier call is reused, with its seat, team and level. The lookup by p - 1
    // relies on the seats being added in order from 1.
    if (static_cast<int>(_playerEntityDatas.size()) >= p) {
      data = _playerEntityDatas[static_cast<size_t>(p - 1)];
    } else {
      data = std::make_shared<ColoringPlayerEntityData>();
      data->playerIndex = p;
      data->playerTeamIndex = s.team;
      data->playerMoveSpeedScale = _playerMoveSpeedScale;
      data->aiType = s.aiType;
      if (_map != nullptr) data->SetPosition(_map->GetSpawnPosition(p));
      // Seats 2 and 4 start at the far end, turned towards the near one.
      if (p == 2 || p == 4) data->SetRotation(engine::Quat::Euler(0, 180, 0));
      _playerEntityDatas.push_back(data);
    }
    MatchEntities::Show<ColoringPlayerEntity>(coloringPlayerPath, data);
  }
}

void ColoringManager::OnPlayerLoaded(int playerIndex, ColoringPlayerEntity* playerEntity) {
  _playerEntityDic.Register(playerIndex, playerEntity);
}

void ColoringManager::OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) {
  BaseGamingManager::OnPlayerJoystickMove(playerIndex, moveVector);
  if (!isGaming) return;
  ColoringPlayerEntity* painter = GetPlayer(playerIndex);
  if (painter == nullptr) return;
  // Normalizing makes the speed all or nothing: a stick at (0.3, 0.4) becomes (0.6, 0.8), of
  // length 1, and a centred stick gives 0.
  engine::Vector2 direction = engine::Mathf::Normalized(moveVector);
  float m = engine::Mathf::Magnitude(direction);
  // A centred stick has no direction to look in, so the painter keeps its rotation. Otherwise each
  // call turns it about a fifth of the remaining way, which makes the turn quick at first and then
  // slower.
  if (m > 0.05f) {
    engine::Transform* t = painter->transform();
    engine::Quaternion look = engine::Quat::LookRotation(engine::Vector3(moveVector.x, 0, moveVector.y));
    t->SetRotation(engine::Quat::Lerp(t->rotation(), look, 0.2f));
  }
  painter->moveSpeed = m;
}

float ColoringManager::ClaimRadius() const {
  PaintableCanvas* canvas = _map != nullptr ? _map->DrawCanvas() : nullptr;
  return canvas != nullptr ? canvas->BrushSizeInMetre().x * 0.5f - 0.1f : -1;
}

void ColoringManager::Update() {
  if (!isGaming || _map == nullptr) return;
  PaintableCanvas* canvas = _map->DrawCanvas();
  float r = ClaimRadius();
  // Seats are handled in rising order, so when two painters claim the same cell in one frame the
  // higher seat keeps it.
  for (int p = 1; p <= _playerCount; ++p) {
    ColoringPlayerEntity* painter = GetPlayer(p);
    if (painter == nullptr || !painter->IsMoving) continue;
    engine::Vector3 brush = painter->BrushPosition();
    if (canvas != nullptr) canvas->Draw(brush, {0, -1, 0}, GameCommonUtils::GetPlayerNoAlphaColor(p));
    SetDrawResult(brush, r, p);
  }
}

void ColoringManager::SetDrawResult(engine::Vector3 brushPosition, float r, int value) {
  if (_grid == nullptr || !(r > 0)) return;
  int ci = 0, cj = 0, i0 = 0, j0 = 0, i1 = 0, j1 = 0;
  // The centre cell is looked up apart from the two corners because distances are measured from
  // its centre, not from the brush point. The corners merely bound the loops.
  _grid->GetIndex(brushPosition, ci, cj);
  _grid->GetIndex(brushPosition - engine::Vector3(r, 0, r), i0, j0);
  _grid->GetIndex(brushPosition + engine::Vector3(r, 0, r), i1, j1);
  // Cells outside the grid are ignored by SetValue; the loops skip them up front.
  i0 = std::max(i0, 0);
  j0 = std::max(j0, 0);
  i1 = std::min(i1, _grid->Width() - 1);
  j1 = std::min(j1, _grid->Height() - 1);
  engine::Vector3 centre = _grid->GetWorldCenterPosition(ci, cj);
  for (int i = i0; i <= i1; ++i) {
    for (int j = j0; j <= j1; ++j) {
      // With r = 0.3 and cells of 0.2, the neighbours at 0.2 and the diagonal ones at about 0.28
      // are claimed, but not those at 0.4: a block of 3 x 3 cells.
      if (engine::Mathf::Distance(_grid->GetWorldCenterPosition(i, j), centre) < r) _grid->SetValue(i, j, value);
    }
  }
}

// Moves one cell from its old holder to its new one. The loss is booked before the gain, as both
// use the cell's single slot entry: the first part ends by setting it to -1, the second writes the
// new place.
void ColoringManager::OnGridValueChanged(int i, int j, int oldValue, int newValue) {
  if (oldValue == newValue) return;
  // An unclaimed cell has value 0 and fails this test, so a first claim skips the loss. The bound
  // of 4 matches the fixed arrays for counts and cells.
  auto seatOk = [this](int seat) { return seat >= 1 && seat <= static_cast<int>(_playerScores.size()) && seat <= 4; };
  int areaIndex = AreaIndexOf(i, j);
  ColoringArea* area = areaIndex >= 0 ? &_colorAreas[static_cast<size_t>(areaIndex)] : nullptr;
  // Numbers the cells row by row along x: in a grid 30 wide, cell (2, 3) is 3 * 30 + 2 = 92.
  size_t cell = static_cast<size_t>(j) * static_cast<size_t>(_grid->Width()) + static_cast<size_t>(i);
  if (seatOk(oldValue)) {
    _playerScores[static_cast<size_t>(oldValue - 1)] -= 1;
    if (area != nullptr) area->ColorCounts[static_cast<size_t>(oldValue - 1)] -= 1;
    // The cell's centre leaves the seat's list; the last entry takes its slot, so a removal costs
    // the same however many cells the seat holds.
    std::vector<engine::Vector3>& positions = _playerColorPositionDict[oldValue];
    std::vector<size_t>& cells = _playerColorCells[static_cast<size_t>(oldValue - 1)];
    int slot = _cellSlot[cell];
    if (slot >= 0 && slot < static_cast<int>(positions.size())) {
      // Removing A from [A, B, C] leaves [C, B], and C's slot must change to 0 with it. If the
      // removed cell is itself the last entry, it is copied onto itself, and the -1 written
      // afterwards clears its slot.
      positions[static_cast<size_t>(slot)] = positions.back();
      cells[static_cast<size_t>(slot)] = cells.back();
      _cellSlot[cells[static_cast<size_t>(slot)]] = slot;
      positions.pop_back();
      cells.pop_back();
    }
    _cellSlot[cell] = -1;
  }
  if (seatOk(newValue)) {
    _playerScores[static_cast<size_t>(newValue - 1)] += 1;
    std::vector<engine::Vector3>& positions = _playerColorPositionDict[newValue];
    // Taken before the push, so the size is the index the new entry will get.
    _cellSlot[cell] = static_cast<int>(positions.size());
    positions.push_back(_grid->GetWorldCenterPosition(i, j));
    _playerColorCells[static_cast<size_t>(newValue - 1)].push_back(cell);
    if (area != nullptr) {
      area->ColorCounts[static_cast<size_t>(newValue - 1)] += 1;
      // Ownership is tested after a gain alone, since a loss cannot lift a seat over half.
      area->UpdatePlayerIndex();
    }
  }
  // The HUD reads every score from the manager; the event carries nothing.
  context().Fire(this, ScoreChangeEventArgs::Create(0, 0));
}

const std::vector<engine::Vector3>& ColoringManager::ColorPositions(int playerIndex) const {
  auto it = _playerColorPositionDict.find(playerIndex);
  return it == _playerColorPositionDict.end() ? kNoPositions : it->second;
}

int ColoringManager::GetScore(int playIndex) const {
  if (playIndex < 1 || playIndex > static_cast<int>(_playerScores.size())) return -1;
  return _playerScores[static_cast<size_t>(playIndex - 1)];
}

std::vector<std::pair<int, int>> ColoringManager::SortByScore(const std::vector<int>& scores) {
  std::vector<std::pair<int, int>> pairs;
  for (size_t k = 0; k < scores.size(); ++k) pairs.emplace_back(static_cast<int>(k) + 1, scores[k]);
  auto exchangeIfLater = [&pairs](size_t a, size_t b) {
    // The strict comparison leaves a pair of equal scores as it is; seats change places only
    // through a higher score.
    if (pairs[b].second > pairs[a].second) std::swap(pairs[a], pairs[b]);
  };
  // The platform's list sort orders two and three entries by compare-exchange steps, which can
  // move a seat past another of equal score; four or more go through an insertion sort, which
  // keeps equal scores in seat order.
  if (pairs.size() == 2) {
    exchangeIfLater(0, 1);
  } else if (pairs.size() == 3) {
    // Scores of 5, 5 and 9 show the effect: seat 3 swaps with seat 1 in the second step, and the
    // order becomes 3, 2, 1, with seat 2 ahead of seat 1 on equal scores.
    exchangeIfLater(0, 1);
    exchangeIfLater(0, 2);
    exchangeIfLater(1, 2);
  } else {
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  }
  return pairs;
}

void ColoringManager::CheckGameResult() {
  if (!isGaming) return;  // the result is taken once per play
  std::vector<std::pair<int, int>> order = SortByScore(_playerScores);
  std::vector<ScoreEntry> entries;
  for (const auto& [seat, score] : order) {
    ColoringPlayerEntity* painter = GetPlayer(seat);
    entries.push_back({seat, score, painter != nullptr ? painter->aiType : GameAIType::NotAI});
  }
  // The entries are in result order already; RankByScore keeps that order and numbers them.
  _winPlayerIndex = order.empty() ? 0 : order.front().first;
  EndMatch(RankByScore(entries), _winPlayerIndex);
}

// Areas without an owner count as targets too, as their index 0 differs from a seat's number.
engine::Vector3 ColoringManager::GetAIRandomTargetPosition(int playIndex) const {
  std::vector<const ColoringArea*> others;
  for (const ColoringArea& area : _colorAreas) {
    if (area.PlayerIndex != playIndex) others.push_back(&area);
  }
  if (others.empty()) {
    // Every area is the seat's own: any area of the floor will do.
    if (_colorAreas.empty()) return {0, 0, 0};
    return _colorAreas[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_colorAreas.size())))].Position;
  }
  return others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))]->Position;
}

engine::Vector3 ColoringManager::GetMaxAreaPlayerRandomPosition(int playerIndex) const {
  std::vector<std::pair<int, int>> order = SortByScore(_playerScores);
  if (order.empty()) return {0, 0, 0};
  int leader = order[0].first;
  // A leading seat goes after the runner-up instead of its own cells. If the chosen seat holds no
  // cells, the target is the world origin.
  if (leader == playerIndex && order.size() > 1) leader = order[1].first;
  const std::vector<engine::Vector3>& cells = ColorPositions(leader);
  if (cells.empty()) return {0, 0, 0};
  return cells[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
}

// Scans the areas for the closest centre, leaving out those the seat owns. When it owns them all,
// the result is the world origin.
engine::Vector3 ColoringManager::GetAINearestPosition(int playerIndex, engine::Vector3 currentPos) const {
  const ColoringArea* best = nullptr;
  float bestDistance = 0;
  for (const ColoringArea& area : _colorAreas) {
    if (area.PlayerIndex == playerIndex) continue;
    float distance = engine::Mathf::Distance(currentPos, area.Position);
    if (best == nullptr || bestDistance == 0 || bestDistance > distance) {
      best = &area;
      bestDistance = distance;
    }
  }
  return best != nullptr ? best->Position : engine::Vector3(0, 0, 0);
}

bool ColoringManager::IsInPlayerColorArea(int playerIndex, engine::Vector3 currentPos) const {
  if (_grid == nullptr || _colorAreas.empty()) return false;
  int i = 0, j = 0;
  _grid->GetIndex(currentPos, i, j);
  // The check above rules out an index of -1, and a position off the grid is judged by an area at
  // the border.
  return _colorAreas[static_cast<size_t>(AreaIndexOf(i, j))].PlayerIndex == playerIndex;
}

// Scores, grid, floor, painters and HUD are cleared before the base class restarts. The painters
// and the map stay and are reset in place, so nothing has to load again.
void ColoringManager::GameRestart() {
  ResetScore();
  CreateOrUpdateGrid();
  if (_map != nullptr) _map->ResetMap();
  for (const auto& [seat, painter] : _playerEntityDic.entries()) painter->ResetPlayer();
  if (auto* view = dynamic_cast<ColoringView*>(context().GetUIForm(kViewFormId))) view->ResetItem();
  FireControllerRelayout();
  BaseGamingManager::GameRestart();
  Vorn::VornDebug::Info(TAG, "游戏重新开始");
}

void ColoringManager::ExitGame() {
  BaseGamingManager::ExitGame();
  _playerEntityDic.HideAll();
  if (_mapEntityId != 0) MatchEntities::Hide(_mapEntityId);
  // An id of 0 marks that no map is shown, so a second call does not hide it again.
  _mapEntityId = 0;
  _map = nullptr;
  // Dropping the data lets the next match give its seats fresh teams, levels and speeds;
  // CreatePlayer would otherwise reuse the old entries.
  _playerEntityDatas.clear();
  context().CloseUIForm(kViewFormId);
}

bool ColoringManager::IsHumanSeat(int playerIndex) const {
  ColoringPlayerEntity* painter = GetPlayer(playerIndex);
  return painter != nullptr && painter->aiType == GameAIType::NotAI;
}

void ColoringManager::AddUpdateAchievementData() {
  if (_winPlayerIndex != 1) return;
  int score = GetScore(1);
  AddAchievenmentData(kAchievementScore, 1, score);
  // The limit is an upper bound: with a limit of 300, a win with 300 cells counts and one with 301
  // does not.
  if (context().progression().GetAchievementLimit(kAchievementLimit) >= score)
    AddAchievenmentData(kAchievementLimit, 1);
}

void ColoringManager::AddUpdateDailyTaskData() {
  int total = 0;
  for (int score : _playerScores) total += score;
  for (int task : kTotalTasks) AddDailyTaskData(task, 1, total);
  if (!IsHumanSeat(_winPlayerIndex) || _playerScores.empty()) return;
  // Finds the highest score below the top one, so seats tied for the lead are passed over: 9, 9
  // and 5 give a second of 5 and a lead of 4. The flag is needed because 0 is a valid second
  // score.
  int top = *std::max_element(_playerScores.begin(), _playerScores.end());
  bool hasSecond = false;
  int second = 0;
  for (int score : _playerScores) {
    if (score < top && (!hasSecond || score > second)) {
      second = score;
      hasSecond = true;
    }
  }
  // With every score equal there is no second score, and the tasks count.
  for (int task : kMarginTasks) {
    if (!hasSecond || context().progression().GetDailyTaskLimit(task) >= top - second) AddDailyTaskData(task, 1);
  }
}

}  // namespace Vorn::Main
