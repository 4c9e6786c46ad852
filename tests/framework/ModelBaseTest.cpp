/*
 * Checks how models become JSON text and are read back, together with small helpers: lazily
 * created single instances, the list pool and null-safe conversions. A model names its members in
 * one VisitJson, which serves both writing and reading; the call used for a member decides which
 * of two conversions sees it. Serialization pairs with ClassFactory::GetClassByName and includes
 * serialised private fields, while Serialization2 pairs with VornModelBase::Create and includes
 * properties instead.
 */
#include "framework/VornModelBase.h"

#include <gtest/gtest.h>

#include <map>

#include "LogCapture.h"
#include "framework/ClassFactory.h"
#include "framework/DictionaryConvert.h"
#include "framework/ListPool.h"
#include "framework/ObjectConvert.h"
#include "framework/VornArray.h"
#include "framework/VornInstance.h"

namespace Vorn {
namespace {

// A list element needs only a VisitJson of its own; it does not derive from VornModelBase.
struct Item {
  std::string mName;
  int mCount = 0;
  void VisitJson(VornJsonMembers& m) {
    m.Field("mName", mName);
    m.Field("mCount", mCount);
  }
};

// Public fields, a private serialisable field, a property and an optional text.
class ShopModel : public VornModelBase {
 public:
  int Id() const override { return mId; }

  int mId = 0;
  std::optional<std::string> mTitle;
  long long mGold = 0;
  double mPrice = 0;
  float mRate = 0;
  std::vector<Item> mItems;

  const std::string& secret() const { return mSecret; }
  void setSecret(const std::string& s) { mSecret = s; }
  int Level() const { return mLevel; }
  void SetLevel(int v) { mLevel = v; }

  // The order of these calls is the order of the keys in the output, so moving a line changes the
  // exact strings expected below.
  void VisitJson(VornJsonMembers& m) override {
    m.Field("mId", mId);
    m.Field("mTitle", mTitle);
    m.Serialized("mSecret", mSecret);
    m.Field("mGold", mGold);
    m.Field("mPrice", mPrice);
    m.Field("mRate", mRate);
    m.Property(
        "Level", [this] { return Level(); }, [this](int v) { SetLevel(v); });
    m.Field("mItems", mItems);
  }

 private:
  std::string mSecret;
  // The default 1 differs from the 3 set in Sample(), which shows whether a conversion has read
  // Level.
  int mLevel = 1;
};

// The values probe the number format: 5000000000 does not fit in 32 bits, 2.0 has to keep its
// decimal point, and 0.1f has to be written as 0.1 without extra float digits. The title is
// present but empty, unlike its unset default.
ShopModel Sample() {
  ShopModel s;
  s.mId = 7;
  s.mTitle = "";
  s.setSecret("k");
  s.mGold = 5000000000LL;
  s.mPrice = 2.0;
  s.mRate = 0.1f;
  s.SetLevel(3);
  s.mItems = {{"gem", 2}};
  return s;
}

TEST(ModelJson, EachConversionSeesItsMembersInOrder) {
  ShopModel s = Sample();
  EXPECT_EQ(
      s.Serialization(),
      R"({"mId":7,"mTitle":"","mSecret":"k","mGold":5000000000,"mPrice":2.0,"mRate":0.1,"mItems":[{"mName":"gem","mCount":2}]})");
  // Compared with the first text, mSecret is gone and Level appears between mRate and mItems,
  // where VisitJson names it.
  EXPECT_EQ(
      s.Serialization2(),
      R"({"mId":7,"mTitle":"","mGold":5000000000,"mPrice":2.0,"mRate":0.1,"Level":3,"mItems":[{"mName":"gem","mCount":2}]})");
}

TEST(ModelJson, ReadingRoundTripsPerConversion) {
  ShopModel s = Sample();
  auto viaFields = ClassFactory::GetClassByName<ShopModel>(s.Serialization());
  ASSERT_TRUE(viaFields);
  EXPECT_EQ(viaFields->secret(), "k");
  EXPECT_EQ(viaFields->Level(), 1);  // properties are not field-mapped
  EXPECT_EQ(viaFields->mGold, 5000000000LL);
  EXPECT_EQ(viaFields->mRate, 0.1f);

  auto viaMapper = VornModelBase::Create<ShopModel>(s.Serialization2());
  ASSERT_TRUE(viaMapper);
  EXPECT_EQ(viaMapper->secret(), "");  // private fields are not mapped
  EXPECT_EQ(viaMapper->Level(), 3);
  ASSERT_EQ(viaMapper->mItems.size(), 1u);
  EXPECT_EQ(viaMapper->mItems[0].mName, "gem");
  EXPECT_EQ(viaMapper->Id(), 7);
}

TEST(ModelJson, AbsentTextDiffersFromEmptyText) {
  auto absent = VornModelBase::Create<ShopModel>(R"({"mId":1})");
  auto empty = VornModelBase::Create<ShopModel>(R"({"mId":1,"mTitle":""})");
  auto null = VornModelBase::Create<ShopModel>(R"({"mId":1,"mTitle":null})");
  ASSERT_TRUE(absent && empty && null);
  EXPECT_FALSE(absent->mTitle.has_value());
  ASSERT_TRUE(empty->mTitle.has_value());
  EXPECT_EQ(*empty->mTitle, "");
  EXPECT_FALSE(null->mTitle.has_value());
  // An unset text is written as an explicit null rather than left out, and reading that null gives
  // an unset text again.
  EXPECT_EQ(absent->Serialization2().find(R"("mTitle":null)") != std::string::npos, true);
}

TEST(ModelJson, LenientReading) {
  // Unknown keys skipped, integers taken for 64-bit and double members, wrong types left at defaults.
  auto m = VornModelBase::Create<ShopModel>(
      R"({"extra":{"a":[1,2]},"mGold":12,"mPrice":3,"mRate":"fast","mId":"seven","mItems":[{"mName":"a"},5,{"mCount":9.5}]})");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->mGold, 12);
  EXPECT_EQ(m->mPrice, 3.0);
  EXPECT_EQ(m->mRate, 0.0f);
  EXPECT_EQ(m->mId, 0);
  // Of the three elements, the bare 5 is no object and is dropped. The last one stays, but 9.5 is
  // not cut to 9: its count keeps the default 0.
  ASSERT_EQ(m->mItems.size(), 2u);
  EXPECT_EQ(m->mItems[0].mName, "a");
  EXPECT_EQ(m->mItems[1].mCount, 0);
  // Out of range numbers do not wrap.
  auto big = VornModelBase::Create<ShopModel>(R"({"mId":4294967296,"mRate":1e300})");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->mId, 0);
  // 1e300 is far beyond the float range, and the member keeps its default instead of becoming
  // infinite.
  EXPECT_EQ(big->mRate, 0.0f);
}

