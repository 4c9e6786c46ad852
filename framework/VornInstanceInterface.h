#pragma once
namespace Vorn {

// Marker of the framework layer; declares nothing.
class VornInstanceInterface {
 public:
  virtual ~VornInstanceInterface() = default;
};

}  // namespace Vorn
