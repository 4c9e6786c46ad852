#pragma once
// Show data of an entity hosted by a form: the hosting form.
#include "framework/EntityData.h"

namespace Vorn::Main {

class AttachEntityUI;

class UIEntityData : public Vorn::EntityData {
 public:
  // A generated entity id for the given type.
  UIEntityData(AttachEntityUI* parent, int typeId);

  AttachEntityUI* Parent = nullptr;
};

}  // namespace Vorn::Main
