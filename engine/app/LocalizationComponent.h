#pragma once
// The localisation component: the current language and one dictionary (key -> text) for it.
// Dictionaries are read from assets in a later frame than the request and handed to the
// dictionary parser hook (LoadDictionarySuccessEventArgs / LoadDictionaryFailureEventArgs carry the
// request's user data). Without a hook, a dictionary is a flat JSON object of strings.
// GetString of a key the dictionary lacks gives "<NoKey>" followed by the key.
#include <any>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/app/FrameworkComponent.h"
#include "engine/app/Language.h"
#include "engine/app/TextFormat.h"

namespace engine {

class LocalizationComponent : public FrameworkComponent {
 public:
  // Adds the strings of the text; false when the text is not a dictionary of its format.
  using DictionaryParser =
      std::function<bool(LocalizationComponent& localization, const std::string& text, const std::any& userData)>;

  Language language() const { return language_; }
  void SetLanguage(Language language) { language_ = language; }
  // The device's language as the platform reports it (English unless set).
  Language SystemLanguage() const { return systemLanguage_; }
  void SetSystemLanguage(Language language) { systemLanguage_ = language; }

  void SetDictionaryParser(DictionaryParser parser) { parser_ = std::move(parser); }
  void ReadData(const std::string& assetPath, int priority = 0, std::any userData = {});
  bool ParseData(const std::string& text, const std::any& userData = {});
  int PendingCount() const { return static_cast<int>(pending_.size()); }

  // False when the key is empty or present already.
  bool AddRawString(const std::string& key, const std::string& value);
  bool HasRawString(const std::string& key) const { return dictionary_.count(key) != 0; }
  // The stored text, or empty when absent.
  std::string GetRawString(const std::string& key) const;
  bool RemoveRawString(const std::string& key) { return dictionary_.erase(key) != 0; }
  void RemoveAllRawStrings() { dictionary_.clear(); }
  int DictionaryCount() const { return static_cast<int>(dictionary_.size()); }

  std::string GetString(const std::string& key) const;
  std::string GetStringWithArgs(const std::string& key, const std::vector<std::string>& args) const;
  template <class A0, class... A> std::string GetString(const std::string& key, const A0& a0, const A&... args) const {
    return GetStringWithArgs(key, std::vector<std::string>{TextFormat::ToText(a0), TextFormat::ToText(args)...});
  }

  void Update() override;

 private:
  struct Request {
    std::string assetPath;
    std::any userData;
    int64_t frame;
  };
  bool DefaultParse(const std::string& text);

  Language language_ = Language::Unspecified;
  Language systemLanguage_ = Language::English;
  DictionaryParser parser_;
  std::unordered_map<std::string, std::string> dictionary_;
  std::vector<Request> pending_;
};

}  // namespace engine
