#pragma once
// A section of the shop form that fills itself, once, with one cell per shop item of its kind:
// it loads each distinct cell template the items name (one load per template, a frame apart),
// waits until every load has answered and then makes the cells under `content` in item order,
// each named "Item<PayId>" (the path a script clicks).
// A template that fails to load is logged by name and its items get no cell; the cells of every
// other template still show. Switched off while filling, it carries on when switched on again.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "progression/ShopItemType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

struct ShopItemInfo;

class ShopItemContainer : public engine::Behaviour {
 public:
  // The asset path of a cell template named by the shop table.
  static std::string TemplatePath(const std::string& name);

  engine::Transform* content = nullptr;  // set in the form's template
  int loadCount = 0;
  std::vector<ShopItemInfo*> _itemList;

  // The section's cell templates by name, in first-occurrence order, with their loads.
  enum class Load { Waiting, Loaded, Failed };
  struct Template {
    std::string name;
    bool requested = false;
    Load state = Load::Waiting;
    std::string assetPath;
  };
  std::vector<Template> templates;

  void Start() override;
  void OnEnable() override;
  bool IsFilled() const { return filled_; }

 protected:
  explicit ShopItemContainer(ShopItemType kind) : kind_(kind) {}
  // Gives a new cell its item.
  virtual void InitCell(engine::GameObject* cell, ShopItemInfo* item) = 0;

 private:
  engine::Routine Fill();
  void Request(Template& entry);
  Template* Find(const std::string& name);
  void MakeCells();

  ShopItemType kind_;
  bool started_ = false;
  bool collected_ = false;
  bool filled_ = false;
};

}  // namespace Vorn::Main
