#pragma once
// The entrance procedure: prepares what needs no network (build information, language, resource
// variant, sound, default dictionary, advertising state, native SDK, first-run mark) and hands
// over to the splash procedure on its first update.
#include "shell/procedure/ProcedureBase.h"

namespace Vorn::Main {

class ProcedureLaunch : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }
  void OnEnter(engine::ProcedureFsm& procedureOwner) override;
  void OnUpdate(engine::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
  std::string Name() const override { return "ProcedureLaunch"; }

 private:
  void InitLanguageSettings();
  void InitCurrentVariant();
  void InitSoundSettings();
  void MarkFirstStart();
};

}  // namespace Vorn::Main
