#pragma once
// Base of the game's analytics object: named events with text parameters, and user properties
// batched per kind ("userSet", "userSetOnce", "userAdd") and sent as one JSON object each, all
// through the platform component.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/platform/PlatformComponentBase.h"

namespace Vorn {

class AnalyticsBase {
 public:
  using ParamMap = PlatformComponentBase::ParamMap;

  AnalyticsBase() = default;
  virtual ~AnalyticsBase() = default;

  virtual void OnEvent(const std::string& eventName, ParamMap* param);
  virtual void UserSet(const std::string& property, const std::string& vaule, bool isUpdate);
  virtual void UserSetOnce(const std::string& property, const std::string& vaule, bool isUpdate);
  virtual void UserAddDic(const std::string& property, int vaule, bool isUpdate);

  int32_t m_NewPlayerStepMaX = 10;

 protected:
  std::optional<std::string> m_NewPlayerStepStr;
  int32_t m_NewPlayerStepIndex = 1;

 private:
  // Sets the property in the pending map of a kind and, with isUpdate, sends the map.
  void Batch(std::optional<ParamMap>& pending, const char* kind, const std::string& property, const std::string& value,
             bool isUpdate);

  std::optional<ParamMap> userSetDic;
  std::optional<ParamMap> userSetOnceDic;
  std::optional<ParamMap> userAddDic;
  std::optional<ParamMap> userPublicDic;
};

}  // namespace Vorn
