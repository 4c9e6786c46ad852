#pragma once
// A data table of one row type (and an optional table name), keeping its rows by id in file order.
// Parsing cuts the asset into rows:
// - text: lines ended by CR, LF or CR LF; empty lines and lines starting with '#' are skipped;
// - bytes: each row is its byte length as a 7-bit encoded integer (7 bits a byte, low group
//   first, top bit set while more bytes follow; at most 5 bytes) followed by that many bytes.
// A load either adds all its rows or, on any error (a row that does not parse, a repeated id,
// a truncated row), none.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/DataRowBase.h"

namespace engine {

class DataTableBase {
 public:
  DataTableBase(std::string name, std::type_index rowType) : name_(std::move(name)), rowType_(rowType) {}
  virtual ~DataTableBase();

  const std::string& Name() const { return name_; }
  std::type_index rowType() const { return rowType_; }
  virtual int Count() const = 0;
  virtual bool HasDataRow(int id) const = 0;
  virtual void RemoveAllDataRows() = 0;

  // On failure `error` says why and the table is unchanged.
  bool ParseText(const std::string& text, const std::any& userData, std::string& error);
  bool ParseBytes(const std::vector<uint8_t>& bytes, const std::any& userData, std::string& error);

 protected:
  virtual std::unique_ptr<DataRowBase> NewRow() const = 0;
  // Adds the parsed rows; false (with error) when an id repeats, and then adds nothing.
  virtual bool AddRows(std::vector<std::unique_ptr<DataRowBase>> rows, std::string& error) = 0;

 private:
  std::string name_;
  std::type_index rowType_;
};

}  // namespace engine
