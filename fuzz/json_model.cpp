// Feeds arbitrary text to the JSON model reader in both conversions; what it reads must write
// and read back to the same text.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/VornDictionaryData.h"
#include "framework/VornJson.h"

namespace {

// Element type for the list in Model, so the reader also meets objects nested inside an array.
struct Inner {
  std::string mName;
  double mValue = 0;
  void VisitJson(Vorn::VornJsonMembers& m) {
    m.Field("mName", mName);
    m.Field("mValue", mValue);
  }
};

// Mixes number widths, an optional, lists, a map and a property, so one text reaches many
// conversions. VisitJson serves both directions, so a member registered there is read and written
// under the same name.
struct Model {
  int mId = 0;
  long long mLong = 0;
  unsigned mCount = 0;
  float mRate = 0;
  bool mFlag = false;
  std::optional<std::string> mTitle;
  std::vector<int> mInts;
  std::vector<Inner> mItems;
  std::map<std::string, std::string> mMap;
  std::string mSecret;
  int mLevel = 0;
  void VisitJson(Vorn::VornJsonMembers& m) {
    m.Field("mId", mId);
    m.Field("mLong", mLong);
    m.Field("mCount", mCount);
    m.Field("mRate", mRate);
    m.Field("mFlag", mFlag);
    m.Field("mTitle", mTitle);
    m.Field("mInts", mInts);
    m.Field("mItems", mItems);
    m.Field("mMap", mMap);
    m.Serialized("mSecret", mSecret);
    // Goes through a getter and a setter instead of a reference, so the value is reached under a
    // name that differs from the field's.
    m.Property(
        "Level", [this] { return mLevel; }, [this](int v) { mLevel = v; });
  }
};

// Compares texts rather than objects, so T needs no equality operator. The first text is the
// input's and may be untidy; the second is the writer's own and must be stable.
template <class T> void RoundTrip(const std::string& text, Vorn::VornJsonMode mode) {
  T model;
  if (!Vorn::VornJson::FromJson(text, model, mode)) return;
  std::string once = Vorn::VornJson::ToJson(model, mode);
  T again;
  // A refusal is fine for the input, but never for text the writer itself made.
  if (!Vorn::VornJson::FromJson(once, again, mode)) std::abort();
  if (Vorn::VornJson::ToJson(again, mode) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Being static, the subscription is made once per process; otherwise each input would add
  // another subscriber.
  static const int quiet = engine::Log::Subscribe([](engine::LogLevel, const std::string&, const std::string&) {});
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  for (auto mode : {Vorn::VornJsonMode::FieldMapping, Vorn::VornJsonMode::ObjectMapper}) {
    RoundTrip<Model>(text, mode);
    RoundTrip<Vorn::VornDictionaryData>(text, mode);
  }
  return 0;
}
