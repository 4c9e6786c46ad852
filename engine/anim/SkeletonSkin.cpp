/*
 * Keeps a skin's parts as a list without duplicates in the order they were first added; merging
 * another skin leaves this one's name unchanged.
 */
#include "engine/anim/SkeletonSkin.h"

#include <algorithm>

namespace engine {

SkeletonSkin::SkeletonSkin(std::string name) : name_(std::move(name)) {}

bool SkeletonSkin::Has(const std::string& part) const {
  return std::find(parts_.begin(), parts_.end(), part) != parts_.end();
}

void SkeletonSkin::AddPart(const std::string& part) {
  if (!Has(part)) parts_.push_back(part);
}

void SkeletonSkin::AddSkin(const SkeletonSkin& other) {
  for (const auto& p : other.parts_) AddPart(p);
}

}  // namespace engine
