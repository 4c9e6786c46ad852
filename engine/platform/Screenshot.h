#pragma once
// Writes the current frame, drawn by the software renderer, as a PNG file (with or without a
// window: the window shows the same picture).
#include <string>

namespace engine {

class Screenshot {
 public:
  // False (and a logged error) when the file cannot be written.
  static bool Write(const std::string& path);
  // Writes the current frame's draw list as text (DrawList::Describe), to compare two builds'
  // frames item by item. False (and a logged error) when the file cannot be written.
  static bool WriteDrawList(const std::string& path);
};

}  // namespace engine
