#pragma once
// Text rasterised with the packaged font (DejaVuSans.ttf) through SDL2_ttf, which needs no
// display. Rendered lines are cached as alpha masks by (text, pixel size).
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

struct TextMask {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;  // rows top to bottom
};

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The packaged font's file (overridable with the environment variable VORN_FONT).
  static std::string DefaultFontPath();
  bool available();
  // Height of a line at that pixel size (0 when no font).
  int LineHeight(int px);
  int MeasureWidth(const std::string& text, int px);
  // The alpha mask of one line of text; nullptr when no font or empty text. The mask stays valid
  // until the next Trim. Safe to call from several threads at once.
  const TextMask* Render(const std::string& text, int px);
  // Drops older masks when the cache has grown large (call when no mask is in use).
  void Trim();

 private:
  _TTF_Font* Font(int px);
  bool triedInit_ = false, ok_ = false;
  std::string path_;
  std::map<int, _TTF_Font*> fonts_;
  std::unordered_map<std::string, std::unique_ptr<TextMask>> masks_;
  std::list<std::string> order_;  // oldest first, for trimming the cache
  std::unordered_map<std::string, int> widths_;
  std::recursive_mutex mutex_;
};

}  // namespace engine
