/*
 * Opens SDL2_ttf at run time and fills a table of its functions. The first call of Get settles the
 * result, table or nullptr, for the rest of the run, so a failed load is not tried again.
 */
#include "engine/render/TtfLibrary.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {

const TtfLibrary* TtfLibrary::Get() {
  static const TtfLibrary* api = []() -> const TtfLibrary* {
    // Static because the returned pointer refers to the table after this lambda has ended.
    static SharedLibrary lib;
    static TtfLibrary t;
    if (!SdlLibrary::Get()) return nullptr;
    std::string error;
    // The chain stops at the first failure, and a partly filled table is not handed out.
    bool ok = lib.Open({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}, error) && lib.Find(t.Init, "TTF_Init", error) &&
              lib.Find(t.Quit, "TTF_Quit", error) && lib.Find(t.OpenFont, "TTF_OpenFont", error) &&
              lib.Find(t.CloseFont, "TTF_CloseFont", error) &&
              lib.Find(t.SetFontScriptName, "TTF_SetFontScriptName", error) &&
              lib.Find(t.GlyphIsProvided32, "TTF_GlyphIsProvided32", error) &&
              lib.Find(t.FontLineSkip, "TTF_FontLineSkip", error) && lib.Find(t.FontAscent, "TTF_FontAscent", error) &&
              lib.Find(t.FontHeight, "TTF_FontHeight", error) && lib.Find(t.SizeUTF8, "TTF_SizeUTF8", error) &&
              lib.Find(t.RenderUTF8_Blended, "TTF_RenderUTF8_Blended", error);
    if (ok) return &t;
    Log::Error("The font library SDL2_ttf cannot be loaded (texts are not drawn): " + error);
    return nullptr;
  }();
  return api;
}

}  // namespace engine
