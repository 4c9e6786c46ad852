#pragma once
// The HTTP side of the command service: turns a request into the protocol's bytes, sends it
// through the transport and turns what comes back into reply texts for the command service.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/net/CustomWebRequest.h"
#include "framework/net/ICommandTransport.h"
#include "framework/net/WebRequestCommandTransport.h"

#include "framework/VornInstance.h"

namespace Vorn {

class NetData;

class NetService : public VornInstance<NetService> {
 public:
  // Takes the server address from the configuration.
  void InitData() override;

  // Sends one request (command form, or plain GET when it is marked ThirdPartyUrl).
  void HttpUrl(const std::shared_ptr<NetData>& nd);
  // The envelope text of a request; stamps its send time.
  std::string BuildEnvelope(NetData& nd) const;

  void OnWebRequestSuccess(const CommandTransportResult& result);
  void OnWebRequestFailure(const CommandTransportResult& result);

  // The transport requests go through (not owned). Unset, requests go through the registry's
  // web-request component; without either every send fails as a transport failure.
  void SetTransport(ICommandTransport* transport) { mTransport = transport; }
  ICommandTransport* Transport();

  std::string mServerUrl = "http://127.0.0.1:7008/";
  std::unordered_map<int, CustomWebRequest> mCustomWebRequestDict;
  std::unordered_map<int, bool> mNetRequestDict;  // command transfers in flight

 protected:
  friend class VornInstance<NetService>;
  NetService() = default;

 private:
  void QueueFailure(const std::string& userData, const std::string& error);
  ICommandTransport* mTransport = nullptr;
  WebRequestCommandTransport mWebRequestTransport;
};

}  // namespace Vorn
