#pragma once
// Settings kept as typed preference entries (integers, floats, texts; booleans as integers 1/0)
// in the per-user preferences file "Preferences.json" of the persistent data folder.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/SettingBackend.h"

namespace Vorn {

class PreferencesSettingHelper : public engine::SettingBackend {
 public:
  static constexpr const char* PreferencesFileName = "Preferences.json";

  PreferencesSettingHelper();
  explicit PreferencesSettingHelper(std::string folder);

  bool Load() override { return true; }
  // Flushes the preferences to storage.
  bool Save() override;
  bool HasSetting(const std::string& name) const override { return prefs_.count(name) > 0; }
  bool RemoveSetting(const std::string& name) override { return prefs_.erase(name) > 0; }
  void RemoveAllSettings() override { prefs_.clear(); }
  int Count() const override { return -1; }
  // Not supported: warns and returns no names.
  std::vector<std::string> GetAllSettingNames() const override;
  bool GetBool(const std::string& name, bool defaultValue) const override;
  void SetBool(const std::string& name, bool value) override { prefs_[name] = value ? 1 : 0; }
  int GetInt(const std::string& name, int defaultValue) const override;
  void SetInt(const std::string& name, int value) override { prefs_[name] = value; }
  float GetFloat(const std::string& name, float defaultValue) const override;
  void SetFloat(const std::string& name, float value) override { prefs_[name] = value; }
  std::string GetString(const std::string& name, const std::string& defaultValue) const override;
  void SetString(const std::string& name, const std::string& value) override { prefs_[name] = value; }

  std::string FilePath() const;

 private:
  void ReadFile();
  std::string folder_;
  std::map<std::string, std::variant<int, float, std::string>> prefs_;
  bool keepFile_ = false;  // the file could not be read or set aside: saves leave it alone
};

}  // namespace Vorn
