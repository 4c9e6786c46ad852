#pragma once
// An object that the reference pool hands out and takes back. Clear() returns it to the state of
// a fresh object; the pool calls it on release.
namespace engine {

class IReference {
 public:
  virtual ~IReference() = default;
  virtual void Clear() = 0;
};

}  // namespace engine
