// MemoryMaze played by the program itself: a computer race from the command line, every mode won
// by a person steering along a one-corridor maze, a map file without maps, and the picture of the
// countdown in a window.
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "games/floor/MemoryMaze/MemoryMazeMapFile.h"
#include "games/floor/MemoryMaze/MemoryMazeMaps.h"
#include "games/floor/MemoryMaze/MemoryMazePath.h"

namespace {

using Vorn::Main::MemoryMazeMapData;
using Vorn::Main::MemoryMazeMapFile;
using Vorn::Main::MemoryMazeMaps;
using Vorn::Main::MemoryMazePath;

class MemoryMazeProgram : public Program {
 protected:
  // A copy of the data folder whose map file is `bytes`.
  std::string DataWithMapFile(const std::vector<uint8_t>& bytes) {
    fs::remove_all(dir_ / "data");
    fs::copy(VORN_SOURCE_DATA_DIR, dir_ / "data", fs::copy_options::recursive);
    std::ofstream out(dir_ / "data" / "Modules" / "MemoryMaze" / "Data" / "MapData.bytes", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return (dir_ / "data").string();
  }
};

MemoryMazeMapData PackagedMaps() {
  std::ifstream in(std::string(VORN_SOURCE_DATA_DIR) + "/Modules/MemoryMaze/Data/MapData.bytes", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return MemoryMazeMapFile::Read(bytes).data;
}

TEST_F(MemoryMazeProgram, ComputerRunnersWalkDetourFallAndOneWinsTheMaskBreathesAndASeedRepeatsIt) {
  const std::string args = "--play 18 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 120 --seed 7";
  ProgramRun run = Start(args);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.Of("error").empty());
  ASSERT_EQ(run.Of("match_start").size(), 1u);
  ASSERT_EQ(run.Of("match_end").size(), 1u);
  for (const char* ev : {"maze_path", "maze_detour", "maze_fall", "maze_respawn", "maze_win"})
    EXPECT_FALSE(run.Of(ev).empty()) << ev;
  std::vector<std::string> mask;
  for (auto& m : run.Of("maze_mask")) mask.push_back(m["state"]);
  ASSERT_GE(mask.size(), 2u);
  EXPECT_EQ(mask[0], "grow");
  EXPECT_EQ(mask[1], "breath");
  // Rows: the winner scores the map's Length, the idle person in its corner Length less its steps.
  const auto map = run.Of("maze_map");
  ASSERT_EQ(map.size(), 1u);
  const MemoryMazeMapData maps = PackagedMaps();
  const auto& item = maps.Datas.at(map[0]["map"].get<size_t>());
  ASSERT_EQ(map[0]["length"], item.Length);
  const int cornerSteps = MemoryMazePath::Length(MemoryMazeMaps::MakeGrid(item.ItemValues), 10, 0, 5, 7);
  const nlohmann::json results = run.Of("match_end")[0]["results"];
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0]["rankid"], 1);
  EXPECT_EQ(results[0]["isWin"], true);
  EXPECT_EQ(results[0]["playerScore"], item.Length);
  EXPECT_EQ(results[0]["playerIndex"], run.Of("maze_win")[0]["seat"]);
  for (const nlohmann::json& row : results) {
    EXPECT_EQ(row["scoreType"], 0);  // Score
    if (row["playerIndex"] == 1) {
      EXPECT_EQ(row["playerScore"], item.Length - cornerSteps);
    }
  }
  fs::remove_all(dir_ / "save");
  ProgramRun second = Start(args);
  EXPECT_EQ(second.Of("match_end").at(0)["results"], results);
}

