#pragma once
// Settings kept in the file "FrameworkSetting.dat" of the persistent data folder:
//   "GFS", version 0, 7-bit pair count, then per pair the name and the value, each a 7-bit
//   byte length followed by UTF-8 bytes; pairs in ascending ordinal (UTF-16 code-unit) order.
// Typed values are stored as text: booleans "1"/"0", integers in decimal, floats in the
// invariant form. Saving writes a temporary file, flushes it to storage and renames it over the
// old one; a save with no value changed since the last load or save writes nothing. A damaged file
// keeps the settings read before the damage and is set aside as "FrameworkSetting.dat.bad" (then
// ".bad.1", ".bad.2", ...; earlier copies are never replaced); what cannot be set aside (a
// directory or device in the file's place, an unreadable file) is never saved over.
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/SettingBackend.h"

namespace Vorn {

class DefaultSettingHelper : public engine::SettingBackend {
 public:
  static constexpr const char* SettingFileName = "FrameworkSetting.dat";
  static constexpr size_t kMaxFileBytes = 64u << 20;
  static constexpr int kMaxBadCopies = 1000;

  // The file lies in `folder`, by default the persistent data folder at the time of the call.
  DefaultSettingHelper();
  explicit DefaultSettingHelper(std::string folder);

  std::string FilePath() const;

  bool Load() override;
  bool Save() override;
  bool HasSetting(const std::string& name) const override;
  bool RemoveSetting(const std::string& name) override;
  void RemoveAllSettings() override;
  int Count() const override;
  std::vector<std::string> GetAllSettingNames() const override;
  bool GetBool(const std::string& name, bool defaultValue) const override;
  void SetBool(const std::string& name, bool value) override;
  int GetInt(const std::string& name, int defaultValue) const override;
  void SetInt(const std::string& name, int value) override;
  float GetFloat(const std::string& name, float defaultValue) const override;
  void SetFloat(const std::string& name, float value) override;
  std::string GetString(const std::string& name, const std::string& defaultValue) const override;
  void SetString(const std::string& name, const std::string& value) override;

  // The file image of a set of settings, and the reverse (false for a damaged image; `out`
  // then holds the pairs read before the damage).
  static std::vector<uint8_t> Serialize(const std::map<std::string, std::string>& settings);
  static bool Deserialize(const uint8_t* data, size_t size, std::map<std::string, std::string>& out,
                          std::string& error);
  // Ordinal comparison of the texts as UTF-16 code units.
  static bool OrdinalLess(const std::string& a, const std::string& b);
  static std::string FloatText(float value);
  // Renames a damaged file to the first free "<path>.bad", "<path>.bad.1", ...; false when it
  // cannot be moved.
  static bool SetAside(const std::string& path, std::string& keptAs);
  // Writes a temporary file beside `path`, flushes it to storage and renames it over `path`.
  static bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

 private:
  std::string folder_;
  void Put(const std::string& name, std::string value);
  std::map<std::string, std::string> m_Settings;
  bool keepFile_ = false;       // the file could not be read or set aside: saves leave it alone
  bool saved_ = false;          // the file holds exactly these settings
  bool failureLogged_ = false;  // a failed save was logged, and none has succeeded since
  mutable std::mutex lock_;
};

}  // namespace Vorn
