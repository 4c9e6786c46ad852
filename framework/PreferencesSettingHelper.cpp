/*
 * Keeps typed preferences in a map and mirrors them to one JSON file. The constructor fills the
 * map from disk once; from then on the getters and setters touch only the map, and nothing reaches
 * the disk until Save writes all entries out again. What ReadFile finds also decides, through
 * keepFile_, whether Save may replace the file at all.
 */
#include "framework/PreferencesSettingHelper.h"

#include "engine/core/JsonReader.h"
#include "engine/platform/FileReader.h"
#include "framework/DefaultSettingHelper.h"
#include "framework/VornApplication.h"
#include "framework/VornDebug.h"
#include "framework/VornJson.h"

namespace Vorn {

PreferencesSettingHelper::PreferencesSettingHelper()
    : PreferencesSettingHelper(VornApplication::GetPersistentDataPath()) {}

PreferencesSettingHelper::PreferencesSettingHelper(std::string folder) : folder_(std::move(folder)) { ReadFile(); }

std::string PreferencesSettingHelper::FilePath() const {
  // An empty folder gives the bare file name, which is relative to the working directory.
  return folder_.empty() ? std::string(PreferencesFileName) : folder_ + "/" + PreferencesFileName;
}

// The file is an object of entries {"i": int} / {"f": float} / {"s": text} by name.
void PreferencesSettingHelper::ReadFile() {
  std::string text;
  engine::FileReader::Result read = engine::FileReader::ReadText(FilePath(), text, DefaultSettingHelper::kMaxFileBytes);
  // No file yet is the normal first start: the map stays empty and keepFile_ stays false, so Save
  // can create the file.
  if (read.status == engine::FileReader::Status::Missing) return;
  OrderedJson j;
  if (!read || !VornJson::Parse(text, j) || !j.is_object()) {
    // As with the settings file: a damaged file is set aside, anything else is left alone.
    std::string keptAs;
    // Text that was read but did not parse to an object counts as damaged, and so does a file over
    // the size limit. Other read errors say nothing about the content, so the file is not moved
    // then. keepFile_ ends up false only when a damaged file really was set aside.
    const bool damaged = read || read.status == engine::FileReader::Status::TooLarge;
    keepFile_ = !(damaged && DefaultSettingHelper::SetAside(FilePath(), keptAs));
    VornDebug::Error(
        "Preferences file '" + FilePath() + "' is " + (read ? "damaged" : read.error) +
        "; starting with no preferences. " +
        (keepFile_ ? "It is left as it is and will not be saved over." : "It was kept as '" + keptAs + "'."));
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const auto& e = it.value();
    // Entries of another shape are dropped here, and so are missing from the file after the next
    // Save.
    if (!e.is_object()) continue;
    int i = 0;
    float f = 0;
    std::string s;
    // The first member that reads as its type wins, in the order i, f, s: {"i": 1, "f": 2.5} loads
    // as the integer 1. An entry where none fits is skipped.
    if (auto v = e.find("i"); v != e.end() && VornJsonValue<int>::Read(*v, i, VornJsonMode::FieldMapping))
      prefs_[it.key()] = i;
    else if (auto v2 = e.find("f"); v2 != e.end() && VornJsonValue<float>::Read(*v2, f, VornJsonMode::FieldMapping))
      prefs_[it.key()] = f;
    else if (auto v3 = e.find("s");
             v3 != e.end() && VornJsonValue<std::string>::Read(*v3, s, VornJsonMode::FieldMapping))
      prefs_[it.key()] = s;
  }
}

bool PreferencesSettingHelper::Save() {
  OrderedJson j = OrderedJson::object();
  for (const auto& [name, value] : prefs_) {
    OrderedJson e = OrderedJson::object();
    if (auto* i = std::get_if<int>(&value))
      e["i"] = *i;
    else if (auto* f = std::get_if<float>(&value))
      e["f"] = VornJsonValue<float>::Write(*f, VornJsonMode::FieldMapping);
    else
      e["s"] = std::get<std::string>(value);
    // The map's keys are unique and sorted, so no name is appended twice and the file comes out in
    // name order.
    engine::JsonReader::AppendUniqueMember(j, name, std::move(e));
  }
  // Only the constructor's read sets this flag, so every save of this object fails once the file
  // had to be kept. Changes then live in memory only.
  if (keepFile_) {
    VornDebug::Error("Save preferences failure: the unreadable file '" + FilePath() + "' is kept as it is.");
    return false;
  }
  std::string text = VornJson::Dump(j);
  std::string error;
  // The map is not changed by a failed write, so a later Save can try again with the same entries.
  if (!DefaultSettingHelper::WriteFileAtomically(FilePath(), std::vector<uint8_t>(text.begin(), text.end()), error)) {
    VornDebug::Error("Save preferences failure with exception '" + error + "'.");
    return false;
  }
  return true;
}

std::vector<std::string> PreferencesSettingHelper::GetAllSettingNames() const {
  VornDebug::LogWarning("GetAllSettingNames is not supported.");
  return {};
}

// The default covers only a name that is absent. A name stored with another type gives false, even
// when the default is true.
bool PreferencesSettingHelper::GetBool(const std::string& name, bool defaultValue) const {
  auto it = prefs_.find(name);
  if (it == prefs_.end()) return defaultValue;
  auto* i = std::get_if<int>(&it->second);
  return i ? *i != 0 : false;
}

// No conversion between types: after SetFloat("x", 2.5f), GetInt("x", 7) gives 0, not 2 and not 7.
int PreferencesSettingHelper::GetInt(const std::string& name, int defaultValue) const {
  auto it = prefs_.find(name);
  if (it == prefs_.end()) return defaultValue;
  auto* i = std::get_if<int>(&it->second);
  return i ? *i : 0;
}

// An integer entry is not widened: after SetInt("x", 3) this gives 0, whatever the default.
float PreferencesSettingHelper::GetFloat(const std::string& name, float defaultValue) const {
  auto it = prefs_.find(name);
  if (it == prefs_.end()) return defaultValue;
  auto* f = std::get_if<float>(&it->second);
  return f ? *f : 0.0f;
}

// A number stored under the name gives the empty text, not its digits.
std::string PreferencesSettingHelper::GetString(const std::string& name, const std::string& defaultValue) const {
  auto it = prefs_.find(name);
  if (it == prefs_.end()) return defaultValue;
  auto* s = std::get_if<std::string>(&it->second);
  return s ? *s : std::string();
}

}  // namespace Vorn