TEST_F(MemoryMazeProgram, EveryModeIsWonByAPersonSteeringAlongTheCorridor) {
  // One corridor: seat 1's corner (10, 0) is 12 steps from the diamond (left along y = 0, then up
  // x = 5); the others' corners lie 26 and more steps back along it.
  std::vector<int> values(MemoryMazeMaps::CellCount, 0);
  auto floor = [&](int x, int y) { values[static_cast<size_t>(y * 11 + x)] = 1; };
  for (int y = 0; y <= 14; ++y) floor(0, y), floor(10, y);
  for (int x = 0; x <= 10; ++x) floor(x, 14);
  for (int x = 5; x <= 10; ++x) floor(x, 0);
  for (int y = 0; y <= 7; ++y) floor(5, y);
  MemoryMazeMapData maps;
  maps.Datas.push_back({MemoryMazeMaps::FarthestSteps(values), values});
  ASSERT_EQ(MemoryMazeMaps::Problem(maps.Datas[0]), "");
  const std::string data = DataWithMapFile(MemoryMazeMapFile::Write(maps));
  // At Easy's speed, 0.8 a second: 2.91 across to the column, then up it.
  const std::string script = Script("3.2 stick 1 -1 0\n6.85 stick 1 0 1\n");
  struct Road {
    const char* mode;
    int people, opponents;
  };
  const Road roads[] = {{"OnePlayer", 1, 1},   {"OnePlayer", 1, 3},   {"TwoPlayer", 2, 0}, {"TwoPlayer", 2, 2},
                        {"ThreePlayer", 3, 0}, {"ThreePlayer", 3, 1}, {"FourPlayer", 4, 0}};
  for (const Road& road : roads) {
    SCOPED_TRACE(std::string(road.mode) + " with " + std::to_string(road.opponents));
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start("--play 18 --mode " + std::string(road.mode) + " --difficulty 1 --opponents " +
                           std::to_string(road.opponents) + " --seconds 30 --seed 5 --data '" + data + "' --script '" +
                           script + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty());
    ASSERT_EQ(run.Of("match_end").size(), 1u);
    const nlohmann::json results = run.Of("match_end")[0]["results"];
    ASSERT_EQ(results.size(), static_cast<size_t>(road.people + road.opponents));
    EXPECT_EQ(results[0]["playerIndex"], 1);
    EXPECT_EQ(results[0]["isWin"], true);
    EXPECT_EQ(results[0]["playerScore"], maps.Datas[0].Length);
    for (auto& fall : run.Of("maze_fall")) EXPECT_NE(fall["seat"], 1);  // the person kept to the corridor
  }
  // Two against two is not offered for this game.
  ProgramRun refused = Start("--play 18 --mode TwoPlayerVsTwoPlayer --seconds 5");
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.Of("match_start").empty());
}

TEST_F(MemoryMazeProgram, AMapFileWithoutAPlayableMapIsAnErrorAToastAndTheGameList) {
  MemoryMazeMapData maps = PackagedMaps();
  for (auto& map : maps.Datas) map.ItemValues.pop_back();  // 164 values each
  for (const std::vector<uint8_t>& file : {std::vector<uint8_t>{0, 1, 2, 3, 4}, MemoryMazeMapFile::Write(maps)}) {
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start("--play 18 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 5 --data '" +
                           DataWithMapFile(file) + "'");
    EXPECT_EQ(run.status, 1);  // logged as an error
    bool named = false;
    for (const auto& e : run.Of("error"))
      named = named || e.value("message", "").find("MemoryMaze: the map file") != std::string::npos;
    EXPECT_TRUE(named) << run.err;
    ASSERT_EQ(run.Of("toast").size(), 1u);
    EXPECT_EQ(run.Of("toast")[0]["text"], "Memory Maze cannot be played: its maps could not be read.");
    EXPECT_TRUE(run.Of("match_start").empty());
    EXPECT_FALSE(run.Opened(200002));  // no sticks
    EXPECT_FALSE(run.Opened(318001));
    EXPECT_EQ(run.Of("procedure").back()["name"], "ProcedureMain");
  }
}

TEST_F(MemoryMazeProgram, TheCountdownPictureShowsTheTilesTheDiamondTheRunnersTheStickAndThePauseButton) {
  auto image = Picture("--play 18 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 2 --seed 7", "maze.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b, int slack) {
    return std::abs(c.r - r) < slack && std::abs(c.g - g) < slack && std::abs(c.b - b) < slack;
  };
  // Pixels of a colour in a box.
  auto count = [&](int x0, int y0, int x1, int y1, int r, int g, int b, int slack) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += near(image->At(x, y), r, g, b, slack);
    return n;
  };
  // The tiles: light squares over much of the maze.
  EXPECT_GT(count(90, 270, 630, 1010, 233, 216, 166, 30), 40000);
  // The diamond on the centre cell: the bright disc behind the gem.
  EXPECT_GT(count(330, 610, 390, 670, 255, 243, 176, 30), 300);
  // Each runner in its corner in its seat's colour: 1 bottom right, 2 top left, 3 bottom left, 4
  // top right.
  const int seats[4][3] = {{255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  const int corners[4][2] = {{600, 975}, {120, 303}, {120, 975}, {600, 303}};
  for (int seat = 1; seat <= 4; ++seat) {
    const int* c = seats[seat - 1];
    const int x = corners[seat - 1][0], y = corners[seat - 1][1];
    EXPECT_GT(count(x - 40, y - 40, x + 40, y + 40, c[0], c[1], c[2], 40), 300) << "runner " << seat;
  }
  // Seat 1's stick at the bottom right and the pause button at the bottom's middle.
  EXPECT_GT(count(500, 1060, 690, 1250, 255, 40, 62, 50), 3000);
  EXPECT_GT(count(310, 1170, 410, 1260, 255, 150, 0, 60), 2000);
}

}  // namespace
