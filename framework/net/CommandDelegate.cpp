#include "framework/net/CommandDelegate.h"

#include "framework/net/CommandService.h"
#include "framework/net/NetData.h"

namespace Vorn {

CommandDelegate::~CommandDelegate() {
  if (sDelegate == this) sDelegate = nullptr;
}

void CommandDelegate::ExecuteCommand(const std::shared_ptr<NetData>& nd, const std::string& data) {
  (void)nd;
  (void)data;
}

void CommandDelegate::AddCommand(const std::shared_ptr<NetData>& nd) { CommandService::Instance()->AddExecuteCommand(nd); }

void CommandDelegate::ErrorCommand(const std::shared_ptr<NetData>& netData) { (void)netData; }

}  // namespace Vorn
