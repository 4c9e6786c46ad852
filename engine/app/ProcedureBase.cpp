#include "engine/app/ProcedureBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

ProcedureBase::~ProcedureBase() = default;
void ProcedureBase::OnInit(ProcedureFsm&) {}
void ProcedureBase::OnEnter(ProcedureFsm&) {}
void ProcedureBase::OnUpdate(ProcedureFsm&, float, float) {}
void ProcedureBase::OnLeave(ProcedureFsm&, bool) {}
void ProcedureBase::OnDestroy(ProcedureFsm&) {}

std::string ProcedureBase::Name() const {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(*this).name();
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void ProcedureBase::ChangeState(ProcedureFsm& procedureOwner, std::type_index type) { procedureOwner.ChangeState(type); }

}  // namespace engine
