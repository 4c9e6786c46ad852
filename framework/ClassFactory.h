#pragma once
// Field-mapping decoding of JSON text into a new object (command responses, login answers).
#include <memory>
#include <string>

#include "framework/VornJson.h"
#include "framework/VornModelBase.h"

namespace Vorn {

class ClassFactory {
 public:
  // nullptr (and a logged error) when the text is not a JSON object.
  template <VornJsonModel T> static std::unique_ptr<T> GetClassByName(const std::string& data) {
    auto model = std::make_unique<T>();
    if (!VornJson::FromJson(data, *model, VornJsonMode::FieldMapping)) {
      VornModelBase::LogMalformed("GetClassByName", data);
      return nullptr;
    }
    return model;
  }
};

}  // namespace Vorn
