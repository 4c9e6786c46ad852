/*
 * Loads key-to-text dictionaries and looks strings up in them. ReadData just queues a request; a
 * later Update reads the asset, passes its text to ParseData and fires a success or failure event
 * carrying the caller's user data. ParseData uses the custom parser if one is set and DefaultParse
 * otherwise, which fills the dictionary through AddRawString.
 */
#include "engine/app/LocalizationComponent.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/app/LoadDictionaryFailureEventArgs.h"
#include "engine/app/LoadDictionarySuccessEventArgs.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Without a current engine this is 0, so requests do not become due.
int64_t CurrentFrame() {
  Engine* e = Engine::Current();
  return e ? e->time().frameCount : 0;
}
}  // namespace

// The frame is stored so that Update can hold the request back until a later one. The priority has
// no effect.
void LocalizationComponent::ReadData(const std::string& assetPath, int /*priority*/, std::any userData) {
  pending_.push_back(Request{assetPath, std::move(userData), CurrentFrame()});
}

// Exceptions from a custom parser end here as false, so one bad dictionary does not stop the other
// requests in Update.
bool LocalizationComponent::ParseData(const std::string& text, const std::any& userData) {
  try {
    return parser_ ? parser_(*this, text, userData) : DefaultParse(text);
  } catch (const std::exception& ex) {
    Log::Warning(std::string("Can not parse dictionary data with exception '") + ex.what() + "'.");
  } catch (...) {
    Log::Warning("Can not parse dictionary data.");
  }
  return false;
}

bool LocalizationComponent::DefaultParse(const std::string& text) {
  // With exceptions off, malformed text comes back as a discarded value.
  auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Warning("Can not parse dictionary data: it is not a JSON object.");
    return false;
  }
  for (auto& [key, value] : j.items()) {
    // Other JSON types are kept as their JSON text: 5 becomes "5" and true becomes "true".
    std::string v = value.is_string() ? value.get<std::string>() : value.dump();
    // A key left by an earlier dictionary also counts as a duplicate. Parsing stops there, and
    // entries added before it remain.
    if (!AddRawString(key, v)) {
      Log::Warning("Can not add raw string with key '" + key + "' which may be invalid or duplicate.");
      return false;
    }
  }
  return true;
}

bool LocalizationComponent::AddRawString(const std::string& key, const std::string& value) {
  if (key.empty() || dictionary_.count(key)) return false;
  dictionary_.emplace(key, value);
  return true;
}

// A missing key and an empty text look the same here; GetString makes the difference visible.
std::string LocalizationComponent::GetRawString(const std::string& key) const {
  auto it = dictionary_.find(key);
  return it == dictionary_.end() ? std::string() : it->second;
}

std::string LocalizationComponent::GetString(const std::string& key) const {
  auto it = dictionary_.find(key);
  // A missing key "title" shows as "<NoKey>title".
  return it == dictionary_.end() ? "<NoKey>" + key : it->second;
}

std::string LocalizationComponent::GetStringWithArgs(const std::string& key,
                                                     const std::vector<std::string>& args) const {
  auto it = dictionary_.find(key);
  if (it == dictionary_.end()) return "<NoKey>" + key;
  bool ok = true;
  std::string out = TextFormat::Format(it->second, args, &ok);
  if (!ok) Log::Warning("Can not format string '" + it->second + "' of key '" + key + "'.");
  return out;
}

void LocalizationComponent::Update() {
  if (pending_.empty()) return;
  int64_t frame = CurrentFrame();
  std::vector<Request> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A request made in frame 10 is served in frame 11 at the earliest, so the caller never gets
    // its result in the same frame.
    if (it->frame < frame) {
      // Due requests leave pending_ before any parsing, because a custom parser may call ReadData
      // and grow that vector.
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& r : due) {
    auto text = AssetRegistry::Get().ReadText(r.assetPath);
    std::string error;
    if (!text)
      error = "Can not read dictionary asset '" + r.assetPath + "'.";
    else if (!ParseData(*text, r.userData))
      error = "Can not parse dictionary '" + r.assetPath + "'.";
    if (error.empty()) {
      // The event is queued, not delivered here, and user data can be moved because parsing is
      // done with it.
      FireEvent(LoadDictionarySuccessEventArgs::Create(r.assetPath, 0, std::move(r.userData)));
    } else {
      // A warning: the reader that asked decides whether it is an error (a fallback may follow).
      Log::Warning("Load dictionary failure: " + error);
      FireEvent(LoadDictionaryFailureEventArgs::Create(r.assetPath, error, std::move(r.userData)));
    }
  }
}

}  // namespace engine
