/*
 * Runs a two-sided match from set-up to exit and keeps its rules in one object. InitGame and
 * GameRestart draw a picture package, lay the bars and then the gates. During play PlayerShoot
 * sends one soldier and queues the others, Update releases those that fall due, OnSplitTigger
 * swaps a soldier for a fan of new ones, and OnSoliderHide lays fresh gates once a side's volley
 * is over. The delivered counts drive the balance, the end of the match and the progression
 * reports. The shared state is emptied by ClearField, which has to run after play has stopped and
 * after the reports have read it.
 */
#include "games/aim/VovOridavudor/VovOridavudorManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AssetUtility.h"
#include "framework/EntityExtensionBase.h"
#include "framework/UIUtils.h"
#include "games/aim/VovOridavudor/VovOridavudorObstacleEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorObstacleEntityData.h"
#include "games/aim/VovOridavudor/VovOridavudorPlayerEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorPlayerEntityData.h"
#include "games/aim/VovOridavudor/VovOridavudorPrincessEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorPrincessEntityData.h"
#include "games/aim/VovOridavudor/VovOridavudorSoldierEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorSoldierEntityData.h"
#include "games/aim/VovOridavudor/VovOridavudorSplitEntity.h"
#include "games/aim/VovOridavudor/VovOridavudorSplitEntityData.h"
#include "shell/DataTableRows.h"
#include "shell/SoundID.h"
#include "shell/datatable/VornVovOrIdavudorLevelInfo.h"
#include "shell/datatable/VornVovOrIdavudorSplitInfo.h"

namespace Vorn::Main {

namespace {

// Achievement and daily-task ids this game reports.
constexpr int kAchievementPower = 6;
// Reported when side 1 wins with no more delivered soldiers than the progression's limit for this
// id.
constexpr int kAchievementFewSoldiers = 7;
// These tasks are reported with a delivered count as their value; the ones below are reported
// without one.
constexpr int kDailyTaskCounts[] = {13, 14, 15};
constexpr int kDailyTaskPrincessAway[] = {16, 17, 18};

// Table faults, each logged once a match.
enum Fault : unsigned {
  // Each kind owns one bit of _loggedFaults, so a new kind needs an unused power of two or it
  // would silence another.
  kNoLevels = 1u << 0,
  kNoLevelRow = 1u << 1,
  kShortSizes = 1u << 2,
  kBadSize = 1u << 3,
  // Shared by the first gates and the later ones: whichever finds no band first writes the
  // message, and the other then stays quiet.
  kNoBand = 1u << 4,
};

// Degrees in [0, 360).
float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 on the next line; 400
  // gives 40.
  float m = std::fmod(degrees, 360.0f);
  return m < 0 ? m + 360 : m;
}

// Returns references to strings built once, so callers can pass them on without a new string per
// soldier. A side other than 1 gets side 2's picture.
const std::string& SoldierSprite(int playerIndex) {
  static const std::string side1 = VovOridavudorManager::soldier1Name;
  static const std::string side2 = VovOridavudorManager::soldier2Name;
  return playerIndex == 1 ? side1 : side2;
}

// Tells InitGamePackage whether a package has pictures of its own or must borrow theme 1's.
bool AtlasExists(int packageId) {
  return engine::AssetRegistry::Get().DataFileExists(
      AssetUtility::GetAtlasAsset(VovOridavudorManager::AtlasName(packageId), "Modules"));
}

}  // namespace

std::string VovOridavudorManager::AtlasName(int packageId) { return "VovOridavudor_" + std::to_string(packageId); }

// The first message of a kind wins. If a level holds two bars of size 0, the second is left out
// without a word, because its bit is already set. InitGame clears the mask.
void VovOridavudorManager::LogOnce(int what, const std::string& message) {
  unsigned bit = static_cast<unsigned>(what);
  if ((_loggedFaults & bit) != 0) return;
  _loggedFaults |= bit;
  engine::Log::Error(message);
}

// ---------------------------------------------------------------------------------------------
// The match's life

void VovOridavudorManager::InitGame(const std::any& userData) {
  // Without gaming data nothing below runs: CreatePlayer needs it to decide who controls side 2.
  GamingManager<VovOridavudorManager>::InitGame(userData);
  if (cacheGamingData == nullptr) return;
  _loggedFaults = 0;
  // This is a setting of the physics engine and not of this object, so ExitGame has to switch it
  // back.
  engine::Physics::IgnoreLayerCollision(soldierLayer, soldierLayer);
  for (int i = 0; i < playerCount; ++i) {
    _isPlayerPower[i] = false;
    _isNearSelf[i] = false;
    _playerOneSoliderDics[i].Clear();
    _playerSplitList[i].Clear();
    soldierCountList[i] = 0;
  }
  _obstacleIDs.Clear();
  vovOridavudorObsDatas.clear();
  vovOridavudorShootDatas.clear();
  // The order matters. The package sets _themeID, which the kings and the princess copy into their
  // data, and the bars fill vovOridavudorObsDatas, which the gates search for free slots.
  InitGamePackage();
  CreatePlayer(*cacheGamingData);
  CreatePrincess();
  CreateLevelObstacle();
  CreateInitSplit();
}

