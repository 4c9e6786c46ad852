#pragma once
// A pluggable sender for socket requests. Nothing assigns one, so the socket branch of the
// command service does nothing.
namespace Vorn {

class NetData;

class VornSocketInterface {
 public:
  virtual ~VornSocketInterface() = default;
  virtual void SendMsg(NetData& netData) { (void)netData; }
  static VornSocketInterface* Delegate() { return mDelegate; }
  static inline VornSocketInterface* mDelegate = nullptr;
};

}  // namespace Vorn
