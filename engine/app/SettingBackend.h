#pragma once
// Storage of the settings component: a map from setting name to a typed value. The framework
// layer supplies file and preference back ends; MemorySettingBackend keeps everything in memory.
#include <string>
#include <vector>

namespace engine {

class SettingBackend {
 public:
  virtual ~SettingBackend();
  virtual bool Load() = 0;
  virtual bool Save() = 0;
  virtual bool HasSetting(const std::string& name) const = 0;
  virtual bool RemoveSetting(const std::string& name) = 0;
  virtual void RemoveAllSettings() = 0;
  virtual int Count() const = 0;
  virtual std::vector<std::string> GetAllSettingNames() const = 0;
  virtual bool GetBool(const std::string& name, bool defaultValue) const = 0;
  virtual void SetBool(const std::string& name, bool value) = 0;
  virtual int GetInt(const std::string& name, int defaultValue) const = 0;
  virtual void SetInt(const std::string& name, int value) = 0;
  virtual float GetFloat(const std::string& name, float defaultValue) const = 0;
  virtual void SetFloat(const std::string& name, float value) = 0;
  virtual std::string GetString(const std::string& name, const std::string& defaultValue) const = 0;
  virtual void SetString(const std::string& name, const std::string& value) = 0;
};

}  // namespace engine