void VovOridavudorManager::SetCameraOrientation(GameOrientation gameOrientation) {
  BaseGamingManager::SetCameraOrientation(gameOrientation);
  FitCamera();
}

// Runs each frame as well as on an orientation change, so a resized screen is picked up without an
// event. Cameras that are not orthographic are left alone.
void VovOridavudorManager::FitCamera() {
  if (context().mainCamera() == nullptr) return;
  auto* camera = context().mainCamera()->gameObject()->GetComponent<engine::Camera>();
  if (camera == nullptr || !camera->orthographic) return;
  // Saved once, before the first change. Saving again on a later frame would store the fitted
  // size, and RestoreCamera could no longer bring back the original.
  if (!_savedCameraSize) _savedCameraSize = camera->orthographicSize;
  // The whole field and both kings on any screen shape.
  engine::Rect pixels = camera->pixelRect();
  // The size is a half height, so the wanted half width is converted by height / width and the
  // larger one wins. With a view of 5 by 8, a 1080 x 1920 screen needs 5 * 1920 / 1080 = 8.9,
  // while a square screen needs 5 and keeps 8.
  float size = _tuning.view.y;
  if (pixels.width > 0 && pixels.height > 0) size = std::max(size, _tuning.view.x * pixels.height / pixels.width);
  camera->orthographicSize = size;
}

void VovOridavudorManager::RestoreCamera() {
  if (!_savedCameraSize) return;
  if (context().mainCamera() != nullptr) {
    if (auto* camera = context().mainCamera()->gameObject()->GetComponent<engine::Camera>())
      camera->orthographicSize = *_savedCameraSize;
  }
  // Forgotten even when the camera is gone, so the next match saves the size of the camera it
  // finds.
  _savedCameraSize.reset();
}

// Drawing the same package again returns early, since the background and theme already fit.
// _packageID and _themeID part ways when the atlas is missing: package 3 without an atlas keeps
// the number 3 and its background colour but takes its pictures from theme 1.
void VovOridavudorManager::InitGamePackage() {
  int drawn = DrawPackage(1);
  if (drawn == _packageID) return;
  _packageID = drawn;
  _themeID = drawn;
  if (!AtlasExists(drawn)) {
    engine::Log::Warning("VovOridavudor: package " + std::to_string(drawn) + " has no atlas " + AtlasName(drawn) +
                         "; theme 1's pictures are used.");
    _themeID = 1;
  }
  // Both background renderers are assigned from outside and may be absent, hence the null checks.
  if (_spriteColorBG != nullptr) _spriteColorBG->color = PackageColor(_packageID);
  if (_spriteBG != nullptr)
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(_spriteBG, AtlasName(_themeID), backgroundSprite, false, "Modules");
}

// Channels are written as 0 to 255 and scaled to 0 to 1. A package without a case of its own falls
// to the default colour.
engine::Color VovOridavudorManager::PackageColor(int packageId) {
  switch (packageId) {
    case 3:
      return engine::Color(19 / 255.0f, 36 / 255.0f, 61 / 255.0f, 1);
    case 2:
      return engine::Color(88 / 255.0f, 146 / 255.0f, 85 / 255.0f, 1);
    default:
      return engine::Color(193 / 255.0f, 216 / 255.0f, 193 / 255.0f, 1);
  }
}

engine::Color VovOridavudorManager::GetPackageColor() const { return PackageColor(_packageID); }

// A king that is already registered is reset and kept, so calling this again makes no second one.
void VovOridavudorManager::CreatePlayer(const GamingData& gamingData) {
  for (int side = 1; side <= playerCount; ++side) {
    if (VovOridavudorPlayerEntity* king = GetPlayer(side)) {
      king->ResetPlayer();
      continue;
    }
    auto data = std::make_shared<VovOridavudorPlayerEntityData>();
    data->playerIndex = side;
    // The computer can take side 2 only, and only in a one-player match; side 1 is played by a
    // person in both modes.
    data->aIType = side == 2 && gamingData.playerCountType == PlayerCountType::OnePlayer ? gamingData.gameAIType
                                                                                         : GameAIType::NotAI;
    // The {0} stays in the string as a placeholder. Theme 1 gives "king{0}" and theme 3 gives
    // "king{0}-3".
    data->playerResPath = _themeID == 1 ? "king{0}" : "king{0}-" + std::to_string(_themeID);
    data->packageID = _themeID;
    data->SetPosition(_tuning.kings.Position(side));
    data->SetRotation(_tuning.kings.Rotation(side));
    // The manager shares ownership of the data until ExitGame clears this list.
    _vovOridavudorPlayerEntityDatas.push_back(data);
    MatchEntities::Show<VovOridavudorPlayerEntity>(vovOridavudorPlayerPath, data);
  }
}

// Stores the id alone, which ExitGame uses to hide her. princessEntity is not set here, so code
// that uses it checks for null.
void VovOridavudorManager::CreatePrincess() {
  if (princessEntity != nullptr) {
    princessEntity->ResetPrincess();
    return;
  }
  auto data = std::make_shared<VovOridavudorPrincessEntityData>();
  data->packageId = _themeID;
  _princessId = MatchEntities::Show<VovOridavudorPrincessEntity>(vovOridavudorPrincessPath, data);
}

