#pragma once
// Where the progression components reach one another and the analytics. The
// program's entry component fills it when the scene starts; every entry may be null (tests, and
// start-up before the entry has run), and every caller checks.
// A static registry kept on purpose: progression's own components (shop, wallet, packages) reach
// one another from forms built by the framework, as they reach the framework's through
// GameEntryBase; the match reaches progression only through the match context.
namespace Vorn::Main {

class AchievementComponent;
class AdComponent;
class CurrencyComponent;
class DailyTaskComponent;
class GamePackageComponent;
class RewardComponent;
class ShopComponent;
class StatisticComponent;
class TovraAnalytics;

class ProgressionEntry {
 public:
  static inline CurrencyComponent* Currency = nullptr;
  static inline RewardComponent* Reward = nullptr;
  static inline AdComponent* Ad = nullptr;
  static inline ShopComponent* Shop = nullptr;
  static inline GamePackageComponent* GamePackage = nullptr;
  static inline AchievementComponent* Achievement = nullptr;
  static inline DailyTaskComponent* DailyTask = nullptr;
  static inline StatisticComponent* Statistic = nullptr;
  static inline TovraAnalytics* Analytics = nullptr;

  static void Clear() {
    Currency = nullptr;
    Reward = nullptr;
    Ad = nullptr;
    Shop = nullptr;
    GamePackage = nullptr;
    Achievement = nullptr;
    DailyTask = nullptr;
    Statistic = nullptr;
    Analytics = nullptr;
  }
};

}  // namespace Vorn::Main
