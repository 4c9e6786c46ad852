/*
 * Joins fixed folders, short names and extensions into asset paths; nothing here checks that the
 * asset exists. Only the dictionary path without a language argument depends on state: it asks an
 * installed language source first, then the localisation component, then settles for English. The
 * source is shared by the whole process, so replacing it changes later paths but not strings
 * already returned.
 */
#include "framework/AssetUtility.h"

#include "engine/app/LocalizationComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/VornString.h"

namespace Vorn {

namespace {
// Built on first use, so a source set during another file's static initialisation still finds a
// constructed object.
std::function<std::string()>& LanguageSource() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

std::string AssetUtility::CurrentLanguageName() {
  // An empty function tests false, so setting an empty source hands the choice back to the
  // localisation component.
  if (LanguageSource()) return LanguageSource()();
  if (GameEntryBase::Localization != nullptr) return engine::LanguageName(GameEntryBase::Localization->language());
  return "English";
}

void AssetUtility::SetLanguageSource(std::function<std::string()> source) { LanguageSource() = std::move(source); }

std::string AssetUtility::GetDataTableAsset(const std::string& assetName, VornLoadType loadType) {
  if (loadType == VornLoadType::Text)
    return VornString::Format("Assets/GameMain/VResources/DataTables/Txt/{0}.txt", assetName);
  return VornString::Format("Assets/GameMain/VResources/DataTables/Bytes/{0}.bytes", assetName);
}

std::string AssetUtility::GetDictionaryAsset(const std::string& assetName, VornLoadType loadType) {
  return GetDictionaryAsset(assetName, loadType, CurrentLanguageName());
}

std::string AssetUtility::GetDictionaryAsset(const std::string& assetName, VornLoadType loadType,
                                             const std::string& languageName) {
  // Any load type other than Text and Json ends up as "bytes".
  const char* ext = loadType == VornLoadType::Text ? "xml" : loadType == VornLoadType::Json ? "json" : "bytes";
  return VornString::Format("Assets/GameMain/VResources/Localization/{0}/Dictionaries/{1}.{2}", languageName, assetName,
                            ext);
}

std::string AssetUtility::GetSoundAsset(const std::string& assetName, const std::string& format) {
  return VornString::Format("Assets/GameMain/VResources/Sounds/{0}.{1}", assetName, format);
}

std::string AssetUtility::GetEntityAsset(const std::string& assetName, bool isCust) {
  // With isCust the name carries its own folders below Root: "A/B" gives Root + "A/B.tpl".
  if (isCust) return std::string(Root) + assetName + TemplateExtension;
  return std::string(Root) + "Entity/" + assetName + TemplateExtension;
}

std::string AssetUtility::GetUIFormAsset(const std::string& assetName, const std::string& moduleName,
                                         const std::string& rootName) {
  // Without a module, rootName is ignored and the form is looked up in the shared "UI/" folder.
  if (moduleName.empty()) return std::string(Root) + "UI/" + assetName + TemplateExtension;
  return std::string(Root) + rootName + "/" + moduleName + "/" + ModuleTemplatesFolder + "/" + assetName +
         TemplateExtension;
}

std::string AssetUtility::GetModuleFullPathAsset(const std::string& assetName, const std::string& rootName) {
  // No extension is added, so assetName must bring its own.
  return std::string(Root) + rootName + "/" + assetName;
}

std::string AssetUtility::GetUIMaterialAsset(const std::string& assetName, const std::string& rootName) {
  return std::string(Root) + rootName + "/Material/" + assetName + MaterialExtension;
}

std::string AssetUtility::AtlasModule(const std::string& assetName) {
  size_t underscore = assetName.find('_');
  // "Shop_Icons" gives "Shop", while "_Icons" and "Shop" come back whole, so the folder name is
  // empty only for an empty asset name.
  if (underscore == std::string::npos || underscore == 0) return assetName;
  return assetName.substr(0, underscore);
}

std::string AssetUtility::GetAtlasAsset(const std::string& assetName, const std::string& rootName) {
  return std::string(Root) + rootName + "/" + AtlasModule(assetName) + "/Atlas/" + assetName + AtlasExtension;
}

}  // namespace Vorn
