#pragma once
// The VovOridavudor match: a tug of war of two kings at the ends of a field seen from above. A
// king aims and shoots a volley of soldiers; gates multiply the soldiers that pass them, bars and
// the side walls deflect them, and a soldier past the princess (or out of the field) counts for
// its side. The princess slides towards the side that trails; a lead of princessMaxCount ends the
// match. The manager holds the rules: themes, kings and princess, volleys, the soldiers of each
// side, the level's bars and the gate rows, the balance, the end and the progression reports.
// Kings, soldiers, gates, bars, the princess, the computer king and the HUD reach the running
// manager through Instance().
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "games/aim/VovOridavudor/VovOridavudorObsData.h"
#include "games/aim/VovOridavudor/VovOridavudorShootData.h"
#include "games/aim/VovOridavudor/VovOridavudorTuning.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace engine {
class SpriteRenderer;
}

namespace Vorn::Main {

class VovOridavudorPlayerEntity;
class VovOridavudorPlayerEntityData;
class VovOridavudorPrincessEntity;
class VovOridavudorSoldierEntity;
class VornVovOrIdavudorSplitInfo;

class VovOridavudorManager : public GamingManager<VovOridavudorManager> {
 public:
  static constexpr const char* vovOridavudorPlayerPath =
      "Assets/GameMain/VResources/Modules/VovOridavudor/Templates/VovOridavudorPlayer.tpl";
  static constexpr const char* vovOridavudorSoldierPath =
      "Assets/GameMain/VResources/Modules/VovOridavudor/Templates/VovOridavudorSoldier.tpl";
  static constexpr const char* vovOridavudorObstaclePath =
      "Assets/GameMain/VResources/Modules/VovOridavudor/Templates/VovOridavudorObstacle1.tpl";
  static constexpr const char* vovOridavudorPrincessPath =
      "Assets/GameMain/VResources/Modules/VovOridavudor/Templates/VovOridavudorPrincess.tpl";
  static constexpr const char* vovOridavudorSplitPath =
      "Assets/GameMain/VResources/Modules/VovOridavudor/Templates/VovOridavudorSplit.tpl";
  static constexpr const char* soldier1Name = "vovoridavudor_2p";  // side 1's soldier
  static constexpr const char* soldier2Name = "vovoridavudor_1p";  // side 2's soldier
  static constexpr const char* backgroundSprite = "vovoridavudor_bg";
  static constexpr int playerCount = 2;
  // Soldiers touch gates, bars, walls and the princess but never each other.
  static constexpr int soldierLayer = 9;

  // Rules the game fixes.
  static constexpr float soldierBoxX = 4;  // a soldier outside |x| <= 4 or |z| <= 7 is delivered
  static constexpr float soldierBoxZ = 7;
  static constexpr float powerPrincessZ = 3.5f;  // the princess beyond this gives the trailing side power
  static constexpr int comebackRow = 4;          // the princess deeper than this row: the side's comeback
  static constexpr int comebackSplitIndex = 4;
  static constexpr int comebackSplitCount = 10;

  // The atlas of a theme's pictures, "VovOridavudor_<id>".
  static std::string AtlasName(int packageId);

  void InitGame(const std::any& userData) override;
  void SetCameraOrientation(GameOrientation gameOrientation) override;
  void StartGame() override;
  void GameEnd(int winTeamIndex) override;
  void GameRestart() override;
  void ExitGame() override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  // Aiming and shooting (the HUD's pads and the computer king).
  bool CanShoot(int playerIndex) const;
  void EnterPlayerAim(int playerIndex);
  void PlayerShoot(int playerIndex);
  void MovePlayerRotate(int playerIndex, float offset);
  void SetPlayerRotate(int playerIndex, float eulerAnglesY);
  engine::Vector2 GetPlayerLimitRotate(int playerIndex) const;
  engine::Vector3 GetPlayerTransfomPosition(int playerIndex) const;
  // The king's yaw in [0, 360); 0 without a king.
  float GetPlayerYaw(int playerIndex) const;
  const std::vector<int>& GetPlayerSplitList(int playerIndex) const;

