#pragma once
// A skin of a skeletal figure: a name and the parts it shows. A skin of the template data shows
// itself; a skin made at run time combines others ("warrior" plus "arrow/arrow1"), each part once.
#include <string>
#include <vector>

namespace engine {

class SkeletonSkin {
 public:
  SkeletonSkin() = default;
  explicit SkeletonSkin(std::string name);

  const std::string& name() const { return name_; }
  const std::vector<std::string>& parts() const { return parts_; }
  bool Has(const std::string& part) const;

  // Adds the parts of `other` that this skin does not show yet, in their order.
  void AddSkin(const SkeletonSkin& other);
  void AddPart(const std::string& part);
  void Clear() { parts_.clear(); }

  bool operator==(const SkeletonSkin&) const = default;

 private:
  std::string name_;
  std::vector<std::string> parts_;
};

}  // namespace engine
