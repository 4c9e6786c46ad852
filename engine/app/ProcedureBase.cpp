/*
 * Gives procedures empty default hooks, so a subclass overrides only those it needs, and forwards
 * state changes to the machine.
 */
#include "engine/app/ProcedureBase.h"

#include "engine/app/TypeName.h"

namespace engine {

ProcedureBase::~ProcedureBase() = default;
void ProcedureBase::OnInit(ProcedureFsm&) {}
void ProcedureBase::OnEnter(ProcedureFsm&) {}
void ProcedureBase::OnUpdate(ProcedureFsm&, float, float) {}
void ProcedureBase::OnLeave(ProcedureFsm&, bool) {}
void ProcedureBase::OnDestroy(ProcedureFsm&) {}

// typeid(*this) yields the subclass, so it needs no override.
std::string ProcedureBase::Name() const { return TypeName::Short(typeid(*this)); }

void ProcedureBase::ChangeState(ProcedureFsm& procedureOwner, std::type_index type) {
  procedureOwner.ChangeState(type);
}

}  // namespace engine
