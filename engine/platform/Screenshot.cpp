/*
 * Saves the render service's current frame as a picture or as text, building one first if none
 * exists yet.
 */
#include "engine/platform/Screenshot.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/PngCodec.h"
#include "engine/render/RenderService.h"

namespace engine {

bool Screenshot::Write(const std::string& path) {
  auto& rs = RenderService::Get();
  // A frame already built is used as it stands, not rebuilt.
  if (rs.framesBuilt() == 0) rs.BuildFrame();
  if (!PngCodec::WriteFile(path, rs.RenderImage())) {
    Log::Error("Cannot write the screenshot " + path);
    return false;
  }
  return true;
}

bool Screenshot::WriteDrawList(const std::string& path) {
  auto& rs = RenderService::Get();
  if (rs.framesBuilt() == 0) rs.BuildFrame();
  std::ofstream out(path, std::ios::binary);
  out << rs.frame().Describe();
  // Flushing brings out buffered write errors; a failed open shows here too.
  if (!out.flush()) {
    Log::Error("Cannot write the draw list " + path);
    return false;
  }
  return true;
}

}  // namespace engine
