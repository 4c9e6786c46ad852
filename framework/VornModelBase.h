#pragma once
// Base of every data-table row and JSON model. A model lists its JSON members in VisitJson.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/DataRowBase.h"
#include "framework/VornJson.h"

namespace Vorn {

class VornModelBase : public engine::DataRowBase {
 public:
  ~VornModelBase() override = default;

  int Id() const override = 0;
  // The base versions log a warning and return false; row classes override them.
  bool ParseDataRow(const std::string& dataRowString, const std::any& userData) override;
  bool ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length,
                    const std::any& userData) override;

  int ErrorCode() const { return mErrorCode; }
  void SetErrorCode(int value) { mErrorCode = value; }

  // The model's JSON members, in declaration order (none in the base).
  virtual void VisitJson(VornJsonMembers& members) { (void)members; }

  // Field-mapping conversion to JSON (public and serialisable fields).
  std::string Serialization() const { return VornJson::ToJson(*this, VornJsonMode::FieldMapping); }
  // Object-mapper conversion to JSON (public fields and properties).
  std::string Serialization2() const { return VornJson::ToJson(*this, VornJsonMode::ObjectMapper); }

  // A new T from JSON text through the object mapper; nullptr (and a logged error) when the text
  // is not a JSON object.
  template <class T> static std::unique_ptr<T> Create(const std::string& dataStr) {
    auto model = std::make_unique<T>();
    if (!VornJson::FromJson(dataStr, *model, VornJsonMode::ObjectMapper)) {
      LogMalformed("Create", dataStr);
      return nullptr;
    }
    return model;
  }

  static void LogMalformed(const char* where, const std::string& text);

 protected:
  int m_Id = 0;

 private:
  int mErrorCode = 0;
};

}  // namespace Vorn
