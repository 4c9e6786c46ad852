/*
 * Checks the binary map format from both ends: what the writer produces must read back unchanged,
 * and a damaged stream must give no maps and a reason. Most damaged inputs are made by writing
 * three good maps and altering a few bytes found by record pattern, so they depend on the object
 * ids the writer hands out. Structure and content are judged separately: Read accepts a
 * well-formed file, then MemoryMazeMaps decides which maps can be played. The packaged file is
 * held to the same writer and the same content rules.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MemoryMazeFixture.h"
#include "games/floor/MemoryMaze/MemoryMazeMapFile.h"
#include "games/floor/MemoryMaze/MemoryMazeMaps.h"

namespace Vorn::Main {

namespace {

// The lengths are 20, 21 and 22, so maps read back in the wrong order would show. Cell 0 is
// already floor in the cross; cells 1 and 2 are opened in the second and third map.
MemoryMazeMapData ThreeMaps() {
  MemoryMazeMapData data;
  for (int k = 0; k < 3; ++k) {
    MemoryMazeMapItemData map = CrossMap(20 + k);
    map.ItemValues[static_cast<size_t>(k)] = 1;  // each map a little different
    data.Datas.push_back(map);
  }
  return data;
}

// Lowest byte first, as the file stores its numbers: 0x7fffffff becomes ff, ff, ff, 7f.
std::vector<uint8_t> Int32(int32_t v) {
  return {static_cast<uint8_t>(v & 0xff), static_cast<uint8_t>((v >> 8) & 0xff), static_cast<uint8_t>((v >> 16) & 0xff),
          static_cast<uint8_t>((v >> 24) & 0xff)};
}

// The byte offset of the first record of type `type` after the library record of a written file.
size_t Find(const std::vector<uint8_t>& bytes, std::vector<uint8_t> pattern) {
  // Adding the pattern's size to k, instead of subtracting it from the unsigned total, keeps a
  // pattern longer than the bytes from wrapping round.
  for (size_t k = 0; k + pattern.size() <= bytes.size(); ++k)
    if (std::equal(pattern.begin(), pattern.end(), bytes.begin() + static_cast<long>(k))) return k;
  // The total size stands for "not found", so a caller that indexes with the result relies on the
  // pattern being there.
  return bytes.size();
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the bytes as stored, which the byte-for-byte comparison of the packaged file
  // needs. A file that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(MemoryMazeMapFileTest, WrittenMapsReadBackWhicheverWayTheRecordsAreLaidOut) {
  const MemoryMazeMapData maps = ThreeMaps();
  // Later maps reuse the first one's class record (ClassWithId), or have one each; the cell arrays
  // follow by reference or stand inline.
  for (const MemoryMazeMapFile::WriteOptions& options :
       {MemoryMazeMapFile::WriteOptions{false, false}, MemoryMazeMapFile::WriteOptions{true, false},
        MemoryMazeMapFile::WriteOptions{false, true}, MemoryMazeMapFile::WriteOptions{true, true}}) {
    const std::vector<uint8_t> bytes = MemoryMazeMapFile::Write(maps, options);
    MemoryMazeMapFile::Result read = MemoryMazeMapFile::Read(bytes);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.data.Datas.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(read.data.Datas[k].Length, maps.Datas[k].Length);
      EXPECT_EQ(read.data.Datas[k].ItemValues, maps.Datas[k].ItemValues);
    }
    EXPECT_TRUE(read.warnings.empty());
  }
  const std::vector<uint8_t> shared = MemoryMazeMapFile::Write(maps);
  // With the default options the second map is object 6 and borrows the class layout of object 4,
  // the first map.
  EXPECT_EQ(shared[Find(shared, {MemoryMazeMapFile::ClassWithId, 6, 0, 0, 0, 4, 0, 0, 0})],
            MemoryMazeMapFile::ClassWithId);
}

TEST(MemoryMazeMapFileTest, TheDiamondCellIsIndex82AndEveryStartMustBeFloorWithAWalk) {
  MemoryMazeMapItemData map = CrossMap();
  EXPECT_EQ(map.ItemValues[82], 1);
  EXPECT_EQ(MemoryMazeMaps::Problem(map), "");
  EXPECT_EQ(MemoryMazeMaps::MakeGrid(map.ItemValues).GetValue(5, 7), 1);
  struct Case {
    int index;
    int value;
    std::string problem;
  };
  // Cells are stored row by row, index = y * 11 + x, so 82 is x 5, y 7. Index 10 is seat 1's
  // corner (10, 0) and 14 * 11 is seat 2's (0, 14), where a 2 counts as no floor just as a 0 does.
  // The last two cases leave the corners alone and cut the middle row at x 2 and x 8, which parts
  // the left and right columns from the diamond.
  for (const Case& c :
       {Case{82, 0, "the diamond cell is no floor"}, Case{10, 0, "seat 1 is no floor"},
        Case{14 * 11, 2, "seat 2 is no floor"}, Case{7 * 11 + 2, 0, "no walk from the start cell of seat 2"},
        Case{7 * 11 + 8, 0, "no walk from the start cell of seat 1"}}) {
    MemoryMazeMapItemData broken = map;
    broken.ItemValues[static_cast<size_t>(c.index)] = c.value;
    EXPECT_NE(MemoryMazeMaps::Problem(broken).find(c.problem), std::string::npos)
        << c.index << ": " << MemoryMazeMaps::Problem(broken);
  }
  map.ItemValues.pop_back();
  EXPECT_EQ(MemoryMazeMaps::Problem(map), "164 cell values, not 165");
}

TEST(MemoryMazeMapFileTest, AStreamThatIsNoMapFileGivesNoMapsAndSaysWhy) {
  const std::vector<uint8_t> good = MemoryMazeMapFile::Write(ThreeMaps());
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string why;
  };
  std::vector<Case> cases;
  // The final byte is the end marker, so dropping it leaves complete records with no end.
  cases.push_back({"no message end", std::vector<uint8_t>(good.begin(), good.end() - 1), "truncated"});
  std::vector<uint8_t> foreign = good;
  foreign.insert(foreign.end() - 1, {6, 9, 0, 0, 0, 1, 'x'});  // a string object
  cases.push_back({"foreign record", foreign, "record type 6"});
  std::vector<uint8_t> wrongRoot = good;
  wrongRoot[1] = 3;  // the root id names the array
  cases.push_back({"wrong root", wrongRoot, "no class object"});
  MemoryMazeMapData none;
  cases.push_back({"empty Datas", MemoryMazeMapFile::Write(none), "Datas is empty"});
  std::vector<uint8_t> twice = good;
  const size_t secondItem = Find(twice, {MemoryMazeMapFile::ClassWithId, 6, 0, 0, 0});
  // Offset 1 skips the record's type byte and lands on the low byte of its id.
  twice[secondItem + 1] = 4;  // the id of the first map again
  cases.push_back({"an id twice", twice, "twice"});
  std::vector<uint8_t> dangling = good;
  const size_t reference = Find(dangling, {MemoryMazeMapFile::MemberReference, 3, 0, 0, 0});
  // Id 3 is the array of maps; no object in the file has id 99.
  dangling[reference + 1] = 99;
  cases.push_back({"unresolved reference", dangling, "unresolved"});
  std::vector<uint8_t> huge = good;
  const size_t values = Find(huge, {MemoryMazeMapFile::ArraySinglePrimitive, 5, 0, 0, 0});
  std::vector<uint8_t> length = Int32(0x7fffffff);
  // The length follows the type byte and the four id bytes, hence the offset of 5. The largest
  // 32-bit value must be refused against the bytes that remain.
  std::copy(length.begin(), length.end(), huge.begin() + static_cast<long>(values + 5));
  cases.push_back({"a length beyond the bytes", huge, "beyond the stream"});
  std::vector<uint8_t> version = good;
  version[9] = 2;
  cases.push_back({"version 2", version, "version"});
  for (const Case& c : cases) {
    MemoryMazeMapFile::Result read = MemoryMazeMapFile::Read(c.bytes);
    EXPECT_FALSE(read.ok) << c.name;
    EXPECT_TRUE(read.data.Datas.empty()) << c.name;
    EXPECT_NE(read.error.find(c.why), std::string::npos) << c.name << ": " << read.error;
  }
  // Every cut of a good file fails cleanly.
  for (size_t n = 0; n < good.size(); ++n)
    EXPECT_FALSE(MemoryMazeMapFile::Read(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(n))).ok);
}

TEST(MemoryMazeMapFileTest, AMapOf164ValuesIsDroppedAndAFileOfOnlyThatHasNoMaps) {
  MemoryMazeMapData data;
  data.Datas.push_back(CrossMap());
  data.Datas[0].ItemValues.pop_back();
  MemoryMazeMapFile::Result read = MemoryMazeMapFile::Read(MemoryMazeMapFile::Write(data));
  // The stream is well formed, so reading succeeds; the short map is only turned down by Usable.
  ASSERT_TRUE(read.ok) << read.error;
  std::vector<std::string> warnings;
  EXPECT_TRUE(MemoryMazeMaps::Usable(read.data, warnings).empty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "map 0 dropped: 164 cell values, not 165");
}

TEST(MemoryMazeMapFileTest, ThePackagedFileIsTheWritersOutputOfThePackagedMapsAndEveryMapPlays) {
  const std::string dir = std::string(VORN_SOURCE_DATA_DIR) + "/Modules/MemoryMaze/Data/";
  MemoryMazeMapData maps;
  std::string error;
  ASSERT_TRUE(MemoryMazeMaps::ParseText(ReadFile(dir + "Maps.txt"), maps, error)) << error;
  ASSERT_GE(maps.Datas.size(), 6u);
  const std::string file = ReadFile(dir + "MapData.bytes");
  // Equality holds for the writer's default options, so a change to the text maps or to the
  // writer's layout needs the binary file made again.
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.end()), MemoryMazeMapFile::Write(maps))
      << "run tools/mazemap on Maps.txt";
  for (const MemoryMazeMapItemData& map : maps.Datas) {
    EXPECT_EQ(MemoryMazeMaps::Problem(map), "");
    for (int v : map.ItemValues) EXPECT_TRUE(v == 0 || v == 1);
    EXPECT_GE(map.Length, 12);  // no corner is nearer than 5 + 7 steps
  }
}

}  // namespace Vorn::Main
