/*
 * Exercises the framework's configuration and saved settings: typed lookups, JSON overrides laid
 * over them, the build record, and the save that a pause triggers. Config values go in through
 * setters or ApplyConfigJson and come out through the typed getters, with LogCapture counting what
 * was refused. The settings tests follow a pause from GamePlayerData through DataManager to the
 * store behind VornSetting. GameEntryBase, VornSetting, DataManager and the log bridge are shared
 * by the whole process, so a test that points them at its locals has to clear them before it ends.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/BuildInfo.h"
#include "framework/DataManager.h"
#include "framework/DefaultSettingHelper.h"
#include "framework/GameEntryBase.h"
#include "framework/GamePlayerData.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDictionaryData.h"
#include "framework/VornJson.h"
#include "framework/VornLogHelper.h"
#include "framework/VornSetting.h"

namespace Vorn {
namespace {

TEST(VornConfig, CustomValuesAndLoadType) {
  VornConfigComponent c;
  EXPECT_FALSE(c.CustomBool("IsGM"));
  EXPECT_EQ(c.CustomStr("nothing"), "");
  EXPECT_EQ(c.CustomObject("nothing"), nullptr);
  EXPECT_FALSE(c.AdConfigBool("CanShowVideoView"));
  {
    // The capture covers just this lookup, so the single error counted belongs to the missing int;
    // the bool, string and object lookups above return plain defaults.
    Testing::LogCapture log;
    EXPECT_EQ(c.CustomInt("missing"), 0);  // a caller's error: logged, not a crash
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  }
  const std::pair<VornLoadType, VornLoadType> loadTypes[] = {{VornLoadType::OnlyTextInEditor, VornLoadType::Bytes},
                                                             {VornLoadType::Text, VornLoadType::Text},
                                                             {VornLoadType::Bytes, VornLoadType::Bytes},
                                                             {VornLoadType::Json, VornLoadType::Json}};
  // OnlyTextInEditor is the one setting that reads back as something else: here it resolves to
  // Bytes.
  for (auto [set, got] : loadTypes) {
    c.LoadType = set;
    EXPECT_EQ(c.GetLoadType(), got);
  }
  EXPECT_EQ(c.ChannelName, "default");
  EXPECT_EQ(c.VersionName, "1.0.0");
}

TEST(VornConfig, ShowNetLogNeedsBothRegisteredAndFollowsPlatformFirst) {
  VornConfigComponent c;
  int platform = 0;
  bool platformDebug = true;
  VornLogHelper::SetPlatformBridge([&] { return platformDebug; }, nullptr);
  EXPECT_FALSE(c.IsShowNetLog());  // nothing registered
  // With nothing registered the answer was false although the platform flag was already true. Once
  // both entries are set, the bridge's flag is enough by itself, and when it turns false the
  // custom "ShowNetLog" value decides.
  GameEntryBase::VornConfig = &c;
  GameEntryBase::Platform = reinterpret_cast<PlatformComponentBase*>(&platform);
  EXPECT_TRUE(c.IsShowNetLog());  // platform debug wins over an absent "ShowNetLog"
  platformDebug = false;
  EXPECT_FALSE(c.IsShowNetLog());
  c.SetCustomBool("ShowNetLog", true);
  EXPECT_TRUE(c.IsShowNetLog());
  // The registry holds the address of the local config and the bridge refers to a local flag, so
  // both are dropped while those still exist.
  GameEntryBase::ClearRegistry();
  VornLogHelper::SetPlatformBridge(nullptr, nullptr);
}

TEST(VornConfig, JsonOverrides) {
  VornConfigComponent c;
  Testing::LogCapture log;
  // A value of the wrong type does not fail the whole override: "nine" for GameId is logged by
  // name and the field reads 1, while its neighbours are applied. LoadType arrives as a number, 1
  // for Bytes. Only a root that is not an object, such as "[1]" below, returns false.
  EXPECT_TRUE(c.ApplyConfigJson(
      R"({"netConfigs":{"CommonUrl":"http://127.0.0.1:8080/"},"mCustomDic":{"ShowAllLog":true,"Speed":2,"Tag":"x"},)"
      R"("LoadType":1,"VersionName":"2.3.4","GameId":"nine","ResourceMode":"Package"})"));
  EXPECT_EQ(c.netConfigs.Get("CommonUrl"), "http://127.0.0.1:8080/");
  EXPECT_TRUE(c.CustomBool("ShowAllLog"));
  EXPECT_EQ(c.CustomInt("Speed"), 2);
  EXPECT_EQ(c.CustomStr("Tag"), "x");
  EXPECT_EQ(c.LoadType, VornLoadType::Bytes);
  EXPECT_EQ(c.VersionName, "2.3.4");
  EXPECT_EQ(c.GameId, 1);
  EXPECT_TRUE(log.Contains("GameId"));
  EXPECT_FALSE(c.ApplyConfigJson("[1]"));
}

TEST(VornConfig, AnOverrideOfManyMembersAppliesInLinearTime) {
  // 80,000 members at the top level (all unknown) and in two dictionaries: once 15 s before the
  // first frame (every member and every dictionary key checked against all earlier ones).
  auto members = [](const char* prefix, const char* value) {
    std::string text;
    for (int i = 0; i < 80000; ++i)
      text += std::string(i ? "," : "") + "\"" + prefix + std::to_string(i) + "\":" + value;
    return text;
  };
  const std::string text = "{" + members("x", "0") + R"(,"netConfigs":{)" + members("Url", R"("u")") +
                           R"(},"mCustomDic":{)" + members("Flag", "true") + "}}";
  // The clock starts after the text is built, so only construction and parsing count. Checking
  // 80,000 keys against the earlier ones takes about 3.2 billion comparisons per group, which the
  // coarse 10 s limit is meant to expose without failing on a slow machine.
  auto start = std::chrono::steady_clock::now();
  VornConfigComponent c;
  ASSERT_TRUE(c.ApplyConfigJson(text));
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
  EXPECT_EQ(c.netConfigs.Count(), 80000);
  EXPECT_EQ(c.netConfigs.Get("Url79999"), "u");
  EXPECT_TRUE(c.CustomBool("Flag123"));
}

TEST(VornConfig, AFlagGivenAsTextIsRefusedByNameAndKeepsItsValue) {
  VornConfigComponent c;
  c.SetCustomBool("ShowAllLog", true);
  Testing::LogCapture log;
  // Flags are not converted from other types: the texts "true" and "yes" and the number 1 give one
  // warning each, three in all. ShowAllLog therefore keeps the true set above, the other two still
  // read false, and the valid OpenCheckNet beside them is applied.
  EXPECT_TRUE(c.ApplyConfigJson(R"({"mCustomDic":{"LogLocalWriter":"true","ShowAllLog":1,"OpenCheckNet":true},)"
                                R"("mAdConfigDic":{"CanShowBannerView":"yes"}})"));
  EXPECT_FALSE(c.IsLogLocalWriter());
  EXPECT_TRUE(c.CustomBool("ShowAllLog"));
  EXPECT_TRUE(c.CustomBool("OpenCheckNet"));
  EXPECT_FALSE(c.AdConfigBool("CanShowBannerView"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
  EXPECT_TRUE(log.Contains("mCustomDic.LogLocalWriter"));
  EXPECT_TRUE(log.Contains("mAdConfigDic.CanShowBannerView"));
}

TEST(BuildInfoTest, ReadsTheRecordAndIgnoresStrangers) {
  BuildInfo info;
  ASSERT_TRUE(VornJson::FromJson(
      R"({"mGameVersion":"1.2.0","mInternalGameVersion":12,"mStronger":1,"mShenhe":0,"mIosAppUrl":"u","other":5,"mEND_OF_JSON":""})",
      info, VornJsonMode::ObjectMapper));
  EXPECT_EQ(info.mGameVersion, "1.2.0");
  EXPECT_EQ(info.InternalGameVersion(), 12);
  EXPECT_EQ(info.Stronger(), 1);
  EXPECT_EQ(info.IosAppUrl(), "u");
}

// Save() counts and reports success without calling the base class, so no file is written through
// it.
struct CountingStore : DefaultSettingHelper {
  using DefaultSettingHelper::DefaultSettingHelper;
  int saves = 0;
  bool Save() override {
    ++saves;
    return true;
  }
};

struct CountingData : IData {
  int saves = 0;
  void Save() override { ++saves; }
};

TEST(GamePlayerDataTest, PauseSavesDataThenTheStoreAndResumeSavesNothing) {
  Testing::TempDir dir;
  CountingStore store(dir.str());
  VornSetting::SetStore(&store);
  GamePlayerData player;
  player.OnApplicationPause(true);  // an empty list still saves the store
  EXPECT_EQ(store.saves, 1);
  CountingData data;
  // Added after the first pause, so of the two pauses this object sees one while the store sees
  // both; the resume adds to neither count.
  DataManager::Instance()->datas.push_back(&data);
  player.OnApplicationPause(true);
  player.OnApplicationPause(false);
  EXPECT_EQ(data.saves, 1);
  EXPECT_EQ(store.saves, 2);
  // The list is a singleton's and holds a pointer to the local data, which must not stay there
  // after the test.
  DataManager::Instance()->datas.clear();
  VornSetting::SetStore(nullptr);
}

TEST(SettingStoreTest, TheRegistrySettingsComponentIsTheDefaultStore) {
  Testing::TempDir dir;
  engine::Engine engine;
  auto* settings = engine::GameObject::Create("Framework")->AddComponent<engine::SettingComponent>();
  settings->SetBackend(std::make_unique<DefaultSettingHelper>(dir.str()));
  GameEntryBase::Setting = settings;
  // No store is set explicitly at this point, so VornSetting falls back to the backend of the
  // registered component.
  ASSERT_EQ(VornSetting::Store(), &settings->backend());
  VornDictionaryData::Reload();
  VornDictionaryData::Instance()->SetValue("OffLineData", "t");
  GamePlayerData().OnApplicationPause(true);
  // A second helper on the same directory starts from the file, so finding the value there shows
  // that it reached the disk and not just memory.
  DefaultSettingHelper next(dir.str());
  ASSERT_TRUE(next.Load());
  EXPECT_EQ(next.GetString("VornDictionaryData", ""), R"({"mList":[{"mKey":"OffLineData","mValue":"t"}]})");
  GameEntryBase::ClearRegistry();
  // The dictionary is static; reloading it once the registry is cleared keeps "OffLineData" out of
  // later tests.
  VornDictionaryData::Reload();
}

}  // namespace
}  // namespace Vorn
