#include <gtest/gtest.h>

#include "framework/net/FormWebRequestAgentHelper.h"
#include "framework/net/RestWebRequestAgentHelper.h"

namespace Vorn {
namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

TEST(FormWebRequestAgentHelper, MethodAndHeaderFollowBodyAndUserData) {
  const std::vector<uint8_t> body{'a', '=', '1'};
  auto post = FormWebRequestAgentHelper::MakeRequest("http://h/x", body, R"({"lib-encoding":"libDrumhazeZip"})");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->method, "POST");
  EXPECT_EQ(post->body, body);
  EXPECT_EQ(post->contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(post->headers, (Headers{{"lib-encoding", "libDrumhazeZip"}}));

  for (const char* userData : {"", "plain text", "[1]", R"({"other":1})"}) {
    auto get = FormWebRequestAgentHelper::MakeRequest("http://h/x", {}, userData);
    ASSERT_TRUE(get);
    EXPECT_EQ(get->method, "GET");
    EXPECT_TRUE(get->headers.empty()) << userData;
  }
  EXPECT_FALSE(FormWebRequestAgentHelper::MakeRequest("http://h/x", body, "", /*handlersValid=*/false));
}

TEST(RestWebRequestAgentHelper, VerbComesFromRequestType) {
  const std::vector<uint8_t> body{'{', '}'};
  struct Case {
    const char* userData;
    bool sent;
    const char* method;
    bool withBody;
  } cases[] = {
      {R"({"requestType":"GET","token":"t"})", true, "GET", false},
      {R"({"requestType":"PUT"})", true, "PUT", true},
      {R"({"requestType":"POST"})", true, "POST", true},
      {R"({"requestType":"DELETE"})", true, "DELETE", false},
      {R"({"requestType":"PATCH"})", false, "", false},
      {R"({"token":"t"})", false, "", false},
  };
  for (const auto& c : cases) {
    auto req = RestWebRequestAgentHelper::MakeRequest("http://h/x", body, c.userData);
    ASSERT_EQ(req.has_value(), c.sent) << c.userData;
    if (!req) continue;
    EXPECT_EQ(req->method, c.method);
    EXPECT_EQ(!req->body.empty(), c.withBody) << c.userData;
    EXPECT_EQ(req->headers[0], (std::pair<std::string, std::string>{"Content-Type", "application/json"}));
    EXPECT_EQ(req->headers[1].first, "token");
  }
  auto withToken = RestWebRequestAgentHelper::MakeRequest("http://h/x", {}, R"({"requestType":"GET","token":"abc"})");
  EXPECT_EQ(withToken->headers[1].second, "abc");
  auto post = RestWebRequestAgentHelper::MakeRequest("http://h/x", body, R"({"requestType":"POST"})");
  EXPECT_EQ(post->contentType, "application/json");
}

}  // namespace
}  // namespace Vorn
