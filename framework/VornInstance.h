#pragma once
// Lazily created singleton base of the framework's services. The first read of Instance() makes
// the one T (through a constructor the service may keep private, with `friend class
// VornInstance<T>;`) and runs its InitData() once. The instance lives for the process.
namespace Vorn {

template <class T> class VornInstance {
 public:
  static T* Instance() {
    static T* m_instance = Make();
    return m_instance;
  }
  virtual void InitData() {}

 protected:
  VornInstance() = default;
  virtual ~VornInstance() = default;

 private:
  static T* Make() {
    T* instance = new T();
    if (instance != nullptr) static_cast<VornInstance<T>*>(instance)->InitData();
    return instance;
  }
};

}  // namespace Vorn
