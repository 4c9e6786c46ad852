// mazemap <maps.txt> <MapData.bytes>: writes the MemoryMaze map file from maps in their text form
// (15 lines of 11 cells, '#' a floor tile and '.' a hole, maps apart by blank lines). Every map
// must be one the match can play; its Length is the most steps from any of its floor cells to the
// diamond. Exit status 1, with the reason, when a map is malformed or unplayable.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "games/floor/MemoryMaze/MemoryMazeMapFile.h"
#include "games/floor/MemoryMaze/MemoryMazeMaps.h"

int main(int argc, char** argv) {
  using Vorn::Main::MemoryMazeMapData;
  using Vorn::Main::MemoryMazeMapFile;
  using Vorn::Main::MemoryMazeMaps;
  if (argc != 3) {
    std::cerr << "usage: mazemap <maps.txt> <MapData.bytes>\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "mazemap: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  MemoryMazeMapData maps;
  std::string error;
  if (!MemoryMazeMaps::ParseText(text.str(), maps, error)) {
    std::cerr << "mazemap: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  if (maps.Datas.empty()) {
    std::cerr << "mazemap: " << argv[1] << " holds no map\n";
    return 1;
  }
  for (size_t k = 0; k < maps.Datas.size(); ++k) {
    std::string problem = MemoryMazeMaps::Problem(maps.Datas[k]);
    if (!problem.empty()) {
      std::cerr << "mazemap: map " << k << ": " << problem << "\n";
      return 1;
    }
  }
  std::vector<uint8_t> bytes = MemoryMazeMapFile::Write(maps);
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "mazemap: cannot write " << argv[2] << "\n";
    return 1;
  }
  for (size_t k = 0; k < maps.Datas.size(); ++k)
    std::cout << "map " << k << ": Length " << maps.Datas[k].Length << "\n";
  return 0;
}
