/*
 * Runs one archer from setup through aiming to damage and death. OnInit looks up the child
 * objects, and InitPlayer fills in the state from the show data on showing and on reset. A drag
 * passes through OnDragStart, OnDrag and OnDragEnd, which build _pushSpeed and then ask the
 * manager for an arrow, while SetPushSpeed takes a ready speed without a drag. Aiming needs
 * isGaming set and _isFlying clear: OnTrajectoryHide sets _isFlying after the aim, and the start
 * of a round clears it.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/UIUtils.h"
#include "games/aim/ArcheryMaster/ArcheryMasterAI.h"
#include "games/aim/ArcheryMaster/ArcheryMasterCameraFollow.h"
#include "games/aim/ArcheryMaster/ArcheryMasterManager.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerEntityData.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerTrigger.h"
#include "games/aim/ArcheryMaster/ArcheryMasterStartRoundEventArgs.h"
#include "games/aim/ArcheryMaster/ArcheryMasterTrajectory.h"
#include "match/EntityExtension.h"
#include "match/MatchServices.h"
#include "match/events/GameEndEventArgs.h"
#include "match/events/GameStartEventArgs.h"
#include "match/kit/ComputerSeat.h"
#include "match/kit/MatchEffects.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

namespace {

constexpr float kRadToDeg = 57.29578f;
// Distance from the archer beyond which a drag gives no more strength, in world units.
constexpr float kMaxStrength = 6.3f;

// Vectors too short to have a usable direction give zero, which avoids dividing by almost nothing.
engine::Vector2 Normalised(engine::Vector2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 1e-5f ? v / length : engine::Vector2(0, 0);
}

// The table below is indexed by part number minus one, so its rows must stay in part order.
// SetPlayerSkin matches the skin names by the same numbers.
struct PartHit {
  int damage;
  SoundID sound;
  const char* skin;
};

// Damage, sound and the arrow skin left in the archer, by part (head, body, leg).
constexpr PartHit kPartHits[] = {
    {60, SoundID::Head, "arrow/arrow1"}, {30, SoundID::Body, "arrow/arrow2"}, {10, SoundID::Foot, "arrow/arrow3"}};

}  // namespace

// A child that is not found leaves its pointer null, and the methods below test for that before
// use. Children numbered 1 to 3 are stored at indexes 0 to 2.
void ArcheryMasterPlayerEntity::OnInit(const std::any& userData) {
  Vorn::Entity::OnInit(userData);
  engine::Transform* root = transform();
  auto find = [root](const std::string& path) { return root->Find(path); };
  _playerUpBody = find(upBodyPath);
  _firePoint = find(firePointPath);
  _bow = find(bowPath);
  if (engine::Transform* ani = find(aniPath))
    _skeletonAnimator = ani->gameObject()->GetComponent<engine::SkeletonAnimator>();
  for (int k = 0; k < 3; ++k) {
    _playerPart[static_cast<size_t>(k)] = find("PlayerPart" + std::to_string(k + 1));
    if (engine::Transform* stuck = find(stuckPrefix + std::to_string(k + 1)))
      _stuckArrows[static_cast<size_t>(k)] = stuck->gameObject();
  }
  if (engine::Transform* slider = find(hpSliderPath))
    _hpSlider = slider->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (engine::Transform* legs = find(legPath)) _legImg = legs->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (engine::Transform* figure = find(figurePath))
    _figure = figure->gameObject()->GetComponent<engine::SpriteRenderer>();
  _trajectory = gameObject()->GetComponentInChildren<ArcheryMasterTrajectory>(true);
}

void ArcheryMasterPlayerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  // The cast gives null for data of another type, and the archer is then shown without being set
  // up.
  _playerCacheData = dynamic_cast<ArcheryMasterPlayerEntityData*>(m_EntityData);
  if (_playerCacheData != nullptr) InitPlayer(*_playerCacheData);
}

void ArcheryMasterPlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  // The ghost of the last aim and the computer archer belong to this showing.
  HideTrajectoryCopy();
  ComputerSeat::Retire(_ai);
  Vorn::Entity::OnHide(isShutdown, userData);
}

// Order matters here: the kind decides the facing, the angles and the skin names, so it comes
// before SetPlayerSkin and the scale. PointBow is last of the pose steps because it reads the
// scale and the upper body angle.
void ArcheryMasterPlayerEntity::InitPlayer(ArcheryMasterPlayerEntityData& data) {
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  transform()->SetPosition(data.startPos);
  playerIndex = data.playerIndex;
  _cam = data.camera != nullptr ? data.camera->gameObject()->GetComponent<engine::Camera>() : nullptr;
  if (manager != nullptr) {
    Hp = manager->_playerHp;
    _speedFactor = manager->_speedFactor;
  }
  _playerType = data.playerType;
  const bool warrior = _playerType == ArcheryMasterPlayerType::wusi;
  _isFacingRight = warrior;
  // Together with _angle at 95 this makes the kinds mirror each other. For a level drag behind the
  // archer OnDrag gets -10 + 180 - 90 - 95 = -15 for the warrior and 200 + 0 - 90 - 95 = 15 for
  // the ninja.
  _rightAbgle = warrior ? -10.0f : 200.0f;
  _skinName.clear();
  _skinName.push_back(warrior ? "warrior" : "ninja");
  Vorn::UIUtils::ReplaceSpriteRendererInAtlas(
      _legImg, atlasName, warrior ? "archery-wushi-shenti-jiao" : "archery-ninja-shenti-jiao", true, "Modules");
  if (_figure != nullptr) {
    Vorn::UIUtils::ReplaceSpriteRendererInAtlas(
        _figure, atlasName, warrior ? "archerymaster_wushi" : "archerymaster_renzhe", true, "Modules");
    // Stands the figure up again after PlayDeathAni has laid it down.
    _figure->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  }
  // The kinds hold their bows 30 degrees apart (their aim offsets); the dots object turns the
  // other way for each, so the aim runs straight back along the drag for either archer.
  if (_trajectory != nullptr && manager != nullptr) {
    const float turn = manager->tuning().dotsAngle;
    _trajectory->transform()->SetLocalEulerAngles({0, 0, warrior ? turn : -turn});
  }
  SetHpSlider();
  SetPlayerSkin();
  PlayIdleAni();
  if (manager != nullptr) manager->AddPlayerEntity(playerIndex, this);
  for (ArcheryMasterPlayerTrigger* zone : gameObject()->GetComponentsInChildren<ArcheryMasterPlayerTrigger>(true))
    zone->playerIndex = playerIndex;
  // The scale is set outright, not negated, so a turn left over from an earlier game is wiped out.
  // Facing right is the mirrored state.
  transform()->SetLocalScale(_isFacingRight ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1));

  aiType = data.aiType;
  // Other values attach no computer archer, and the seat is then left to pointer input.
  if (aiType == GameAIType::Easy || aiType == GameAIType::Medium || aiType == GameAIType::Hard ||
      aiType == GameAIType::Extra) {
    _ai = ComputerSeat::Attach<ArcheryMasterAI>(gameObject());
    _ai->OnInit(aiType, this);
  }
  // The archer cannot aim yet: isGaming stays false until the game start event arrives.
  _isFlying = false;
  isGaming = false;
  _isShoot = false;
  // Flip negates this value, so it has to return to positive along with the fresh facing.
  _angle = 95;
  SetUpperBodyAngle(0);
  PointBow();

  Subscribe(ArcheryMasterManager::Context().events(), &ArcheryMasterPlayerEntity::OnGameStart);
  Subscribe(ArcheryMasterManager::Context().events(), &ArcheryMasterPlayerEntity::OnGameEnd);
  Subscribe(ArcheryMasterManager::Context().events(), &ArcheryMasterPlayerEntity::OnStartRound);
}

void ArcheryMasterPlayerEntity::OnGameStart(const GameStartEventArgs&) { SetGamingState(true); }

void ArcheryMasterPlayerEntity::OnGameEnd(const GameEndEventArgs&) {
  SetGamingState(false);
  HideTrajectoryCopy();
  _skinName.clear();  // the skin shown stays until the next SetPlayerSkin
}

// Frees the archer to aim again, since _isFlying has stayed set from the last shot. An archer that
// is not gaming ignores the event.
void ArcheryMasterPlayerEntity::OnStartRound(const ArcheryMasterStartRoundEventArgs&) {
  if (!isGaming) return;
  _isFlying = false;
  _isShoot = false;
  if (_ai != nullptr && _firePoint != nullptr) _ai->SetTarget(GetFirePoint());
}

// The computer archer keeps its own copy of the flag, so both are changed together here.
void ArcheryMasterPlayerEntity::SetGamingState(bool gamingState) {
  isGaming = gamingState;
  if (_ai != nullptr) _ai->isGaming = gamingState;
}

// An unknown part is ignored without sound, damage or score. From 100 health, a first head hit
// leaves 40 and plays the hit animation; a second makes it -20 and plays the death, after which
// SetHpSlider brings the value back to 0.
void ArcheryMasterPlayerEntity::TakeDamage(int enemyIndex, const ArcheryMasterPlayerTrigger& playerTrigger) {
  const int part = static_cast<int>(playerTrigger.part);
  if (part < 1 || part > 3) return;
  const PartHit& hit = kPartHits[part - 1];
  engine::Transform* point = _playerPart[static_cast<size_t>(part - 1)];
  const engine::Vector3 effectPos = point != nullptr ? point->position() : transform()->position();
  ArcheryMasterManager::Context().PlaySound(static_cast<int>(hit.sound));
  Hp -= static_cast<float>(hit.damage);
  if (ArcheryMasterManager* manager = ArcheryMasterManager::Instance()) manager->AddPlayerScore(enemyIndex, hit.damage);
  if (Hp > 0) {
    PlayHitAni(hit.skin, effectPos);
  } else {
    PlayDeathAni();
  }
  SetHpSlider();
}

void ArcheryMasterPlayerEntity::SetHpSlider() {
  // Done before the null test so that health ends at zero or above even for an archer without a
  // bar.
  if (Hp < 0) Hp = 0;
  if (_hpSlider == nullptr) return;
  // At 40 health the bar is 0.8 wide and centred at -0.6, so its left end stays at -1.
  const float width = 2 * Hp / 100;
  _hpSlider->SetSize({width, 0.2f});
  // The bar empties towards its start: the filled part keeps its left end.
  engine::Vector3 local = _hpSlider->transform()->localPosition();
  _hpSlider->transform()->SetLocalPosition({-1 + width / 2, local.y, local.z});
}

// Builds the combined skin from nothing each time, out of the names in _skinName, and leaves out
// names the skeleton data lacks. The slots return to the setup pose after the change so that they
// pick up the new skin's pictures.
void ArcheryMasterPlayerEntity::SetPlayerSkin() {
  _playerSkin.Clear();
  if (_skeletonAnimator != nullptr && _skeletonAnimator->data() != nullptr) {
    for (const std::string& name : _skinName) {
      if (const engine::SkeletonSkin* skin = _skeletonAnimator->data()->FindSkin(name)) _playerSkin.AddSkin(*skin);
    }
    _skeletonAnimator->SetSkin(_playerSkin);
    _skeletonAnimator->SetSlotsToSetupPose();
  }
  // The stand-in art: an arrow stays drawn in each part whose skin is on.
  for (int k = 0; k < 3; ++k) {
    if (engine::GameObject* stuck = _stuckArrows[static_cast<size_t>(k)])
      stuck->SetActive(_playerSkin.Has("arrow/arrow" + std::to_string(k + 1)));
  }
}

// The handle runs when the animation completes. If the animator or the named animation is absent,
// the call returns and the handle is dropped, so whatever should follow, such as the return to
// idle or the death report, does not happen.
void ArcheryMasterPlayerEntity::PlayAnimation(const std::string& animationName, bool isLoop,
                                              std::function<void()> handle) {
  if (_skeletonAnimator == nullptr || !_skeletonAnimator->HasAnimation(animationName)) return;
  engine::TrackEntryPtr entry = _skeletonAnimator->SetAnimation(0, animationName, isLoop);
  if (entry != nullptr && handle) entry->Complete = [handle](engine::TrackEntry&) { handle(); };
}

void ArcheryMasterPlayerEntity::PlayIdleAni() {
  PlayAnimation(defaultAnimationName, true);
  SetLegs(true);
}

void ArcheryMasterPlayerEntity::PlayShootIdleAni() {
  PlayAnimation("idle-upbody3", true);
  SetLegs(true);
}

// The legs stay hidden until PlayIdleAni shows them at the end of the hit animation. A skin name
// is added once, so a second hit on the same part does not rebuild the skin.
void ArcheryMasterPlayerEntity::PlayHitAni(const std::string& skinname, engine::Vector3 effectPos) {
  SetLegs(false);
  if (std::find(_skinName.begin(), _skinName.end(), skinname) == _skinName.end()) {
    _skinName.push_back(skinname);
    SetPlayerSkin();
  }
  PlayAnimation("hit" + std::to_string(engine::Random::Range(1, 3)), false, [this] { PlayIdleAni(); });
  // The splat is turned opposite ways for the two kinds.
  const float yaw = _playerType == ArcheryMasterPlayerType::wusi ? 90.0f : -90.0f;
  EntityExtension::ShowEffect(entityManager(), MatchEffects::bloodSplat, effectPos, engine::Quat::Euler(0, yaw, -90),
                              false);
}

// The manager hears of the death through the completion handle, so the duel carries on until the
// animation has played out.
void ArcheryMasterPlayerEntity::PlayDeathAni() {
  SetLegs(false);
  if (_figure != nullptr) _figure->transform()->SetLocalEulerAngles({0, 0, -90});  // the stand-in falls over
  PlayAnimation("die", false, [this] { OnPlayerDeath(); });
}

void ArcheryMasterPlayerEntity::OnPlayerDeath() {
  // The game may have ended while the animation was still playing, and the death then no longer
  // counts.
  if (!isGaming) return;
  if (ArcheryMasterManager* manager = ArcheryMasterManager::Instance()) manager->OnPlayerDeath(playerIndex);
}

void ArcheryMasterPlayerEntity::SetLegs(bool shown) {
  if (_legImg != nullptr) _legImg->gameObject()->SetActive(shown);
}

// ResetGame goes first so that the old computer archer is retired before InitPlayer attaches
// another. The new position is written into the stored data because InitPlayer reads it from
// there.
void ArcheryMasterPlayerEntity::ResetPlayer(engine::Vector3 pos) {
  ResetGame();
  if (_playerCacheData == nullptr) return;
  _playerCacheData->startPos = pos;
  InitPlayer(*_playerCacheData);
}

// OnTrajectoryHide leaves _isFlying set and may create a new ghost of the dots, so
// HideTrajectoryCopy has to come after it. The archer can aim again once InitPlayer or a new round
// clears the flag.
void ArcheryMasterPlayerEntity::ResetGame() {
  _isFlying = false;
  SetGamingState(false);
  SetUpperBodyAngle(0);
  OnTrajectoryHide();
  ComputerSeat::Retire(_ai);
  HideTrajectoryCopy();
}

// ---- aiming ----

bool ArcheryMasterPlayerEntity::CanAim() const { return isGaming && !_isFlying; }

engine::Vector2 ArcheryMasterPlayerEntity::WorldPoint(engine::Vector2 screen) const {
  // Without a camera the screen values pass through as if they were world values.
  if (_cam == nullptr) return screen;
  const engine::Vector3 world = _cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y};
}

// The archer faces away from the pointer, as the shot goes opposite to the pull. A pointer exactly
// level in x leaves the facing as it is.
void ArcheryMasterPlayerEntity::FlipTest(engine::Vector2 p) {
  const engine::Vector3 a = transform()->position();
  if ((p.x < a.x && !_isFacingRight) || (p.x > a.x && _isFacingRight)) Flip();
}

// Mirrors the archer and negates _angle with it, so a negative _angle means the archer is turned
// away from its starting side. The angle sums in OnDrag and SetPushSpeed rely on the two changing
// together.
void ArcheryMasterPlayerEntity::Flip() {
  _isFacingRight = !_isFacingRight;
  engine::Vector3 scale = transform()->localScale();
  transform()->SetLocalScale({-scale.x, scale.y, scale.z});
  _angle = -_angle;
}

// Allows 50 degrees either side of zero, where sizes of 310 and more count as the same range seen
// from a full turn. Others go to the nearer limit with their sign kept: 120 becomes 50 and -200
// becomes -310. At exactly 180 the limit is 310.
float ArcheryMasterPlayerEntity::LimitAngle(float c) {
  const float size = std::fabs(c);
  if (size <= 50 || size >= 310) return c;
  const float limit = size - 50 < 310 - size ? 50.0f : 310.0f;
  return c <= 0 ? -limit : limit;
}

void ArcheryMasterPlayerEntity::SetUpperBodyAngle(float c) {
  // Stored even when there is no upper body object, because PointBow works from this number.
  _upperBodyAngle = c;
  if (_playerUpBody != nullptr) _playerUpBody->SetLocalEulerAngles({0, 0, c});
}

// The result lies along the right axis of the dots object, not along the drag itself. The drag
// only picks which way along that axis, by the sign of its x; a vertical drag keeps the axis as it
// is.
engine::Vector2 ArcheryMasterPlayerEntity::ClampDirection(engine::Vector2 d) const {
  d = Normalised(d);
  engine::Vector3 right = _trajectory != nullptr ? _trajectory->transform()->right() : transform()->right();
  engine::Vector2 direction{right.x, right.y};
  return d.x < 0 ? -direction : direction;
}

void ArcheryMasterPlayerEntity::ShowDots(engine::Vector2 speed) {
  if (_trajectory != nullptr) _trajectory->UpdateDots(speed);
}

void ArcheryMasterPlayerEntity::OnDragStart(engine::Vector2 pos) {
  if (!CanAim()) return;
  // A start point other than zero also marks that a drag has begun, which OnDrag and OnDragEnd
  // check.
  _startPoint = WorldPoint(pos);
  // Plays the draw once, then PlayShootIdleAni loops the held pose.
  PlayAnimation("idle-upbody2", false, [this] { PlayShootIdleAni(); });
  _isShoot = false;
  FlipTest(_startPoint);
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  if (_trajectory != nullptr && manager != nullptr && manager->CanShowTrajectory()) _trajectory->Show();
  PointBow();
}

void ArcheryMasterPlayerEntity::OnDrag(engine::Vector2 pos) {
  if (!CanAim() || engine::Mathf::IsZero(_startPoint)) return;
  _endPoint = WorldPoint(pos);
  // Must come before the angle is worked out, since a flip changes the sign of _angle.
  FlipTest(_endPoint);
  const engine::Vector3 position = transform()->position();
  const engine::Vector2 a{position.x, position.y};
  const float c = _rightAbgle + (std::atan2(_endPoint.y - a.y, _endPoint.x - a.x) * kRadToDeg - 90 - _angle);
  SetUpperBodyAngle(LimitAngle(c));
  // Points from the pointer to the archer, so pulling back and down shoots forward and up.
  const engine::Vector2 pull = a - _endPoint;
  const engine::Vector2 direction = ClampDirection(pull);
  // With a factor of 5, a pull of (3, 4) has length 5 and gives speed 25, while a pull of length
  // 10 is cut to 6.3 and gives 31.5.
  const float strength = std::min(std::sqrt(pull.x * pull.x + pull.y * pull.y), kMaxStrength);
  _pushSpeed = direction * strength * _speedFactor;
  ShowDots(_pushSpeed);
  _isShoot = false;
  PointBow();
}

void ArcheryMasterPlayerEntity::OnDragEnd() {
  if (!CanAim() || engine::Mathf::IsZero(_startPoint)) return;
  // Raised before the manager is called, so it is already set while CreateArrow runs. The push
  // speed stays in place until OnTrajectoryHide clears it.
  _isShoot = true;
  if (ArcheryMasterManager* manager = ArcheryMasterManager::Instance()) manager->CreateArrow();
}

// Takes the speed as given, without the strength cap or LimitAngle that a drag goes through.
// Setting _isFlying at once keeps a drag from changing the aim meanwhile.
void ArcheryMasterPlayerEntity::SetPushSpeed(engine::Vector2 value) {
  _pushSpeed = value;
  _isFlying = true;
  PlayShootIdleAni();
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  if (_trajectory != nullptr && manager != nullptr && manager->CanShowTrajectory()) _trajectory->Show();
  // The dots take the direction the dots object points in before the upper body turns.
  engine::Vector3 right = _trajectory != nullptr ? _trajectory->transform()->right() : transform()->right();
  engine::Vector2 direction{right.x, right.y};
  if (value.x < 0) direction = -direction;
  const engine::Vector2 v = Normalised(value);
  // The half turn is taken off because value points along the shot, while OnDrag measures towards
  // the pointer behind the archer. For an unflipped warrior a level shot to the right gives -10 +
  // 0 - 90 - 95 - 180 = -375, the same pose as the -15 of a level drag.
  SetUpperBodyAngle(_rightAbgle + (std::atan2(v.y, v.x) * kRadToDeg - 90 - _angle) - 180);
  ShowDots(direction * std::sqrt(value.x * value.x + value.y * value.y));
  PointBow();
}

// The copy is taken first, while the dots still show the aim; hiding them and levelling the body
// would lose it. Zeroing the speed before PointBow lets the bow go level, and zeroing the start
// point closes the drag.
void ArcheryMasterPlayerEntity::OnTrajectoryHide() {
  SetTrajectoryCopy();
  _isFlying = true;
  PlayAnimation("idle-upbody4", false, [this] { PlayIdleAni(); });
  if (_trajectory != nullptr) _trajectory->Hide();
  _pushSpeed = {0, 0};
  _startPoint = {0, 0};
  _endPoint = {0, 0};
  SetUpperBodyAngle(0);
  PointBow();
}

void ArcheryMasterPlayerEntity::SetTrajectoryCopy() {
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  if (_trajectory == nullptr || manager == nullptr || !manager->CanShowTrajectory()) return;
  // Keeps at most one ghost per archer by removing the previous one first.
  HideTrajectoryCopy();
  engine::GameObject* copy = engine::GameObject::Instantiate(_trajectory->gameObject());
  // Placed beside the archer rather than under it, so later turns and flips of the archer do not
  // move the ghost.
  copy->transform()->SetParent(transform()->parent(), true);
  copy->SetName(_trajectory->gameObject()->name() + "Copy");
  // The copy is just a picture, so its own trajectory component is removed.
  if (auto* logic = copy->GetComponent<ArcheryMasterTrajectory>()) engine::GameObject::Destroy(logic);
  // Each dot of the copy where its original is, whatever the archer's mirroring.
  const std::vector<engine::GameObject*>& dots = _trajectory->dotsList();
  engine::Transform* copiedDots =
      _trajectory->m_dotsParent != nullptr ? copy->transform()->Find(_trajectory->m_dotsParent->name()) : nullptr;
  if (copiedDots != nullptr) {
    const std::vector<engine::Transform*>& children = copiedDots->children();
    // Dots are paired by index, up to the end of the shorter list.
    for (size_t i = 0; i < dots.size() && i < children.size(); ++i)
      children[i]->SetPosition(dots[i]->transform()->position());
  }
  for (engine::SpriteRenderer* sprite : copy->GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->color = engine::Color(1, 1, 1, 0.5f);
  _currentTrajectoryObj = copy;
}

void ArcheryMasterPlayerEntity::HideTrajectoryCopy() {
  if (_currentTrajectoryObj != nullptr) engine::GameObject::Destroy(_currentTrajectoryObj);
  // Cleared so that a second call does not destroy the same object twice.
  _currentTrajectoryObj = nullptr;
}

void ArcheryMasterPlayerEntity::PointBow() {
  // The stand-in art: the bow is drawn along the aim (level when there is none), whichever way the
  // archer is mirrored.
  if (_bow == nullptr) return;
  // Used when there is no push speed: level, towards the side the archer faces.
  float aim = _isFacingRight ? 0.0f : 180.0f;
  if (!engine::Mathf::IsZero(_pushSpeed)) aim = std::atan2(_pushSpeed.y, _pushSpeed.x) * kRadToDeg;
  constexpr float kArt = 45;  // the bow picture points up and to the right
  const bool mirrored = transform()->localScale().x < 0;
  // Mirroring turns a world angle into 180 minus itself, after which the body's turn and the
  // picture's own slant are taken off. With the body at 0, a level aim gives 180 - 0 - 45 = 135
  // for a mirrored archer facing right and 180 - 45 = 135 for one facing left.
  const float local = mirrored ? 180 - aim - _upperBodyAngle - kArt : aim - _upperBodyAngle - kArt;
  _bow->SetLocalEulerAngles({0, 0, local});
}

// ---- accessors ----

engine::Vector2 ArcheryMasterPlayerEntity::GetFirePoint() const {
  // Falls back to the archer's own position when there is no fire point object.
  const engine::Vector3 p = _firePoint != nullptr ? _firePoint->position() : transform()->position();
  return {p.x, p.y};
}

float ArcheryMasterPlayerEntity::UpperBodyAngle() const { return _upperBodyAngle; }

// Succeeds when the archer's position is inside the camera's view, edges included. On failure out
// is left untouched, so callers must check the result first.
bool ArcheryMasterPlayerEntity::ScreenPoint(engine::Vector2& out) const {
  if (_cam == nullptr) return false;
  const engine::Vector3 screen = _cam->WorldToScreenPoint(transform()->position());
  const engine::Rect view = _cam->pixelRect();
  if (screen.x < view.x || screen.y < view.y || screen.x > view.x + view.width || screen.y > view.y + view.height)
    return false;
  out = {screen.x, screen.y};
  return true;
}

// Unlike ScreenPoint, this also returns positions outside the view, and hands the world point back
// unchanged when there is no camera.
engine::Vector2 ArcheryMasterPlayerEntity::ScreenOf(engine::Vector2 world) const {
  if (_cam == nullptr) return world;
  const engine::Vector3 screen = _cam->WorldToScreenPoint({world.x, world.y, 0});
  return {screen.x, screen.y};
}

// Projects the archer's position and a point that many units to its right, and takes the
// horizontal gap between them. Without a camera the length comes back unconverted.
float ArcheryMasterPlayerEntity::ScreenLength(float worldUnits) const {
  if (_cam == nullptr) return worldUnits;
  const engine::Vector3 p = transform()->position();
  const engine::Vector3 a = _cam->WorldToScreenPoint(p);
  const engine::Vector3 b = _cam->WorldToScreenPoint(p + engine::Vector3(worldUnits, 0, 0));
  return std::fabs(b.x - a.x);
}

}  // namespace Vorn::Main
