#include "framework/VornConfigComponent.h"

#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"
#include "framework/VornLogHelper.h"

namespace Vorn {

namespace {
std::function<std::string()>& DeviceIdSource() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

VornConfigComponent::VornConfigComponent() = default;

VornConfigComponent::~VornConfigComponent() {
  if (GameEntryBase::VornConfig == this) GameEntryBase::VornConfig = nullptr;
}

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
int VornConfigComponent::CustomInt(const std::string& key) const {
  const VornGroup* g = Required(mCustomDic, key);
  return g ? g->mIntValue : 0;
}
float VornConfigComponent::CustomFloat(const std::string& key) const {
  const VornGroup* g = Required(mCustomDic, key);
  return g ? g->mFloatValue : 0.0f;
}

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
  return LoadType == VornLoadType::OnlyTextInEditor ? VornLoadType::Bytes : LoadType;
}

std::string VornConfigComponent::DeviceUniqueIdentifier() const {
  return DeviceIdSource() ? DeviceIdSource()() : std::string();
}

void VornConfigComponent::SetDeviceIdSource(std::function<std::string()> source) { DeviceIdSource() = std::move(source); }

bool VornConfigComponent::IsShowNetLog() const {
  if (GameEntryBase::VornConfig == nullptr || GameEntryBase::Platform == nullptr) return false;
  if (VornLogHelper::PlatformIsDebug()) return true;
  return CustomBool("ShowNetLog");
}

void VornConfigComponent::SetCustomBool(const std::string& key, bool value) {
  VornGroup g;
  if (const VornGroup* old = mCustomDic.Find(key)) g = *old;
  g.m_Name = key;
  g.m_Type = VornGroup::DataType::Bool;
  g.mBoolValue = value;
  mCustomDic.Set(key, g);
}

}  // namespace Vorn
