#include "shell/procedure/CommandHandler.h"

#include "engine/app/ResourceComponent.h"
#include "framework/BuildInfo.h"
#include "framework/GameEntryBase.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornJson.h"
#include "framework/net/CommandService.h"
#include "framework/net/NetData.h"
#include "shell/Constant.h"
#include "shell/procedure/ProcedureCheckVersion.h"

namespace Vorn::Main {

CommandHandler* CommandHandler::Instance() {
  if (!m_instance) {
    m_instance = new CommandHandler();
    m_instance->InitData();
  }
  return m_instance;
}

void CommandHandler::InitData() { Vorn::CommandDelegate::SetDelegate(this); }

void CommandHandler::ExecuteCommand(const std::shared_ptr<Vorn::NetData>& nd, const std::string& data) {
  if (!nd || nd->RequestConnectType == Vorn::ERequestConnectType::RCT_WSocket) return;
  nd->ResponseData = data;
  if (nd->Command == Constant::NetKey::Hotfix && !data.empty()) {
    // A reply that does not read as an object leaves the text in place; the requester then sees
    // no build information and treats the step as failed.
    Vorn::BuildInfo info;
    if (Vorn::VornJson::FromJson(data, info, Vorn::VornJsonMode::FieldMapping)) nd->ResponseData = info;
  }
}

void CommandHandler::AddCommand(const std::shared_ptr<Vorn::NetData>& nd) {
  Vorn::CommandService::Instance()->AddCommand(nd);
}

void CommandHandler::AddCommand(const std::string& command, std::any data) {
  auto nd = Vorn::NetData::Make(command, std::move(data), {}, false, true, true);
  nd->RequestConnectType = Vorn::ERequestConnectType::RCT_WSocket;
  AddCommand(nd);
}

void CommandHandler::TestProperties() {
  // A package build makes no network call; without a server address nothing is sent either.
  if (!Vorn::GameEntryBase::Resource || Vorn::GameEntryBase::Resource->resourceMode() == engine::ResourceMode::Package)
    return;
  const std::string url = CommonUrl();
  if (!ProcedureCheckVersion::IsWebAddress(url)) return;
  auto nd = Vorn::NetData::Make("properties", {}, [](Vorn::CallBackStatus, const std::any&) {});
  nd->UrlStr = url;
  AddCommand(nd);
}

void CommandHandler::RestarTimer() { Vorn::CommandService::Instance()->InitData(); }

std::string CommandHandler::CommonUrl() {
  Vorn::VornConfigComponent* config = Vorn::GameEntryBase::VornConfig;
  if (!config) return {};
  std::string url;
  config->netConfigs.TryGetValue(config->IsDebugTestUrl ? "CommoTestUrl" : "CommonUrl", url);
  return url;
}

}  // namespace Vorn::Main
