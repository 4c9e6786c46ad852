#pragma once
// The build's configuration as set in the scene: channel, load type, versions, game id, server
// addresses, custom flags and advertising layout values. Also reloads the localisation
// dictionary after a language change.
#include <functional>
#include <string>

#include "engine/app/FrameworkComponent.h"
#include "engine/math/MathTypes.h"
#include "framework/VornGroupDictionary.h"
#include "framework/VornLoadType.h"
#include "framework/VornStringDictionary.h"

namespace engine {
class GameObject;
class LoadDictionaryFailureEventArgs;
class LoadDictionarySuccessEventArgs;
}  // namespace engine

namespace Vorn {

class VornConfigComponent : public engine::FrameworkComponent {
 public:
  VornConfigComponent();
  ~VornConfigComponent() override;

  VornStringDictionary netConfigs;
  VornStringDictionary mAbTestDic;
  VornStringDictionary mQrConfigs;
  VornGroupDictionary mCustomDic;
  VornGroupDictionary mAdConfigDic;
  std::string ChannelName = "default";
  VornLoadType LoadType = VornLoadType::OnlyTextInEditor;
  int DataVersion = 1;
  int CodeVersion = 1;
  std::string VersionName = "1.0.0";
  int GameId = 1;
  bool IsDebugTestUrl = false;
  bool IsDebugDeviceID = false;
  std::string DebugDeviceUniqueID = "DebugDeviceUniqueID";
  bool IsDebugOpenId = false;
  std::string DebugOpenId = "TestOpenId0001";
  VornStringDictionary mTestDeviceIds;

  bool CustomBool(const std::string& key) const;
  std::string CustomStr(const std::string& key) const;
  engine::GameObject* CustomObject(const std::string& key) const;
  // The key must be present; a missing one logs an error and gives the zero value.
  engine::Vector3 CustomVec3(const std::string& key) const;
  std::string CustomSprite(const std::string& key) const;
  std::string CustomFont(const std::string& key) const;
  int CustomInt(const std::string& key) const;
  float CustomFloat(const std::string& key) const;

  bool AdConfigBool(const std::string& key) const;
  std::string AdConfigStr(const std::string& key) const;
  engine::GameObject* AdConfigObject(const std::string& key) const;
  engine::Vector3 AdConfigVec3(const std::string& key) const;
  std::string AdConfigSprite(const std::string& key) const;
  std::string AdConfigFont(const std::string& key) const;
  int AdConfigInt(const std::string& key) const;
  float AdConfigFloat(const std::string& key) const;

  // LoadType, except that OnlyTextInEditor reads as Bytes.
  VornLoadType GetLoadType() const;

  // The device's unique identifier as the platform reports it ("" until the platform gives one).
  std::string DeviceUniqueIdentifier() const;
  static void SetDeviceIdSource(std::function<std::string()> source);

  const std::string& OpenIdUniqueIdentifier() const { return DebugOpenId; }
  void SetOpenIdUniqueIdentifier(const std::string& id) { DebugOpenId = id; }
  VornStringDictionary& TestDeviceIds() { return mTestDeviceIds; }

  bool IsShowNetLog() const;
  bool IsGM() const { return CustomBool("IsGM"); }
  bool IsDebug() const { return CustomBool("isDebug"); }
  bool IsLogLocalWriter() const { return CustomBool("LogLocalWriter"); }

  VornStringDictionary& NetConfigs() { return netConfigs; }
  VornStringDictionary& AbTestDic() { return mAbTestDic; }
  VornStringDictionary& QrConfigs() { return mQrConfigs; }
  VornGroupDictionary& CustomDic() { return mCustomDic; }
  VornGroupDictionary& AdConfigDic() { return mAdConfigDic; }

  // Sets a custom flag (a Bool group) by key; used by configuration overrides.
  void SetCustomBool(const std::string& key, bool value);

  // Overrides fields from a JSON object whose members are this component's field names
  // ({"netConfigs":{"CommonUrl":".."},"mCustomDic":{"ShowAllLog":true},"LoadType":1,...}).
  // Dictionary members set the keys they name; unknown members and members of the wrong type
  // are logged and skipped. False when the text is not a JSON object.
  bool ApplyConfigJson(const std::string& text);

  // Empties the localisation's dictionary and reads the dictionary `dictionaryName` of the
  // current language; when it has loaded, every open form relocalises (event 90000, "Language").
  // A second call before the answer waits for the same answer.
  // A dictionary that is missing or does not parse is logged, and the dictionary of the
  // fallback language (English) is loaded in its place.
  void LoadDictionary(const std::string& dictionaryName);
  bool IsLoadingDictionary() const { return mLoadingDictionary; }

  // After a failed load of a dictionary: when the localisation's language is not English, logs a
  // warning naming the dictionary, switches the localisation to English and returns true (the
  // caller then reads the English dictionary); false when the failed one was English already.
  static bool FallBackToEnglish(const std::string& failedAsset, const std::string& errorMessage);

 private:
  void OnLoadDictionarySuccess(void* sender, const engine::LoadDictionarySuccessEventArgs& e);
  void OnLoadDictionaryFailure(void* sender, const engine::LoadDictionaryFailureEventArgs& e);
  void UnsubscribeDictionaryEvents();
  bool mLoadingDictionary = false;
  std::string mDictionaryName;

 public:
 private:
  static const VornGroup* Required(const VornGroupDictionary& dic, const std::string& key);
};

}  // namespace Vorn
