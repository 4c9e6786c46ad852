/*
 * Carries a match from the choice of map to its result. InitGame shows a map, whose entity hands
 * its cities back through OnMapEntityLoaded; that call assigns the sides and, on the first load,
 * opens the HUD and attaches the computer players. StartGame then sets cities and computer players
 * going, and HoldCenterFinish ranks the sides and ends the match. A restart either loads another
 * map or resets the current one, and both ways meet in OnGameRestart. City pointers belong to the
 * map on show, so they are replaced on each load and dropped in ExitGame.
 */
#include "games/aim/KingdomWars/KingdomWarsManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "framework/EntityExtensionBase.h"
#include "games/aim/KingdomWars/KingdomWarsAI.h"
#include "games/aim/KingdomWars/KingdomWarsCityLogic.h"
#include "games/aim/KingdomWars/KingdomWarsMapData.h"
#include "games/aim/KingdomWars/KingdomWarsMapEntity.h"
#include "games/aim/KingdomWars/KingdomWarsSoldierEntity.h"
#include "games/aim/KingdomWars/KingdomWarsView.h"
#include "match/EntityExtension.h"
#include "match/GameControllerViewData.h"
#include "match/events/GameExitEventArgs.h"
#include "match/events/SetControllerViewEventArgs.h"
#include "match/kit/ComputerSeat.h"
#include "match/kit/MatchSeats.h"
#include "shell/SoundID.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kViewFormId = static_cast<int>(UIFormId::KingdomWarsView);
constexpr float kSoundGap = 5;

// Achievements and daily tasks this game reports.
constexpr int kAchievementFastWin = 24;
constexpr int kAchievementGarrison = 25;
constexpr int kAchievementCentreRinged = 26;
constexpr int kAchievementCentreWin = 56;
constexpr int kDailyPoints[] = {61, 62, 63};
constexpr int kDailyCapitalEntered[] = {64, 65, 66};

// Counts the seats straight from the untyped argument, before the base class has been given it.
// Another type or a null pointer counts as 0.
int SidesOf(const std::any& userData) {
  const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData);
  return data != nullptr && *data != nullptr ? MatchSeats(**data).size() : 0;
}

}  // namespace

std::string KingdomWarsManager::kingdomWarsMapPath(int mapID) {
  return "Assets/GameMain/VResources/Modules/KingdomWars/Templates/KingdomWarsMap" + std::to_string(mapID) + ".tpl";
}

// ---------------------------------------------------------------------------------------------
// The match's life

bool KingdomWarsManager::MapFits(int mapID) const {
  // Map numbers start at 1, so map 3 reads entry 2; the range test has to come before the lookup.
  if (mapID < 1 || mapID > static_cast<int>(mapCapitals.size())) return false;
  const int capitals = mapCapitals[static_cast<size_t>(mapID - 1)];
  const int need = cacheGamingData != nullptr ? MatchSeats(*cacheGamingData).size() : 1;
  // The test above zero is needed as well: with no seats, a failed map's 0 would otherwise satisfy
  // the comparison.
  return capitals > 0 && capitals >= need;
}

// If four sides play and the drawn map 3 has two capitals, a warning is logged and map 1 is tested
// instead. A drawn map 1 that fails gives no warning here, since there is no other map to turn to.
int KingdomWarsManager::ChooseMap(int drawn) const {
  if (MapFits(drawn)) return drawn;
  if (drawn != 1) {
    engine::Log::Warning("KingdomWars: map " + std::to_string(drawn) +
                         " cannot be shown for this match (it failed its checks or has too few capitals); map 1 is "
                         "used.");
  }
  return MapFits(1) ? 1 : 0;
}

void KingdomWarsManager::LeaveWithoutMap() {
  engine::Log::Error("KingdomWars: map 1 cannot be shown for this match; the match cannot start.");
  // The match data and the running flag are cleared before the exit event is fired, so its
  // listeners find no match in progress.
  cacheGamingData = nullptr;
  isGaming = false;
  context().ShowMessage(context().GetText("KingdomWars/MapError"));
  context().Fire(this, GameExitEventArgs::Create());
}

void KingdomWarsManager::InitGame(const std::any& userData) {
  // Without a map 1 that fits the match there is nothing to play: refuse it before the countdown.
  const int needed = std::max(1, SidesOf(userData));
  // Because the need is at least 1, a map 1 entry of 0 is refused even when no seats could be
  // read.
  if (mapCapitals.empty() || mapCapitals.front() < needed) {
    LeaveWithoutMap();
    return;
  }
  GamingManager<KingdomWarsManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  // Zero means no map is on show: InitMapEntity then treats the next map as a first load, not a
  // restart.
  _mapID = 0;
  _winPlayerIndex = 0;
  _viewOpened = false;
  maxPlayerSoldierCount = 0;
  _nextSoundTime = 0;
  // Map entities show at once, so the map is loaded (and the HUD open) when this returns.
  InitMapEntity();
  FitCamera();
}