void VovOridavudorManager::StartGame() {
  BaseGamingManager::StartGame();
  if (princessEntity != nullptr) princessEntity->isGame = true;
}

// The camera is fitted before the isGaming test, so the field is framed before the start and after
// the end too.
void VovOridavudorManager::Update() {
  FitCamera();
  if (!isGaming) return;
  const float now = Now();
  // Soldiers of the running volleys that are due, in queue order.
  for (size_t i = 0; i < vovOridavudorShootDatas.size();) {
    // The small tolerance lets a soldier leave on the frame its time is reached even if float
    // rounding puts that time a hair later.
    if (vovOridavudorShootDatas[i].shootTime > now + 1e-6f) {
      ++i;
      continue;
    }
    // Copied out because the erase below destroys the element. The index stays put afterwards,
    // since the next entry has moved into its place.
    VovOridavudorShootData due = vovOridavudorShootDatas[i];
    vovOridavudorShootDatas.erase(vovOridavudorShootDatas.begin() + static_cast<std::ptrdiff_t>(i));
    CreateSolider(due.playerIndex, due.shootPos, due.shootDir, SoldierSprite(due.playerIndex), 0);
    // Once the match has stopped, no further soldier of the queue may be sent.
    if (!isGaming) return;
  }
}

void VovOridavudorManager::HideSoldiers() {
  for (MatchEntityList& soldiers : _playerOneSoliderDics) soldiers.HideAll();
}

// Call it with isGaming false. OnSoliderHide then returns at once, so a soldier being hidden
// neither edits the list that is being emptied nor lays gates on a field that is being cleared. It
// also zeroes the counts and flags the progression reports read.
void VovOridavudorManager::ClearField() {
  vovOridavudorShootDatas.clear();
  HideSoldiers();
  for (int side = 1; side <= playerCount; ++side) HideSplit(side);
  _obstacleIDs.HideAll();
  vovOridavudorObsDatas.clear();
  for (int i = 0; i < playerCount; ++i) {
    soldierCountList[i] = 0;
    _isPlayerPower[i] = false;
    _isNearSelf[i] = false;
  }
}

// The winner is stored before the base call and the field is cleared last, because
// AddUpdateAchievementData and AddUpdateDailyTaskData need the winner, the delivered counts and
// the flags; after ClearField the counts would read 0.
void VovOridavudorManager::GameEnd(int winTeamIndex) {
  _winPlayerIndex = winTeamIndex;
  BaseGamingManager::GameEnd(winTeamIndex);
  if (princessEntity != nullptr) {
    princessEntity->isGame = false;
    // Far outside the soldiers' box, which ends at |z| = 7.
    princessEntity->transform()->SetPosition({0, 0, 100});
  }
  for (const auto& [side, king] : _vovOridavudorPlayerEntities.entries()) {
    // A winTeamIndex that matches neither side makes both kings play "lose".
    king->OnGameEnd();
    king->ShowAnimation(side == winTeamIndex ? "win" : "lose");
  }
  // The match has stopped, so hiding the soldiers lays no new gates.
  ClearField();
}

// Kings and princess are reused, while bars and gates are laid anew. Play is stopped before the
// clearing, and the base class takes over only when the field is complete.
void VovOridavudorManager::GameRestart() {
  isGaming = false;
  ClearField();
  InitGamePackage();
  for (const auto& entry : _vovOridavudorPlayerEntities.entries()) entry.second->ResetPlayer();
  if (princessEntity != nullptr) princessEntity->ResetPrincess();
  CreateLevelObstacle();
  CreateInitSplit();
  BaseGamingManager::GameRestart();
}

void VovOridavudorManager::ExitGame() {
  isGaming = false;
  ClearField();
  _vovOridavudorPlayerEntities.HideAll();
  _vovOridavudorPlayerEntityDatas.clear();
  // 0 means no princess was shown. The id and the pointer are both dropped, so a later InitGame
  // creates a new one instead of resetting one that is gone.
  if (_princessId != 0) MatchEntities::Hide(_princessId);
  _princessId = 0;
  princessEntity = nullptr;
  engine::Physics::IgnoreLayerCollision(soldierLayer, soldierLayer, false);
  RestoreCamera();
  BaseGamingManager::ExitGame();
}

// ---------------------------------------------------------------------------------------------
// Aiming and shooting

bool VovOridavudorManager::CanShoot(int playerIndex) const {
  // A side may shoot again when its last volley is wholly over. OnSoliderHide uses the same test
  // to decide when to replace the gates.
  if (!isGaming || !ValidSide(playerIndex)) return false;
  if (!_playerOneSoliderDics[playerIndex - 1].empty()) return false;
  // An empty field is not enough: the first soldiers may be gone while later ones of the same
  // volley still wait in the queue.
  return std::none_of(vovOridavudorShootDatas.begin(), vovOridavudorShootDatas.end(),
                      [playerIndex](const VovOridavudorShootData& d) { return d.playerIndex == playerIndex; });
}

