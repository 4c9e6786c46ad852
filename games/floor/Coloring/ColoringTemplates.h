#pragma once
// The game's templates, registered as builders by asset path through its GameModule: the manager
// (with the tuning's values), the floor (spawn points, walls, the tiles under the paint), the paint
// canvas, the painter and the HUD form; plus the manager entity for game id 17. The program (or a
// test) calls Register() once at start-up; Unregister() undoes all of it.
#include <memory>
#include <string>

namespace Vorn::Main {

class Brush;
struct ColoringTuning;

class ColoringTemplates {
 public:
  static constexpr const char* canvasLayerName = "PaintableCanvas";
  static std::string ManagerPath();
  static std::string CanvasPath();
  static std::string ViewPath();
  // The layer of the paint canvas (named in the current engine's layer table on first use).
  static int CanvasLayer();
  // A tintable brush of the picture at that asset path; none (logged) when it cannot be read.
  static std::shared_ptr<Brush> LoadBrush(const std::string& assetPath);

  // Registers everything with the tuning read from the data folder.
  static void Register();
  static void Register(const ColoringTuning& tuning);
  static void Unregister();
};

}  // namespace Vorn::Main
