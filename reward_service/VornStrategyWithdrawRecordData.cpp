/*
 * Turns the numeric status of a withdrawal into a Chinese display text.
 */
#include "reward_service/VornStrategyWithdrawRecordData.h"

namespace Vorn {

std::string VornStrategyWithdrawRecordData::GetStatusMessage() const {
  // 1 to 4 cover review and payout, 5 is failure and 100 success.
  switch (getStatus) {
    case 1:
      return "等待审核";
    case 2:
      return "审核通过";
    case 3:
      return "审核驳回";
    case 4:
      return "正在打款";
    case 5:
      return "提现失败";
    case 100:
      return "提现成功";
    default:
      return "未知";
  }
}

}  // namespace Vorn