// Yaw is measured from +z towards +x: a forward of (0, 0, 1) gives 0, (1, 0, 0) gives 90, and (-1,
// 0, 0) gives -90, wrapped to 270.
float VovOridavudorManager::GetPlayerYaw(int playerIndex) const {
  VovOridavudorPlayerEntity* king = GetPlayer(playerIndex);
  if (king == nullptr) return 0;
  engine::Vector3 f = king->transform()->forward();
  return Wrap360(std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg);
}

// Neither clamps nor asks CanShoot; its callers do both first. It also brings up the aiming line,
// so turning a king starts the aim without a separate EnterPlayerAim.
void VovOridavudorManager::SetKingYaw(int playerIndex, float yaw) {
  VovOridavudorPlayerEntity* king = GetPlayer(playerIndex);
  if (king == nullptr) return;
  king->transform()->SetRotation(engine::Quat::Euler(0, yaw, 0));
  if (!king->IsLineShow()) king->EnterAim();
}

void VovOridavudorManager::EnterPlayerAim(int playerIndex) {
  VovOridavudorPlayerEntity* king = GetPlayer(playerIndex);
  if (king == nullptr || !CanShoot(playerIndex)) return;
  king->EnterAim();
}

void VovOridavudorManager::SetPlayerRotate(int playerIndex, float eulerAnglesY) {
  // NaN fails both comparisons inside clamp and would reach the rotation, so it is refused here.
  // The clamp itself needs limits.x to be no larger than limits.y.
  if (GetPlayer(playerIndex) == nullptr || !CanShoot(playerIndex) || !std::isfinite(eulerAnglesY)) return;
  engine::Vector2 limits = GetPlayerLimitRotate(playerIndex);
  SetKingYaw(playerIndex, std::clamp(eulerAnglesY, limits.x, limits.y));
}

void VovOridavudorManager::MovePlayerRotate(int playerIndex, float offset) {
  if (GetPlayer(playerIndex) == nullptr || !CanShoot(playerIndex) || !std::isfinite(offset)) return;
  float y = GetPlayerYaw(playerIndex);
  // Moves the range 270 to 360 below zero, so that limits around 0 form one span. A king at 350
  // counts as -10 and a step of -5 leads to -15; left at 350, a limit of 70 would throw it to the
  // far side. A yaw near 180 is untouched.
  if (y >= 270) y -= 360;
  engine::Vector2 limits = GetPlayerLimitRotate(playerIndex);
  SetKingYaw(playerIndex, std::clamp(y + _tuning.playerMoveSpeed * offset, limits.x, limits.y));
}

// Yaw and start point are taken once and shared by the whole volley, so the soldiers released
// later follow the first one's line.
void VovOridavudorManager::PlayerShoot(int playerIndex) {
  VovOridavudorPlayerEntity* king = GetPlayer(playerIndex);
  if (king == nullptr || !CanShoot(playerIndex)) return;
  king->ExitAim();
  const float yaw = GetPlayerYaw(playerIndex);
  if (engine::Trace::enabled()) {
    engine::Trace::Emit(
        "volley", {{"side", playerIndex}, {"yaw", yaw}, {"delivered", {soldierCountList[0], soldierCountList[1]}}});
  }
  CreateShootSolider(playerIndex, king->SoldierStart(), {0, yaw, 0});
  // Only a person's shots count as playing the match.
  if (king->gameAIType == GameAIType::NotAI) BaseGamingManager::OnPlayerTouchDown(playerIndex);
}

engine::Vector2 VovOridavudorManager::GetPlayerLimitRotate(int playerIndex) const {
  // A side without an entry gets the limits 0 and 0, which pin its king at yaw 0.
  if (!ValidSide(playerIndex) || _tuning.limitRotate.size() < static_cast<size_t>(playerIndex)) return {0, 0};
  return _tuning.limitRotate[static_cast<size_t>(playerIndex - 1)];
}

engine::Vector3 VovOridavudorManager::GetPlayerTransfomPosition(int playerIndex) const {
  VovOridavudorPlayerEntity* king = GetPlayer(playerIndex);
  return king != nullptr ? king->transform()->position() : engine::Vector3(0, 0, 0);
}

const std::vector<int>& VovOridavudorManager::GetPlayerSplitList(int playerIndex) const {
  // Static because a reference is returned; a local empty list would be gone by the time the
  // caller reads it.
  static const std::vector<int> none;
  return ValidSide(playerIndex) ? _playerSplitList[playerIndex - 1].ids() : none;
}

const std::vector<int>& VovOridavudorManager::soldierIds(int playerIndex) const {
  static const std::vector<int> none;
  return ValidSide(playerIndex) ? _playerOneSoliderDics[playerIndex - 1].ids() : none;
}

int VovOridavudorManager::soldierCount(int playerIndex) const {
  return ValidSide(playerIndex) ? soldierCountList[playerIndex - 1] : 0;
}

bool VovOridavudorManager::isPlayerPower(int playerIndex) const {
  return ValidSide(playerIndex) && _isPlayerPower[playerIndex - 1];
}

