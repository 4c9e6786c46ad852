#pragma once
// The KingdomWars match: up to four sides, each starting from its capital on a map of linked
// cities. Owned cities grow a soldier and earn their owner a point each second; a drag from a city
// to another sends all its soldiers there in waves; soldiers wear a foreign garrison down and take
// the city when it is empty, or reinforce an own city. Holding the centre 20 s wins; the others
// rank by points. The manager draws the map from the game's packages, sets up the seats and the
// computer players, creates the soldiers, keeps the points and ends the match. Cities, soldiers,
// computer players and the HUD reach it through Instance().
#include <any>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "games/aim/KingdomWars/KingdomWarsTuning.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class KingdomWarsAI;
class KingdomWarsCityLogic;
class KingdomWarsMapEntity;
class KingdomWarsView;

class KingdomWarsManager : public GamingManager<KingdomWarsManager> {
 public:
  static constexpr const char* kingdomWarsSoldierPath =
      "Assets/GameMain/VResources/Modules/KingdomWars/Templates/KingdomWarsSoldier.tpl";
  // "KingdomWarsMap{0}" of the module, by map number.
  static std::string kingdomWarsMapPath(int mapID);
  static constexpr const char* atlasName = "KingdomWars";

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void GameEnd(int winTeamIndex) override;
  void GameRestart() override;
  void ExitGame() override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;

  void OnMapEntityLoaded(KingdomWarsMapEntity* entity, bool isRestart);
  void CreateSoldier(int playerIndex, engine::Vector3 position, engine::Vector3 pathPosition,
                     KingdomWarsCityLogic* cityLogic);
  void OnSoldierEntityHide(int entityID);
  void AddPlayerScore(int playerIndex, int score);
  void HoldCenterFinish(int playerIndex);
  void PlayAttackSound();
  bool CheckIsAI(int playerIndex) const;
  engine::Color GetCityColor(int playerIndex) const;
  engine::Color GetLineColor(int playerIndex) const;
  std::string GetCityIcon(int playerIndex) const;
  static std::string GetWinEffectName(int playerIndex);
  const std::vector<KingdomWarsCityLogic*>& GetAllCityList() const { return _allCitys; }
  KingdomWarsCityLogic* GetCenterCity() const { return _centerCity; }
  bool IsHaveAI() const;
  void SetPlayerView(KingdomWarsView* view) { _kingdomWarsView = view; }
  // A forced add in a city of side 1 reports its new garrison; the largest since StartGame is kept.
  void OnPlayerReinforced(int garrison);
  // A computer player standing in for a person's side: started and stopped with the others, but
  // the side stays a person's.
  void AddStandIn(KingdomWarsAI* ai);

  const KingdomWarsTuning& tuning() const { return _tuning; }
  void SetTuning(const KingdomWarsTuning& tuning) { _tuning = tuning; }
  // The capitals of each map (entry n - 1 for map n) that passed its checks at registration; 0 for
  // a map that did not.
  std::vector<int> mapCapitals;

  // Read-only views for the HUD, tests and tools.
  int mapID() const { return _mapID; }
  int sides() const { return static_cast<int>(_playerScoreList.size()); }
  int PlayerScore(int playerIndex) const;
  const std::vector<KingdomWarsCityLogic*>& playerCitys() const { return _playerCitys; }
  const std::vector<engine::GameObject*>& towers() const { return _objPlayerTower; }
  const std::vector<int>& soldierIds() const { return _soldierEntityIDList.ids(); }
  const std::vector<KingdomWarsAI*>& computers() const { return _kingdomWarsAI; }
  KingdomWarsMapEntity* MapEntity() const { return _mapEntity; }
  KingdomWarsView* view() const { return _kingdomWarsView; }
  int winPlayerIndex() const { return _winPlayerIndex; }
  int maxPlayerSoldierCount = 0;
  // Test hooks.
  void SetPlayerScore(int playerIndex, int score);
  void SetNextSoundTime(float time) { _nextSoundTime = time; }

 private:
  bool InitMapEntity();
  // Shows map `mapID` (map 1 when it cannot be shown; the game list when map 1 cannot either).
  bool ShowMap(int mapID, bool isRestart);
  // The map number to show: the drawn package's when that map passed its checks and has a capital
  // for every side, else map 1; 0 when map 1 cannot serve either.
  int ChooseMap(int drawn) const;
  bool MapFits(int mapID) const;
  void LeaveWithoutMap();
  void InitCity(const GamingData& gamingData);
  void InitAI();
  void OnGameRestart();
  void HideSoldiers();
  void FitCamera();

  KingdomWarsTuning _tuning;
  std::vector<KingdomWarsCityLogic*> _allCitys;
  KingdomWarsCityLogic* _centerCity = nullptr;
  std::vector<KingdomWarsCityLogic*> _playerCitys;
  std::vector<engine::GameObject*> _objPlayerTower;
  float _nextSoundTime = 0;
  std::vector<int> _playerScoreList;
  std::vector<KingdomWarsAI*> _kingdomWarsAI;
  std::vector<KingdomWarsAI*> _standIns;
  KingdomWarsView* _kingdomWarsView = nullptr;
  MatchEntityList _soldierEntityIDList;
  KingdomWarsMapEntity* _mapEntity = nullptr;
  int _mapID = 0;
  int _mapEntityID = 0;
  int _winPlayerIndex = 0;
  bool _viewOpened = false;
};

}  // namespace Vorn::Main
