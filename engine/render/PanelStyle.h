#pragma once
// How UI images without a picture are drawn: rounded, softly shaded panels. The corner radius
// and shade are the defaults an image takes unless it sets its own; the palette gives the colour
// of a placeholder named by a sprite that has no picture (the layers above set it to the game's
// own colours, seat colours first).
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct PanelStyle {
  // Corner radius in UI units and the shade (0: flat; 0.2: the top 10% lighter, the bottom 10%
  // darker than the colour).
  static inline float cornerRadius = 14.0f;
  static inline float shade = 0.22f;
  // A named panel that covers the whole screen (a form's background) takes this colour.
  static inline Color backdrop{0.13f, 0.18f, 0.29f, 1};

  // Seat colours (a name ending in 1 to 4 takes that seat's colour) and the other colours of the
  // palette (any other name, by a hash of the name).
  static void SetPalette(std::vector<Color> seats, std::vector<Color> others);
  static Color32 ColorOf(const std::string& spriteName);
};

}  // namespace engine
