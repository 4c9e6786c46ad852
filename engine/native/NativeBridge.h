#pragma once
// Static calls into a native service layer and the named one-text messages it sends back.
// A call names a class, a static method and typed arguments; the bridge hands it to the installed
// back end and returns its typed result. Messages from the back end are queued and delivered on the
// main thread when the platform side drains them. There is no Android runtime here: back ends are
// a simulation of the native layer or a recording fake for tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A boxed Java-like value: null, boolean, int or text.
using NativeValue = std::variant<std::monostate, bool, int32_t, std::string>;

struct NativeCall {
  std::string className;
  std::string method;
  std::vector<NativeValue> args;
};

struct NativeStackFrame {
  std::string className;
  std::string method;
  std::string file;
  int line = 0;
};

// An exception handed to the native layer: message and stack frames.
struct NativeException {
  std::string message;
  std::vector<NativeStackFrame> frames;
};

struct NativeMessage {
  std::string name;  // the receiving method, such as "PaymentReturnData"
  std::string text;
};

class NativeBackend {
 public:
  virtual ~NativeBackend() = default;
  // Runs a static method; the result is null for methods that return nothing.
  virtual NativeValue CallStatic(const NativeCall& call) = 0;
  virtual void LogException(const std::string& className, const NativeException& exception) = 0;
};

class NativeBridge {
 public:
  static NativeBridge& Get();  // process-wide

  void SetBackend(std::shared_ptr<NativeBackend> backend);
  NativeBackend* backend() const { return backend_.get(); }

  NativeValue CallStatic(const std::string& className, const std::string& method, std::vector<NativeValue> args = {});
  void LogException(const std::string& className, const NativeException& exception);

  // From the back end (any thread): a message for the platform side.
  void PostMessage(const std::string& name, const std::string& text);
  // On the main thread: every queued message, in order.
  std::vector<NativeMessage> DrainMessages();
  size_t pendingMessages() const;

  // Typed reads of a result; a value of another type gives the fallback.
  static bool AsBool(const NativeValue& v, bool fallback = false);
  static int32_t AsInt(const NativeValue& v, int32_t fallback = 0);
  static std::optional<std::string> AsString(const NativeValue& v);  // nullopt for null

 private:
  std::shared_ptr<NativeBackend> backend_;
  mutable std::mutex mutex_;
  std::vector<NativeMessage> messages_;
};

// Records every call and exception; answers from results set per method, and lets a test script
// the messages that follow a call.
class RecordingNativeBackend : public NativeBackend {
 public:
  NativeValue CallStatic(const NativeCall& call) override;
  void LogException(const std::string& className, const NativeException& exception) override;

  void SetResult(const std::string& method, NativeValue value) { results_.push_back({method, std::move(value)}); }
  // After a call of `method`, post these messages (through NativeBridge::Get()).
  void OnCallPost(const std::string& method, std::function<std::vector<NativeMessage>(const NativeCall&)> answer);

  const std::vector<NativeCall>& calls() const { return calls_; }
  std::vector<NativeCall> CallsOf(const std::string& method) const;
  const std::vector<std::pair<std::string, NativeException>>& exceptions() const { return exceptions_; }
  void Clear() {
    calls_.clear();
    exceptions_.clear();
  }

 private:
  std::vector<NativeCall> calls_;
  std::vector<std::pair<std::string, NativeException>> exceptions_;
  std::vector<std::pair<std::string, NativeValue>> results_;
  std::vector<std::pair<std::string, std::function<std::vector<NativeMessage>(const NativeCall&)>>> answers_;
};

// Handles nothing: every call returns null. The default until a back end is installed.
class NullNativeBackend : public NativeBackend {
 public:
  NativeValue CallStatic(const NativeCall&) override { return {}; }
  void LogException(const std::string&, const NativeException&) override {}
};

}  // namespace engine
