#pragma once
// The settings component: typed settings over a pluggable back end (in memory until one is set).
// Objects are stored as their JSON text in a string setting under their name.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/FrameworkComponent.h"
#include "engine/app/SettingBackend.h"

namespace engine {

class SettingComponent : public FrameworkComponent {
 public:
  SettingComponent();
  ~SettingComponent() override;

  // Replaces the back end; nullptr puts an empty in-memory one in its place.
  void SetBackend(std::unique_ptr<SettingBackend> backend);
  SettingBackend& backend() { return *backend_; }
  const SettingBackend& backend() const { return *backend_; }

  bool Load() { return backend_->Load(); }
  bool Save() { return backend_->Save(); }
  bool HasSetting(const std::string& name) const { return backend_->HasSetting(name); }
  bool RemoveSetting(const std::string& name) { return backend_->RemoveSetting(name); }
  void RemoveAllSettings() { backend_->RemoveAllSettings(); }
  int Count() const { return backend_->Count(); }
  std::vector<std::string> GetAllSettingNames() const { return backend_->GetAllSettingNames(); }
  bool GetBool(const std::string& name, bool defaultValue = false) const {
    return backend_->GetBool(name, defaultValue);
  }
  void SetBool(const std::string& name, bool value) { backend_->SetBool(name, value); }
  int GetInt(const std::string& name, int defaultValue = 0) const { return backend_->GetInt(name, defaultValue); }
  void SetInt(const std::string& name, int value) { backend_->SetInt(name, value); }
  float GetFloat(const std::string& name, float defaultValue = 0) const {
    return backend_->GetFloat(name, defaultValue);
  }
  void SetFloat(const std::string& name, float value) { backend_->SetFloat(name, value); }
  std::string GetString(const std::string& name, const std::string& defaultValue = "") const {
    return backend_->GetString(name, defaultValue);
  }
  void SetString(const std::string& name, const std::string& value) { backend_->SetString(name, value); }

  // The object stored under name, parsed; nullopt when absent or not valid JSON (logged).
  std::optional<nlohmann::ordered_json> GetObjectJson(const std::string& name) const;
  void SetObjectJson(const std::string& name, const nlohmann::ordered_json& value);

  // Typed objects through nlohmann's to_json/from_json. A missing or unreadable object gives
  // `defaultObj`; a conversion error is logged, never thrown.
  template <class T> T GetObject(const std::string& name, T defaultObj = T()) const {
    auto j = GetObjectJson(name);
    if (!j) return defaultObj;
    try {
      return j->template get<T>();
    } catch (const std::exception& ex) {
      LogObjectError(name, ex.what());
      return defaultObj;
    }
  }
  template <class T> void SetObject(const std::string& name, const T& obj) {
    nlohmann::ordered_json j = obj;
    SetObjectJson(name, j);
  }

 private:
  static void LogObjectError(const std::string& name, const std::string& what);
  std::unique_ptr<SettingBackend> backend_;
};

}  // namespace engine
