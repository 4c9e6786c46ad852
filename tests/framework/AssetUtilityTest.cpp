/*
 * Pins the asset paths that AssetUtility builds from a name, a load type and a folder. One test
 * compares a table of calls with literal paths; the other swaps the static language source, which
 * dictionary paths use when the call names no language.
 */
#include "framework/AssetUtility.h"

#include <gtest/gtest.h>

namespace Vorn {
namespace {

TEST(AssetUtilityTest, PathTable) {
  const std::string R = "Assets/GameMain/VResources/";
  const std::string tpl = AssetUtility::TemplateExtension, atlas = AssetUtility::AtlasExtension;
  const std::string mod = AssetUtility::ModuleTemplatesFolder;
  struct Case {
    std::string got, expected;
  };
  // The odd rows carry the rules. Data tables use the Txt folder for Text only, and even Json
  // lands on the .bytes file. An entity flagged true, or a form with a module, leaves the shared
  // folder. An atlas takes its module from the text before the underscore, so "Common_Test"
  // belongs to Common, but a name without one, or starting with one as "_x" does, is its own
  // module.
  const std::vector<Case> cases = {
      {AssetUtility::GetDataTableAsset("GameInfo", VornLoadType::Text), R + "DataTables/Txt/GameInfo.txt"},
      {AssetUtility::GetDataTableAsset("GameInfo", VornLoadType::Bytes), R + "DataTables/Bytes/GameInfo.bytes"},
      {AssetUtility::GetDataTableAsset("GameInfo", VornLoadType::OnlyTextInEditor),
       R + "DataTables/Bytes/GameInfo.bytes"},
      {AssetUtility::GetDataTableAsset("GameInfo", VornLoadType::Json), R + "DataTables/Bytes/GameInfo.bytes"},
      {AssetUtility::GetDictionaryAsset("Default", VornLoadType::Text, "English"),
       R + "Localization/English/Dictionaries/Default.xml"},
      {AssetUtility::GetDictionaryAsset("Default", VornLoadType::Bytes, "English"),
       R + "Localization/English/Dictionaries/Default.bytes"},
      {AssetUtility::GetSoundAsset("click", "mp3"), R + "Sounds/click.mp3"},
      {AssetUtility::GetEntityAsset("Fx/Boom", false), R + "Entity/Fx/Boom" + tpl},
      {AssetUtility::GetEntityAsset("Modules/Ball/Ball", true), R + "Modules/Ball/Ball" + tpl},
      {AssetUtility::GetUIFormAsset("HomeForm", "", "Modules"), R + "UI/HomeForm" + tpl},
      {AssetUtility::GetUIFormAsset("ShopForm", "Shop", "Modules"), R + "Modules/Shop/" + mod + "/ShopForm" + tpl},
      {AssetUtility::GetModuleFullPathAsset("Shop/Item", "Modules"), R + "Modules/Shop/Item"},
      {AssetUtility::GetUIMaterialAsset("Gray", "UI"), R + "UI/Material/Gray" + AssetUtility::MaterialExtension},
      {AssetUtility::GetAtlasAsset("Common_Test", "Modules"), R + "Modules/Common/Atlas/Common_Test" + atlas},
      {AssetUtility::GetAtlasAsset("Common", "Modules"), R + "Modules/Common/Atlas/Common" + atlas},
      {AssetUtility::GetAtlasAsset("_x", "Modules"), R + "Modules/_x/Atlas/_x" + atlas},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(AssetUtilityTest, DictionaryFollowsTheLanguageAtTheCall) {
  std::string language = "English";
  AssetUtility::SetLanguageSource([&] { return language; });
  EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", VornLoadType::Json),
            "Assets/GameMain/VResources/Localization/English/Dictionaries/Default.json");
  // The source is asked again at the next call, so a changed variable is enough; nothing is
  // registered anew.
  language = "ChineseSimplified";
  EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", VornLoadType::Json),
            "Assets/GameMain/VResources/Localization/ChineseSimplified/Dictionaries/Default.json");
  // The source is static and its lambda refers to the local string, so it must be removed before
  // the test returns.
  AssetUtility::SetLanguageSource(nullptr);
}

}  // namespace
}  // namespace Vorn
