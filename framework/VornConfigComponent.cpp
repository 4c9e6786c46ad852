/*
 * Serves configuration values by key, overlays them from JSON text and loads the text dictionary.
 * A load goes from LoadDictionary through ReadData to one of two event handlers: success is
 * announced as event 90000, "Language", while failure in another language is retried in English.
 * mLoadingDictionary tells whether those handlers are subscribed, and mDictionaryName holds the
 * name to retry. The custom and ad getters follow the same rules on two dictionaries, and
 * ApplyConfigJson writes into those same dictionaries, so later lookups see its values.
 */
#include "framework/VornConfigComponent.h"

#include <set>

#include "engine/app/EventComponent.h"
#include "engine/app/LoadDictionaryFailureEventArgs.h"
#include "engine/app/LoadDictionarySuccessEventArgs.h"
#include "engine/app/LocalizationComponent.h"
#include "engine/core/Log.h"
#include "framework/AssetUtility.h"
#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"
#include "framework/VornJson.h"
#include "framework/VornLogHelper.h"
#include "framework/VornNotification.h"

namespace Vorn {

namespace {
std::function<std::string()>& DeviceIdSource() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

VornConfigComponent::VornConfigComponent() = default;

VornConfigComponent::~VornConfigComponent() {
  // Subscribed only while a dictionary load is pending.
  if (mLoadingDictionary) UnsubscribeDictionaryEvents();
  // Cleared only if it still points here, so destroying a replaced component leaves its successor
  // registered.
  if (GameEntryBase::VornConfig == this) GameEntryBase::VornConfig = nullptr;
}

void VornConfigComponent::LoadDictionary(const std::string& dictionaryName) {
  engine::LocalizationComponent* localization = GameEntryBase::Localization;
  engine::EventComponent* events = GameEntryBase::Event;
  // Checked before anything is cleared, so a call that cannot proceed leaves the present texts in
  // place.
  if (localization == nullptr || events == nullptr) {
    VornDebug::Error("LoadDictionary needs the localisation and event components.");
    return;
  }
  localization->RemoveAllRawStrings();
  // Subscribed once, however often this is called before the answer.
  VornNotification::AddNotification(engine::LoadDictionarySuccessEventArgs::EventId(), this,
                                    &VornConfigComponent::OnLoadDictionarySuccess);
  VornNotification::AddNotification(engine::LoadDictionaryFailureEventArgs::EventId(), this,
                                    &VornConfigComponent::OnLoadDictionaryFailure);
  // Set before ReadData, so that an answer arriving during that call can clear it for good.
  mLoadingDictionary = true;
  // The retry passes mDictionaryName itself, which makes this a self-assignment; std::string
  // allows that.
  mDictionaryName = dictionaryName;
  // The dictionary is requested as Json whatever LoadType says.
  std::string asset = AssetUtility::GetDictionaryAsset(dictionaryName, VornLoadType::Json);
  VornDebug::Log(asset, "FFCC00");
  // The handlers recognise their own load by this pointer. any_cast needs the exact type, so it
  // must stay a VornConfigComponent*.
  localization->ReadData(asset, 0, std::any(this));
}

void VornConfigComponent::UnsubscribeDictionaryEvents() {
  // With the event component already gone there is nothing to unsubscribe from.
  if (GameEntryBase::Event == nullptr) return;
  VornNotification::RemoveNotification(engine::LoadDictionarySuccessEventArgs::EventId(), this,
                                       &VornConfigComponent::OnLoadDictionarySuccess);
  VornNotification::RemoveNotification(engine::LoadDictionaryFailureEventArgs::EventId(), this,
                                       &VornConfigComponent::OnLoadDictionaryFailure);
}

void VornConfigComponent::OnLoadDictionarySuccess(void*, const engine::LoadDictionarySuccessEventArgs& e) {
  auto* owner = std::any_cast<VornConfigComponent*>(&e.UserData);
  // A load started by someone else carries other user data and is ignored, leaving this one
  // pending.
  if (owner == nullptr || *owner != this) return;
  // Requests made while one was pending share its answer; later answers find nobody subscribed.
  UnsubscribeDictionaryEvents();
  mLoadingDictionary = false;
  // Pushed after the pending state is cleared, so a listener that starts another load subscribes
  // afresh and nothing here undoes it.
  VornNotification::Push(this, 90000, "Language");
  VornDebug::Info("Load dictionary '" + e.DictionaryAssetName + "' OK.", "3CE310", "");
}

void VornConfigComponent::OnLoadDictionaryFailure(void*, const engine::LoadDictionaryFailureEventArgs& e) {
  auto* owner = std::any_cast<VornConfigComponent*>(&e.UserData);
  if (owner == nullptr || *owner != this) return;
  // Must precede the retry: LoadDictionary subscribes again, and unsubscribing after it would
  // leave the English answer unheard.
  UnsubscribeDictionaryEvents();
  mLoadingDictionary = false;
  // If French fails, the language becomes English and the same name is loaded again. If that fails
  // too, the fallback returns false and the error below is logged, so the retries end.
  if (FallBackToEnglish(e.DictionaryAssetName, e.ErrorMessage)) {
    LoadDictionary(mDictionaryName);
    return;
  }
  VornDebug::Error("Can not load dictionary '" + e.DictionaryAssetName + "' from '" + e.DictionaryAssetName +
                   "' with error message '" + e.ErrorMessage + "'.");
}

// Returns true only after switching the language, which tells the caller to load again. False for
// English is what stops the retries.
bool VornConfigComponent::FallBackToEnglish(const std::string& failedAsset, const std::string& errorMessage) {
  engine::LocalizationComponent* localization = GameEntryBase::Localization;
  if (localization == nullptr || localization->language() == engine::Language::English) return false;
  // Composed before SetLanguage, while language() still names the one that failed.
  engine::Log::Warning("Can not load dictionary '" + failedAsset + "' (" + errorMessage + "); the " +
                       engine::LanguageName(localization->language()) + " texts are shown in English.");
  localization->RemoveAllRawStrings();
  localization->SetLanguage(engine::Language::English);
  return true;
}

// Lookup for the getters that report a missing key: vector, sprite, font, int and float. The bool,
// string and object getters call Find directly and return false, empty or nullptr without a log
// entry.
const VornGroup* VornConfigComponent::Required(const VornGroupDictionary& dic, const std::string& key) {
  const VornGroup* g = dic.Find(key);
  if (g == nullptr) VornDebug::Error("Config key '" + key + "' is not set.");
  return g;
}

bool VornConfigComponent::CustomBool(const std::string& key) const {
  const VornGroup* g = mCustomDic.Find(key);
  return g != nullptr && g->mBoolValue;
}
std::string VornConfigComponent::CustomStr(const std::string& key) const {
  const VornGroup* g = mCustomDic.Find(key);
  return g != nullptr ? g->mStrValue : std::string();
}
engine::GameObject* VornConfigComponent::CustomObject(const std::string& key) const {
  const VornGroup* g = mCustomDic.Find(key);
  return g != nullptr ? g->mGameObjcet : nullptr;
}
// A missing key is logged and reads as the zero vector.
engine::Vector3 VornConfigComponent::CustomVec3(const std::string& key) const {
  const VornGroup* g = Required(mCustomDic, key);
  return g ? g->mVec3Value : engine::Vector3(0, 0, 0);
}
std::string VornConfigComponent::CustomSprite(const std::string& key) const {
  const VornGroup* g = Required(mCustomDic, key);
  return g ? g->mSpriteValue : std::string();
}
std::string VornConfigComponent::CustomFont(const std::string& key) const {
  const VornGroup* g = Required(mCustomDic, key);
  return g ? g->mFontValue : std::string();
}
// m_Type is not consulted: each getter reads its own field of the group, whichever field was
// written last.
int VornConfigComponent::CustomInt(const std::string& key) const {
  const VornGroup* g = Required(mCustomDic, key);
  return g ? g->mIntValue : 0;
}
float VornConfigComponent::CustomFloat(const std::string& key) const {
  const VornGroup* g = Required(mCustomDic, key);
  return g ? g->mFloatValue : 0.0f;
}

// From here the getters mirror the custom ones on mAdConfigDic, including which of them log a
// missing key.
bool VornConfigComponent::AdConfigBool(const std::string& key) const {
  const VornGroup* g = mAdConfigDic.Find(key);
  return g != nullptr && g->mBoolValue;
}
std::string VornConfigComponent::AdConfigStr(const std::string& key) const {
  const VornGroup* g = mAdConfigDic.Find(key);
  return g != nullptr ? g->mStrValue : std::string();
}
engine::GameObject* VornConfigComponent::AdConfigObject(const std::string& key) const {
  const VornGroup* g = mAdConfigDic.Find(key);
  return g != nullptr ? g->mGameObjcet : nullptr;
}
engine::Vector3 VornConfigComponent::AdConfigVec3(const std::string& key) const {
  const VornGroup* g = Required(mAdConfigDic, key);
  return g ? g->mVec3Value : engine::Vector3(0, 0, 0);
}
std::string VornConfigComponent::AdConfigSprite(const std::string& key) const {
  const VornGroup* g = Required(mAdConfigDic, key);
  return g ? g->mSpriteValue : std::string();
}
std::string VornConfigComponent::AdConfigFont(const std::string& key) const {
  const VornGroup* g = Required(mAdConfigDic, key);
  return g ? g->mFontValue : std::string();
}
int VornConfigComponent::AdConfigInt(const std::string& key) const {
  const VornGroup* g = Required(mAdConfigDic, key);
  return g ? g->mIntValue : 0;
}
float VornConfigComponent::AdConfigFloat(const std::string& key) const {
  const VornGroup* g = Required(mAdConfigDic, key);
  return g ? g->mFloatValue : 0.0f;
}

VornLoadType VornConfigComponent::GetLoadType() const {
  // Callers of this getter never receive OnlyTextInEditor; the other values pass through
  // unchanged.
  return LoadType == VornLoadType::OnlyTextInEditor ? VornLoadType::Bytes : LoadType;
}

std::string VornConfigComponent::DeviceUniqueIdentifier() const {
  // Without a source the identifier is an empty string.
  return DeviceIdSource() ? DeviceIdSource()() : std::string();
}

// The source is shared by all instances, and an empty function removes it.
void VornConfigComponent::SetDeviceIdSource(std::function<std::string()> source) {
  DeviceIdSource() = std::move(source);
}

bool VornConfigComponent::IsShowNetLog() const {
  // Both components must be registered, otherwise the log stays off. After that a debug platform
  // turns it on regardless of the "ShowNetLog" key.
  if (GameEntryBase::VornConfig == nullptr || GameEntryBase::Platform == nullptr) return false;
  if (VornLogHelper::PlatformIsDebug()) return true;
  return CustomBool("ShowNetLog");
}

void VornConfigComponent::SetCustomBool(const std::string& key, bool value) {
  VornGroup g;
  // Starts from the existing group so that its other values, such as a string or an object,
  // survive the change.
  if (const VornGroup* old = mCustomDic.Find(key)) g = *old;
  g.m_Name = key;
  g.m_Type = VornGroup::DataType::Bool;
  g.mBoolValue = value;
  mCustomDic.Set(key, g);
}

namespace {

// Merges into the dictionary: keys not named keep their values. Entries that are not strings are
// skipped without failing the call, which returns false only when the value is not an object.
bool ApplyStrings(const OrderedJson& j, VornStringDictionary& dic) {
  if (!j.is_object()) return false;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.value().is_string()) dic.Set(it.key(), it.value().get<std::string>());
  return true;
}

// The keys the program reads as flags (CustomBool, AdConfigBool).
bool IsFlagKey(const std::string& member, const std::string& key) {
  // A new flag must be listed here to be checked. "ShowNetLog": 1 is refused with a warning, while
  // an unlisted key given 1 is stored as an Int and its mBoolValue does not change.
  static const std::set<std::string> customFlags = {"IsGM",       "isDebug",      "LogLocalWriter", "ShowNetLog",
                                                    "ShowAllLog", "OpenCheckNet", "IsEmoTestA"};
  static const std::set<std::string> adFlags = {"CanShowVideoView", "CanShowBannerView"};
  // Any member other than "mCustomDic" is checked against the ad flags; ApplyGroups is called only
  // for the two group dictionaries.
  return (member == "mCustomDic" ? customFlags : adFlags).count(key) != 0;
}

bool ApplyGroups(const std::string& member, const OrderedJson& j, VornGroupDictionary& dic) {
  if (!j.is_object()) return false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    // A flag given as anything but true or false (the text "true", a number) would read as off
    // without a word: it is refused by name instead, and the flag keeps its value.
    if (IsFlagKey(member, it.key()) && !it.value().is_boolean()) {
      engine::Log::Warning("Configuration '" + member + "." + it.key() + "' is a flag and needs true or false, not " +
                           it.value().dump() + "; it is left as it was.");
      continue;
    }
    VornGroup g;
    // Works on a copy, so only the field matching the JSON type changes and the rest of the group
    // is kept.
    if (const VornGroup* old = dic.Find(it.key())) g = *old;
    g.m_Name = it.key();
    const OrderedJson& v = it.value();
    // Integers are tested before numbers in general, because is_number also accepts them. An
    // integer that the int reader refuses falls through to the float branch.
    if (v.is_boolean()) {
      g.m_Type = VornGroup::DataType::Bool;
      g.mBoolValue = v.get<bool>();
    } else if (v.is_number_integer() && VornJsonValue<int>::Read(v, g.mIntValue, VornJsonMode::FieldMapping)) {
      g.m_Type = VornGroup::DataType::Int;
    } else if (v.is_number() && VornJsonValue<float>::Read(v, g.mFloatValue, VornJsonMode::FieldMapping)) {
      g.m_Type = VornGroup::DataType::Float;
    } else if (v.is_string()) {
      g.m_Type = VornGroup::DataType::String;
      g.mStrValue = v.get<std::string>();
    } else {
      // Null, arrays, objects and numbers both readers refuse end here. The copy is dropped and
      // the stored group stays as it was.
      continue;
    }
    dic.Set(it.key(), g);
  }
  return true;
}

}  // namespace

