/*
 * Keeps text pairs in memory and writes them through to the settings store. mList owns the pairs
 * and is what gets saved; mDictionary holds plain pointers to the same pairs for lookup, so both
 * must change together. Instance loads the table on first use, and GetValue, though a read, adds
 * and saves a missing key.
 */
#include "framework/VornDictionaryData.h"

#include <charconv>

#include "framework/VornDebug.h"
#include "framework/VornSetting.h"

namespace Vorn {

namespace {
std::unique_ptr<VornDictionaryData>& Slot() {
  static std::unique_ptr<VornDictionaryData> instance;
  return instance;
}
}  // namespace

VornDictionaryData* VornDictionaryData::Instance() {
  if (!Slot()) Reload();
  return Slot().get();
}

// The new table is finished before it replaces the old one, which is then destroyed, so pointers
// obtained earlier from Instance must be fetched again.
void VornDictionaryData::Reload() {
  auto data = std::make_unique<VornDictionaryData>();
  if (engine::SettingBackend* store = VornSetting::Store())
    *data = VornSetting::GetObject<VornDictionaryData>(*store, SettingName);
  data->BuildIndex();
  Slot() = std::move(data);
}

void VornDictionaryData::BuildIndex() {
  mDictionary.clear();
  std::vector<std::shared_ptr<VornDictionary>> kept;
  for (auto& pair : mList) {
    if (!pair) continue;
    // A damaged table may repeat a key: the first pair wins, the repeats are dropped.
    if (mDictionary.emplace(pair->Key(), pair.get()).second) kept.push_back(pair);
  }
  mList = std::move(kept);
}

void VornDictionaryData::AddData(std::shared_ptr<VornDictionary> data, bool isSave) {
  if (!data) return;
  if (mDictionary.count(data->Key()) > 0) {
    VornDebug::Error("Dictionary key '" + data->Key() + "' is already stored.");
    return;
  }
  // The index entry comes first because the move below leaves data empty.
  mDictionary[data->Key()] = data.get();
  mList.push_back(std::move(data));
  if (isSave) SaveData();
}

void VornDictionaryData::SaveData() {
  engine::SettingBackend* store = VornSetting::Store();
  if (store == nullptr) {
    VornDebug::Error("The dictionary store has no settings store to save to.");
    return;
  }
  VornSetting::SetObject(*store, SettingName, *this);
}

// Changing the returned pair's key would leave it indexed under the old one.
VornDictionary* VornDictionaryData::GetDictionary(const std::string& key) const {
  auto it = mDictionary.find(key);
  return it == mDictionary.end() ? nullptr : it->second;
}

std::string VornDictionaryData::GetValue(const std::string& key, const std::string& value) {
  if (VornDictionary* d = GetDictionary(key)) return d->Value();
  AddData(std::make_shared<VornDictionary>(key, value), true);
  return value;
}

void VornDictionaryData::SetValue(const std::string& key, const std::string& value) {
  VornDictionary* d = GetDictionary(key);
  if (d == nullptr) {
    AddData(std::make_shared<VornDictionary>(key, value), true);
    return;
  }
  // The list shares this pair, so the save below already sees the new text.
  d->SetValue(value);
  SaveData();
}

int64_t VornDictionaryData::GetLong(const std::string& key, int64_t value) {
  std::string text = GetValue(key, std::to_string(value));
  int64_t out = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  // Rejects overflow and leftover characters: "12" gives 12, while "12x", "" and "+5" give the
  // default, and the stored text stays as it is.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return value;
  return out;
}

void VornDictionaryData::SetValue(const std::string& key, int64_t value) { SetValue(key, std::to_string(value)); }

}  // namespace Vorn
