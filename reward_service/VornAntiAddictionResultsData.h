#pragma once
// Answer of "getGameComplianceInfo", "getAgeTipsIconInfo", "realName" and
// "getUserRealNameInfo".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornAntiAddictionResultsData : public VornResultsData {
 public:
  std::optional<std::string> getSplashAdvice;
  std::optional<std::string> getSplashInfo;
  int32_t getAge = 0;
  std::optional<std::string> getAgeTips;
  std::optional<std::string> getAgeTipsIcon;
  std::optional<std::string> realNameResult;
  std::optional<std::string> userInfo;

  // Largest picture accepted from `getAgeTipsIcon`, decoded.
  static constexpr size_t kMaxAgeTipsIconBytes = 4 * 1024 * 1024;
  // The bytes of `getAgeTipsIcon` decoded from standard Base64; empty when the text is absent, is
  // not Base64 or decodes to more than kMaxAgeTipsIconBytes.
  std::vector<uint8_t> getAgeTipsIconBytes() const;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getSplashAdvice", getSplashAdvice);
    m.Field("getSplashInfo", getSplashInfo);
    m.Field("getAge", getAge);
    m.Field("getAgeTips", getAgeTips);
    m.Field("getAgeTipsIcon", getAgeTipsIcon);
    m.Field("realNameResult", realNameResult);
    m.Field("userInfo", userInfo);
  }
};

}  // namespace Vorn
