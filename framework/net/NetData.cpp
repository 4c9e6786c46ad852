/*
 * Stamps a new request with its time, index and channel, and turns its payload into text for the
 * envelope.
 */
#include "framework/net/NetData.h"

#include <nlohmann/json.hpp>

#include "framework/net/NetEnvironment.h"

namespace Vorn {

namespace {
// Built on first use, so it is ready even if another static object's start-up code sets it.
std::function<std::string()>& ChannelSource() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

NetData::NetData(std::string command, std::any data, NetCallBack callBackFc, bool queue, bool asyn, bool isToJson)
    : Command(std::move(command)),
      RequestData(std::move(data)),
      CallBackFc(std::move(callBackFc)),
      Queue(queue),
      Asyn(asyn),
      IsToJson(isToJson) {
  Time = NetEnvironment::CurrentTimeMillis();
  // The first request gets 1; index 0 would make CommandService::GetKey leave the number out of
  // the key.
  Index = ++sIndex;
  ChannelId = ChannelSource() ? ChannelSource()() : NetEnvironment::DefaultChannel();
}

void NetData::SetChannelSource(std::function<std::string()> source) { ChannelSource() = std::move(source); }

std::string NetData::RequestDataText() const {
  if (!RequestData.has_value()) return IsToJson ? "{}" : "";
  // any_cast needs the exact type, so a const char* payload matches no branch and ends at the
  // fallback, as does a null model pointer.
  if (const auto* s = std::any_cast<std::string>(&RequestData)) return *s;
  if (const auto* j = std::any_cast<nlohmann::ordered_json>(&RequestData)) {
    return j->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
  if (const auto* j = std::any_cast<nlohmann::json>(&RequestData)) {
    return j->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  if (const auto* m = std::any_cast<std::shared_ptr<VornModelBase>>(&RequestData)) {
    if (*m) return (*m)->Serialization();
  }
  return IsToJson ? "{}" : "";
}

}  // namespace Vorn
