/*
 * Gives a name a repeatable colour from a process-wide palette: a seat colour for a name ending in
 * a lone digit 1 to 4, otherwise one picked by hash.
 */
#include "engine/render/PanelStyle.h"

#include <cctype>
#include <cstdint>

namespace engine {

namespace {
struct Palette {
  std::vector<Color> seats{
      {0.30f, 0.45f, 0.75f, 1}, {0.25f, 0.60f, 0.65f, 1}, {0.75f, 0.55f, 0.25f, 1}, {0.45f, 0.65f, 0.30f, 1}};
  std::vector<Color> others{{0.30f, 0.45f, 0.75f, 1}, {0.55f, 0.40f, 0.70f, 1}, {0.35f, 0.60f, 0.55f, 1}};
};
Palette& ThePalette() {
  static Palette p;
  return p;
}
}  // namespace

void PanelStyle::SetPalette(std::vector<Color> seats, std::vector<Color> others) {
  auto& p = ThePalette();
  // An empty list keeps the current colours, so others is never empty and the modulo in ColorOf
  // never divides by zero.
  if (!seats.empty()) p.seats = std::move(seats);
  if (!others.empty()) p.others = std::move(others);
}

Color32 PanelStyle::ColorOf(const std::string& name) {
  const auto& p = ThePalette();
  Color c;
  size_t n = name.size();
  // The digit must stand alone: "seat2" takes seats[1], while "seat12" goes to the hash.
  bool seatDigit = n >= 1 && name[n - 1] >= '1' && name[n - 1] <= '4' &&
                   (n < 2 || !std::isdigit(static_cast<unsigned char>(name[n - 2])));
  size_t seat = seatDigit ? static_cast<size_t>(name[n - 1] - '1') : 0;
  if (seatDigit && seat < p.seats.size()) {
    c = p.seats[seat];
  } else {
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    c = p.others[h % p.others.size()];
  }
  c.a = 1;
  return c.ToColor32();
}

}  // namespace engine
