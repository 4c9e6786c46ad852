#pragma once
// The pluggable response handler of the command service. The one handler in use is Delegate();
// the application installs its own over this base.
#include <memory>
#include <string>

namespace Vorn {

class NetData;

class CommandDelegate {
 public:
  virtual ~CommandDelegate();

  static CommandDelegate* Delegate() { return sDelegate; }
  static void SetDelegate(CommandDelegate* handler) { sDelegate = handler; }

  // A successful reply: decode `data` (the JSON text of its "mData") into nd->ResponseData.
  virtual void ExecuteCommand(const std::shared_ptr<NetData>& nd, const std::string& data);
  // Submit a request (to the command service).
  virtual void AddCommand(const std::shared_ptr<NetData>& nd);
  // A request that ended with an error or a time-out.
  virtual void ErrorCommand(const std::shared_ptr<NetData>& netData);

 protected:
  CommandDelegate() = default;

 private:
  static inline CommandDelegate* sDelegate = nullptr;
};

}  // namespace Vorn
