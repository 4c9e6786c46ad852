// With every logging flag on, the personal values that reward-service commands and answers carry
// reach neither the local log file nor a log subscriber in clear.
#include <fstream>
#include <sstream>

#include "BriselFixture.h"
#include "framework/LogCapture.h"
#include "framework/TempDir.h"
#include "framework/VornApplication.h"
#include "framework/VornLogHelper.h"

namespace Vorn::Testing {
namespace {

// Turns on both logging flags and debug output, so that as much as possible is logged while
// personal values pass through. The log file goes to a temporary directory owned by the fixture.
class BriselPersonalData : public BriselFixture {
 protected:
  void SetUp() override {
    BriselFixture::SetUp();
    // The path and flags are set before the log helper is called, so its first lines already go to
    // the temporary directory.
    VornApplication::SetPersistentDataPath(dir.str());
    for (const char* flag : {"ShowAllLog", "LogLocalWriter"}) config->SetCustomBool(flag, true);
    DebugOn();
    VornLogHelper::LogMessageReceived();
  }
  void TearDown() override {
    // The helper is shut down while the path still points at the temporary directory; the path is
    // cleared afterwards.
    VornLogHelper::Shutdown();
    VornApplication::SetPersistentDataPath("");
    BriselFixture::TearDown();
  }
  TempDir dir;
};

TEST_F(BriselPersonalData, NoPersonalValueSentOrAnsweredIsLoggedInClear) {
  Testing::LogCapture seen;
  // The values are distinctive, so finding one in a log means that it came from a command or an
  // answer.
  const std::vector<std::string> personal = {"Zhang Wei",   "110101199003074514", "13812345678", "payee-8842",
                                             "Wang Fang",   "msgr-code-5521",     "uid-77aa",    "student-9931",
                                             "appr-4410",   "inviter-1207",       "Li Na",       "user-55xx",
                                             "invite-QX19", "verified-Zhao"};
  gateway->WithdrawNew("w1", personal[0], personal[1], personal[2], nullptr);
  // Here the card number sits inside free message text, where hiding values by their key alone
  // would miss it.
  AnswerLast(R"("ret":false,"code":4,"msg":"card )" + personal[1] + R"( refused")");
  gateway->GlobalWithdraw("w2", personal[3], "wallet", personal[4], nullptr);
  gateway->StartBindAccount(personal[5], nullptr);
  gateway->GenShareUrl(personal[6], nullptr);
  gateway->GetContribution(personal[7], nullptr);
  gateway->GetApprenticeInfo(personal[8], nullptr);
  gateway->GetUserInfo(nullptr);
  // The ids and the name arrive in fields of their own, in an answer that also produces a failure
  // line.
  AnswerLast(R"("ret":false,"code":1,"getId":")" + personal[11] + R"(","getName":")" + personal[10] +
             R"(","getInviterId":")" + personal[9] + R"(","getInvitationCode":")" + personal[12] + R"(")");
  gateway->RealName(nullptr);
  AnswerLast(R"("ret":true,"userInfo":")" + personal[13] + "\"");

  // The file is read before TearDown shuts the helper down, so the lines must already have been
  // written by now.
  std::ifstream in(VornLogHelper::LocalLogPath());
  std::stringstream file;
  file << in.rdbuf();
  std::string subscribed;
  // Stack texts are searched along with the messages, as a value could appear in either.
  for (const auto& line : seen.lines) subscribed += line.message + "\n" + line.stack + "\n";
  for (const std::string& log : {file.str(), subscribed}) {
    // The commands and answers were logged, with their failure lines.
    for (const char* part :
         {"withdrawNew", "globalWithdraw", "startBindAccount", "getContribution", "code: 4", "code: 1", "realName"})
      EXPECT_NE(log.find(part), std::string::npos) << part;
    // The search for expected parts above keeps this check meaningful: an empty log would contain
    // no personal value and would pass on its own.
    for (const std::string& value : personal) EXPECT_EQ(log.find(value), std::string::npos) << value;
  }
}

}  // namespace
}  // namespace Vorn::Testing
