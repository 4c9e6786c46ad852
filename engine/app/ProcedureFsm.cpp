/*
 * Keeps procedures in a map by their dynamic type, with order_ holding the same objects in the
 * order they were added. Initialize has to come before Start, and Start before ChangeState, since
 * each relies on what the former set. current_ is switched before OnEnter runs, so a procedure can
 * change state again from there. Shutdown is final: Initialize refuses afterwards.
 */
#include "engine/app/ProcedureFsm.h"

#include "engine/app/ProcedureBase.h"
#include "engine/app/TypeName.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {

ProcedureFsm::ProcedureFsm() = default;

ProcedureFsm::~ProcedureFsm() { Shutdown(); }

bool ProcedureFsm::Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures) {
  if (shutDown_) return false;
  std::vector<ProcedureBase*> added;
  for (auto& p : procedures) {
    if (!p) continue;
    ProcedureBase& procedure = *p;
    std::type_index type(typeid(procedure));
    if (procedures_.count(type)) {
      Log::Error("Procedure '" + p->Name() + "' is already added.");
      continue;
    }
    added.push_back(p.get());
    order_.push_back(p.get());
    procedures_.emplace(type, std::move(p));
  }
  // Runs after the whole batch is stored, so OnInit can look up its siblings with GetProcedure.
  for (ProcedureBase* p : added) p->OnInit(*this);
  return !added.empty();
}

ProcedureBase* ProcedureFsm::GetProcedure(std::type_index type) const {
  auto it = procedures_.find(type);
  return it == procedures_.end() ? nullptr : it->second.get();
}

bool ProcedureFsm::Start(std::type_index type) {
  if (current_) {
    Log::Error("Procedure state machine is already running.");
    return false;
  }
  ProcedureBase* p = GetProcedure(type);
  if (!p) {
    Log::Error("Can not start procedure '" + TypeName::Short(type) + "' which does not exist.");
    return false;
  }
  current_ = p;
  currentTime_ = 0;
  Trace::Emit("procedure", {{"name", p->Name()}});
  if (listener_) listener_(nullptr, p);
  p->OnEnter(*this);
  return true;
}

bool ProcedureFsm::ChangeState(std::type_index type) {
  // Looked up before OnLeave, so an unknown type leaves the current procedure untouched.
  ProcedureBase* next = GetProcedure(type);
  if (!next) {
    Log::Error("Can not change to procedure '" + TypeName::Short(type) + "' which does not exist.");
    return false;
  }
  if (!current_) {
    Log::Error("Procedure state machine is not running.");
    return false;
  }
  ProcedureBase* from = current_;
  from->OnLeave(*this, false);
  current_ = next;
  currentTime_ = 0;
  Trace::Emit("procedure", {{"name", next->Name()}, {"from", from->Name()}});
  if (listener_) listener_(from, next);
  next->OnEnter(*this);
  return true;
}

void ProcedureFsm::Update(float elapseSeconds, float realElapseSeconds) {
  if (!current_) return;
  // Added before OnUpdate, so with frames of 0.02 seconds the first update after entering sees
  // 0.02, not 0.
  currentTime_ += elapseSeconds;
  current_->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

void ProcedureFsm::Shutdown() {
  if (shutDown_) return;
  // Set first, so a Shutdown called from a hook below, or later by the destructor, returns at
  // once.
  shutDown_ = true;
  if (current_) current_->OnLeave(*this, true);
  current_ = nullptr;
  for (ProcedureBase* p : order_) p->OnDestroy(*this);
  order_.clear();
  procedures_.clear();
  data_.clear();
}

const std::any* ProcedureFsm::GetData(const std::string& name) const {
  auto it = data_.find(name);
  return it == data_.end() ? nullptr : &it->second;
}

}  // namespace engine
