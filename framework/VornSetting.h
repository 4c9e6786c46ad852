#pragma once
// Object values of the settings store: JSON text in a string setting, converted with the
// field-mapping conversion by the plain back ends and with the object mapper by the Json ones.
// The store is the registry's settings component's back end, unless one is set explicitly.
#include <string>

#include "engine/app/SettingBackend.h"
#include "framework/VornJson.h"

namespace Vorn {

class VornSetting {
 public:
  static void SetStore(engine::SettingBackend* store) { mStore = store; }
  static engine::SettingBackend* Store();
  static VornJsonMode ObjectMode(const engine::SettingBackend& store);

  // The stored object, or a fresh default object when it is absent or unreadable (logged).
  template <VornJsonModel T> static T GetObject(engine::SettingBackend& store, const std::string& name) {
    T obj{};
    if (store.HasSetting(name)) Convert(store, name, obj);
    return obj;
  }
  // The stored object, or `defaultObj` when it is absent or unreadable.
  template <VornJsonModel T> static T GetObject(engine::SettingBackend& store, const std::string& name, T defaultObj) {
    if (!store.HasSetting(name)) return defaultObj;
    T obj{};
    if (!Convert(store, name, obj)) return defaultObj;
    return obj;
  }
  template <VornJsonModel T>
  static void SetObject(engine::SettingBackend& store, const std::string& name, const T& obj) {
    store.SetString(name, VornJson::ToJson(obj, ObjectMode(store)));
  }

 private:
  template <VornJsonModel T> static bool Convert(engine::SettingBackend& store, const std::string& name, T& obj) {
    if (VornJson::FromJson(store.GetString(name, ""), obj, ObjectMode(store))) return true;
    LogUnreadable(name);
    return false;
  }
  static void LogUnreadable(const std::string& name);
  static inline engine::SettingBackend* mStore = nullptr;
};

}  // namespace Vorn
