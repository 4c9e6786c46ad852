#pragma once
// A small persistent table of text pairs, stored as the object setting "VornDictionaryData"
// ({"mList":[{"mKey":..,"mValue":..},..]}). Every write saves the whole table to the settings
// store; the store reaches the device at its own save points.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/VornDictionary.h"
#include "framework/VornJsonMembers.h"

namespace engine {
class SettingBackend;
}

namespace Vorn {

class VornDictionaryData {
 public:
  static constexpr const char* SettingName = "VornDictionaryData";

  // The table, read from the settings store on first use (empty when absent or unreadable).
  static VornDictionaryData* Instance();
  // Reads the table again from the settings store (a new start of the program, and tests).
  static void Reload();

  void AddData(std::shared_ptr<VornDictionary> data, bool isSave);
  void SaveData();
  VornDictionary* GetDictionary(const std::string& key) const;
  // The stored text; a missing key is added with `value` and saved.
  std::string GetValue(const std::string& key, const std::string& value);
  void SetValue(const std::string& key, const std::string& value);
  // GetValue of the decimal text; a stored text that is not a decimal integer gives `value`.
  int64_t GetLong(const std::string& key, int64_t value);
  void SetValue(const std::string& key, int64_t value);

  const std::vector<std::shared_ptr<VornDictionary>>& list() const { return mList; }

  // mList is private and marked serialisable; both conversions keep it so the table is never
  // saved empty.
  void VisitJson(VornJsonMembers& m) { m.Field("mList", mList); }

 private:
  void BuildIndex();
  std::vector<std::shared_ptr<VornDictionary>> mList;
  std::map<std::string, VornDictionary*> mDictionary;  // not stored
};

}  // namespace Vorn
