#pragma once
// A float curve of keys (time, value), evaluated with straight lines between neighbouring keys and
// held flat before the first and after the last. An empty curve is 0 everywhere.
#include <vector>

namespace engine {

class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Key> keys);

  // Adds a key, keeping the keys in time order.
  void AddKey(float time, float value);
  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
