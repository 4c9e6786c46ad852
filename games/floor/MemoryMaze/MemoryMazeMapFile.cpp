/*
 * Turns the bytes of a map file into MemoryMazeMapData and back. Parser reads the stream in one
 * forward pass: each record claims its id, reads its body, calling itself for records nested in
 * members or array elements, and is stored by id when complete. References are just noted on the
 * way, since their targets may come later, and are checked once the message end is reached; then
 * Build walks from the root object to the maps. Writer emits fields in the order Parser takes
 * them, so a change to one side needs the same change in the other.
 */
#include "games/floor/MemoryMaze/MemoryMazeMapFile.h"

#include <map>
#include <optional>

namespace Vorn::Main {

namespace {

// Inline records nest (a map inside the array inside the root); deeper than this is no map file.
constexpr int kMaxDepth = 32;

// A member value or an array element: an Int32, a null, or the id of an object.
struct Value {
  // Ref stands for both a member reference and an inline record, so later lookups need not know
  // how the object was stored.
  enum Kind { Null, Int, Ref } kind = Null;
  int32_t number = 0;
};

// names and types run in parallel, one entry per member. A layout is kept under the id of the
// object whose class record brought it, and later objects reuse it by that id.
struct Layout {
  std::vector<std::string> names;
  std::vector<uint8_t> types;
};

struct Object {
  enum Kind { Class, Ints, Refs } kind = Class;
  int layout = 0;             // Class: the id of the object whose class record it uses
  std::vector<Value> values;  // Class: members in layout order; Refs: the non-null elements
  std::vector<int32_t> ints;  // Ints
  int32_t length = 0;         // Refs: elements, nulls included
};

class Parser {
 public:
  explicit Parser(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  // Every helper returns false after recording an error, so the first failure ends the whole read.
  // Only the root id of the header is used later; headerId is read to move past it.
  bool Run(MemoryMazeMapFile::Result& result) {
    uint8_t type = 0;
    if (!Byte(type) || type != MemoryMazeMapFile::Header) return Fail("the stream does not start with a header");
    int32_t root = 0, headerId = 0, major = 0, minor = 0;
    if (!Int(root) || !Int(headerId) || !Int(major) || !Int(minor)) return false;
    if (major != 1 || minor != 0) return Fail("version " + std::to_string(major) + "." + std::to_string(minor));
    for (;;) {
      if (!Byte(type)) return false;
      if (type == MemoryMazeMapFile::MessageEnd) break;
      if (type == MemoryMazeMapFile::BinaryLibrary) {
        if (!Library()) return false;
        continue;
      }
      if (!ObjectRecord(type, 0)) return false;
    }
    if (pos_ != bytes_.size()) return Fail("bytes after the message end");
    // This check has to wait for the message end because a reference may precede its target, as
    // the one from the root to the array does in Write. It proves that the target exists, not that
    // it has the right kind; Find tests that.
    for (int32_t id : refs_) {
      if (objects_.find(id) == objects_.end()) return Fail("reference to object " + std::to_string(id) + " unresolved");
    }
    return Build(root, result);
  }

  const std::string& error() const { return error_; }

 private:
  // Keeps the first message, so the innermost cause survives when callers also fail. It returns
  // false so that a caller can write return Fail(...).
  bool Fail(const std::string& why) {
    if (error_.empty()) error_ = why + " (at byte " + std::to_string(pos_) + ")";
    return false;
  }
  // pos_ moves forward only after a check against Left, so it stays at or below the size and this
  // unsigned subtraction cannot wrap.
  size_t Left() const { return bytes_.size() - pos_; }

  bool Byte(uint8_t& out) {
    if (Left() < 1) return Fail("truncated");
    out = bytes_[pos_++];
    return true;
  }
  // Builds the number from single bytes, lowest first, so the result does not depend on the byte
  // order of the machine. Bytes 44, 1, 0, 0 give 44 + 256 = 300.
  bool Int(int32_t& out) {
    if (Left() < 4) return Fail("truncated");
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(bytes_[pos_ + static_cast<size_t>(k)]) << (8 * k);
    pos_ += 4;
    out = static_cast<int32_t>(v);
    return true;
  }
  // bytesEach is the least room one item can take: a member needs at least one byte for its name
  // and one for its type, hence 2 in ClassRecord. The product is taken in 64 bits so that a large
  // count cannot overflow past the check.
  bool Count(int32_t& out, size_t bytesEach, const char* what) {
    if (!Int(out)) return false;
    if (out < 0) return Fail(std::string("negative ") + what);
    if (static_cast<uint64_t>(out) * bytesEach > Left()) return Fail(std::string(what) + " beyond the stream");
    return true;
  }
  // A text: its byte count in 7-bit groups (at most five), then UTF-8.
  bool Text(std::string& out) {
    // The low seven bits of each byte carry the length, lowest group first, and the high bit says
    // that another byte follows. Bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      // The fifth byte uses shift 28; a sixth would shift by 35, more than a 32-bit value allows.
      if (shift > 28) return Fail("text length too long");
      uint8_t b = 0;
      if (!Byte(b)) return false;
      length |= static_cast<uint32_t>(b & 0x7f) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (length > Left()) return Fail("text beyond the stream");
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }

  bool Library() {
    int32_t id = 0;
    std::string name;
    return Int(id) && Text(name);
  }

  // Claims an id before the body of its record is read. Looking in pending_ as well as objects_
  // catches a nested record that takes the id of the record around it, which is not stored yet.
  bool NewId(int32_t id) {
    if (id <= 0) return Fail("object id " + std::to_string(id));
    if (objects_.count(id) != 0 || pending_.count(id) != 0) return Fail("object id " + std::to_string(id) + " twice");
    pending_.insert({id, true});
    return true;
  }
  // Called when a body is fully read, so objects_ holds complete objects only.
  void Store(int32_t id, Object object) {
    pending_.erase(id);
    objects_.emplace(id, std::move(object));
  }

  // An object record of type `type` (its type byte read); its id in `id` when given.
  bool ObjectRecord(uint8_t type, int depth, int32_t* id = nullptr) {
    // Run starts at depth 0 and Element adds one per inline record, so this bounds the recursion
    // and the stack it uses.
    if (depth > kMaxDepth) return Fail("records nested too deep");
    int32_t own = 0;
    bool ok = false;
    switch (type) {
      case MemoryMazeMapFile::ClassWithMembersAndTypes:
        ok = ClassRecord(depth, own);
        break;
      case MemoryMazeMapFile::ClassWithId:
        ok = ClassWithIdRecord(depth, own);
        break;
      case MemoryMazeMapFile::BinaryArray:
        ok = ArrayRecord(depth, own);
        break;
      case MemoryMazeMapFile::ArraySinglePrimitive:
        ok = IntArrayRecord(own);
        break;
      default:
        return Fail("record type " + std::to_string(type) + " is not one of a map file");
    }
    if (ok && id != nullptr) *id = own;
    return ok;
  }

  // The parts come grouped, not member by member: all names, all type bytes, the extra type
  // information, the library id, and then the values.
  bool ClassRecord(int depth, int32_t& id) {
    std::string name;
    int32_t count = 0;
    if (!Int(id) || !NewId(id) || !Text(name) || !Count(count, 2, "member count")) return false;
    Layout layout;
    layout.names.resize(static_cast<size_t>(count));
    for (std::string& member : layout.names) {
      if (!Text(member)) return false;
    }
    layout.types.resize(static_cast<size_t>(count));
    for (uint8_t& t : layout.types) {
      if (!Byte(t)) return false;
      // Members can read just these three types, so any other must stop here, before its values
      // are misread as something else.
      if (t != MemoryMazeMapFile::Primitive && t != MemoryMazeMapFile::Class && t != MemoryMazeMapFile::PrimitiveArray)
        return Fail("member type " + std::to_string(t));
    }
    // A second pass, because the extra information follows the type bytes of all members. A class
    // member has a class name and library id, the two primitive types a single byte for the
    // element type.
    for (uint8_t t : layout.types) {
      if (t == MemoryMazeMapFile::Class) {
        std::string className;
        int32_t library = 0;
        if (!Text(className) || !Int(library)) return false;
      } else {
        uint8_t primitive = 0;
        if (!Byte(primitive)) return false;
        if (primitive != MemoryMazeMapFile::Int32) return Fail("primitive type " + std::to_string(primitive));
      }
    }
    int32_t library = 0;
    if (!Int(library)) return false;
    // Must come before Members, which looks the layout up by id, and also lets a record nested in
    // this one share the layout.
    layouts_.emplace(id, layout);
    return Members(id, id, depth);
  }

  // The object borrows the layout of an earlier one. The id in metadata must belong to an object
  // that had a full class record, since objects read here add nothing to layouts_.
  bool ClassWithIdRecord(int depth, int32_t& id) {
    int32_t metadata = 0;
    if (!Int(id) || !NewId(id) || !Int(metadata)) return false;
    if (layouts_.count(metadata) == 0) return Fail("class of object " + std::to_string(metadata) + " not read before");
    return Members(id, metadata, depth);
  }

  // Pushes exactly one Value per member, null ones included, so that values and layout.names share
  // their indexes; Member depends on that.
  bool Members(int32_t id, int32_t layoutId, int depth) {
    const Layout layout = layouts_.at(layoutId);
    Object object;
    object.kind = Object::Class;
    object.layout = layoutId;
    for (uint8_t t : layout.types) {
      Value value;
      if (t == MemoryMazeMapFile::Primitive) {
        value.kind = Value::Int;
        if (!Int(value.number)) return false;
      } else {
        int32_t nulls = 0;
        if (!Element(depth, value, nulls)) return false;
        // A run of two or more would cover several members at once, while the loop reads one entry
        // for each.
        if (nulls > 1) return Fail("a run of nulls as a member");
      }
      object.values.push_back(value);
    }
    Store(id, std::move(object));
    return true;
  }

  // One object-valued entry: a reference, an inline record, or nulls (`nulls` counts them).
  bool Element(int depth, Value& value, int32_t& nulls) {
    nulls = 0;
    for (;;) {
      uint8_t type = 0;
      if (!Byte(type)) return false;
      switch (type) {
        case MemoryMazeMapFile::BinaryLibrary:
          if (!Library()) return false;
          // Continues the for loop, not the switch: a library record is no value, so the entry
          // itself is still to come.
          continue;
        case MemoryMazeMapFile::MemberReference:
          value.kind = Value::Ref;
          if (!Int(value.number)) return false;
          refs_.push_back(value.number);
          return true;
        case MemoryMazeMapFile::ObjectNull:
          value.kind = Value::Null;
          nulls = 1;
          return true;
        case MemoryMazeMapFile::ObjectNullMultiple256: {
          uint8_t n = 0;
          if (!Byte(n)) return false;
          value.kind = Value::Null;
          nulls = n;
          return true;
        }
        case MemoryMazeMapFile::ObjectNullMultiple:
          value.kind = Value::Null;
          if (!Int(nulls)) return false;
          if (nulls < 0) return Fail("negative null count");
          return true;
        default:
          value.kind = Value::Ref;
          // Anything else must be an inline record. Its id goes into the value, which then looks
          // just like a reference to it.
          return ObjectRecord(type, depth + 1, &value.number);
      }
    }
  }

  bool ArrayRecord(int depth, int32_t& id) {
    uint8_t kind = 0, elementType = 0;
    int32_t rank = 0, length = 0;
    if (!Int(id) || !NewId(id) || !Byte(kind) || !Int(rank)) return false;
    if (kind != 0 || rank != 1) return Fail("an array of more than one dimension");
    if (!Count(length, 1, "array length") || !Byte(elementType)) return false;
    if (elementType != MemoryMazeMapFile::Class) return Fail("array element type " + std::to_string(elementType));
    std::string className;
    int32_t library = 0;
    if (!Text(className) || !Int(library)) return false;
    Object object;
    object.kind = Object::Refs;
    object.length = length;
    // filled counts elements with their nulls, while values takes the others. For length 5 with a
    // reference, a run of three nulls and a reference, filled goes 1, 4, 5 and values ends with
    // two entries.
    for (int32_t filled = 0; filled < length;) {
      Value value;
      int32_t nulls = 0;
      if (!Element(depth, value, nulls)) return false;
      if (value.kind == Value::Null) {
        if (nulls == 0 || nulls > length - filled) return Fail("null run beyond the array");
        filled += nulls;
      } else {
        object.values.push_back(value);
        ++filled;
      }
    }
    Store(id, std::move(object));
    return true;
  }

  bool IntArrayRecord(int32_t& id) {
    int32_t length = 0;
    uint8_t primitive = 0;
    if (!Int(id) || !NewId(id) || !Int(length)) return false;
    // The extra 1 is the element type byte still to be read: 165 numbers need 661 bytes.
    if (length < 0 || static_cast<uint64_t>(length) * 4 + 1 > Left()) return Fail("array length beyond the stream");
    if (!Byte(primitive)) return false;
    if (primitive != MemoryMazeMapFile::Int32) return Fail("primitive type " + std::to_string(primitive));
    Object object;
    object.kind = Object::Ints;
    object.ints.resize(static_cast<size_t>(length));
    // The result of Int can be ignored because the length check above has already made sure of the
    // bytes.
    for (int32_t& v : object.ints) Int(v);
    Store(id, std::move(object));
    return true;
  }

  // Gives nullptr alike for a number, a null and an object of another kind, so callers need a
  // single test. The pointer leads into objects_, which no longer changes once Build runs.
  const Object* Find(const Value& value, Object::Kind kind) const {
    if (value.kind != Value::Ref) return nullptr;
    auto it = objects_.find(value.number);
    return it != objects_.end() && it->second.kind == kind ? &it->second : nullptr;
  }
  // The class member `name` of a class object; nullptr when it has none.
  const Value* Member(const Object& object, const std::string& name) const {
    // The lookup cannot fail, as an object is stored only with a layout id known to layouts_. If a
    // name occurs twice, the first one counts.
    const Layout& layout = layouts_.at(object.layout);
    for (size_t k = 0; k < layout.names.size(); ++k) {
      if (layout.names[k] == name) return &object.values[k];
    }
    return nullptr;
  }

  // A wrong root or Datas fails the read, while a bad entry costs just a warning. An array holding
  // nothing but nulls therefore succeeds with no maps.
  bool Build(int32_t root, MemoryMazeMapFile::Result& result) {
    auto rootObject = objects_.find(root);
    if (rootObject == objects_.end() || rootObject->second.kind != Object::Class)
      return Fail("the root object " + std::to_string(root) + " is no class object");
    const Value* datas = Member(rootObject->second, "Datas");
    if (datas == nullptr) return Fail("the root object has no member Datas");
    const Object* array = Find(*datas, Object::Refs);
    if (array == nullptr) return Fail("Datas is no array of objects");
    if (array->length == 0) return Fail("Datas is empty");
    if (static_cast<int32_t>(array->values.size()) < array->length)
      result.warnings.push_back(std::to_string(array->length - static_cast<int32_t>(array->values.size())) +
                                " empty entries of Datas");
    for (size_t k = 0; k < array->values.size(); ++k) {
      const Object* item = Find(array->values[k], Object::Class);
      // A missing item passes nullptr down this chain, so the one test below covers every way an
      // entry can be wrong.
      const Value* length = item != nullptr ? Member(*item, "Length") : nullptr;
      const Value* cells = item != nullptr ? Member(*item, "ItemValues") : nullptr;
      const Object* values = cells != nullptr ? Find(*cells, Object::Ints) : nullptr;
      if (length == nullptr || length->kind != Value::Int || values == nullptr) {
        result.warnings.push_back("entry " + std::to_string(k) + " of Datas is no map with Length and ItemValues");
        continue;
      }
      // The number of cells is not checked here; MemoryMazeMaps::Problem does that.
      result.data.Datas.push_back({length->number, values->ints});
    }
    return true;
  }

  // Held by reference, so the bytes must outlive the parser.
  const std::vector<uint8_t>& bytes_;
  size_t pos_ = 0;
  std::string error_;
  std::map<int32_t, Object> objects_;
  std::map<int32_t, bool> pending_;  // ids whose records are being read (inline records inside)
  std::map<int32_t, Layout> layouts_;
  std::vector<int32_t> refs_;
};

class Writer {
 public:
  void Byte(uint8_t b) { out.push_back(b); }
  void Int(int32_t v) {
    // The cast to unsigned makes the shifts well defined for negative numbers; -1 becomes four
    // 0xff bytes.
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * k)) & 0xff));
  }
  void Text(const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    // The loop runs at least once, so an empty text still gets its length byte of 0.
    do {
      uint8_t b = n & 0x7f;
      n >>= 7;
      Byte(n != 0 ? static_cast<uint8_t>(b | 0x80) : b);
    } while (n != 0);
    out.insert(out.end(), s.begin(), s.end());
  }
  void IntArray(int32_t id, const std::vector<int>& values) {
    Byte(MemoryMazeMapFile::ArraySinglePrimitive);
    Int(id);
    Int(static_cast<int32_t>(values.size()));
    Byte(MemoryMazeMapFile::Int32);
    for (int v : values) Int(v);
  }
  std::vector<uint8_t> out;
};

