#pragma once
// One command request and its outcome. The requester makes it (shared, since the command
// service keeps it while it is pending) and is called back once when it ends.
#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/VornModelBase.h"
#include "framework/net/CallBackStatus.h"
#include "framework/net/ERequestConnectType.h"
#include "framework/net/ERequestStatus.h"

namespace Vorn {

class NetData;

// (status, parameter): on success of an HTTP request the parameter is the ResponseData; on a
// server error, transport failure or time-out it is the request (std::shared_ptr<NetData>).
using NetCallBack = std::function<void(CallBackStatus, const std::any&)>;

class NetData : public VornModelBase {
 public:
  NetData(std::string command, std::any data, NetCallBack callBackFc, bool queue = false, bool asyn = true,
          bool isToJson = true);

  static std::shared_ptr<NetData> Make(std::string command, std::any data = {}, NetCallBack callBackFc = {},
                                       bool queue = false, bool asyn = true, bool isToJson = true) {
    return std::make_shared<NetData>(std::move(command), std::move(data), std::move(callBackFc), queue, asyn, isToJson);
  }

  int Id() const override { return mId; }

  // The envelope's "mData" text: with IsToJson the JSON of RequestData ("{}" when there is none),
  // else its own text form. RequestData may hold JSON text (std::string), a nlohmann JSON value
  // or a model (std::shared_ptr<VornModelBase>, written by the field-mapping conversion).
  std::string RequestDataText() const;

  std::string Command;
  std::any RequestData;
  std::any ResponseData;
  NetCallBack CallBackFc;
  bool Queue = false;
  bool Asyn = true;
  std::string UrlStr;
  int64_t Time = 0;  // creation time, then the send time (milliseconds since 1970)
  ERequestStatus RequestStatus = ERequestStatus::RS_MYDATA;
  ERequestConnectType RequestConnectType = ERequestConnectType::RCT_Http;
  std::string SerializedStr;  // a ready envelope used instead of building one
  std::string ChannelId;
  int GameId = 0;  // 0: the configuration's game id
  bool IsToJson = true;
  int Index = 0;
  bool ThirdPartyUrl = false;

  // Sent in every envelope; never changed.
  static inline const std::string PlayerId;
  static inline const int AreaId = 0;

  // Where new requests take their channel from (the platform bridge's channel when set).
  static void SetChannelSource(std::function<std::string()> source);

 private:
  friend class CommandService;
  int mId = 0;
  bool mEnded = false;  // the requester has been called back
  static inline std::atomic<int> sIndex{0};
};

}  // namespace Vorn
