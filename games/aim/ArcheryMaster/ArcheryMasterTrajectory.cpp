/*
 * Places a row of aim dots from a push speed and toggles the object they hang under. Start hides
 * the parent before building the row, so no dots show until Show is called.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterTrajectory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vorn::Main {

void ArcheryMasterTrajectory::Start() {
  Hide();
  PrepareDots();
}

void ArcheryMasterTrajectory::PrepareDots() {
  if (m_dotsParent != nullptr) m_dotsList.Prepare(m_dotsPrefab, m_dotsParent->transform(), m_dotsNum);
}

void ArcheryMasterTrajectory::Show() {
  if (m_dotsParent != nullptr) m_dotsParent->SetActive(true);
}

void ArcheryMasterTrajectory::Hide() {
  if (m_dotsParent != nullptr) m_dotsParent->SetActive(false);
}

bool ArcheryMasterTrajectory::IsShown() const { return m_dotsParent != nullptr && m_dotsParent->activeInHierarchy(); }

// The speed is stored first because CalculatePosition reads it for each dot. With spacing 0.01 and
// speed (10, 0), dot 5 lands 0.5 units along x.
void ArcheryMasterTrajectory::UpdateDots(engine::Vector2 speed) {
  initialVelocity = {speed.x, speed.y, 0};
  m_dotsList.Place([this](int i) { return CalculatePosition(m_dotSpacing * static_cast<float>(i)); });
}

engine::Vector3 ArcheryMasterTrajectory::CalculatePosition(float t) const {
  return transform()->position() + initialVelocity * t;
}

}  // namespace Vorn::Main