TEST(ModelJson, MalformedTextIsRefusedWithALoggedError) {
  Testing::LogCapture log;
  // Besides broken syntax, the list holds valid JSON whose root is an array or a string, and
  // arrays nested 500 deep; a model needs an object at the root.
  for (std::string bad : {std::string(), std::string("{"), std::string("[1,2]"), std::string("\"text\""),
                          std::string("{\"mId\":1,}"), std::string(500, '[') + std::string(500, ']')}) {
    EXPECT_EQ(VornModelBase::Create<ShopModel>(bad), nullptr) << bad;
    EXPECT_EQ(ClassFactory::GetClassByName<ShopModel>(bad), nullptr);
  }
  // Six texts, each refused by two readers, give at least 12 errors.
  EXPECT_GE(log.Count(engine::LogLevel::Error), 12);
}

TEST(ModelJson, InvalidUtf8IsWrittenWithoutRaising) {
  ShopModel s;
  // The bytes FF and FE cannot occur in UTF-8. The writer still has to produce text that the
  // reader accepts.
  s.mTitle = std::string("bad \xff\xfe text");
  std::string out = s.Serialization2();
  EXPECT_NE(out.find("bad "), std::string::npos);
  EXPECT_TRUE(VornModelBase::Create<ShopModel>(out));
}

TEST(ModelJson, ArrayValueWithoutMemberCountsZero) {
  auto none = ClassFactory::GetClassByName<VornArray<int>>("{}");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Count(), 0);
  auto some = ClassFactory::GetClassByName<VornArray<std::string>>(R"({"mValue":["a","b"]})");
  ASSERT_TRUE(some);
  EXPECT_EQ(some->Count(), 2);
  EXPECT_EQ(some->Item(1), "b");
  // An index past the end gives a default value instead of failing.
  EXPECT_EQ(some->Item(5), "");
  // Kept by the object mapper as well.
  EXPECT_EQ(VornJson::ToJson(*some, VornJsonMode::ObjectMapper), R"({"mValue":["a","b"]})");
}

// The constructor is private and VornInstance is a friend, so the instance can only come from
// Instance().
class CountingService : public VornInstance<CountingService> {
 public:
  static inline int inits = 0;
  int value = 0;
  void InitData() override {
    ++inits;
    value = 42;
  }

 private:
  friend class VornInstance<CountingService>;
  CountingService() = default;
};

TEST(VornInstanceTest, InitDataRunsOnceOnFirstRead) {
  // Holds only while nothing earlier in the process has asked for the instance.
  EXPECT_EQ(CountingService::inits, 0);
  CountingService* a = CountingService::Instance();
  EXPECT_EQ(a->value, 42);
  EXPECT_EQ(CountingService::Instance(), a);
  EXPECT_EQ(CountingService::inits, 1);
}

TEST(ListPoolTest, LastInFirstOutAndEmptied) {
  auto a = ListPool<int>::Spawn();
  auto b = ListPool<int>::Spawn();
  EXPECT_NE(a.get(), b.get());
  a->push_back(1);
  // The address stays comparable after the list is handed back, because the pool keeps the vector;
  // the next Spawn has to return that same one, without the 1 pushed into it.
  std::vector<int>* raw = a.get();
  ListPool<int>::Despawn(std::move(a));
  auto c = ListPool<int>::Spawn();
  EXPECT_EQ(c.get(), raw);
  EXPECT_TRUE(c->empty());
}

TEST(ConvertTest, NullSafeHelpers) {
  std::map<std::string, int>* none = nullptr;
  std::map<std::string, int> some{{"k", 1}};
  EXPECT_FALSE(DictionaryConvert::containsKey(none, std::string("k")));
  EXPECT_TRUE(DictionaryConvert::containsKey(&some, std::string("k")));
  EXPECT_EQ(ObjectConvert::toString(std::any(), "x"), "x");
  // An any holding an empty string does have a value, so the fallback "x" is not used.
  EXPECT_EQ(ObjectConvert::toString(std::any(std::string()), "x"), "");
  EXPECT_EQ(ObjectConvert::toString(std::any(12), "x"), "12");
  EXPECT_EQ(ObjectConvert::toString(std::optional<int>(), "x"), "x");
}

}  // namespace
}  // namespace Vorn