bool VovOridavudorManager::isNearSelf(int playerIndex) const {
  return ValidSide(playerIndex) && _isNearSelf[playerIndex - 1];
}

// ---------------------------------------------------------------------------------------------
// Soldiers and gates

void VovOridavudorManager::CreateShootSolider(int playerIndex, engine::Vector3 position, engine::Vector3 moveDir) {
  // The first soldier leaves at once, so the side's list is no longer empty and CanShoot refuses a
  // second volley.
  CreateSolider(playerIndex, position, moveDir, SoldierSprite(playerIndex), 0);
  const float now = Now();
  // Starts at 1 because soldier 0 is already out. With 4 soldiers and 0.1 between them, the queued
  // ones leave 0.1, 0.2 and 0.3 after now.
  for (int i = 1; i < _tuning.soldierCount; ++i) {
    vovOridavudorShootDatas.push_back(
        {playerIndex, moveDir, now + _tuning.soldierShootTime * static_cast<float>(i), position});
  }
}

// Returns the new entity's id, or 0 for an invalid side. tiggerID is 0 for a soldier of a volley
// and the gate's id for one made by a gate.
int VovOridavudorManager::CreateSolider(int playerIndex, engine::Vector3 position, engine::Vector3 moveDir,
                                        const std::string& resName, int tiggerID) {
  if (!ValidSide(playerIndex)) return 0;
  auto data = std::make_shared<VovOridavudorSoldierEntityData>();
  data->SetEntityId(Vorn::EntityExtensionBase::GenerateSerialId(context().entities()));
  data->playerIndex = playerIndex;
  // Read when the soldier is made, so those still queued when their side gains power leave at the
  // power speed.
  data->moveSpeed = _isPlayerPower[playerIndex - 1] ? _tuning.soldierPowerSpeed : _tuning.soldierSpeed;
  data->spriteName = resName;
  data->SetPosition(position);
  data->tiggerID = tiggerID;
  data->packageID = _themeID;
  data->SetRotation(engine::Quat::Euler(moveDir));
  return _playerOneSoliderDics[playerIndex - 1].Show<VovOridavudorSoldierEntity>(vovOridavudorSoldierPath, data);
}

void VovOridavudorManager::OnSoliderHide(int playerIndex, int entityID) {
  if (!isGaming || !ValidSide(playerIndex)) return;
  // Has to come before CanShoot, which would otherwise still find this soldier in the list. When
  // the last one is gone, the side's old gates make way for new ones that suit the princess's
  // present row.
  _playerOneSoliderDics[playerIndex - 1].Remove(entityID);
  if (CanShoot(playerIndex)) {
    HideSplit(playerIndex);
    CreateSplit(playerIndex);
  }
}

// Counts and plays the sound, nothing more; the result is decided by CheckGameEnd.
void VovOridavudorManager::OnPrincessAddSolider(int playerIndex) {
  if (!ValidSide(playerIndex)) return;
  soldierCountList[playerIndex - 1] += 1;
  context().PlaySound(static_cast<int>(SoundID::sound_splash));
}

// nullopt means the gate did nothing and the soldier runs on; a list means the soldier was
// replaced by the ids in it.
std::optional<std::vector<int>> VovOridavudorManager::OnSplitTigger(VovOridavudorSoldierEntity* soldierEntity,
                                                                    int splitIndex, int splitID) {
  if (soldierEntity == nullptr || !soldierEntity->Available()) return std::nullopt;
  const int side = soldierEntity->playerIndex;
  if (!ValidSide(side) || splitIndex < 0 || splitIndex >= static_cast<int>(_tuning.splitDatas.size()))
    return std::nullopt;
  // The cap is compared with the soldiers out before the split, not after. With a cap of 100 and
  // 99 out, a gate of 10 still works and leaves 99 + 10 - 1 = 108.
  if (static_cast<int>(_playerOneSoliderDics[side - 1].size()) >= _tuning.maxSoldierCount) return std::nullopt;
  const VovOridavudorSplitData& kind = _tuning.splitDatas[static_cast<size_t>(splitIndex)];
  const engine::Vector3 position = soldierEntity->transform()->position();
  std::vector<int> created;
  // Each yaw of the fan is clamped on its own. For side 1, a soldier at 60 split into 3 with 15
  // between them gives 45, 60 and 75, and the last is held at 70.
  for (float yaw : GetSpliteAngle(soldierEntity->Yaw(), kind.splitCount, kind.splitAngle)) {
    int id = CreateSolider(side, position, {0, ClampSoldierAngle(side, yaw), 0}, SoldierSprite(side), splitID);
    if (id != 0) created.push_back(id);
  }
  // Hidden after its successors exist. The other way round, a lone soldier would leave the list
  // empty for a moment, and OnSoliderHide would take the volley for finished and swap the gates.
  MatchEntities::Hide(soldierEntity);
  context().PlaySound(static_cast<int>(SoundID::sound_multiply));
  return created;
}

