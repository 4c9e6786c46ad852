#pragma once
// Full asset paths under "Assets/GameMain/VResources/" built from short names, so that tables
// and code carry only names.
#include <functional>
#include <string>

#include "framework/VornLoadType.h"

namespace Vorn {

class AssetUtility {
 public:
  static constexpr const char* Root = "Assets/GameMain/VResources/";
  // Extensions of the engine's asset kinds and the templates folder of a module.
  static constexpr const char* TemplateExtension = ".tpl";
  static constexpr const char* AtlasExtension = ".atlas";
  static constexpr const char* MaterialExtension = ".mat";
  static constexpr const char* ModuleTemplatesFolder = "Templates";

  static std::string GetDataTableAsset(const std::string& assetName, VornLoadType loadType);
  // Follows the localisation's language at the moment of the call.
  static std::string GetDictionaryAsset(const std::string& assetName, VornLoadType loadType);
  static std::string GetDictionaryAsset(const std::string& assetName, VornLoadType loadType,
                                        const std::string& languageName);
  static std::string GetSoundAsset(const std::string& assetName, const std::string& format);
  static std::string GetEntityAsset(const std::string& assetName, bool isCust = false);
  static std::string GetUIFormAsset(const std::string& assetName, const std::string& moduleName = "",
                                    const std::string& rootName = "");
  static std::string GetModuleFullPathAsset(const std::string& assetName, const std::string& rootName);
  static std::string GetUIMaterialAsset(const std::string& assetName, const std::string& rootName);
  static std::string GetAtlasAsset(const std::string& assetName, const std::string& rootName);
  // The module folder of an atlas name: the text before the first '_' when it is not the first
  // character, else the whole name.
  static std::string AtlasModule(const std::string& assetName);

  // The current language's name ("English", "ChineseSimplified", ...); set by the localisation.
  static std::string CurrentLanguageName();
  static void SetLanguageSource(std::function<std::string()> source);
};

}  // namespace Vorn
