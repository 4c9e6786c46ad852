/*
 * Turns UTF-8 text into alpha masks and widths, using a main font and fallbacks for characters it
 * lacks. Text is split into runs of one face each; measuring and rendering both go through the
 * same runs, so their advances agree. The library starts on first use, and fonts, face choices,
 * widths and masks are then cached. Public calls lock and call each other while locked, so mutex_
 * has to be recursive.
 */
#include "engine/render/FontCache.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/render/TtfLibrary.h"

namespace engine {

namespace {
// SDL2, loaded by the first caller that needs it (see SdlLibrary); callers here run only once
// it is.
const SdlLibrary& Sdl() { return *SdlLibrary::Get(); }
}  // namespace

namespace {
constexpr size_t kMaxMasks = 4096;
constexpr int kMaxPx = 512;

// Spaces, punctuation of the common block, combining marks and joiners belong to the run they
// are in, so a cluster or a phrase is not split between fonts.
bool Neutral(uint32_t cp) {
  // The range test comes first, so isalnum only gets ASCII values. ASCII letters and digits are
  // not neutral and choose their own face.
  return (cp < 0x80 && !std::isalnum(static_cast<int>(cp))) || (cp >= 0x0300 && cp <= 0x036F) ||
         (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x3000 && cp <= 0x303F);
}
}  // namespace

FontCache::FontCache() = default;

// Fonts must be closed before the library quits. Sizes that failed to open are stored as null and
// skipped.
FontCache::~FontCache() {
  for (auto& face : faces_)
    for (auto& [px, f] : face.sizes)
      if (f) TtfLibrary::Get()->CloseFont(f);
  if (ok_) TtfLibrary::Get()->Quit();
}

std::string FontCache::DefaultFontPath() {
  if (const char* env = std::getenv("VORN_FONT"); env && *env) return env;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::vector<FontCache::FaceFile> FontCache::FallbackFonts() {
  std::vector<FaceFile> files;
  // A set variable replaces the built-in list, even when it is empty, which leaves no fallbacks.
  // Empty parts are skipped: "a::b" gives a and b.
  if (const char* env = std::getenv("VORN_FALLBACK_FONTS"); env) {
    std::string list = env;
    size_t start = 0;
    while (start <= list.size()) {
      size_t colon = list.find(':', start);
      std::string path = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
      if (!path.empty()) files.push_back({path, ""});
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  } else {
    files = {
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "Hani"},                   // Chinese, kana, Hangul
        {"/usr/share/fonts/truetype/tlwg/Loma.ttf", "Thai"},                          // Thai
        {"/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf", "Deva"},  // Hindi
    };
  }
  std::vector<FaceFile> present;
  for (auto& f : files)
    if (std::ifstream(f.path).good()) present.push_back(f);
  return present;
}

bool FontCache::available() {
  std::lock_guard lock(mutex_);
  if (!triedInit_) {
    // Set before the attempt, so a failed start is logged once and later calls just return false.
    triedInit_ = true;
    std::string path = DefaultFontPath();
    if (!std::ifstream(path).good()) {
      Log::Error("Font file not found: " + path + " (texts are not drawn)");
      return false;
    }
    const TtfLibrary* ttf = TtfLibrary::Get();
    if (!ttf) return false;
    if (ttf->Init() != 0) {
      Log::Error(std::string("Font library failed to start: ") + Sdl().GetError());
      return false;
    }
    ok_ = true;
    // The main font is face 0; the fallbacks follow in order of preference.
    faces_.push_back({{path, ""}, {}, false});
    for (auto& f : FallbackFonts()) faces_.push_back({f, {}, false});
  }
  return ok_;
}

_TTF_Font* FontCache::Font(int face, int px) {
  std::lock_guard lock(mutex_);
  if (!available() || face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
  Face& f = faces_[face];
  if (f.broken) return nullptr;
  // Clamped before the lookup, so 600 and 512 share one open font.
  px = std::clamp(px, 1, kMaxPx);
  auto it = f.sizes.find(px);
  if (it != f.sizes.end()) return it->second;
  TTF_Font* font = TtfLibrary::Get()->OpenFont(f.file.path.c_str(), px);
  if (!font) {
    Log::Error("Cannot open font " + f.file.path + ": " + Sdl().GetError());
    f.broken = face != 0;  // a fallback that does not open is left out from now on
  } else if (!f.file.script.empty()) {
    TtfLibrary::Get()->SetFontScriptName(font, f.file.script.c_str());
  }
  // A failure is stored too, so the same size is not opened and logged again.
  f.sizes[px] = font;
  return font;
}

// The first face with the glyph wins, and 0 is also the answer when none has it. The 16 pixel size
// serves only to look for the glyph.
int FontCache::FaceFor(uint32_t cp) {
  std::lock_guard lock(mutex_);
  if (!available()) return 0;
  auto it = faceOf_.find(cp);
  if (it != faceOf_.end()) return it->second;
  int chosen = 0;
  for (int i = 0; i < static_cast<int>(faces_.size()); ++i) {
    TTF_Font* f = Font(i, 16);
    if (f && TtfLibrary::Get()->GlyphIsProvided32(f, cp)) {
      chosen = i;
      break;
    }
  }
  if (faceOf_.size() > 65536) faceOf_.clear();
  faceOf_[cp] = chosen;
  return chosen;
}

// With a main font lacking Chinese, "Hi 世界" becomes "Hi " in face 0 and "世界" in a fallback. A
// neutral character at the very start has no run to join and picks a face like any other.
std::vector<FontCache::Run> FontCache::Runs(const std::string& text) {
  std::vector<Run> runs;
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    uint32_t cp = NextCodePoint(text, i);
    bool neutral = Neutral(cp);
    int face = neutral && !runs.empty() ? runs.back().face : FaceFor(cp);
    // A neutral code point in the main font's range stays with the run before it; one that only
    // a fallback draws goes to that fallback.
    if (neutral && !runs.empty() && face != 0 && FaceFor(cp) == 0) {
      // Reached for a neutral character after a fallback run: it stays there only if that fallback
      // has the glyph, else it starts a run in the main font.
      TTF_Font* f = Font(face, 16);
      if (!f || !TtfLibrary::Get()->GlyphIsProvided32(f, cp)) face = 0;
    }
    if (runs.empty() || runs.back().face != face) runs.push_back({face, ""});
    runs.back().text.append(text, start, i - start);
  }
  return runs;
}

int FontCache::LineHeight(int px) {
  std::lock_guard lock(mutex_);
  TTF_Font* f = Font(0, px);
  return f ? TtfLibrary::Get()->FontLineSkip(f) : 0;
}

int FontCache::MeasureWidth(const std::string& text, int px) {
  if (text.empty()) return 0;
  std::lock_guard lock(mutex_);
  // The separator keeps size 1 with text "6a" apart from size 16 with text "a".
  std::string key = std::to_string(px) + '\x1f' + text;
  auto it = widths_.find(key);
  if (it != widths_.end()) return it->second;
  int total = 0;
  for (auto& run : Runs(text)) {
    TTF_Font* f = Font(run.face, px);
    int w = 0, h = 0;
    if (f && TtfLibrary::Get()->SizeUTF8(f, run.text.c_str(), &w, &h) == 0) total += w;
  }
  widths_[key] = total;
  return total;
}

// The cache owns the mask, so the pointer must not be used after a Trim that drops it. Null means
// there was nothing to draw.
const TextMask* FontCache::Render(const std::string& text, int px) {
  if (text.empty()) return nullptr;
  px = std::clamp(px, 1, kMaxPx);
  std::string key = std::to_string(px) + '\x1f' + text;
  std::lock_guard lock(mutex_);
  auto it = masks_.find(key);
  if (it != masks_.end()) return it->second.get();
  TTF_Font* main = Font(0, px);
  if (!main) return nullptr;
  const int baseline = TtfLibrary::Get()->FontAscent(main);
  // Each run rendered on its own, placed at the running x with its baseline on the main one.
  struct Piece {
    SDL_Surface* surface;
    int x, y;
  };
  std::vector<Piece> pieces;
  // Rows count from the main font's top. A fallback with ascent 18 beside a main ascent of 15
  // starts at y = -3, so top becomes -3 and the mask grows upwards by 3 rows.
  int x = 0, top = 0, bottom = TtfLibrary::Get()->FontHeight(main);
  for (auto& run : Runs(text)) {
    TTF_Font* f = Font(run.face, px);
    if (!f) continue;
    int w = 0, h = 0;
    if (TtfLibrary::Get()->SizeUTF8(f, run.text.c_str(), &w, &h) != 0) continue;
    SDL_Surface* s = TtfLibrary::Get()->RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (s) {
      // In this format the bytes are red, green, blue, alpha on any machine, so the copy below can
      // read byte 3.
      SDL_Surface* conv = Sdl().ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      Sdl().FreeSurface(s);
      if (conv) {
        int y = baseline - TtfLibrary::Get()->FontAscent(f);
        pieces.push_back({conv, x, y});
        top = std::min(top, y);
        bottom = std::max(bottom, y + conv->h);
      }
    }
    // Advances even if the run gave no surface, keeping later runs in the place that MeasureWidth
    // expects.
    x += w;
  }
  if (pieces.empty()) return nullptr;
  int width = 0;
  for (auto& p : pieces) width = std::max(width, p.x + p.surface->w);
  auto mask = std::make_unique<TextMask>();
  // A surface can be wider than its advance, or the reverse, so the mask covers both.
  mask->width = std::max(width, x);
  mask->height = bottom - top;
  mask->top = top;
  mask->alpha.assign(static_cast<size_t>(mask->width) * mask->height, 0);
  for (auto& p : pieces) {
    Sdl().LockSurface(p.surface);
    for (int y = 0; y < p.surface->h; ++y) {
      // Rows are stepped by pitch because a surface may pad them beyond width * 4.
      const uint8_t* row = static_cast<const uint8_t*>(p.surface->pixels) + y * p.surface->pitch;
      uint8_t* out = mask->alpha.data() + static_cast<size_t>(y + p.y - top) * mask->width + p.x;
      // Where neighbouring runs overlap, the stronger coverage stays instead of being overwritten.
      for (int xx = 0; xx < p.surface->w && p.x + xx < mask->width; ++xx) out[xx] = std::max(out[xx], row[xx * 4 + 3]);
    }
    Sdl().UnlockSurface(p.surface);
    Sdl().FreeSurface(p.surface);
  }
  // Reached only for a new key, so order_ lists each cached mask once, oldest first.
  order_.push_back(key);
  return (masks_[key] = std::move(mask)).get();
}

// Run it only while no mask from Render is in use. Age counts from rendering, not from last use,
// so a text shown all along is dropped too and rendered again on demand.
void FontCache::Trim() {
  std::lock_guard lock(mutex_);
  if (masks_.size() >= kMaxMasks) {
    // Drop the older half; a frame's texts are re-rendered at most once.
    for (size_t i = 0; i < kMaxMasks / 2 && !order_.empty(); ++i) {
      masks_.erase(order_.front());
      order_.pop_front();
    }
  }
  if (widths_.size() >= kMaxMasks * 4) widths_.clear();
}

}  // namespace engine
