#pragma once
// Owns the current match: its match data and the manager of the running game. EnterGame shows the
// game's manager template as an entity of group "Game" after setting what the game needs
// (controller, layout, orientation, dice, opponents); exit, pause, resume, restart and the random
// next game go through here. A game that cannot be entered (no match data, an unknown id, or a
// manager entity not registered) shows a toast and sends the player back out of the match.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/EntityComponent.h"
#include "engine/app/FrameworkComponent.h"
#include "match/GamingData.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

class IGamingManager;

class GamingComponent : public engine::FrameworkComponent {
 public:
  // How one game's manager entity is made: its logic class and the factory that puts it on the
  // template's root.
  struct ManagerEntityType {
    std::type_index logicType = typeid(void);
    engine::EntityComponent::LogicFactory factory;
  };
  // One row of the game table: what EnterGame writes and where the template is.
  struct GameRow {
    GameID gameID;
    std::optional<GameControllerType> controllerType;
    std::optional<ControllerUIType> layout;
    std::optional<GameOrientation> orientation;
    bool dice = false;
    const char* moduleFolder;
    const char* templateName;
  };

  static const std::vector<GameRow>& GameTable();
  static const GameRow* FindGameRow(GameID gameID);
  // The template's asset path of a game row.
  static std::string ManagerAssetPath(const GameRow& row);
  // The class name of the game's manager entity: the module folder's name + "ManagerEntity".
  static std::string ManagerEntityName(const GameRow& row);

  template <class T> static void RegisterManagerEntity(GameID gameID) {
    ManagerEntities()[gameID] = ManagerEntityType{typeid(T), engine::EntityComponent::FactoryOf<T>()};
  }
  static void UnregisterManagerEntity(GameID gameID) { ManagerEntities().erase(gameID); }
  static std::map<GameID, ManagerEntityType>& ManagerEntities();
  // What a game does as it is entered (before its manager is shown) and left (after it is hidden)
  // beside the table row, such as a physics setting of its own; given by the game's descriptor.
  // Kept by game id, like the manager entities, because games register before any scene exists.
  struct GameHooks {
    std::function<void()> enter;
    std::function<void()> exit;
  };
  static std::map<GameID, GameHooks>& EnterExitHooks();

  // The match context: handed to the manager of every match entered here, and reached by the
  // forms and entities of the framework root this component is on (MatchServices::Of). The
  // program and a test's host fill its wiring once.
  const MatchServices& services() const { return services_; }
  MatchServices& services() { return services_; }

  // The scene's gaming component while it lives, for the kit's static helpers that games call
  // from entities and computer players that hold no reference to the match (MatchEntities,
  // ComputerSeat, RunningContext). Kept by the component itself, so nothing resets it by hand.
  static GamingComponent* Scene() { return scene_; }
  GamingComponent() { scene_ = this; }
  ~GamingComponent() override {
    if (scene_ == this) scene_ = nullptr;
  }

  IGamingManager* curGameManager = nullptr;
  int _curGameEntityId = 0;
  int GameStartType = 0;
  std::vector<int> ProcedureMainOpenUIList;

  const std::shared_ptr<GamingData>& CurGamingData() const { return curGamingData_; }
  void SetCurGamingData(std::shared_ptr<GamingData> data) { curGamingData_ = std::move(data); }
  GameID CurGameID() const { return curGamingData_ ? curGamingData_->gameID : static_cast<GameID>(0); }
  bool IsAiChange() const { return isAiChange_; }
  bool IsRandomGame() const { return isRandomGame_; }
  void SetIsRandomGame(bool isRandom) { isRandomGame_ = isRandom; }
  void SetGameAIChange(bool changeAI) { isAiChange_ = changeAI; }

  void Init() {}
  // True when the manager entity was asked to show.
  bool EnterGame();
  void ExitGame();
  void PauseGame();
  void ResumeGame();
  void RestartGame();
  void GameRestart();
  void StartRandomGame();
  void GoToGame(GameID gameID, PlayerCountType playerCountType, GameAIType aIType);

 private:
  static inline GamingComponent* scene_ = nullptr;
  MatchServices services_{this};
  bool FailEnter(const std::string& error);

  std::shared_ptr<GamingData> curGamingData_;
  bool isAiChange_ = false;
  bool isRandomGame_ = false;
  // The last EnterGame showed an entity (its manager is the one to exit).
  bool entered_ = false;
};

}  // namespace Vorn::Main
