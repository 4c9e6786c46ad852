/*
 * Enters, leaves and restarts matches. EnterGame looks up the game's row in a fixed table, writes
 * that row's settings into the match data, and shows the manager entity registered under the same
 * game id. ExitGame works from the entity id and game id left by that entry, so a restart or a
 * random next game runs ExitGame first and EnterGame second. GoToGame enters nothing itself: it
 * settles the difficulty and fires an event with the choice.
 */
#include "match/GamingComponent.h"

#include "engine/app/BaseComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/Log.h"
#include "framework/AssetUtility.h"
#include "framework/EntityExtensionBase.h"
#include "framework/VornString.h"
#include "match/GameCommonUtils.h"
#include "match/IGamingManager.h"
#include "match/MatchServices.h"
#include "match/events/GameEnterEventArgs.h"
#include "match/events/GameExitEventArgs.h"
#include "match/events/GamePauseEventArgs.h"

namespace Vorn::Main {

namespace {

using CT = GameControllerType;
using UT = ControllerUIType;
// A cell with this value tells EnterGame to leave the matching field of the match data as it is.
constexpr std::nullopt_t no = std::nullopt;

}  // namespace

// The cells follow GameRow: id, controller, layout, orientation, dice, module folder, template.
// The last two go into the asset path as spelled here, which can differ from the id's name, as
// "MenoryCards" does for MemoryCards.
const std::vector<GamingComponent::GameRow>& GamingComponent::GameTable() {
  static const std::vector<GameRow> rows = {
      {GameID::RevolverDuel, CT::Touch, UT::Round, no, false, "RevolverDuel", "RevolverDuelManager"},
      {GameID::ArcheryMaster, CT::None, UT::VerticalCenter, no, false, "ArcheryMaster", "ArcheryMasterManager"},
      {GameID::VovOrIdavudor, CT::None, UT::VerticalCenter, no, false, "VovOridavudor", "VovOridavudorManager"},
      {GameID::FlipCow, CT::Touch, UT::Round, GameOrientation::horizontal, false, "FlipCow", "FilpCowManager"},
      {GameID::MonsterRush, CT::JoyStick, UT::Round, no, false, "MonsterRush", "MonsterRushManager"},
      {GameID::MemoryCards, CT::None, UT::Round2, no, true, "MenoryCards", "MenoryCardsManager"},
      {GameID::WhackAMole, CT::JoyStick, UT::Round, no, false, "WhackAMole", "WhackAMoleManager"},
      {GameID::SpotItDifference, CT::JoyStick, UT::Round, no, false, "SpotItDifference", "SpotItDifferenceManager"},
      {GameID::SlapTheFace, CT::Touch, UT::Round, no, false, "SlapTheFace", "SlapTheFaceManager"},
      {GameID::TrajectoryMaster, CT::None, UT::Round, no, false, "TrajectoryMaster", "TrajectoryMasterManager"},
      {GameID::KingdomWars, CT::None, no, no, false, "KingdomWars", "KingdomWarsManager"},
      {GameID::BumperCars, CT::JoyStick, UT::Round, no, false, "BumperCars", "BumperCarsManager"},
      {GameID::VirusShooting, CT::JoyStick, UT::Round, no, false, "VirusShooting", "VirusShootingManager"},
      {GameID::GoldMiner, CT::Touch, UT::Round, no, false, "GoldMiner", "GoldMinerManager"},
      {GameID::ZombieSurvival, CT::JoyStick, UT::Round, no, false, "ZombieSurvival", "ZombieSurvivalManager"},
      {GameID::Realty, CT::None, UT::Round, no, true, "Realty", "RealtyManager"},
      {GameID::Coloring, CT::JoyStick, UT::Round, no, false, "Coloring", "ColoringManager"},
      {GameID::MemoryMaze, CT::JoyStick, UT::Round, no, false, "MemoryMaze", "MemoryMazeManager"},
      {GameID::TableSoccer, CT::JoyStick, UT::Round, no, false, "TableSoccer", "TableSoccerManager"},
      {GameID::Pool, CT::None, UT::Round, no, true, "Pool", "PoolManager"},
      {GameID::Racing, CT::JoyStick, UT::Round, no, false, "Racing", "RacingManager"},
  };
  return rows;
}

// The pointer stays valid for the whole run because the table is static and never changes. An id
// without a row gives nullptr, for example the 0 that CurGameID returns when there is no match
// data.
const GamingComponent::GameRow* GamingComponent::FindGameRow(GameID gameID) {
  for (const GameRow& row : GameTable()) {
    if (row.gameID == gameID) return &row;
  }
  return nullptr;
}

std::string GamingComponent::ManagerEntityName(const GameRow& row) {
  return std::string(row.moduleFolder) + "ManagerEntity";
}

// The template name is passed before the module folder, the reverse of their order in GameRow.
std::string GamingComponent::ManagerAssetPath(const GameRow& row) {
  return AssetUtility::GetUIFormAsset(row.templateName, row.moduleFolder, "Modules");
}

// The map is a local static, built on the first call, so a game can register from a static
// initialiser whatever order the source files are initialised in.
std::map<GameID, GamingComponent::GameHooks>& GamingComponent::EnterExitHooks() {
  static std::map<GameID, GameHooks> hooks;
  return hooks;
}

std::map<GameID, GamingComponent::ManagerEntityType>& GamingComponent::ManagerEntities() {
  static std::map<GameID, ManagerEntityType> entities;
  return entities;
}

// The result is false in every case, so a check in EnterGame can report and leave in one
// statement.
bool GamingComponent::FailEnter(const std::string& error) {
  engine::Log::Error(error);
  services_.ShowMessage(error);
  // The exit event takes the player back to the main procedure, as a quit would.
  services_.Fire(this, GameExitEventArgs::Create());
  return false;
}

bool GamingComponent::EnterGame() {
  // Cleared before the first check, so after a failure at any step ExitGame does not call a
  // manager that was not entered.
  entered_ = false;
  if (!curGamingData_) return FailEnter("EnterGame: no match data.");
  GamingData& data = *curGamingData_;
  // Each entry takes a new id and overwrites the last one, which is why the previous entity has to
  // be hidden before this runs.
  _curGameEntityId = EntityExtensionBase::GenerateSerialId(services_.entities());
  data.gameAINum = GameCommonUtils::GetDefaultAINum(services_, data.gameID, data.playerCountType);
  engine::Log::Info("EnterGame:" + ToString(data.gameID));
  const GameRow* row = FindGameRow(data.gameID);
  if (row == nullptr) return FailEnter("EnterGame: unknown game id " + std::to_string(static_cast<int>(data.gameID)));
  // Only filled cells are written. KingdomWars has no layout, so controllerUIType keeps its
  // earlier value, which is Round in fresh match data. The dice flag is likewise only switched on
  // here, never off.
  if (row->controllerType) data.gameControllerType = *row->controllerType;
  if (row->layout) data.controllerUIType = *row->layout;
  if (row->orientation) data.gameOrientation = *row->orientation;
  if (row->dice) data.gameNeedDice = true;
  auto it = ManagerEntities().find(data.gameID);
  if (it == ManagerEntities().end()) {
    // A game of the list that this build does not have yet: the player hears it is coming and
    // is back in the menus; nothing went wrong.
    const int id = static_cast<int>(data.gameID);
    engine::Log::Warning(std::string("EnterGame: ") + ManagerEntityName(*row) + " is not in this build.");
    services_.ShowMessage(VornString::Format(services_.GetText("Game/ComingSoon"),
                                             services_.GetText("Game/Gamename" + std::to_string(id))));
    services_.Fire(this, GameExitEventArgs::Create());
    return false;
  }
  if (services_.entities() == nullptr) return FailEnter("EnterGame: no entity component.");
  // Either function of a registered pair may be empty, and calling an empty std::function throws,
  // hence the test of the member as well as of the lookup.
  if (auto hooks = EnterExitHooks().find(data.gameID); hooks != EnterExitHooks().end() && hooks->second.enter)
    hooks->second.enter();
  bool shown = services_.entities()->ShowEntity(_curGameEntityId, it->second.logicType, it->second.factory,
                                                ManagerAssetPath(*row), "Game", 0, EntityData::Of(curGamingData_));
  if (!shown) return FailEnter(std::string("EnterGame: ") + ManagerEntityName(*row) + " could not be shown.");
  entered_ = true;
  return true;
}

// The manager ends its game while its entity is still shown, then the entity is hidden, then the
// game's exit hook runs. The hook does not depend on entered_, so it also runs after an entry that
// failed.
void GamingComponent::ExitGame() {
  if (curGameManager != nullptr && entered_) curGameManager->ExitGame();
  entered_ = false;
  if (services_.entities() != nullptr && services_.entities()->HasEntity(_curGameEntityId)) {
    services_.entities()->HideEntity(_curGameEntityId);
  }
  // The hook is found through the current match data, so that data must still be the old game's at
  // this point.
  if (auto hooks = EnterExitHooks().find(CurGameID()); hooks != EnterExitHooks().end() && hooks->second.exit)
    hooks->second.exit();
  isAiChange_ = false;
}

void GamingComponent::PauseGame() {
  if (services_.base() != nullptr) services_.base()->PauseGame();
  services_.Fire(this, GamePauseEventArgs::Create(true));
}

void GamingComponent::ResumeGame() {
  if (services_.base() != nullptr) services_.base()->ResumeGame();
  services_.Fire(this, GamePauseEventArgs::Create(false));
}

void GamingComponent::RestartGame() {
  ExitGame();
  EnterGame();
}

// Changed opponents need a full exit and entry, because EnterGame is where the opponent count is
// worked out. Otherwise the running manager restarts in place and its entity stays.
void GamingComponent::GameRestart() {
  if (isAiChange_) {
    isAiChange_ = false;
    ExitGame();
    EnterGame();
  } else if (curGameManager != nullptr) {
    curGameManager->GameRestart();
  }
}

void GamingComponent::StartRandomGame() {
  if (curGameManager == nullptr) return;
  // Leaving comes before the new data is stored, or the exit hook of the next game would run
  // instead of this one's.
  ExitGame();
  if (auto next = services_.gameSelect().GetRandomGamingData()) curGamingData_ = std::move(next);
  // Without a random pick the same match data is entered again, so the player is never left in an
  // empty match.
  EnterGame();
}

// The difficulty never drops below the stored one: with 3 stored and Easy (1) asked for, 3 is
// stored again and fired. Without a settings component the requested value is used unchanged.
void GamingComponent::GoToGame(GameID gameID, PlayerCountType playerCountType, GameAIType aIType) {
  int difficulty = static_cast<int>(aIType);
  if (services_.settings() != nullptr) {
    std::string key = GameCommonUtils::GameDifficultyKey(static_cast<int>(gameID));
    difficulty = std::max(services_.settings()->GetInt(key, 2), difficulty);
    services_.settings()->SetInt(key, difficulty);
  }
  auto* e = GameEnterEventArgs::Create(gameID, playerCountType, static_cast<GameAIType>(difficulty));
  // The sender is the event id cast to a pointer, not an object, so a handler must not dereference
  // it.
  services_.Fire(reinterpret_cast<void*>(static_cast<intptr_t>(GameEnterEventArgs::EventId())), e);
}

}  // namespace Vorn::Main