// Spreads the yaws evenly about the current one: 10 split into 3 with a step of 20 starts at 10 -
// 2 * 20 / 2 = -10 and gives -10, 10, 30. An even count has no yaw straight ahead. A count of 0 or
// less gives an empty list.
std::vector<float> VovOridavudorManager::GetSpliteAngle(float curAngle, int splitCount, float splitAngle) {
  std::vector<float> yaws;
  if (splitCount <= 0) return yaws;
  yaws.reserve(static_cast<size_t>(splitCount));
  const float first = curAngle - static_cast<float>(splitCount - 1) * splitAngle / 2;
  for (int i = 0; i < splitCount; ++i) yaws.push_back(first + static_cast<float>(i) * splitAngle);
  return yaws;
}

// Keeps soldiers heading up or down the field, never back or nearly sideways. A yaw within bounds
// is returned as given, so -20 stays -20.
float VovOridavudorManager::ClampSoldierAngle(int playerIndex, float angle) {
  // Compared as a heading in [0, 360), so a wide fan's negative or full-turn yaws clamp too.
  const float a = Wrap360(angle);
  // Side 1 may head from 290 through 0 to 70. The rest is split at 180 to reach the nearer bound:
  // 100 becomes 70 and 200 becomes 290.
  if (playerIndex == 1) {
    if (a > 70 && a < 180) return 70;
    if (a >= 180 && a < 290) return 290;
    return angle;
  }
  // Side 2 may head from 110 to 250. Here the split lies at 0, so 350 becomes 250 and 10 becomes
  // 110.
  if (a >= 250) return 250;
  if (a < 110) return 110;
  return angle;
}

engine::Color VovOridavudorManager::GetSplitColor(int colorIndex) const {
  if (colorIndex < 0 || colorIndex >= static_cast<int>(_tuning.splitDatas.size())) return engine::Color::White();
  return _tuning.splitDatas[static_cast<size_t>(colorIndex)].splitColor;
}

// ---------------------------------------------------------------------------------------------
// Kings and princess

void VovOridavudorManager::OnPlayerShow(int playerIndex, VovOridavudorPlayerEntity* playerEntity) {
  // Registering makes the king reachable through GetPlayer and includes it in the loops of GameEnd
  // and GameRestart.
  _vovOridavudorPlayerEntities.Register(playerIndex, playerEntity);
}

// Positive while side 1 leads. With a princessMaxCount of 50, counts of 30 and 10 give 0.4; a lead
// beyond 50 stays at 1.
float VovOridavudorManager::GetSoliderPercent() const {
  float percent = static_cast<float>(soldierCountList[0] - soldierCountList[1]) / _tuning.princessMaxCount;
  return std::clamp(percent, -1.0f, 1.0f);
}

// Signed as in GetSoliderPercent, a negative value means side 1 trails. The flags are only ever
// set here, so one visit is remembered for the daily tasks; 0 marks neither side.
void VovOridavudorManager::CheckNearPlayer(float percent) {
  if (percent < 0) _isNearSelf[0] = true;
  if (percent > 0) _isNearSelf[1] = true;
}

void VovOridavudorManager::CheckGameEnd() {
  if (!isGaming) return;
  const int lead = soldierCountList[0] - soldierCountList[1];
  // Only the difference counts: with a limit of 50, 62 to 12 ends the match and 62 to 13 does not.
  // With a positive limit a tie never gets past this line, so there is always one winner.
  if (static_cast<float>(std::abs(lead)) < _tuning.princessMaxCount) return;
  const bool side1Wins = soldierCountList[0] > soldierCountList[1];
  std::vector<GameResultData> rows;
  for (int side = 1; side <= playerCount; ++side) {
    const bool wins = side == 1 ? side1Wins : !side1Wins;
    VovOridavudorPlayerEntity* king = GetPlayer(side);
    GameResultData row;
    row.rankid = wins ? 1 : 2;
    row.isWin = wins;
    row.playerIndex = side;
    row.scoreType = GameScoreType::Score;
    row.playerScore = soldierCountList[side - 1];
    row.aiType = king != nullptr ? king->gameAIType : GameAIType::NotAI;
    rows.push_back(row);
  }
  EndMatch(rows, side1Wins ? 1 : 2);
}

void VovOridavudorManager::CheckPlayerPower(float princessPos) {
  if (!isGaming) return;
  // Power is entered once and kept when the princess moves back, so both sides can hold it in the
  // same match.
  auto enter = [this](int side) {
    if (_isPlayerPower[side - 1]) return;
    _isPlayerPower[side - 1] = true;
    if (VovOridavudorPlayerEntity* king = GetPlayer(side)) king->EnterPower();
  };
  // Side 1's end of the field is at negative z.
  if (princessPos < -powerPrincessZ) enter(1);
  if (princessPos > powerPrincessZ) enter(2);
}

// ---------------------------------------------------------------------------------------------
// The field's layout

