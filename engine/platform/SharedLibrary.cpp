/*
 * Wraps dlopen and dlsym, turning each failure into a text that the caller can log.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::Open(std::initializer_list<const char*> names, std::string& error) {
  for (const char* name : names) {
    // RTLD_NOW resolves the library's own references here, so a missing dependency fails this name
    // and the next is tried.
    handle_ = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return true;
    const char* why = ::dlerror();
    error = why ? why : std::string("cannot open ") + name;
  }
  return false;
}

void* SharedLibrary::Symbol(const char* symbol, std::string& error) const {
  if (!handle_) {
    error = "the library is not open";
    return nullptr;
  }
  ::dlerror();
  void* p = ::dlsym(handle_, symbol);
  if (!p) {
    const char* why = ::dlerror();
    error = why ? why : std::string("no symbol ") + symbol;
  }
  return p;
}

}  // namespace engine
