#pragma once
// The aim dots of an archer: a row of dots along the first stretch of the aim, without gravity,
// dot i at the component's position plus the push speed times (spacing x i). Its object's right
// axis is the aim direction; the dots hang under m_dotsParent, which is switched on and off to
// show and hide them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "games/aim/common/DotRow.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class ArcheryMasterTrajectory : public engine::Behaviour {
 public:
  void Start() override;

  void Show();
  void Hide();
  void PrepareDots();
  void UpdateDots(engine::Vector2 speed);
  engine::Vector3 CalculatePosition(float t) const;

  int dotsNum() const { return m_dotsNum; }
  float dotSpacing() const { return m_dotSpacing; }
  const std::vector<engine::GameObject*>& dotsList() const { return m_dotsList.dots(); }
  bool IsShown() const;

  int m_dotsNum = 10;
  engine::GameObject* m_dotsParent = nullptr;
  engine::GameObject* m_dotsPrefab = nullptr;
  float m_dotSpacing = 0.01f;
  engine::Vector3 initialVelocity{0, 0, 0};

 private:
  DotRow m_dotsList;
};

}  // namespace Vorn::Main