void VovOridavudorManager::CreateLevelObstacle() {
  std::vector<VornVovOrIdavudorLevelInfo*> levels = DataTableRows<VornVovOrIdavudorLevelInfo>::All();
  if (levels.empty()) {
    LogOnce(kNoLevels, "VovOridavudor: the table VovOrIdavudorLevelInfo has no rows; the field has no bars.");
    return;
  }
  // The upper bound is exclusive, so 3 levels draw 1, 2 or 3. The ids have to run without gaps
  // from 1.
  const int id = engine::Random::Range(1, static_cast<int>(levels.size()) + 1);
  const VornVovOrIdavudorLevelInfo* level = DataTableRows<VornVovOrIdavudorLevelInfo>::Get(id);
  if (level == nullptr) {
    LogOnce(kNoLevelRow, "VovOridavudor: VovOrIdavudorLevelInfo has no level " + std::to_string(id) +
                             " (levels are numbered 1 to the row count); the field has no bars.");
    return;
  }
  // A bar needs both a row and a column; surplus entries of the longer list are ignored.
  const size_t bars = std::min(level->Row.size(), level->Column.size());
  if (level->Size.size() < bars) {
    LogOnce(kShortSizes, "VovOridavudor: level " + std::to_string(id) + " gives " + std::to_string(level->Size.size()) +
                             " sizes for " + std::to_string(bars) + " bars; the bars without a size are left out.");
  }
  for (size_t i = 0; i < bars && i < level->Size.size(); ++i) {
    const int r = level->Row[i], c = level->Column[i], s = level->Size[i];
    if (s < 1) {
      LogOnce(kBadSize, "VovOridavudor: level " + std::to_string(id) + " has a bar of size " + std::to_string(s) +
                            "; bars shorter than a row are left out.");
      continue;
    }
    auto data = std::make_shared<VovOridavudorObstacleEntityData>();
    // The column sets x through rowSizeMultiple and the row sets z through columnSizeMultiple.
    // ShowSplit pairs them the same way, and the two must agree or gates would no longer line up
    // with the bars they avoid.
    data->SetPosition(
        {static_cast<float>(c) * _tuning.rowSizeMultiple, 0, static_cast<float>(r) * _tuning.columnSizeMultiple});
    data->Size = static_cast<float>(s) * _tuning.columnSizeMultiple;
    _obstacleIDs.Show<VovOridavudorObstacleEntity>(vovOridavudorObstaclePath, data);
    // Sizes 4 and 5 both give 2, so each blocks five rows: an even bar covers its outermost rows
    // by half, and those count as taken.
    const int h = s / 2;  // rows on each side of the centre: ceil((s - 1) / 2)
    for (int row = r - h; row <= r + h; ++row) {
      VovOridavudorObsData& occupied = vovOridavudorObsDatas[row];
      occupied.row = row;
      occupied.columns.push_back(c);
    }
  }
}

// Takes a row and a gate slot and returns a slot clear of bars. Slots are two columns apart, so
// slot 1 sits at column 2. If a bar holds column 2, the search starts at slot -2 and takes the
// first free one. With all five taken, the wanted slot comes back unchanged.
int VovOridavudorManager::GetNotCollisionPos(int posZ, int posX) const {
  auto it = vovOridavudorObsDatas.find(posZ);
  if (it == vovOridavudorObsDatas.end()) return posX;
  const std::vector<int>& columns = it->second.columns;
  auto free = [&columns](int slot) { return std::find(columns.begin(), columns.end(), 2 * slot) == columns.end(); };
  if (free(posX)) return posX;
  for (int slot = -2; slot <= 2; ++slot) {
    if (free(slot)) return slot;
  }
  return posX;
}

// Both ends of a band belong to it; where bands overlap, the earlier table row wins.
const VornVovOrIdavudorSplitInfo* VovOridavudorManager::FindBand(int row) const {
  for (const VornVovOrIdavudorSplitInfo* band : DataTableRows<VornVovOrIdavudorSplitInfo>::All()) {
    if (band != nullptr && band->GroundMin <= row && row <= band->GroundMax) return band;
  }
  return nullptr;
}

// Needs splitDatas to be non-empty and sorted by rising splitCount, because counting stops at the
// first kind that is too large. With counts 2, 3, 4, 5 and a limit of 4, one of the first three is
// drawn. If even the first is too large, it is used anyway.
VovOridavudorManager::SplitKind VovOridavudorManager::DrawSplitKind(int maxMultiple) const {
  int allowed = 0;
  while (allowed < static_cast<int>(_tuning.splitDatas.size()) &&
         _tuning.splitDatas[static_cast<size_t>(allowed)].splitCount <= maxMultiple) {
    ++allowed;
  }
  const int index = allowed > 0 ? engine::Random::Range(0, allowed) : 0;
  return {index, _tuning.splitDatas[static_cast<size_t>(index)].splitCount};
}

// Indexes the side's list without a check, so callers pass a valid side.
int VovOridavudorManager::ShowSplit(int playerIndex, int slot, int row, SplitKind kind) {
  auto data = std::make_shared<VovOridavudorSplitEntityData>();
  data->splitIndex = kind.index;
  data->splitCount = kind.count;
  data->playerIndex = playerIndex;
  data->SetPosition({2.0f * static_cast<float>(slot) * _tuning.rowSizeMultiple, 0,
                     static_cast<float>(row) * _tuning.columnSizeMultiple});
  return _playerSplitList[playerIndex - 1].Show<VovOridavudorSplitEntity>(vovOridavudorSplitPath, data);
}

