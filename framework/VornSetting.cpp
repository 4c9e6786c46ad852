/*
 * Chooses the settings store and the JSON conversion that suits it. Reading and writing both ask
 * ObjectMode, so a value is read back by the same conversion that wrote it.
 */
#include "framework/VornSetting.h"

#include "engine/app/SettingComponent.h"
#include "framework/DefaultSettingJsonHelper.h"
#include "framework/GameEntryBase.h"
#include "framework/PreferencesSettingJsonHelper.h"
#include "framework/VornDebug.h"

namespace Vorn {

engine::SettingBackend* VornSetting::Store() {
  // An explicitly set store wins; otherwise the result is null until the settings component is
  // registered, so callers must test it.
  if (mStore != nullptr) return mStore;
  return GameEntryBase::Setting != nullptr ? &GameEntryBase::Setting->backend() : nullptr;
}

VornJsonMode VornSetting::ObjectMode(const engine::SettingBackend& store) {
  // The choice rests on the store's dynamic type, so a new back end gets field mapping unless it
  // derives from one of these two.
  if (dynamic_cast<const DefaultSettingJsonHelper*>(&store) != nullptr ||
      dynamic_cast<const PreferencesSettingJsonHelper*>(&store) != nullptr)
    return VornJsonMode::ObjectMapper;
  return VornJsonMode::FieldMapping;
}

void VornSetting::LogUnreadable(const std::string& name) {
  VornDebug::Error("Setting '" + name + "' does not hold a readable object; a default object is used.");
}

}  // namespace Vorn
