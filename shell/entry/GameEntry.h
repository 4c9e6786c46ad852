#pragma once
// The behaviour on the scene's root object that starts the application: it fills the registry,
// keeps the game's own components and objects, installs the log hook and then starts the
// procedures from the launch procedure.
// Its static entries stay: they are the framework's entry for the game's own components, filled
// once by the program's wiring; the match layer itself reaches its services through the match
// context (match/MatchServices.h), not through these.
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "framework/GameEntryBase.h"
#include "shell/TovraAnalytics.h"

namespace engine {
class BaseComponent;
class CloseUIFormCompleteEventArgs;
class OpenUIFormSuccessEventArgs;
class ProcedureBase;
}  // namespace engine

namespace Vorn::Main {

class PlatformComponent;
class BuiltinDataComponent;
class BuiltinDataComponentGame;
// The game's components; they live in the layers above the shell.
class GamingComponent;
class CurrencyComponent;
class ShopComponent;
class RewardComponent;
class AdComponent;
class GamePackageComponent;
class DailyTaskComponent;
class AchievementComponent;
class StatisticComponent;

class GameEntry : public Vorn::GameEntryBase {
 public:
  // The framework's base component (editor resource mode, frame rate, shutdown).
  static inline engine::BaseComponent* Base = nullptr;

  static inline PlatformComponent* Platform = nullptr;
  static inline Vorn::VornConfigComponent* VornConfig = nullptr;
  static inline BuiltinDataComponentGame* BuiltinDataGame = nullptr;
  static inline BuiltinDataComponent* BuiltinData = nullptr;
  static inline std::unique_ptr<TovraAnalytics> Analytics;
  static inline GamingComponent* Gaming = nullptr;
  static inline CurrencyComponent* Currency = nullptr;
  static inline ShopComponent* Shop = nullptr;
  static inline RewardComponent* Reward = nullptr;
  static inline AdComponent* Ad = nullptr;
  static inline GamePackageComponent* GamePackage = nullptr;
  static inline DailyTaskComponent* DailyTask = nullptr;
  static inline AchievementComponent* Achievement = nullptr;
  static inline StatisticComponent* Statistic = nullptr;

  // What the layers above the shell supply: the look-up of their components (run after the
  // shell's own entries are filled), their initialisation (run by the init-data procedure, in
  // the order shop, game package, achievement, daily task, statistic) and procedures of their
  // own (the gaming procedure).
  struct GameHooks {
    std::function<void(GameEntry&)> findComponents;
    std::function<void()> initComponents;
    std::function<std::vector<std::unique_ptr<engine::ProcedureBase>>()> procedures;
  };
  static inline GameHooks Hooks;

  void Start() override;
  void OnDestroy() override;

  // The application's pause and quit notifications.
  void OnApplicationPause(bool pause);
  void OnApplicationQuit();

  // Empties the game's entries and the registry (the end of a scene, and tests).
  static void ClearEntries();

 private:
  void FillFramework();
  void FillGame();
  void StartProcedures();
  // Forms opened and closed, for the trace.
  void TraceFormOpen(const engine::OpenUIFormSuccessEventArgs& e);
  void TraceFormClose(const engine::CloseUIFormCompleteEventArgs& e);

  engine::EventSubscriptions traceSubscriptions_;
};

}  // namespace Vorn::Main
