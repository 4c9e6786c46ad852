#pragma once
// Text rasterised through SDL2_ttf, which needs no display: the packaged main font
// (DejaVuSans.ttf, which covers Latin, Vietnamese, Greek and Cyrillic) and, glyph by glyph, the
// fallback fonts for the scripts it lacks (Chinese, Japanese and Korean, Thai, Devanagari). A
// line is cut into runs of one font, each shaped with its script, and the runs are put together
// on the main font's baseline. Rendered lines are cached as alpha masks by (text, pixel size).
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

struct TextMask {
  int width = 0, height = 0;
  // Where the mask's top row lies below the line's top (negative: above it, for fallback
  // glyphs that rise above the main font).
  int top = 0;
  std::vector<uint8_t> alpha;  // rows top to bottom
};

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  struct FaceFile {
    std::string path;
    std::string script;  // the shaping script's ISO 15924 tag ("Hani", "Thai", ...), or ""
  };
  // The packaged font's file (overridable with the environment variable VORN_FONT).
  static std::string DefaultFontPath();
  // The fallback fonts, in the order they are asked for a glyph (VORN_FALLBACK_FONTS, a list of
  // files separated by ':', replaces them); files that are not there are left out.
  static std::vector<FaceFile> FallbackFonts();

  bool available();
  // Height of a line at that pixel size (0 when no font).
  int LineHeight(int px);
  int MeasureWidth(const std::string& text, int px);
  // The alpha mask of one line of text; nullptr when no font or empty text. The mask stays valid
  // until the next Trim. Safe to call from several threads at once.
  const TextMask* Render(const std::string& text, int px);
  // Drops older masks when the cache has grown large (call when no mask is in use).
  void Trim();
  // Index of the font that draws this code point: 0 the main font, 1.. the fallbacks in order
  // (the main font when none has it).
  int FaceFor(uint32_t codePoint);

 private:
  struct Face {
    FaceFile file;
    std::map<int, _TTF_Font*> sizes;
    bool broken = false;
  };
  struct Run {
    int face;
    std::string text;
  };
  _TTF_Font* Font(int face, int px);
  std::vector<Run> Runs(const std::string& text);
  bool triedInit_ = false, ok_ = false;
  std::vector<Face> faces_;
  std::unordered_map<uint32_t, int> faceOf_;
  std::unordered_map<std::string, std::unique_ptr<TextMask>> masks_;
  std::list<std::string> order_;  // oldest first, for trimming the cache
  std::unordered_map<std::string, int> widths_;
  std::recursive_mutex mutex_;
};

}  // namespace engine