// Returns true only when a different map was put on show. With map 2 on show, drawing 2 returns
// false and leaves it in place, while drawing a fitting map 5 replaces it as a restart.
bool KingdomWarsManager::InitMapEntity() {
  const int mapID = ChooseMap(DrawPackage(1));
  if (mapID == 0 || mapID == _mapID) return false;
  return ShowMap(mapID, _mapID != 0);
}

bool KingdomWarsManager::ShowMap(int mapID, bool isRestart) {
  if (_mapEntityID != 0) MatchEntities::Hide(_mapEntityID);
  _mapEntity = nullptr;
  auto data = std::make_shared<KingdomWarsMapEntityData>();
  data->SetEntityId(Vorn::EntityExtensionBase::GenerateSerialId(context().entities()));
  data->isRestart = isRestart;
  // Both ids are set before Show, because the map loads inside that call and code run from
  // OnMapEntityLoaded may ask for the map number.
  _mapID = mapID;
  _mapEntityID = data->Id();
  if (engine::Trace::enabled()) engine::Trace::Emit("kingdomwars_map", {{"map", mapID}});
  if (MatchEntities::Show<KingdomWarsMapEntity>(kingdomWarsMapPath(mapID), data) != 0) return true;
  // Nothing was shown, so the id is cleared to keep a later ShowMap or ExitGame from hiding it.
  _mapEntityID = 0;
  if (mapID != 1) {
    engine::Log::Error("KingdomWars: map " + std::to_string(mapID) + " could not be shown; map 1 is used.");
    _mapID = 0;
    // This goes one level deep at most: the second call has map 1 and cannot enter this branch
    // again.
    return ShowMap(1, isRestart);
  }
  // Without a map nothing would ever start the hold that ends a match.
  LeaveWithoutMap();
  return false;
}

// Takes over the new map's cities, then follows one of two paths. The first load of a match also
// opens the HUD and creates the computer players; a restart keeps both and only sets up the cities
// again. In either path InitCity comes before ResetCityData, so owners and city types are settled
// when the cities reset.
void KingdomWarsManager::OnMapEntityLoaded(KingdomWarsMapEntity* entity, bool isRestart) {
  if (entity == nullptr || cacheGamingData == nullptr) return;
  _mapEntity = entity;
  _playerCitys = entity->map != nullptr ? entity->map->_playerCitys : std::vector<KingdomWarsCityLogic*>{};
  _objPlayerTower = entity->map != nullptr ? entity->map->_objPlayerTower : std::vector<engine::GameObject*>{};
  _allCitys = entity->allCitys();
  _centerCity = entity->map != nullptr ? entity->map->_targetCity : nullptr;
  if (!isRestart && !_viewOpened) {
    _viewOpened = true;
    if (context().HasUIForm(kViewFormId)) context().CloseUIForm(kViewFormId);
    context().OpenUIForm(kViewFormId, cacheGamingData);
    InitCity(*cacheGamingData);
    InitAI();
    for (KingdomWarsCityLogic* city : _allCitys) city->ResetCityData();
    _soldierEntityIDList.Clear();
    return;
  }
  InitCity(*cacheGamingData);
  OnGameRestart();
}

// Gives capitals to the sides in seat order and neutralises the spare ones. With two sides on a
// map of four capitals, the first two go to sides 1 and 2; the other two become ordinary cities
// without an owner and their towers are hidden.
void KingdomWarsManager::InitCity(const GamingData& gamingData) {
  const int n = MatchSeats(gamingData).size();
  // The length of this list is what sides() returns, so it also decides which side numbers the
  // score methods accept.
  _playerScoreList.assign(static_cast<size_t>(n), 0);
  // The tower and capital lists may differ in length, so the loop runs to the longer one and
  // checks each index separately.
  const size_t seats = std::max(_objPlayerTower.size(), _playerCitys.size());
  for (size_t i = 0; i < seats; ++i) {
    const bool played = static_cast<int>(i) < n;
    if (i < _playerCitys.size()) {
      KingdomWarsCityLogic* capital = _playerCitys[i];
      capital->playerIndex = played ? static_cast<int>(i) + 1 : 0;
      capital->cityType = played ? KingdomWarsCityType::PlayerCity : KingdomWarsCityType::NomalCity;
    }
    if (i < _objPlayerTower.size() && _objPlayerTower[i] != nullptr) _objPlayerTower[i]->SetActive(played);
  }
  for (size_t i = 0; i < _allCitys.size(); ++i) _allCitys[i]->cityIndex = static_cast<int>(i);
}

