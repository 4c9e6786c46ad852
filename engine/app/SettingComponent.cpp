/*
 * Keeps a back end in place from construction on and stores structured settings as compact JSON
 * text in ordinary string settings.
 */
#include "engine/app/SettingComponent.h"

#include "engine/app/MemorySettingBackend.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {

SettingComponent::SettingComponent() : backend_(std::make_unique<MemorySettingBackend>()) {}
SettingComponent::~SettingComponent() = default;

void SettingComponent::SetBackend(std::unique_ptr<SettingBackend> backend) {
  // backend_ is never null, so the forwarding calls need no check. The old back end is destroyed
  // without Save, and Load is not called on the new one.
  backend_ = backend ? std::move(backend) : std::make_unique<MemorySettingBackend>();
}

std::optional<nlohmann::ordered_json> SettingComponent::GetObjectJson(const std::string& name) const {
  if (!backend_->HasSetting(name)) return std::nullopt;
  std::string text = backend_->GetString(name, "");
  nlohmann::ordered_json j;
  if (!JsonReader::Parse(text, j)) {
    LogObjectError(name, "the stored text is not JSON");
    return std::nullopt;
  }
  return j;
}

void SettingComponent::SetObjectJson(const std::string& name, const nlohmann::ordered_json& value) {
  // With the replace handler, invalid UTF-8 in a string becomes a replacement character; the
  // strict default would throw here.
  backend_->SetString(name, value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void SettingComponent::LogObjectError(const std::string& name, const std::string& what) {
  Log::Warning("Can not read setting object '" + name + "': " + what + ".");
}

}  // namespace engine
