#pragma once
// One selection slot of the package picker: empty (the add marker) or holding a package, whose
// tap deselects it.
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Vorn::Main {

class GamingPackageSelectedItem : public engine::Behaviour {
 public:
  // Set in the slot's template.
  engine::GameObject* _objBG = nullptr;
  engine::Image* _imgIcon = nullptr;
  engine::GameObject* _objAdd = nullptr;

  bool _isSelected = false;
  int _gameID = 0;
  int _packageID = 0;

  void SetData(int gameID, int packageID, bool isSelected);
  void OnItemClick();
};

}  // namespace Vorn::Main
