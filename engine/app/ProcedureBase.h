#pragma once
// A state of the procedure state machine. The machine calls OnInit once when it is created,
// OnEnter on every change to the procedure, OnUpdate every frame while it is current, OnLeave on
// every change away (and at shutdown), OnDestroy once when the machine is destroyed. A procedure
// may change the machine from any of its hooks, OnEnter included.
#include <string>
#include <typeindex>

namespace engine {

class ProcedureFsm;

class ProcedureBase {
 public:
  virtual ~ProcedureBase();

  virtual void OnInit(ProcedureFsm& procedureOwner);
  virtual void OnEnter(ProcedureFsm& procedureOwner);
  virtual void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds);
  virtual void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown);
  virtual void OnDestroy(ProcedureFsm& procedureOwner);

  // The class name without namespaces ("ProcedureMain"), for logs and traces.
  virtual std::string Name() const;

 protected:
  template <class T> void ChangeState(ProcedureFsm& procedureOwner);
  void ChangeState(ProcedureFsm& procedureOwner, std::type_index type);
};

}  // namespace engine

#include "engine/app/ProcedureFsm.h"

template <class T> void engine::ProcedureBase::ChangeState(ProcedureFsm& procedureOwner) {
  procedureOwner.template ChangeState<T>();
}
