#pragma once
// Base of the game's start-up and menu procedures.
#include "engine/app/ProcedureBase.h"

namespace Vorn::Main {

class ProcedureBase : public engine::ProcedureBase {
 public:
  // Whether the procedure's dialogs are the built-in ones; nothing reads it.
  virtual bool UseNativeDialog() const = 0;
};

}  // namespace Vorn::Main
