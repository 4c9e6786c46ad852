#pragma once
// A shared library opened while the program runs, for the few that only some runs need (the
// font library once something is drawn, the sound library in a window): a run that does not
// need one does not load it, nor the many libraries it pulls in. It stays open until exit.
#include <initializer_list>
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // Opens the first of the file names that loads; false with the reason when none does.
  bool Open(std::initializer_list<const char*> names, std::string& error);
  // Points `fn` at the library's function `symbol`; false with the reason when it lacks it.
  template <class F> bool Find(F& fn, const char* symbol, std::string& error) const {
    fn = reinterpret_cast<F>(Symbol(symbol, error));
    return fn != nullptr;
  }

 private:
  void* Symbol(const char* symbol, std::string& error) const;
  void* handle_ = nullptr;
};

}  // namespace engine
