#pragma once
// The procedure state machine: owns its procedures (one per type), runs the current one and keeps
// named procedure data. ChangeState leaves the current procedure and enters the new one at once.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class ProcedureBase;

class ProcedureFsm {
 public:
  using ChangeListener = std::function<void(ProcedureBase* from, ProcedureBase* to)>;

  ProcedureFsm();
  ~ProcedureFsm();
  ProcedureFsm(const ProcedureFsm&) = delete;
  ProcedureFsm& operator=(const ProcedureFsm&) = delete;

  // Takes the procedures and runs OnInit on each, in order. A second procedure of a type already
  // present is refused with a logged error. Returns false when nothing could be taken.
  bool Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures);
  // Enters the first procedure; refused when already started or the type is unknown.
  template <class T> bool Start() { return Start(std::type_index(typeid(T))); }
  bool Start(std::type_index type);
  bool IsRunning() const { return current_ != nullptr; }

  template <class T> bool HasProcedure() const { return HasProcedure(std::type_index(typeid(T))); }
  bool HasProcedure(std::type_index type) const { return procedures_.count(type) != 0; }
  template <class T> T* GetProcedure() const { return static_cast<T*>(GetProcedure(std::type_index(typeid(T)))); }
  ProcedureBase* GetProcedure(std::type_index type) const;
  ProcedureBase* CurrentProcedure() const { return current_; }
  float CurrentProcedureTime() const { return currentTime_; }

  // Leaves the current procedure and enters `type`; an unknown type logs an error and changes
  // nothing.
  template <class T> bool ChangeState() { return ChangeState(std::type_index(typeid(T))); }
  bool ChangeState(std::type_index type);

  void Update(float elapseSeconds, float realElapseSeconds);
  // Leaves the current procedure (isShutdown true) and destroys all of them.
  void Shutdown();

  // Procedure data by name.
  bool HasData(const std::string& name) const { return data_.count(name) != 0; }
  const std::any* GetData(const std::string& name) const;
  template <class T> T GetData(const std::string& name, T defaultValue) const {
    const std::any* a = GetData(name);
    if (!a) return defaultValue;
    if (const T* v = std::any_cast<T>(a)) return *v;
    return defaultValue;
  }
  void SetData(const std::string& name, std::any value) { data_[name] = std::move(value); }
  bool RemoveData(const std::string& name) { return data_.erase(name) != 0; }

  void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

 private:
  std::map<std::type_index, std::unique_ptr<ProcedureBase>> procedures_;
  std::vector<ProcedureBase*> order_;
  ProcedureBase* current_ = nullptr;
  float currentTime_ = 0;
  bool shutDown_ = false;
  std::map<std::string, std::any> data_;
  ChangeListener listener_;
};

}  // namespace engine
