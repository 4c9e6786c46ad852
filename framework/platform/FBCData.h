#pragma once
// One remote configuration entry: key, declared type, source and value text, with typed reads
// that parse the text once per type and cache it.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/VornModelBase.h"
#include "framework/platform/VornDataType.h"

namespace Vorn {

class FBCData : public VornModelBase {
 public:
  VornDataType mDataType = VornDataType(0);
  int32_t mSource = 0;
  std::optional<std::string> mKey;    // absent in the message: the entry is skipped
  std::optional<std::string> mValue;  // absent: every typed read gives its type's default

  int Id() const override { return m_Id; }
  const std::optional<std::string>& Value() const { return mValue; }

  // A value that does not parse as the type read gives that type's default (logged once per type);
  // each type keeps its own parsed state, so reading one type never spoils another.
  int32_t Int();
  int64_t Long();
  double Double();
  bool Bool();

  void VisitJson(VornJsonMembers& m) override {
    m.Field("mDataType", mDataType);
    m.Field("mSource", mSource);
    m.Field("mKey", mKey);
    m.Field("mValue", mValue);
  }

  // Parsers shared with the configuration look-ups; nullopt when the text does not parse.
  static std::optional<int32_t> ParseInt(const std::string& text);
  static std::optional<int64_t> ParseLong(const std::string& text);
  static std::optional<double> ParseDouble(const std::string& text);
  static std::optional<bool> ParseBool(const std::string& text);

 private:
  void LogUnparsed(const char* type) const;

  bool mIsAssignInt = false, mIsAssignLong = false, mIsAssignDouble = false, mIsAssignBool = false;
  int32_t mInt = 0;
  int64_t mLong = 0;
  bool mBool = false;
  double mDouble = 0;
};

}  // namespace Vorn