void KingdomWarsManager::InitAI() {
  // Computer players of an earlier match are retired before the lists are emptied and filled
  // again, so StartGame cannot start one twice.
  ComputerSeat::RetireAll<KingdomWarsAI>(gameObject());
  _kingdomWarsAI.clear();
  _standIns.clear();
  for (const Seat& seat : MatchSeats(*cacheGamingData)) {
    if (!seat.computer()) continue;
    KingdomWarsAI* ai = ComputerSeat::AttachSeat<KingdomWarsAI>(gameObject(), seat.index);
    ai->InitAI(seat.index, seat.aiType);
    _kingdomWarsAI.push_back(ai);
  }
}

void KingdomWarsManager::StartGame() {
  if (_mapEntity == nullptr || _allCitys.empty()) {
    engine::Log::Error("KingdomWars: the match was started without a loaded map; it does not run.");
    return;
  }
  BaseGamingManager::StartGame();
  // Cities are set running before the computer players start, so a player that acts at once finds
  // them ready.
  for (KingdomWarsCityLogic* city : _allCitys) city->isGaming = true;
  for (KingdomWarsAI* ai : _kingdomWarsAI) ai->StartAI();
  for (KingdomWarsAI* ai : _standIns) ai->StartAI();
  maxPlayerSoldierCount = 0;
}

void KingdomWarsManager::GameEnd(int winTeamIndex) {
  // Stored before the base call, so the achievement and daily task methods see this winner even if
  // they run inside it.
  _winPlayerIndex = winTeamIndex;
  BaseGamingManager::GameEnd(winTeamIndex);
  for (KingdomWarsAI* ai : _kingdomWarsAI) ai->StopAI();
  for (KingdomWarsAI* ai : _standIns) ai->StopAI();
  for (KingdomWarsCityLogic* city : _allCitys) {
    city->isGaming = false;
    city->UnselectCity();
  }
  HideSoldiers();
}

void KingdomWarsManager::GameRestart() {
  isGaming = false;
  HideSoldiers();
  // A newly shown map has already reached OnGameRestart through OnMapEntityLoaded; the direct call
  // serves the case where the current map stays.
  if (!InitMapEntity()) OnGameRestart();
}

void KingdomWarsManager::OnGameRestart() {
  for (KingdomWarsCityLogic* city : _allCitys) city->ResetCityData();
  std::fill(_playerScoreList.begin(), _playerScoreList.end(), 0);
  maxPlayerSoldierCount = 0;
  _winPlayerIndex = 0;
  auto view = std::make_shared<GameControllerViewData>();
  view->uiType = ControllerUIType::Round;
  view->countType = cacheGamingData != nullptr ? cacheGamingData->playerCountType : PlayerCountType::OnePlayer;
  context().Fire(this, SetControllerViewEventArgs::Create(view));
  // Names the base version explicitly, since this class's own GameRestart leads back here.
  BaseGamingManager::GameRestart();
}

void KingdomWarsManager::ExitGame() {
  BaseGamingManager::ExitGame();
  isGaming = false;
  _kingdomWarsView = nullptr;
  ComputerSeat::RetireAll<KingdomWarsAI>(gameObject());
  _kingdomWarsAI.clear();
  _standIns.clear();
  // Soldiers go before the map, as each was created with a pointer to a target city on it.
  HideSoldiers();
  for (KingdomWarsCityLogic* city : _allCitys) city->isGaming = false;
  if (_mapEntityID != 0) MatchEntities::Hide(_mapEntityID);
  _mapEntityID = 0;
  _mapEntity = nullptr;
  _allCitys.clear();
  _playerCitys.clear();
  _objPlayerTower.clear();
  _centerCity = nullptr;
  _mapID = 0;
  _viewOpened = false;
  if (context().HasUIForm(kViewFormId)) context().CloseUIForm(kViewFormId);
}

void KingdomWarsManager::HideSoldiers() { _soldierEntityIDList.HideAll(); }

