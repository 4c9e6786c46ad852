#pragma once
// The desktop stand-in for the native service layer: static calls of the two service classes
// reach the simulation bodies of PlatformInterface, whose answers come back as native messages.
#include <memory>

#include "engine/native/NativeBridge.h"
#include "framework/platform/PlatformInterface.h"

namespace Vorn {

class SimulatedNativeBackend : public engine::NativeBackend {
 public:
  SimulatedNativeBackend() : mSimulation(std::make_unique<PlatformInterface>()) {}

  engine::NativeValue CallStatic(const engine::NativeCall& call) override;
  void LogException(const std::string& className, const engine::NativeException& exception) override;

  PlatformInterface& simulation() { return *mSimulation; }

  // Installs a new simulation as the bridge's back end and returns it.
  static std::shared_ptr<SimulatedNativeBackend> Install();

 private:
  std::unique_ptr<PlatformInterface> mSimulation;
};

}  // namespace Vorn