  // Soldiers and gates.
  void CreateShootSolider(int playerIndex, engine::Vector3 position, engine::Vector3 moveDir);
  int CreateSolider(int playerIndex, engine::Vector3 position, engine::Vector3 moveDir, const std::string& resName,
                    int tiggerID);
  void OnSoliderHide(int playerIndex, int entityID);
  void OnPrincessAddSolider(int playerIndex);
  std::optional<std::vector<int>> OnSplitTigger(VovOridavudorSoldierEntity* soldierEntity, int splitIndex, int splitID);
  static std::vector<float> GetSpliteAngle(float curAngle, int splitCount, float splitAngle);
  static float ClampSoldierAngle(int playerIndex, float angle);
  engine::Color GetSplitColor(int colorIndex) const;
  engine::Color GetPackageColor() const;
  static engine::Color PackageColor(int packageId);

  // Kings and princess.
  void OnPlayerShow(int playerIndex, VovOridavudorPlayerEntity* playerEntity);
  float GetSoliderPercent() const;
  void CheckNearPlayer(float percent);
  void CheckGameEnd();
  void CheckPlayerPower(float princessPos);

  // The field's layout.
  void CreateLevelObstacle();
  void CreateInitSplit();
  void CreateSplit(int playerIndex);
  void HideSplit(int playerIndex);
  int GetNotCollisionPos(int posZ, int posX) const;
  int GetPrincessPos() const;

  const VovOridavudorTuning& tuning() const { return _tuning; }
  void SetTuning(const VovOridavudorTuning& tuning) { _tuning = tuning; }
  // The template's background renderers.
  engine::SpriteRenderer* _spriteColorBG = nullptr;
  engine::SpriteRenderer* _spriteBG = nullptr;

  VovOridavudorPrincessEntity* princessEntity = nullptr;

  // Read-only views for the HUD, tests and tools.
  VovOridavudorPlayerEntity* GetPlayer(int playerIndex) const { return _vovOridavudorPlayerEntities.Get(playerIndex); }
  const std::vector<int>& soldierIds(int playerIndex) const;
  const std::vector<int>& obstacleIds() const { return _obstacleIDs.ids(); }
  const std::vector<VovOridavudorShootData>& shootDatas() const { return vovOridavudorShootDatas; }
  const std::map<int, VovOridavudorObsData>& obsDatas() const { return vovOridavudorObsDatas; }
  int soldierCount(int playerIndex) const;  // delivered
  bool isPlayerPower(int playerIndex) const;
  bool isNearSelf(int playerIndex) const;
  int packageID() const { return _packageID; }
  // The theme whose atlas draws this match's pieces: the package's, or theme 1's when its atlas
  // is missing.
  int themeID() const { return _themeID; }
  int winPlayerIndex() const { return _winPlayerIndex; }
  // Test hooks: the delivered counts as a test sets them up.
  void SetSoldierCounts(int side1, int side2) {
    soldierCountList[0] = side1;
    soldierCountList[1] = side2;
  }

 private:
  struct SplitKind {
    int index;
    int count;
  };
  void InitGamePackage();
  void CreatePlayer(const GamingData& gamingData);
  void CreatePrincess();
  void ClearField();
  void HideSoldiers();
  void FitCamera();
  void RestoreCamera();
  bool ValidSide(int playerIndex) const { return playerIndex >= 1 && playerIndex <= playerCount; }
  const VornVovOrIdavudorSplitInfo* FindBand(int row) const;
  SplitKind DrawSplitKind(int maxMultiple) const;
  int ShowSplit(int playerIndex, int slot, int row, SplitKind kind);
  float YawOf(int playerIndex) const;
  void SetKingYaw(int playerIndex, float yaw);
  void LogOnce(int what, const std::string& message);

  VovOridavudorTuning _tuning;
  SeatEntities<VovOridavudorPlayerEntity> _vovOridavudorPlayerEntities;
  std::vector<std::shared_ptr<VovOridavudorPlayerEntityData>> _vovOridavudorPlayerEntityDatas;
  MatchEntityList _playerOneSoliderDics[playerCount];
  int soldierCountList[playerCount] = {0, 0};
  std::map<int, VovOridavudorObsData> vovOridavudorObsDatas;
  std::vector<VovOridavudorShootData> vovOridavudorShootDatas;
  MatchEntityList _obstacleIDs;
  MatchEntityList _playerSplitList[playerCount];
  bool _isPlayerPower[playerCount] = {false, false};
  bool _isNearSelf[playerCount] = {false, false};
  int _packageID = 0;
  int _themeID = 1;
  int _princessId = 0;
  int _winPlayerIndex = 0;
  std::optional<float> _savedCameraSize;
  unsigned _loggedFaults = 0;  // kinds of table faults logged in this match
};

}  // namespace Vorn::Main
