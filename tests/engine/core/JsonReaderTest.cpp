#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

using engine::JsonReader;
using Json = nlohmann::ordered_json;

namespace {

// Text of an object with `n` members "k0".."k{n-1}", each holding its index.
std::string ManyMembers(int n, const std::string& extra = "") {
  std::string text = "{";
  for (int i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return text + extra + "}";
}

TEST(JsonReader, ReadsWhatTheLibraryReadsMembersInOrder) {
  // Repeated names keep their first place and take the last value, in small objects and in
  // objects large enough to be indexed.
  const std::string texts[] = {
      R"({"b":1,"a":[true,null,{"z":"x","y":2.5}],"c":{"d":{}}})",
      R"({"a":1,"b":2,"a":3})",
      ManyMembers(40, R"(,"k3":"again","k39":[1],"new":{"k3":1,"k3":2})"),
      R"([1,"two",{"3":[4,{"5":-6}]}])",
      R"("\u00e9\ud83d\ude00")",
      "  42  ",
  };
  for (const std::string& text : texts) {
    Json ours;
    ASSERT_TRUE(JsonReader::Parse(text, ours)) << text;
    EXPECT_EQ(ours.dump(), Json::parse(text).dump()) << text;
  }
}

TEST(JsonReader, RefusesMalformedTextTrailingTextAndDeepNesting) {
  const std::string bad[] = {
      "", "{", R"({"a":})", R"({"a":1} x)", "[1,]", "nul", std::string(300, '[') + std::string(300, ']')};
  for (const std::string& text : bad) {
    Json out = "untouched";
    EXPECT_FALSE(JsonReader::Parse(text, out)) << text.substr(0, 20);
    EXPECT_EQ(out, "untouched");
  }
  Json out;
  EXPECT_TRUE(JsonReader::Parse(std::string(10, '[') + std::string(10, ']'), out, 10));
  EXPECT_FALSE(JsonReader::Parse(std::string(11, '[') + std::string(11, ']'), out, 10));
}

TEST(JsonReader, AnObjectOfThreeHundredThousandMembersReadsInLinearTime) {
  // Checking each member against all earlier ones took minutes here (bench_command_protocol
  // holds the reader's time); this size keeps order and the last repeated value right.
  const std::string text = ManyMembers(300000, R"(,"k7":"last")");
  Json j;
  ASSERT_TRUE(JsonReader::Parse(text, j));
  ASSERT_EQ(j.size(), 300000u);
  EXPECT_EQ(j.begin().key(), "k0");
  EXPECT_EQ(j["k7"], "last");
  EXPECT_EQ(j["k299999"], 299999);
}

}  // namespace
