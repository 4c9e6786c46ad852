#include "shell/LocalizationJsonHelper.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/LocalizationComponent.h"
#include "engine/core/Log.h"

namespace Vorn::Main {

namespace {

using Json = nlohmann::ordered_json;

// Reads the dictionary document in one pass without building it: for each element of the top
// array, whether it is an object, the text of its (last) "Language" member, and every member in
// document order as its text (repeated keys included, so that a key given twice in one object is
// refused like any other key the dictionary holds already). Nested values read as
// NestedValueText whatever they hold.
class DictionaryReader : public nlohmann::json_sax<Json> {
 public:
  struct Element {
    bool object = false;
    std::optional<std::string> language;
    std::vector<std::pair<std::string, std::string>> members;
  };
  enum class Top { None, Null, Array, Other };
  Top top = Top::None;
  std::vector<Element> elements;
  std::string error;  // the parser's exception text

  bool null() override { return Value("", true); }
  bool boolean(bool v) override { return Value(v ? "True" : "False"); }
  bool number_integer(number_integer_t v) override { return Value(Json(v).dump()); }
  bool number_unsigned(number_unsigned_t v) override { return Value(Json(v).dump()); }
  bool number_float(number_float_t v, const string_t&) override { return Value(Json(v).dump()); }
  bool string(string_t& v) override { return Value(std::move(v)); }
  bool binary(binary_t&) override { return Value(""); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& k) override {
    if (depth_ == 2 && inElementObject_) key_ = std::move(k);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    error = ex.what();
    return false;
  }

 private:
  // A value at the current place: the top, an element, or a member of an element.
  bool Value(std::string text, bool isNull = false) {
    if (depth_ == 0) {
      top = isNull ? Top::Null : Top::Other;
    } else if (depth_ == 1 && top == Top::Array) {
      elements.emplace_back();
    } else if (depth_ == 2 && inElementObject_ && key_) {
      Member(std::move(text));
    }
    return true;
  }
  bool Open(bool object) {
    if (depth_ == 0) {
      top = object ? Top::Other : Top::Array;
    } else if (depth_ == 1 && top == Top::Array) {
      elements.emplace_back();
      elements.back().object = object;
      inElementObject_ = object;
    } else if (depth_ == 2 && inElementObject_ && key_) {
      Member(LocalizationJsonHelper::NestedValueText);
    }
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    if (depth_ == 1) inElementObject_ = false;
    return true;
  }
  void Member(std::string text) {
    Element& e = elements.back();
    if (*key_ == "Language") e.language = text;
    e.members.emplace_back(std::move(*key_), std::move(text));
    key_.reset();
  }
  int depth_ = 0;
  bool inElementObject_ = false;
  std::optional<std::string> key_;
};

// The common form of a dictionary read quickly: a top array of objects whose members are all
// strings without escapes (what the shipped dictionaries hold). Strings of other languages are
// only checked, not copied. Anything else, or anything that might not be well formed, gives
// nullopt and the full reader above reads the document (with its exact error, if any).
class QuickDictionaryReader {
 public:
  QuickDictionaryReader(const std::string& text, const std::string& language) : s_(text), language_(language) {}

  std::optional<std::vector<DictionaryReader::Element>> Read() {
    std::vector<DictionaryReader::Element> elements;
    Space();
    if (!Take('[')) return std::nullopt;
    Space();
    if (!Take(']')) {
      for (;;) {
        if (!Element(elements)) return std::nullopt;
        Space();
        if (Take(']')) break;
        if (!Take(',')) return std::nullopt;
        Space();
      }
    }
    Space();
    if (i_ != s_.size()) return std::nullopt;
    return elements;
  }

