#pragma once
// The game's response handler for the command service: keeps each successful reply's data on its
// request, turns the reply to "hotter" into the build information, and sends the shell's commands.
#include <any>
#include <memory>
#include <string>

#include "framework/net/CommandDelegate.h"

namespace Vorn::Main {

class CommandHandler : public Vorn::CommandDelegate {
 public:
  // The one handler; the first use creates it and installs it as the response handler.
  static CommandHandler* Instance();

  void InitData();
  void ExecuteCommand(const std::shared_ptr<Vorn::NetData>& nd, const std::string& data) override;
  void AddCommand(const std::shared_ptr<Vorn::NetData>& nd) override;
  // A socket request (no callback); with no socket sender it ends unsent.
  void AddCommand(const std::string& command, std::any data);
  // Sends "properties" to the build-information address; the answer is ignored.
  void TestProperties();
  // Runs the command service's set-up again.
  void RestarTimer();

  // "CommonUrl", or "CommoTestUrl" when the configuration chooses the test addresses.
  static std::string CommonUrl();

 private:
  CommandHandler() = default;
  static inline CommandHandler* m_instance = nullptr;
};

}  // namespace Vorn::Main
