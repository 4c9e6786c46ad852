#pragma once
// Settings kept in memory as text, sorted by name; Load and Save do nothing and succeed. Values
// use the text forms of the file store: "1"/"0" for flags, decimal integers, floats with a point.
#include <map>

#include "engine/app/SettingBackend.h"

namespace engine {

class MemorySettingBackend : public SettingBackend {
 public:
  bool Load() override { return true; }
  bool Save() override { return true; }
  bool HasSetting(const std::string& name) const override { return settings_.count(name) != 0; }
  bool RemoveSetting(const std::string& name) override { return settings_.erase(name) != 0; }
  void RemoveAllSettings() override { settings_.clear(); }
  int Count() const override { return static_cast<int>(settings_.size()); }
  std::vector<std::string> GetAllSettingNames() const override;
  bool GetBool(const std::string& name, bool defaultValue) const override;
  void SetBool(const std::string& name, bool value) override;
  int GetInt(const std::string& name, int defaultValue) const override;
  void SetInt(const std::string& name, int value) override;
  float GetFloat(const std::string& name, float defaultValue) const override;
  void SetFloat(const std::string& name, float value) override;
  std::string GetString(const std::string& name, const std::string& defaultValue) const override;
  void SetString(const std::string& name, const std::string& value) override;

  // The raw text map, for back ends that persist it.
  const std::map<std::string, std::string>& settings() const { return settings_; }

 private:
  std::map<std::string, std::string> settings_;
};

}  // namespace engine
