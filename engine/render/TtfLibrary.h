#pragma once
// The functions of SDL2_ttf that texts and emoji pictures are drawn with, from the library
// opened the first time one of them is drawn (so a headless run that draws nothing does not load
// it, nor the font and shaping libraries under it).
#include <SDL2/SDL_ttf.h>

namespace engine {

struct TtfLibrary {
  // The library's functions, or nullptr when it cannot be opened (logged once).
  static const TtfLibrary* Get();

  decltype(&::TTF_Init) Init;
  decltype(&::TTF_Quit) Quit;
  decltype(&::TTF_OpenFont) OpenFont;
  decltype(&::TTF_CloseFont) CloseFont;
  decltype(&::TTF_SetFontScriptName) SetFontScriptName;
  decltype(&::TTF_GlyphIsProvided32) GlyphIsProvided32;
  decltype(&::TTF_FontLineSkip) FontLineSkip;
  decltype(&::TTF_FontAscent) FontAscent;
  decltype(&::TTF_FontHeight) FontHeight;
  decltype(&::TTF_SizeUTF8) SizeUTF8;
  decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended;
};

}  // namespace engine