// Returns false, with nothing changed, only when the text is not a JSON object. Members are
// applied one by one in their order, so one of the wrong type is logged while those before and
// after it still take effect, and the result is true.
bool VornConfigComponent::ApplyConfigJson(const std::string& text) {
  OrderedJson j;
  if (!VornJson::Parse(text, j) || !j.is_object()) {
    VornDebug::Error("Configuration override is not a JSON object.");
    return false;
  }
  const VornJsonMode m = VornJsonMode::FieldMapping;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const OrderedJson& v = it.value();
    bool ok = true;
    if (k == "netConfigs")
      ok = ApplyStrings(v, netConfigs);
    else if (k == "mAbTestDic")
      ok = ApplyStrings(v, mAbTestDic);
    else if (k == "mQrConfigs")
      ok = ApplyStrings(v, mQrConfigs);
    else if (k == "mTestDeviceIds")
      ok = ApplyStrings(v, mTestDeviceIds);
    else if (k == "mCustomDic")
      ok = ApplyGroups(k, v, mCustomDic);
    else if (k == "mAdConfigDic")
      ok = ApplyGroups(k, v, mAdConfigDic);
    else if (k == "ChannelName")
      ok = VornJsonValue<std::string>::Read(v, ChannelName, m);
    else if (k == "LoadType") {
      // Read into a local first, so a number outside 0 to 3 never becomes a VornLoadType: 4 is
      // reported and LoadType keeps its value.
      int t = 0;
      ok = VornJsonValue<int>::Read(v, t, m) && t >= 0 && t <= 3;
      if (ok) LoadType = static_cast<VornLoadType>(t);
    } else if (k == "DataVersion")
      ok = VornJsonValue<int>::Read(v, DataVersion, m);
    else if (k == "CodeVersion")
      ok = VornJsonValue<int>::Read(v, CodeVersion, m);
    else if (k == "VersionName")
      ok = VornJsonValue<std::string>::Read(v, VersionName, m);
    else if (k == "GameId")
      ok = VornJsonValue<int>::Read(v, GameId, m);
    else if (k == "IsDebugTestUrl")
      ok = VornJsonValue<bool>::Read(v, IsDebugTestUrl, m);
    else if (k == "IsDebugDeviceID")
      ok = VornJsonValue<bool>::Read(v, IsDebugDeviceID, m);
    else if (k == "DebugDeviceUniqueID")
      ok = VornJsonValue<std::string>::Read(v, DebugDeviceUniqueID, m);
    else if (k == "IsDebugOpenId")
      ok = VornJsonValue<bool>::Read(v, IsDebugOpenId, m);
    else if (k == "DebugOpenId")
      ok = VornJsonValue<std::string>::Read(v, DebugOpenId, m);
    else
      continue;  // members for other parts of the program (for instance "ResourceMode")
    // Reports the member and goes on with the next; entries skipped inside a dictionary do not
    // count as a failure here.
    if (!ok) VornDebug::Error("Configuration override '" + k + "' has a value of the wrong type.");
  }
  return true;
}

}  // namespace Vorn