// Ids 1 to 3 go to the root, this library and the array; the maps start at 4.
constexpr int32_t kLibrary = 2;
constexpr const char* kLibraryName = "Vorn.Main, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kRootClass = "Vorn.Main.MemoryMazeMapData";
constexpr const char* kItemClass = "Vorn.Main.MemoryMazeMapItemData";

}  // namespace

MemoryMazeMapFile::Result MemoryMazeMapFile::Read(const std::vector<uint8_t>& bytes) {
  Result result;
  Parser parser(bytes);
  result.ok = parser.Run(result);
  if (!result.ok) {
    result.error = parser.error();
    result.data.Datas.clear();
  }
  return result;
}

std::vector<uint8_t> MemoryMazeMapFile::Write(const MemoryMazeMapData& data, const WriteOptions& options) {
  Writer w;
  const int32_t root = 1, array = 3;
  w.Byte(Header);
  w.Int(root);
  // The header id, which Run reads and ignores. The 1 and 0 after it are the version it insists
  // on.
  w.Int(-1);
  w.Int(1);
  w.Int(0);
  w.Byte(BinaryLibrary);
  w.Int(kLibrary);
  w.Text(kLibraryName);
  // The root: one class-typed member, Datas, referring to the array.
  w.Byte(ClassWithMembersAndTypes);
  w.Int(root);
  w.Text(kRootClass);
  w.Int(1);
  w.Text("Datas");
  w.Byte(Class);
  w.Text(std::string(kItemClass) + "[]");
  // The first library id completes the type information of Datas, the second belongs to the root
  // class itself.
  w.Int(kLibrary);
  w.Int(kLibrary);
  w.Byte(MemberReference);
  w.Int(array);
  // The array of maps, each entry a reference to a map record after it.
  const int32_t count = static_cast<int32_t>(data.Datas.size());
  // Each map takes two ids, its own and the next for its values: 4 and 5 for map 0, 6 and 7 for
  // map 1.
  auto itemId = [](int32_t k) { return 4 + 2 * k; };
  w.Byte(BinaryArray);
  w.Int(array);
  w.Byte(0);
  w.Int(1);
  w.Int(count);
  w.Byte(Class);
  w.Text(kItemClass);
  w.Int(kLibrary);
  for (int32_t k = 0; k < count; ++k) {
    w.Byte(MemberReference);
    w.Int(itemId(k));
  }
  for (int32_t k = 0; k < count; ++k) {
    const MemoryMazeMapItemData& item = data.Datas[static_cast<size_t>(k)];
    const int32_t id = itemId(k), values = id + 1;
    // The first map must carry the class record, because the others name itemId(0) as the source
    // of their layout.
    if (k == 0 || options.classPerItem) {
      w.Byte(ClassWithMembersAndTypes);
      w.Int(id);
      w.Text(kItemClass);
      w.Int(2);
      w.Text("Length");
      w.Text("ItemValues");
      w.Byte(Primitive);
      w.Byte(PrimitiveArray);
      w.Byte(Int32);
      w.Byte(Int32);
      w.Int(kLibrary);
    } else {
      w.Byte(ClassWithId);
      w.Int(id);
      w.Int(itemId(0));
    }
    w.Int(item.Length);
    if (options.inlineValues) {
      w.IntArray(values, item.ItemValues);
    } else {
      // The reference is the last value of the map's record, so the array can follow as a record
      // of its own.
      w.Byte(MemberReference);
      w.Int(values);
      w.IntArray(values, item.ItemValues);
    }
  }
  // Has to stay last: Run refuses bytes after it.
  w.Byte(MessageEnd);
  return w.out;
}

}  // namespace Vorn::Main