void KingdomWarsManager::FitCamera() {
  if (context().mainCamera() == nullptr) return;
  auto* camera = context().mainCamera()->gameObject()->GetComponent<engine::Camera>();
  if (camera == nullptr || !camera->orthographic) return;
  // The whole map on any screen shape: its half width and half depth in view.
  engine::Rect pixels = camera->pixelRect();
  float size = _tuning.viewHalfDepth;
  // An orthographic size is half the visible height, so the half width is converted by the
  // screen's shape. For a half width of 9 and a half depth of 12, a 1080 x 1920 screen needs 9 x
  // 1920 / 1080 = 16, while a 1920 x 1080 one needs about 5 and keeps 12. An empty pixel rectangle
  // skips the division.
  if (pixels.width > 0 && pixels.height > 0)
    size = std::max(size, _tuning.viewHalfWidth * pixels.height / pixels.width);
  camera->orthographicSize = size;
}

// ---------------------------------------------------------------------------------------------
// Soldiers, points and the end

void KingdomWarsManager::CreateSoldier(int playerIndex, engine::Vector3 position, engine::Vector3 pathPosition,
                                       KingdomWarsCityLogic* cityLogic) {
  if (cityLogic == nullptr) return;
  auto data = std::make_shared<KingdomWarsSoldierEntityData>();
  data->SetEntityId(Vorn::EntityExtensionBase::GenerateSerialId(context().entities()));
  data->SetPosition(position);
  data->playerIndex = playerIndex;
  data->pathPosition = pathPosition;
  // The destination is read once, when the soldier is created.
  data->targetPosition = cityLogic->MarchPoint();
  data->targetCity = cityLogic;
  data->moveSpeed = _tuning.soldierMoveSpeed;
  _soldierEntityIDList.Show<KingdomWarsSoldierEntity>(kingdomWarsSoldierPath, data);
}

void KingdomWarsManager::OnSoldierEntityHide(int entityID) { _soldierEntityIDList.Remove(entityID); }

void KingdomWarsManager::AddPlayerScore(int playerIndex, int score) {
  // Side 0 stands for no owner and has no entry, so its points are dropped here.
  if (playerIndex < 1 || playerIndex > sides()) return;
  int& points = _playerScoreList[static_cast<size_t>(playerIndex - 1)];
  points += score;
  if (_kingdomWarsView != nullptr) _kingdomWarsView->SetPlayerScore(playerIndex, points);
}

// Unlike AddPlayerScore, this leaves the HUD's number as it was.
void KingdomWarsManager::SetPlayerScore(int playerIndex, int score) {
  if (playerIndex < 1 || playerIndex > sides()) return;
  _playerScoreList[static_cast<size_t>(playerIndex - 1)] = score;
}

int KingdomWarsManager::PlayerScore(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > sides()) return 0;
  return _playerScoreList[static_cast<size_t>(playerIndex - 1)];
}

void KingdomWarsManager::OnPlayerReinforced(int garrison) {
  // Reports of 12, 30 and 18 leave 30, the figure later passed to the garrison achievement.
  maxPlayerSoldierCount = std::max(maxPlayerSoldierCount, garrison);
}

void KingdomWarsManager::AddStandIn(KingdomWarsAI* ai) {
  if (ai != nullptr && std::find(_standIns.begin(), _standIns.end(), ai) == _standIns.end()) _standIns.push_back(ai);
}

bool KingdomWarsManager::CheckIsAI(int playerIndex) const {
  return std::any_of(_kingdomWarsAI.begin(), _kingdomWarsAI.end(),
                     [playerIndex](const KingdomWarsAI* ai) { return ai->playerIndex() == playerIndex; });
}

// Reads the match settings, not the attached computer players.
bool KingdomWarsManager::IsHaveAI() const { return cacheGamingData != nullptr && cacheGamingData->gameAINum != 0; }

void KingdomWarsManager::HoldCenterFinish(int playerIndex) {
  // A hold that completes while no match is running, such as during a restart, has no effect.
  if (!isGaming) return;
  const GameAIType level = cacheGamingData != nullptr ? cacheGamingData->gameAIType : GameAIType::NotAI;
  auto aiTypeOf = [this, level](int side) { return CheckIsAI(side) ? level : GameAIType::NotAI; };
  std::vector<GameResultData> rows;
  GameResultData winner;
  winner.rankid = 1;
  winner.isWin = true;
  winner.playerIndex = playerIndex;
  winner.scoreType = GameScoreType::Score;
  winner.playerScore = PlayerScore(playerIndex);
  winner.aiType = aiTypeOf(playerIndex);
  rows.push_back(winner);
  // The others by points, equal points in side order.
  std::vector<ScoreEntry> others;
  for (int side = 1; side <= sides(); ++side) {
    if (side != playerIndex) others.push_back({side, PlayerScore(side), aiTypeOf(side)});
  }
  // The holder is first whatever the points, so the others move down one rank. If side 2 holds the
  // centre with 40 points and sides 1 and 3 have 90 and 70, their ranks 1 and 2 become 2 and 3.
  for (GameResultData row : RankByScore(others)) {
    row.rankid += 1;
    row.isWin = false;
    rows.push_back(row);
  }
  EndMatch(rows, playerIndex);
  EntityExtension::ShowEffect(context().entities(), GetWinEffectName(playerIndex), transform()->position(),
                              engine::Quat::Identity(), false);
}

