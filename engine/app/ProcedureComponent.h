#pragma once
// The procedure component: the application's procedure state machine, updated every frame with
// scaled and real frame time.
#include <memory>
#include <vector>

#include "engine/app/FrameworkComponent.h"
#include "engine/app/ProcedureBase.h"
#include "engine/app/ProcedureFsm.h"

namespace engine {

class ProcedureComponent : public FrameworkComponent {
 public:
  // Takes the procedures and enters `entrance`'s type. Returns false when it could not start.
  template <class Entrance> bool Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures) {
    return fsm_.Initialize(std::move(procedures)) && fsm_.Start<Entrance>();
  }
  bool Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures, std::type_index entrance) {
    return fsm_.Initialize(std::move(procedures)) && fsm_.Start(entrance);
  }

  ProcedureFsm& fsm() { return fsm_; }
  ProcedureBase* CurrentProcedure() const { return fsm_.CurrentProcedure(); }
  float CurrentProcedureTime() const { return fsm_.CurrentProcedureTime(); }
  template <class T> bool HasProcedure() const { return fsm_.HasProcedure<T>(); }
  template <class T> T* GetProcedure() const { return fsm_.GetProcedure<T>(); }

  void Update() override;
  void OnDestroy() override;

 private:
  ProcedureFsm fsm_;
};

}  // namespace engine
