#pragma once
namespace Vorn {

class DictionaryConvert {
 public:
  // False for no dictionary, else whether it holds the key.
  template <class Map, class K> static bool containsKey(const Map* dictionary, const K& key) {
    return dictionary != nullptr && dictionary->find(key) != dictionary->end();
  }
};

}  // namespace Vorn
