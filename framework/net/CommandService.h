#pragma once
// Registry of pending command requests, queue of reply texts and the pump that matches replies
// to requests and calls the requesters back, once each. Main thread only; pumped every 1/60 s of
// game time.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/net/CallBackStatus.h"
#include "framework/net/CommandProtocol.h"

#include "framework/VornInstance.h"

namespace Vorn {

class NetData;

class CommandService : public VornInstance<CommandService> {
 public:
  // Attaches the pump to the running engine.
  void InitData() override;

  // Pending requests younger than this keep their key against a repeated one.
  static constexpr int64_t kRepeatWindowMs = 5001;
  static constexpr double kPumpInterval = 1.0 / 60.0;

  void AddCommand(const std::shared_ptr<NetData>& nd) { AddExecuteCommand(nd); }
  void AddExecuteCommand(const std::shared_ptr<NetData>& nd);
  // Queues a reply text for the next pump (empty texts are ignored).
  void AddExecuteCommand(const std::string& data);

  static std::string GetKey(const NetData& nd);
  // Registers the request, or refuses it for a repeated key.
  bool CheckCommand(const std::shared_ptr<NetData>& nd);
  void RemoveCommand(const NetData& nd);
  // The pending request a reply text answers (its ErrorCode set, a success handed to the
  // response handler), or nullptr.
  std::shared_ptr<NetData> GetNetDateFromList(const std::string& rootData);
  static bool CheckIsArray(const std::string& data);

  // The pump: dispatches every queued reply, then runs the time-out scan.
  void ExecuteCommand();
  // Ends the first pending request older than the time-out (at most one per call).
  void CommandCheckAll();

  size_t PendingCount() const { return mCommandList.size(); }
  std::shared_ptr<NetData> FindPending(const std::string& key) const;

  std::vector<std::string> mCommands;
  std::vector<std::pair<std::string, std::shared_ptr<NetData>>> mCommandList;
  std::vector<std::shared_ptr<NetData>> mRemoveList;

 protected:
  friend class VornInstance<CommandService>;
  CommandService() = default;

 private:
  std::shared_ptr<NetData> Match(const CommandProtocol::Reply& reply);
  // Call the requester back, once per submission; the key must already be dropped.
  static void EndFailed(const std::shared_ptr<NetData>& nd, int errorCode);
  static void Finish(const std::shared_ptr<NetData>& nd, CallBackStatus status, const std::any& param);

  // Requests that ended without being sent (queue flag, repeated key, no socket sender, replaced
  // key); their failure callbacks run on the next pump.
  std::vector<std::shared_ptr<NetData>> mRefused;
};

}  // namespace Vorn
