/*
 * Parses the text forms of a sprite's picture, code points and shape names, answering nullopt for
 * whatever it cannot read in full.
 */
#include "engine/render/SpritePicture.h"

#include <cctype>
#include <cstdint>

#include "engine/core/Utf8.h"

namespace engine {

std::optional<std::string> SpritePicture::EmojiFromCodePoints(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == ' ' || c == ',' || c == '-' || c == '\t') {
      ++i;
      continue;
    }
    if ((c == 'U' || c == 'u') && i + 1 < text.size() && text[i + 1] == '+') i += 2;
    size_t start = i;
    uint32_t cp = 0;
    // At most six digits are taken, so a seventh is left unread, fails the endsHere test and
    // rejects the text; cp cannot overflow. For "U+2B50" the prefix is skipped and the digits
    // build 0x2, 0x2B, 0x2B5, 0x2B50.
    while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])) && i - start < 6) {
      char d = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
      cp = cp * 16 + static_cast<uint32_t>(d <= '9' ? d - '0' : d - 'a' + 10);
      ++i;
    }
    bool endsHere = i == text.size() || text[i] == ' ' || text[i] == ',' || text[i] == '-' || text[i] == '\t';
    // Surrogates are refused because UTF-8 cannot encode them. One bad piece discards the whole
    // sequence.
    if (i == start || !endsHere || cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    AppendUtf8(out, cp);
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<SpritePicture::Shape> SpritePicture::ShapeFromName(const std::string& name) {
  // Matching is exact, so "Disc" finds nothing.
  static const std::pair<const char*, Shape> shapes[] = {
      {"disc", Shape::Disc}, {"ring", Shape::Ring},   {"rounded", Shape::Rounded},   {"diamond", Shape::Diamond},
      {"star", Shape::Star}, {"heart", Shape::Heart}, {"triangle", Shape::Triangle}, {"bullet", Shape::Bullet},
  };
  for (auto& [n, s] : shapes)
    if (name == n) return s;
  return std::nullopt;
}

}  // namespace engine
