#pragma once
// The row-reading convention shared by every data table: cutting a table asset into rows,
// cutting a text row into trimmed cells, reading cell values, list cells, and the 7-bit
// integers and length-prefixed texts of the binary form. Pure functions; nothing here logs or
// throws, every failure comes back as an empty optional or a false result with a message.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Main {

// How the text form of a list cell treats empty pieces; the binary form always parses all.
enum class ListPieces {
  SkipEmpty,   // an empty piece leaves 0 in its element ("1,,3" -> 1, 0, 3; "" -> 0)
  ParseEvery,  // an empty piece is an error
};

// A row of a binary table asset: where its bytes start and how many there are.
struct BinaryRowSpan {
  size_t offset = 0;
  size_t length = 0;
};

class DataRowCodec {
 public:
  // Text asset -> data rows: lines end at CR, LF or CR LF; empty lines and lines whose first
  // character is '#' are dropped; a leading UTF-8 byte-order mark is ignored.
  static std::vector<std::string_view> SplitTextRows(std::string_view text);
  // A text row -> cells cut at every TAB (empty cells kept), each trimmed of '"' at both ends.
  static std::vector<std::string> SplitCells(std::string_view row);
  static std::string_view TrimQuotes(std::string_view cell);

  // Binary asset -> rows, each a 7-bit length followed by that many bytes, up to the end of
  // the data. A bad length or a row running past the end fails the whole asset.
  static bool SplitBinaryRows(const uint8_t* data, size_t size, std::vector<BinaryRowSpan>& rows,
                              std::string* error = nullptr);

  // Cell values. Integers: decimal digits, optional leading sign, optional white space around.
  static std::optional<int32_t> ParseInt(std::string_view text);
  // Numbers in the invariant culture: white space around, a leading or trailing sign, ","
  // group separators in the integer part, "." decimal point, no exponent.
  static std::optional<float> ParseReal(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  // An integer written with the number rules above; a fraction other than zeros fails.
  static std::optional<int32_t> ParseNumberInt(std::string_view text);
  // "True" / "False" in any letter case, white space around allowed.
  static std::optional<bool> ParseFlag(std::string_view text);

  // List cells: pieces cut at every ',' and every '|', empty pieces kept.
  static std::vector<std::string_view> SplitListPieces(std::string_view text);
  static std::optional<std::vector<int32_t>> ParseIntList(std::string_view text, ListPieces rule);
  static std::optional<std::vector<float>> ParseFloatList(std::string_view text, ListPieces rule);

  // The list notation written into a binary row: the values joined with ",". Reals are written
  // in their shortest exact form so that reading them back gives the same bits.
  static std::string JoinIntList(const std::vector<int32_t>& values);
  static std::string JoinFloatList(const std::vector<float>& values);
  static std::string JoinTextList(const std::vector<std::string>& values);
  static std::string RealText(float value);
  static std::string DoubleText(double value);

  // 7-bit integers: 7 bits a byte, lowest group first, top bit set while more bytes follow.
  static void Write7BitEncodedInt(std::vector<uint8_t>& out, int32_t value);
  // Reads at `pos`, advancing it; fails at the end of data or on a fifth byte with the top bit set.
  static std::optional<int32_t> Read7BitEncodedInt(const uint8_t* data, size_t size, size_t& pos);

  // Text decoded as UTF-8: every invalid sequence becomes U+FFFD, so what a row hands on is
  // always well-formed.
  static std::string SanitizeUtf8(std::string_view bytes);
};

}  // namespace Vorn::Main