void VovOridavudorManager::CreateInitSplit() {
  const VornVovOrIdavudorSplitInfo* band = FindBand(0);
  if (band == nullptr) {
    LogOnce(kNoBand, "VovOridavudor: no band of VovOrIdavudorSplitInfo holds row 0; the first gates are not laid.");
    return;
  }
  // Gives 8 or 9. With 9 and four gates, side 1 gets rows -9, -7, -5 and -3, and side 2 the
  // mirrored rows with the same slots and kinds, so both start level.
  const int a = engine::Random::Range(8, 10);
  for (int j = 0; j < _tuning.defaultSplitCount; ++j) {
    const int row = -a + 2 * j;
    const int slot = GetNotCollisionPos(row, engine::Random::Range(-2, 3));
    const SplitKind kind = DrawSplitKind(band->PlayerOneMaxMultiple);
    ShowSplit(1, slot, row, kind);
    ShowSplit(2, slot, -row, kind);
  }
}

// The princess's row picks the band, and with it the largest multiplier each side may draw.
void VovOridavudorManager::CreateSplit(int playerIndex) {
  if (!ValidSide(playerIndex)) return;
  const int p = GetPrincessPos();
  const VornVovOrIdavudorSplitInfo* band = FindBand(p);
  if (band == nullptr) {
    LogOnce(kNoBand, "VovOridavudor: no band of VovOrIdavudorSplitInfo holds row " + std::to_string(p) +
                         "; that side gets no gates.");
    return;
  }
  const bool side1 = playerIndex == 1;
  const int maxMultiple = side1 ? band->PlayerOneMaxMultiple : band->PlayerTwoMaxMultiple;
  // Strictly beyond the row: at -4 side 1 has no comeback yet, at -5 it has.
  const bool comeback = side1 ? p < -comebackRow : p > comebackRow;
  // The side that has pushed the princess away gets more rows. With a default of 4 and p = 3, side
  // 1 gets 4 + 1 = 5 and side 2 gets 3, as the division drops the fraction. A count of 0 or less
  // lays nothing.
  const int count = side1 ? _tuning.defaultSplitCount + p / 2 : _tuning.defaultSplitCount - p / 2;
  int start = engine::Random::Range(8, 10);
  if (comeback) start = 9;
  // Each side's rows start near its own end and step by two towards the other.
  if (side1) start = -start;
  const int step = side1 ? 2 : -2;
  for (int g = 0; g < count; ++g) {
    const int row = start + g * step;
    const int slot = GetNotCollisionPos(row, engine::Random::Range(-2, 3));
    SplitKind kind = DrawSplitKind(maxMultiple);
    // Overrides the draw for the outermost gate, whatever the band's limit. The index has to exist
    // in splitDatas, or OnSplitTigger ignores the gate.
    if (comeback && g == 0) kind = {comebackSplitIndex, comebackSplitCount};
    ShowSplit(playerIndex, slot, row, kind);
  }
}

void VovOridavudorManager::HideSplit(int playerIndex) {
  if (ValidSide(playerIndex)) _playerSplitList[playerIndex - 1].HideAll();
}

int VovOridavudorManager::GetPrincessPos() const {
  if (princessEntity == nullptr) return 0;
  // Undoes the row-to-z scaling: at 0.5 per row, z = -1.6 is -3.2 and gives row -3.
  return engine::Mathf::RoundToInt(princessEntity->transform()->position().z / _tuning.columnSizeMultiple);
}

// ---------------------------------------------------------------------------------------------
// Progression

void VovOridavudorManager::AddUpdateAchievementData() {
  // Achievements belong to side 1 and need its win, in two-player matches too.
  if (_winPlayerIndex != 1) return;
  if (_isPlayerPower[0]) AddAchievenmentData(kAchievementPower, 1);
  if (soldierCountList[0] <= context().progression().GetAchievementLimit(kAchievementFewSoldiers))
    AddAchievenmentData(kAchievementFewSoldiers, 1);
}

void VovOridavudorManager::AddUpdateDailyTaskData() {
  const bool onePlayer = cacheGamingData != nullptr && cacheGamingData->playerCountType == PlayerCountType::OnePlayer;
  // Against the computer a lost match earns nothing. With two players either result counts, and
  // the larger delivered count is reported.
  if (onePlayer && _winPlayerIndex != 1) return;
  const int value = onePlayer ? soldierCountList[0] : std::max(soldierCountList[0], soldierCountList[1]);
  for (int task : kDailyTaskCounts) AddDailyTaskData(task, 1, value);
  // With one player, the princess must never have been marked near side 1. With two, it is enough
  // that one of the sides was spared.
  const bool princessAway = onePlayer ? !_isNearSelf[0] : (!_isNearSelf[0] || !_isNearSelf[1]);
  if (princessAway) {
    for (int task : kDailyTaskPrincessAway) AddDailyTaskData(task, 1);
  }
}

}  // namespace Vorn::Main
