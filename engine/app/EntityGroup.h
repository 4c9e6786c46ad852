#pragma once
// A group of entities with its root object in the scene. Hidden instances stay under the root,
// inactive, until a show of the same asset and logic type takes them again.
#include <string>
#include <vector>

namespace engine {

class EntityLogic;
class GameObject;

class EntityGroup {
 public:
  EntityGroup(std::string name, GameObject* root) : name_(std::move(name)), root_(root) {}

  const std::string& Name() const { return name_; }
  GameObject* root() const { return root_; }
  // Shown entities, in the order shown.
  const std::vector<EntityLogic*>& entities() const { return shown_; }
  int EntityCount() const { return static_cast<int>(shown_.size()); }
  // Hidden instances kept for reuse.
  int InstanceCount() const { return static_cast<int>(pool_.size()); }
  // A paused group's entities stay shown but get no OnUpdate (a match held behind its game-over
  // form).
  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

 private:
  friend class EntityComponent;
  std::string name_;
  GameObject* root_;
  std::vector<EntityLogic*> shown_;
  std::vector<EntityLogic*> pool_;
  bool paused_ = false;
};

}  // namespace engine
