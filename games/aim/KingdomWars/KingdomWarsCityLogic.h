#pragma once
// A city of the KingdomWars map: owner, garrison, growth and points, attack orders sent in waves of
// up to five soldiers, arrivals (reinforcement, wearing down, capture), the centre's hold and how
// the city shows all of it (owner colour and icon, garrison number, hit pulse, drag line, target
// outline, the centre's countdown).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "games/aim/KingdomWars/KingdomWarsCityType.h"

namespace engine {
class GameObject;
class Material;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class KingdomWarsCountDown;
class KingdomWarsSoldierEntity;

class KingdomWarsCityLogic : public engine::Behaviour {
 public:
  // The wave formation, in the marching point's local space.
  static const std::vector<engine::Vector3> offSetList;

  void Awake() override;
  void Update() override;

  int SoldierCount() const { return _soldierCount; }
  void SetSoldierCount(int count);
  int StepNum() const { return _stepNum; }
  void SetStepNum(int step) { _stepNum = step; }
  engine::GameObject* CreateSoldierParent() const { return _createSoldierParent; }
  // The marching point in the world (the city's own position without one).
  engine::Vector3 MarchPoint() const;

  // Orders.
  bool CanAttackCity(const KingdomWarsCityLogic* targetCity) const;
  bool AttackCity(KingdomWarsCityLogic* targetCity);
  void AttackOnce(KingdomWarsCityLogic* target);
  bool IsNearSelfCity() const;
  void AddSoldierCount(bool isForce);
  void SoldierEnterCity(KingdomWarsSoldierEntity* soldier);
  void ResetCityData();

  // Display.
  void OccupyCity(int playerIndex);
  void DoBeattackTween();
  void SelectCity();
  void UpdateLine(engine::Vector3 targetPosition);
  void UnselectCity();
  void BeSelectCity(int playerIndex);
  void UnBeSelectCity();
  bool isOutlined() const;
  bool isLineShown() const;

  // State read by the manager, the computer players, the HUD and tests.
  bool isAttack() const { return _isAttack; }
  KingdomWarsCityLogic* attackTarget() const { return _attackCity; }
  float holdTime() const { return _holdTime; }
  float winTime() const { return _winTime; }
  KingdomWarsCountDown* countDown() const { return _countDown; }
  engine::TextMesh* countText() const { return _txtSoldierCount; }

  int playerIndex = 0;
  std::vector<KingdomWarsCityLogic*> nearCity;
  bool isGaming = false;
  int cityIndex = 0;
  KingdomWarsCityType cityType = KingdomWarsCityType::NomalCity;
  bool isBeAttackByPlayer1 = false;

  // Template references.
  engine::GameObject* _createSoldierParent = nullptr;
  engine::SpriteRenderer* _spriteBG = nullptr;
  engine::SpriteRenderer* _spriteOutline = nullptr;  // the ring drawn for the outline
  engine::TextMesh* _txtSoldierCount = nullptr;
  engine::Transform* _transLine = nullptr;
  engine::SpriteRenderer* _spriteLine = nullptr;
  engine::SpriteRenderer* _spriteIcon = nullptr;
  KingdomWarsCountDown* _countDown = nullptr;

  int _stepNum = 1;
  int _soldierMaxCount = 100;
  int _nobodySoldierMaxCount = 10;
  int _defaultSoldierCount = 10;
  float _soldierCreateInterval = 1;
  int _cityScore = 1;
  float _attackInterval = 0.1f;
  float _winTime = 20;

 private:
  void TakeDisplay();
  void ApplyOutline();
  void Pulse();

  int _soldierCount = 0;
  bool _isAttack = false;
  float _soldierCreateTime = 0;
  float _attackTime = 0;
  KingdomWarsCityLogic* _attackCity = nullptr;
  float _holdTime = 0;
  float _tweenTime = 0;
  float _pulseLeft = 0;  // seconds of the running hit pulse
  engine::Vector3 _txtSoldierOffset{0, 0, 0};
  engine::Vector3 _txtTweenScale{0.2f, 0.2f, 1};
  std::shared_ptr<engine::Material> _cityMaterial;
  bool _displayTaken = false;
};

}  // namespace Vorn::Main
