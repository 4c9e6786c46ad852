// The result records: defaults, reading (unknown keys skipped, absent ones left at their
// defaults), writing, and their few operations.
#include <gtest/gtest.h>

#include "framework/StringUtils.h"
#include "framework/VornJson.h"
#include "reward_service/VornAntiAddictionResultsData.h"
#include "reward_service/VornBriselManager.h"
#include "reward_service/VornCallData.h"
#include "reward_service/VornGetInstallParamsData.h"
#include "reward_service/VornPiggyBankData.h"
#include "reward_service/VornStrategyConfigData.h"
#include "reward_service/VornStrategyWithdrawRecordData.h"
#include "reward_service/VornUserBeanData.h"
#include "reward_service/VornWithdrawData.h"

namespace Vorn {
namespace {

// Writes the record to JSON and parses it again, so the result shows the keys actually written.
// The ordered JSON type keeps them in the order of writing, which the callers compare.
template <class T> std::vector<std::string> Keys(const T& record) {
  OrderedJson j;
  EXPECT_TRUE(VornJson::Parse(VornJson::ToJson(record, VornJsonMode::FieldMapping), j));
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST(ResultRecords, AnAnswerWithOnlyItsNameAndRetLeavesEveryOtherFieldAtItsDefaultAndSkipsUnknownKeys) {
  // The key getIdd differs from getId by one letter and must not be taken for it. The unknown
  // member is nested, so the reader has to skip a whole object.
  auto user = VornBriselManager::GetCallBackResultsData<VornUserBeanData>(
      R"({"callBackName":"getUserInfo_1","ret":true,"unknown":{"deep":[1,2]},"getIdd":"x"})");
  ASSERT_NE(user, nullptr);
  EXPECT_TRUE(user->ret);
  EXPECT_EQ(user->callBackName, "getUserInfo_1");
  EXPECT_EQ(user->code, 0);
  // One condition covers all these optional fields: it becomes true, and fails, as soon as one of
  // them holds a value.
  EXPECT_FALSE(user->msg || user->originalData || user->getId || user->getName || user->getAvatar ||
               user->getDeviceId || user->getInviterId || user->getInvitationCode || user->getCountryCode);
  EXPECT_EQ(user->getMessenger, nullptr);
  EXPECT_FALSE(user->isHasWithdraw);
  EXPECT_EQ(user->getInstallAt + user->getCreateAt + user->getSeverTime + user->getIpType, 0);
  // An array is valid JSON but not a record, so the result is null rather than a record with
  // defaults.
  EXPECT_EQ(VornBriselManager::GetCallBackResultsData<VornUserBeanData>("[]"), nullptr);
}

// The same text serves as input and as expected output, so it must list the keys in the order they
// are written, including null for absent fields.
TEST(ResultRecords, NestedRecordsAndListsRoundTripAndAbsentOnesAreWrittenNull) {
  const std::string text =
      R"({"callBackName":"getStrategyConfig_2","ret":true,"code":0,"msg":null,"originalData":null,"getId":7,)"
      R"("getStrategyType":1,"getName":"s","getBeginTime":null,"getEndTime":null,"getAppId":null,)"
      R"("getPayRemark":null,"getVersion":"1","getAbId":0,"getAbGroup":null,"getMissionTaskList":[{"getId":"m1",)"
      R"("getName":null,"getAssetName":"coin","getFrequency":3,"getFrequencyType":1,"getPrizeAmount":2.5,)"
      R"("getPrizeType":0,"getRewardType":0}],"getStrategyAssetList":[],"getStrategyExchangeTaskList":null,)"
      R"("getWithdrawTaskList":null})";
  auto config = VornBriselManager::GetCallBackResultsData<VornStrategyConfigData>(text);
  ASSERT_NE(config, nullptr);
  ASSERT_TRUE(config->getMissionTaskList.has_value());
  EXPECT_EQ((*config->getMissionTaskList)[0].getPrizeAmount, 2.5);
  // An empty list and an absent one stay distinct: this one is written back as [], while the
  // exchange list remains null.
  EXPECT_TRUE(config->getStrategyAssetList && config->getStrategyAssetList->empty());
  EXPECT_EQ(VornJson::ToJson(*config, VornJsonMode::FieldMapping), text);
  // Both modes must give the same text for this record.
  EXPECT_EQ(VornJson::ToJson(*config, VornJsonMode::ObjectMapper), text);
  // An integer is taken for a 64-bit and a floating field.
  auto user = VornBriselManager::GetCallBackResultsData<VornUserBeanData>(
      R"({"getInstallAt":1700000000000,"getMessenger":{"getOpenId":"o1"}})");
  // The value needs more than 32 bits, so reading it through a plain int would change it.
  EXPECT_EQ(user->getInstallAt, 1700000000000);
  ASSERT_NE(user->getMessenger, nullptr);
  EXPECT_EQ(user->getMessenger->getOpenId, "o1");
}

TEST(ResultRecords, RecordsAreWrittenWithTheirBaseKeysAndTheirOwnOnly) {
  // The piggy bank record is a list element and not an answer of its own, so the envelope keys
  // such as callBackName and ret must be missing here.
  EXPECT_EQ(Keys(VornPiggyBankData{}),
            (std::vector<std::string>{"getPiggyBankId", "getAppId", "getPiggyBankName", "getUserId", "getToAssetName",
                                      "getSrcPrizeAmount", "getToPrizeAmount", "getPrizeAmount", "getUpdateTimeMS",
                                      "getLastWithdrawTimeMS"}));
  // An answer record writes the five base keys first and its own after them.
  EXPECT_EQ(Keys(VornWithdrawData{}),
            (std::vector<std::string>{"callBackName", "ret", "code", "msg", "originalData", "getAssetList"}));
  // For this wide record just the number of keys is checked, so adding or removing a field means
  // updating the 22.
  EXPECT_EQ(Keys(VornCallData{}).size(), 22u);
}

TEST(ResultRecords, ACommandReadsIntoTheEnvelopeViewWithUndeclaredParametersSkipped) {
  VornCallData call;
  // The text has an undeclared comment member, a null and a list of mixed types; reading must
  // still succeed and fill the other fields.
  ASSERT_TRUE(VornJson::FromJson(
      R"({"callBackName":"withdrawNew_5","executeName":"withdrawNew","missionId":"w1","realName":"N","cardId":"C",)"
      R"("phoneNumber":null,"comment":"not declared","amount":3,"missionList":["a",1,"b"]})",
      call, VornJsonMode::FieldMapping));
  EXPECT_EQ(call.executeName, "withdrawNew");
  EXPECT_EQ(call.cardId, "C");
  EXPECT_FALSE(call.phoneNumber.has_value());
  EXPECT_EQ(call.amount, 3.0);
  // The list was sent as "a", 1, "b". The number is dropped without failing the read, and the
  // strings keep their order.
  EXPECT_EQ(call.missionList, (std::vector<std::string>{"a", "b"}));
  // The key list was not sent at all, so it stays without a value instead of becoming an empty
  // list.
  EXPECT_FALSE(call.queryKeys.has_value());
}

TEST(ResultRecords, TheWithdrawalStatusTexts) {
  // Statuses 1 to 5 and 100 have texts of their own. The last two pairs, 6 and 0, show that other
  // numbers on either side of the range get the fallback text.
  const std::pair<int, const char*> cases[] = {{1, "等待审核"}, {2, "审核通过"},   {3, "审核驳回"}, {4, "正在打款"},
                                               {5, "提现失败"}, {100, "提现成功"}, {6, "未知"},     {0, "未知"}};
  for (auto [status, text] : cases) {
    VornStrategyWithdrawRecordData record;
    record.getStatus = status;
    EXPECT_EQ(record.GetStatusMessage(), text) << status;
  }
}

TEST(ResultRecords, InstallParametersByExactKey) {
  VornGetInstallParamsData data;
  // With no parameter list read yet, the lookup gives no value instead of failing.
  EXPECT_EQ(data.GetUid(), std::nullopt) << "no list";
  auto read = VornBriselManager::GetCallBackResultsData<VornGetInstallParamsData>(
      R"({"param":[{"key":"UID","valueString":"a"},{"key":"sourceId","valueString":"s1"},)"
      R"({"key":"sourceId","valueString":"s2"},{"valueString":"nokey"}]})");
  // The list has an entry under UID, which the general lookup below finds, yet GetUid finds
  // nothing: its key must match exactly, letter case included.
  EXPECT_EQ(read->GetUid(), std::nullopt);
  // Two entries share this key, s1 and then s2, and the first one wins.
  EXPECT_EQ(read->GetSourceId(), "s1");
  EXPECT_EQ(read->GetValue("UID"), "a");
}

TEST(ResultRecords, TheAgeTipsPictureDecodesOnlyFromSoundBase64OfAModestSize) {
  VornAntiAddictionResultsData data;
  EXPECT_TRUE(data.getAgeTipsIconBytes().empty()) << "absent";
  // "aGk=" decodes to the two bytes of "hi", and the same text without its padding is accepted
  // too. A foreign character or padding in the middle makes the whole result empty; the part
  // before it is not returned.
  const std::pair<std::string, std::string> cases[] = {{"aGk=", "hi"}, {"aGk", "hi"},    {"", ""},
                                                       {"a$Gk=", ""},  {"aGk=aGk=", ""}, {"not base64!", ""}};
  for (const auto& [text, bytes] : cases) {
    data.getAgeTipsIcon = text;
    std::vector<uint8_t> got = data.getAgeTipsIconBytes();
    EXPECT_EQ(std::string(got.begin(), got.end()), bytes) << text;
  }
  // Tests the exact limit, which applies to the decoded bytes and not to the longer Base64 text.
  std::vector<uint8_t> picture(VornAntiAddictionResultsData::kMaxAgeTipsIconBytes, 7);
  data.getAgeTipsIcon = StringUtils::Base64Encode(picture);
  EXPECT_EQ(data.getAgeTipsIconBytes().size(), picture.size()) << "the largest accepted";
  // Grows the same picture by one byte, so size is the only thing that changes between the
  // accepted and the refused case.
  picture.push_back(7);
  data.getAgeTipsIcon = StringUtils::Base64Encode(picture);
  EXPECT_TRUE(data.getAgeTipsIconBytes().empty()) << "one byte more is refused";
}

}  // namespace
}  // namespace Vorn
