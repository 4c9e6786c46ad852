#pragma once
namespace Vorn {

// Player data that saves itself when the application pauses.
class IData {
 public:
  virtual ~IData() = default;
  virtual void Save() = 0;
};

}  // namespace Vorn
