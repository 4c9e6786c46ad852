/*
 * Translates between Language values and their text names by searching one table in both
 * directions. The two functions differ on a miss: an unknown value still yields a name, while
 * unknown text yields no value.
 */
#include "engine/app/Language.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// Entries are matched by content, not position, so their order is free. A value added to the enum
// needs a row here too, or it is named "Unspecified" and its own name does not parse. Names must
// stay unique, since a search stops at the first match.
constexpr std::pair<Language, const char*> kNames[] = {
    {Language::Unspecified, "Unspecified"},
    {Language::Afrikaans, "Afrikaans"},
    {Language::Albanian, "Albanian"},
    {Language::Arabic, "Arabic"},
    {Language::Basque, "Basque"},
    {Language::Belarusian, "Belarusian"},
    {Language::Bulgarian, "Bulgarian"},
    {Language::Catalan, "Catalan"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
    {Language::Croatian, "Croatian"},
    {Language::Czech, "Czech"},
    {Language::Danish, "Danish"},
    {Language::Dutch, "Dutch"},
    {Language::English, "English"},
    {Language::Estonian, "Estonian"},
    {Language::Faroese, "Faroese"},
    {Language::Finnish, "Finnish"},
    {Language::French, "French"},
    {Language::Georgian, "Georgian"},
    {Language::German, "German"},
    {Language::Greek, "Greek"},
    {Language::Hebrew, "Hebrew"},
    {Language::Hungarian, "Hungarian"},
    {Language::Icelandic, "Icelandic"},
    {Language::Indonesian, "Indonesian"},
    {Language::Italian, "Italian"},
    {Language::Japanese, "Japanese"},
    {Language::Korean, "Korean"},
    {Language::Latvian, "Latvian"},
    {Language::Lithuanian, "Lithuanian"},
    {Language::Macedonian, "Macedonian"},
    {Language::Malayalam, "Malayalam"},
    {Language::Norwegian, "Norwegian"},
    {Language::Persian, "Persian"},
    {Language::Polish, "Polish"},
    {Language::PortugueseBrazil, "PortugueseBrazil"},
    {Language::PortuguesePortugal, "PortuguesePortugal"},
    {Language::Romanian, "Romanian"},
    {Language::Russian, "Russian"},
    {Language::SerboCroatian, "SerboCroatian"},
    {Language::SerbianCyrillic, "SerbianCyrillic"},
    {Language::SerbianLatin, "SerbianLatin"},
    {Language::Slovak, "Slovak"},
    {Language::Slovenian, "Slovenian"},
    {Language::Spanish, "Spanish"},
    {Language::Swedish, "Swedish"},
    {Language::Thai, "Thai"},
    {Language::Turkish, "Turkish"},
    {Language::Ukrainian, "Ukrainian"},
    {Language::Vietnamese, "Vietnamese"},
    {Language::Hindi, "Hindi"},
    {Language::Malay, "Malay"},
    {Language::Filipino, "Filipino"},
};
}  // namespace

// Language::English (14) gives "English"; a cast value such as 200 matches no row and falls
// through to "Unspecified".
std::string LanguageName(Language language) {
  for (auto& [l, n] : kNames)
    if (l == language) return n;
  return "Unspecified";
}

// "English" gives Language::English and "english" gives nullopt. The text "Unspecified" is a valid
// name, so it returns Language::Unspecified rather than nullopt; callers must test for both if
// they need a real language.
std::optional<Language> ParseLanguage(const std::string& name) {
  for (auto& [l, n] : kNames)
    if (name == n) return l;
  return std::nullopt;
}

}  // namespace engine
