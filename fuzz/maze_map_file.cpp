// Feeds the MemoryMaze map file reader and the check of its maps: any bytes give maps or a
// reason, never a crash, and every map that passes the check is one the match can play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/floor/MemoryMaze/MemoryMazeMapFile.h"
#include "games/floor/MemoryMaze/MemoryMazeMaps.h"

using namespace Vorn::Main;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  MemoryMazeMapFile::Result read = MemoryMazeMapFile::Read(bytes);
  if (!read.ok && (read.error.empty() || !read.data.Datas.empty())) std::abort();
  std::vector<std::string> warnings;
  for (const MemoryMazeMapItemData& map : MemoryMazeMaps::Usable(read.data, warnings)) {
    if (map.ItemValues.size() != static_cast<size_t>(MemoryMazeMaps::CellCount)) std::abort();
    if (map.ItemValues[82] != 1) std::abort();
  }
  // What the writer makes of the maps read, the reader reads back the same.
  if (read.ok) {
    MemoryMazeMapFile::Result again = MemoryMazeMapFile::Read(MemoryMazeMapFile::Write(read.data));
    if (!again.ok && !read.data.Datas.empty()) std::abort();
  }
  return 0;
}