void KingdomWarsManager::PlayAttackSound() {
  const float now = Now();
  // Calls inside the gap are dropped, not queued: after a sound at 12 s, the next can play from 17
  // s.
  if (now < _nextSoundTime) return;
  const int sounds[] = {static_cast<int>(SoundID::War1), static_cast<int>(SoundID::War2),
                        static_cast<int>(SoundID::War3)};
  // The upper bound is exclusive, so the index is 0, 1 or 2.
  context().PlaySound(sounds[engine::Random::Range(0, 3)]);
  _nextSoundTime = now + kSoundGap;
}

// ---------------------------------------------------------------------------------------------
// Colours and icons

engine::Color KingdomWarsManager::GetCityColor(int playerIndex) const {
  const auto& list = _tuning.playerCityColorList;
  // Side 1 uses entry 0; side 0, or a side beyond the list, gets the colour of an unowned city.
  if (playerIndex >= 1 && playerIndex <= static_cast<int>(list.size()))
    return list[static_cast<size_t>(playerIndex - 1)];
  return _tuning.defaultCityColor;
}

engine::Color KingdomWarsManager::GetLineColor(int playerIndex) const {
  const auto& list = _tuning.lineColorList;
  if (playerIndex >= 1 && playerIndex <= static_cast<int>(list.size()))
    return list[static_cast<size_t>(playerIndex - 1)];
  return engine::Color(1, 1, 1, 1);
}

std::string KingdomWarsManager::GetCityIcon(int playerIndex) const {
  const auto& list = _tuning.citySpriteList;
  if (playerIndex >= 1 && playerIndex <= static_cast<int>(list.size()))
    return list[static_cast<size_t>(playerIndex - 1)];
  return {};
}

std::string KingdomWarsManager::GetWinEffectName(int playerIndex) {
  // Side 2 gives "KingdomWarsWinEffect2", so the effect names have to follow the side numbers.
  return "KingdomWarsWinEffect" + std::to_string(playerIndex);
}

// ---------------------------------------------------------------------------------------------
// Progression

void KingdomWarsManager::AddUpdateAchievementData() {
  if (cacheGamingData == nullptr || cacheGamingData->playerCountType != PlayerCountType::OnePlayer) return;
  // Only a win by side 1 counts, the person's side in a one-player match.
  if (_winPlayerIndex != 1) return;
  const int points = PlayerScore(1);
  // Points build up as time passes, so a low total stands for a quick win and the limit is a
  // maximum.
  if (points <= context().progression().GetAchievementLimit(kAchievementFastWin))
    AddAchievenmentData(kAchievementFastWin, 1);
  AddAchievenmentData(kAchievementGarrison, 1, maxPlayerSoldierCount);
  if (_centerCity != nullptr) {
    // Every neighbour of the centre must belong to a rival. Owners 2, 3 and 2 qualify; 2, 0 and 3
    // do not, because one city is unowned.
    const bool ringed =
        std::none_of(_centerCity->nearCity.begin(), _centerCity->nearCity.end(),
                     [](const KingdomWarsCityLogic* n) { return n->playerIndex == 0 || n->playerIndex == 1; });
    if (ringed) AddAchievenmentData(kAchievementCentreRinged, 1);
    AddAchievenmentData(kAchievementCentreWin, 1);
  }
}

void KingdomWarsManager::AddUpdateDailyTaskData() {
  if (cacheGamingData == nullptr || cacheGamingData->playerCountType != PlayerCountType::OnePlayer) return;
  if (_winPlayerIndex != 1) return;
  for (int task : kDailyPoints) AddDailyTaskData(task, 1, PlayerScore(1));
  // InitCity turned the capitals of unplayed seats into ordinary cities, so entering one of those
  // does not count.
  const bool entered = std::any_of(_allCitys.begin(), _allCitys.end(), [](const KingdomWarsCityLogic* c) {
    return c->cityType == KingdomWarsCityType::PlayerCity && c->isBeAttackByPlayer1;
  });
  if (entered) {
    for (int task : kDailyCapitalEntered) AddDailyTaskData(task, 1);
  }
}

}  // namespace Vorn::Main
