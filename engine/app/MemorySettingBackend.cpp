/*
 * Converts typed settings to text and back over one sorted map. Writers replace whatever text the
 * name held, so a setting carries no type: text stored by SetFloat can be read by GetInt. Readers
 * return defaultValue for an absent name and do not add an entry.
 */
#include "engine/app/MemorySettingBackend.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

namespace engine {

std::vector<std::string> MemorySettingBackend::GetAllSettingNames() const {
  std::vector<std::string> out;
  out.reserve(settings_.size());
  for (auto& [k, v] : settings_) out.push_back(k);
  return out;
}

bool MemorySettingBackend::GetBool(const std::string& name, bool defaultValue) const {
  auto it = settings_.find(name);
  if (it == settings_.end()) return defaultValue;
  // Any non-zero number is true, so "2" reads as true; text that does not start with a number,
  // such as "true", reads as false, not as defaultValue.
  long v = 0;
  auto r = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
  return r.ec == std::errc() && v != 0;
}

void MemorySettingBackend::SetBool(const std::string& name, bool value) {
  settings_[name].assign(1, value ? '1' : '0');
}

int MemorySettingBackend::GetInt(const std::string& name, int defaultValue) const {
  auto it = settings_.find(name);
  if (it == settings_.end()) return defaultValue;
  int v = 0;
  // from_chars stops at the first character that does not fit, so "1.5" reads as 1; text without a
  // leading number, or too large for int, gives defaultValue.
  auto r = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
  return r.ec == std::errc() ? v : defaultValue;
}

void MemorySettingBackend::SetInt(const std::string& name, int value) { settings_[name] = std::to_string(value); }

float MemorySettingBackend::GetFloat(const std::string& name, float defaultValue) const {
  auto it = settings_.find(name);
  if (it == settings_.end()) return defaultValue;
  float v = 0;
  auto r = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
  return r.ec == std::errc() ? v : defaultValue;
}

// Shortest text that reads back to the same float, always with '.' whatever the locale.
void MemorySettingBackend::SetFloat(const std::string& name, float value) {
  settings_[name] = fmt::format("{}", value);
}

std::string MemorySettingBackend::GetString(const std::string& name, const std::string& defaultValue) const {
  auto it = settings_.find(name);
  return it == settings_.end() ? defaultValue : it->second;
}

void MemorySettingBackend::SetString(const std::string& name, const std::string& value) { settings_[name] = value; }

}  // namespace engine
