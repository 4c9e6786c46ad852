/*
 * Makes a row of dot copies once, then moves or switches them, so an aim can be redrawn without
 * creating objects. Prepare has to run before Place, which does nothing on an empty row.
 */
#include "games/aim/common/DotRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vorn::Main {

void DotRow::Prepare(engine::GameObject* dotTemplate, engine::Transform* parent, int count) {
  // The old copies go first, so a null template or parent leaves the row empty.
  Clear();
  if (dotTemplate == nullptr || parent == nullptr) return;
  dotTemplate->transform()->SetLocalScale({1, 1, 1});
  for (int i = 0; i < count; ++i) {
    engine::GameObject* dot = engine::GameObject::Instantiate(dotTemplate, parent);
    dot->transform()->SetLocalPosition({0, 0, 0});
    dot->SetActive(true);
    dots_.push_back(dot);
  }
}

void DotRow::Place(const std::function<engine::Vector3(int index)>& pointOf) {
  for (int i = 0; i < count(); ++i) {
    dots_[static_cast<size_t>(i)]->SetActive(true);
    dots_[static_cast<size_t>(i)]->transform()->SetPosition(pointOf(i));
  }
}

void DotRow::Place(const std::vector<engine::Vector3>& points) {
  for (size_t i = 0; i < dots_.size(); ++i) {
    // With 10 dots and 4 points, dots 0 to 3 show and 4 to 9 go off; points beyond the dots are
    // ignored.
    dots_[i]->SetActive(i < points.size());
    if (i < points.size()) dots_[i]->transform()->SetPosition(points[i]);
  }
}

void DotRow::Clear() {
  for (engine::GameObject* dot : dots_) engine::GameObject::Destroy(dot);
  dots_.clear();
}

}  // namespace Vorn::Main
