#include "engine/render/FontCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr size_t kMaxMasks = 4096;
constexpr int kMaxPx = 512;
}  // namespace

FontCache::FontCache() = default;

FontCache::~FontCache() {
  for (auto& [px, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ok_) TTF_Quit();
}

std::string FontCache::DefaultFontPath() {
  if (const char* env = std::getenv("VORN_FONT"); env && *env) return env;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

bool FontCache::available() {
  std::lock_guard lock(mutex_);
  if (!triedInit_) {
    triedInit_ = true;
    path_ = DefaultFontPath();
    if (!std::ifstream(path_).good()) {
      Log::Error("Font file not found: " + path_ + " (texts are not drawn)");
      return false;
    }
    if (TTF_Init() != 0) {
      Log::Error(std::string("Font library failed to start: ") + TTF_GetError());
      return false;
    }
    ok_ = true;
  }
  return ok_;
}

_TTF_Font* FontCache::Font(int px) {
  std::lock_guard lock(mutex_);
  if (!available()) return nullptr;
  px = std::clamp(px, 1, kMaxPx);
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path_.c_str(), px);
  if (!f) Log::Error(std::string("Cannot open font: ") + TTF_GetError());
  fonts_[px] = f;
  return f;
}

int FontCache::LineHeight(int px) {
  std::lock_guard lock(mutex_);
  TTF_Font* f = Font(px);
  return f ? TTF_FontLineSkip(f) : 0;
}

int FontCache::MeasureWidth(const std::string& text, int px) {
  if (text.empty()) return 0;
  std::lock_guard lock(mutex_);
  std::string key = std::to_string(px) + '\x1f' + text;
  auto it = widths_.find(key);
  if (it != widths_.end()) return it->second;
  TTF_Font* f = Font(px);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
  widths_[key] = w;
  return w;
}

const TextMask* FontCache::Render(const std::string& text, int px) {
  if (text.empty()) return nullptr;
  px = std::clamp(px, 1, kMaxPx);
  std::string key = std::to_string(px) + '\x1f' + text;
  std::lock_guard lock(mutex_);
  auto it = masks_.find(key);
  if (it != masks_.end()) return it->second.get();
  TTF_Font* f = Font(px);
  if (!f) return nullptr;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), white);
  if (!s) return nullptr;
  auto mask = std::make_unique<TextMask>();
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!conv) return nullptr;
  mask->width = conv->w;
  mask->height = conv->h;
  mask->alpha.resize(static_cast<size_t>(conv->w) * conv->h);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch;
    for (int x = 0; x < conv->w; ++x) mask->alpha[static_cast<size_t>(y) * conv->w + x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  order_.push_back(key);
  return (masks_[key] = std::move(mask)).get();
}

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
