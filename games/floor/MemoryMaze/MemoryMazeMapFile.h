#pragma once
// The map file: a binary object stream of little-endian records whose root object has the member
// "Datas", an array of map objects with the members "Length" (Int32) and "ItemValues" (an Int32
// array). The reader takes the records a stream of that shape holds (header, library, class with
// members and types, class with id, single-dimension object array, Int32 array, member reference,
// the three null records, message end), builds every object by id and resolves the references
// after the message end. Members are found by name; class and library names are not read for
// meaning. Every length is checked against the bytes left before anything is allocated, every id
// is unique and every reference resolves. The writer writes that shape, for the map tool and
// tests.
#include <cstdint>
#include <string>
#include <vector>

#include "games/floor/MemoryMaze/MemoryMazeMapData.h"

namespace Vorn::Main {

class MemoryMazeMapFile {
 public:
  struct Result {
    bool ok = false;
    std::string error;                  // why nothing was read, when !ok
    MemoryMazeMapData data;             // the maps read
    std::vector<std::string> warnings;  // elements of Datas that are no map, dropped
  };

  static Result Read(const std::vector<uint8_t>& bytes);

  struct WriteOptions {
    // Map arrays inline in their map's record instead of by reference after it.
    bool inlineValues = false;
    // Every map with a class record of its own instead of sharing the first one's.
    bool classPerItem = false;
  };
  static std::vector<uint8_t> Write(const MemoryMazeMapData& data, const WriteOptions& options);
  static std::vector<uint8_t> Write(const MemoryMazeMapData& data) { return Write(data, WriteOptions{}); }

  // Record type bytes of the stream.
  enum Record : uint8_t {
    Header = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
  };
  enum MemberType : uint8_t { Primitive = 0, Class = 4, PrimitiveArray = 7 };
  static constexpr uint8_t Int32 = 8;
};

}  // namespace Vorn::Main