 private:
  bool Element(std::vector<DictionaryReader::Element>& out) {
    if (!Take('{')) return false;
    DictionaryReader::Element& e = out.emplace_back();
    e.object = true;
    std::vector<std::pair<std::string_view, std::string_view>> members;
    Space();
    if (!Take('}')) {
      for (;;) {
        std::string_view key, value;
        if (!String(key)) return false;
        Space();
        if (!Take(':')) return false;
        Space();
        if (!String(value)) return false;
        if (key == "Language") e.language = std::string(value);
        members.emplace_back(key, value);
        Space();
        if (Take('}')) break;
        if (!Take(',')) return false;
        Space();
      }
    }
    if (e.language == language_)
      for (auto& [k, v] : members) e.members.emplace_back(std::string(k), std::string(v));
    return true;
  }
  // A string of well-formed UTF-8 without escapes or control characters.
  bool String(std::string_view& out) {
    if (!Take('"')) return false;
    const size_t start = i_;
    while (i_ < s_.size()) {
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') {
        out = std::string_view(s_).substr(start, i_ - start);
        ++i_;
        return true;
      }
      if (c == '\\' || c < 0x20) return false;
      if (c < 0x80) {
        ++i_;
        continue;
      }
      // The ranges of RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF.
      int more;
      unsigned char lo = 0x80, hi = 0xBF;
      if (c >= 0xC2 && c <= 0xDF)
        more = 1;
      else if (c == 0xE0)
        more = 2, lo = 0xA0;
      else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        more = 2;
      else if (c == 0xED)
        more = 2, hi = 0x9F;
      else if (c == 0xF0)
        more = 3, lo = 0x90;
      else if (c >= 0xF1 && c <= 0xF3)
        more = 3;
      else if (c == 0xF4)
        more = 3, hi = 0x8F;
      else
        return false;
      ++i_;
      for (int k = 0; k < more; ++k, ++i_) {
        if (i_ >= s_.size()) return false;
        const auto b = static_cast<unsigned char>(s_[i_]);
        if (b < lo || b > hi) return false;
        lo = 0x80, hi = 0xBF;
      }
    }
    return false;
  }
  void Space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  bool Take(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  const std::string& s_;
  const std::string& language_;
  size_t i_ = 0;
};

}  // namespace

bool LocalizationJsonHelper::ParseData(engine::LocalizationComponent& localizationManager,
                                       const std::string& dictionaryString, const std::any&) {
  // A text with nothing in it (empty, or only white space) holds no strings: nothing to add.
  if (dictionaryString.find_first_not_of(" \t\r\n") == std::string::npos) return true;
  try {
    const std::string currentLanguage = engine::LanguageName(localizationManager.language());
    // The whole document is read (and must be well formed) before anything is added.
    std::vector<DictionaryReader::Element> elements;
    if (auto quick = QuickDictionaryReader(dictionaryString, currentLanguage).Read()) {
      elements = std::move(*quick);
    } else {
      DictionaryReader reader;
      if (!Json::sax_parse(dictionaryString, &reader)) throw std::runtime_error(reader.error);
      if (reader.top == DictionaryReader::Top::Null) return true;
      if (reader.top != DictionaryReader::Top::Array)
        throw std::runtime_error("The dictionary is not an array of objects.");
      elements = std::move(reader.elements);
    }
    for (const DictionaryReader::Element& element : elements) {
      if (!element.object) throw std::runtime_error("A dictionary element is not an object.");
      if (!element.language) throw std::runtime_error("A dictionary element has no 'Language'.");
      if (*element.language != currentLanguage) continue;
      for (const auto& [name, value] : element.members) {
        if (name == "Language") continue;
        if (name.empty()) throw std::runtime_error("A dictionary key is empty.");
        if (!localizationManager.AddRawString(name, value)) {
          engine::Log::Warning("Can not add raw string with key '" + name + "' which may be invalid or duplicate.");
          return false;
        }
      }
    }
    return true;
  } catch (const std::exception& ex) {
    engine::Log::Warning(std::string("Can not parse dictionary data with exception '") + ex.what() + "'.");
    return false;
  }
}

engine::Language LocalizationJsonHelper::SystemLanguage(const std::string& deviceLanguage) {
  if (deviceLanguage == "Chinese") return engine::Language::ChineseSimplified;
  if (deviceLanguage == "Portuguese") return engine::Language::PortuguesePortugal;
  if (deviceLanguage.empty() || deviceLanguage == "Unknown") return engine::Language::Unspecified;
  return engine::ParseLanguage(deviceLanguage).value_or(engine::Language::English);
}

void LocalizationJsonHelper::Install(engine::LocalizationComponent& localizationManager) {
  localizationManager.SetDictionaryParser(ParseData);
}

}  // namespace Vorn::Main
