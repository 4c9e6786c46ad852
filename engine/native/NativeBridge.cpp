/*
 * Passes named calls to a replaceable back end and queues the messages that come back. Results
 * return directly from CallStatic, while messages wait in a mutex-guarded list until DrainMessages
 * takes them. The recording back end stores what it is asked and replies with prepared results and
 * messages.
 */
#include "engine/native/NativeBridge.h"

namespace engine {

NativeBridge& NativeBridge::Get() {
  static NativeBridge bridge;
  return bridge;
}

void NativeBridge::SetBackend(std::shared_ptr<NativeBackend> backend) { backend_ = std::move(backend); }

NativeValue NativeBridge::CallStatic(const std::string& className, const std::string& method,
                                     std::vector<NativeValue> args) {
  // The null back end is installed on demand, so calling before SetBackend gives a null value,
  // which the typed reads turn into their fallback.
  if (!backend_) backend_ = std::make_shared<NullNativeBackend>();
  return backend_->CallStatic({className, method, std::move(args)});
}

void NativeBridge::LogException(const std::string& className, const NativeException& exception) {
  if (!backend_) backend_ = std::make_shared<NullNativeBackend>();
  backend_->LogException(className, exception);
}

void NativeBridge::PostMessage(const std::string& name, const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  messages_.push_back({name, text});
}

std::vector<NativeMessage> NativeBridge::DrainMessages() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<NativeMessage> out;
  // Swapping empties the queue while the lock is held, and the caller then handles the messages
  // without it. Anything posted meanwhile waits for the next drain.
  out.swap(messages_);
  return out;
}

size_t NativeBridge::pendingMessages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_.size();
}

bool NativeBridge::AsBool(const NativeValue& v, bool fallback) {
  // Types are not converted: an int 1 read as a bool gives the fallback.
  if (auto* b = std::get_if<bool>(&v)) return *b;
  return fallback;
}

int32_t NativeBridge::AsInt(const NativeValue& v, int32_t fallback) {
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  return fallback;
}

std::optional<std::string> NativeBridge::AsString(const NativeValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return std::nullopt;
}

NativeValue RecordingNativeBackend::CallStatic(const NativeCall& call) {
  calls_.push_back(call);
  // Matching scripts run in the order they were added. Their messages are only queued here, so
  // they are delivered by a later drain.
  for (auto& [method, answer] : answers_)
    if (method == call.method)
      for (auto& m : answer(call)) NativeBridge::Get().PostMessage(m.name, m.text);
  // Searched from the back so that the latest SetResult for a method wins over earlier ones.
  for (auto it = results_.rbegin(); it != results_.rend(); ++it)
    if (it->first == call.method) return it->second;
  return {};
}

void RecordingNativeBackend::LogException(const std::string& className, const NativeException& exception) {
  exceptions_.push_back({className, exception});
}

void RecordingNativeBackend::OnCallPost(const std::string& method,
                                        std::function<std::vector<NativeMessage>(const NativeCall&)> answer) {
  answers_.push_back({method, std::move(answer)});
}

std::vector<NativeCall> RecordingNativeBackend::CallsOf(const std::string& method) const {
  std::vector<NativeCall> out;
  for (auto& c : calls_)
    if (c.method == method) out.push_back(c);
  return out;
}

}  // namespace engine
