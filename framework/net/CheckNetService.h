#pragma once
// Whether the internet is reachable: fetches two well-known public pages through the command
// service, three tries each, and answers the requester once.
#include <functional>
#include <string>
#include <vector>

#include "framework/net/CallBackStatus.h"

#include "framework/VornInstance.h"

namespace Vorn {

class CheckNetService : public VornInstance<CheckNetService> {
 public:
  void InitData() override {}

  static constexpr int kTriesPerUrl = 3;

  // Starts a check that ends with exactly one callBack(true) or callBack(false); ignored while a
  // check is running.
  void StartDoCheckNet(std::function<void(bool)> callBack);
  // Forgets the running check; answers of its probes are ignored from now on.
  void StopCheckNet();
  // Sends one probe to the current address.
  void DoAddCommand();

  int mCheckCount = 0;
  std::function<void(bool)> mCallBack;
  bool mDoChecking = false;
  int mUrlIndex = 0;
  std::vector<std::string> mCheckUrls;

 protected:
  friend class VornInstance<CheckNetService>;
  CheckNetService();

 private:
  void OnProbeAnswer(unsigned check, CallBackStatus status);
  void EndCheck(bool reachable);
  unsigned mCheck = 0;  // number of the running check; each start and stop moves it on
};

}  // namespace Vorn
