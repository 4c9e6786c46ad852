#pragma once
// Readable class names for logs and traces.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

class TypeName {
 public:
  // "Vorn::Main::ProcedureMain" for the type's mangled name.
  static std::string Full(const std::type_info& type);
  static std::string Full(std::type_index type);
  // Without namespaces: "ProcedureMain".
  static std::string Short(const std::type_info& type);
  static std::string Short(std::type_index type);
};

}  // namespace engine
