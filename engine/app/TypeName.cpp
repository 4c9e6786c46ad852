/*
 * Turns a type's mangled name into readable text with the C++ ABI demangler; the short forms then
 * cut the leading namespaces from the full one.
 */
#include "engine/app/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {
std::string Demangle(const char* mangled) {
  int status = 0;
  // The demangler allocates its result with malloc, so it has to be released with free.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  // If demangling fails, the mangled name is returned instead.
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}
// Tracking the depth keeps arguments whole: "a::B<c::D>" becomes "B<c::D>", not "D>".
std::string StripNamespaces(const std::string& name) {
  // The last "::" outside template arguments.
  int depth = 0;
  size_t cut = std::string::npos;
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<')
      ++depth;
    else if (name[i] == '>')
      --depth;
    else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
      cut = i + 2;
  }
  return cut == std::string::npos ? name : name.substr(cut);
}
}  // namespace

std::string TypeName::Full(const std::type_info& type) { return Demangle(type.name()); }
std::string TypeName::Full(std::type_index type) { return Demangle(type.name()); }
std::string TypeName::Short(const std::type_info& type) { return StripNamespaces(Full(type)); }
std::string TypeName::Short(std::type_index type) { return StripNamespaces(Full(type)); }

}  // namespace engine
