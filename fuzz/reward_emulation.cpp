// Feeds command texts to the offline reward service over the shipped Local tables and an
// in-memory settings store: the first byte picks a strategy or none, the rest is the command,
// sent both as a waiting command and as a synchronous query. Nothing may throw or crash, and a
// command that names a callBackName is answered at most once.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/DataTableComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/GameEntryBase.h"
#include "reward_service/emulation/LocalSDKManger.h"

namespace {

using namespace Vorn;

std::string TableText(const std::string& name) {
  std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + "/DataTables/Txt/" + name + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct World {
  World() {
    engine::Log::SetEcho(false);
    engine::Log::Subscribe([](engine::LogLevel, const std::string&, const std::string&) {});
    settings = engine::GameObject::Create("Settings")->AddComponent<engine::SettingComponent>();
    GameEntryBase::Setting = settings;
    auto* tables = engine::GameObject::Create("Tables")->AddComponent<engine::DataTableComponent>();
    GameEntryBase::DataTable = tables;
    tables->ParseData(tables->CreateDataTable<Main::VornLocalAssetInfo>(), TableText("LocalAssetInfo"));
    tables->ParseData(tables->CreateDataTable<Main::VornLocalExchangeInfo>(), TableText("LocalExchangeInfo"));
    tables->ParseData(tables->CreateDataTable<Main::VornLocalMissionInfo>(), TableText("LocalMissionInfo"));
    tables->ParseData(tables->CreateDataTable<Main::VornLocalPiggyBankInfo>(), TableText("LocalPiggyBankInfo"));
    tables->ParseData(tables->CreateDataTable<Main::VornLocalStrategyInfo>(), TableText("LocalStrategyInfo"));
    tables->ParseData(tables->CreateDataTable<Main::VornLocalWithdrawalInfo>(), TableText("LocalWithdrawalInfo"));
  }
  engine::Engine eng;
  engine::SettingComponent* settings = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  // Settings stay between inputs, so commands meet records earlier inputs stored; the strategy
  // and its configuration start afresh.
  LocalSDKManger emu;
  emu.InitData();
  emu.Init();
  emu.StrategyId = data[0] % 4 == 0 ? 0 : 1000 + data[0] % 4;
  std::string command(reinterpret_cast<const char*>(data + 1), size - 1);
  int answers = 0;
  emu.CustomMethod(command, [&answers](const std::string&) { ++answers; });
  emu.CustomMethod(command, [&answers](const std::string&) { ++answers; });
  if (answers > 2) std::abort();
  (void)emu.CustomMethodByString(command);
  if (world.settings->Count() > 10000) world.settings->RemoveAllSettings();
  return 0;
}
