#pragma once
// The root of a form group: its own canvas sorting at depth x 10000, stretched over the parent,
// with a pointer ray-caster. Forms of the group then sort at that order + their place x 100 +
// their template order.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class UiGroupHelper : public engine::Behaviour {
 public:
  static constexpr int DepthFactor = 10000;

  void Awake() override;
  void Start() override;
  void SetDepth(int depth);
  int Depth() const { return m_Depth; }
  engine::Canvas* CachedCanvas() const { return m_CachedCanvas; }

  // A group root with this helper at `depth`, for the UI component's group-root factory.
  static engine::GameObject* CreateGroupRoot(const std::string& name, int depth, engine::Transform* parent);

 private:
  int m_Depth = 0;
  engine::Canvas* m_CachedCanvas = nullptr;
};

}  // namespace Vorn::Main
